// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/aboutbox.h"
#include "about/reference.h"
#include "help/help.h"
#include "library/datafile.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"
#include "update/selftest.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace tintara;

// Both menu bars item by item, and where each command goes from each window.
class tst_Menus : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, so every test starts from a new
    // TestEnvironment and the main window it opens; m_window keeps the pointer that openMainWindow
    // returns.
    void init();
    void cleanup();

    void menuBar1_data();
    void menuBar1();
    void menuBar2_data();
    void menuBar2();
    void printHelpIsEnabledOnlyBeforeWindowsThatPrint_data();
    void printHelpIsEnabledOnlyBeforeWindowsThatPrint();
    void swapShortcutsReachTheMainWindowFromAuxiliaryWindows_data();
    void swapShortcutsReachTheMainWindowFromAuxiliaryWindows();
    void quitShortcutEndsTheProgramFromEveryWindow_data();
    void quitShortcutEndsTheProgramFromEveryWindow();
    void helpWindowOffersNoSwap();
    void applicationCommandsShowOneWindowEach_data();
    void applicationCommandsShowOneWindowEach();
    void editItemsFollowTheFocusedField();

private:
    static void addItemColumns();
    static void compareBar(QMenuBar *bar);
    static QWidget *bringToFront(QWidget *window);

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *m_window = nullptr;
};

void tst_Menus::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_window = m_env->openMainWindow();
}

// Qt Test calls this after each test function; resetting the environment tears it down before the
// next init builds another, and m_window points at nothing valid until then.
void tst_Menus::cleanup()
{
    m_env.reset();
}

// Shows, raises and activates the window, then waits for it to become active; a timeout only logs
// a warning with the window's objectName, so the test goes on and fails later at the check that
// depends on activation; returns the same pointer so calls can be chained.
QWidget *tst_Menus::bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(window->objectName()));
    return window;
}

// Adds one data row tagged with the item's name, streaming values in the same order addItemColumns
// declares them; an omitted shortcut is an empty QKeySequence, which compareBar expects the action
// to have.
static void item(
    const char *menu, const char *name, const char *caption, QKeySequence shortcut = {})
{
    QTest::newRow(name) << menu << name << caption << shortcut;
}

// The column order here must match the order item() streams its values, or QFETCH reads the wrong
// types.
void tst_Menus::addItemColumns()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
}

// Each row: the menu's name, the item's name, its caption and shortcut, in display order.
void tst_Menus::compareBar(QMenuBar *bar)
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QVERIFY(bar);
    // findChild searches recursively, so the menu could sit anywhere under the bar; the next check
    // requires its menuAction to be a direct entry of the bar.
    auto *title = bar->findChild<QMenu *>(menu);
    QVERIFY2(title, qPrintable(menu + " is missing"));
    QVERIFY(bar->actions().contains(title->menuAction()));
    // A row whose item name equals its menu name, such as "FileMenu", checks only that the menu
    // exists in the bar.
    if (name == menu)
        return;
    QAction *found = nullptr;
    // No break: if two actions share the name, the last one wins; the search goes one level into
    // submenus, so "AutomaticModeWheelColorWheel" is found inside the submenu that
    // "SchemeAutomaticModeWheel" opens.
    for (QAction *action : title->actions()) {
        if (action->objectName() == name)
            found = action;
        // An item of a submenu is listed under the menu that holds the submenu.
        if (QMenu *submenu = action->menu(); submenu && action->objectName() != name) {
            for (QAction *inner : submenu->actions()) {
                if (inner->objectName() == name)
                    found = inner;
            }
        }
    }
    QVERIFY2(found, qPrintable(name + " is missing from " + menu));
    // A caption of "-" marks a separator row, for example "UntitledMenu0"; any other caption
    // requires a normal action.
    QCOMPARE(found->isSeparator(), caption == "-");
    // A separator with a text is drawn as a heading with that text: "-" beside the line.
    QCOMPARE(found->text(), found->isSeparator() ? QString() : caption);
    // Rows given no shortcut, such as "EditClear", require the action to have an empty key
    // sequence.
    QCOMPARE(found->shortcut(), shortcut);
}

void tst_Menus::menuBar1_data()
{
    addItemColumns();
    item("FileMenu", "FileMenu", "&File");
    item("FileMenu", "FilePrintHelp", "Print Help", QKeySequence("Ctrl+P"));
    item("FileMenu", "FileQuit", "Quit", QKeySequence("Ctrl+Q"));
    item("EditMenu", "EditUndo", "&Undo", QKeySequence("Ctrl+Z"));
    item("EditMenu", "UntitledMenu0", "-");
    item("EditMenu", "EditCut", "Cu&t", QKeySequence("Ctrl+X"));
    item("EditMenu", "EditCopy", "&Copy", QKeySequence("Ctrl+C"));
    item("EditMenu", "EditPaste", "&Paste", QKeySequence("Ctrl+V"));
    item("EditMenu", "EditClear", "Clear");
    item("SwapMenu", "SwapLeftwithTop", "Left with Top (Manual), CW (Automatic)",
        QKeySequence("Ctrl+L"));
    item("SwapMenu", "SwapRightwithTop", "Right with Top (Manual), CCW (Automatic)",
        QKeySequence("Ctrl+R"));
    item("SchemeMenu", "SchemePreview", "Show Preview", QKeySequence("Ctrl+Shift+P"));
    item("SchemeMenu", "SchemeSuggestSchemes", "Suggest Schemes...", QKeySequence("Ctrl+Shift+G"));
    item("SchemeMenu", "SchemeColorScales", "Color Scales...");
    item("SchemeMenu", "SchemeColorsFromPicture", "Colors from Picture...",
        QKeySequence("Ctrl+Shift+K"));
    item("SchemeMenu", "SchemeImportFanDeck", "Import Fan Deck...");
    item("SchemeMenu", "SchemeOpenRoomPhoto", "Open Room Photo...");
    item("SchemeMenu", "SchemeAutomaticModeWheel", "Automatic Mode Wheel");
    item("SchemeMenu", "AutomaticModeWheelColorWheel", "Color Wheel");
    item("SchemeMenu", "AutomaticModeWheelArtistsWheel", "Artist's Wheel");
    item("SchemeMenu", "AutomaticModeWheelPerceptualWheel", "Perceptual Wheel");
    item("SchemeMenu", "SchemeSeparator1", "-");
    item("SchemeMenu", "SchemeCopy", "Copy Scheme", QKeySequence("Ctrl+Shift+C"));
    item("SchemeMenu", "SchemePasteColors", "Paste Colors", QKeySequence("Ctrl+Shift+V"));
    item("SchemeMenu", "SchemeSeparator2", "-");
    item("SchemeMenu", "SchemePreviousColors", "Previous Colors", QKeySequence("Ctrl+["));
    item("SchemeMenu", "SchemeNextColors", "Next Colors", QKeySequence("Ctrl+]"));
    item("CheckforUpdateMenu", "CheckforUpdateCheckNow", "Check Now");
    item("HelpMenu", "HelpShow", "Show Help");
    item("HelpMenu", "HelpInternetReferences", "Internet References");
    item("HelpMenu", "HelpGuide", "Tintara Guide");
    item("HelpMenu", "AppleAboutTintara", "About ...");
}

// Runs once per data row: compareBar checks that row's item, and the full list of menu titles is
// compared again on every row.
void tst_Menus::menuBar1()
{
    QMenuBar *bar = m_window->menuBar();
    compareBar(bar);
    QStringList titles;
    for (QAction *action : bar->actions())
        titles << action->text();
    // Titles include their mnemonic ampersands, so "&File" and "&Edit" must match exactly.
    QCOMPARE(titles,
        (QStringList {"&File", "&Edit", "Swap", "Scheme", "Check for Update", "Tintara Help"}));
}

void tst_Menus::menuBar2_data()
{
    addItemColumns();
    item("FileMenu", "FilePrintHelp", "Print Help", QKeySequence("Ctrl+P"));
    // In the help window's bar, Quit carries a mnemonic and no shortcut, unlike the main bar's
    // "FileQuit" with Ctrl+Q.
    item("FileMenu", "FileQuit", "&Quit");
    item("EditMenu", "EditUndo", "&Undo", QKeySequence("Ctrl+Z"));
    item("EditMenu", "EditSeparator1", "-");
    item("EditMenu", "EditCut", "Cu&t", QKeySequence("Ctrl+X"));
    item("EditMenu", "EditCopy", "&Copy", QKeySequence("Ctrl+C"));
    item("EditMenu", "EditPaste", "&Paste", QKeySequence("Ctrl+V"));
    item("EditMenu", "EditClear", "&Delete");
    item("EditMenu", "EditSeparator2", "-");
    item("EditMenu", "EditSelectAll", "Select &All", QKeySequence("Ctrl+A"));
}

void tst_Menus::menuBar2()
{
    // The help window's bar is checked the same way but has only two menus.
    QMenuBar *bar = Help::instance()->menuBar();
    compareBar(bar);
    QStringList titles;
    for (QAction *action : bar->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList {"&File", "&Edit"}));
}

void tst_Menus::printHelpIsEnabledOnlyBeforeWindowsThatPrint_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<bool>("printHelp");
    QTest::newRow("main window") << "Window1" << true;
    QTest::newRow("help window") << "Help" << true;
    QTest::newRow("about box") << "AboutBox" << false;
    QTest::newRow("references") << "Reference" << false;
    QTest::newRow("self test") << "selfTest" << false;
    QTest::newRow("scheme preview") << "SchemePreview" << false;
}

void tst_Menus::printHelpIsEnabledOnlyBeforeWindowsThatPrint()
{
    QFETCH(QString, front);
    QFETCH(bool, printHelp);
    // TestEnvironment::windowNamed finds the window by object name; the front window decides which
    // commands the router can reach.
    bringToFront(TestEnvironment::windowNamed(front));
    CommandRouter &router = CommandRouter::instance();
    // Only the print command depends on the front window; Swap and About must stay reachable from
    // every window listed.
    QCOMPARE(router.isReachable("FilePrintHelp"), printHelp);
    QVERIFY(router.isReachable("SwapLeftwithTop"));
    QVERIFY(router.isReachable("AppleAboutTintara"));
    auto *printItem = m_window->menuBar()->findChild<QAction *>("FilePrintHelp");
    // The main window's menu item must mirror the router, so the enabled state follows the front
    // window, not the window that owns the bar.
    QCOMPARE(printItem->isEnabled(), printHelp);
}

void tst_Menus::swapShortcutsReachTheMainWindowFromAuxiliaryWindows_data()
{
    QTest::addColumn<QString>("front");
    QTest::newRow("main window") << "Window1";
    QTest::newRow("about box") << "AboutBox";
    QTest::newRow("references") << "Reference";
    QTest::newRow("self test") << "selfTest";
    QTest::newRow("scheme preview") << "SchemePreview";
}

void tst_Menus::swapShortcutsReachTheMainWindowFromAuxiliaryWindows()
{
    QFETCH(QString, front);
    // Fields 0 and 3 are set to 10 and 40 so that a swap is visible: after Ctrl+L field 0 reads 40
    // and field 3 reads 10.
    controls(m_window).EditField[0]->setText("10");
    controls(m_window).EditField[3]->setText("40");
    QWidget *window = bringToFront(TestEnvironment::windowNamed(front));
    // The key goes to the front window, not to the main window, so the shortcut must be routed to
    // the main window to change its fields.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(controls(m_window).EditField[0]->text(), QStringLiteral("40"));
    QCOMPARE(controls(m_window).EditField[3]->text(), QStringLiteral("10"));
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    // After Ctrl+R, field 0 is expected to read 0 and field 6 to read 40.
    QCOMPARE(controls(m_window).EditField[0]->text(), QStringLiteral("0"));
    QCOMPARE(controls(m_window).EditField[6]->text(), QStringLiteral("40"));
}

void tst_Menus::quitShortcutEndsTheProgramFromEveryWindow_data()
{
    QTest::addColumn<QString>("front");
    QTest::newRow("main window") << "Window1";
    QTest::newRow("about box") << "AboutBox";
    QTest::newRow("references") << "Reference";
    QTest::newRow("self test") << "selfTest";
}

// Every window closes, and the main window's close handler writes the library and ends the
// event loop with 0.
void tst_Menus::quitShortcutEndsTheProgramFromEveryWindow()
{
    QFETCH(QString, front);
    // The library file is read before the scheme is saved so it can be written back, undoing Save
    // Scheme's write.
    QFile file(m_env->preferencesFile(library::DataFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const MainWindowControls &main = controls(m_window);
    // Picks scheme slot 6, names it and presses PushButton1; the name is expected to come back
    // later as row 6, column 0 of the library.
    QTest::mouseClick(main.SchemeButton[6], Qt::LeftButton);
    main.SchemeName[6]->setText(QStringLiteral("Kept at quit"));
    QTest::mouseClick(main.PushButton1, Qt::LeftButton);
    // The file as it was before Save Scheme wrote it, so that quitting must write it again.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();

    QWidget *window = bringToFront(TestEnvironment::windowNamed(front));
    // Closed windows delete themselves.
    const QPointer<QWidget> mainWindow = m_window;
    const QPointer<QWidget> frontWindow = window;
    // Deferred with a zero timer so the key click runs inside the event loop that
    // QApplication::exec starts below; sent before exec, the quit would have no loop to end.
    QTimer::singleShot(
        0, window, [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
    QTimer watchdog; // never hang the suite; gone with this test
    // Exit code 99 tells a hang apart from the expected 0.
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    // A QPointer becomes null once its widget is deleted, so a window passes this check either by
    // being deleted or by being hidden.
    QVERIFY(!mainWindow || !mainWindow->isVisible());
    QVERIFY(!frontWindow || !frontWindow->isVisible());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The name can only be in the file if quitting wrote the library, because the file was
    // restored to its earlier contents before the quit.
    QCOMPARE(library::read(file)[6][0], QStringLiteral("Kept at quit"));
}

void tst_Menus::helpWindowOffersNoSwap()
{
    controls(m_window).EditField[0]->setText("10");
    Help *help = Help::instance();
    bringToFront(help);
    // The help window has no Swap action of its own, so the Ctrl+L sent next must leave field 0 at
    // 10 and field 3 at 0.
    QVERIFY(!help->findChild<QAction *>("SwapLeftwithTop"));
    QTest::keyClick(help, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(controls(m_window).EditField[0]->text(), QStringLiteral("10"));
    QCOMPARE(controls(m_window).EditField[3]->text(), QStringLiteral("0"));
}

void tst_Menus::applicationCommandsShowOneWindowEach_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "AppleAboutTintara"
                           << "AboutBox";
    QTest::newRow("Show Help") << "HelpShow"
                               << "Help";
    QTest::newRow("Check Now") << "CheckforUpdateCheckNow"
                               << "selfTest";
    QTest::newRow("Internet References") << "HelpInternetReferences"
                                         << "Reference";
    QTest::newRow("Tintara Guide") << "HelpGuide"
                                   << "Guide";
    QTest::newRow("Show Preview") << "SchemePreview"
                                  << "SchemePreview";
    QTest::newRow("Suggest Schemes") << "SchemeSuggestSchemes"
                                     << "SuggestWindow";
    QTest::newRow("Color Scales") << "SchemeColorScales"
                                  << "ScalesWindow";
}

void tst_Menus::applicationCommandsShowOneWindowEach()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    // Collects the visible top-level widgets with the row's object name; it is called again at
    // each check, so every count reflects the windows as they are at that moment.
    const auto openWindows = [&window] {
        QList<QWidget *> found;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == window && top->isVisible())
                found << top;
        }
        return found;
    };
    auto *action = m_window->menuBar()->findChild<QAction *>(item);
    action->trigger();
    QCOMPARE(openWindows().size(), 1);
    QPointer<QWidget> first = openWindows().first();
    // Activation happens asynchronously, so QTRY_COMPARE polls until the new window becomes the
    // active one.
    QTRY_COMPARE(QApplication::activeWindow(), first.data());

    // Again while it is open, from the main window: the same window comes to the front.
    bringToFront(m_window);
    action->trigger();
    // A second trigger must not build a second window: the list must still hold exactly the first
    // one.
    QCOMPARE(openWindows(), QList<QWidget *> {first.data()});
    QTRY_COMPARE(QApplication::activeWindow(), first.data());

    // After closing, the next use builds a fresh one.
    first->close();
    // The window is deleted by a deferred delete after it closes; processing those events now lets
    // the QPointer turn null before the next trigger.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    action->trigger();
    QCOMPARE(openWindows().size(), 1);
}

void tst_Menus::editItemsFollowTheFocusedField()
{
    QLineEdit *comment = controls(m_window).Comment[0];
    comment->setFocus();
    QTest::keyClicks(comment, "Walls");
    comment->selectAll();
    auto *editMenu = m_window->menuBar()->findChild<QMenu *>("EditMenu");
    // Emitting aboutToShow runs the menu's update of enabled states without opening the menu.
    emit editMenu->aboutToShow();
    const auto item
        = [this](const char *name) { return m_window->menuBar()->findChild<QAction *>(name); };
    QVERIFY(item("EditCut")->isEnabled());
    QVERIFY(item("EditCopy")->isEnabled());
    QVERIFY(item("EditUndo")->isEnabled());
    // Cut empties the selected field, and Paste then puts "Walls" back from the clipboard, which
    // shows both items act on the focused field.
    item("EditCut")->trigger();
    QCOMPARE(comment->text(), QString());
    item("EditPaste")->trigger();
    QCOMPARE(comment->text(), QStringLiteral("Walls"));

    // The read-only Hex Out field can be copied from, never cut or pasted into.
    QLineEdit *hexOut = controls(m_window).HexOut[0];
    hexOut->setFocus();
    hexOut->selectAll();
    emit editMenu->aboutToShow();
    QVERIFY(item("EditCopy")->isEnabled());
    // Because Hex Out is read-only, Cut and Paste must be disabled even with its whole text
    // selected.
    QVERIFY(!item("EditCut")->isEnabled());
    QVERIFY(!item("EditPaste")->isEnabled());

    // The help window's own Edit menu works on its text area.
    Help *help = Help::instance();
    bringToFront(help);
    help->TextArea1->setPlainText("Some help");
    help->TextArea1->setFocus();
    const auto helpItem
        = [help](const char *name) { return help->menuBar()->findChild<QAction *>(name); };
    // Select All must select the whole text area, because Clear then has a selection to delete.
    helpItem("EditSelectAll")->trigger();
    QCOMPARE(help->TextArea1->textCursor().selectedText(), QStringLiteral("Some help"));
    // The help menu's enabled states are refreshed the same way before Clear is checked and
    // triggered.
    emit help->menuBar()->findChild<QMenu *>("EditMenu")->aboutToShow();
    QVERIFY(helpItem("EditClear")->isEnabled());
    helpItem("EditClear")->trigger();
    QCOMPARE(help->TextArea1->toPlainText(), QString());
    emit help->menuBar()->findChild<QMenu *>("EditMenu")->aboutToShow();
    // Undo must bring back the text that Clear deleted.
    helpItem("EditUndo")->trigger();
    QCOMPARE(help->TextArea1->toPlainText(), QStringLiteral("Some help"));
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
