// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "mainwindow/window1.h"
#include "scaleswindow/contrastgridmodel.h"
#include "scaleswindow/scaleswatch.h"
#include "scaleswindow/scaleswindow.h"
#include "scheme/check.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QTableView>
#include <QTest>

using namespace tintara;
using color::Rgb;

namespace {

// Drives the Color Scales window inside a full test environment with a main window, reaching its
// widgets by object name and checking them against the color library's own functions. Each test
// opens the window through the Scheme menu with open(), changes Top through the main window's edit
// fields with setTop(), and expects the window to follow at once. init builds a fresh environment
// with Top at 51, 102, 204 before every test and cleanup drops it, so only what the window keeps
// for its next opening carries between windows. ScaleKeys holds the first word of each swatch's
// object name, indexed by scale: 0 Top, 1 Left, 2 Right, 3 Neutral.
constexpr std::array<const char *, 4> ScaleKeys = {"Top", "Left", "Right", "Neutral"};

// Finds a swatch by its scale key and step name; for example scale 0 and step 6 look for "Top "
// followed by ScaleStepNames[6]. findChild yields nullptr when no swatch has that name.
ScaleSwatch *swatchOf(QWidget *window, int scale, int step)
{
    return window->findChild<ScaleSwatch *>(QStringLiteral("%1 %2")
                                                .arg(QLatin1String(ScaleKeys[size_t(scale)]))
                                                .arg(color::ScaleStepNames[size_t(step)]));
}

} // namespace

// The Color Scales window through the running program: opened from the Scheme menu, following
// the main window, its background and grid chosen with its own controls, its swatches copied.
class tst_ScalesWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsTheScalesOfTheMainWindowAndFollowsIt();
    void backgroundsMeasureEveryStep_data();
    void backgroundsMeasureEveryStep();
    void gridVerdictsAreTheChecks_data();
    void gridVerdictsAreTheChecks();
    void aSwatchCopiesItsHexAndDragsItsColor();
    void theChoicesAreKeptForTheNextWindow();

private:
    // Triggers the Scheme menu's Color Scales action and returns whatever ScalesWindow::existing()
    // then reports. A window that is not exposed in time is only warned about, not failed, and a
    // null result is passed back for the caller to verify.
    ScalesWindow *open()
    {
        w->menuBar()->findChild<QAction *>("SchemeColorScales")->trigger();
        ScalesWindow *window = ScalesWindow::existing();
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("the window was not exposed");
        return window;
    }
    // Types the three channels into the main window's first three edit fields; the tests expect
    // w->scheme().colors[0] to hold them straight away, with no confirming step.
    void setTop(int r, int g, int b)
    {
        controls(w).EditField[0]->setText(QString::number(r));
        controls(w).EditField[1]->setText(QString::number(g));
        controls(w).EditField[2]->setText(QString::number(b));
    }

    // Owns the environment for one test function; init makes it and takes w from it, and cleanup
    // resets it.
    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

// QtTest runs init before each test function, so every test starts with Top at 51, 102, 204, the
// color the "Top's color" row of backgroundsMeasureEveryStep expects as its background.
void tst_ScalesWindow::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
    setTop(51, 102, 204);
}

// Drops the environment after each test, so the next init starts from a new main window.
void tst_ScalesWindow::cleanup()
{
    m_env.reset();
}

void tst_ScalesWindow::showsTheScalesOfTheMainWindowAndFollowsIt()
{
    ScalesWindow *window = open();
    QVERIFY(window);
    // Returns an empty string when every swatch matches and otherwise a message naming the first
    // mismatch, so QCOMPARE against QString() prints what went wrong. For each of the four scales
    // and every step it checks the color, the hex at the start of the text and the own frame: a
    // framed swatch must be on one of the three panel scales and equal that panel's color exactly.
    const auto compareSwatches = [window](const std::array<Rgb, 3> &colors) {
        const color::SchemeScales expected = color::schemeScales(colors);
        int own = 0;
        for (int s = 0; s < 4; ++s) {
            for (int i = 0; i < color::ScaleSize; ++i) {
                const ScaleSwatch *swatch = swatchOf(window, s, i);
                const color::ScaleStep &step = expected[size_t(s)].steps[size_t(i)];
                if (swatch->color() != step.rgb)
                    return QStringLiteral("%1 shows #%2, not #%3")
                        .arg(swatch->objectName(), swatch->color().hex(), step.rgb.hex());
                if (!swatch->text().startsWith(u'#' + step.rgb.hex()))
                    return swatch->objectName() + QStringLiteral(" reads ") + swatch->text();
                if (swatch->isOwn()) {
                    ++own;
                    // The neutral scale (s == 3) has no panel color behind it, so none of its
                    // swatches may be framed as its own.
                    if (s == 3 || swatch->color() != colors[size_t(s)])
                        return swatch->objectName() + QStringLiteral(" is framed as its own");
                }
            }
        }
        // Each panel's color, kept exactly, is framed once.
        return own == 3 ? QString() : QStringLiteral("%1 framed swatches").arg(own);
    };
    QCOMPARE(compareSwatches(w->scheme().colors), QString());

    // A change in the main window shows at once, with no step of its own.
    setTop(200, 40, 60);
    // The scheme itself must hold the new Top before the swatches are compared with it, or stale
    // swatches could match a stale scheme.
    QCOMPARE(w->scheme().colors[0], (Rgb {200, 40, 60}));
    QCOMPARE(compareSwatches(w->scheme().colors), QString());
}

// choice is the Background index to pick, or -1 to type the hex in typed instead; background is
// the color the window must then use, and darkening is what the Top scale must report, true here
// only for the two light backgrounds.
void tst_ScalesWindow::backgroundsMeasureEveryStep_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<bool>("darkening");
    QTest::newRow("white") << 0 << QString() << Rgb {255, 255, 255} << true;
    QTest::newRow("dark") << 1 << QString() << ScalesWindow::DarkBackground << false;
    QTest::newRow("black") << 2 << QString() << Rgb {0, 0, 0} << false;
    QTest::newRow("Top's color") << 3 << QString() << Rgb {51, 102, 204} << false;
    QTest::newRow("a hex typed, which chooses Hex")
        << -1 << "#f5f5f4" << Rgb {245, 245, 244} << true;
}

void tst_ScalesWindow::backgroundsMeasureEveryStep()
{
    QFETCH(int, choice);
    QFETCH(QString, typed);
    QFETCH(Rgb, background);
    QFETCH(bool, darkening);
    ScalesWindow *window = open();
    auto *choiceBox = window->findChild<QComboBox *>("Background");
    auto *hex = window->findChild<QLineEdit *>("BackgroundHex");
    // From another choice first, so that each row is a change.
    choiceBox->setCurrentIndex(choice == 2 ? 0 : 2);
    // A choice of -1 types over the hex field instead of using the box, and the box must then move
    // to Hex by itself.
    if (choice >= 0) {
        choiceBox->setCurrentIndex(choice);
        // The field shows the background chosen, ready to be typed over.
        QCOMPARE(hex->text(), u'#' + background.hex());
    } else {
        // Selecting first makes the typed text replace the field's current hex rather than add to
        // it.
        hex->selectAll();
        QTest::keyClicks(hex, typed);
        QCOMPARE(choiceBox->currentIndex(), int(ScalesWindow::Background::Hex));
    }
    QCOMPARE(window->background(), background);
    // Only the Top scale's darkening is read; the rows give it as true for white and #f5f5f4 and
    // false for dark, black and 51, 102, 204.
    QCOMPARE(window->scales()[0].darkening, darkening);
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < color::ScaleSize; ++i) {
            const ScaleSwatch *swatch = swatchOf(window, s, i);
            // The second line is the swatch's own contrast against the background chosen.
            const QString contrast
                = contrastText(color::contrastRatio(swatch->color(), background));
            // section(u'\n', 1) takes everything after the first line break, so a swatch with a
            // single line cannot pass.
            QVERIFY2(swatch->text().section(u'\n', 1).startsWith(contrast),
                qPrintable(swatch->objectName() + u' ' + swatch->text() + u' ' + contrast));
        }
    }
    // Only the Top row goes on to move Top: 240, 200 and 40 are F0, C8 and 28 in hex, so the field
    // must read #F0C828 without the box being touched.
    if (choice == int(ScalesWindow::Background::Top)) {
        // A panel's color as background moves with the panel.
        setTop(240, 200, 40);
        QCOMPARE(window->background(), (Rgb {240, 200, 40}));
        QCOMPARE(hex->text(), QStringLiteral("#F0C828"));
    }
}

// scale is the GridScale index for the rows and against the GridAgainst index; columns is the
// scale index whose steps the columns must show, which the rows give as the scale itself for
// against 0 and the neutral scale, 3, for against 1.
void tst_ScalesWindow::gridVerdictsAreTheChecks_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("against");
    QTest::addColumn<int>("columns");
    QTest::newRow("Top with itself") << 0 << 0 << 0;
    QTest::newRow("Left with the neutral scale") << 1 << 1 << 3;
    QTest::newRow("Right with itself") << 2 << 0 << 2;
    QTest::newRow("the neutral scale with itself") << 3 << 0 << 3;
}

void tst_ScalesWindow::gridVerdictsAreTheChecks()
{
    QFETCH(int, scale);
    QFETCH(int, against);
    QFETCH(int, columns);
    ScalesWindow *window = open();
    // With the dark background chosen, the grid must still match checks made from the two step
    // colors alone, with no background in them.
    window->findChild<QComboBox *>("Background")->setCurrentIndex(1);
    window->findChild<QComboBox *>("GridScale")->setCurrentIndex(scale);
    window->findChild<QComboBox *>("GridAgainst")->setCurrentIndex(against);
    auto *view = window->findChild<QTableView *>("Grid");
    const QAbstractItemModel *model = view->model();
    QCOMPARE(model->rowCount(), color::ScaleSize);
    QCOMPARE(model->columnCount(), color::ScaleSize);
    // Counts the cells of each verdict, indexed by the verdict's value.
    std::array<int, 4> seen {};
    for (int r = 0; r < color::ScaleSize; ++r) {
        for (int c = 0; c < color::ScaleSize; ++c) {
            // The pair as a scheme of its own, judged by the check.
            Scheme pair;
            // The row step as Top and the column step as Left make pairs[0], the Top and Left
            // pair, the one to compare; Right is a default Rgb and plays no part in that pair.
            pair.colors = {window->scales()[size_t(scale)].steps[size_t(r)].rgb,
                window->scales()[size_t(columns)].steps[size_t(c)].rgb, Rgb {}};
            const PairFigures figures = checkScheme(pair).pairs[0];
            const QModelIndex cell = model->index(r, c);
            // The cell shows only the verdict's mark; the contrast figure is found in its
            // accessible text.
            QCOMPARE(cell.data().toString(), ContrastGridModel::verdictMark(figures.verdict));
            QVERIFY(cell.data(Qt::AccessibleTextRole)
                        .toString()
                        .contains(contrastText(figures.contrast)));
            ++seen[size_t(figures.verdict)];
        }
    }
    // A scale against itself or the neutral one spans every verdict.
    for (int count : seen)
        QVERIFY(count > 0);
    // Row 0 is named after the rows' scale followed by " 50", the neutral scale as Neutral, so the
    // header follows the GridScale choice.
    const QString rowsName = model->headerData(0, Qt::Vertical).toString();
    QCOMPARE(rowsName,
        scale < 3 ? roleName(Roles[size_t(scale)]) + QStringLiteral(" 50")
                  : QStringLiteral("Neutral 50"));
}

void tst_ScalesWindow::aSwatchCopiesItsHexAndDragsItsColor()
{
    ScalesWindow *window = open();
    auto *status = window->findChild<QLabel *>("Status");
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Cleared first so the copy has to put its text there, rather than leave what an earlier test
    // copied.
    clipboard->clear();

    ScaleSwatch *clicked = swatchOf(window, 0, 6);
    QTest::mouseClick(clicked, Qt::LeftButton);
    const QString hex = u'#' + clicked->color().hex();
    QCOMPARE(clipboard->text(), hex);
    // The copy also carries the color as MIME color data, equal channel by channel.
    QCOMPARE(qvariant_cast<QColor>(clipboard->mimeData()->colorData()),
        QColor(clicked->color().red, clicked->color().green, clicked->color().blue));
    QCOMPARE(status->text(), QStringLiteral("Copied ") + hex);

    // Ctrl+C on the swatch that has the focus, and its context menu's item.
    ScaleSwatch *focused = swatchOf(window, 3, 9);
    // Focus can reach the swatch only once the window is active, which may come later, hence
    // QTRY_VERIFY's waiting rather than a plain check.
    window->activateWindow();
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u'#' + focused->color().hex());
    ScaleSwatch *menu = swatchOf(window, 2, 0);
    // With ActionsContextMenu the widget's own actions make up its context menu, so CopyHex being
    // among them puts it in that menu.
    QCOMPARE(menu->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction *copyHex = menu->findChild<QAction *>("CopyHex");
    QVERIFY(menu->actions().contains(copyHex));
    copyHex->trigger();
    QCOMPARE(clipboard->text(), u'#' + menu->color().hex());

    // A drag carries the same: text for text fields, Qt's color for color wells.
    const std::unique_ptr<QMimeData> dragged(clicked->mimeData());
    // The drag data comes from the first swatch clicked, so it must carry the same hex that was
    // copied at the start.
    QCOMPARE(dragged->text(), hex);
    QVERIFY(dragged->hasColor());
    // QColor::name() gives a lower-case #rrggbb, so it is upper-cased to match the swatch's hex.
    QCOMPARE(qvariant_cast<QColor>(dragged->colorData()).name().toUpper(), hex);
}

void tst_ScalesWindow::theChoicesAreKeptForTheNextWindow()
{
    ScalesWindow *window = open();
    // Each choice made here must come back after the window is gone: Hex with #202830 typed, Right
    // as rows and the neutral scale as columns.
    window->findChild<QComboBox *>("Background")
        ->setCurrentIndex(int(ScalesWindow::Background::Hex));
    QLineEdit *hex = window->findChild<QLineEdit *>("BackgroundHex");
    hex->selectAll();
    QTest::keyClicks(hex, "#202830");
    window->findChild<QComboBox *>("GridScale")->setCurrentIndex(2);
    window->findChild<QComboBox *>("GridAgainst")->setCurrentIndex(1);
    window->close();
    // Delivering the pending deferred deletions lets the closed window be destroyed here, so
    // existing() must then report none and the next open() builds a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ScalesWindow::existing());

    window = open();
    QCOMPARE(window->findChild<QComboBox *>("Background")->currentIndex(),
        int(ScalesWindow::Background::Hex));
    QCOMPARE(window->background(), (Rgb {0x20, 0x28, 0x30}));
    QCOMPARE(window->findChild<QComboBox *>("GridScale")->currentIndex(), 2);
    QCOMPARE(window->findChild<QComboBox *>("GridAgainst")->currentIndex(), 1);
    // The grid shown is the one chosen: Right's steps with the neutral scale's.
    QCOMPARE(window->grid()[0][0].contrast,
        color::contrastRatio(window->scales()[2].steps[0].rgb, window->scales()[3].steps[0].rgb));
}

// QTEST_MAIN builds a QApplication, which the widgets and the clipboard here need.
QTEST_MAIN(tst_ScalesWindow)
#include "tst_scaleswindow.moc"
