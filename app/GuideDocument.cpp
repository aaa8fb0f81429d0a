/*
 * Maps a language type to the guide's resource URL, builds heading anchors, lists a loaded
 * document's headings and sorts a clicked link into a kind. ResolveGuideLink lets web and mail
 * links through unchanged. Otherwise it resolves the href against the document's URL. A link
 * within the same document is matched against the anchors of GuideHeadings, and a qrc target is
 * accepted only if that resource exists.
 */
#include "app/GuideDocument.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

namespace lt {

QUrl GuideDocumentUrl(int langType)
{
    const char* folder = "en";
    if (langType == 2)
        folder = "zh-hans";
    else if (langType == 3)
        folder = "zh-hant";
    return QUrl(QStringLiteral("qrc:/guide/%1/guide.md").arg(QLatin1String(folder)));
}

QString HeadingAnchor(const QString& heading)
{
    // Example: " Print PDF & Compare" is trimmed and lowered, its spaces become hyphens and the
    // '&' is dropped, which gives "print-pdf--compare" with two hyphens.
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isSpace())
            anchor += QLatin1Char('-');
        else if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
    }
    return anchor;
}

QList<GuideHeading> GuideHeadings(const QTextDocument& document)
{
    QList<GuideHeading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0)
            headings.append({level, block.text(), block.position()});
    }
    return headings;
}

GuideLink ResolveGuideLink(const QTextDocument& document, const QUrl& documentUrl, const QUrl& href)
{
    const QString scheme = href.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return {GuideLink::Outside, href, -1};
    const QUrl target = documentUrl.resolved(href);
    // For a link within the same file, only a named heading counts. An empty fragment or an
    // unknown name gives Nowhere rather than the top of the document.
    if (target.adjusted(QUrl::RemoveFragment) == documentUrl.adjusted(QUrl::RemoveFragment)) {
        const QString wanted = href.fragment(QUrl::FullyDecoded);
        // The headings are collected again on every call, and the first one whose anchor matches
        // wins.
        for (const GuideHeading& heading : GuideHeadings(document)) {
            if (!wanted.isEmpty() && HeadingAnchor(heading.text) == wanted)
                return {GuideLink::Heading, target, heading.position};
        }
        return {};
    }
    // The ':' prefix turns the URL path into Qt's resource path, so qrc:/guide/en/x.md is checked
    // as :/guide/en/x.md. A qrc link that carries a fragment gives Nowhere.
    if (target.scheme() == QLatin1String("qrc") && !href.hasFragment() &&
        QFile::exists(QLatin1Char(':') + target.path()))
        return {GuideLink::Resource, target, -1};
    return {};
}

} // namespace lt
