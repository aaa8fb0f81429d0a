#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QTextDocument;

namespace lt {

// The user guide: one document per interface language, built into the program
// under :/guide and installed beside it as the same files, so its links are
// relative paths and heading names that resolve in both places.

// The guide for a language type (1 English, 2 Simplified Chinese,
// 3 Traditional Chinese; anything else gives the English one).
QUrl GuideDocumentUrl(int langType);

// The name a link gives a heading ("#print-pdf-and-compare"): the text in
// lower case, spaces as hyphens, punctuation dropped, as the repository's web
// view names its headings, so one link works there and in the program.
QString HeadingAnchor(const QString& heading);

struct GuideHeading {
    int level;    // 1 for the title, 2 for a chapter, 3 for a section
    QString text;
    int position; // where the heading's block starts in the document
};

// The headings of a loaded document, in reading order.
QList<GuideHeading> GuideHeadings(const QTextDocument& document);

// Where a link of the guide leads.
struct GuideLink {
    enum Kind {
        Heading,  // a heading of the same document, at position
        Resource, // a file of the guide, at url
        Outside,  // a web page, for the system's browser
        Nowhere,  // nothing the guide holds
    };
    Kind kind = Nowhere;
    QUrl url;
    int position = -1;
};

// Resolves href, found in document, which was loaded from documentUrl.
GuideLink ResolveGuideLink(const QTextDocument& document, const QUrl& documentUrl, const QUrl& href);

} // namespace lt
