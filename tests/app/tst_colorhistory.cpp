// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/colorhistory.h"
#include "library/schemelibrary.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTest>

using namespace tintara;
using tintara::color::Rgb;

// The color history in the running program: entries made by real actions, going back and forth
// in the main window, and the history kept in the settings file across starts.
class tst_ColorHistory : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a new TestEnvironment and main window, so the history starts with the single
    // entry of the start's panels and no settings file is left over from an earlier test.
    void init();
    void cleanup();

    void aDragIsOneEntryAndOneWrite();
    void twoControlsMakeTwoEntries();
    void backAndForthRestoreColorsAndNotes_data();
    void backAndForthRestoreColorsAndNotes();
    void anActionAfterGoingBackDropsTheEntriesAhead();
    void theHistorySurvivesARestart();
    void aSessionWithoutAChangeWritesNoHistory();
    void menuItemsEnableThemselvesAndReachByShortcut();
    void previousAndNextColorsNeedNoAltGr_data();
    void previousAndNextColorsNeedNoAltGr();
    void aDamagedHistoryIsIgnored_data();
    void aDamagedHistoryIsIgnored();

private:
    // Goes through m_env->app each time, so after restart() it reaches the new App's history, not
    // the destroyed one's.
    ColorHistory &history() { return m_env->app->colorHistory(); }
    QString settingsFile() const { return m_env->preferencesFile(QStringLiteral("tintara.conf")); }
    // Moves the environment's clock forward, not real time; the tests leave 2000 ms between
    // changes so that each change stands as its own entry.
    void later(int milliseconds)
    {
        m_env->platform.clock = m_env->platform.clock.addMSecs(milliseconds);
    }
    Window1 *restart();

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

void tst_ColorHistory::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_ColorHistory::cleanup()
{
    m_env.reset();
}

// Flushing the deferred deletions makes the closed window go away before its App is destroyed; the
// new App then reads the same preferences folder, and w must be replaced because the old window is
// gone.
Window1 *tst_ColorHistory::restart()
{
    // A new run: the application object and its history too, with the same preferences folder.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env->app.reset();
    m_env->app = std::make_unique<App>();
    w = m_env->openMainWindow();
    return w;
}

void tst_ColorHistory::aDragIsOneEntryAndOneWrite()
{
    // 255 slider positions 5 ms apart while the slider is held down must collapse into the single
    // entry made on release.
    QCOMPARE(int(history().history().entries().size()), 1); // the black panels of the start
    QSlider *red = controls(w).Slider[0];
    red->setSliderDown(true);
    for (int position = 1; position <= 255; ++position) {
        red->setSliderPosition(position);
        later(5);
    }
    red->setSliderDown(false);
    QCOMPARE(int(history().history().entries().size()), 2);
    QCOMPARE(history().history().entries().back().colors[0], (Rgb {255, 0, 0}));
    // The file is written some time after the change, not at once: it is missing right after the
    // release and appears within QTRY_VERIFY's wait.
    QVERIFY2(!QFile::exists(settingsFile()), "nothing written while the drag went on");
    QTRY_VERIFY(QFile::exists(settingsFile()));
    QSettings written(settingsFile(), QSettings::IniFormat);
    QCOMPARE(written.value("history/entries/size").toInt(), 2);
    // QSettings arrays count from 1, so entry 2 is the drag's; the three colors are written as hex
    // words, Top first.
    QCOMPARE(written.value("history/entries/2/colors").toString(),
        QStringLiteral("FF0000 000000 000000"));
}

void tst_ColorHistory::twoControlsMakeTwoEntries()
{
    controls(w).EditField[0]->setFocus();
    // The two fields change in turn with no clock step between them, yet each control's change is
    // its own entry: start, red 5, then green 7.
    QTest::keyClicks(controls(w).EditField[0], QStringLiteral("5")); // "05": Top red 5
    controls(w).EditField[1]->setFocus();
    QTest::keyClicks(controls(w).EditField[1], QStringLiteral("7"));
    const auto &entries = history().history().entries();
    QCOMPARE(int(entries.size()), 3);
    QCOMPARE(entries[1].colors[0], (Rgb {5, 0, 0}));
    QCOMPARE(entries[2].colors[0], (Rgb {5, 7, 0}));
}

void tst_ColorHistory::backAndForthRestoreColorsAndNotes_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("Manual mode") << false;
    QTest::newRow("Automatic mode") << true;
}

// Four steps: demo scheme, Automatic mode only in the second row, a note edit, then PageDown on a
// slider. The first goBack undoes the PageDown only, so the note edit remains.
void tst_ColorHistory::backAndForthRestoreColorsAndNotes()
{
    QFETCH(bool, automatic);
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton); // the demo scheme
    const Scheme demo = w->scheme();
    later(2000);
    if (automatic)
        QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    later(2000);
    controls(w).Comment[1]->setFocus();
    QTest::keyClicks(controls(w).Comment[1], QStringLiteral(" (matte)"));
    later(2000);
    controls(w).Slider[2]->setFocus();
    QTest::keyClick(controls(w).Slider[2], Qt::Key_PageDown);
    const Scheme last = w->scheme();
    const int entries = int(history().history().entries().size());

    history().goBack();
    QCOMPARE(w->scheme().notes[1], QStringLiteral("Accent #1 (matte)"));
    QVERIFY2(controls(w).Manual->isChecked(), "going back is Manual mode first");
    // This undoes the note edit; in Automatic mode a further step back is needed to reach the demo
    // scheme itself.
    history().goBack();
    if (automatic) {
        history().goBack(); // the Automatic mode's own entry: Left and Right recomputed
    }
    QCOMPARE(w->scheme().colors, demo.colors);
    QCOMPARE(w->scheme().notes, demo.notes);
    QCOMPARE(controls(w).EditField[4]->text(), QStringLiteral("218"));
    // Moving through the history only changes the current position; the entry count from before is
    // kept both ways.
    QCOMPARE(int(history().history().entries().size()), entries); // going back adds nothing

    while (history().canGoForward())
        history().goForward();
    QCOMPARE(w->scheme().colors, last.colors);
    QCOMPARE(w->scheme().notes, last.notes);
    QCOMPARE(int(history().history().entries().size()), entries);
}

void tst_ColorHistory::anActionAfterGoingBackDropsTheEntriesAhead()
{
    // value / 10 - 1 puts 10, 20 and 30 into fields 0, 1 and 2, giving the start entry plus three.
    for (int value : {10, 20, 30}) {
        controls(w).EditField[value / 10 - 1]->setText(QString::number(value));
        later(2000);
    }
    QCOMPARE(int(history().history().entries().size()), 4);
    history().goBack();
    history().goBack();
    QVERIFY(history().canGoForward());
    // Two steps back leave the second entry current; the Blend drops the two entries ahead of it
    // and adds its own, so 2 + 1 = 3 entries, the last being the shown scheme.
    QTest::mouseClick(controls(w).Blend, Qt::LeftButton);
    QVERIFY(!history().canGoForward());
    QCOMPARE(int(history().history().entries().size()), 3);
    QCOMPARE(history().history().entries().back(), w->scheme());
}

void tst_ColorHistory::theHistorySurvivesARestart()
{
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    later(2000);
    controls(w).Comment[0]->setText(QStringLiteral("Ceiling"));
    const std::vector<Scheme> before = history().history().entries();
    // Going back before the restart checks that the position is not kept: after the restart the
    // current entry is the new start's, and one step back reaches the "Ceiling" entry.
    history().goBack();

    w = restart();
    const auto &after = history().history().entries();
    // The start's own black panels follow the entries of the run before.
    QCOMPARE(int(after.size()), int(before.size()) + 1);
    QVERIFY(std::equal(before.begin(), before.end(), after.begin()));
    QCOMPARE(history().history().current(), int(after.size()) - 1);
    history().goBack();
    QCOMPARE(w->scheme().notes[0], QStringLiteral("Ceiling"));
}

void tst_ColorHistory::aSessionWithoutAChangeWritesNoHistory()
{
    // The start's own scheme comes from the data file again: alone it is not worth a write.
    w = restart();
    // A run whose only entry is the start's writes no "history" group at all.
    QVERIFY(!QSettings(settingsFile(), QSettings::IniFormat).childGroups().contains("history"));
    QCOMPARE(int(history().history().entries().size()), 1);
    // With a change, it is written along with it.
    controls(w).Slider[0]->setValue(9);
    QTRY_VERIFY(QFile::exists(settingsFile()));
    QSettings written(settingsFile(), QSettings::IniFormat);
    QCOMPARE(written.value("history/entries/size").toInt(), 2);
}

void tst_ColorHistory::menuItemsEnableThemselvesAndReachByShortcut()
{
    auto *previous = w->menuBar()->findChild<QAction *>(QStringLiteral("SchemePreviousColors"));
    auto *next = w->menuBar()->findChild<QAction *>(QStringLiteral("SchemeNextColors"));
    QVERIFY(previous && next);
    QCOMPARE(previous->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    QCOMPARE(next->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    // With the single start entry both items are disabled; each change or move updates them at
    // once, as the following checks show.
    QVERIFY2(!previous->isEnabled() && !next->isEnabled(), "one entry: nowhere to go");

    controls(w).EditField[0]->setText(QStringLiteral("90"));
    QVERIFY(previous->isEnabled());
    QVERIFY(!next->isEnabled());
    QTest::keyClick(w, Qt::Key_BracketLeft, Qt::ControlModifier);
    QCOMPARE(w->scheme().color(Role::Top), (Rgb {0, 0, 0}));
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    // The router refuses a disabled command, so Ctrl+[ at the first entry does nothing.
    QVERIFY2(!CommandRouter::instance().choose(QStringLiteral("SchemePreviousColors")),
        "a disabled command does nothing");
    QTest::keyClick(w, Qt::Key_BracketRight, Qt::ControlModifier);
    QCOMPARE(w->scheme().color(Role::Top), (Rgb {90, 0, 0}));
    QVERIFY(previous->isEnabled());
    QVERIFY(!next->isEnabled());
}

void tst_ColorHistory::previousAndNextColorsNeedNoAltGr_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("inField"); // the keys pressed in a value field of the main window
    QTest::newRow("main window") << "Window1" << false;
    QTest::newRow("main window, in a value field") << "Window1" << true;
    QTest::newRow("preview") << "SchemePreview" << false;
    QTest::newRow("suggest schemes") << "SuggestWindow" << false;
}

// Alt and the arrows are on every keyboard; "[" and "]" need AltGr on German and French ones.
void tst_ColorHistory::previousAndNextColorsNeedNoAltGr()
{
    QFETCH(QString, window);
    QFETCH(bool, inField);
    auto *previous = w->menuBar()->findChild<QAction *>(QStringLiteral("SchemePreviousColors"));
    QVERIFY(previous);
    QVERIFY(previous->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_Left)));
    controls(w).EditField[0]->setText(QStringLiteral("90"));
    QWidget *target = TestEnvironment::windowNamed(window);
    target->show();
    target->raise();
    target->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), target);
    // Only the main window's row sets inField; the keys then go to a value field, which must pass
    // Alt+arrows on to the history and not use them itself.
    if (inField) {
        controls(w).EditField[4]->setFocus();
        target = controls(w).EditField[4];
    }
    QTest::keyClick(target, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(w->scheme().color(Role::Top), (Rgb {0, 0, 0}));
    QTest::keyClick(target, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(w->scheme().color(Role::Top), (Rgb {90, 0, 0}));
}

void tst_ColorHistory::aDamagedHistoryIsIgnored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("a color that is no color")
        << "history/entries/1/colors" << QVariant("FF0000 00GG00 000000");
    QTest::newRow("two colors") << "history/entries/1/colors" << QVariant("FF0000 000000");
    QTest::newRow("a current entry out of range") << "history/current" << QVariant(7);
    QTest::newRow("entries past the end") << "history/entries/size" << QVariant(5000);
    QTest::newRow("a note that is a list")
        << "history/entries/2/note1" << QVariant(QStringList {"a", "b"});
}

// The loop's value is its own int, apart from the fetched QVariant that is written into the file
// later.
void tst_ColorHistory::aDamagedHistoryIsIgnored()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    for (int value = 1; value <= 3; ++value) {
        controls(w).EditField[0]->setText(QString::number(value));
        later(2000);
    }
    w = restart();
    // Two starts plus three changes give 5 entries, all written to the settings file.
    QCOMPARE(int(history().history().entries().size()), 5);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env->app.reset();
    // The damaged value is written while no App runs; the temporary QSettings writes it to the
    // file when destroyed, before the new App reads the file.
    QSettings(settingsFile(), QSettings::IniFormat).setValue(key, value);

    m_env->app = std::make_unique<App>();
    w = m_env->openMainWindow();
    // The damaged history is dropped without a word: no platform call is recorded, and only the
    // new start's entry remains, matching the shown scheme.
    QVERIFY(m_env->platform.calls.isEmpty());
    QCOMPARE(int(history().history().entries().size()), 1);
    QCOMPARE(history().history().entries().front(), w->scheme());
}

QTEST_MAIN(tst_ColorHistory)
#include "tst_colorhistory.moc"
