// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace tintara;

namespace {

// One control a screen reader can act on: a widget, or a tab of a tab bar.
struct Target
{
    QString window;
    QString object; // objectName of the widget, or of the tab bar
    int tab = -1; // the tab's index, for a tab
    QString action;
};

QAccessibleInterface *interfaceOf(QWidget *window, const Target &target)
{
    auto *widget = window->findChild<QWidget *>(target.object);
    if (!widget)
        return nullptr;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    return target.tab >= 0 && node ? node->child(target.tab) : node;
}

// The buttons and tabs of a window, with each action assistive technology offers on them
// (giving the focus aside, which is no click).
QList<Target> targetsOf(const QString &windowName)
{
    QList<Target> targets;
    QWidget *window = TestEnvironment::windowNamed(windowName);
    const auto add = [&](QAccessibleInterface *node, const QString &object, int tab) {
        QAccessibleActionInterface *actions = node ? node->actionInterface() : nullptr;
        if (!actions)
            return;
        for (const QString &action : actions->actionNames()) {
            if (action != QAccessibleActionInterface::setFocusAction())
                targets.append({windowName, object, tab, action});
        }
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(window) && !button->objectName().isEmpty())
            add(QAccessible::queryAccessibleInterface(button), button->objectName(), -1);
    }
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        bar->setObjectName(QStringLiteral("tabs"));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(bar);
        for (int tab = 0; tab < bar->count(); ++tab)
            add(node->child(tab), bar->objectName(), tab);
    }
    return targets;
}

bool noButtonDown()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isDown())
                return false;
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Target)

// Assistive technology acts on a control through the actions its accessible interface offers
// (AT-SPI's "Press" and "Toggle"). Each must do what a click does.
class tst_AccessibleActions : public QObject
{
    Q_OBJECT
private slots:
    void actionDoesWhatAClickDoes_data();
    void actionDoesWhatAClickDoes();
    void toggleChoosesAScheme();

private:
    /** What the program shows and has done, to compare one way of acting with another. */
    static QStringList state(const TestEnvironment &env);
    /** A fresh program with the window open and the main window showing its demo scheme. */
    static QWidget *open(TestEnvironment &env, const QString &window);
};

QWidget *tst_AccessibleActions::open(TestEnvironment &env, const QString &window)
{
    Window1 *main = env.openMainWindow();
    // Colors in the panels, so that what changes them shows.
    QTest::mouseClick(controls(main).SchemeButton[0], Qt::LeftButton);
    QWidget *shown = TestEnvironment::windowNamed(window);
    shown->show();
    shown->activateWindow();
    if (!QTest::qWaitForWindowActive(shown))
        qWarning("%s did not become active", qPrintable(window));
    if (QTabBar *bar = shown->findChild<QTabBar *>())
        bar->setObjectName(QStringLiteral("tabs"));
    return shown;
}

QStringList tst_AccessibleActions::state(const TestEnvironment &env)
{
    QStringList shown = env.platform.calls;
    if (Window1 *w = Window1::existing()) {
        const tintara::Scheme scheme = w->scheme();
        shown << QStringLiteral("scheme %1 \"%2\": %3 %4 %5, notes %6")
                     .arg(w->chosenScheme())
                     .arg(scheme.name, scheme.colors[0].hex(), scheme.colors[1].hex(),
                         scheme.colors[2].hex(),
                         QStringList(scheme.notes.begin(), scheme.notes.end()).join(u'|'));
        shown << QStringLiteral("automatic %1, tab %2, busy %3, library %4")
                     .arg(controls(w).Complement->isChecked())
                     .arg(controls(w).TabPanel1->currentIndex())
                     .arg(controls(w).Busy->isVisible())
                     .arg(QString::fromUtf8(library::serialize(w->library().table()).toBase64()));
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isWindow())
            shown << QStringLiteral("open: ") + window->objectName();
    }
    shown.sort();
    return shown;
}

void tst_AccessibleActions::actionDoesWhatAClickDoes_data()
{
    QTest::addColumn<Target>("target");
    // The Self Test window's one button opens the modal update window, whose own tests cover it.
    for (const QString &window :
        {QStringLiteral("Window1"), QStringLiteral("AboutBox"), QStringLiteral("Reference"),
            QStringLiteral("Help"), QStringLiteral("SchemePreview")}) {
        TestEnvironment env;
        open(env, window);
        for (const Target &target : targetsOf(window)) {
            const QString row
                = QStringLiteral("%1 %2%3: %4")
                      .arg(window, target.object,
                          target.tab >= 0 ? QStringLiteral(" tab %1").arg(target.tab) : QString(),
                          target.action);
            QTest::newRow(qPrintable(row)) << target;
        }
    }
}

void tst_AccessibleActions::actionDoesWhatAClickDoes()
{
    QFETCH(Target, target);

    QStringList clicked;
    {
        TestEnvironment env;
        QWidget *window = open(env, target.window);
        env.platform.calls.clear();
        auto *widget = window->findChild<QWidget *>(target.object);
        QVERIFY(widget);
        const QPoint at = target.tab >= 0
            ? static_cast<QTabBar *>(widget)->tabRect(target.tab).center()
            : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        clicked = state(env);
    }
    QStringList acted;
    {
        TestEnvironment env;
        QWidget *window = open(env, target.window);
        env.platform.calls.clear();
        QAccessibleInterface *node = interfaceOf(window, target);
        QVERIFY(node && node->actionInterface());
        node->actionInterface()->doAction(target.action);
        // "Press" animates the click: the button is down for a moment, then clicked.
        QTRY_VERIFY(noButtonDown());
        acted = state(env);
    }
    QCOMPARE(acted, clicked);
}

void tst_AccessibleActions::toggleChoosesAScheme()
{
    // The fault as a screen reader's user met it: Toggle selected the button and loaded nothing.
    TestEnvironment env;
    Window1 *w = env.openMainWindow();
    QAccessibleInterface *button
        = QAccessible::queryAccessibleInterface(controls(w).SchemeButton[0]);
    QVERIFY(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(controls(w).SchemeButton[0]->isChecked());
    QCOMPARE(w->chosenScheme(), 1);
    QCOMPARE(controls(w).EditField[0]->text(), QStringLiteral("252"));
    QCOMPARE(controls(w).Comment[2]->text(), QStringLiteral("Accent #2"));
}

QTEST_MAIN(tst_AccessibleActions)
#include "tst_accessibleactions.moc"
