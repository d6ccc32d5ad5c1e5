// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/history.h"

#include <QTest>

using namespace tintara;
using tintara::color::Rgb;

namespace {

// Builds a scheme that shape() can tell apart by its first color's red component: Top is gray at
// the given level, Left black and Right white, and only Top's note can be set. Two calls with the
// same level and note give equal schemes, which the rows that record the same level again rely on.
Scheme gray(int level, const QString &note = {})
{
    Scheme scheme;
    scheme.colors = {Rgb {level, level, level}, Rgb {0, 0, 0}, Rgb {255, 255, 255}};
    scheme.notes = {note, QString(), QString()};
    return scheme;
}

// The levels of the entries, oldest first, and which stands now: "10 20 [30]".
QString shape(const SchemeHistory &history)
{
    QStringList levels;
    for (int i = 0; i < int(history.entries().size()); ++i) {
        const QString level = QString::number(history.entries()[i].colors[0].red);
        // Only the entry whose index equals current() is bracketed, so when current() is -1 no
        // level is bracketed.
        levels << (i == history.current() ? QLatin1Char('[') + level + QLatin1Char(']') : level);
    }
    return levels.join(u' ');
}

// One call to record(): the level of the gray scheme, the gesture that produced it (empty for a
// command, a control name otherwise), and the timestamp that tells a continued drag from a new
// one; the rows treat a difference of 1000 as a second.
struct Step
{
    int level;
    QString gesture;
    qint64 at;
};

} // namespace

// Registered with Qt's metatype system so QTest::addColumn and QFETCH can carry a step list as a
// data column.
Q_DECLARE_METATYPE(QList<Step>)

// The history of schemes: one entry per gesture, going back and forth, and what survives a restart.
class tst_History : public QObject
{
    Q_OBJECT
private slots:
    void entriesFollowGestures_data();
    void entriesFollowGestures();
    void anActionAfterGoingBackDropsTheEntriesAhead();
    void keepsTheLastHundred();
    void theNameIsNoPartOfAnEntry();
    void restoredOnlyWhenItCanBeAHistory_data();
    void restoredOnlyWhenItCanBeAHistory();
};

void tst_History::entriesFollowGestures_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("entries");
    const QString slider = QStringLiteral("Slider1");
    const QString field = QStringLiteral("EditField2");
    // The slider's steps at 10, 20, 30 and 900 are never 1000 or more apart, so levels 1 to 4 fold
    // into one entry that ends at 4. Only the starting 0, recorded as a command, stays separate.
    QTest::newRow("a drag of many steps is one entry") << QList<Step> {{0, {}, 0}, {1, slider, 10},
        {2, slider, 20}, {3, slider, 30}, {4, slider, 900}}
                                                       << "0 [4]";
    // Level 2 is the last value the slider left before the field took over, so the slider's entry
    // holds 2 and the field's entry holds 4.
    QTest::newRow("another control starts an entry") << QList<Step> {{0, {}, 0}, {1, slider, 10},
        {2, slider, 20}, {3, field, 30}, {4, field, 40}}
                                                     << "0 2 [4]";
    // From 10 to 1010 is exactly 1000, and the row expects that gap to end the drag.
    QTest::newRow("a pause of a second starts an entry")
        << QList<Step> {{0, {}, 0}, {1, slider, 10}, {2, slider, 1010}} << "0 1 [2]";
    QTest::newRow("a command is an entry of its own")
        << QList<Step> {{0, {}, 0}, {1, {}, 10}, {2, {}, 20}} << "0 1 [2]";
    // All three records bring level 5 again, so neither a different control nor a command adds an
    // entry when the scheme is unchanged.
    QTest::newRow("the same scheme again is no entry")
        << QList<Step> {{0, {}, 0}, {5, slider, 10}, {5, field, 20}, {5, {}, 30}} << "0 [5]";
    // The field leaves 7. The slider then moves from 7 through 1 and 2 back to 7, so its drag ends
    // where it began and leaves no entry of its own.
    QTest::newRow("a drag back to where it started leaves none") << QList<Step> {{0, {}, 0},
        {7, field, 5}, {1, slider, 10}, {2, slider, 20}, {7, slider, 30}}
                                                                 << "0 [7]";
    // Passing back through 7 in the middle of the drag must not merge the drag into the field's 7:
    // the drag goes on to 4 and becomes a new entry after 7.
    QTest::newRow("a drag that comes back and goes on keeps the entry before it") << QList<Step> {
        {0, {}, 0}, {7, field, 5}, {1, slider, 10}, {7, slider, 20}, {3, slider, 30},
        {4, slider, 40}} << "0 7 [4]";
    QTest::newRow("a drag that comes back twice keeps the entry before it") << QList<Step> {
        {0, {}, 0}, {7, field, 5}, {1, slider, 10}, {7, slider, 20}, {3, slider, 30},
        {7, slider, 40}, {5, slider, 50}} << "0 7 [5]";
    // The timestamp falls from 2000 to 500, a negative gap, and the row expects that to end the
    // drag just as a long pause does.
    QTest::newRow("a clock set back starts an entry")
        << QList<Step> {{0, {}, 1000}, {1, slider, 2000}, {2, slider, 500}} << "0 1 [2]";
}

void tst_History::entriesFollowGestures()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QString, entries);
    SchemeHistory history;
    // Each step is recorded in order on a fresh history. Only the final shape is compared, not
    // record()'s return values.
    for (const Step &step : steps)
        history.record(gray(step.level), step.gesture, step.at);
    QCOMPARE(shape(history), entries);
}

void tst_History::anActionAfterGoingBackDropsTheEntriesAhead()
{
    SchemeHistory history;
    QVERIFY(!history.canGoBack());
    // Each level gets its own control name, so each record is a gesture of its own and the history
    // ends as 10 20 30 [40].
    for (int level : {10, 20, 30, 40})
        history.record(gray(level), QStringLiteral("Slider%1").arg(level), level);
    QCOMPARE(history.goBack().colors[0].red, 30);
    QCOMPARE(history.goBack().colors[0].red, 20);
    QVERIFY(history.canGoForward());
    QCOMPARE(history.goForward().colors[0].red, 30);
    QCOMPARE(shape(history), QStringLiteral("10 20 [30] 40"));
    // The window then shows the entry; reporting it changes nothing.
    QVERIFY(!history.record(gray(30), QStringLiteral("Slider30"), 50));
    QCOMPARE(shape(history), QStringLiteral("10 20 [30] 40"));
    // Going back ended the gesture: the same control, at once, still makes an entry of its own.
    QVERIFY(history.record(gray(35), QStringLiteral("Slider30"), 51));
    // Recording while an entry lies ahead drops that entry, here 40, and the new entry becomes the
    // last.
    QCOMPARE(shape(history), QStringLiteral("10 20 30 [35]"));
    QVERIFY(!history.canGoForward());
    // goTo jumps straight to an index and returns the scheme there; at index 0 there is nothing to
    // go back to.
    QCOMPARE(history.goTo(0).colors[0].red, 10);
    QVERIFY(!history.canGoBack());
}

void tst_History::keepsTheLastHundred()
{
    SchemeHistory history;
    // Empty gestures make each of the 150 records an entry of its own, which is 50 more than the
    // history keeps.
    for (int level = 0; level < 150; ++level)
        history.record(gray(level), {}, level);
    QCOMPARE(int(history.entries().size()), SchemeHistory::Capacity);
    // The oldest are dropped from the front: levels 0 to 49 go, the first kept is 50, and the
    // current entry sits at the last index.
    QCOMPARE(history.entries().front().colors[0].red, 50);
    QCOMPARE(history.current(), SchemeHistory::Capacity - 1);
}

void tst_History::theNameIsNoPartOfAnEntry()
{
    SchemeHistory history;
    // The note and the name are set separately so that the test can tell which of the two the
    // history keeps.
    Scheme named = gray(10, QStringLiteral("Walls"));
    named.name = QStringLiteral("Porch");
    history.record(named, {}, 0);
    named.name = QStringLiteral("Hall");
    // Only the name differs from what was recorded, so record() reports no new entry.
    QVERIFY2(!history.record(named, {}, 10), "the panels are what they were");
    // The stored entry has an empty name while its note stays, so a change of name never reaches
    // the history.
    QCOMPARE(history.entries().front().name, QString());
    QCOMPARE(history.entries().front().notes[0], QStringLiteral("Walls"));
}

void tst_History::restoredOnlyWhenItCanBeAHistory_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("restored");
    // Each row gives how many gray entries to restore, the current index, the note every entry
    // carries, and whether restored() should accept them.
    QTest::newRow("a history") << 3 << 1 << "Walls" << true;
    // An empty list with current at -1 is accepted, while the row after it refuses -1 when entries
    // exist.
    QTest::newRow("none at all") << 0 << -1 << "" << true;
    QTest::newRow("current past the end") << 3 << 3 << "" << false;
    QTest::newRow("no current among entries") << 3 << -1 << "" << false;
    // 101 entries is one more than Capacity, and restored() refuses them rather than trimming.
    QTest::newRow("more entries than are kept") << 101 << 0 << "" << false;
    // A note of 256 characters is refused, and so is a note that contains a line break.
    QTest::newRow("a note no field holds") << 2 << 0 << QString(256, u'x') << false;
    QTest::newRow("a note on two lines") << 2 << 0 << "Walls\nTrim" << false;
}

void tst_History::restoredOnlyWhenItCanBeAHistory()
{
    QFETCH(int, entries);
    QFETCH(int, current);
    QFETCH(QString, note);
    QFETCH(bool, restored);
    std::vector<Scheme> kept;
    for (int i = 0; i < entries; ++i)
        kept.push_back(gray(i, note));
    // restored() gives no history when the entries and index could not have come from a real one.
    // When it accepts them, the size and the current index come through unchanged.
    const std::optional<SchemeHistory> history = SchemeHistory::restored(kept, current);
    QCOMPARE(history.has_value(), restored);
    if (history) {
        QCOMPARE(int(history->entries().size()), entries);
        QCOMPARE(history->current(), current);
    }
}

QTEST_APPLESS_MAIN(tst_History)
#include "tst_history.moc"
