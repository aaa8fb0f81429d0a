/*
 * For every kind of bad file that BadCodeplugFiles makes, paired with every verb that reads a
 * codeplug, a fresh rig runs the verb. The run must end with Failed and a reason that names the
 * file and, for a wrong size, gives its byte count against 20092. No block may reach the emulator,
 * its memory must stay the same, and neither output file may appear.
 */
#include "cli_rig.h"

#include "support/BadCodeplugFiles.h"

#include <functional>

namespace lt::test {
namespace {

// Every verb that reads a codeplug file refuses one that is none, names it and
// says what is wrong, and nothing reaches the radio or the other files.
TEST(CliFileCheck, EveryVerbThatReadsACodeplugRefusesWhatIsNone)
{
    // Each entry builds one verb's arguments with the bad file in place; diff takes it as the
    // second file, after the good sample.
    const std::vector<std::function<QStringList(const QString& file, CliRig&)>> verbs = {
        [](const QString& file, CliRig&) { return QStringList{QStringLiteral("dump"), file}; },
        [](const QString& file, CliRig&) { return QStringList{QStringLiteral("--no-backup"), QStringLiteral("write"), file}; },
        [](const QString& file, CliRig&) { return QStringList{QStringLiteral("write"), QStringLiteral("--all"), file}; },
        [](const QString& file, CliRig&) { return QStringList{QStringLiteral("verify"), file}; },
        [](const QString& file, CliRig& rig) { return QStringList{QStringLiteral("diff"), rig.path("good.kvf"), file}; },
        [](const QString& file, CliRig& rig) { return QStringList{QStringLiteral("export-csv"), file, rig.path("out.csv")}; },
        [](const QString& file, CliRig& rig) { return QStringList{QStringLiteral("export-pdf"), file, rig.path("out.pdf")}; },
        [](const QString& file, CliRig&) { return QStringList{QStringLiteral("delete"), file, QStringLiteral("1")}; },
    };
    for (const BadCodeplugFile& bad : BadCodeplugFiles()) {
        for (const auto& verb : verbs) {
            // A new rig for each pair, so that the folder, the emulator and its counters start
            // clean every time.
            CliRig rig;
            ASSERT_TRUE(SaveCodeplugFile(rig.path("good.kvf"), SampleModel()).isEmpty());
            const QString file = bad.make(QDir(rig.dir.path()));
            const QStringList arguments = verb(file, rig);
            // A copy of the memory before the run, to compare with afterwards.
            const auto memory = rig.emulator.memory;

            EXPECT_EQ(rig.run(arguments), cli_exit::Failed) << bad.name << ' ' << arguments.join(QLatin1Char(' ')).toStdString();
            const QString reason = rig.reason();
            // The reason shows the path with native separators, so the expected text is converted
            // the same way.
            EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(file))) << bad.name << ": " << reason.toStdString();
            if (bad.fault == FileFault::WrongSize) {
                EXPECT_TRUE(reason.contains(QStringLiteral("it has %1 bytes, a codeplug file 20092").arg(bad.size))) << reason.toStdString();
            }
            // No block exchanged means the file was refused before the radio was opened.
            EXPECT_EQ(rig.emulator.blocksHandled(), 0) << bad.name;
            EXPECT_EQ(rig.emulator.memory, memory) << bad.name;
            // Covers the export verbs: a refused input must leave no partial output.
            EXPECT_FALSE(QFileInfo::exists(rig.path("out.csv")) || QFileInfo::exists(rig.path("out.pdf"))) << bad.name;
        }
    }
}

} // namespace
} // namespace lt::test
