/*
 * Checks the user guide's Markdown sources under docs/guide against what the guide window shows
 * and against the copies built into the program's resources. sourceTargets reads links, images and
 * heading levels from the source text. shownTargets reads links and images from the QTextDocument
 * that the window's browser holds, and the tests compare the two for each language. They also
 * check that every link resolves, that every image loads both from resources and from disk, that
 * resources match disk byte for byte, and that the three languages share their structure.
 */
#include "app/GuideDocument.h"
#include "app/UserGuideWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

using namespace lt;

namespace {

// The guide's languages: the language type the program uses, and the folder
// of the guide's files under docs/guide in the repository and on the
// installed system.
struct GuideLanguage {
    int langType;
    const char* folder;
};
// Order matters: the structure test treats the first entry, English, as the reference the others
// must match.
const GuideLanguage kLanguages[] = {{1, "en"}, {2, "zh-hans"}, {3, "zh-hant"}};

QString repositoryFolder(const GuideLanguage& language)
{
    // LT_SOURCE_DIR is pasted beside a string literal, so it must be defined as a quoted string
    // when this is compiled.
    return QStringLiteral(LT_SOURCE_DIR "/docs/guide/") + QLatin1String(language.folder);
}

QString readText(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty text, which yields no targets, so the tests fail on their
    // non-empty checks rather than here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The link and image targets as written in a Markdown source, outside code
// blocks: what a reader of the installed files follows.
struct SourceTargets {
    QStringList links;
    QStringList images;
    QList<int> headingLevels;
};

SourceTargets sourceTargets(const QString& markdown)
{
    // Group 1 is the optional '!' that marks an image, and group 2 is the target up to the closing
    // parenthesis, with no whitespace allowed. For "![shot](img/a.png)" group 1 is "!" and group 2
    // is "img/a.png"; for "[see](#backups)" group 1 is empty and "#backups" goes to links.
    static const QRegularExpression target(QStringLiteral(R"((!?)\[[^\]]*\]\(([^)\s]+)\))"));
    // The count of leading '#' before a space is the level: "## Backups" gives 2, and "#tag" with
    // no space is no heading.
    static const QRegularExpression heading(QStringLiteral(R"(^(#+) )"));
    SourceTargets found;
    bool inCode = false;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        // A fence line toggles the state and is itself skipped, so links and headings inside
        // fenced code are not counted.
        if (line.startsWith(QLatin1String("```"))) {
            inCode = !inCode;
            continue;
        }
        if (inCode)
            continue;
        const QRegularExpressionMatch level = heading.match(line);
        if (level.hasMatch())
            found.headingLevels.append(static_cast<int>(level.capturedLength(1)));
        for (auto it = target.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            (match.capturedLength(1) > 0 ? found.images : found.links).append(match.captured(2));
        }
    }
    return found;
}

// What the program's own view of the document holds: every link (once per
// run of linked text) and every image.
struct ShownTargets {
    QStringList links;
    QStringList images;
};

ShownTargets shownTargets(const QTextDocument& document)
{
    ShownTargets shown;
    // Holds the target of the link run in progress. Consecutive fragments with the same href, as
    // when part of a link's text is bold, add it once. Any image, plain fragment or block end
    // closes the run, so a target linked twice in separate places is listed twice.
    QString runHref;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                // The image's name is the target as the source wrote it, which lets this list be
                // compared directly with sourceTargets.
                shown.images.append(format.toImageFormat().name());
                runHref.clear();
            } else if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                if (format.anchorHref() != runHref)
                    shown.links.append(format.anchorHref());
                runHref = format.anchorHref();
            } else {
                runHref.clear();
            }
        }
        runHref.clear();
    }
    return shown;
}

class GuideDocumentsTest : public ::testing::Test {
protected:
    // The document as the guide's window shows it.
    QTextBrowser* show(const GuideLanguage& language)
    {
        // Each call makes a new window and drops the previous one, so each language starts fresh.
        window = std::make_unique<UserGuideWindow>();
        window->showLanguage(language.langType);
        // Null if the window has no browser with that object name; callers assert on it.
        return window->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    }

    std::unique_ptr<UserGuideWindow> window;
};

} // namespace

TEST_F(GuideDocumentsTest, EveryLinkOfEveryLanguageLeadsSomewhere)
{
    for (const GuideLanguage& language : kLanguages) {
        SCOPED_TRACE(language.folder);
        QTextBrowser* browser = show(language);
        ASSERT_NE(browser, nullptr);
        const QUrl documentUrl = GuideDocumentUrl(language.langType);
        const ShownTargets shown = shownTargets(*browser->document());
        const SourceTargets written = sourceTargets(readText(repositoryFolder(language) + QStringLiteral("/guide.md")));

        // A link Qt does not read as one would be dead text in the program.
        EXPECT_EQ(QSet<QString>(shown.links.begin(), shown.links.end()),
                  QSet<QString>(written.links.begin(), written.links.end()));
        // The set comparison above ignores order and repeats, and it would also pass with both
        // lists empty; this check rules that out.
        EXPECT_FALSE(written.links.isEmpty());
        for (const QString& href : shown.links) {
            // Each shown link must resolve against the document to some place, never to Nowhere.
            const GuideLink link = ResolveGuideLink(*browser->document(), documentUrl, QUrl(href));
            EXPECT_NE(link.kind, GuideLink::Nowhere) << href.toStdString();
        }
        // The installed files link each other by the same relative paths.
        for (const QString& href : written.links) {
            const QUrl url(href);
            // Fragment-only links such as "#backups" have an empty path and are covered through
            // the document above. Only file links are looked up on disk, relative to the
            // language's folder.
            if (url.isRelative() && !url.path().isEmpty()) {
                EXPECT_TRUE(QFile::exists(repositoryFolder(language) + QLatin1Char('/') + url.path())) << href.toStdString();
            }
        }
    }
}

TEST_F(GuideDocumentsTest, EveryImageOfEveryLanguageLoadsInTheProgramAndBesideTheInstalledDocument)
{
    for (const GuideLanguage& language : kLanguages) {
        SCOPED_TRACE(language.folder);
        QTextBrowser* browser = show(language);
        ASSERT_NE(browser, nullptr);
        const ShownTargets shown = shownTargets(*browser->document());
        const SourceTargets written = sourceTargets(readText(repositoryFolder(language) + QStringLiteral("/guide.md")));
        // Unlike links, images are compared as ordered lists, so each picture must appear as often
        // and in the same order in the window as in the source.
        EXPECT_EQ(shown.images, written.images);
        EXPECT_FALSE(written.images.isEmpty());

        for (const QString& name : shown.images) {
            // The name is resolved against the browser's source URL, as the browser does when
            // drawing.
            const QVariant loaded = browser->loadResource(QTextDocument::ImageResource, browser->source().resolved(QUrl(name)));
            // loadResource can hand back either raw bytes or a decoded image, so both forms are
            // turned into a QImage.
            const QImage image = loaded.userType() == QMetaType::QByteArray ? QImage::fromData(loaded.toByteArray())
                                                                              : loaded.value<QImage>();
            EXPECT_FALSE(image.isNull()) << name.toStdString();
        }
        for (const QString& name : written.images)
            EXPECT_FALSE(QImage(repositoryFolder(language) + QLatin1Char('/') + name).isNull()) << name.toStdString();
    }
}

TEST_F(GuideDocumentsTest, TheProgramCarriesExactlyTheFilesThatAreInstalled)
{
    for (const GuideLanguage& language : kLanguages) {
        SCOPED_TRACE(language.folder);
        const QDir onDisk(repositoryFolder(language));
        const QString inProgram = QStringLiteral(":/guide/") + QLatin1String(language.folder);
        QSet<QString> diskFiles;
        // Both walks recurse into subfolders and record paths relative to their root, so the same
        // file compares as the same string on disk and in resources.
        for (QDirIterator it(onDisk.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            diskFiles.insert(onDisk.relativeFilePath(it.next()));
        QSet<QString> programFiles;
        for (QDirIterator it(inProgram, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            programFiles.insert(QDir(inProgram).relativeFilePath(it.next()));
        // Equal sets mean no file is missing from the resources and none is extra; the loop below
        // then compares contents.
        EXPECT_EQ(programFiles, diskFiles);
        for (const QString& file : diskFiles) {
            QFile built(inProgram + QLatin1Char('/') + file);
            QFile installed(onDisk.filePath(file));
            ASSERT_TRUE(built.open(QIODevice::ReadOnly) && installed.open(QIODevice::ReadOnly)) << file.toStdString();
            EXPECT_TRUE(built.readAll() == installed.readAll()) << file.toStdString();
        }
    }
}

TEST_F(GuideDocumentsTest, TheThreeLanguagesHaveTheSameChaptersPicturesAndCrossReferences)
{
    QList<SourceTargets> documents;
    for (const GuideLanguage& language : kLanguages)
        documents.append(sourceTargets(readText(repositoryFolder(language) + QStringLiteral("/guide.md"))));
    // Guards against a missing or empty English source, which would make every comparison below
    // trivially equal.
    ASSERT_FALSE(documents.front().headingLevels.isEmpty());
    for (qsizetype n = 1; n < documents.size(); ++n) {
        SCOPED_TRACE(kLanguages[n].folder);
        EXPECT_EQ(documents[n].headingLevels, documents.front().headingLevels);
        EXPECT_EQ(documents[n].images, documents.front().images);
        // Only the number of links must match, since anchors follow each language's own heading
        // text and so differ.
        EXPECT_EQ(documents[n].links.size(), documents.front().links.size());
    }
}

TEST(GuideHeadingAnchor, NamesHeadingsAsTheRepositoryWebViewDoes)
{
    const struct {
        const char* heading;
        const char* anchor;
    } cases[] = {
        {"Backups and restoring them", "backups-and-restoring-them"},
        {"Print, PDF and compare", "print-pdf-and-compare"},
        {"Many radios and the command-line tool", "many-radios-and-the-command-line-tool"},
        {"  Trailing space  ", "trailing-space"},
        {"The radio's password (PIN)", "the-radios-password-pin"},
        {"备份与恢复", "备份与恢复"},
        {"列印、PDF 與比較", "列印pdf-與比較"},
    };
    // The anchor is lower-cased, spaces become hyphens, punctuation is dropped and CJK characters
    // are kept. "列印、PDF 與比較" loses "、", lowers "PDF" and turns the space into a hyphen, giving
    // "列印pdf-與比較". Leading and trailing spaces are dropped rather than hyphenated.
    for (const auto& c : cases)
        EXPECT_EQ(HeadingAnchor(QString::fromUtf8(c.heading)), QString::fromUtf8(c.anchor)) << c.heading;
}
