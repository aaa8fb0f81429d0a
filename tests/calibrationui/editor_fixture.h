/*
 * Provides a gtest fixture that opens the calibration editor over the program and environment of a
 * RadioRig. Its helpers find controls by object name and use them as a user would: retyping an
 * edit key by key, leaving a control to commit it, and double-clicking a table cell. SetUp sets
 * the interface language before the dialog is built, and TearDown destroys the dialog before
 * language detection is restored.
 */
#pragma once

#include "calibrationui/TAdjustmentDlg.h"
#include "support/RadioRig.h"
#include "ui/AppLang.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace lt::test {

// The calibration editor open on a fresh program, attached to the emulator.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLang().fSetLangType(1);
        dialog = std::make_unique<TAdjustmentDlg>(rig.program, rig.env);
        dialog->show();
    }
    void TearDown() override
    {
        dialog.reset();
        AppLang().fSetDetectType();
    }

    // The editor opened again in another interface language (type 1 English,
    // 2 Simplified, 3 Traditional Chinese).
    void reopenIn(int language)
    {
        AppLang().fSetLangType(language);
        // make_unique builds the new dialog first; the assignment then destroys the old one.
        dialog = std::make_unique<TAdjustmentDlg>(rig.program, rig.env);
        dialog->show();
    }

    template <class T>
    T* control(const char* name)
    {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT: a missing control fails the test but the null is still
        // returned, so callers that go on to use it need their own ASSERT.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }
    QComboBox* list(const char* name) { return control<QComboBox>(name); }
    QTableWidget* grid(const char* name) { return control<QTableWidget>(name); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }

    // The user moves on to another control.
    static void leave(QWidget* control)
    {
        // A focus-out event sent straight to the control commits its value without focus really
        // moving anywhere.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(control, &out);
    }

    // The user replaces an edit's text by typing.
    static void retype(QLineEdit* edit, const QString& text)
    {
        // Selecting all and deleting first lets the typed keys replace the old text; keyClicks
        // passes each character through the edit's key filter, which setText would skip.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void doubleClick(QTableWidget* table, int row, int column)
    {
        QWidget* viewport = table->viewport();
        const QPoint at = table->visualRect(table->model()->index(row, column)).center();
        // A click, then a press, an explicit double-click event and a release, following the order
        // of events of a real double click.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &twice);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }

    CalibrationData& calibration() { return rig.program.calibration; }

    RadioRig rig;
    std::unique_ptr<TAdjustmentDlg> dialog;
};

} // namespace lt::test
