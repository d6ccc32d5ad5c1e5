// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/window1.h"
#include "preview/checkpane.h"
#include "preview/schemepreview.h"
#include "scheme/check.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "support/useractions.h"
#include "toolkit/commandrouter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <functional>

using namespace tintara;
using tintara::color::Rgb;

namespace {

// The figures' labels by name: pair or color or wheel, then what the figure is.
const QStringList PairNames = {"TopLeft", "TopRight", "LeftRight"};
// Each pair figure's object name is a PairNames entry followed by one of these, e.g.
// "TopLeftContrast". mismatches() indexes this list with the same i it uses for the PairLines
// array, so the two must stay in the same order.
const QStringList PairLineNames
    = {"Contrast", "LightnessDifference", "LrvDifference", "ColorDifference", "ColorVision"};
// Color figures are named panel first, then line, e.g. "RightHsv". Indexes 0 to 2 are the same
// panels as in check.colors and in the edit fields.
const QStringList ColorNames = {"Top", "Left", "Right"};
// Compared with ColorLines by index, so reordering one without the other would check a figure
// against another line's text.
const QStringList ColorLineNames = {"Hex", "Name", "Hsv", "Oklch", "Lab", "Lrv"};
const QStringList WheelNames
    = {"HarmonyColorWheel", "HarmonyArtistWheel", "HarmonyPerceptualWheel"};
const QStringList SummaryNames
    = {"SummaryText", "SummarySurfaces", "SummaryColorBlind", "SummaryHarmony"};

// "777777 FFFFFF 000000": Top, Left, Right, typed into the nine value fields.
void setColors(Window1 *w, const QString &hexes)
{
    // Precondition: the string holds at least three hex codes separated by single spaces, Top
    // first, and each must parse, since the result of fromHex is used directly.
    const QStringList colors = hexes.split(QLatin1Char(' '));
    for (int panel = 0; panel < 3; ++panel) {
        const Rgb rgb = *Rgb::fromHex(colors[panel]);
        const int values[3] = {rgb.red, rgb.green, rgb.blue};
        // Field 3 * panel + c holds channel c of that panel. For "777777 FFFFFF 000000", fields 0
        // to 2 get 119, fields 3 to 5 get 255 and fields 6 to 8 get 0.
        for (int c = 0; c < 3; ++c)
            controls(w).EditField[size_t(3 * panel + c)]->setText(QString::number(values[c]));
    }
}

// The accessible Name is what a screen reader announces for the widget. The tests compare it with
// the check's spoken sentences, which differ from the shown text.
QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

// The check pane of the preview in the running program: its figures and their sentences for
// screen readers follow the main window, once per action, and Copy Report puts the whole check
// on the clipboard.
class tst_CheckPane : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void figuresAndTheirSentences_data();
    void figuresAndTheirSentences();
    void everyFigureFollowsTheScheme();
    void oneCheckPerMainWindowAction_data();
    void oneCheckPerMainWindowAction();
    void copyReportPutsPlainTextAndMarkdownOnTheClipboard();
    void photoSharesFarFromTheProportions_data();
    void photoSharesFarFromTheProportions();
    void photoSharesKeepTheCaptionsAsWritten();
    void paintsOfTheUsersFanDecks();

private:
    SchemePreview *openPreview();
    QLabel *figure(const QString &name) const;
    /** Every figure's text and sentence against the check module's lines for the scheme. */
    QStringList mismatches(const tintara::Scheme &scheme, const MeasuredLrvs &measured = {}) const;

    // Built in init() and dropped in cleanup(), so each test starts with its own preferences,
    // decks and windows.
    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
    // Null until openPreview(); figure() and mismatches() look labels up in it.
    SchemePreview *m_preview = nullptr;
};

void tst_CheckPane::init()
{
    // A fresh environment for every test, so nothing from one test's preview, decks or preferences
    // reaches the next.
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_CheckPane::cleanup()
{
    // Cleared together with the environment it came from, so no test sees the previous test's
    // preview.
    m_preview = nullptr;
    m_env.reset();
}

SchemePreview *tst_CheckPane::openPreview()
{
    m_preview = m_env->openPreview();
    return m_preview;
}

QLabel *tst_CheckPane::figure(const QString &name) const
{
    // Returns null when no label has that name. Callers read null as a missing figure, or, for the
    // Note labels, as a figure with no room for a verdict.
    return m_preview->findChild<QLabel *>(name);
}

QStringList tst_CheckPane::mismatches(
    const tintara::Scheme &scheme, const MeasuredLrvs &measured) const
{
    // The expected lines come from the check module itself, run on the same scheme and measured
    // LRVs. The pane is therefore compared with the module, not with fixed strings.
    const SchemeCheck check = checkScheme(scheme, measured);
    QStringList wrong;
    const auto compare = [&](const QString &name, const CheckLine &line) {
        QLabel *value = figure(name);
        // The figures the check gives no verdict for have no place for one.
        QLabel *note = figure(name + QStringLiteral("Note"));
        // Without the value label none of the other comparisons for this figure can run, so a
        // single message stands for it.
        if (!value) {
            wrong << name + QStringLiteral(" is missing");
            return;
        }
        // Each figure has a caption label named with a "Label" suffix. Its text must be the line's
        // label, e.g. "LRV (estimate)" or "LRV (measured)".
        if (figure(name + QStringLiteral("Label"))->text() != line.label)
            wrong << name + QStringLiteral(" is captioned ") + figure(name + "Label")->text();
        if (value->text() != line.value)
            wrong << QStringLiteral("%1 shows %2, not %3").arg(name, value->text(), line.value);
        // A figure on one line has its room fixed beforehand: the widest must fit in it.
        const int needs = value->fontMetrics().horizontalAdvance(value->text());
        // Word-wrapped labels can grow taller, so only single-line figures are held to their
        // width. horizontalAdvance gives the pixels the text needs in the label's own font.
        if (!value->wordWrap() && needs > value->contentsRect().width())
            wrong << QStringLiteral("%1 needs %2 pixels, has %3")
                         .arg(name)
                         .arg(needs)
                         .arg(value->contentsRect().width());
        // The spoken sentence is set apart from the shown text and must equal line.accessible. For
        // example, the label shows "4.54:1" and the sentence reads "4.54 to 1".
        if (accessibleName(value) != line.accessible)
            wrong << QStringLiteral("%1 reads %2").arg(name, accessibleName(value));
        // A verdict with no note label to show it is an error. An existing note label must show
        // the note exactly, empty included. Its accessible name falls back to "No warning" when
        // the note is empty.
        if (!note && !line.note.isEmpty())
            wrong << QStringLiteral("%1 has no place for %2").arg(name, line.note);
        else if (note && note->text() != line.note)
            wrong << QStringLiteral("%1 notes %2").arg(name, note->text());
        else if (note && accessibleName(note) != (line.note.isEmpty() ? "No warning" : line.note))
            wrong << QStringLiteral("%1's note reads %2").arg(name, accessibleName(note));
    };
    // Pairs run Top-Left, Top-Right, Left-Right, matching check.pairs indexes 0 to 2.
    for (int p = 0; p < 3; ++p) {
        const PairLines lines = pairLines(check.pairs[size_t(p)]);
        for (int i = 0; i < PairLineNames.size(); ++i)
            compare(PairNames[p] + PairLineNames[i], lines[size_t(i)]);
    }
    for (int c = 0; c < 3; ++c) {
        const ColorLines lines = colorLines(check.colors[size_t(c)]);
        for (int i = 0; i < ColorLineNames.size(); ++i)
            compare(ColorNames[c] + ColorLineNames[i], lines[size_t(i)]);
    }
    const HarmonyLines lines = harmonyLines(check);
    for (int i = 0; i < WheelNames.size(); ++i)
        compare(WheelNames[i], lines[size_t(i)]);
    const SummaryLines summary = summaryLines(check);
    for (int i = 0; i < SummaryNames.size(); ++i)
        compare(SummaryNames[i], summary[size_t(i)]);
    // Empty when every figure matches. Otherwise each entry names a figure and what it showed, so
    // one failure lists every mismatch at once.
    return wrong;
}

void tst_CheckPane::figuresAndTheirSentences_data()
{
    // Each row holds the three colors for the panels, a figure's object name, its shown text, its
    // spoken sentence, and its note, which is empty where the figure gives no verdict.
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("note");

    // Contrast, judged unrounded: the published ratios.
    QTest::newRow("#777777 on white misses AA: 4.478")
        << "777777 FFFFFF 000000"
        << "TopLeftContrast"
        << "4.48:1"
        << "Text contrast of Top and Left: 4.48 to 1, large text only"
        << "large text only";
    // One step darker than #777777, this gray crosses 4.5:1. The two rows pin the AA boundary from
    // both sides.
    QTest::newRow("#767676 on white passes AA: 4.542")
        << "767676 FFFFFF 000000"
        << "TopLeftContrast"
        << "4.54:1"
        << "Text contrast of Top and Left: 4.54 to 1, passes AA"
        << "passes AA";
    // 4.5005 shows as 4.50 and passes, while #777777's 4.478 shows as 4.48 yet fails. The verdict
    // must therefore come from the unrounded ratio, not the shown one.
    QTest::newRow("#D9D0C1 and #2F5D8A pass AA only unrounded: 4.5005")
        << "D9D0C1 2F5D8A C8553D"
        << "TopLeftContrast"
        << "4.50:1"
        << "Text contrast of Top and Left: 4.50 to 1, passes AA"
        << "passes AA";
    // 1.579 is below even the 3:1 large-text level, so no use as text is allowed.
    QTest::newRow("#2F5D8A and #C8553D are too low for text: 1.579")
        << "D9D0C1 2F5D8A C8553D"
        << "LeftRightContrast"
        << "1.58:1"
        << "Text contrast of Left and Right: 1.58 to 1, too low for text"
        << "too low for text";
    // Black on white gives the largest ratio, written with two decimals as 21.00, well past AAA's
    // 7:1.
    QTest::newRow("black and white: 21")
        << "777777 FFFFFF 000000"
        << "LeftRightContrast"
        << "21.00:1"
        << "Text contrast of Left and Right: 21.00 to 1, passes AAA"
        << "passes AAA";
    // Lightness difference carries no verdict, so its note, if a note label exists, must be empty.
    QTest::newRow("lightness difference beside the ratio")
        << "777777 FFFFFF 000000"
        << "LeftRightLightnessDifference"
        << "100.0"
        << "Lightness difference of Left and Right: 100.0"
        << "";

    // LRV differences against the guidance for adjacent surfaces.
    QTest::newRow("LRV 63.71 and 10.27 are distinguishable")
        << "D9D0C1 2F5D8A C8553D"
        << "TopLeftLrvDifference"
        << "53.4"
        << "LRV difference of Top and Left: 53.4, distinguishable as adjacent surfaces"
        << "distinguishable as adjacent surfaces";
    // From the LRVs in the row names, 19.11 - 10.27 = 8.84, shown as 8.8, which is too close. Top
    // and Left at 63.71 - 10.27 = 53.44 stand apart; the summary gives 30 as the dividing
    // difference.
    QTest::newRow("LRV 10.27 and 19.11 are too close")
        << "D9D0C1 2F5D8A C8553D"
        << "LeftRightLrvDifference"
        << "8.8"
        << "LRV difference of Left and Right: 8.8, too close for adjacent surfaces"
        << "too close for adjacent surfaces";

    // CIEDE2000 and its warnings.
    QTest::newRow("two grays nearly indistinguishable")
        << "808080 848484 FFFFFF"
        << "TopLeftColorDifference"
        << "1.5"
        << "Color difference of Top and Left: 1.5, nearly indistinguishable"
        << "nearly indistinguishable";
    // Left is white and Right is black here, giving 100.0 and no warning, unlike the two grays at
    // 1.5.
    QTest::newRow("a distinct pair carries no warning")
        << "FF0000 FFFFFF 000000"
        << "LeftRightColorDifference"
        << "100.0"
        << "Color difference of Left and Right: 100.0"
        << "";
    // The pair is far apart under protanopia and tritanopia but only 1.4 apart under deuteranopia.
    // The note names just the deficiency that makes it hard to tell apart.
    QTest::newRow("red and green confused with deuteranopia")
        << "C8503C 009922 FFFFFF"
        << "TopLeftColorVision"
        << "protanopia 18.0, deuteranopia 1.4, tritanopia 52.2"
        << "Color difference of Top and Left with protanopia 18.0, deuteranopia 1.4, "
           "tritanopia 52.2; hard to tell apart with deuteranopia"
        << "hard to tell apart with deuteranopia";
    // The same figure, warning for tritanopia this time: 1.3 against 28.8 and 20.8.
    QTest::newRow("blue and teal confused with tritanopia")
        << "3C78C8 008877 FFFFFF"
        << "TopLeftColorVision"
        << "protanopia 28.8, deuteranopia 20.8, tritanopia 1.3"
        << "Color difference of Top and Left with protanopia 28.8, deuteranopia 20.8, "
           "tritanopia 1.3; hard to tell apart with tritanopia"
        << "hard to tell apart with tritanopia";

    // Each color in the spaces the check knows.
    QTest::newRow("red in hex") << "FF0000 00FF00 0000FF"
                                << "TopHex"
                                << "#FF0000"
                                << "Top: hex FF0000"
                                << "";
    // An exact list color shows ΔE00 0.0 along with the name of the list it came from.
    QTest::newRow("red by name, exactly") << "FF0000 00FF00 0000FF"
                                          << "TopName"
                                          << "red (CSS), ΔE00 0.0"
                                          << "Top: nearest name red, from the CSS list, color "
                                             "difference 0.0"
                                          << "";
    // The nearest name across the lists is 0.8 away, so the figure gives the name together with
    // its distance.
    QTest::newRow("a sand by the nearest name")
        << "D9D0C1 2F5D8A C8553D"
        << "TopName"
        << "Buff It (color-name-list), ΔE00 0.8"
        << "Top: nearest name Buff It, from the color-name-list list, color difference 0.8"
        << "";
    // The longest name in the lists. The width check in figuresAndTheirSentences() proves the Name
    // figure either has room for it or wraps.
    QTest::newRow("the longest name of the lists has room")
        << "FF0000 802280 0000FF"
        << "LeftName"
        << "Hello Darkness My Old Friend (color-name-list), ΔE00 0.0"
        << "Left: nearest name Hello Darkness My Old Friend, from the color-name-list list, "
           "color difference 0.0"
        << "";
    // Hue is in degrees and the other two values in percent, with a space before each %. The
    // sentence spells out degrees and percent.
    QTest::newRow("blue in HSV") << "FF0000 00FF00 0000FF"
                                 << "RightHsv"
                                 << "240°, 100 %, 100 %"
                                 << "Right in HSV: hue 240 degrees, saturation 100 percent, "
                                    "value 100 percent"
                                 << "";
    // The figure rounds lightness and chroma to two decimals and hue to whole degrees: 0.6280 to
    // 0.63, 0.2577 to 0.26, 29.23° to 29°.
    QTest::newRow("red in Oklch: (0.6280, 0.2577, 29.23°)")
        << "FF0000 00FF00 0000FF"
        << "TopOklch"
        << "oklch(0.63 0.26 29°)"
        << "Top in Oklch: lightness 0.63, chroma 0.26, hue 29 degrees"
        << "";
    // Green's hue, 142.50° in the row name, is expected to show as 142°.
    QTest::newRow("green in Oklch: (0.8664, 0.2948, 142.50°)")
        << "FF0000 00FF00 0000FF"
        << "LeftOklch"
        << "oklch(0.87 0.29 142°)"
        << "Left in Oklch: lightness 0.87, chroma 0.29, hue 142 degrees"
        << "";
    // One decimal for each component: 53.24, 80.09 and 67.20 show as 53.2, 80.1 and 67.2. The
    // sentence says "star" for the asterisk.
    QTest::newRow("red in CIELAB: (53.24, 80.09, 67.20)")
        << "FF0000 00FF00 0000FF"
        << "TopLab"
        << "L* 53.2, a* 80.1, b* 67.2"
        << "Top in CIELAB: L star 53.2, a star 80.1, b star 67.2"
        << "";
    // Without a fan deck every LRV is an estimate from the screen color, and the sentence says so.
    QTest::newRow("white's LRV") << "777777 FFFFFF 000000"
                                 << "LeftLrv"
                                 << "100.0"
                                 << "Left: estimated light reflectance value 100.0, from the "
                                    "screen color"
                                 << "";

    // The summary: a verdict under each rule, read out with its rule.
    QTest::newRow("walls that stand apart, whatever their text contrast")
        << "D9D0C1 2F5D8A C8553D"
        << "SummarySurfaces"
        << "stand apart: Top and Left, Top and Right; too close: Left and Right (8.8)"
        << "As adjacent surfaces (LRV difference 30): stand apart: Top and Left, Top and Right; "
           "too close: Left and Right (8.8)"
        << "";
    // Only Top and Left reach 4.5:1 here, the 4.5005 pair above; both pairs with Right get "not
    // for text".
    QTest::newRow("a text verdict for every pair")
        << "D9D0C1 2F5D8A C8553D"
        << "SummaryText"
        << "Top and Left AA, Top and Right not for text, Left and Right not for text"
        << "As text on each other (WCAG contrast: AA 4.5:1, AAA 7:1, large text 3:1): Top and "
           "Left AA, Top and Right not for text, Left and Right not for text"
        << "";
    // The summary lists only the deficiency below ΔE00 10. The same pair's 18.0 and 52.2 do not
    // appear.
    QTest::newRow("red and green not distinct with deuteranopia")
        << "C8503C 009922 FFFFFF"
        << "SummaryColorBlind"
        << "not distinct: Top and Left (deuteranopia 1.4)"
        << "For color-blind eyes (ΔE00 ≥ 10 under protanopia, deuteranopia and tritanopia): not "
           "distinct: Top and Left (deuteranopia 1.4)"
        << "";
    // Harmonies count within 15°. The artist's wheel, 18.7° off, reports none, although its own
    // figure below says "close to".
    QTest::newRow("primaries triadic on two wheels")
        << "FF0000 00FF00 0000FF"
        << "SummaryHarmony"
        << "Color wheel triadic, Artist's wheel none, Perceptual wheel triadic"
        << "Harmony (within 15°): Color wheel triadic, Artist's wheel none, Perceptual wheel "
           "triadic"
        << "";

    // The harmony on each wheel.
    QTest::newRow("primaries on the color wheel") << "FF0000 00FF00 0000FF"
                                                  << "HarmonyColorWheel"
                                                  << "exact triadic"
                                                  << "Harmony, Color wheel: exact triadic"
                                                  << "";
    // The perceptual wheel's 3.4° off still reads "exact triadic". Here 18.7°, shown rounded to
    // 19°, reads "close to" and gives the offset.
    QTest::newRow("primaries on the artist's wheel: 18.7°")
        << "FF0000 00FF00 0000FF"
        << "HarmonyArtistWheel"
        << "close to split-complementary (19° off)"
        << "Harmony, Artist's wheel: close to split-complementary (19° off)"
        << "";
    QTest::newRow("primaries on the perceptual wheel: 3.4°")
        << "FF0000 00FF00 0000FF"
        << "HarmonyPerceptualWheel"
        << "exact triadic"
        << "Harmony, Perceptual wheel: exact triadic"
        << "";
}

void tst_CheckPane::figuresAndTheirSentences()
{
    QFETCH(QString, colors);
    QFETCH(QString, figure);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    QFETCH(QString, note);
    // The preview is open before the colors are typed, so its figures must follow the edit rather
    // than only show the scheme they started with.
    openPreview();
    setColors(w, colors);
    TestEnvironment::settle();

    QLabel *value = this->figure(figure);
    QVERIFY2(value, qPrintable(figure));
    // Plain text, so captions or names containing markup characters show as typed.
    QCOMPARE(value->textFormat(), Qt::PlainText);
    QCOMPARE(value->text(), text);
    QCOMPARE(accessibleName(value), sentence);
    // A hidden label would still pass the text and accessibility comparisons, so visibility is
    // checked separately.
    QVERIFY(value->isVisible());
    const int needs = value->fontMetrics().horizontalAdvance(text);
    QVERIFY2(value->wordWrap() || needs <= value->contentsRect().width(),
        qPrintable(QStringLiteral("needs %1 pixels, has %2")
                       .arg(needs)
                       .arg(value->contentsRect().width())));
    QLabel *noteLabel = this->figure(figure + QStringLiteral("Note"));
    // A row with a note requires a note label. If a label exists, it must show the note exactly
    // and read "No warning" when the note is empty.
    QVERIFY(noteLabel || note.isEmpty());
    if (noteLabel) {
        QCOMPARE(noteLabel->text(), note);
        QCOMPARE(accessibleName(noteLabel), note.isEmpty() ? QStringLiteral("No warning") : note);
    }
}

void tst_CheckPane::everyFigureFollowsTheScheme()
{
    openPreview();
    QVERIFY(m_preview);
    // The explanation of an estimated LRV stands once, beside the colors' LRVs.
    int lrvNotes = 0;
    // Counts, across the whole preview, the labels whose text contains the note. Exactly one means
    // it is neither missing nor repeated per color.
    for (QLabel *label : m_preview->findChildren<QLabel *>())
        lrvNotes += label->text().contains(lrvEstimateNote()) ? 1 : 0;
    QCOMPARE(lrvNotes, 1);

    // Steps that move one color, all three, and none: figures left alone must still be right.
    const std::vector<std::pair<const char *, Step>> steps = {
        {"the demo scheme", chooseDemoScheme},
        {"Top red alone",
            [](Window1 *w) { controls(w).EditField[0]->setText(QStringLiteral("17")); }},
        {"Right blue alone",
            [](Window1 *w) { controls(w).EditField[8]->setText(QStringLiteral("250")); }},
        {"Automatic mode",
            [](Window1 *w) { QTest::mouseClick(controls(w).Complement, Qt::LeftButton); }},
        {"a note", [](Window1 *w) { controls(w).Comment[0]->setText(QStringLiteral("Walls")); }},
        {"all gray", [](Window1 *w) { setColors(w, QStringLiteral("808080 808080 808080")); }},
        {"a warning goes away",
            [](Window1 *w) { setColors(w, QStringLiteral("808080 848484 FFFFFF")); }},
        {"figures at the ends of their ranges",
            [](Window1 *w) { setColors(w, QStringLiteral("0000FF 00FF00 FF00FF")); }},
        {"and in between",
            [](Window1 *w) { setColors(w, QStringLiteral("123456 FEDCBA 0F0F0F")); }},
    };
    // After every step all figures are compared, not only those the step should touch, so a figure
    // left stale by a partial update is caught.
    for (const auto &[name, step] : steps) {
        step(w);
        TestEnvironment::settle();
        // The preview's scheme must equal the main window's before the figures are compared with a
        // check of it.
        QCOMPARE(m_preview->scheme(), w->scheme());
        const QStringList wrong = mismatches(w->scheme());
        QVERIFY2(wrong.isEmpty(),
            qPrintable(QString::fromLatin1(name) + QStringLiteral(": ")
                + wrong.join(QStringLiteral("; "))));
    }
}

void tst_CheckPane::oneCheckPerMainWindowAction_data()
{
    // Both columns take the main window. setUp brings it into a state from which act changes the
    // scheme.
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<Step>("act");
    for (const MainWindowAction &action : mainWindowActions())
        QTest::newRow(qPrintable(action.name)) << action.setUp << action.act;
}

void tst_CheckPane::oneCheckPerMainWindowAction()
{
    QFETCH(Step, setUp);
    QFETCH(Step, act);
    openPreview();
    setUp(w);
    TestEnvironment::settle();
    // Read after setUp has settled, so the count below measures only the act.
    const int before = m_preview->checkCount();
    const tintara::Scheme was = w->scheme();

    act(w);
    // Every action must change the scheme, or the count comparison would prove nothing.
    QVERIFY(w->scheme() != was);
    TestEnvironment::settle();
    // The figures follow the colors alone: a note or a name changes the scheme and checks
    // nothing.
    const int checks = w->scheme().colors != was.colors ? 1 : 0;
    // Renaming changes the scheme but not its colors, so checks is 0 and the count must not move.
    // An action that changes several colors at once must still add exactly one.
    QCOMPARE(m_preview->checkCount(), before + checks);
    QCOMPARE(m_preview->scheme(), w->scheme());
    const QStringList wrong = mismatches(w->scheme());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void tst_CheckPane::copyReportPutsPlainTextAndMarkdownOnTheClipboard()
{
    // The demo scheme supplies the known name and Top color that the report checks below look for.
    chooseDemoScheme(w);
    openPreview();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Cleared first, so the formats found afterwards can only come from this click.
    clipboard->clear();
    auto *copy = m_preview->findChild<QPushButton *>(QStringLiteral("CopyReport"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Copy Report"));
    QTest::mouseClick(copy, Qt::LeftButton);

    const SchemeCheck check = checkScheme(w->scheme());
    const QMimeData *data = clipboard->mimeData();
    QVERIFY(data);
    QVERIFY2(data->formats().contains(QStringLiteral("text/plain")),
        qPrintable(data->formats().join(u' ')));
    QVERIFY2(data->formats().contains(QStringLiteral("text/markdown")),
        qPrintable(data->formats().join(u' ')));
    // The pane's own line under the harmonies goes with them; no photo, no decks: no sections.
    ReportExtras extras;
    // The pane adds its harmony mode line to the report. With no photo shares and no decks, extras
    // holds nothing else, so the report has neither a Photo nor a Paints section.
    extras.harmony = {QStringLiteral("Automatic mode: Color wheel")};
    QCOMPARE(data->text(), plainTextReport(check, extras));
    QCOMPARE(data->data(QStringLiteral("text/markdown")), markdownReport(check, extras).toUtf8());
    // Summary is a heading line of its own, with its lines indented by two spaces beneath it.
    QVERIFY(data->text().contains(QStringLiteral("\nSummary\n  As text on each other")));
    QVERIFY2(data->text().startsWith(QStringLiteral("Check of the scheme \"Demo Scheme\"\n")),
        qPrintable(data->text()));
    // Colors are written as # followed by six upper-case hex digits; the demo's Top is 252, 254,
    // 202.
    QVERIFY(data->text().contains(QStringLiteral("Top: #FCFECA")));

    // A new name, the colors unchanged: the report is of the scheme as it now stands.
    QLineEdit *name = controls(w).SchemeName[0];
    // Selecting all first makes the typed text replace the old name instead of adding to it.
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Lemon | *Rust*"));
    QCOMPARE(w->scheme().name, QStringLiteral("Lemon | *Rust*"));
    // The second click must rebuild the report from the renamed scheme rather than reuse the first
    // report.
    QTest::mouseClick(copy, Qt::LeftButton);
    data = clipboard->mimeData();
    QCOMPARE(data->text(), plainTextReport(checkScheme(w->scheme()), extras));
    // In Markdown the title is a level-one heading. The name's pipe and asterisks are escaped with
    // backslashes so they stay literal.
    QVERIFY(QString::fromUtf8(data->data(QStringLiteral("text/markdown")))
                .startsWith(QStringLiteral("# Check of the scheme \"Lemon \\| \\*Rust\\*\"\n")));
}

void tst_CheckPane::photoSharesFarFromTheProportions_data()
{
    // The values are each panel's share of the whole photo; far is whether the pane calls them far
    // from 60, 30 and 10 percent.
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("far");
    QTest::newRow("exactly 60/30/10") << 0.6 << 0.3 << 0.1 << false;
    // Relative to their sum of 0.5, these are exactly 60, 30 and 10 percent, so the unpainted half
    // does not count against them.
    QTest::newRow("what stays as photographed does not count") << 0.3 << 0.15 << 0.05 << false;
    // Top at 45 is 15 points short and Left at 40 is 10 over, and the row expects this to pass as
    // near.
    QTest::newRow("15 points off is near enough") << 0.45 << 0.4 << 0.15 << false;
    // Top at 40 is 20 points short, which must count as far.
    QTest::newRow("Top 20 points short") << 0.4 << 0.4 << 0.2 << true;
    // Relative to the painted 0.5, these are 40, 20 and 40 percent, so the accent equals the
    // walls.
    QTest::newRow("the accent as large as the walls") << 0.2 << 0.1 << 0.2 << true;
    // With Right at zero and the other two at 60 and 30, the row expects not far.
    QTest::newRow("Right unmarked") << 0.6 << 0.3 << 0.0 << false;
    // Unlike the row with Right unmarked, Top with nothing else beside it is far.
    QTest::newRow("Top alone") << 0.5 << 0.0 << 0.0 << true;
    // With no painted share at all, the expected answer is not far.
    QTest::newRow("nothing painted") << 0.0 << 0.0 << 0.0 << false;
}

void tst_CheckPane::photoSharesFarFromTheProportions()
{
    QFETCH(double, top);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(bool, far);
    QCOMPARE(preview::farFromProportions({top, left, right}), far);
}

void tst_CheckPane::photoSharesKeepTheCaptionsAsWritten()
{
    // The captions are the user's notes: the figures after them never land in them.
    openPreview();
    auto *pane = m_preview->findChild<preview::CheckPane *>();
    QVERIFY(pane);
    // The captions contain %1, %2 and %6. The expected texts keep them literally, so the pane must
    // not expand placeholders in a caption.
    pane->setPhotoShares(std::array<double, 3> {0.2, 0.1, 0.2},
        {QStringLiteral("Brand %1"), QStringLiteral("Wall %2"), QStringLiteral("%6 off")});
    QCOMPARE(figure(QStringLiteral("PhotoTopShare"))->text(),
        QStringLiteral("Brand %1 covers 20 % of the photo"));
    QCOMPARE(figure(QStringLiteral("PhotoLeftShare"))->text(),
        QStringLiteral("Wall %2 covers 10 % of the photo"));
    // The note works on the painted part: 0.2, 0.1 and 0.2 of the photo are 40, 20 and 40 percent
    // of the 0.5 painted.
    QCOMPARE(figure(QStringLiteral("PhotoSharesNote"))->text(),
        QStringLiteral("Of the painted surfaces, Brand %1 takes 40 %, Wall %2 20 % and %6 off 40 "
                       "%: far from 60, 30 and 10 %."));

    // Copy Report carries what the pane shows of the photo, under the summary.
    pane->copyReport();
    const QStringList report = QGuiApplication::clipboard()->text().split(u'\n');
    const qsizetype photo = report.indexOf(QStringLiteral("Photo"));
    QVERIFY2(photo > report.indexOf(QStringLiteral("Summary")), qPrintable(report.join(u'\n')));
    // The four lines under the Photo heading are each panel's share of the whole photo and then
    // the note exactly as the pane shows it, all indented by two spaces.
    QCOMPARE(report.mid(photo + 1, 4),
        QStringList({QStringLiteral("  Brand %1 covers 20 % of the photo"),
            QStringLiteral("  Wall %2 covers 10 % of the photo"),
            QStringLiteral("  %6 off covers 20 % of the photo"),
            QStringLiteral("  ") + figure(QStringLiteral("PhotoSharesNote"))->text()}));
    QVERIFY(QString::fromUtf8(
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/markdown")))
                .contains(QStringLiteral("\n## Photo\n\n- Brand %1 covers 20 % of the photo\n")));
    // Off the Photo view, no photo in the report.
    pane->setPhotoShares(std::nullopt, {});
    // With the shares set to none, as off the Photo view, the report must contain no Photo line at
    // all.
    pane->copyReport();
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("Photo")));
}

void tst_CheckPane::paintsOfTheUsersFanDecks()
{
    // A maker's deck as the user has it: two paints with a measured LRV, one without.
    const QString deck = m_env->preferences.filePath(QStringLiteral("Interiors 2026.csv"));
    {
        QFile file(deck);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Semicolon-separated with a header row. Chalk's 85,5 uses a decimal comma and is read as
        // 85.5; Ochre's empty LRV cell makes it the one paint without a measured LRV.
        file.write("Name;Hex;LRV\nHarbour Mist;#8FA3B0;58\nChalk;#F2F0E6;85,5\nOchre;#C8963C;\n");
    }
    // Top is exactly Harbour Mist. Left and Right lie near Chalk and Ochre but not on them, so
    // only their Use Nearest Paint buttons are enabled later.
    setColors(w, QStringLiteral("8FA3B0 F0F0E8 C08A30"));
    openPreview();
    QVERIFY(m_preview);
    // Without a deck there is nothing to say about paints, and every LRV is an estimate.
    QVERIFY(!figure("PaintsHeading"));
    QCOMPARE(figure("TopLrvLabel")->text(), QStringLiteral("LRV (estimate)"));

    // The deck's path is queued on the test platform for the import command to open.
    m_env->platform.openPaths << deck;
    QVERIFY(CommandRouter::instance().choose(QStringLiteral("SchemeImportFanDeck")));
    TestEnvironment::settle();
    QDialog *dialog = nullptr;
    // The fan deck dialog is found among the top-level windows by its object name.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FanDecks"))
            dialog = qobject_cast<QDialog *>(window);
    }
    QVERIFY(dialog && dialog->isVisible());
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("Decks"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(
        list->item(0)->text(), QStringLiteral("Interiors 2026: 3 paints, 2 with a measured LRV"));
    // Importing keeps a copy of the deck under "Fan Decks" in the preferences.
    QVERIFY(QFile::exists(m_env->preferencesFile(QStringLiteral("Fan Decks/Interiors 2026.csv"))));

    // Top is Harbour Mist itself: the maker's LRV replaces the estimate, in its pairs too.
    const auto measured = [](Rgb rgb) -> std::optional<MeasuredLrv> {
        if (rgb == Rgb {0x8F, 0xA3, 0xB0})
            return MeasuredLrv {58, QStringLiteral("Interiors 2026")};
        if (rgb == Rgb {0xF2, 0xF0, 0xE6})
            return MeasuredLrv {85.5, QStringLiteral("Interiors 2026")};
        return std::nullopt;
    };
    TestEnvironment::settle();
    // With no deck, figure() found no heading at all. Now the heading exists and is shown; after
    // the deck is removed it stays as a hidden label.
    QVERIFY(!figure("PaintsHeading")->isHidden());
    QCOMPARE(figure("TopLrvLabel")->text(), QStringLiteral("LRV (measured)"));
    // Measured values show one decimal and the deck's name. The Paints line shows the LRV as the
    // deck gives it, 58.
    QCOMPARE(figure("TopLrv")->text(), QStringLiteral("58.0 measured (Interiors 2026)"));
    // measured hands mismatches() the deck's LRVs by exact color, so the expected lines use
    // measured values where the pane should, including in Top's pairs.
    QStringList wrong = mismatches(w->scheme(), measured);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QCOMPARE(figure("TopPaints")->text(),
        QStringLiteral("Harbour Mist (Interiors 2026), \u0394E00 0.0, LRV 58 measured"));
    // Copy Report carries the paints the pane shows, after the colors.
    m_preview->findChild<preview::CheckPane *>()->copyReport();
    const QStringList report = QGuiApplication::clipboard()->text().split(u'\n');
    const qsizetype paints = report.indexOf(QStringLiteral("Paints"));
    // Paints must come after the Colors section and before the Pairs section of the plain report.
    QVERIFY2(paints > report.indexOf(QStringLiteral("Colors"))
            && paints < report.indexOf(QStringLiteral("Pairs")),
        qPrintable(report.join(u'\n')));
    QCOMPARE(report[paints + 1],
        QStringLiteral("  Top: Harbour Mist (Interiors 2026), \u0394E00 0.0, LRV 58 measured"));
    auto *useTop = m_preview->findChild<QPushButton *>(QStringLiteral("TopUseNearestPaint"));
    // Disabled because Top already is Harbour Mist, at ΔE00 0.0.
    QVERIFY(!useTop->isEnabled());

    // Use Nearest Paint moves the panel to the paint, and its LRV becomes the measured one.
    QVERIFY(figure("LeftPaints")->text().startsWith(QStringLiteral("Chalk (Interiors 2026), ")));
    auto *useLeft = m_preview->findChild<QPushButton *>(QStringLiteral("LeftUseNearestPaint"));
    QVERIFY(useLeft->isEnabled());
    // Moves Left from F0F0E8 to Chalk's F2F0E6 and leaves Top and Right as they were.
    QTest::mouseClick(useLeft, Qt::LeftButton);
    TestEnvironment::settle();
    QCOMPARE(w->scheme().colors,
        (std::array {Rgb {0x8F, 0xA3, 0xB0}, Rgb {0xF2, 0xF0, 0xE6}, Rgb {0xC0, 0x8A, 0x30}}));
    QCOMPARE(figure("LeftLrv")->text(), QStringLiteral("85.5 measured (Interiors 2026)"));
    // Once Left is on the paint, its button is disabled like Top's.
    QVERIFY(!useLeft->isEnabled());
    // A paint without a measured LRV keeps the estimate.
    QTest::mouseClick(m_preview->findChild<QPushButton *>(QStringLiteral("RightUseNearestPaint")),
        Qt::LeftButton);
    TestEnvironment::settle();
    // Right moves to Ochre, C8963C, and its empty LRV cell keeps the caption at estimate.
    QCOMPARE(w->scheme().colors[2], (Rgb {0xC8, 0x96, 0x3C}));
    QCOMPARE(figure("RightLrvLabel")->text(), QStringLiteral("LRV (estimate)"));
    wrong = mismatches(w->scheme(), measured);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

    // A file that is no deck is said by name, and nothing changes.
    m_env->platform.openPaths << m_env->preferences.path();
    // Cleared so that the calls counted below are this import's alone. The preferences folder
    // queued above is not a deck.
    m_env->platform.calls.clear();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Import")), Qt::LeftButton);
    // The second recorded call must be a message box naming the folder with native separators, and
    // the list keeps its single deck.
    QVERIFY(m_env->platform.calls.size() == 2
        && m_env->platform.calls[1].startsWith(QStringLiteral("messageBox "))
        && m_env->platform.calls[1].contains(QDir::toNativeSeparators(m_env->preferences.path())));
    QCOMPARE(list->count(), 1);

    // Removed, the deck's file goes, and the check is back to estimates.
    list->setCurrentRow(0);
    // Row 0 was selected first so that Remove has a deck to act on.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Remove")), Qt::LeftButton);
    TestEnvironment::settle();
    QCOMPARE(list->count(), 0);
    // Removing deletes the copied file, and the Paints heading is hidden rather than destroyed.
    QVERIFY(!QFile::exists(m_env->preferencesFile(QStringLiteral("Fan Decks/Interiors 2026.csv"))));
    QVERIFY(figure("PaintsHeading")->isHidden());
    QCOMPARE(figure("TopLrvLabel")->text(), QStringLiteral("LRV (estimate)"));
    // Without measured LRVs every figure is compared as an estimate again.
    wrong = mismatches(w->scheme());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_CheckPane)
#include "tst_checkpane.moc"
