#pragma once

#include "cli_rig.h"

#include "codeplug/ChannelCsv.h"

#include <QFile>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace lt::test {

inline constexpr qint64 kMaxCsvBytes = 1024 * 1024;
inline const QByteArray kCsvHeader = ChannelCsvColumns().join(QLatin1Char(',')).toUtf8() + "\r\n";

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Something named where the command-line tool expects a file of one kind.
struct HostileInput {
    const char* name;
    QStringList verb;                           // the input's path goes after these
    std::function<QString(CliRig&)> input;      // makes the input, returns its path
    const char* reason;
};

// Every case is refused before anything is sent or written; the cases that
// only a POSIX system can make sit in a file of their own.
class CliHostileInput : public ::testing::TestWithParam<HostileInput> {};

inline const QStringList kCalibrationWrite{QStringLiteral("calibration"), QStringLiteral("write")};
inline const QStringList kImportCsv{QStringLiteral("import-csv")};

} // namespace lt::test
