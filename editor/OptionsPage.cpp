/*
 * Builds the options page: a frequency-mode panel for each side plus the radio-wide setting
 * groups, laid out in two columns inside a scroll area. refresh redraws in a fixed order: texts
 * first, then tooltips, then values. It then reapplies the work-mode lock, which keeps the lock
 * box, the codeplug's WorkModeLock value and both panels' mode state in agreement.
 */
#include "editor/OptionsPage.h"

#include "editor/FunctionSettings.h"
#include "editor/SettingHints.h"
#include "editor/VfoPanel.h"
#include "program/Program.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lt {

OptionsPage::OptionsPage(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
    , GroupBox11(new VfoPanel(program, VfoPanel::Side::A, this))
    , GroupBox12(new VfoPanel(program, VfoPanel::Side::B, this))
    , settings_(new FunctionSettings(program, this))
{
    setObjectName(QStringLiteral("TabSheet_Option"));
    // On a small screen the page scrolls rather than cutting its controls.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("OptionsContent"));

    auto* panels = new QHBoxLayout;
    panels->addWidget(GroupBox11);
    panels->addWidget(GroupBox12);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addLayout(panels);
    left->addWidget(settings_->switchesGroup());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(settings_->generalGroup());
    right->addWidget(settings_->voxGroup());
    right->addStretch(1);
    auto* page = new QHBoxLayout(content);
    page->setContentsMargins(6, 4, 6, 4);
    page->addLayout(left);
    page->addLayout(right);
    page->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("OptionsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content widget is resized with the viewport, so scroll bars appear only when the page is
    // smaller than the content's minimum size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Toggling the box applies the lock at once. refresh calls the same slot so that a newly
    // loaded codeplug sets both panels too.
    connect(settings_->workModeLockBox(), &QCheckBox::toggled, this, &OptionsPage::cWorkModeLockClick);
    // The page takes the focus into its first control, VFO A's frequency.
    setFocusProxy(GroupBox11->firstControl());
}

void OptionsPage::refresh()
{
    GroupBox11->retranslate();
    GroupBox12->retranslate();
    settings_->retranslate();
    // Walks every descendant of the page, so both panels and all setting groups get their tooltips
    // in the interface language.
    ShowSettingHints(*this);
    GroupBox11->showValues();
    GroupBox12->showValues();
    settings_->showValues();
    // Runs last so the lock box, which showValues may have just set, decides the panels' modes.
    cWorkModeLockClick();
}

void OptionsPage::cWorkModeLockClick()
{
    CodeplugModel& model = program_.model;
    QCheckBox* box = settings_->workModeLockBox();
    // Without a channel in use the lock cannot hold. It is cleared, and the box is unchecked even
    // if the user just checked it, so both sides may leave channel mode.
    if (!model.AnyChannelUsed()) {
        model.set(cp::WorkModeLock, 0);
        box->setChecked(false);
        GroupBox11->unlockMode();
        GroupBox12->unlockMode();
    } else if (box->isChecked()) {
        model.set(cp::WorkModeLock, 1);
        GroupBox11->lockToChannelMode();
        GroupBox12->lockToChannelMode();
    } else {
        model.set(cp::WorkModeLock, 0);
        GroupBox11->unlockMode();
        GroupBox12->unlockMode();
    }
}

} // namespace lt
