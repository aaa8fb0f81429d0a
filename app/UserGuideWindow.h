#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lt {

// The user guide's window: the guide in the interface language, its table of
// contents beside it and a search over its text. It stays open beside the
// main window while the user works.
class UserGuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit UserGuideWindow(QWidget* parent = nullptr);

    // The guide and the window's texts for a language type (as TAppLang's).
    // The guide already shown stays where the reader left it.
    void showLanguage(int langType);

    // Selects the next place (or the previous one) that holds text, going
    // round the end, and marks every such place. Returns how many there are.
    int find(const QString& text, bool backward = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillContents();
    // Pictures wider than the text's room are shown narrower, in proportion.
    void fitImages();
    void followLink(const QUrl& href);
    void goTo(int position);
    void findFromField(bool backward);

    QUrl shown_;
    QTreeWidget* contents_;
    QTextBrowser* text_;
    QLineEdit* search_;
    QToolButton* previous_;
    QToolButton* next_;
    QLabel* searchState_;
};

} // namespace lt
