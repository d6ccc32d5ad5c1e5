// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/useractions.h"

#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/fakeplatform.h"
#include "support/mainwindowcontrols.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace tintara;

namespace {

// The widget gets focus before the key press, so the key reaches the control as it would after a
// user clicked into it.
void typeKey(QWidget *widget, Qt::Key key)
{
    widget->setFocus();
    QTest::keyClick(widget, key);
}

// Selecting all and pressing Delete clears the field through key events, so the field reacts as it
// does to typing.
void emptyField(QLineEdit *field)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
}

// Sends a drag enter at the same point before the drop, the order a real drag delivers them in.
// This function owns data and deletes it after both events, so callers must hand over an object
// they no longer use.
void drop(ColorPanel *target, QMimeData *data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    delete data;
}

// Starts from the demo scheme and then clicks Complement, the button the action names call
// Automatic mode.
void automatic(Window1 *w)
{
    chooseDemoScheme(w);
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
}

} // namespace

// SchemeButton[0] is RadioButton51, the first scheme button.
void chooseDemoScheme(Window1 *w)
{
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
}

QList<MainWindowAction> mainWindowActions()
{
    // An empty step, used where no set-up is needed or where choosing the scheme is itself the
    // action.
    const Step none = [](Window1 *) {};
    return {
        {QStringLiteral("slider step, Automatic mode"), automatic,
            [](Window1 *w) { typeKey(controls(w).Slider[0], Qt::Key_Left); }},
        {QStringLiteral("slider page step, Manual mode"), chooseDemoScheme,
            [](Window1 *w) { typeKey(controls(w).Slider[4], Qt::Key_PageDown); }},
        {QStringLiteral("value field keystroke"), chooseDemoScheme,
            [](Window1 *w) {
                // EditField[1] is EditField2. Moving the cursor to the end makes Backspace remove
                // the last character, wherever the cursor was before.
                QLineEdit *field = controls(w).EditField[1];
                field->setFocus();
                field->end(false);
                QTest::keyClick(field, Qt::Key_Backspace);
            }},
        {QStringLiteral("Hex In keystroke, Automatic mode"),
            [](Window1 *w) {
                // Set-up leaves "FF80" in the first Hex In field, so the action's single keystroke
                // adds a fifth character.
                automatic(w);
                emptyField(controls(w).HexIn[0]);
                QTest::keyClicks(controls(w).HexIn[0], QStringLiteral("FF80"));
            },
            [](Window1 *w) { QTest::keyClicks(controls(w).HexIn[0], QStringLiteral("4")); }},
        {QStringLiteral("Hex In character that empties the field"), chooseDemoScheme,
            [](Window1 *w) {
                // With all text selected, typing "G" replaces the whole content with that one
                // character.
                controls(w).HexIn[1]->setFocus();
                controls(w).HexIn[1]->selectAll();
                QTest::keyClicks(controls(w).HexIn[1], QStringLiteral("G"));
            }},
        {QStringLiteral("choosing a scheme"), none, chooseDemoScheme},
        {QStringLiteral("Blend"), chooseDemoScheme,
            [](Window1 *w) { QTest::mouseClick(controls(w).Blend, Qt::LeftButton); }},
        {QStringLiteral("swap with Ctrl+L"), chooseDemoScheme,
            [](Window1 *w) { QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier); }},
        {QStringLiteral("rotate with Ctrl+R"), automatic,
            [](Window1 *w) { QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier); }},
        {QStringLiteral("Automatic mode"), chooseDemoScheme,
            [](Window1 *w) { QTest::mouseClick(controls(w).Complement, Qt::LeftButton); }},
        {QStringLiteral("tab change"), chooseDemoScheme,
            [](Window1 *w) {
                // tabRect(2) is the third tab. Clicking its center on the tab bar switches tabs
                // through the mouse, as a person would.
                QTest::mouseClick(controls(w).TabPanel1->tabBar(), Qt::LeftButton, {},
                    controls(w).TabPanel1->tabBar()->tabRect(2).center());
            }},
        {QStringLiteral("drop on a panel"), none,
            [](Window1 *w) {
                // The first round rectangle's drag data is dropped on the left panel, and drop()
                // deletes it. This row sets fillsFollowFields to false.
                drop(controls(w).panels[Window1::Left], controls(w).RoundRectangle[0]->dragData());
            },
            false},
        {QStringLiteral("chooser result, Automatic mode"), automatic,
            [](Window1 *w) {
                // Queues a color on the fake platform, so the chooser opened by clicking the top
                // panel answers with it. The cast holds only while a FakePlatform is installed, as
                // TestEnvironment does.
                static_cast<FakePlatform &>(Platform::current()).chosenColors << QColor(10, 20, 30);
                QTest::mouseClick(controls(w).panels[Window1::Top], Qt::LeftButton);
            }},
        {QStringLiteral("typing a note"), none,
            [](Window1 *w) {
                // Comment[2] is EditField26; the keystroke goes in without any set-up.
                controls(w).Comment[2]->setFocus();
                QTest::keyClicks(controls(w).Comment[2], QStringLiteral("D"));
            }},
        {QStringLiteral("typing the chosen scheme's name"), chooseDemoScheme,
            [](Window1 *w) {
                // SchemeName[0] is EditField51, the name field of the scheme chosen in set-up.
                controls(w).SchemeName[0]->setFocus();
                QTest::keyClicks(controls(w).SchemeName[0], QStringLiteral("!"));
            }},
    };
}
