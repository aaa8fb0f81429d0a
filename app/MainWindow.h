#pragma once

#include "printout/CodeplugPrintout.h"
#include "program/RecentFiles.h"
#include "ui/ProgramWindow.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace lt {

struct DifferencePlace;
struct Program;
class ChannelPage;
class OptionsPage;
class UndoCommands;
class UserGuideWindow;

// The main window: menus, tool bar, the channel and options pages, the status
// line, and the commands behind them.
class TForm1 : public QMainWindow, public ProgramWindow {
    Q_OBJECT
public:
    // configPath: where the configuration is written back at exit and after a
    // band-limit change.
    TForm1(Program& program, QString configPath, QWidget* parent = nullptr);
    ~TForm1() override;

    void FullRefresh() override;
    void WriteConfiguration() override;

    // Commands (menu items and tool buttons).
    void MenuFile_NewClick();
    void MenuFile_OpenClick();
    // Opens a codeplug file through the one file check; a refused file is
    // said so and changes nothing, one holding values a radio cannot hold
    // opens with a warning that lists them. True when it was opened.
    bool OpenCodeplugFile(const QString& path);
    // A file handed over from outside (the command line, a drop, the recent
    // files): asks about unsaved changes first, then opens it.
    bool OpenFile(const QString& path);
    // The first argument after the program's name that is no option, as
    // QCoreApplication::arguments() gives them, opened by OpenFile.
    void OpenArguments(const QStringList& arguments);
    // Save to the current file, or ask for one when there is none; Save As
    // always asks. True when the codeplug was saved.
    bool MenuFile_SaveClick();
    bool MenuFile_SaveAsClick();
    // Before a command replaces the codeplug: when it has unsaved changes,
    // asks Save / Discard / Cancel. True when the command may go on (saved
    // or discarded), false when it stops (cancelled, or the save was not
    // done).
    bool MaySetCodeplugAside();
    // The file last opened or saved; empty after New or a read.
    const QString& currentFile() const { return currentFile_; }
    void MenuEdit_ReadClick();
    void MenuEdit_WriteClick();
    void MenuEdit_VerifyClick();
    void MenuFile_ImportCsvClick();
    void MenuFile_ExportCsvClick();
    void MenuFile_PrintClick();
    void MenuFile_PrintPreviewClick();
    void MenuFile_ExportPdfClick();
    void MenuFile_CompareClick();
    // Selects where a difference of a comparison is edited: its cell in the
    // grid, or its control on the options page.
    void showDifference(const DifferencePlace& place);
    void MenuEdit_PasswordClick();
    void MenuEdit_SetRadioNewPDClick();
    void MenuAdjustmentClick();
    void MenuUserGuideClick();
    void MenuAboutClick();
    void SetLanguage(int language);

    Program& program() override { return program_; }
    ChannelPage* channelPage() const { return channelPage_; }
    OptionsPage* optionsPage() const { return optionsPage_; }

    // Hooks for the commands of the service and password dialogs, set up by
    // the program's start-up so this window does not depend on them.
    std::function<void(TForm1&)> onPassword;
    std::function<void(TForm1&)> onNewPassword;
    std::function<void(TForm1&)> onAdjustment;

signals:
    // The codeplug's edit history changed: a step, an undo or redo, a save,
    // or a fresh start.
    void historyChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildPageShortcuts();
    // The page comes to the front with the focus in it.
    void showPage(QWidget* page);
    void prepareCommand(); // grid cell (1, 1) and the focus to bHide
    void applyWindowFont(int langType);
    QString statusText() const;
    // Undo, redo and the grid's commands on the Edit menu, ahead of the
    // radio commands.
    void addEditCommands();
    void showHistoryState(); // Undo and Redo items, title mark
    // Asks Save / Discard / Cancel with the given texts; true when the
    // command may go on.
    bool askToSave(const QString& message, const QString& save, const QString& discard);
    bool saveAs();
    bool saveTo(const QString& path);
    // The file goes to the top of the recent files, which are written into
    // the configuration at once.
    void remember(const QString& path);
    void writeRecent(); // a failure is reported, the command goes on
    void fillRecentMenu();

    Program& program_;
    QString configPath_;
    CodeplugSource source_; // for the printout's title and the window's
    QString currentFile_;
    RecentFiles recent_;

    QMenu* MenuFile;
    QMenu* MenuEdit;
    QMenu* MenuLanguage;
    QMenu* MenuHelp;
    QAction* MenuFile_New;
    QAction* MenuFile_Open;
    QAction* MenuFile_Save;
    QAction* MenuFile_SaveAs;
    QMenu* MenuFile_Recent;
    QAction* MenuFile_Exit;
    QAction* MenuFile_ImportCsv;
    QAction* MenuFile_ExportCsv;
    QAction* MenuFile_Print;
    QAction* MenuFile_PrintPreview;
    QAction* MenuFile_ExportPdf;
    QAction* MenuFile_Compare;
    QAction* MenuEdit_Read;
    QAction* MenuEdit_Write;
    QAction* MenuEdit_Verify;
    QAction* MenuEdit_Password;
    QAction* MenuEdit_SetRadioNewPD;
    QAction* MenuLanguage_Chs;
    QAction* MenuLanguage_Cht;
    QAction* MenuLanguage_En;
    QAction* MenuAdjustment; // a command of its own on the menu bar
    QAction* MenuUserGuide;
    QAction* MenuAbout;
    // Window-wide shortcuts without a menu item: the two pages and the batch
    // dialog.
    QAction* ShowChannelPage;
    QAction* ShowOptionsPage;
    QAction* OpenBatchSet;

    QToolBar* ToolBar1;
    QToolButton* ToolButton_New;
    QToolButton* ToolButton_Open;
    QToolButton* ToolButton_Save;
    QToolButton* ToolButton_Read;
    QToolButton* ToolButton_Write;

    QTabWidget* PageControl_Home;
    ChannelPage* channelPage_;
    OptionsPage* optionsPage_;
    QLabel* statusPanel_;
    QPushButton* bHide;
    UndoCommands* undoCommands_;
    UserGuideWindow* guide_ = nullptr; // made when first asked for
};

} // namespace lt
