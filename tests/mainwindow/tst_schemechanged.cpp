// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "support/printers.h"
#include "support/useractions.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace tintara;
using tintara::color::Rgb;

// The window as a Scheme: scheme() reads what the panels show, and schemeChanged tells of each
// user action once, after its whole cascade.
class tst_SchemeChanged : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void oncePerActionAfterItsCascade_data();
    void oncePerActionAfterItsCascade();
    void anActionThatChangesNothingTellsNothing_data();
    void anActionThatChangesNothingTellsNothing();
    void schemeReadsTheChosenNameTheShownColorsAndTheNotes();
    void commandsTakeColorsAndSchemes();
    void aStoredSchemeReachesTheLibraryAndThePanelsThatSaveIt();

private:
    // Owns everything the window needs for one test function. cleanup() releases it, so the next
    // init() starts again from a new environment and a new window.
    std::unique_ptr<TestEnvironment> m_env;
    // Taken from m_env in init(). It is only used between init() and cleanup(), while the
    // environment it came from is alive.
    Window1 *w = nullptr;
};

namespace {

// Sends a drag-enter and then a drop at (5, 5) with a copy action, in the order a real drag
// delivers them. It deletes data after both events, so the caller hands over the mime data it
// passes in.
void drop(ColorPanel *target, QMimeData *data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    delete data;
}

// What is out of step in the window: a slider, a Hex Out text or a fill that does not follow its
// value fields, or Left and Right that do not follow Top in Automatic mode. Empty when whole.
QString inconsistency(Window1 *w, bool fillsFollowFields)
{
    // Panel p owns EditField and Slider entries 3p to 3p+2. For example, panel 1 uses entries 3, 4
    // and 5, and a mismatch at Slider[4] is reported one-based as "Slider5".
    const MainWindowControls &c = controls(w);
    std::array<Rgb, 3> fields;
    for (int p = 0; p < 3; ++p) {
        int v[3];
        for (int i = 0; i < 3; ++i) {
            v[i] = c.EditField[3 * p + i]->text().toInt();
            if (c.Slider[3 * p + i]->value() != v[i])
                return QStringLiteral("Slider%1 at %2, its field says %3")
                    .arg(3 * p + i + 1)
                    .arg(c.Slider[3 * p + i]->value())
                    .arg(v[i]);
        }
        // The three field values make the color that Hex Out and, when asked, the panel's fill
        // must show.
        fields[p] = Rgb {v[0], v[1], v[2]};
        if (c.HexOut[p]->text() != fields[p].hex())
            return QStringLiteral("Hex Out %1 shows %2, its fields say %3")
                .arg(p)
                .arg(c.HexOut[p]->text(), fields[p].hex());
        // The fill is compared only when the data row says it follows the fields. Otherwise only
        // sliders and Hex Out are held to the fields.
        if (fillsFollowFields && toRgb(c.panels[p]->fill()) != fields[p])
            return QStringLiteral("panel %1 shows %2, its fields say %3")
                .arg(p)
                .arg(toRgb(c.panels[p]->fill()).hex(), fields[p].hex());
    }
    // Checked after the loop because it needs all three colors. With Complement checked, Left must
    // be Top's leftCompanion and Right its rightCompanion.
    if (c.Complement->isChecked()
        && (fields[1] != fields[0].leftCompanion() || fields[2] != fields[0].rightCompanion()))
        return QStringLiteral("Left and Right do not follow Top");
    // An empty string means every control agreed.
    return {};
}

// Choosing the demo scheme first gives a known Top before the Complement click switches to
// Automatic mode.
void automatic(Window1 *w)
{
    chooseDemoScheme(w);
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
}

} // namespace

void tst_SchemeChanged::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_SchemeChanged::cleanup()
{
    m_env.reset();
}

void tst_SchemeChanged::oncePerActionAfterItsCascade_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<Step>("act");
    QTest::addColumn<bool>("fillsFollowFields");

    // One row per entry of mainWindowActions(), named after the action. Each row carries its
    // set-up step, the action itself, and whether the fills follow the fields for it.
    for (const MainWindowAction &action : mainWindowActions())
        QTest::newRow(qPrintable(action.name))
            << action.setUp << action.act << action.fillsFollowFields;
}

void tst_SchemeChanged::oncePerActionAfterItsCascade()
{
    QFETCH(Step, setUp);
    QFETCH(Step, act);
    QFETCH(bool, fillsFollowFields);
    // Runs before the connection and the spy exist, so signals caused by the set-up are neither
    // checked nor counted.
    setUp(w);

    // Whoever hears the signal must find the window whole: no panel halfway through its cascade.
    QString whenTold = QStringLiteral("not told");
    // Connected before the spy, and the lambda runs inside the emission. It therefore records the
    // window's state at the moment of telling, not after the action returns. If the signal never
    // comes, whenTold keeps "not told".
    connect(
        w, &Window1::schemeChanged, this, [&] { whenTold = inconsistency(w, fillsFollowFields); });
    // Taken after setUp, so the comparison below requires that the action itself changed the
    // scheme.
    const tintara::Scheme before = w->scheme();
    QSignalSpy told(w, &Window1::schemeChanged);
    act(w);

    QCOMPARE(told.count(), 1);
    QVERIFY2(whenTold.isEmpty(), qPrintable(whenTold));
    // The signal's first argument is the Scheme it tells of.
    const auto carried = told.first().first().value<tintara::Scheme>();
    QVERIFY(carried != before);
    // Nothing changed after the signal: it came at the end of the action.
    QCOMPARE(carried, w->scheme());
    // Colors are read from each panel's fill and notes from each Comment field, not from the value
    // fields.
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(carried.colors[p], toRgb(controls(w).panels[p]->fill()));
        QCOMPARE(carried.notes[p], controls(w).Comment[p]->text());
    }
}

void tst_SchemeChanged::anActionThatChangesNothingTellsNothing_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<Step>("act");
    // Used as both set-up and action: the first click happens before the spy and the second is the
    // one measured.
    const Step blend = [](Window1 *w) { QTest::mouseClick(controls(w).Blend, Qt::LeftButton); };
    const Step none = [](Window1 *) {};
    QTest::newRow("choosing the shown scheme again") << none << Step(chooseDemoScheme);
    QTest::newRow("Blend after Blend") << blend << blend;
    QTest::newRow("Manual mode again")
        << none << Step([](Window1 *w) { QTest::mouseClick(controls(w).Manual, Qt::LeftButton); });
    QTest::newRow("Save Scheme") << none << Step([](Window1 *w) {
        QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    });
    QTest::newRow("a swatch's color") << none << Step([](Window1 *w) {
        // Queues a color for the fake platform to answer with, then clicks swatch 4. A swatch is
        // not one of the three panels the scheme reads.
        static_cast<FakePlatform &>(Platform::current()).chosenColors << QColor(1, 2, 3);
        QTest::mouseClick(controls(w).RoundRectangle[4], Qt::LeftButton);
    });
    QTest::newRow("another scheme's name") << none << Step([](Window1 *w) {
        // The demo scheme is number 1, shown in SchemeName[0]. SchemeName[5] belongs to scheme 6,
        // so typing in it leaves the chosen scheme's name alone.
        controls(w).SchemeName[5]->setFocus();
        QTest::keyClicks(controls(w).SchemeName[5], QStringLiteral("x"));
    });
}

void tst_SchemeChanged::anActionThatChangesNothingTellsNothing()
{
    QFETCH(Step, setUp);
    QFETCH(Step, act);
    // Every row starts from the demo scheme. That is why "choosing the shown scheme again" chooses
    // an already shown scheme.
    chooseDemoScheme(w);
    setUp(w);
    QSignalSpy told(w, &Window1::schemeChanged);
    act(w);
    QCOMPARE(told.count(), 0);
}

void tst_SchemeChanged::schemeReadsTheChosenNameTheShownColorsAndTheNotes()
{
    // Before any scheme is chosen, the window reads as a default Scheme.
    QCOMPARE(w->scheme(), tintara::Scheme());
    chooseDemoScheme(w);
    tintara::Scheme demo = w->scheme();
    QCOMPARE(demo.name, QStringLiteral("Demo Scheme"));
    QCOMPARE(demo.colors,
        (std::array<Rgb, 3> {Rgb {252, 254, 202}, Rgb {230, 218, 12}, Rgb {153, 78, 6}}));
    QCOMPARE(demo.notes, (std::array<QString, 3> {"Main Color", "Accent #1", "Accent #2"}));
    // The demo scheme is row 1 of the library.
    QCOMPARE(demo, tintara::Scheme::fromRow(w->library().row(1)));

    // A drop changes what a panel shows, and the scheme is what the panels show.
    drop(controls(w).panels[Window1::Right], controls(w).RoundRectangle[0]->dragData());
    QCOMPARE(w->scheme().color(Role::Right), (Rgb {255, 255, 255}));
    // EditField[6] is Right's red (3 × 2 + 0). It still says 153, the demo's Right red, while the
    // fill is white, and scheme() follows the fill.
    QCOMPARE(controls(w).EditField[6]->text(), QStringLiteral("153"));
}

void tst_SchemeChanged::commandsTakeColorsAndSchemes()
{
    automatic(w);
    QSignalSpy told(w, &Window1::schemeChanged);
    // The nullopt keeps Left as shown: {202, 252, 254}, which Automatic mode made of the demo Top.
    // Because Manual mode is set first, Left does not follow the new Top {1, 2, 3}.
    w->setColors({Rgb {1, 2, 3}, std::nullopt, Rgb {7, 8, 9}});
    QCOMPARE(told.count(), 1);
    QVERIFY2(controls(w).Manual->isChecked(), "Manual mode comes first, as choosing a scheme");
    QCOMPARE(w->scheme().colors,
        (std::array<Rgb, 3> {Rgb {1, 2, 3}, Rgb {202, 252, 254}, Rgb {7, 8, 9}}));
    // EditField[2] is Top's blue.
    QCOMPARE(controls(w).EditField[2]->text(), QStringLiteral("3"));
    QCOMPARE(w->scheme().notes[0], QStringLiteral("Main Color"));

    tintara::Scheme other;
    other.colors = {Rgb {10, 10, 10}, Rgb {20, 20, 20}, Rgb {30, 30, 30}};
    other.notes = {"Walls", "", "Door"};
    other.name = QStringLiteral("Not taken");
    // Takes the colors and notes but not the name, as the next comparison shows.
    w->showScheme(other);
    QCOMPARE(told.count(), 2);
    other.name = QStringLiteral("Demo Scheme"); // the name field is the library's
    QCOMPARE(w->scheme(), other);
    // Right is {30, 30, 30}, and 30 is 1E in hex.
    QCOMPARE(controls(w).HexOut[2]->text(), QStringLiteral("1E1E1E"));
}

// A scheme stored from elsewhere (tintara --import) is in the library and on disk at once; when
// it is the chosen one the panels show it too, so that Save Scheme keeps it.
void tst_SchemeChanged::aStoredSchemeReachesTheLibraryAndThePanelsThatSaveIt()
{
    // Button index 2 chooses scheme 3; the numbers are one-based.
    controls(w).SchemeButton[2]->click();
    const int chosen = w->chosenScheme();
    QCOMPARE(chosen, 3);
    const tintara::Scheme before = w->scheme();
    QSignalSpy told(w, &Window1::schemeChanged);
    // A row is 13 strings, the same 13 lines per scheme that the data file holds below.
    const tintara::Scheme::Row other
        = {"Elsewhere", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c"};
    const int otherNumber = 5;
    QCOMPARE(w->storeScheme(otherNumber, other), std::nullopt);
    // Storing into a scheme that is not chosen changes only its name field, so the panels and the
    // signal stay quiet.
    QCOMPARE(told.count(), 0);
    QCOMPARE(w->scheme(), before);
    QCOMPARE(controls(w).SchemeName[otherNumber - 1]->text(), QStringLiteral("Elsewhere"));

    const tintara::Scheme::Row row
        = {"Imported", "10", "20", "30", "40", "50", "60", "70", "80", "90", "x", "y", "z"};
    // The chosen scheme is replaced, so the panels take the row and the window tells once.
    QCOMPARE(w->storeScheme(chosen, row), std::nullopt);
    QCOMPARE(told.count(), 1);
    QCOMPARE(w->scheme(), tintara::Scheme::fromRow(row));
    QCOMPARE(w->library().row(chosen), row);
    QCOMPARE(w->library().row(otherNumber), other);
    const QString dataFile = m_env->preferencesFile(QStringLiteral("tintaradata.txt"));
    // Re-reads the file on each call, giving an empty list when it cannot be opened.
    const auto lines = [&dataFile] {
        QFile file(dataFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n')
                                              : QStringList();
    };
    QCOMPARE(lines().mid((chosen - 1) * 13, 13), QStringList(row.begin(), row.end()));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    QCOMPARE(lines().mid((chosen - 1) * 13, 13), QStringList(row.begin(), row.end()));
    QCOMPARE(lines().mid((otherNumber - 1) * 13, 13), QStringList(other.begin(), other.end()));
}

QTEST_MAIN(tst_SchemeChanged)
#include "tst_schemechanged.moc"
