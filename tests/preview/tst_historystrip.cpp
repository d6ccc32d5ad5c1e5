// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/colorhistory.h"
#include "mainwindow/window1.h"
#include "preview/schemepreview.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace tintara;
using tintara::color::Rgb;

namespace {

QString hexes(const tintara::Scheme &scheme)
{
    return QStringLiteral("#%1, #%2, #%3")
        .arg(scheme.colors[0].hex(), scheme.colors[1].hex(), scheme.colors[2].hex());
}

QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

// The history strip of the preview in the running program: the main window's color history as
// chips, newest first, the current one marked; a chip takes the main window back to its entry.
class tst_HistoryStrip : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void chipsShowTheHistoryNewestFirst();
    void aChipTakesTheMainWindowBackToItsEntry_data();
    void aChipTakesTheMainWindowBackToItsEntry();
    void aNewActionCutsTheChipsAhead();
    void tabReachesTheCurrentChipAndArrowsWalkTheHistory();
    void aFullHistoryKeepsItsHundredChipsInOrder();

private:
    ColorHistory &history() { return m_env->app->colorHistory(); }
    const std::vector<tintara::Scheme> &entries() { return history().history().entries(); }
    // The next action is a gesture of its own, not more of the one before.
    void later() { m_env->platform.clock = m_env->platform.clock.addMSecs(2000); }
    void setValue(int field, int value)
    {
        controls(w).EditField[size_t(field)]->setText(QString::number(value));
        later();
    }
    SchemePreview *openPreview();
    /** The chips as the strip lays them out, left to right. */
    QList<QToolButton *> chips() const;
    /** What the strip says, left to right: each chip's name, "(current)" after the checked one. */
    QStringList shown() const;
    /** What it must say: the entries newest first, the current one marked. */
    QStringList expected();

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
    SchemePreview *m_preview = nullptr;
};

void tst_HistoryStrip::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_HistoryStrip::cleanup()
{
    m_preview = nullptr;
    m_env.reset();
}

SchemePreview *tst_HistoryStrip::openPreview()
{
    m_preview = m_env->openPreview();
    settle();
    return m_preview;
}

QList<QToolButton *> tst_HistoryStrip::chips() const
{
    settle();
    auto *strip = m_preview->findChild<QWidget *>(QStringLiteral("History"));
    QList<QToolButton *> found;
    for (QToolButton *chip : strip->findChildren<QToolButton *>()) {
        if (chip->isVisible())
            found << chip;
    }
    std::sort(found.begin(), found.end(), [strip](QToolButton *a, QToolButton *b) {
        return a->mapTo(strip, QPoint(0, 0)).x() < b->mapTo(strip, QPoint(0, 0)).x();
    });
    return found;
}

QStringList tst_HistoryStrip::shown() const
{
    QStringList texts;
    for (QToolButton *chip : chips()) {
        const QString name = accessibleText(chip, QAccessible::Name);
        const QString description = accessibleText(chip, QAccessible::Description);
        texts << (chip->isChecked() ? name + QStringLiteral(" (current)") : name);
        // A screen reader hears which one is current, too.
        if (chip->isChecked() != description.contains(QStringLiteral("current")))
            texts << QStringLiteral("described as: ") + description;
    }
    return texts;
}

QStringList tst_HistoryStrip::expected()
{
    QStringList texts;
    const int current = history().history().current();
    for (int i = int(entries().size()) - 1; i >= 0; --i) {
        const QString name = hexes(entries()[size_t(i)]);
        texts << (i == current ? name + QStringLiteral(" (current)") : name);
    }
    return texts;
}

void tst_HistoryStrip::chipsShowTheHistoryNewestFirst()
{
    // Entries made before the window opens are there when it opens.
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    later();
    setValue(0, 10);
    openPreview();
    QCOMPARE(shown(),
        (QStringList {"#0AFECA, #E6DA0C, #994E06 (current)", "#FCFECA, #E6DA0C, #994E06",
            "#000000, #000000, #000000"}));
    QCOMPARE(chips().first()->objectName(), QStringLiteral("History 1"));
    QCOMPARE(accessibleText(chips().first(), QAccessible::Description),
        QStringLiteral("The current entry of the color history"));

    // More of one gesture changes the newest entry in place; a new one adds a chip in front.
    controls(w).EditField[1]->setText(QStringLiteral("5"));
    controls(w).EditField[1]->setText(QStringLiteral("50"));
    QCOMPARE(shown().size(), 4);
    QCOMPARE(shown().first(), QStringLiteral("#0A32CA, #E6DA0C, #994E06 (current)"));
    controls(w).EditField[1]->setText(QStringLiteral("60"));
    QCOMPARE(shown().size(), 4);
    QCOMPARE(shown(), expected());
    later();
    controls(w).Comment[2]->setText(QStringLiteral("Door"));
    QCOMPARE(shown().size(), 5);
    QCOMPARE(shown(), expected());
    // The notes show on the chip's tip, escaped: they come from the user.
    controls(w).Comment[0]->setText(QStringLiteral("<b>Walls</b>"));
    const QString tip = chips().first()->toolTip();
    QVERIFY2(tip.contains(QStringLiteral("#0A3CCA (&lt;b&gt;Walls&lt;/b&gt;)")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("#994E06 (Door)")), qPrintable(tip));
}

void tst_HistoryStrip::aChipTakesTheMainWindowBackToItsEntry_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a click") << QStringLiteral("click");
    QTest::newRow("a screen reader's Toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("a screen reader's Press") << QAccessibleActionInterface::pressAction();
}

void tst_HistoryStrip::aChipTakesTheMainWindowBackToItsEntry()
{
    QFETCH(QString, how);
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    later();
    controls(w).Comment[1]->setText(QStringLiteral("Sofa"));
    later();
    const tintara::Scheme withSofa = w->scheme();
    setValue(8, 200);
    setValue(0, 0);
    openPreview();
    QCOMPARE(chips().size(), 5);

    const auto press = [&](QToolButton *chip) {
        if (how == QLatin1String("click")) {
            QTest::mouseClick(chip, Qt::LeftButton);
        } else {
            QAccessible::queryAccessibleInterface(chip)->actionInterface()->doAction(how);
            QTRY_VERIFY(!chip->isDown());
        }
        settle();
    };
    // The third chip from the front: the entry with the note, before the last two steps.
    press(chips().at(2));
    QCOMPARE(w->scheme().colors, withSofa.colors);
    QCOMPARE(w->scheme().notes, withSofa.notes);
    QCOMPARE(controls(w).Comment[1]->text(), QStringLiteral("Sofa"));
    QCOMPARE(history().history().current(), 2);
    QCOMPARE(shown(), expected());
    QVERIFY(chips().at(2)->isChecked());
    // The preview follows the main window as after any action: drawing and check.
    QCOMPARE(m_preview->scheme(), w->scheme());
    QCOMPARE(m_preview->findChild<QLabel *>(QStringLiteral("RightHex"))->text(),
        QStringLiteral("#994E06"));
    QCOMPARE(int(entries().size()), 5);

    // The current chip again does nothing; the newest goes forward to the end.
    const int checks = m_preview->checkCount();
    press(chips().at(2));
    QCOMPARE(history().history().current(), 2);
    QCOMPARE(m_preview->checkCount(), checks);
    press(chips().first());
    QCOMPARE(history().history().current(), 4);
    QCOMPARE(w->scheme().colors[0], (Rgb {0, 254, 202}));
    QCOMPARE(w->scheme().colors[2], (Rgb {153, 78, 200}));
    QCOMPARE(shown(), expected());
}

void tst_HistoryStrip::aNewActionCutsTheChipsAhead()
{
    for (int value = 1; value <= 4; ++value)
        setValue(0, value);
    openPreview();
    QCOMPARE(chips().size(), 5);
    QTest::mouseClick(chips().at(3), Qt::LeftButton); // Top red 1
    QCOMPARE(controls(w).EditField[0]->text(), QStringLiteral("1"));
    QCOMPARE(shown().at(3), QStringLiteral("#010000, #000000, #000000 (current)"));

    setValue(2, 9);
    QCOMPARE(shown(),
        (QStringList {"#010009, #000000, #000000 (current)", "#010000, #000000, #000000",
            "#000000, #000000, #000000"}));
    QCOMPARE(shown(), expected());
    QCOMPARE(chips().first()->objectName(), QStringLiteral("History 1"));
    QCOMPARE(chips().last()->objectName(), QStringLiteral("History 3"));
}

void tst_HistoryStrip::tabReachesTheCurrentChipAndArrowsWalkTheHistory()
{
    for (int value = 1; value <= 3; ++value)
        setValue(0, value);
    openPreview();
    QList<QToolButton *> row = chips();
    QCOMPARE(row.size(), 4);
    for (QToolButton *chip : row)
        QCOMPARE(bool(chip->focusPolicy() & Qt::TabFocus), chip->isChecked());

    row.first()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(row.first(), Qt::Key_Right);
    QCOMPARE(history().history().current(), 2);
    QCOMPARE(controls(w).EditField[0]->text(), QStringLiteral("2"));
    QTRY_VERIFY(row.at(1)->hasFocus());
    QTest::keyClick(row.at(1), Qt::Key_Right);
    QCOMPARE(history().history().current(), 1);
    QTest::keyClick(row.at(2), Qt::Key_Left);
    QCOMPARE(history().history().current(), 2);
    QCOMPARE(shown(), expected());
    for (QToolButton *chip : chips())
        QCOMPARE(bool(chip->focusPolicy() & Qt::TabFocus), chip->isChecked());
}

void tst_HistoryStrip::aFullHistoryKeepsItsHundredChipsInOrder()
{
    openPreview();
    for (int value = 1; value <= 120; ++value)
        setValue(value % 9, value);
    QCOMPARE(int(entries().size()), 100);
    const QStringList names = shown();
    QCOMPARE(names.size(), 100);
    QCOMPARE(names, expected());
    const QList<QToolButton *> row = chips();
    QCOMPARE(row.first()->objectName(), QStringLiteral("History 1"));
    QCOMPARE(row.last()->objectName(), QStringLiteral("History 100"));
    // The row scrolls, and shows the current chip.
    auto *strip = m_preview->findChild<QWidget *>(QStringLiteral("History"));
    QVERIFY(row.last()->mapTo(strip, QPoint(0, 0)).x() > strip->width());
    QTest::mouseClick(row.at(1), Qt::LeftButton);
    QCOMPARE(history().history().current(), 98);
    QCOMPARE(shown(), expected());
}

QTEST_MAIN(tst_HistoryStrip)
#include "tst_historystrip.moc"
