#include "codeplug/CodeplugFile.h"
#include "codeplug/CodeplugModel.h"
#include "support/BadCodeplugFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace lt::test {
namespace {

CodeplugModel Patterned()
{
    CodeplugModel model;
    auto block = model.block();
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(i * 13 + 1);
    return model;
}

TEST(CodeplugFileCheck, RefusesWhatIsNoWholeCodeplugAndLeavesTheModel)
{
    QTemporaryDir dir;
    for (const BadCodeplugFile& bad : BadCodeplugFiles()) {
        const QString path = bad.make(QDir(dir.path()));
        CodeplugModel model = Patterned();
        const FileRead read = LoadCodeplugFile(path, model);
        EXPECT_EQ(read.fault, bad.fault) << bad.name;
        if (bad.fault == FileFault::WrongSize) {
            EXPECT_EQ(read.size, bad.size) << bad.name;
        }
        if (bad.fault == FileFault::CannotOpen) {
            EXPECT_FALSE(read.reason.isEmpty()) << bad.name << ": the system's reason is kept";
        }
        EXPECT_TRUE(read.bytes.isEmpty()) << bad.name;
        EXPECT_TRUE(std::ranges::equal(model.block(), Patterned().block())) << bad.name;
    }
}

TEST(CodeplugFileCheck, TakesAWholeBlockWhateverItHolds)
{
    QTemporaryDir dir;
    const QString path = FileOfSize(QDir(dir.path()), QStringLiteral("whole.kvf"), static_cast<qint64>(cp::kBlockSize));
    CodeplugModel model = Patterned();
    const FileRead read = LoadCodeplugFile(path, model);
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::ranges::all_of(model.block(), [](uint8_t b) { return b == 0x5A; }));
}

} // namespace
} // namespace lt::test
