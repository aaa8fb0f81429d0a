/*
 * Loads every file from BadCodeplugFiles into a patterned model and checks the fault reported, the
 * size for WrongSize, a kept reason for CannotOpen, and that neither bytes nor model were taken. A
 * second test loads a file of exactly kBlockSize and expects its bytes in the block, whatever they
 * are.
 */
#include "codeplug/CodeplugFile.h"
#include "codeplug/CodeplugModel.h"
#include "support/BadCodeplugFiles.h"
#include "support/PatternedCodeplug.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace lt::test {
namespace {

TEST(CodeplugFileCheck, RefusesWhatIsNoWholeCodeplugAndLeavesTheModel)
{
    QTemporaryDir dir;
    for (const BadCodeplugFile& bad : BadCodeplugFiles()) {
        const QString path = bad.make(QDir(dir.path()));
        // A patterned model, so any byte a refused file overwrote would show.
        CodeplugModel model = PatternedCodeplug();
        const FileRead read = LoadCodeplugFile(path, model);
        EXPECT_EQ(read.fault, bad.fault) << bad.name;
        if (bad.fault == FileFault::WrongSize) {
            EXPECT_EQ(read.size, bad.size) << bad.name;
        }
        if (bad.fault == FileFault::CannotOpen) {
            EXPECT_FALSE(read.reason.isEmpty()) << bad.name << ": the system's reason is kept";
        }
        EXPECT_TRUE(read.bytes.isEmpty()) << bad.name;
        EXPECT_TRUE(std::ranges::equal(model.block(), PatternedCodeplug().block())) << bad.name;
    }
}

TEST(CodeplugFileCheck, TakesAWholeBlockWhateverItHolds)
{
    QTemporaryDir dir;
    const QString path = FileOfSize(QDir(dir.path()), QStringLiteral("whole.kvf"), static_cast<qint64>(cp::kBlockSize));
    CodeplugModel model = PatternedCodeplug();
    const FileRead read = LoadCodeplugFile(path, model);
    ASSERT_TRUE(read);
    // The file's bytes are all 0x5A, and every byte of the block must now hold that value.
    EXPECT_TRUE(std::ranges::all_of(model.block(), [](uint8_t b) { return b == 0x5A; }));
}

} // namespace
} // namespace lt::test
