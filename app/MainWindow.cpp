/*
 * Builds the main window: menus, tool bar, the channel and options pages and the status bar. Most
 * commands are wired to a handler that runs under reportErrors. The codeplug lives in the shared
 * Program, and the window tracks where it came from in source_ and currentFile_. The window also
 * drives program_.history: startFresh after New, Open, Read or a band change, markClean after a
 * save, and absorb for changes the user did not make. FullRefresh is the one path that pushes
 * language texts and codeplug values into every widget, so commands that replace the model call it
 * before restarting the history.
 */
#include "app/MainWindow.h"

#include "app/AboutDialog.h"
#include "app/ChannelCsvCommands.h"
#include "app/CompareWithFile.h"
#include "app/FocusHintLine.h"
#include "app/PrintCommands.h"
#include "app/ReadBackup.h"
#include "app/UndoCommands.h"
#include "app/UserGuideWindow.h"
#include "app/VerifyRadio.h"
#include "app/WindowPlacement.h"
#include "codeplug/Backups.h"
#include "codeplug/CodeplugFile.h"
#include "codeplug/RadioValueCheck.h"
#include "editor/ChannelPage.h"
#include "editor/ChannelRowCommands.h"
#include "editor/DifferenceControls.h"
#include "editor/OptionsPage.h"
#include "program/ConfigFile.h"
#include "program/Program.h"
#include "transfer/TransferEnvironment.h"
#include "transferui/TransferRun.h"
#include "transferui/WriteGuard.h"
#include "ui/AddedTexts.h"
#include "ui/AppLang.h"
#include "ui/ErrorReportText.h"
#include "ui/FileProblemText.h"
#include "ui/InterfaceLanguage.h"
#include "ui/MessageDialogs.h"
#include "ui/Mnemonic.h"
#include "ui/ModalSeam.h"
#include "ui/SizedMessageDialog.h"
#include "ui/ValueProblemLines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this free function outside lt, called
// from the constructor.
static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace lt {

namespace {

// The system's names are case-sensitive on Linux: a file saved elsewhere as
// club.kvf must be listed too.
const QString kCodeplugFilter = QStringLiteral("Korvo File(*.Kvf)|*.Kvf;*.kvf;*.KVF");

// A name typed without an extension gets the codeplug file's; one typed with
// an extension keeps it.
QString withCodeplugSuffix(const QString& path)
{
    // Example: "club" becomes "club.Kvf", while "club.bak" stays as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".Kvf") : path;
}

// The first local codeplug file among the dropped ones; empty when none.
QString droppedCodeplug(const QMimeData* data)
{
    if (!data)
        return {};
    for (const QUrl& url : data->urls()) {
        // The suffix is compared without regard to case, so club.KVF and club.kvf are both taken;
        // URLs that are not local files are passed over.
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("kvf"), Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    }
    return {};
}

QToolButton* makeToolButton(QToolBar* bar, const char* name, const char* icon)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon))));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(32, 32);
    bar->addWidget(button);
    return button;
}

QAction* makeAction(QObject* parent, const char* name)
{
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// Order matters here. Menus come before the tool bar, whose buttons trigger the menu actions. The
// pages come before the hint line, which needs the grid. The undo commands exist before
// addEditCommands inserts their actions. The history callback is installed before startFresh so it
// hears the first notice.
TForm1::TForm1(Program& program, QString configPath, QWidget* parent)
    : QMainWindow(parent)
    , program_(program)
    , configPath_(std::move(configPath))
    , recent_(RecentFiles::Read(configPath_))
{
    initIconResources();
    setObjectName(QStringLiteral("TForm1"));
    // Language type 1 as a start; FullRefresh applies the font again for AppLang's current
    // language type.
    applyWindowFont(1);

    buildMenus();
    buildToolBar();

    PageControl_Home = new QTabWidget(this);
    PageControl_Home->setObjectName(QStringLiteral("PageControl_Home"));
    channelPage_ = new ChannelPage(program_, PageControl_Home);
    optionsPage_ = new OptionsPage(program_, PageControl_Home);
    // Tab texts start empty; FullRefresh sets them in the current language.
    PageControl_Home->addTab(channelPage_, QString());
    PageControl_Home->addTab(optionsPage_, QString());
    setCentralWidget(PageControl_Home);
    connect(channelPage_, &ChannelPage::fullRefreshRequested, this, &TForm1::FullRefresh);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    statusPanel_ = new QLabel(status);
    statusPanel_->setObjectName(QStringLiteral("StatusPanel0"));
    statusPanel_->setFixedWidth(300);
    status->addWidget(statusPanel_);
    auto* hintLine = new QLabel(status);
    hintLine->setObjectName(QStringLiteral("StatusHint"));
    // A long hint is cut at the window's edge rather than widening it.
    hintLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(hintLine, 1);
    setStatusBar(status);
    // The grid is looked up by its object name StringGrid1, which the channel page has to keep for
    // the hint line to find it.
    auto* grid = channelPage_->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    // Owned through its Qt parent and not stored; it only reacts to signals.
    new FocusHintLine(hintLine, optionsPage_, grid, this);

    // Commands move the focus here first, so an open editor loses the focus
    // and commits its value before the command runs.
    bHide = new QPushButton(this);
    bHide->setObjectName(QStringLiteral("bHide"));
    // A 1x1 flat button in the corner, raised above the pages: it can take the focus while hardly
    // showing.
    bHide->setGeometry(0, 0, 1, 1);
    bHide->setFlat(true);
    bHide->raise();

    // Grid sizes are taken from the settings before the grid first gets the focus.
    channelPage_->applyGridSizes(program_.settings);
    buildPageShortcuts();
    // The grid keeps Tab for moving between its cells; the shortcuts of the
    // pages and the batch dialog lead a keyboard user out of it.
    channelPage_->focusGrid();

    // Gets bHide so that undo and redo can pull the focus off an open editor as other commands do.
    undoCommands_ = new UndoCommands(*this, bHide, this);
    addEditCommands();
    connect(channelPage_->rowCommands(), &ChannelRowCommands::gridWanted, this,
            [this] { PageControl_Home->setCurrentWidget(channelPage_); });
    // Every history change updates the undo actions and the title, then tells listeners through
    // historyChanged.
    program_.history.onChanged = [this] {
        showHistoryState();
        emit historyChanged();
    };
    // The first history state is the codeplug as it stands when the window opens.
    program_.history.startFresh();
    setAcceptDrops(true);

    // A first start has a 1050 x 602 client area below the menu bar; later
    // starts come up where the window was left. The pages take whatever the
    // window gives them.
    const int chrome = menuBar()->sizeHint().height();
    // Example: with a 22 px menu bar, the default window size is 1050 x 624.
    RestorePlacement(*this, program_.settings.window, QSize(1050, 602 + chrome));
}

TForm1::~TForm1()
{
    // The callback captures this. Program is held by reference and may outlive the window, so the
    // callback is cleared before the window goes.
    program_.history.onChanged = nullptr;
}

void TForm1::addEditCommands()
{
    // With Read as the menu's first action, undo, redo and the row commands go in front of it,
    // followed by a separator. On an empty menu value(0) gives null, and the insert calls then
    // append.
    QAction* first = MenuEdit->actions().value(0);
    MenuEdit->insertActions(first, {undoCommands_->undoAction(), undoCommands_->redoAction()});
    channelPage_->rowCommands()->addTo(MenuEdit, first);
    MenuEdit->insertSeparator(first);
}

void TForm1::showHistoryState()
{
    undoCommands_->update();
    // The title names the codeplug and marks one that differs from what was
    // last saved, opened, created or read.
    const QString name = !source_.fileName.isEmpty() ? source_.fileName
                         : source_.readAt.isValid() ? AddedText(Added::TitleReadFromRadio)
                                                    : AddedText(Added::TitleNew);
    // Example: a modified file club.Kvf shows "club.Kvf* — " followed by the program's name text.
    setWindowTitle(name + (program_.history.isModified() ? QStringLiteral("*") : QString()) + QStringLiteral(" — ")
                   + MainText(0));
}

void TForm1::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // Menu titles and action texts start empty; FullRefresh fills them in the current language.
    MenuFile = bar->addMenu(QString());
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
    MenuFile_New = makeAction(this, "MenuFile_New");
    MenuFile_Open = makeAction(this, "MenuFile_Open");
    MenuFile_Save = makeAction(this, "MenuFile_Save");
    MenuFile_Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuFile_New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    MenuFile_Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuFile_SaveAs = makeAction(this, "MenuFile_SaveAs");
    MenuFile_SaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    MenuFile_Exit = makeAction(this, "MenuFile_Exit");
    MenuFile_ImportCsv = makeAction(this, "MenuFile_ImportCsv");
    MenuFile_ExportCsv = makeAction(this, "MenuFile_ExportCsv");
    MenuFile_Print = makeAction(this, "MenuFile_Print");
    MenuFile_Print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuFile_PrintPreview = makeAction(this, "MenuFile_PrintPreview");
    MenuFile_ExportPdf = makeAction(this, "MenuFile_ExportPdf");
    MenuFile_Compare = makeAction(this, "MenuFile_Compare");
    MenuFile->addActions({MenuFile_New, MenuFile_Open});
    MenuFile_Recent = MenuFile->addMenu(QString());
    MenuFile_Recent->setObjectName(QStringLiteral("MenuFile_Recent"));
    // The recent list is built again each time it opens, so files gone from disk drop out before
    // it shows.
    connect(MenuFile_Recent, &QMenu::aboutToShow, this, &TForm1::fillRecentMenu);
    MenuFile->addActions({MenuFile_Save, MenuFile_SaveAs, MenuFile_ImportCsv, MenuFile_ExportCsv});
    MenuFile->addSeparator();
    MenuFile->addActions({MenuFile_Print, MenuFile_PrintPreview, MenuFile_ExportPdf, MenuFile_Compare});
    MenuFile->addSeparator();
    MenuFile->addAction(MenuFile_Exit);

    MenuEdit = bar->addMenu(QString());
    MenuEdit->setObjectName(QStringLiteral("MenuEdit"));
    MenuEdit_Read = makeAction(this, "MenuEdit_Read");
    MenuEdit_Read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    MenuEdit_Write = makeAction(this, "MenuEdit_Write");
    MenuEdit_Write->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    MenuEdit_Password = makeAction(this, "MenuEdit_Password");
    MenuEdit_SetRadioNewPD = makeAction(this, "MenuEdit_SetRadioNewPD");
    MenuEdit_Verify = makeAction(this, "MenuEdit_Verify");
    MenuEdit->addActions({MenuEdit_Read, MenuEdit_Write, MenuEdit_Verify});
    MenuEdit->addSeparator();
    MenuEdit->addActions({MenuEdit_Password, MenuEdit_SetRadioNewPD});

    MenuLanguage = bar->addMenu(QString());
    MenuLanguage->setObjectName(QStringLiteral("MenuLanguage"));
    MenuLanguage_Chs = makeAction(this, "MenuLanguage_Chs");
    MenuLanguage_Cht = makeAction(this, "MenuLanguage_Cht");
    MenuLanguage_En = makeAction(this, "MenuLanguage_En");
    for (QAction* item : {MenuLanguage_Chs, MenuLanguage_Cht, MenuLanguage_En}) {
        item->setCheckable(true);
        MenuLanguage->addAction(item);
    }

    MenuAdjustment = makeAction(this, "MenuAdjustment");
    bar->addAction(MenuAdjustment);

    MenuHelp = bar->addMenu(QString());
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    MenuUserGuide = makeAction(this, "MenuUserGuide");
    MenuUserGuide->setShortcut(QKeySequence(Qt::Key_F1));
    MenuAbout = makeAction(this, "MenuAbout");
    MenuHelp->addActions({MenuUserGuide, MenuAbout});

    connect(MenuFile_New, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_NewClick(); }); });
    connect(MenuFile_Open, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_OpenClick(); }); });
    connect(MenuFile_Save, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_SaveClick(); }); });
    connect(MenuFile_SaveAs, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_SaveAsClick(); }); });
    // Exit goes through close(), so closeEvent's question about unsaved changes applies to it too.
    connect(MenuFile_Exit, &QAction::triggered, this, &QWidget::close);
    connect(MenuEdit_Read, &QAction::triggered, this, [this] { reportErrors([this] { MenuEdit_ReadClick(); }); });
    connect(MenuEdit_Write, &QAction::triggered, this, [this] { reportErrors([this] { MenuEdit_WriteClick(); }); });
    connect(MenuEdit_Verify, &QAction::triggered, this, [this] { reportErrors([this] { MenuEdit_VerifyClick(); }); });
    connect(MenuFile_ImportCsv, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_ImportCsvClick(); }); });
    connect(MenuFile_ExportCsv, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_ExportCsvClick(); }); });
    connect(MenuFile_Print, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_PrintClick(); }); });
    connect(MenuFile_PrintPreview, &QAction::triggered, this,
            [this] { reportErrors([this] { MenuFile_PrintPreviewClick(); }); });
    connect(MenuFile_ExportPdf, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_ExportPdfClick(); }); });
    connect(MenuFile_Compare, &QAction::triggered, this, [this] { reportErrors([this] { MenuFile_CompareClick(); }); });
    connect(MenuEdit_Password, &QAction::triggered, this, [this] { reportErrors([this] { MenuEdit_PasswordClick(); }); });
    connect(MenuEdit_SetRadioNewPD, &QAction::triggered, this,
            [this] { reportErrors([this] { MenuEdit_SetRadioNewPDClick(); }); });
    connect(MenuAdjustment, &QAction::triggered, this, [this] { reportErrors([this] { MenuAdjustmentClick(); }); });
    connect(MenuUserGuide, &QAction::triggered, this, [this] { reportErrors([this] { MenuUserGuideClick(); }); });
    connect(MenuAbout, &QAction::triggered, this, [this] { reportErrors([this] { MenuAboutClick(); }); });
    // These are the settings' language numbers (Chs 1, Cht 2, En 0); FullRefresh sets the check
    // marks from the same numbers.
    connect(MenuLanguage_Chs, &QAction::triggered, this, [this] { SetLanguage(1); });
    connect(MenuLanguage_Cht, &QAction::triggered, this, [this] { SetLanguage(2); });
    connect(MenuLanguage_En, &QAction::triggered, this, [this] { SetLanguage(0); });
}

void TForm1::buildToolBar()
{
    ToolBar1 = addToolBar(QString());
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    // The bar cannot be moved, floated or hidden: there is no context menu and its toggle action
    // is disabled.
    ToolBar1->toggleViewAction()->setEnabled(false);

    ToolButton_New = makeToolButton(ToolBar1, "ToolButton_New", "new");
    ToolButton_Open = makeToolButton(ToolBar1, "ToolButton_Open", "open");
    ToolButton_Save = makeToolButton(ToolBar1, "ToolButton_Save", "save");
    ToolBar1->addSeparator();
    ToolButton_Read = makeToolButton(ToolBar1, "ToolButton_Read", "read");
    ToolButton_Write = makeToolButton(ToolBar1, "ToolButton_Write", "write");
    ToolBar1->addSeparator();
    QToolButton* chs = makeToolButton(ToolBar1, "ToolButton_Chs", "lang_chs");
    QToolButton* cht = makeToolButton(ToolBar1, "ToolButton_Cht", "lang_cht");
    QToolButton* en = makeToolButton(ToolBar1, "ToolButton_En", "lang_en");

    // The tool buttons trigger the menu actions instead of calling the handlers, so both paths
    // share one reportErrors wrapper.
    connect(ToolButton_New, &QToolButton::clicked, MenuFile_New, &QAction::trigger);
    connect(ToolButton_Open, &QToolButton::clicked, MenuFile_Open, &QAction::trigger);
    connect(ToolButton_Save, &QToolButton::clicked, MenuFile_Save, &QAction::trigger);
    connect(ToolButton_Read, &QToolButton::clicked, MenuEdit_Read, &QAction::trigger);
    connect(ToolButton_Write, &QToolButton::clicked, MenuEdit_Write, &QAction::trigger);
    connect(chs, &QToolButton::clicked, MenuLanguage_Chs, &QAction::trigger);
    connect(cht, &QToolButton::clicked, MenuLanguage_Cht, &QAction::trigger);
    connect(en, &QToolButton::clicked, MenuLanguage_En, &QAction::trigger);
}

void TForm1::buildPageShortcuts()
{
    ShowChannelPage = makeAction(this, "ShowChannelPage");
    ShowChannelPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    ShowOptionsPage = makeAction(this, "ShowOptionsPage");
    ShowOptionsPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    OpenBatchSet = makeAction(this, "OpenBatchSet");
    OpenBatchSet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    addActions({ShowChannelPage, ShowOptionsPage, OpenBatchSet});
    // The channel page is given the key sequence so it can show it beside its batch button.
    channelPage_->showBatchSetShortcut(OpenBatchSet->shortcut());

    connect(ShowChannelPage, &QAction::triggered, this, [this] { showPage(channelPage_); });
    connect(ShowOptionsPage, &QAction::triggered, this, [this] { showPage(optionsPage_); });
    // Switches to the channel page first, so Ctrl+B also works from the options page.
    connect(OpenBatchSet, &QAction::triggered, this, [this] {
        reportErrors([this] {
            showPage(channelPage_);
            channelPage_->bChBatchSetClick();
        });
    });
}

void TForm1::showPage(QWidget* page)
{
    // An open edit commits before its page goes.
    bHide->setFocus();
    PageControl_Home->setCurrentWidget(page);
    // The page itself then takes the focus, so a keyboard user lands on the page just shown.
    page->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::prepareCommand()
{
    // Each command starts with the grid at column 1, row 1 and the focus parked on bHide, so any
    // editor on either page has committed its value.
    channelPage_->setCurrentCell(1, 1);
    bHide->setFocus();
}

void TForm1::applyWindowFont(int langType)
{
    // The window's own font where it is installed; elsewhere a CJK font whose
    // glyph shapes match the script being shown.
    QFont windowFont;
    // Families are tried in order: 新宋体 first, then the Noto CJK TC face for language type 3 or the
    // SC face for any other type.
    windowFont.setFamilies({QStringLiteral("新宋体"),
                            langType == 3 ? QStringLiteral("Noto Sans CJK TC") : QStringLiteral("Noto Sans CJK SC")});
    windowFont.setPixelSize(12);
    setFont(windowFont);
}

void TForm1::FullRefresh()
{
    // settings.Language uses the menu numbering (0, 1, 2), while AppLang().langType() has its own
    // and is the one the font and the guide use.
    const int language = program_.settings.Language;
    applyWindowFont(AppLang().langType());
    // 1. Check mark on the current language.
    MenuLanguage_Chs->setChecked(language == 1);
    MenuLanguage_Cht->setChecked(language == 2);
    MenuLanguage_En->setChecked(language == 0);
    // 2. Band label.
    channelPage_->refreshBandLabel();
    // 3. The side-key assignments have no control on the options page, so
    //    there are no key-function lists to fill.
    // 4. Title.
    QApplication::setApplicationDisplayName(QString());
    showHistoryState();
    // 5. Menus and hints.
    MenuFile->setTitle(MainText(1));
    MenuFile_New->setText(MainText(2));
    MenuFile_Open->setText(MainText(3));
    MenuFile_Save->setText(MainText(4));
    MenuFile_SaveAs->setText(WithMnemonic(AddedText(Added::SaveAs), QLatin1Char('A')));
    MenuFile_Recent->setTitle(WithMnemonic(AddedText(Added::RecentFiles), QLatin1Char('R')));
    // Built again here so the recent menu's Clear item carries the new language.
    fillRecentMenu();
    MenuFile_Exit->setText(MainText(5));
    MenuEdit->setTitle(MainText(6));
    MenuEdit_Read->setText(MainText(7));
    MenuEdit_Write->setText(MainText(8));
    MenuEdit_Verify->setText(WithMnemonic(AddedText(Added::VerifyRadio), QLatin1Char('V')));
    MenuFile_ImportCsv->setText(WithMnemonic(AddedText(Added::ImportCsv), QLatin1Char('I')));
    MenuFile_ExportCsv->setText(WithMnemonic(AddedText(Added::ExportCsv), QLatin1Char('X')));
    MenuFile_Print->setText(WithMnemonic(AddedText(Added::Print), QLatin1Char('P')));
    MenuFile_PrintPreview->setText(WithMnemonic(AddedText(Added::PrintPreview), QLatin1Char('V')));
    MenuFile_ExportPdf->setText(WithMnemonic(AddedText(Added::ExportPdf), QLatin1Char('D')));
    MenuFile_Compare->setText(WithMnemonic(AddedText(Added::CompareWithFile), QLatin1Char('C')));
    MenuEdit_Password->setText(MainText(231));
    MenuEdit_SetRadioNewPD->setText(WithMnemonic(MainText(257), QLatin1Char('N')));
    MenuLanguage->setTitle(MainText(10));
    MenuLanguage_Chs->setText(MainText(11));
    MenuLanguage_Cht->setText(MainText(12));
    MenuLanguage_En->setText(MainText(13));
    MenuAdjustment->setText(MainText(167));
    MenuHelp->setTitle(MainText(14));
    MenuUserGuide->setText(WithMnemonic(AddedText(Added::UserGuide), QLatin1Char('G')));
    MenuAbout->setText(MainText(166));
    // The guide window exists only after its first opening; if it is open, it switches language
    // along with the menus.
    if (guide_)
        guide_->showLanguage(AppLang().langType());
    ToolButton_New->setToolTip(MainText(244));
    ToolButton_Open->setToolTip(MainText(245));
    ToolButton_Save->setToolTip(MainText(246));
    ToolButton_Read->setToolTip(MainText(247));
    ToolButton_Write->setToolTip(MainText(248));
    PageControl_Home->setTabText(0, MainText(25));
    PageControl_Home->setTabText(1, MainText(35));
    // The tab tooltips show the page shortcuts (Ctrl+1, Ctrl+2) in the platform's notation.
    PageControl_Home->setTabToolTip(0, ShowChannelPage->shortcut().toString(QKeySequence::NativeText));
    PageControl_Home->setTabToolTip(1, ShowOptionsPage->shortcut().toString(QKeySequence::NativeText));
    // 6. Status line.
    statusPanel_->setText(statusText());
    // 7. Channel grid.
    channelPage_->refreshGrid();
    // 8. Options page.
    optionsPage_->refresh();
}

QString TForm1::statusText() const
{
    const ProgrammingTime& t = program_.model.LastWriteTime;
    // The numbers are not zero-padded, so minute 7 shows as 7, not 07.
    return MainText(212) + QStringLiteral(" [%1-%2-%3  %4:%5]").arg(t.year).arg(t.month).arg(t.day).arg(t.hour).arg(t.minute);
}

void TForm1::WriteConfiguration()
{
    // Grid sizes and window placement are copied into the settings first, so the file written
    // holds them together with the band limits.
    channelPage_->storeGridSizes(program_.settings);
    program_.settings.window = CurrentPlacement(*this);
    WriteConfigFile(configPath_, program_.settings, program_.model.bands);
    recent_.write(configPath_);
}

void TForm1::MenuFile_NewClick()
{
    prepareCommand();
    // Unsaved changes get their own question; without any, the clearing is
    // still asked for.
    if (program_.history.isModified() ? !MaySetCodeplugAside()
                                      : !ConfirmOkCancel(this, MainText(155), MainText(153), MainText(154)))
        return;
    program_.model.SetCodeplugDefaults();
    // With no source and no current file, the title shows a new codeplug and Save asks for a name.
    source_ = {};
    currentFile_.clear();
    FullRefresh();
    // The history restarts after the refresh, so values the refresh adjusts are part of the fresh
    // starting state rather than an undo step.
    program_.history.startFresh();
}

void TForm1::MenuFile_OpenClick()
{
    prepareCommand();
    PageControl_Home->setCurrentWidget(channelPage_);
    channelPage_->focusGrid();
    // Asked before the file dialog, so cancelling the save question never opens the dialog.
    if (!MaySetCodeplugAside())
        return;
    const QString path = askOpenFileName({this, MainText(150), kCodeplugFilter, QString(), recent_.folder()});
    if (path.isEmpty())
        return;
    // The folder is remembered only when a file is chosen; a cancelled dialog keeps the last
    // folder.
    recent_.setFolder(QFileInfo(path).absolutePath());
    OpenCodeplugFile(path);
}

bool TForm1::OpenFile(const QString& path)
{
    prepareCommand();
    // Short-circuit: a cancelled save question returns false without loading anything.
    return MaySetCodeplugAside() && OpenCodeplugFile(path);
}

void TForm1::OpenArguments(const QStringList& arguments)
{
    // mid(1) passes over the program path. The first argument not starting with '-' is opened and
    // the rest are ignored, so Qt options such as -style are skipped.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            // Made absolute so the title, the recent list and later saves do not depend on the
            // working directory.
            OpenFile(QFileInfo(argument).absoluteFilePath());
            return;
        }
    }
}

bool TForm1::OpenCodeplugFile(const QString& path)
{
    // The codeplug, its unsaved mark and its history stay as they are unless
    // the file is a whole codeplug.
    const FileRead read = LoadCodeplugFile(path, program_.model);
    if (!read) {
        ShowSizedMessage(this, FileProblemText(path, read));
        return false;
    }
    // Checked as the file holds them: the refresh puts some stray values
    // right on its own.
    const std::vector<ValueProblem> problems = CheckRadioValues(program_.model);
    // The empty second member clears any read time, so the title names the file instead of the
    // radio.
    source_ = {QFileInfo(path).fileName(), {}};
    currentFile_ = QFileInfo(path).absoluteFilePath();
    FullRefresh();
    program_.history.startFresh();
    // The path joins the recent list only after a whole codeplug has loaded.
    remember(path);
    if (!problems.empty())
        ShowSizedMessage(this, AddedText(Added::ValuesOpened).arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n')
                                   + ValueProblemLines(problems));
    return true;
}

bool TForm1::MenuFile_SaveClick()
{
    prepareCommand();
    PageControl_Home->setCurrentWidget(channelPage_);
    channelPage_->focusGrid();
    // Without a current file (a new codeplug, or one read from the radio), Save works as Save As.
    // The result tells askToSave whether the codeplug was kept.
    return currentFile_.isEmpty() ? saveAs() : saveTo(currentFile_);
}

bool TForm1::MenuFile_SaveAsClick()
{
    prepareCommand();
    PageControl_Home->setCurrentWidget(channelPage_);
    channelPage_->focusGrid();
    return saveAs();
}

bool TForm1::saveAs()
{
    const QString path = askSaveFileName({this, MainText(151), kCodeplugFilter, QStringLiteral("Kvf"), recent_.folder()});
    // An empty path means the dialog was cancelled. The result is then false, so a New, Open or
    // close waiting on this save stops too.
    return !path.isEmpty() && saveTo(withCodeplugSuffix(path));
}

bool TForm1::saveTo(const QString& path)
{
    // A save that silently failed could let the close prompt end the program
    // with the codeplug lost, so a failure is always reported.
    const QString error = SaveCodeplugFile(path, program_.model);
    if (!error.isEmpty()) {
        showErrorReport(AddedText(Added::CannotSaveFile).arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    source_ = {QFileInfo(path).fileName(), {}};
    currentFile_ = QFileInfo(path).absoluteFilePath();
    // showHistoryState is called directly after markClean so the '*' leaves the title.
    program_.history.markClean();
    showHistoryState();
    remember(path);
    return true;
}

void TForm1::remember(const QString& path)
{
    recent_.add(path);
    writeRecent();
}

void TForm1::writeRecent()
{
    // A failure to write the recent list is shown but goes no further, so the save or open that
    // led to it still counts as done.
    try {
        recent_.write(configPath_);
    } catch (const ConfigWriteError& error) {
        showErrorReport(ErrorReportText(error));
    }
}

void TForm1::fillRecentMenu()
{
    // dropMissing reports whether anything was removed, and only then is the list written again.
    if (recent_.dropMissing())
        writeRecent();
    MenuFile_Recent->clear();
    int n = 0;
    for (const QString& file : recent_.files()) {
        QString shown = QDir::toNativeSeparators(file);
        // A '&' is doubled so a path like R&D shows as written rather than marking a mnemonic. The
        // number before it gets the mnemonic instead: &1, &2 and so on.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = MenuFile_Recent->addAction(QStringLiteral("&%1 %2").arg(++n).arg(shown));
        // file is captured by value, so each item keeps its own path after the loop moves on.
        connect(item, &QAction::triggered, this, [this, file] { reportErrors([this, file] { OpenFile(file); }); });
    }
    MenuFile_Recent->addSeparator();
    QAction* clear = MenuFile_Recent->addAction(WithMnemonic(AddedText(Added::ClearRecentFiles), QLatin1Char('C')));
    clear->setObjectName(QStringLiteral("MenuFile_RecentClear"));
    // Clear is greyed out when n, the count of items added, is zero.
    clear->setEnabled(n > 0);
    connect(clear, &QAction::triggered, this, [this] {
        recent_.clear();
        writeRecent();
    });
}

bool TForm1::MaySetCodeplugAside()
{
    return askToSave(AddedText(Added::UnsavedChanges), AddedText(Added::Save), AddedText(Added::Discard));
}

bool TForm1::askToSave(const QString& message, const QString& save, const QString& discard)
{
    // Nothing to lose: the caller goes on without any question.
    if (!program_.history.isModified())
        return true;
    const int answer = AskYesNoCancel(this, message, save, discard, MainText(154));
    // "Save" goes on only if the save succeeds, "Discard" goes on, and Cancel or any other answer
    // stops. For example, "Save" and then cancelling the Save As dialog gives false.
    return answer == mrNo || (answer == mrOK && MenuFile_SaveClick());
}

void TForm1::MenuEdit_ReadClick()
{
    prepareCommand();
    if (!MaySetCodeplugAside())
        return;
    // A failed or cancelled transfer leaves source, file and history as they were.
    if (!RunTransfer(ProgramTransferEnvironment::current(), program_, this, op::Codeplug, kDirectionRead,
                     TransferTitle(op::Codeplug, kDirectionRead)))
        return;
    // The read time marks the radio as the source, which the title shows; with no current file,
    // the next Save asks for a name.
    source_ = {QString(), QDateTime::currentDateTime()};
    currentFile_.clear();
    FullRefresh();
    program_.history.startFresh();
    // A backup of the raw image read is kept after the history has restarted.
    KeepBackupOfRead(program_.image, BackupFolder());
}

void TForm1::MenuEdit_WriteClick()
{
    prepareCommand();
    // The confirmation gets a callback so it can move the window to a difference before the write.
    if (!ConfirmCodeplugWrite(program_.model, this, [this](const DifferencePlace& place) { showDifference(place); }))
        return;
    // The transfer's result is not checked; absorb runs after it either way.
    RunTransfer(ProgramTransferEnvironment::current(), program_, this, op::Codeplug, kDirectionWrite,
                TransferTitle(op::Codeplug, kDirectionWrite));
    // Packing refreshed the tone-type copies of the records: not the user's
    // change, so no step of its own.
    program_.history.absorb();
}

void TForm1::MenuEdit_VerifyClick()
{
    prepareCommand();
    VerifyRadio(ProgramTransferEnvironment::current(), program_, this);
}

void TForm1::MenuFile_ImportCsvClick()
{
    prepareCommand();
    if (!ImportCsvClick(program_, this))
        return;
    FullRefresh();
    // The whole import goes into the history as one CsvImport entry, after the refresh shows it.
    program_.history.record({EditKind::CsvImport, 0, 0, 0, {}});
}

void TForm1::MenuFile_ExportCsvClick()
{
    prepareCommand();
    ExportCsvClick(program_, this);
}

void TForm1::MenuFile_PrintClick()
{
    prepareCommand();
    PrintClick(program_.model, source_, this);
}

void TForm1::MenuFile_PrintPreviewClick()
{
    prepareCommand();
    PrintPreviewClick(program_.model, source_, this);
}

void TForm1::MenuFile_ExportPdfClick()
{
    prepareCommand();
    ExportPdfClick(program_.model, source_, this);
}

void TForm1::MenuFile_CompareClick()
{
    prepareCommand();
    CompareWithFileClick(program_.model, this, [this](const DifferencePlace& place) { showDifference(place); });
}

void TForm1::showDifference(const DifferencePlace& place)
{
    // A positive channel number means a grid cell; zero or less means a setting on the options
    // page.
    if (place.channel > 0) {
        PageControl_Home->setCurrentWidget(channelPage_);
        channelPage_->setCurrentCell(GridColumnOf(place), place.channel);
        channelPage_->focusGrid();
        return;
    }
    // The first listed control that exists on the options page gets the focus; if none is found,
    // nothing moves.
    for (const QString& name : OptionsControlsOf(place)) {
        if (auto* control = optionsPage_->findChild<QWidget*>(name)) {
            PageControl_Home->setCurrentWidget(optionsPage_);
            control->setFocus();
            return;
        }
    }
}

void TForm1::MenuEdit_PasswordClick()
{
    // The password dialog comes from the onPassword callback set by whoever owns the window; a
    // RadioPassword entry then goes into the history.
    if (onPassword)
        onPassword(*this);
    program_.history.record({EditKind::RadioPassword, 0, 0, 0, {}});
}

void TForm1::MenuEdit_SetRadioNewPDClick()
{
    // As for the password: the dialog comes from the callback, and a NewRadioPassword entry is
    // recorded afterwards.
    if (onNewPassword)
        onNewPassword(*this);
    program_.history.record({EditKind::NewRadioPassword, 0, 0, 0, {}});
}

void TForm1::MenuAdjustmentClick()
{
    bHide->setFocus();
    // The band limits are copied before the callback so a change can be detected after it returns.
    const BandLimits bands = program_.model.bands;
    if (onAdjustment)
        onAdjustment(*this);
    // New band limits reset the codeplug to its defaults: a new one, which
    // no save may put over the file it replaced.
    if (program_.model.bands != bands) {
        source_ = {};
        currentFile_.clear();
        program_.history.startFresh();
    }
}

void TForm1::MenuUserGuideClick()
{
    // Created on first use with the window as parent, then kept and reused by later calls.
    if (!guide_)
        guide_ = new UserGuideWindow(this);
    guide_->showLanguage(AppLang().langType());
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

void TForm1::MenuAboutClick()
{
    TAboutDlg about(this);
    execModal(about);
}

void TForm1::SetLanguage(int language)
{
    // The focus leaves any editor before the refresh rewrites the widgets.
    bHide->setFocus();
    program_.settings.Language = language;
    // The program language changes before FullRefresh, which reads its texts through MainText and
    // AppLang.
    SetProgramLanguage(language);
    FullRefresh();
    // The refresh applies the options page's display rules; not a step.
    program_.history.absorb();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The close keeps its own question, asked only when there is something
    // to lose.
    if (askToSave(MainText(197), MainText(198), MainText(199)))
        event->accept();
    else
        event->ignore();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry a local .kvf file are accepted, so other drags show as refused.
    if (!droppedCodeplug(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString path = droppedCodeplug(event->mimeData());
    if (path.isEmpty())
        return;
    // The drop is accepted at once; opening the file is queued for later.
    event->acceptProposedAction();
    // Opened once the drop is over, so the program the file came from is not
    // kept waiting by the questions.
    QMetaObject::invokeMethod(this, [this, path] { reportErrors([this, path] { OpenFile(path); }); }, Qt::QueuedConnection);
}

} // namespace lt
