/*
 * Shows the user guide as a Markdown resource in a text browser, with a contents tree built from
 * its headings and a search that marks every match. showLanguage loads the document for a language
 * type and then rebuilds the contents and refits the pictures, so both follow each change of
 * document. Each contents item carries a character position, and goTo scrolls to that position.
 * The browser's own link following is off, so followLink decides where each clicked link goes. A
 * viewport resize seen by the event filter queues fitImages, and the search marks are extra
 * selections that are dropped whenever the search text or the document changes.
 */
#include "app/UserGuideWindow.h"

#include "app/GuideDocument.h"
#include "ui/AddedTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// Q_INIT_RESOURCE must not be used inside a namespace, so the guide's compiled-in resources are
// registered from this free function instead.
static void initGuideResources()
{
    Q_INIT_RESOURCE(guide);
}

namespace lt {

namespace {

// Each contents item keeps its heading's document position under this role in column 0, and goTo
// reads it back from there.
constexpr int kPositionRole = Qt::UserRole;

} // namespace

UserGuideWindow::UserGuideWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    // The resources must be registered before any guide URL is loaded from them.
    initGuideResources();
    setObjectName(QStringLiteral("UserGuide"));

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("GuideSearch"));
    search_->setClearButtonEnabled(true);
    previous_ = new QToolButton(this);
    previous_->setObjectName(QStringLiteral("GuidePrevious"));
    previous_->setArrowType(Qt::UpArrow);
    next_ = new QToolButton(this);
    next_->setObjectName(QStringLiteral("GuideNext"));
    next_->setArrowType(Qt::DownArrow);
    searchState_ = new QLabel(this);
    searchState_->setObjectName(QStringLiteral("GuideSearchState"));
    searchState_->setMinimumWidth(100);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(previous_);
    searchRow->addWidget(next_);
    searchRow->addWidget(searchState_);

    contents_ = new QTreeWidget(this);
    contents_->setObjectName(QStringLiteral("GuideContents"));
    contents_->setColumnCount(1);
    contents_->header()->setStretchLastSection(true);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("GuideText"));
    // Links are followed here: a heading link by its name, a web page in the
    // system's browser.
    text_->setOpenLinks(false);
    // The filter watches the viewport's resizes so the pictures can be refitted to its new width.
    text_->viewport()->installEventFilter(this);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(contents_);
    splitter->addWidget(text_);
    // The text side takes all extra width, and the first sizes split the window's initial
    // 960-pixel width between the contents and the text.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 690});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
    resize(960, 680);

    // Both activation and a single click jump to the heading, so the keyboard and the mouse each
    // move the text.
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { goTo(item->data(0, kPositionRole).toInt()); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { goTo(item->data(0, kPositionRole).toInt()); });
    connect(text_, &QTextBrowser::anchorClicked, this, &UserGuideWindow::followLink);
    connect(search_, &QLineEdit::returnPressed, this, [this] { findFromField(false); });
    connect(next_, &QToolButton::clicked, this, [this] { findFromField(false); });
    connect(previous_, &QToolButton::clicked, this, [this] { findFromField(true); });
    // Any edit of the search text drops the old marks and count, so they never describe a
    // different word.
    connect(search_, &QLineEdit::textChanged, this, [this] {
        searchState_->clear();
        text_->setExtraSelections({});
    });
}

void UserGuideWindow::showLanguage(int langType)
{
    // The window's texts are set on every call, even when the document stays, so a language switch
    // always relabels the controls.
    setWindowTitle(AddedText(Added::UserGuide));
    contents_->setHeaderLabel(AddedText(Added::GuideContents));
    search_->setPlaceholderText(AddedText(Added::GuideSearch));
    previous_->setToolTip(AddedText(Added::GuidePrevious));
    next_->setToolTip(AddedText(Added::GuideNext));
    searchState_->clear();

    const QUrl wanted = GuideDocumentUrl(langType);
    // An unchanged document is not reloaded, which keeps the reader's scroll position and cursor.
    if (wanted == shown_)
        return;
    // The Chinese documents read best in a font drawn for their script.
    QFont guideFont;
    // Types 2 and 3 each get their own font family; every other type gets a default QFont, which
    // also undoes an earlier choice.
    if (langType == 2 || langType == 3)
        guideFont.setFamilies({langType == 3 ? QStringLiteral("Noto Sans CJK TC") : QStringLiteral("Noto Sans CJK SC")});
    setFont(guideFont);
    // Marks of a search would land on unrelated words of the new document.
    text_->setExtraSelections({});
    // fillContents and fitImages must run after this load, because both read the newly loaded
    // document.
    text_->setSource(wanted, QTextDocument::MarkdownResource);
    shown_ = wanted;
    fillContents();
    fitImages();
}

bool UserGuideWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The text takes its new width only after the viewport's resize has been
    // handled, so the pictures follow once the event loop comes back.
    if (watched == text_->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &UserGuideWindow::fitImages, Qt::QueuedConnection);
    // The event is passed on, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Scales each picture to at most the text's width, stores the smoothly scaled image in the
// document under the picture's own URL, and sets the picture's format to the same size.
void UserGuideWindow::fitImages()
{
    QTextDocument* document = text_->document();
    // The room is the viewport width less the document margin on both sides and one pixel: a
    // 700-pixel viewport with a margin of 4 leaves 691.
    const int room = text_->viewport()->width() - 2 * static_cast<int>(document->documentMargin()) - 1;
    // A viewport that is not yet laid out leaves no room, and then nothing is changed.
    if (room <= 0)
        return;
    struct Picture {
        int position;
        QTextImageFormat format;
    };
    // Positions and formats are collected first and changed afterwards, so the format changes do
    // not alter the fragments while they are being walked.
    QList<Picture> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                pictures.append({it.fragment().position(), it.fragment().charFormat().toImageFormat()});
        }
    }
    for (Picture& picture : pictures) {
        // The picture's name is resolved against the shown document's URL, and its path behind a
        // colon is read as a resource file.
        const QUrl file = shown_.resolved(QUrl(picture.format.name()));
        QImageReader reader(QLatin1Char(':') + file.path());
        const QSize natural = reader.size();
        // A picture whose size cannot be read is left as the document shows it.
        if (natural.isEmpty())
            continue;
        // A picture is never enlarged. One that already has the chosen width is skipped, so
        // repeated resizes do no work for pictures that are already fitted.
        const int width = std::min(natural.width(), room);
        if (static_cast<int>(picture.format.width()) == width)
            continue;
        // The height keeps the proportion and is at least 1: a 1200×800 picture with 691 pixels of
        // room becomes 691×460.
        const QSize size(width, qMax(1, natural.height() * width / natural.width()));
        // The text would draw a picture narrower without smoothing, which
        // leaves a screenshot's small print unreadable: it gets the picture
        // already scaled smoothly, at the size it is drawn.
        const QImage scaled = reader.read().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull())
            continue;
        // Registering the scaled image under the same URL makes the document draw it instead of
        // loading the file again.
        document->addResource(QTextDocument::ImageResource, file, scaled);
        picture.format.setWidth(size.width());
        picture.format.setHeight(size.height());
        // A cursor that spans exactly the one character holding the picture applies the new width
        // and height to that picture.
        QTextCursor cursor(document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

// Headings of level 2 or less go at the top of the tree. Only a level-2 heading becomes the
// chapter that later, deeper headings hang under, and deeper headings that come before any chapter
// also go at the top.
void UserGuideWindow::fillContents()
{
    // Clearing first keeps the tree from collecting the headings of earlier documents.
    contents_->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (const GuideHeading& heading : GuideHeadings(*text_->document())) {
        QTreeWidgetItem* item = nullptr;
        if (heading.level > 2 && chapter)
            item = new QTreeWidgetItem(chapter, {heading.text});
        else
            item = new QTreeWidgetItem(contents_, {heading.text});
        if (heading.level == 2)
            chapter = item;
        item->setData(0, kPositionRole, heading.position);
    }
    // Every chapter is opened, so all headings can be seen at once.
    contents_->expandAll();
}

void UserGuideWindow::followLink(const QUrl& href)
{
    // ResolveGuideLink sorts the link against the shown document, and the switch acts on its kind.
    const GuideLink link = ResolveGuideLink(*text_->document(), shown_, href);
    switch (link.kind) {
    case GuideLink::Heading:
        goTo(link.position);
        break;
    case GuideLink::Resource:
        text_->setSource(link.url);
        break;
    case GuideLink::Outside:
        QDesktopServices::openUrl(link.url);
        break;
    case GuideLink::Nowhere:
        break;
    }
}

// Moves the cursor to the position and scrolls so the top of its block lies at the top of the
// view, rather than merely bringing it into view.
void UserGuideWindow::goTo(int position)
{
    QTextCursor cursor(text_->document());
    cursor.setPosition(position);
    text_->setTextCursor(cursor);
    // The block's rectangle is in document coordinates, and these are what the vertical scroll
    // bar's values count.
    const QRectF place = text_->document()->documentLayout()->blockBoundingRect(cursor.block());
    text_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
}

int UserGuideWindow::find(const QString& text, bool backward)
{
    QTextDocument* document = text_->document();
    QList<QTextEdit::ExtraSelection> marks;
    // Empty text clears the marks and the state label, and the function returns 0.
    if (!text.isEmpty()) {
        QTextCharFormat marked;
        marked.setBackground(QColor(255, 230, 120));
        // Each search starts after the previous match, so matches are collected in order and never
        // overlap. The default flags make the search ignore case.
        for (QTextCursor at = document->find(text); !at.isNull(); at = document->find(text, at))
            marks.append({at, marked});
    }
    text_->setExtraSelections(marks);
    if (marks.isEmpty()) {
        searchState_->setText(text.isEmpty() ? QString() : AddedText(Added::GuideNoMatch));
        return 0;
    }

    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // Starting from the text cursor, which after an earlier find holds the last match, makes next
    // and previous step through the matches one by one.
    QTextCursor found = document->find(text, text_->textCursor(), flags);
    // When nothing lies beyond the cursor, the search wraps and runs again from the start, or from
    // the end when going backward; the marks show that at least one match exists.
    if (found.isNull()) {
        QTextCursor round(document);
        if (backward)
            round.movePosition(QTextCursor::End);
        found = document->find(text, round, flags);
    }
    text_->setTextCursor(found);
    text_->ensureCursorVisible();
    searchState_->setText(AddedText(Added::GuideMatches).arg(marks.size()));
    return static_cast<int>(marks.size());
}

void UserGuideWindow::findFromField(bool backward)
{
    find(search_->text(), backward);
}

} // namespace lt
