/*
 * Checks that a codeplug file is exactly one 20092-byte block. Saving and loading must give back
 * identical bytes, while any other size, a missing file or a failed save must leave the model or
 * the old file alone.
 */
#include "codeplug/CodeplugFile.h"
#include "codeplug/CodeplugModel.h"
#include "support/PatternedCodeplug.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace lt;

namespace {

// Copies the model's block into a QByteArray so that two blocks compare and print as one value.
QByteArray blockOf(const CodeplugModel& m)
{
    return QByteArray(reinterpret_cast<const char*>(m.block().data()), static_cast<qsizetype>(m.block().size()));
}

// An ASSERT failure here returns only from this helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(CodeplugFile, SaveThenOpenIsByteIdenticalIncludingClearedChannels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.Kvf"));
    CodeplugModel original;
    original.SetChannelUsed(5, true);
    original.channel(5).setRxFreq(145500000);
    original.channel(5).setChName(QByteArrayLiteral("OLD"));
    // Clearing the used bit keeps the channel's data, so its name must survive the round trip.
    original.SetChannelUsed(5, false); // cleared: only the bit goes
    ASSERT_EQ(SaveCodeplugFile(path, original), QString());
    EXPECT_EQ(QFile(path).size(), 20092);

    // Loaded over a patterned model, so a byte the load missed would differ from the original.
    CodeplugModel loaded = lt::test::PatternedCodeplug();
    ASSERT_TRUE(LoadCodeplugFile(path, loaded));
    EXPECT_EQ(blockOf(loaded), blockOf(original));
    EXPECT_FALSE(loaded.IsChannelUsed(5));
    EXPECT_EQ(loaded.channel(5).ChName(), QByteArray("OLD"));
}

TEST(CodeplugFile, OnlyAFileOfExactlyOneBlockIsRead)
{
    QTemporaryDir dir;
    const CodeplugModel before = lt::test::PatternedCodeplug();
    const struct {
        const char* name;
        int size;
    } cases[] = {{"empty", 0}, {"short", 1000}, {"exact", 20092}, {"long", 30000}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeFile(path, QByteArray(c.size, '\x5A'));
        CodeplugModel model = before;
        const bool whole = c.size == 20092;
        EXPECT_EQ(static_cast<bool>(LoadCodeplugFile(path, model)), whole) << c.name;
        // On refusal the model must still hold its old block, not a partial copy.
        EXPECT_EQ(blockOf(model), whole ? QByteArray(20092, '\x5A') : blockOf(before)) << c.name;
    }
}

TEST(CodeplugFile, AMissingFileLeavesTheModelAlone)
{
    CodeplugModel model = lt::test::PatternedCodeplug();
    EXPECT_FALSE(LoadCodeplugFile(QStringLiteral("/nonexistent/x.Kvf"), model));
    EXPECT_EQ(blockOf(model), blockOf(lt::test::PatternedCodeplug()));
}

TEST(CodeplugFile, AFailedSaveLeavesTheOldFileIntact)
{
    QTemporaryDir dir;
    // A file whose name uses the longest name the file system allows: the
    // new contents cannot be staged beside it, so the save fails, and the
    // old file must come out of that untouched.
    const QString path = dir.filePath(QString(251, QLatin1Char('k')) + QStringLiteral(".Kvf"));
    // A fill unlike anything a default model saves, so any change to the file would show.
    const QByteArray old(20092, '\x11');
    writeFile(path, old);
    ASSERT_EQ(QFile(path).size(), 20092);

    CodeplugModel model;
    EXPECT_FALSE(SaveCodeplugFile(path, model).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // Only the old file remains in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no staging file is left behind";
}

TEST(CodeplugFile, ASaveOverADirectoryFailsAndReportsWhy)
{
    QTemporaryDir dir;
    // The path is the folder itself; the save must return a reason and leave the directory in
    // place.
    EXPECT_FALSE(SaveCodeplugFile(dir.path(), CodeplugModel{}).isEmpty());
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}
