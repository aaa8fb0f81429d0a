/*
 * Checks the table of setting hints against the options page, the channel grid and the main
 * window's status line, in each of the three interface languages. SettingHintEntries gives the
 * table, and SettingHint and GridColumnHint turn a control name or a column into text for the
 * current language, so every test sets the language through AppLang before asking. The fixture
 * puts language 1 back after each test. The last test moves focus through the real window and
 * expects the status label to repeat the focused control's hint, with its line breaks turned into
 * spaces.
 */
#include "app/MainWindow.h"
#include "editor/ChannelGridModel.h"
#include "editor/ChannelPage.h"
#include "editor/OptionsPage.h"
#include "editor/SettingHints.h"
#include "program/Program.h"
#include "ui/AppLang.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace lt::test {
namespace {

// The interface language settings each test walks, in the order 0, 1, 2; the status-bar test
// treats 0 as English.
constexpr int kLanguages[] = {0, 1, 2};

// The controls of the options page a user sets: list boxes, text boxes and
// check boxes (an editable list box's own line edit is part of its box).
QList<QWidget*> settingControls(QWidget& page)
{
    QList<QWidget*> controls;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        // A line edit whose parent is a combo box is the editor of an editable box, so it is
        // skipped and the box counts once. Widgets without an object name are skipped too, since
        // hints are looked up by name.
        const bool isSetting = qobject_cast<QComboBox*>(widget) || qobject_cast<QCheckBox*>(widget)
            || (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parentWidget()));
        if (isSetting && !widget->objectName().isEmpty())
            controls << widget;
    }
    return controls;
}

class SettingHints : public ::testing::Test {
protected:
    // Language 1 is restored after every test, so a test that stops on a failed ASSERT still
    // leaves the next one the same starting language.
    void TearDown() override { AppLang().SetInterfaceLanguage(1); }
};

} // namespace

TEST_F(SettingHints, EveryEntryHasOneOrTwoLinesInEachLanguage)
{
    QSet<QString> controls;
    for (const SettingHintEntry& entry : SettingHintEntries()) {
        const QString name = QString::fromLatin1(entry.control);
        EXPECT_FALSE(controls.contains(name)) << entry.control << " has two entries";
        controls << name;
        // -1 means no language seen yet. After the first language, each later one must give the
        // same count, so a two-line English hint needs two lines in both Chinese texts.
        qsizetype lines = -1;
        for (int language : kLanguages) {
            AppLang().SetInterfaceLanguage(language);
            const QString hint = SettingHint(name);
            EXPECT_FALSE(hint.trimmed().isEmpty()) << entry.control << " in language " << language;
            // Lines are counted as newlines plus one: a hint with one '\n' counts 2 and one
            // without counts 1. A trailing newline would count as an extra line.
            const qsizetype count = hint.count(QLatin1Char('\n')) + 1;
            EXPECT_LE(count, 2) << entry.control << " in language " << language;
            if (lines >= 0) {
                EXPECT_EQ(count, lines) << entry.control << ": every language says the same lines, " << language;
            }
            lines = count;
            // What the table holds must survive the trip through the
            // interface's code pages (GBK, and Big5 for Traditional).
            EXPECT_FALSE(hint.contains(QLatin1Char('?'))) << entry.control << " in language " << language;
        }
        // The texts of each pair must differ, so an entry cannot pass with the same text given for
        // two languages.
        EXPECT_NE(QString::fromUtf8(entry.english), QString::fromUtf8(entry.simplified)) << entry.control;
        EXPECT_NE(QString::fromUtf8(entry.simplified), QString::fromUtf8(entry.traditional)) << entry.control;
    }
}

TEST_F(SettingHints, EveryOptionsControlAndItsLabelCarryTheirHintInEachLanguage)
{
    Program program;
    program.model.SetCodeplugDefaults();
    // The page is built on its own with no parent, without the main window around it.
    OptionsPage page(program, nullptr);
    QSet<QString> used;
    for (int language : kLanguages) {
        AppLang().SetInterfaceLanguage(language);
        // The page is refreshed after each language change, so its tooltips are read in the new
        // language before they are compared.
        page.refresh();
        const QList<QWidget*> controls = settingControls(page);
        EXPECT_GT(controls.size(), 50);
        for (QWidget* control : controls) {
            const std::string name = control->objectName().toStdString();
            EXPECT_FALSE(control->toolTip().isEmpty()) << name << " in language " << language;
            EXPECT_EQ(control->toolTip(), SettingHint(control->objectName())) << name;
            // Every occurrence of _A and _B is removed so both variants of a control map to one
            // table entry, e.g. eFr_Freq_A is recorded as eFr_Freq.
            used << control->objectName().remove(QStringLiteral("_A")).remove(QStringLiteral("_B"));
        }
        for (QLabel* label : page.findChildren<QLabel*>()) {
            // Only labels tied to a control by a buddy are checked, and their tooltip must equal
            // that control's.
            if (label->buddy()) {
                EXPECT_EQ(label->toolTip(), label->buddy()->toolTip()) << label->objectName().toStdString();
            }
        }
    }
    // No entry is left over: each belongs to a control or a grid column.
    for (const SettingHintEntry& entry : SettingHintEntries()) {
        const QString name = QString::fromLatin1(entry.control);
        bool inGrid = false;
        // Hints are compared in the language the loop above left set, the last of kLanguages. An
        // entry counts as a grid column when some column's hint equals its own.
        for (int column = 0; column < kGridColumns; ++column)
            inGrid = inGrid || GridColumnHint(column) == SettingHint(name);
        EXPECT_TRUE(used.contains(name) || inGrid) << entry.control << " names no control and no column";
    }
}

TEST_F(SettingHints, EveryGridColumnHeaderHasItsHintInEachLanguage)
{
    Program program;
    // The grid model works on the program's codeplug model directly; header data is read with no
    // view attached.
    ChannelGridModel model(program.model, nullptr);
    for (int language : kLanguages) {
        AppLang().SetInterfaceLanguage(language);
        // The header texts are set again after each language change, before any tooltip is read.
        model.setTexts(ChannelGridTexts::current());
        QSet<QString> hints;
        for (int section = 0; section < model.columnCount(); ++section) {
            const QString hint = model.headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
            EXPECT_FALSE(hint.isEmpty()) << "column " << section + 1 << " in language " << language;
            hints << hint;
        }
        // The set merges equal hints, so its size equals the column count only when no two columns
        // share a hint.
        EXPECT_EQ(hints.size(), model.columnCount()) << "each column says what it is, " << language;
        EXPECT_FALSE(GridColumnHint(kColNumber).isEmpty()) << language;
        // The number column has a hint of its own, yet no header carries it as a tooltip.
        EXPECT_FALSE(hints.contains(GridColumnHint(kColNumber))) << language;
    }
}

TEST_F(SettingHints, TheStatusBarShowsTheHintOfTheControlWithTheFocus)
{
    AppLang().SetInterfaceLanguage(0);
    Program program;
    program.settings.Language = 0;
    TForm1 window(program, QString());
    window.FullRefresh();
    window.show();
    window.activateWindow();
    // The checks below depend on keyboard focus moving between the window's widgets, so the test
    // waits until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* line = window.findChild<QLabel*>(QStringLiteral("StatusHint"));
    ASSERT_NE(line, nullptr);
    // The status line shows a hint on one line, so each newline becomes a space before the texts
    // are compared.
    const auto flat = [](QString hint) { return hint.replace(QLatin1Char('\n'), QLatin1Char(' ')); };

    auto* grid = window.findChild<QTableView*>(QStringLiteral("StringGrid1"));
    // The expected hint is GridColumnHint of the first argument, so the first argument picks the
    // column and the row stays 5 in both calls.
    window.channelPage()->setCurrentCell(3, 5);
    window.channelPage()->focusGrid();
    EXPECT_EQ(line->text(), flat(GridColumnHint(3)));
    window.channelPage()->setCurrentCell(12, 5);
    EXPECT_EQ(line->text(), flat(GridColumnHint(12))) << "moving along the row follows the column";
    ASSERT_EQ(QApplication::focusWidget(), grid);

    QTest::keyClick(grid, Qt::Key_2, Qt::ControlModifier);
    // The names mix a frequency-mode edit, a combo box with the _B suffix and options-page
    // settings. processEvents after each setFocus lets the focus change be handled before the
    // label is read.
    for (const char* name : {"eFr_Freq_A", "cbFr_SubaudioDe_B", "cbSQL", "ePowerOnMsg2", "cWatchMode"}) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        control->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(line->text(), flat(SettingHint(QString::fromLatin1(name)))) << name;
        EXPECT_FALSE(line->text().isEmpty()) << name;
    }
    const QString english = line->text();
    // After the language change the line must be empty until a setting takes focus again. It then
    // shows the hint in the new language, which must differ from the English text saved above.
    window.SetLanguage(1);
    EXPECT_TRUE(line->text().isEmpty()) << "no hint without a setting in focus";
    window.findChild<QWidget*>(QStringLiteral("cWatchMode"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(line->text(), flat(SettingHint(QStringLiteral("cWatchMode"))));
    EXPECT_NE(line->text(), english) << "the hint follows the language";
}

} // namespace lt::test
