// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "color/conversions.h"
#include "library/datafile.h"
#include "scheme/text.h"
#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <deque>

using namespace tintara;

namespace {

using Numbers = std::array<int, 9>;

// Hex In's background when its text equals its panel's Hex Out ignoring case; checkInvariants
// compares the background with these two colors.
const QColor HexInMatches(255, 255, 255);
// The background otherwise, as with a fresh window's "FFFFFF" over a black panel.
const QColor HexInDiffers(200, 200, 200);

// Actions per seed and the seeds of a plain run; TINTARA_RANDOM_ACTIONS and TINTARA_RANDOM_SEED
// change them, to replay a failure or to run for longer.
constexpr int DefaultActions = 5000;
// Each seed is a data row of its own; a seed from TINTARA_RANDOM_SEED replaces all four.
constexpr quint32 DefaultSeeds[] = {1, 2, 3, 4};

// describe() indexes its names by int(action), so the names there must follow this order.
enum class Action {
    DragSlider,
    SliderKey,
    TypeValue,
    PasteValue,
    TypeHexIn,
    PasteHexIn,
    TypeName,
    PasteName,
    TypeComment,
    PasteComment,
    ClickMode,
    ChooseScheme,
    ChangeTab,
    SaveScheme,
    Blend,
    SwapOrRotate,
    Chooser,
    Drop,
    LetEventsRun,
    Restart,
};

// How often a person does each thing, out of the sum of the weights.
const std::pair<Action, int> Weights[] = {
    {Action::DragSlider, 120},
    {Action::SliderKey, 100},
    {Action::TypeValue, 90},
    {Action::PasteValue, 50},
    {Action::TypeHexIn, 70},
    {Action::PasteHexIn, 40},
    {Action::TypeName, 40},
    {Action::PasteName, 30},
    {Action::TypeComment, 30},
    {Action::PasteComment, 30},
    {Action::ClickMode, 50},
    {Action::ChooseScheme, 70},
    {Action::ChangeTab, 25},
    {Action::SaveScheme, 50},
    {Action::Blend, 30},
    {Action::SwapOrRotate, 50},
    {Action::Chooser, 50},
    {Action::Drop, 50},
    {Action::LetEventsRun, 15},
    {Action::Restart, 3},
};

// Pieces that pasted names and comments are made of: what people paste from other programs.
const QString PastePieces[] = {
    QStringLiteral("Kitchen"),
    QStringLiteral("Accent #2"),
    QStringLiteral(" "),
    QStringLiteral("  leading and trailing  "),
    QStringLiteral("\n"),
    QStringLiteral("\r\n"),
    QStringLiteral("\r"),
    QStringLiteral("\t"),
    QStringLiteral("Café crème"),
    QStringLiteral("日本語の色"),
    QStringLiteral("😀🎨"),
    QStringLiteral("\u2028"),
    QStringLiteral("\u0085"),
    QStringLiteral("\uFEFF"),
    QStringLiteral("\v\f"),
    QStringLiteral("<b>&amp;</b>"),
    QStringLiteral("%1 %s \\n"),
    QStringLiteral("0"),
    QStringLiteral("255"),
    QString(),
};

// What can be typed on a keyboard with one key press per character.
const QString Typeable = QStringLiteral(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-#&/()'!?éüßñ日Ω");

// What a name or note field keeps of a pasted text: its first 255 code units, less the half of a
// character the cut may leave at the end.
QString keptOf(const QString &text)
{
    // left(255) returns a shorter text whole, and an empty text stays empty. A cut through a
    // surrogate pair leaves the high half last, and that half is dropped. For example, 254 letters
    // and then an emoji make 256 code units; left(255) ends on the emoji's high half, so 254 units
    // are kept.
    QString kept = text.left(255);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept;
}

// Two uppercase hex digits, padded with a zero: 5 gives "05" and 200 gives "C8". Every value from
// 0 to 255 gives exactly two digits.
QString hex2(int n)
{
    return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper();
}

// ASCII only, so é, 日 and Ω count as neither letter nor digit. The model uses this for what Hex In
// keeps of typing or a paste.
bool isAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

// Base 16, so 'a' and 'A' both give 10. Callers pass only hex digits.
int digitValue(QChar c)
{
    return QString(c).toInt(nullptr, 16);
}

// The components a Hex In text sets: pairs of digits, a lone last digit the low one, 0 beyond.
std::array<int, 3> hexComponents(const QString &text)
{
    // For "FF8", the pairs "FF" and "8" give 255 and 8, and the empty third pair leaves blue at 0.
    // An empty text gives black.
    std::array<int, 3> result {};
    for (int c = 0; c < 3; ++c) {
        const QString pair = text.mid(2 * c, 2);
        if (pair.size() == 2)
            result[c] = 16 * digitValue(pair[0]) + digitValue(pair[1]);
        else if (pair.size() == 1)
            result[c] = digitValue(pair[0]);
    }
    return result;
}

QString keepOnly(const QString &text, bool (*fits)(QChar))
{
    // Keeps, in order, the characters that fits accepts.
    QString kept;
    for (QChar c : text) {
        if (fits(c))
            kept += c;
    }
    return kept;
}

// A text as the failure report shows it: control characters escaped, long texts cut short.
QString visible(const QString &text)
{
    QString shown;
    for (QChar c : text.left(80)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x85 || c.unicode() == 0x2028)
            shown += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (text.size() > 80)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return shown;
}

// Where two libraries differ first, for the failure report.
QString firstDifference(const library::Table &actual, const library::Table &expected)
{
    // Scans row by row, then column by column. It returns the first differing cell, or an empty
    // string when the tables agree, so callers can append the result either way.
    for (int row = 0; row < library::Rows; ++row) {
        for (int column = 0; column < library::Columns; ++column) {
            if (actual[row][column] != expected[row][column]) {
                return QStringLiteral(" (row %1, column %2: \"%3\", expected \"%4\")")
                    .arg(row)
                    .arg(column)
                    .arg(visible(actual[row][column]), visible(expected[row][column]));
            }
        }
    }
    return {};
}

bool isDigit(QChar c)
{
    // ASCII 0 to 9 only, so the Arabic-Indic "٣" and the superscript "²" from junkForValueField
    // are not digits here.
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

// Long random use of the real main window: every kind of action a person can take, in any
// order, with the program's rules checked after each one against a model of what it must show.
class tst_RandomUse : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void randomUse_data();
    void randomUse();

    // What random use found, kept as cases of their own.
    void refusedHexInEditChangesNothing_data();
    void refusedHexInEditChangesNothing();

private:
    // The model: what the window must show, kept from the actions alone.
    struct Model
    {
        // The nine component values, field n belonging to panel n / 3, as the sliders must hold
        // them.
        Numbers numbers {};
        // What each Hex In must read; it changes only when that Hex In is edited.
        std::array<QString, 3> hexIn;
        std::array<QString, 3> comments;
        // One name per library row, as the SchemeName fields must show them.
        std::array<QString, library::Rows> names;
        // The fills of the six RoundRectangle swatches.
        std::array<QColor, 6> swatches;
        // A panel whose fill came from a drop shows droppedColor instead of its fields' color
        // until one of its value fields changes text.
        std::array<bool, 3> dropped {};
        std::array<QColor, 3> droppedColor;
        // The whole library, as it must stand both in memory and on disk.
        library::Table library;
        bool automatic = false;
        // Left or Right was set through its Hex In in Automatic mode since Top last moved.
        bool lowerPanelsSetByHand = false;
        // The chosen scheme that Window1::chosenScheme() must report: a row counted from 1, or 0
        // for none. It outlives a tab change, while schemeSelected records whether its radio
        // button is still checked.
        int scheme = 0;
        bool schemeSelected = false;
    };

    void openWindow();
    void resetModelForAFreshWindow();
    void perform(Action action);
    QString describe(Action action) const;

    void dragSlider();
    void sliderKey();
    void editValueField(bool paste);
    void editHexIn(bool paste);
    void editText(bool name, bool paste);
    void clickMode();
    void chooseScheme();
    void changeTab();
    void saveScheme();
    void blend();
    void swapOrRotate();
    void chooser();
    void drop();
    void letEventsRun();
    void restart();

    // Model steps shared by several actions.
    void setValueText(int n, const QString &text, QString &shown, bool &topMoved);
    void setPanel(int panel, std::array<int, 3> components, bool &topMoved);
    void topChanged(bool topMoved);
    void rotate();

    void checkInvariants();
    bool check(bool condition, const QString &what);

    // pick is uniform from 0 to bound minus one and draws from the seeded generator, so a seed
    // replays the same picks. chance(10) is true for picks 0 to 9, one time in ten.
    int pick(int bound) { return int(m_rng.bounded(bound)); }
    bool chance(int percent) { return pick(100) < percent; }
    QString junkForValueField();
    QString junkForHexIn(int panel);
    QString typedText();
    QString pastedText();
    void typeInto(QLineEdit *field, const QString &text);
    void typeKeys(QLineEdit *field, const QString &text);
    void pasteInto(QLineEdit *field, const QString &text);
    std::array<int, 3> componentsOf(int panel) const;

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
    Model m;
    QRandomGenerator m_rng;
    quint32 m_seed = 0;
    // The number of the action being run, -1 while the window opens; it goes into a failure
    // report's replay count.
    int m_index = 0;
    QString m_current;
    // The last twelve actions, oldest first, for the failure report.
    std::deque<QString> m_recent;
    qint64 m_checks = 0;
    // The first failing check's report; check() leaves it unchanged once it is set.
    QString m_failure;
};

// Only the environment is made here. randomUse opens its window through openWindow for the
// connections, and refusedHexInEditChangesNothing opens its own.
void tst_RandomUse::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void tst_RandomUse::cleanup()
{
    m_env.reset();
    // w is cleared together with the environment that opened the window.
    w = nullptr;
}

void tst_RandomUse::randomUse_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    bool ok = false;
    // A TINTARA_RANDOM_ACTIONS value that is missing, not a number or not positive falls back to
    // DefaultActions.
    int actions = qEnvironmentVariableIntValue("TINTARA_RANDOM_ACTIONS", &ok);
    if (!ok || actions <= 0)
        actions = DefaultActions;
    const QByteArray seed = qgetenv("TINTARA_RANDOM_SEED");
    if (!seed.isEmpty()) {
        // A set seed gives a single row named after it; text that is not a number becomes seed 0
        // through toUInt.
        QTest::newRow(("seed " + seed).constData()) << seed.toUInt() << actions;
        return;
    }
    for (quint32 s : DefaultSeeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s << actions;
}

void tst_RandomUse::randomUse()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    m_seed = seed;
    // Seeding the generator fixes every later pick, so the same seed and action count replay the
    // same actions and inputs.
    m_rng.seed(seed);
    m_checks = 0;
    m_failure.clear();
    m_recent.clear();
    m_index = -1;
    m_current = QStringLiteral("opening the main window");
    openWindow();
    // The library is set before the reset, because the reset copies each row's name out of it.
    m.library = library::defaults();
    resetModelForAFreshWindow();
    // The fresh window is checked before any action, with m_index -1 in any report.
    checkInvariants();
    QVERIFY2(m_failure.isEmpty(), qPrintable(m_failure));

    // The weights sum to 993, and the roll walks through them. A roll of 250 passes DragSlider
    // (120) and SliderKey (100), leaving 30, which falls inside TypeValue's 90.
    int total = 0;
    for (const auto &[action, weight] : Weights)
        total += weight;
    for (m_index = 0; m_index < actions; ++m_index) {
        int roll = pick(total);
        Action action = Weights[0].first;
        for (const auto &[candidate, weight] : Weights) {
            if (roll < weight) {
                action = candidate;
                break;
            }
            roll -= weight;
        }
        m_current = describe(action);
        perform(action);
        // An action can fail the test by itself, as letEventsRun does through QTRY_VERIFY; the
        // loop then stops at once.
        if (QTest::currentTestFailed()) {
            qWarning("random use failed at seed %u, action %d (%s)", seed, m_index,
                qPrintable(m_current));
            return;
        }
        checkInvariants();
        QVERIFY2(m_failure.isEmpty(), qPrintable(m_failure));
        // An action is recorded only after its checks pass, so the recent list names the actions
        // before a failing one.
        m_recent.push_back(m_current);
        if (m_recent.size() > 12)
            m_recent.pop_front();
    }
    // The library survives the end of the session too.
    m_current = QStringLiteral("closing at the end");
    // Closing and reopening checks the file written at close against the model library.
    restart();
    QVERIFY2(m_failure.isEmpty(), qPrintable(m_failure));
    qInfo("seed %u: %d actions, %lld invariant checks", seed, actions, m_checks);
}

void tst_RandomUse::refusedHexInEditChangesNothing_data()
{
    // hexIn is the text Hex In holds beforehand. input is added at its end, pasted when paste is
    // set and typed otherwise.
    QTest::addColumn<QString>("hexIn");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("paste");
    QTest::newRow("# typed into an empty field") << QString() << "#" << false;
    QTest::newRow("space typed after six digits") << "FF8000"
                                                  << " " << false;
    QTest::newRow("non-ASCII letter typed") << "C0"
                                            << "é" << false;
    QTest::newRow("seventh digit typed") << "FF8000"
                                         << "1" << false;
    QTest::newRow("punctuation pasted into an empty field") << QString() << "#-" << true;
}

void tst_RandomUse::refusedHexInEditChangesNothing()
{
    QFETCH(QString, hexIn);
    QFETCH(QString, input);
    QFETCH(bool, paste);
    // Opened directly, without openWindow's connections, since no model is kept in this test.
    w = m_env->openMainWindow();
    QLineEdit *field = controls(w).HexIn[Window1::Left];
    typeInto(field, hexIn);
    // The panel changed by other means since the Hex In text was typed.
    for (int n = 3; n < 6; ++n)
        controls(w).EditField[n]->setText(QStringLiteral("77"));
    field->setFocus();
    // The cursor moves to the end with no selection, so the input is added to the text rather than
    // replacing it.
    field->end(false);
    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keySequence(field, QKeySequence::Paste);
    } else {
        typeKeys(field, input);
    }
    // A refused input leaves the earlier text, and the panel keeps its fields' 77s. 77 is 4D in
    // hex, hence "4D4D4D".
    QCOMPARE(field->text(), hexIn);
    for (int n = 3; n < 6; ++n)
        QCOMPARE(controls(w).EditField[n]->text(), QStringLiteral("77"));
    QCOMPARE(controls(w).panels[Window1::Left]->fill(), QColor(77, 77, 77));
    QCOMPARE(controls(w).HexOut[Window1::Left]->text(), QStringLiteral("4D4D4D"));
}

void tst_RandomUse::openWindow()
{
    // Called for each window, so a reopened window gets its own connections.
    w = m_env->openMainWindow();
    // A panel's fill follows its value fields again from the next change of one of them.
    for (int n = 0; n < 9; ++n) {
        connect(controls(w).EditField[n], &QLineEdit::textChanged, this,
            [this, n] { m.dropped[n / 3] = false; });
    }
}

void tst_RandomUse::resetModelForAFreshWindow()
{
    // A fresh window shows every value at 0 and each Hex In at "FFFFFF", so each Hex In starts
    // with the grey background. It also has no comments, the stored names, white swatches, Manual
    // mode and no scheme.
    m.numbers = {};
    m.hexIn.fill(QStringLiteral("FFFFFF"));
    m.comments.fill(QString());
    for (int row = 0; row < library::Rows; ++row)
        m.names[row] = m.library[row][0];
    m.swatches.fill(QColor(Qt::white));
    m.dropped = {};
    m.automatic = false;
    m.lowerPanelsSetByHand = false;
    m.scheme = 0;
    m.schemeSelected = false;
}

QString tst_RandomUse::describe(Action action) const
{
    // Indexed by int(action), so the names follow Action's order.
    static const char *const names[] = {"drag a slider", "slider key", "type into a value field",
        "paste into a value field", "type into Hex In", "paste into Hex In", "type a name",
        "paste a name", "type a comment", "paste a comment", "click a mode", "choose a scheme",
        "change the tab", "Save Scheme", "Blend L/R", "swap or rotate", "color chooser", "drop",
        "let events run", "close and start again"};
    return QString::fromLatin1(names[int(action)]);
}

void tst_RandomUse::perform(Action action)
{
    switch (action) {
    case Action::DragSlider:
        return dragSlider();
    case Action::SliderKey:
        return sliderKey();
    case Action::TypeValue:
        return editValueField(false);
    case Action::PasteValue:
        return editValueField(true);
    case Action::TypeHexIn:
        return editHexIn(false);
    case Action::PasteHexIn:
        return editHexIn(true);
    case Action::TypeName:
        return editText(true, false);
    case Action::PasteName:
        return editText(true, true);
    case Action::TypeComment:
        return editText(false, false);
    case Action::PasteComment:
        return editText(false, true);
    case Action::ClickMode:
        return clickMode();
    case Action::ChooseScheme:
        return chooseScheme();
    case Action::ChangeTab:
        return changeTab();
    case Action::SaveScheme:
        return saveScheme();
    case Action::Blend:
        return blend();
    case Action::SwapOrRotate:
        return swapOrRotate();
    case Action::Chooser:
        return chooser();
    case Action::Drop:
        return drop();
    case Action::LetEventsRun:
        return letEventsRun();
    case Action::Restart:
        return restart();
    }
}

// ---------------------------------------------------------------------------------------------
// The model's rules: how a value field settles, what Automatic mode recomputes.
// ---------------------------------------------------------------------------------------------

// Value field n's text becomes text while its slider stands at the model's number: a number
// above 255 is brought back to 255, a number the slider does not hold moves it and comes back
// as plain decimal text, a number it holds leaves the text as it is.
void tst_RandomUse::setValueText(int n, const QString &text, QString &shown, bool &topMoved)
{
    // The same text is no change at all: the slider does not move and nothing is written back.
    if (text == shown)
        return;
    // An empty text counts as 0. With at most three digits, value runs from 0 to 999.
    const int value = text.isEmpty() ? 0 : text.toInt();
    const int before = m.numbers[n];
    // Examples: with the slider at 100, "300" becomes "255" and 255 is held, and "7" moves the
    // slider and reads back "7". With the slider at 7, "007" holds the same number and stays
    // "007".
    if (value > 255)
        shown = QStringLiteral("255");
    else if (value != before)
        shown = QString::number(value);
    else
        shown = text;
    m.numbers[n] = std::min(value, 255);
    // Only a change in one of Top's three values counts as Top moving; Left and Right never set
    // the flag.
    if (n < 3 && m.numbers[n] != before)
        topMoved = true;
}

void tst_RandomUse::setPanel(int panel, std::array<int, 3> components, bool &topMoved)
{
    // topMoved is set only by a Top component that really changes, so setting Top to what it
    // already holds does not rotate.
    for (int c = 0; c < 3; ++c) {
        if (panel == Window1::Top && m.numbers[c] != components[c])
            topMoved = true;
        m.numbers[3 * panel + c] = components[c];
    }
}

void tst_RandomUse::topChanged(bool topMoved)
{
    // Only Automatic mode ties Left and Right to Top; in Manual mode a Top change leaves them
    // alone.
    if (topMoved && m.automatic)
        rotate();
}

void tst_RandomUse::rotate()
{
    const Numbers &n = m.numbers;
    // Top (r, g, b) gives Left (b, r, g) and Right (g, b, r). For example, Top 10, 20, 30 makes
    // Left 30, 10, 20 and Right 20, 30, 10.
    m.numbers = {n[0], n[1], n[2], n[2], n[0], n[1], n[1], n[2], n[0]};
    // After a rotation Left and Right are rotations of Top again, so checkInvariants compares them
    // once more.
    m.lowerPanelsSetByHand = false;
}

std::array<int, 3> tst_RandomUse::componentsOf(int panel) const
{
    return {m.numbers[3 * panel], m.numbers[3 * panel + 1], m.numbers[3 * panel + 2]};
}

// ---------------------------------------------------------------------------------------------
// The actions.
// ---------------------------------------------------------------------------------------------

void tst_RandomUse::dragSlider()
{
    // Only an enabled slider can be dragged.
    const int n = m.automatic ? pick(3) : pick(9);
    QSlider *slider = controls(w).Slider[n];
    // One target in twenty is 0, one in twenty is 255, and the rest are uniform over 0 to 255.
    const int target = chance(10) ? (chance(50) ? 0 : 255) : pick(256);
    m_current += QStringLiteral(" %1 to %2").arg(n + 1).arg(target);
    slider->setSliderDown(true);
    bool moved = false;
    // There are zero to three positions on the way. moved compares each position with the slider's
    // value at that moment, so it is true when any step, or the last one, moved the slider.
    for (int steps = pick(4); steps > 0; --steps) {
        const int position = pick(256);
        moved = moved || position != slider->value();
        slider->setSliderPosition(position);
    }
    moved = moved || target != slider->value();
    slider->setSliderPosition(target);
    slider->setSliderDown(false);
    // The model takes only the final position, whatever came before it.
    m.numbers[n] = target;
    // Only a Top slider can start a rotation, and only when it actually moved.
    if (n < 3)
        topChanged(moved);
}

void tst_RandomUse::sliderKey()
{
    const int n = pick(9);
    QSlider *slider = controls(w).Slider[n];
    // Each key's step on the value is 1 for the arrows and 20 for a page. Home and End step far
    // enough that the clamp takes them to 0 and 255.
    static const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Left, -1}, {Qt::Key_Right, 1},
        {Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 20}, {Qt::Key_PageDown, -20},
        {Qt::Key_Home, -1000}, {Qt::Key_End, 1000}};
    const auto [key, step] = keys[pick(8)];
    m_current += QStringLiteral(" %1 on slider %2").arg(QKeySequence(key).toString()).arg(n + 1);
    slider->setFocus();
    // The key is sent whatever the slider's state; a disabled slider must not change.
    QTest::keyClick(slider, key);
    // A disabled slider takes no keys.
    if (!slider->isEnabled())
        return;
    const int before = m.numbers[n];
    // Clamped at both ends: 250 with Page Up gives 255, and 5 with Page Down gives 0.
    m.numbers[n] = std::clamp(before + step, 0, 255);
    if (n < 3)
        topChanged(m.numbers[n] != before);
}

void tst_RandomUse::editValueField(bool paste)
{
    const int n = pick(9);
    QLineEdit *field = controls(w).EditField[n];
    QString text = junkForValueField();
    // A typed line end would be the Return key, which presses Save Scheme: pasted only.
    if (!paste)
        text.remove(u'\n');
    // The fields are named EditField1 to EditField9, as the window names them.
    m_current += QStringLiteral(" \"%1\" into EditField%2").arg(visible(text)).arg(n + 1);
    // Read before the edit. A disabled field takes neither keys nor a paste, so its model value
    // stays.
    const bool enabled = field->isEnabled();
    // shown starts from the field's current text and follows each change the window is expected to
    // make.
    QString shown = field->text();
    bool topMoved = false;
    if (paste) {
        pasteInto(field, text);
        // Only digits fit, and no more than three of them.
        const QString digits = keepOnly(text, isDigit);
        // A paste with more than three digits is refused whole: "12345" leaves the field as it
        // was, while "x9y" becomes "9".
        if (enabled && digits.size() <= 3)
            setValueText(n, digits, shown, topMoved);
    } else {
        typeInto(field, text);
        if (enabled) {
            // Typing first empties the field with Delete. That settles as value 0 and writes "0"
            // back unless the slider is already at 0.
            setValueText(n, QString(), shown, topMoved);
            for (QChar c : text) {
                // Each digit is added to the text the field then shows, as long as that text is
                // under three characters; other characters are dropped. For example, with the
                // slider at 7, typing "07" gives "0" after emptying, then "00", which still holds
                // 0 and stays, then "007", which moves the slider and comes back as "7".
                if (isDigit(c) && shown.size() < 3)
                    setValueText(n, shown + c, shown, topMoved);
            }
        }
    }
    check(field->text() == shown,
        QStringLiteral("EditField%1 shows \"%2\", expected \"%3\"")
            .arg(n + 1)
            .arg(field->text(), shown));
    // A rotation depends only on Top's final values, so one call after the whole edit is enough.
    topChanged(topMoved);
}

void tst_RandomUse::editHexIn(bool paste)
{
    // Left and Right Hex In may be edited in Automatic mode too, which is what
    // lowerPanelsSetByHand records.
    const int panel = pick(3);
    QLineEdit *hexIn = controls(w).HexIn[panel];
    QString text = junkForHexIn(panel);
    if (!paste)
        text.remove(u'\n');
    // The Hex In fields are named EditField33 to EditField35.
    m_current += QStringLiteral(" \"%1\" into EditField%2").arg(visible(text)).arg(33 + panel);
    QString shown = hexIn->text();
    bool topMoved = false;
    // Each change of the text sets the whole panel; a character other than a hex digit empties
    // the field, which sets the panel black.
    const auto change = [&](const QString &to) {
        // A text that does not change leaves the panel alone, so retyping the color shown keeps a
        // drop or values set by other means.
        if (to == shown)
            return;
        // For example, "ff80" sets 255, 128, 0, while "12G" empties the field and sets black.
        const bool allHex = std::all_of(to.cbegin(), to.cend(), isHexDigit);
        shown = allHex ? to : QString();
        setPanel(panel, hexComponents(shown), topMoved);
        m.dropped[panel] = false;
        // In Automatic mode, a lower panel set by hand is no longer a rotation of Top until Top
        // next moves.
        if (panel != Window1::Top && m.automatic)
            m.lowerPanelsSetByHand = true;
    };
    if (paste) {
        pasteInto(hexIn, text);
        // A paste keeps only ASCII letters and digits, so spaces, line ends, '#' and 'é' vanish.
        // If more than six characters are left, the paste is refused and nothing changes.
        const QString kept = keepOnly(text, isAsciiLetterOrDigit);
        if (kept.size() <= 6)
            change(kept);
    } else {
        typeInto(hexIn, text);
        // Typing starts with the Delete that empties the field and turns the panel black, unless
        // the field was already empty.
        change(QString());
        for (QChar c : text) {
            // Only ASCII letters or digits are taken, and only up to six. A letter past F still
            // goes through change and empties the field, after which later characters start again
            // from empty.
            if (isAsciiLetterOrDigit(c) && shown.size() < 6)
                change(shown + c);
        }
    }
    // Hex In keeps this text even when the panel later changes by other means.
    m.hexIn[panel] = shown;
    topChanged(topMoved);
}

void tst_RandomUse::editText(bool name, bool paste)
{
    QLineEdit *field;
    QString *model;
    if (name) {
        // Only the names on the page shown can be reached.
        const int row = 7 * controls(w).TabPanel1->currentIndex() + pick(7);
        // Rows on page p run from 7p to 7p + 6.
        field = controls(w).SchemeName[row];
        model = &m.names[row];
    } else {
        const int panel = pick(3);
        field = controls(w).Comment[panel];
        model = &m.comments[panel];
    }
    const QString text = paste ? pastedText() : typedText();
    m_current += QStringLiteral(" \"%1\" into %2").arg(visible(text), field->objectName());
    if (paste) {
        pasteInto(field, text);
        *model = keptOf(singleLine(text));
    } else {
        typeInto(field, text);
        *model = text;
    }
    // Return in a text field presses Save Scheme, the window's default button.
    if (chance(10)) {
        m_current += QStringLiteral(", then Return");
        QTest::keyClick(field, Qt::Key_Return);
        // With a chosen scheme, Return stores into that library row its name, the nine value-field
        // texts as shown (not the numbers) and the three comments. With no scheme chosen, nothing
        // is stored.
        if (m.scheme > 0) {
            // Row layout: column 0 is the name, columns 1 to 9 the values and columns 10 to 12 the
            // comments.
            auto &row = m.library[m.scheme - 1];
            row[0] = m.names[m.scheme - 1];
            for (int n = 0; n < 9; ++n)
                row[1 + n] = controls(w).EditField[n]->text();
            for (int p = 0; p < 3; ++p)
                row[10 + p] = m.comments[p];
        }
    }
}

void tst_RandomUse::clickMode()
{
    const bool automatic = chance(50);
    m_current += automatic ? QStringLiteral(" Automatic") : QStringLiteral(" Manual");
    // Complement is the Automatic radio button.
    QTest::mouseClick(automatic ? controls(w).Complement : controls(w).Manual, Qt::LeftButton);
    // Switching from Manual to Automatic recomputes Left and Right from Top at once; clicking
    // Automatic again recomputes nothing.
    if (automatic && !m.automatic) {
        m.automatic = true;
        rotate();
    }
    m.automatic = automatic;
}

void tst_RandomUse::chooseScheme()
{
    const int row = 7 * controls(w).TabPanel1->currentIndex() + pick(7);
    m_current += QStringLiteral(" %1").arg(row + 1);
    // Choosing a scheme loads its library row into the window and ends Automatic mode.
    QTest::mouseClick(controls(w).SchemeButton[row], Qt::LeftButton);
    m.automatic = false;
    m.scheme = row + 1;
    m.schemeSelected = true;
    const auto &stored = m.library[row];
    // The row's stored name replaces any unsaved edit of that name.
    m.names[row] = stored[0];
    for (int n = 0; n < 9; ++n) {
        // Stored values are text. They are read with color::numericValue and color::toInteger,
        // then clamped to 0 to 255 as the sliders hold them.
        const double value = color::numericValue(stored[1 + n]);
        m.numbers[n] = std::clamp(color::toInteger(value), 0, 255);
    }
    for (int p = 0; p < 3; ++p)
        m.comments[p] = stored[10 + p];
}

void tst_RandomUse::changeTab()
{
    // One of the four pages, which may be the page already shown.
    const int page = pick(4);
    m_current += QStringLiteral(" to page %1").arg(page + 1);
    const bool changes = page != controls(w).TabPanel1->currentIndex();
    QTabBar *bar = controls(w).TabPanel1->tabBar();
    // Clicked at the middle of the tab's rectangle.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    check(controls(w).TabPanel1->currentIndex() == page, QStringLiteral("the tab did not change"));
    if (!changes)
        return;
    // A real page change clears all values and comments and unchecks the scheme radio button, but
    // the chosen scheme number stays.
    m.numbers = {};
    m.comments.fill(QString());
    m.schemeSelected = false;
    m.lowerPanelsSetByHand = false;
}

void tst_RandomUse::saveScheme()
{
    // Save Scheme is pressed by its button seven times in ten; otherwise Return is pressed in a
    // value field, which presses the window's default button.
    if (chance(70)) {
        QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    } else {
        m_current += QStringLiteral(" by Return");
        QTest::keyClick(controls(w).EditField[pick(9)], Qt::Key_Return);
    }
    check(controls(w).Busy->isVisible(), QStringLiteral("Busy is not shown after Save Scheme"));
    // With no chosen scheme, the save stores nothing.
    if (m.scheme == 0)
        return;
    auto &row = m.library[m.scheme - 1];
    row[0] = m.names[m.scheme - 1];
    for (int n = 0; n < 9; ++n)
        row[1 + n] = controls(w).EditField[n]->text();
    for (int p = 0; p < 3; ++p)
        row[10 + p] = m.comments[p];
    // What was saved is on disk at once.
    QFile file(m_env->preferencesFile(library::DataFileName));
    check(file.open(QIODevice::ReadOnly), QStringLiteral("the data file cannot be opened"));
    const library::Table onDisk = library::read(file);
    check(onDisk == m.library,
        QStringLiteral("the data file does not hold the library after Save Scheme")
            + firstDifference(onDisk, m.library));
}

void tst_RandomUse::blend()
{
    // The button has no caption: its indicator is what takes the click.
    QStyleOptionButton option;
    // The style gives the rectangle that takes clicks on a radio button, so the click lands where
    // it has an effect.
    option.initFrom(controls(w).Blend);
    const QRect indicator = controls(w).Blend->style()->subElementRect(
        QStyle::SE_RadioButtonClickRect, &option, controls(w).Blend);
    m_current += QStringLiteral(" (indicator %1,%2 %3x%4)")
                     .arg(indicator.x())
                     .arg(indicator.y())
                     .arg(indicator.width())
                     .arg(indicator.height());
    QTest::mouseClick(controls(w).Blend, Qt::LeftButton, {}, indicator.center());
    // Blend ends Automatic mode and sets Top from Left and Right; the Blend button itself must not
    // stay checked.
    m.automatic = false;
    double sums[3];
    // Each component is Left plus Right. If the largest sum is over 255, all three are scaled by
    // 255 / largest, which keeps their ratio.
    for (int c = 0; c < 3; ++c)
        sums[c] = double(m.numbers[3 + c]) + double(m.numbers[6 + c]);
    const double largest = std::max({sums[0], sums[1], sums[2]});
    for (int c = 0; c < 3; ++c) {
        const double value = largest > 255 ? sums[c] * (255 / largest) : sums[c];
        // Example: Left 255, 200, 0 and Right 255, 55, 0 sum to 510, 255, 0. The factor 0.5 gives
        // 255, then 127.5, which rounds away from zero to 128, then 0. Sums of 255 or less are
        // kept as they are.
        m.numbers[c] = int(std::round(value));
    }
}

void tst_RandomUse::swapOrRotate()
{
    // 1 is Left and 2 is Right, as the comparisons with Window1::Left below use them.
    const int lower = 1 + pick(2);
    const bool byKey = chance(50);
    m_current += QStringLiteral(" %1 by %2")
                     .arg(lower == Window1::Left ? "Left" : "Right", byKey ? "key" : "handler");
    if (byKey) {
        // Either Ctrl+L or Ctrl+R on the window, or the App handler called directly.
        QTest::keyClick(w, lower == Window1::Left ? Qt::Key_L : Qt::Key_R, Qt::ControlModifier);
    } else if (lower == Window1::Left) {
        App::instance()->SwapLeftwithTop_Action();
    } else {
        App::instance()->SwapRightwithTop_Action();
    }
    // Both are taken before any change, so the old Top can move down in Manual mode.
    const auto top = componentsOf(Window1::Top);
    const auto other = componentsOf(lower);
    bool topMoved = false;
    setPanel(Window1::Top, other, topMoved);
    // In Automatic mode the lower panels are recomputed as rotations of the new Top if Top moved.
    // In Manual mode the lower panel gets the old Top, a plain swap.
    if (m.automatic)
        topChanged(topMoved);
    else
        setPanel(lower, top, topMoved);
    // Either way the window ends in Manual mode.
    m.automatic = false;
}

void tst_RandomUse::chooser()
{
    // Controls 0 to 2 are the panels and 3 to 8 the six swatches.
    const int control = pick(9);
    const bool cancel = chance(30);
    const QColor chosen(pick(256), pick(256), pick(256));
    m_current += QStringLiteral(" on control %1, %2")
                     .arg(control)
                     .arg(cancel ? QStringLiteral("Cancel") : chosen.name());
    // An empty chosenColors list makes the environment's platform answer with Cancel.
    m_env->platform.chosenColors.clear();
    if (!cancel)
        m_env->platform.chosenColors << chosen;
    QWidget *target = control < 3 ? static_cast<QWidget *>(controls(w).panels[control])
                                  : controls(w).RoundRectangle[control - 3];
    // The chooser must open with this color: the model's panel color or swatch.
    QColor initial;
    if (control < 3) {
        const auto c = componentsOf(control);
        initial = QColor(c[0], c[1], c[2]);
    } else {
        initial = m.swatches[control - 3];
    }
    QTest::mouseClick(
        target, Qt::LeftButton, {}, QPoint(pick(target->width()), pick(target->height())));
    const QColor result = cancel ? initial : chosen;
    // Exactly one chooser call is expected, opened with the initial color's name and the title
    // "Select a Color". The second check runs only when the first passes.
    if (check(m_env->platform.calls.size() == 1, QStringLiteral("no single chooser call"))) {
        check(m_env->platform.calls.first()
                == QStringLiteral("chooseColor %1 Select a Color").arg(initial.name()),
            QStringLiteral("chooser called as: ") + m_env->platform.calls.first());
    }
    // Cleared, because checkInvariants expects no platform call to be left.
    m_env->platform.calls.clear();
    if (control >= 3) {
        m.swatches[control - 3] = result;
        return;
    }
    // Choosing a color for Left or Right ends Automatic mode. Choosing one for Top keeps the mode
    // and may rotate.
    if (control != Window1::Top)
        m.automatic = false;
    bool topMoved = false;
    // A Cancel sets the panel to its own values, which moves nothing.
    setPanel(control, {result.red(), result.green(), result.blue()}, topMoved);
    topChanged(topMoved);
}

void tst_RandomUse::drop()
{
    // from and to may be the same control.
    const int from = pick(9);
    const int to = pick(9);
    const auto control = [this](int c) {
        return c < 3 ? controls(w).panels[c] : controls(w).RoundRectangle[c - 3];
    };
    // The source color is the fill as shown, which may be a dropped color rather than its fields'
    // color.
    const QColor color = control(from)->fill();
    m_current
        += QStringLiteral(" %1 from control %2 on control %3").arg(color.name()).arg(from).arg(to);
    ColorPanel *target = control(to);
    QMimeData data;
    // The color is sent as text from Window1::colorText under ColorPanel's drag type.
    data.setData(ColorPanel::DragType, Window1::colorText(color));
    const QPoint at(pick(target->width()), pick(target->height()));
    // The enter event must be accepted before the drop; both events are sent straight to the
    // target.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(target, &enter);
    check(enter.isAccepted(), QStringLiteral("the color drag is not accepted"));
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(target, &dropped);
    if (to >= 3) {
        // A swatch takes the color as its fill.
        m.swatches[to - 3] = color;
    } else {
        // A panel shows the dropped color without changing its value fields; openWindow's
        // connection clears this at the next text change of one of them.
        m.dropped[to] = true;
        m.droppedColor[to] = color;
    }
}

void tst_RandomUse::letEventsRun()
{
    // Delivers pending events, timers among them.
    QCoreApplication::processEvents();
    // Now and then long enough for the busy flash to end; waiting is what costs time here.
    if (controls(w).Busy->isVisible() && chance(20)) {
        m_current += QStringLiteral(" until Busy goes");
        // QTRY_VERIFY waits up to its default timeout and fails the test if Busy stays shown,
        // which ends the run.
        QTRY_VERIFY(!controls(w).Busy->isVisible());
    }
}

void tst_RandomUse::restart()
{
    w->close();
    // Deferred deletions are delivered so the closed window is gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    check(!Window1::existing(), QStringLiteral("the main window is still open after closing"));
    QFile file(m_env->preferencesFile(library::DataFileName));
    check(file.open(QIODevice::ReadOnly), QStringLiteral("no data file after closing"));
    // The file written at close must read back as the model library.
    const library::Table onDisk = library::read(file);
    check(onDisk == m.library,
        QStringLiteral("the file written at close does not read back as the library")
            + firstDifference(onDisk, m.library));
    file.close();
    openWindow();
    // The library carries over to the new window; everything else starts fresh.
    resetModelForAFreshWindow();
}

// ---------------------------------------------------------------------------------------------
// Inputs.
// ---------------------------------------------------------------------------------------------

QString tst_RandomUse::junkForValueField()
{
    // Three kinds in ten give 0 to 255 and three give 0 to 999. One gives four digits padded with
    // zeros, such as "0042". One gives "00" and a digit, such as "007". The last two come from the
    // fixed junk list.
    const int kind = pick(10);
    if (kind < 6)
        return QString::number(pick(kind < 3 ? 256 : 1000));
    if (kind == 6)
        return QString::number(pick(10000)).rightJustified(4, u'0');
    if (kind == 7)
        return QStringLiteral("00") + QString::number(pick(10));
    static const QString junk[] = {QStringLiteral("x9y"), QStringLiteral(" 12\n"),
        QStringLiteral("-5"), QStringLiteral("+7"), QStringLiteral("1.5"), QStringLiteral("٣"),
        QStringLiteral("abc"), QString(), QStringLiteral("1e3"), QStringLiteral("²")};
    return junk[pick(std::size(junk))];
}

QString tst_RandomUse::junkForHexIn(int panel)
{
    static const QString hex = QStringLiteral("0123456789ABCDEFabcdef");
    // The color the panel shows already, typed again.
    if (chance(8))
        return chance(50) ? controls(w).HexOut[panel]->text()
                          : controls(w).HexOut[panel]->text().toLower();
    QString text;
    const int kind = pick(10);
    // Six texts in ten are six characters long; the rest are 0 to 8 long.
    const int length = kind < 6 ? 6 : pick(9);
    while (text.size() < length) {
        // Whole pairs of 00 and FF are what people type most.
        const int roll = pick(10);
        if (roll < 3)
            text += QStringLiteral("00");
        else if (roll < 5)
            text += chance(50) ? QStringLiteral("FF") : QStringLiteral("ff");
        else
            text += hex[pick(hex.size())];
    }
    // A pair added last can run one character past an odd length, and that character is cut off
    // here.
    text.truncate(length);
    // Two texts in ten get one junk character, or "0x", inserted anywhere from the start to after
    // the last character.
    if (kind >= 8) {
        static const QString junk[]
            = {QStringLiteral("G"), QStringLiteral("z"), QStringLiteral(" "), QStringLiteral("#"),
                QStringLiteral("\n"), QStringLiteral("é"), QStringLiteral("0x")};
        text.insert(pick(text.size() + 1), junk[pick(std::size(junk))]);
    }
    return text;
}

QString tst_RandomUse::typedText()
{
    QString text;
    // One text in ten is up to 59 characters long and the rest up to 15. A length of 0 types
    // nothing, which only empties the field.
    for (int length = pick(chance(10) ? 60 : 16); length > 0; --length)
        text += Typeable[pick(Typeable.size())];
    return text;
}

QString tst_RandomUse::pastedText()
{
    QString text;
    // Zero to four pieces; the empty QString piece adds nothing.
    for (int pieces = pick(5); pieces > 0; --pieces)
        text += PastePieces[pick(std::size(PastePieces))];
    // One text in twenty gets 500 to 2499 x's added, more than the 255 units a field keeps.
    if (chance(5))
        text += QString(500 + pick(2000), u'x');
    return text;
}

void tst_RandomUse::typeInto(QLineEdit *field, const QString &text)
{
    // Select all and Delete empty the field, then each character arrives as its own key press.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeKeys(field, text);
}

void tst_RandomUse::typeKeys(QLineEdit *field, const QString &text)
{
    for (QChar c : text) {
        // A key of its own for ASCII; other characters arrive as a keyboard layout or an input
        // method sends them, as text without a key code.
        if (c.unicode() < 0x80)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void tst_RandomUse::pasteInto(QLineEdit *field, const QString &text)
{
    // The clipboard is set first, and the paste replaces the selected text.
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
}

// ---------------------------------------------------------------------------------------------
// The invariants.
// ---------------------------------------------------------------------------------------------

bool tst_RandomUse::check(bool condition, const QString &what)
{
    // Every call is counted, passing or not, for the summary line.
    ++m_checks;
    // Once a failure is recorded, later failures are not. The condition is still returned, so
    // callers can skip checks that depend on it.
    if (condition || !m_failure.isEmpty())
        return condition;
    QStringList recent(m_recent.cbegin(), m_recent.cend());
    // Joined, not formatted: the texts may hold a "%1" of their own.
    m_failure = QStringLiteral("seed ") + QString::number(m_seed) + QStringLiteral(", action ")
        + QString::number(m_index) + QStringLiteral(" (") + m_current + QStringLiteral("): ") + what
        + QStringLiteral("\n  actions before it, oldest first:\n    ")
        + recent.join(QStringLiteral("\n    "))
        + QStringLiteral("\n  replay with TINTARA_RANDOM_SEED=") + QString::number(m_seed)
        + QStringLiteral(" TINTARA_RANDOM_ACTIONS=") + QString::number(m_index + 1);
    return false;
}

void tst_RandomUse::checkInvariants()
{
    // An empty text is allowed and counts as 0.
    static const QRegularExpression valueText(QStringLiteral("^[0-9]{0,3}$"));
    for (int n = 0; n < 9; ++n) {
        const QString text = controls(w).EditField[n]->text();
        const QString field = QStringLiteral("EditField%1 \"%2\"").arg(n + 1).arg(text);
        // A value field holds at most three digits whose number is a component...
        check(valueText.match(text).hasMatch(), field + QStringLiteral(" is not 0-3 digits"));
        const int number = text.isEmpty() ? 0 : text.toInt();
        check(number <= 255, field + QStringLiteral(" is above 255"));
        // ...which its slider shows; a plain decimal text is exactly the slider's value.
        check(controls(w).Slider[n]->value() == number,
            field
                + QStringLiteral(" but its slider stands at %1")
                      .arg(controls(w).Slider[n]->value()));
        // The number is also compared with the model's value for that field.
        check(number == m.numbers[n], field + QStringLiteral(", expected %1").arg(m.numbers[n]));
    }
    for (int p = 0; p < 3; ++p) {
        // c(i) reads panel p's component i from its field text, with empty counting as 0.
        const auto c = [this, p](int i) {
            const QString text = controls(w).EditField[3 * p + i]->text();
            return text.isEmpty() ? 0 : text.toInt();
        };
        // Hex Out follows the fields: 5, 0, 0 gives "050000".
        const QString hexOut = hex2(c(0)) + hex2(c(1)) + hex2(c(2));
        check(controls(w).HexOut[p]->text() == hexOut,
            QStringLiteral("Hex Out %1 shows %2, its fields say %3")
                .arg(p)
                .arg(controls(w).HexOut[p]->text(), hexOut));
        check(controls(w).HexIn[p]->text() == m.hexIn[p],
            QStringLiteral("Hex In %1 shows \"%2\", expected \"%3\"")
                .arg(p)
                .arg(controls(w).HexIn[p]->text(), m.hexIn[p]));
        const bool matches = controls(w).HexIn[p]->text().compare(hexOut, Qt::CaseInsensitive) == 0;
        check(controls(w).HexIn[p]->palette().color(QPalette::Base)
                == (matches ? HexInMatches : HexInDiffers),
            QStringLiteral("Hex In %1 has the wrong background").arg(p));
        // The Intensity label must equal color::intensity of the three field texts.
        const int intensity = color::intensity(controls(w).EditField[3 * p]->text(),
            controls(w).EditField[3 * p + 1]->text(), controls(w).EditField[3 * p + 2]->text());
        check(controls(w).Intensity[p]->text() == QString::number(intensity),
            QStringLiteral("intensity %1 shows %2, its fields give %3")
                .arg(p)
                .arg(controls(w).Intensity[p]->text())
                .arg(intensity));
        const QColor fields(c(0), c(1), c(2));
        // A dropped panel must show the dropped color; any other panel shows the color of its
        // fields.
        const QColor expected = m.dropped[p] ? m.droppedColor[p] : fields;
        check(controls(w).panels[p]->fill() == expected,
            QStringLiteral("panel %1 is filled %2, expected %3 (dropped: %4)")
                .arg(p)
                .arg(controls(w).panels[p]->fill().name(), expected.name())
                .arg(m.dropped[p]));
        check(controls(w).Comment[p]->text() == m.comments[p],
            QStringLiteral("comment %1 is \"%2\", expected \"%3\"")
                .arg(p)
                .arg(controls(w).Comment[p]->text(), m.comments[p]));
        // singleLine must leave a comment unchanged, so no line end may survive in it.
        check(singleLine(controls(w).Comment[p]->text()) == controls(w).Comment[p]->text(),
            QStringLiteral("comment %1 holds a line end").arg(p));
    }
    for (int s = 0; s < 6; ++s) {
        check(controls(w).RoundRectangle[s]->fill() == m.swatches[s],
            QStringLiteral("swatch %1 is %2, expected %3")
                .arg(s + 1)
                .arg(controls(w).RoundRectangle[s]->fill().name(), m.swatches[s].name()));
    }

    // The mode is the radio buttons and nothing else, and it decides what is enabled.
    check(controls(w).Manual->isChecked() != controls(w).Complement->isChecked(),
        QStringLiteral("not exactly one mode is selected"));
    check(controls(w).Complement->isChecked() == m.automatic,
        QStringLiteral("the wrong mode is selected"));
    // Blend is clicked like a radio button but must never stay checked.
    check(!controls(w).Blend->isChecked(), QStringLiteral("Blend stays selected"));
    for (int n = 0; n < 9; ++n) {
        // Only Top's sliders and fields stay enabled in Automatic mode.
        const bool enabled = n < 3 || !m.automatic;
        check(controls(w).Slider[n]->isEnabled() == enabled
                && controls(w).EditField[n]->isEnabled() == enabled,
            QStringLiteral("slider or field %1 has the wrong enabled state").arg(n + 1));
    }
    // In Automatic mode Left and Right are the rotations of Top after any Top change.
    if (m.automatic && !m.lowerPanelsSetByHand) {
        const auto v = [this](int n) {
            const QString text = controls(w).EditField[n]->text();
            return text.isEmpty() ? 0 : text.toInt();
        };
        const Numbers shown = {v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8)};
        const Numbers rotated = {shown[0], shown[1], shown[2], shown[2], shown[0], shown[1],
            shown[1], shown[2], shown[0]};
        check(shown == rotated, QStringLiteral("Left and Right are not the rotations of Top"));
    }

    // Scheme and the selected radio agree; the page shown holds the buttons shown.
    const int page = controls(w).TabPanel1->currentIndex();
    // selected ends as 0 with no radio button checked, row + 1 with exactly one, and -1 with more
    // than one.
    int selected = 0;
    for (int row = 0; row < library::Rows; ++row) {
        if (controls(w).SchemeButton[row]->isChecked())
            selected = selected == 0 ? row + 1 : -1;
        // Seven rows per page, so page 1 shows rows 7 to 13.
        const bool shown = row / 7 == page;
        check(controls(w).SchemeButton[row]->isVisible() == shown
                && controls(w).SchemeName[row]->isVisible() == shown,
            QStringLiteral("scheme %1 is shown on the wrong page").arg(row + 1));
        check(controls(w).SchemeName[row]->text() == m.names[row],
            QStringLiteral("name %1 is \"%2\", expected \"%3\"")
                .arg(row + 1)
                .arg(controls(w).SchemeName[row]->text(), m.names[row]));
        check(singleLine(m.names[row]) == m.names[row],
            QStringLiteral("name %1 holds a line end").arg(row + 1));
    }
    // The window's chosen scheme follows the model even after a tab change unchecks its radio
    // button.
    check(w->chosenScheme() == m.scheme,
        QStringLiteral("Scheme is %1, expected %2").arg(w->chosenScheme()).arg(m.scheme));
    check(selected == (m.schemeSelected ? m.scheme : 0),
        QStringLiteral("the selected scheme button is %1 while Scheme is %2")
            .arg(selected)
            .arg(w->chosenScheme()));
    // Only Save Scheme, by its button or by Return, may change the library in memory.
    check(w->library().table() == m.library,
        QStringLiteral("the library in memory changed")
            + firstDifference(w->library().table(), m.library));
    // Any platform call left here is unexpected, since chooser() clears the calls it expects.
    check(m_env->platform.calls.isEmpty(),
        QStringLiteral("unexpected platform calls: ") + m_env->platform.calls.join(" | "));
}

QTEST_MAIN(tst_RandomUse)
#include "tst_randomuse.moc"
