/*
 * Opens each service window under English, Simplified Chinese and Traditional Chinese. It checks
 * that every text shown belongs to that language and that each language shows as many texts. The
 * language is set through AppLang before each window is built and is set back to detection
 * afterwards, so later tests do not inherit it. Two further tests check the title of a download
 * run and the update dialog's empty file field in each language.
 */
#include "admin/TCustomIdDlg.h"
#include "calibrationui/TAdjustmentDlg.h"
#include "codeplug/TextCodec.h"
#include "support/AdminRig.h"
#include "transfer/TransferState.h"
#include "transferui/TUpdateDlg.h"
#include "transferui/TransferRun.h"
#include "ui/AppLang.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace lt::test {
namespace {

// These are the language numbers passed to fSetLangType, and Window::text is indexed by the number
// minus one.
constexpr int kEnglish = 1;
constexpr int kSimplified = 2;
constexpr int kTraditional = 3;

// Every text a window shows: its title, labels, buttons, group captions, the
// header row of its grids and the items of its lists.
QStringList ShownTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        texts << group->title();
    for (QTableWidget* grid : window.findChildren<QTableWidget*>()) {
        // A missing header item still adds an empty string, so the count of texts stays comparable
        // across languages.
        for (int column = 0; column < grid->columnCount(); ++column)
            texts << (grid->item(0, column) ? grid->item(0, column)->text() : QString());
    }
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    }
    return texts;
}

bool HasChineseCharacter(const QString& text)
{
    // Any code point from U+3000 up counts, from CJK symbols and punctuation onward, so even
    // fullwidth punctuation in an English text fails.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

bool FitsCharset(const QString& text, Charset charset)
{
    // True when EncodeText reports the whole text as exactly encodable in the charset.
    return EncodeText(charset, text).exact;
}

// One service window and a few of its texts in English, Simplified and
// Traditional Chinese.
struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>(AdminRig&)> open;
    const char* control; // a button, or nullptr for the window's title
    std::array<const char*, 3> text;
};

// A window appears once per checked control. The main-chip button reads the same in both Chinese
// scripts.
const Window kWindows[] = {
    {"calibration editor", [](AdminRig& rig) { return std::make_unique<TAdjustmentDlg>(rig.program, rig.env); }, "bAllWrite",
     {"Write all", "全写", "全寫"}},
    {"calibration editor", [](AdminRig& rig) { return std::make_unique<TAdjustmentDlg>(rig.program, rig.env); }, "Read1846Status",
     {"Read now", "读取电压", "讀取電壓"}},
    {"update dialog", [](AdminRig& rig) { return std::make_unique<TUpdateDlg>(rig.program, rig.env, *rig.download); }, nullptr,
     {"Update radio software", "升级对讲机软件", "升級對講機軟件"}},
    {"update dialog", [](AdminRig& rig) { return std::make_unique<TUpdateDlg>(rig.program, rig.env, *rig.download); }, "bUpdateMcu",
     {"Update main chip", "更新主芯片", "更新主芯片"}},
    {"customer-ID dialog", [](AdminRig& rig) { return std::make_unique<TCustomIdDlg>(rig.program, rig.env); }, "bCustom_R",
     {"Read", "读取", "讀取"}},
};

class ServiceWindowLanguages : public ::testing::TestWithParam<Window> {
protected:
    // Puts language selection back to detection, so a language forced here does not leak into
    // other tests.
    void TearDown() override { AppLang().fSetDetectType(); }

    AdminRig rig;
};

// English shows no Chinese; Traditional Chinese shows only characters the
// Big5 set has (a Simplified text left over would not fit); every language
// shows the same controls.
TEST_P(ServiceWindowLanguages, ShowEveryTextInTheChosenLanguage)
{
    const Window& window = GetParam();
    // -1 marks the first language, whose text count becomes the reference for the next two.
    qsizetype count = -1;
    for (const int language : {kEnglish, kSimplified, kTraditional}) {
        AppLang().fSetLangType(language);
        const std::unique_ptr<QWidget> shown = window.open(rig);
        const QStringList texts = ShownTexts(*shown);
        if (count >= 0) {
            EXPECT_EQ(texts.size(), count) << window.name << ", language " << language;
        }
        count = texts.size();
        for (const QString& text : texts) {
            const std::string where = std::string(window.name) + ", language " + std::to_string(language) + ": " + text.toStdString();
            // A replacement character means some text was lost in decoding, whatever the language.
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << where;
            if (language == kEnglish) {
                EXPECT_FALSE(HasChineseCharacter(text)) << where;
            } else {
                // Simplified texts must fit GBK, and Traditional texts Big5.
                EXPECT_TRUE(FitsCharset(text, language == kSimplified ? Charset::Gbk : Charset::Big5)) << where;
            }
        }
        const QString expected = QString::fromUtf8(window.text[static_cast<std::size_t>(language - 1)]);
        if (window.control) {
            auto* button = shown->findChild<QAbstractButton*>(QString::fromLatin1(window.control));
            ASSERT_NE(button, nullptr) << window.control;
            EXPECT_EQ(button->text(), expected) << window.control << ", language " << language;
        } else {
            EXPECT_EQ(shown->windowTitle(), expected) << "language " << language;
        }
    }
}

// Names come from the index because gtest needs identifier-like names, and the window names repeat
// and contain spaces.
INSTANTIATE_TEST_SUITE_P(EveryServiceWindow, ServiceWindowLanguages, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) { return "window" + std::to_string(info.index); });

TEST(ServiceTexts, ADownloadRunIsTitledInTheChosenLanguage)
{
    const struct {
        int language;
        const char* title;
    } cases[] = {{kEnglish, "Download"}, {kSimplified, "下载"}, {kTraditional, "下載"}};
    for (const auto& c : cases) {
        AppLang().fSetLangType(c.language);
        // A data download and a firmware update in the write direction both carry the same title.
        EXPECT_EQ(TransferTitle(op::DataDownload, kDirectionWrite), QString::fromUtf8(c.title)) << c.language;
        EXPECT_EQ(TransferTitle(op::FirmwareUpdate, kDirectionWrite), QString::fromUtf8(c.title)) << c.language;
    }
    // Puts language selection back to detection for the tests that follow.
    AppLang().fSetDetectType();
}

// No drive letter: a fresh program has no file chosen, in every language.
TEST(ServiceTexts, TheUpdateDialogsFileFieldStartsEmpty)
{
    AdminRig rig;
    for (const int language : {kEnglish, kSimplified, kTraditional}) {
        AppLang().fSetLangType(language);
        TUpdateDlg dialog(rig.program, rig.env, *rig.download);
        EXPECT_EQ(dialog.urlOpen_eep->text(), QString()) << language;
    }
    AppLang().fSetDetectType();
}

} // namespace
} // namespace lt::test
