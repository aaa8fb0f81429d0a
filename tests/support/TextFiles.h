#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace lt::test {

// A small file's bytes as Latin-1 text, as the configuration file holds them,
// its lines ending in \n whatever the system ends them with.
inline QString ReadLatin1(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    return QString::fromLatin1(file.readAll());
}

inline void WriteLatin1(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.toLatin1());
}

} // namespace lt::test
