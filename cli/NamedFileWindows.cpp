#include "cli/NamedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lt {

// The C runtime hands the arguments over in the system's ANSI code page,
// which is what Qt's file name decoding undoes here.

bool NamedFile::exists() const
{
    return QFileInfo::exists(QFile::decodeName(name_));
}

QString NamedFile::write(const QByteArray& bytes) const
{
    // Replacing the file a link points to keeps the link.
    const QFileInfo named(QFile::decodeName(name_));
    const QString target = named.isSymLink() ? named.symLinkTarget() : named.filePath();
    if (QFileInfo::exists(target) && !QFileInfo(target).isFile())
        return QStringLiteral("not a regular file");
    // The new contents go to a file beside the target that replaces it only
    // once complete, so a failed write leaves what was there intact.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace lt
