// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/window1.h"
#include "scheme/check.h"
#include "suggest/suggestioncard.h"
#include "suggest/suggestwindow.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace tintara;

// The Suggest Schemes window through the running program: opened from the Scheme menu, its
// requirements set with its own controls, a suggestion pressed into the main window.
class tst_SuggestWindow : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from a fresh environment and main window, with the top color set to 51,
    // 102, 204 through the edit fields, which is #3366CC (0x33, 0x66, 0xCC), the hex the lock
    // check in opensFromTheMenuWithTheMainWindowsScheme expects.
    void init();
    void cleanup();

    void opensFromTheMenuWithTheMainWindowsScheme();
    void everySuggestionMeetsTheRequirements_data();
    void everySuggestionMeetsTheRequirements();
    void pressingASuggestionSetsTheMainWindow();
    void anImpossibleRequestShowsWhy();
    void spaceDrawsAnotherBoardAndBoardsComeBack();
    void theChoicesAreKeptForTheNextWindow();
    void aDragInTheMainWindowMakesTheLastBoardOnly();
    void aSuggestionDragsOutAsItsThreeColors();
    void theCardsHoldTheirFigures();

private:
    // Warns rather than fails because QVERIFY returns from the function and cannot be used in one
    // that returns a pointer; callers check the result with QVERIFY(window) themselves, and a null
    // window means the menu action did not open one.
    SuggestWindow *open()
    {
        w->menuBar()->findChild<QAction *>("SchemeSuggestSchemes")->trigger();
        SuggestWindow *window = SuggestWindow::existing();
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("the window was not exposed");
        if (window && !settled(window))
            qWarning("the first board was not made");
        return window;
    }
    // Boards are made on a worker: true once the board of what was last asked is shown.
    static bool settled(SuggestWindow *window)
    {
        // Polls while processing events for up to 20000 ms and returns false on timeout, so each
        // caller wraps it in QVERIFY.
        return QTest::qWaitFor([window] { return !window->busy(); }, 20000);
    }
    void setTop(int r, int g, int b)
    {
        // Edit fields 0, 1 and 2 take red, green and blue as decimal text, e.g. setTop(0x77, 0x77,
        // 0x77) writes "119" into each.
        controls(w).EditField[0]->setText(QString::number(r));
        controls(w).EditField[1]->setText(QString::number(g));
        controls(w).EditField[2]->setText(QString::number(b));
    }
    // The suggestion buttons shown, in board order.
    static QList<QToolButton *> shownSuggestions(SuggestWindow *window)
    {
        QList<QToolButton *> shown;
        // Buttons are named "Suggestion 1" up to "Suggestion MaxSuggestions", counting from 1;
        // isVisibleTo(window) skips the hidden ones, so the list's length can be compared with the
        // number of suggestions.
        for (int i = 1; i <= MaxSuggestions; ++i) {
            auto *button = window->findChild<QToolButton *>(QStringLiteral("Suggestion %1").arg(i));
            if (button && button->isVisibleTo(window))
                shown << button;
        }
        return shown;
    }

    // Owns the environment and with it the main window; reset in cleanup, so w is valid only
    // between init and cleanup.
    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

void tst_SuggestWindow::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
    setTop(51, 102, 204);
}

void tst_SuggestWindow::cleanup()
{
    m_env.reset();
}

void tst_SuggestWindow::opensFromTheMenuWithTheMainWindowsScheme()
{
    SuggestWindow *window = open();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The request starts from the main window's scheme; by default Top is locked and Left is not,
    // and one board has been made.
    QCOMPARE(window->request().colors, w->scheme().colors);
    QVERIFY(window->findChild<QCheckBox *>("LockTop")->isChecked());
    QVERIFY(!window->findChild<QCheckBox *>("LockLeft")->isChecked());
    QCOMPARE(window->boards(), 1);
    QCOMPARE(shownSuggestions(window).size(), qsizetype(window->suggestions().size()));
    QVERIFY(!window->suggestions().empty());
    // The refusal label stays hidden while there are suggestions to show.
    QVERIFY(!window->findChild<QLabel *>("Refusal")->isVisibleTo(window));
    // Top is locked: every suggestion keeps it.
    for (const Suggestion &suggestion : window->suggestions())
        QCOMPARE(suggestion.colors[0].hex(), QStringLiteral("3366CC"));
}

// choices and items are parallel lists: items[i] is the index set on the choice box named
// choices[i]; checked names check boxes that start unchecked and are clicked once.
void tst_SuggestWindow::everySuggestionMeetsTheRequirements_data()
{
    // Controls to set, by name: a choice box gets the item at the index, a check box is checked.
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("checked");
    // TopLeftContrast at 2 and LeftRightContrast at 1 become thresholds 4.5 and 3 in the table
    // used by everySuggestionMeetsTheRequirements.
    QTest::newRow("AA between Top and Left, 3:1 between Left and Right") << QStringList {
        "TopLeftContrast", "LeftRightContrast"} << QList<int> {2, 1} << QStringList {};
    QTest::newRow("LRV 30 apart everywhere, Top and Right 3:1")
        << QStringList {"TopRightContrast"} << QList<int> {1}
        << QStringList {"TopLeftLrv", "TopRightLrv", "LeftRightLrv"};
    QTest::newRow("distinct for color-blind eyes, muted")
        << QStringList {"Mood"} << QList<int> {1} << QStringList {"ColorBlindSafe"};
    QTest::newRow("triadic on the perceptual wheel, vivid")
        << QStringList {"Harmony", "Wheel", "Mood"} << QList<int> {5, 2, 2} << QStringList {};
    // LockLeft in checked also makes the test unlock Top first, so only Left is locked in this
    // row.
    QTest::newRow("Top unlocked, Left locked, light, AA between Left and Right") << QStringList {
        "Mood", "LeftRightContrast"} << QList<int> {3, 2} << QStringList {"LockLeft"};
}

void tst_SuggestWindow::everySuggestionMeetsTheRequirements()
{
    QFETCH(QStringList, choices);
    QFETCH(QList<int>, items);
    QFETCH(QStringList, checked);
    SuggestWindow *window = open();
    QVERIFY(window);
    // Assumes items has at least as many entries as choices; each index is set before any check
    // box is clicked.
    for (qsizetype i = 0; i < choices.size(); ++i) {
        auto *box = window->findChild<QComboBox *>(choices[i]);
        QVERIFY2(box, qPrintable(choices[i]));
        box->setCurrentIndex(items[i]);
    }
    // Top starts locked, so it is clicked off before LockLeft is clicked on in the loop below.
    if (checked.contains("LockLeft"))
        window->findChild<QCheckBox *>("LockTop")->click();
    // click() toggles, so each named box ends checked only because it starts unchecked.
    for (const QString &name : checked) {
        auto *box = window->findChild<QCheckBox *>(name);
        QVERIFY2(box, qPrintable(name));
        box->click();
    }
    // Every change may start a new board on the worker; waiting until settled makes the checks
    // below judge the board of the final request.
    QVERIFY(settled(window));
    const SuggestRequest request = window->request();
    // When the board is empty, the refusal label's text is printed to say why.
    QVERIFY2(
        !window->suggestions().empty(), qPrintable(window->findChild<QLabel *>("Refusal")->text()));
    QCOMPARE(shownSuggestions(window).size(), qsizetype(window->suggestions().size()));

    // Each suggestion is judged here by the check's own figures, as the check pane shows them.
    const Requirements &asked = request.requirements;
    // Indexed by the contrast level as an int: 0 gives 1 (any ratio passes), 1 gives 3:1, 2 gives
    // 4.5:1 for AA, 3 gives 7:1 for AAA.
    const double thresholds[] = {1, 3, 4.5, 7};
    for (const Suggestion &suggestion : window->suggestions()) {
        Scheme scheme;
        scheme.colors = suggestion.colors;
        const SchemeCheck check = checkScheme(scheme);
        const QString what = suggestion.colors[0].hex() + QLatin1Char(' ')
            + suggestion.colors[1].hex() + QLatin1Char(' ') + suggestion.colors[2].hex();
        // Pair p lines up with asked.contrast[p] and asked.lrvDifference[p]; TopRightContrast
        // reads back as contrast[1], so pair 1 is Top and Right.
        for (size_t p = 0; p < 3; ++p) {
            const PairFigures &pair = check.pairs[p];
            QVERIFY2(pair.contrast >= thresholds[int(asked.contrast[p])], qPrintable(what));
            if (asked.lrvDifference[p])
                QVERIFY2(pair.lrvDifference >= 30, qPrintable(what));
            // Color-blind safety asks a ΔE of at least 10 both to normal vision and in every entry
            // of deltaEFor.
            if (asked.colorBlindSafe) {
                QVERIFY2(pair.deltaE >= 10, qPrintable(what));
                for (double deltaE : pair.deltaEFor)
                    QVERIFY2(deltaE >= 10, qPrintable(what));
            }
        }
        for (size_t c = 0; c < 3; ++c) {
            // A locked color must come back unchanged and is exempt from the mood's box, so the
            // locked #3366CC need not lie in it.
            if (request.locked[c]) {
                QCOMPARE(suggestion.colors[c], request.colors[c]);
                continue;
            }
            const color::Oklch oklch = color::toOklch(suggestion.colors[c]);
            const MoodBox box = moodBox(asked.mood);
            // The 1e-9 margin keeps a color on the box's very edge from failing through rounding
            // in the conversion to Oklch.
            QVERIFY2(oklch.l >= box.minLightness - 1e-9 && oklch.l <= box.maxLightness + 1e-9
                    && oklch.c >= box.minChroma - 1e-9 && oklch.c <= box.maxChroma + 1e-9,
                qPrintable(what));
        }
        // Harmony is optional; when asked, the fit on the chosen wheel must count three hues, name
        // that harmony and stay within HarmonyTolerance.
        if (asked.harmony) {
            const color::HarmonyFit &fit = check.harmonies[size_t(asked.wheel)];
            QVERIFY2(fit.hues == 3, qPrintable(what));
            QCOMPARE(fit.harmony, *asked.harmony);
            QVERIFY2(fit.error <= HarmonyTolerance, qPrintable(what));
        }
    }
}

void tst_SuggestWindow::pressingASuggestionSetsTheMainWindow()
{
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    SuggestWindow *window = open();
    QVERIFY(window);
    QVERIFY(window->suggestions().size() >= 2);
    // A copy of the board taken before the press, so the checks after it compare with what was
    // shown.
    const std::vector<Suggestion> board = window->suggestions();
    QSignalSpy changed(w, &Window1::schemeChanged);
    // Presses the second shown button; the main window must change its scheme exactly once, to
    // that suggestion's colors, and switch to Manual.
    QTest::mouseClick(shownSuggestions(window)[1], Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(w->scheme().colors, board[1].colors);
    QVERIFY(controls(w).Manual->isChecked());
    // The board stays for the next choice.
    QCOMPARE(window->suggestions().size(), board.size());
    QCOMPARE(window->suggestions()[0].colors, board[0].colors);
    // Pressing a suggestion makes no new board: the count stays at one.
    QCOMPARE(window->boards(), 1);
}

void tst_SuggestWindow::anImpossibleRequestShowsWhy()
{
    // A mid gray top, locked by default, for which the test expects 7:1 against Left to be refused
    // as impossible.
    setTop(0x77, 0x77, 0x77);
    SuggestWindow *window = open();
    QVERIFY(window);
    window->findChild<QComboBox *>("TopLeftContrast")->setCurrentIndex(3);
    QVERIFY(settled(window));
    auto *refusal = window->findChild<QLabel *>("Refusal");
    QVERIFY(refusal->isVisibleTo(window));
    QVERIFY(!window->findChild<QWidget *>("Board")->isVisibleTo(window));
    QVERIFY(window->suggestions().empty());
    // suggest() run directly on the same request must give the same refusal, and the label shows
    // its text verbatim.
    const std::optional<Refusal> why = suggest(window->request()).refusal;
    QVERIFY(why);
    QCOMPARE(why->kind, Refusal::Kind::Impossible);
    QCOMPARE(refusal->text(), why->text);
    QVERIFY2(refusal->text().contains("AAA (7:1)"), qPrintable(refusal->text()));
    // While the request is refused, More cannot draw another board.
    QVERIFY(!window->findChild<QPushButton *>("More")->isEnabled());
    // Back to AA: the board returns.
    window->findChild<QComboBox *>("TopLeftContrast")->setCurrentIndex(2);
    QVERIFY(settled(window));
    QVERIFY(!refusal->isVisibleTo(window));
    QVERIFY(!window->suggestions().empty());
}

void tst_SuggestWindow::spaceDrawsAnotherBoardAndBoardsComeBack()
{
    SuggestWindow *window = open();
    QVERIFY(window);
    // The window must be active so that the focus widget receiving Space is inside it.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    const std::vector<Suggestion> first = window->suggestions();
    // The first board uses FirstSeed; each Space adds one to the seed.
    QCOMPARE(window->seed(), SuggestWindow::FirstSeed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(settled(window));
    QCOMPARE(window->seed(), SuggestWindow::FirstSeed + 1);
    // Compares colors only, pair by pair; the four-iterator std::equal also requires both boards
    // to be the same length.
    const auto sameBoard = [](const std::vector<Suggestion> &a, const std::vector<Suggestion> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
            [](const Suggestion &x, const Suggestion &y) { return x.colors == y.colors; });
    };
    QVERIFY(!sameBoard(window->suggestions(), first));
    // From a suggestion too, the space bar draws another board rather than pressing it.
    QSignalSpy chosen(window, &SuggestWindow::suggestionChosen);
    // Focus is on a suggestion button, where Space would normally press it; no suggestionChosen
    // may be sent.
    shownSuggestions(window)[0]->setFocus();
    QTest::keyClick(shownSuggestions(window)[0], Qt::Key_Space);
    QVERIFY(settled(window));
    QCOMPARE(window->seed(), SuggestWindow::FirstSeed + 2);
    QCOMPARE(chosen.size(), 0);
    // A requirement changed and changed back starts again from the first seed: the same board.
    auto *lrv = window->findChild<QCheckBox *>("TopLeftLrv");
    // Two clicks leave the box as it was, yet the request counts as changed and the seed starts
    // again from FirstSeed, giving the first board again.
    lrv->click();
    lrv->click();
    QVERIFY(settled(window));
    QCOMPARE(window->seed(), SuggestWindow::FirstSeed);
    QVERIFY(sameBoard(window->suggestions(), first));
}

void tst_SuggestWindow::theChoicesAreKeptForTheNextWindow()
{
    SuggestWindow *window = open();
    QVERIFY(window);
    // Three choices changed before closing, then read back from a new window.
    window->findChild<QComboBox *>("TopRightContrast")->setCurrentIndex(2);
    window->findChild<QComboBox *>("Wheel")->setCurrentIndex(1);
    window->findChild<QCheckBox *>("LockRight")->click();
    window->close();
    // Delivers pending deferred deletions, so a window deleted on close is gone before open()
    // looks for an existing one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SuggestWindow *again = open();
    QVERIFY(again);
    QCOMPARE(again->findChild<QComboBox *>("TopRightContrast")->currentIndex(), 2);
    QCOMPARE(again->findChild<QComboBox *>("Wheel")->currentIndex(), 1);
    QVERIFY(again->findChild<QCheckBox *>("LockRight")->isChecked());
    // Index 2 of TopRightContrast is ContrastLevel::AA, stored in contrast[1].
    QCOMPARE(again->request().requirements.contrast[1], ContrastLevel::AA);
}

// A slider dragged in the main window changes the scheme at every step; the window never makes
// a board per step, and what it shows at the end is the board of the last step.
void tst_SuggestWindow::aDragInTheMainWindowMakesTheLastBoardOnly()
{
    SuggestWindow *window = open();
    QVERIFY(window);
    // From 0 to 240 in steps of 8 the slider takes 31 values; at most two more boards may be made
    // for all of them.
    const int before = window->boards();
    QSlider *red = controls(w).Slider[0];
    for (int value = 0; value <= 240; value += 8)
        red->setValue(value);
    QVERIFY(settled(window));
    QVERIFY2(
        window->boards() - before <= 2, qPrintable(QString::number(window->boards() - before)));
    QCOMPARE(window->request().colors, w->scheme().colors);
    QVERIFY(!window->suggestions().empty());
    for (const Suggestion &suggestion : window->suggestions())
        QCOMPARE(suggestion.colors[0], w->scheme().colors[0]);
    // The board shown must be the one suggest() gives for the last request, not one left over from
    // an earlier step.
    const SuggestResult expected = suggest(window->request());
    QCOMPARE(window->suggestions().size(), expected.suggestions.size());
    QCOMPARE(window->suggestions()[0].colors, expected.suggestions[0].colors);
}

// Every card of the board holds its figures whole: the window gives each button the size its
// card needs, the same for the whole board, and says the figures to screen readers.
void tst_SuggestWindow::theCardsHoldTheirFigures()
{
    SuggestWindow *window = open();
    QVERIFY(window);
    const QList<QToolButton *> shown = shownSuggestions(window);
    QVERIFY(shown.size() >= 2);
    // Starts at 0 by 0 and grows to the widest width and tallest height over all cards, which each
    // button's icon size must equal.
    QSize needed(0, 0);
    for (const Suggestion &suggestion : window->suggestions())
        needed = needed.expandedTo(SuggestionCard(suggestion.colors, window->font()).naturalSize());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QToolButton *button = shown[i];
        QCOMPARE(button->iconSize(), needed);
        QVERIFY(button->width() >= needed.width());
        // Drawn at the window's pixel ratio, the pixmap is the icon size times that ratio in
        // device pixels.
        const QPixmap drawn = button->icon().pixmap(needed, window->devicePixelRatioF());
        QCOMPARE(drawn.size(), needed * window->devicePixelRatioF());
        Scheme scheme;
        scheme.colors = window->suggestions()[size_t(i)].colors;
        const SchemeCheck check = checkScheme(scheme);
        // The accessible description holds each pair's contrast text and the color-blind verdict;
        // the tooltip repeats it word for word.
        for (const PairFigures &pair : check.pairs)
            QVERIFY2(button->accessibleDescription().contains(contrastText(pair.contrast)),
                qPrintable(button->accessibleDescription()));
        QVERIFY(button->accessibleDescription().contains(QStringLiteral("Color-blind eyes")));
        QCOMPARE(button->toolTip(), button->accessibleDescription());
    }
}

// Runs each private slot of the class, with init before and cleanup after each one.
QTEST_MAIN(tst_SuggestWindow)
// What a suggestion dragged off the board carries, which Paste Colors (and other programs) take.
void tst_SuggestWindow::aSuggestionDragsOutAsItsThreeColors()
{
    SuggestWindow *window = open();
    QVERIFY(window);
    QVERIFY(window->suggestions().size() >= 2);
    const SuggestWindow::Colors colors = window->suggestions()[1].colors;
    // The test owns the returned data and deletes it when leaving the scope.
    const std::unique_ptr<QMimeData> data(suggestionMimeData(colors));
    QVERIFY(data);
    // One line per color, "#" then hex, a tab and the position, joined by newlines with none after
    // the last.
    QCOMPARE(data->text(),
        QStringLiteral("#%1\tTop\n#%2\tLeft\n#%3\tRight")
            .arg(colors[0].hex(), colors[1].hex(), colors[2].hex()));
    // The color data carries the top color only.
    QVERIFY(data->hasColor());
    QCOMPARE(qvariant_cast<QColor>(data->colorData()),
        QColor(colors[0].red, colors[0].green, colors[0].blue));
    QVERIFY(data->hasFormat(QStringLiteral("application/x-color")));

    // Dropped as text, it brings the three colors: Paste Colors reads it back whole.
    QGuiApplication::clipboard()->setMimeData(suggestionMimeData(colors));
    // choose() returns true when the command ran; Paste Colors then reads the three colors back
    // from the text.
    QVERIFY(CommandRouter::instance().choose(QStringLiteral("SchemePasteColors")));
    QCOMPARE(w->scheme().colors, colors);
}

#include "tst_suggestwindow.moc"
