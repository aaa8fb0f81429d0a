#include "cli_end_to_end.h"

#include "cli/CommandLine.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

// The tool takes its arguments as the system's bytes: a name that is not
// valid UTF-8 is the name of the file written and read, not one with U+FFFD
// in place of the stray byte.
TEST_F(CliEndToEnd, ANameThatIsNoValidTextNamesTheFileUsed)
{
    const test::CliResult read = shell(QStringLiteral("exec \"$0\" --device \"$1\" read \"$(printf 'out\\377.kvf')\""));
    ASSERT_EQ(read.status, cli_exit::Success) << read.err.toStdString();
    const QList<QByteArray> written = test::NamesAsBytes(dir_.path());
    EXPECT_TRUE(written.contains("out\xFF.kvf"));
    EXPECT_FALSE(written.contains("out\xEF\xBF\xBD.kvf"));

    const test::CliResult exported = shell(QStringLiteral("exec \"$0\" export-csv \"$(printf 'out\\377.kvf')\" \"$(printf 'list\\376.csv')\""));
    EXPECT_EQ(exported.status, cli_exit::Success) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.contains(QStringLiteral("exported 240 channel(s)")));
    const QList<QByteArray> names = test::NamesAsBytes(dir_.path());
    EXPECT_TRUE(names.contains("list\xFE.csv"));
    EXPECT_FALSE(names.contains("list\xEF\xBF\xBD.csv"));
}

} // namespace
} // namespace lt
