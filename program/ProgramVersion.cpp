/*
 * Joins the release and git description the build writes into the version strings the program
 * reports.
 */
#include "program/ProgramVersion.h"

#include "program/BuildVersion.h"

namespace lt {

QString ProgramVersion()
{
    const QString release = QString::fromLatin1(build_version::kRelease);
    const QString description = QString::fromLatin1(build_version::kGitDescription);
    // An empty description gives the bare release.
    return description.isEmpty() ? release : QStringLiteral("%1 (git %2)").arg(release, description);
}

QString ProgramVersionLine()
{
    return QStringLiteral("lt4402 ") + ProgramVersion();
}

} // namespace lt
