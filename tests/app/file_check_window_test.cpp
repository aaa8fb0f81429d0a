#include "file_window_fixture.h"

#include "support/BadCodeplugFiles.h"
#include "ui/FileProblemText.h"

#include <QDir>

namespace lt::test {
namespace {

using FileCheckWindow = FileWindowTest;

// Whatever is picked in the open or compare dialog, a file that is no whole
// codeplug is named in one message with what is wrong, and the window keeps
// its codeplug, its unsaved mark and its undo step.
TEST_F(FileCheckWindow, OpenAndCompareRefuseWhatIsNoCodeplugAndKeepTheWork)
{
    const QDir folder(dir.path());
    for (const BadCodeplugFile& bad : BadCodeplugFiles()) {
        for (const char* command : {"MenuFile_Open", "MenuFile_Compare"}) {
            const QString file = bad.make(folder);
            const Block before = bytes();
            const QString title = window->windowTitle();
            // Open asks about the unsaved changes first: "Discard" lets it go
            // on to the file, and the refusal must still keep them.
            const bool asks = QLatin1String(command) == QLatin1String("MenuFile_Open");
            ModalScript script;
            script.answer(mrNo).openFile(file);
            action(command)->trigger();

            ASSERT_EQ(script.shown.size(), asks ? 2u : 1u) << bad.name << ' ' << command;
            const QString message = script.shown.back().message;
            EXPECT_EQ(message, FileProblemText(file, ReadCodeplugFile(file))) << bad.name << ' ' << command;
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();
            if (bad.fault == FileFault::WrongSize) {
                EXPECT_TRUE(message.contains(QStringLiteral("has %1 bytes, a codeplug file has 20092").arg(bad.size)))
                    << message.toStdString();
            }
            EXPECT_EQ(bytes(), before) << bad.name << ' ' << command;
            EXPECT_EQ(window->windowTitle(), title) << bad.name << ' ' << command;
            EXPECT_TRUE(program.history.isModified()) << bad.name << ' ' << command;
            EXPECT_TRUE(program.history.canUndo()) << bad.name << ' ' << command;
        }
    }
}

TEST_F(FileCheckWindow, TheMessageSpeaksTheInterfaceLanguage)
{
    const QString file = FileOfSize(QDir(dir.path()), QStringLiteral("short.kvf"), 100);
    const struct {
        int language;
        const char* words;
    } cases[] = {{0, "is not a codeplug file: it has 100 bytes"}, {1, "不是数据文件：它有 100 字节"}, {2, "不是數據文件：它有 100 字節"}};
    for (const auto& c : cases) {
        window->SetLanguage(c.language);
        ModalScript script;
        script.openFile(file);
        action("MenuFile_Compare")->trigger();
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_TRUE(script.shown[0].message.contains(QString::fromUtf8(c.words))) << script.shown[0].message.toStdString();
    }
}

} // namespace
} // namespace lt::test
