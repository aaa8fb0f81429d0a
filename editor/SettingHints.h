#pragma once

#include <QString>

#include <span>

class QWidget;

namespace lt {

// One or two lines on a setting: what it does in the radio, then its range.
// Keyed by the objectName of the control that edits it, without the "_A" or
// "_B" of a frequency-mode side ("cbSQL", "eFr_Freq"); the grid's columns
// share the texts of the frequency-mode controls that edit the same field.
struct SettingHintEntry {
    const char* control;
    const char* english;
    const char* simplified;
    const char* traditional;
};

std::span<const SettingHintEntry> SettingHintEntries();

// The hint for a control's objectName in the interface language; empty when
// the control has none.
QString SettingHint(const QString& objectName);

// The hint for a column of the channel grid (0 the channel number .. 12 the
// name) in the interface language.
QString GridColumnHint(int column);

// Gives every control under root that has a hint its tooltip, and every label
// the hint of the control it names.
void ShowSettingHints(QWidget& root);

} // namespace lt
