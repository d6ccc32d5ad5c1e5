// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using tintara::Window1;

using Color = std::array<int, 3>;

// Sliders, value fields and Hex In keep a panel's every view in step.
class tst_PanelEditing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void draggingASlider();
    void sliderKeys();
    void hexInFollowsEachKeystroke();
    void hexIn_data();
    void hexIn();
    void emptyingAValueFieldMovesTheSliderToZero();
    void pastedLeadingZerosStayWhenTheSliderDoesNotMove();
    void typedLeadingZerosAreNormalized();
    void valuesAbove255AreBroughtBackTo255_data();
    void valuesAbove255AreBroughtBackTo255();
    void pastedJunkKeepsOnlyWhatFits_data();
    void pastedJunkKeepsOnlyWhatFits();
    void lowerPanelsNeverChangeTop();
    void everyValueChangeRefreshesAllThreeHexFields();
    void hexOutToolTipNamesItsColor_data();
    void hexOutToolTipNamesItsColor();

private:
    Color valuesOf(int panel) const;
    void verifyPanel(int panel, Color color) const;
    void typeInto(QLineEdit *field, const QString &text) const;
    void pasteInto(QLineEdit *field, const QString &text) const;

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

// Each test function gets a new environment and window, so what one test types or drags never
// carries into the next; the tests below rely on every value starting at 0.
void tst_PanelEditing::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

// The window pointer w is left as it is; init sets it again before any test uses it.
void tst_PanelEditing::cleanup()
{
    m_env.reset();
}

// Panel p owns value fields 3p, 3p + 1 and 3p + 2, in the order red, green, blue. An empty field
// reads as 0 through toInt, which is how an emptied field compares equal to a 0 component.
Color tst_PanelEditing::valuesOf(int panel) const
{
    return {controls(w).EditField[3 * panel]->text().toInt(),
        controls(w).EditField[3 * panel + 1]->text().toInt(),
        controls(w).EditField[3 * panel + 2]->text().toInt()};
}

// Everything a panel shows, derived from its value fields.
void tst_PanelEditing::verifyPanel(int panel, Color color) const
{
    // The value fields are checked first, then the sliders, the fill and both hex fields against
    // the same three numbers: {200, 0, 0} needs sliders at 200, 0 and 0 and Hex Out "C80000".
    QCOMPARE(valuesOf(panel), color);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(controls(w).Slider[3 * panel + c]->value(), color[c]);
    QCOMPARE(controls(w).panels[panel]->fill(), QColor(color[0], color[1], color[2]));
    // Each component becomes two uppercase hex digits, padded with a zero: 8 becomes "08" and 255
    // becomes "FF".
    const QString hex = QStringLiteral("%1%2%3")
                            .arg(color[0], 2, 16, QLatin1Char('0'))
                            .arg(color[1], 2, 16, QLatin1Char('0'))
                            .arg(color[2], 2, 16, QLatin1Char('0'))
                            .toUpper();
    QCOMPARE(controls(w).HexOut[panel]->text(), hex);
    // Hex In may hold a partial text or lower case. Its background is white only when it equals
    // Hex Out ignoring case, and grey (200, 200, 200) otherwise, so "ff8040" against "FF8040"
    // still counts as a match.
    const bool matches = controls(w).HexIn[panel]->text().compare(hex, Qt::CaseInsensitive) == 0;
    QCOMPARE(controls(w).HexIn[panel]->palette().color(QPalette::Base),
        matches ? QColor(255, 255, 255) : QColor(200, 200, 200));
}

void tst_PanelEditing::typeInto(QLineEdit *field, const QString &text) const
{
    // Select all and Delete empty the field in one edit. keyClicks then sends each character as
    // its own key press, so the window reacts to every text on the way;
    // typedLeadingZerosAreNormalized depends on that.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void tst_PanelEditing::pasteInto(QLineEdit *field, const QString &text) const
{
    // The whole text reaches the field in a single paste that replaces the selection. The window
    // sees only the final text, unlike typeInto.
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
}

void tst_PanelEditing::draggingASlider()
{
    // With the slider held down the loop passes through 1, 4, 7 and on up to 199, then settles on
    // 200. The checks after release show that only the last position counts.
    controls(w).Slider[0]->setSliderDown(true);
    for (int position = 1; position <= 200; position += 3)
        controls(w).Slider[0]->setSliderPosition(position);
    controls(w).Slider[0]->setSliderPosition(200);
    controls(w).Slider[0]->setSliderDown(false);
    QCOMPARE(controls(w).EditField[0]->text(), QStringLiteral("200"));
    QCOMPARE(controls(w).HexOut[0]->text(), QStringLiteral("C80000"));
    QCOMPARE(controls(w).Intensity[0]->text(), QStringLiteral("45"));
    verifyPanel(Window1::Top, {200, 0, 0});
}

void tst_PanelEditing::sliderKeys()
{
    // Slider 4 is the middle slider of panel 1, which is Left, so this is Left's green component.
    QSlider *green = controls(w).Slider[4];
    green->setFocus();
    // From 0, Right adds one step, giving 1. Page Up then adds 20, giving 21. End jumps to the top
    // of the range, 255.
    QTest::keyClick(green, Qt::Key_Right);
    QCOMPARE(controls(w).EditField[4]->text(), QStringLiteral("1"));
    QTest::keyClick(green, Qt::Key_PageUp);
    verifyPanel(Window1::Left, {0, 21, 0});
    QTest::keyClick(green, Qt::Key_End);
    verifyPanel(Window1::Left, {0, 255, 0});
    QCOMPARE(controls(w).Intensity[Window1::Left]->text(), QStringLiteral("58"));
}

void tst_PanelEditing::hexInFollowsEachKeystroke()
{
    // All text is selected first, so the first key replaces whatever Hex In held.
    QLineEdit *hexIn = controls(w).HexIn[Window1::Top];
    hexIn->setFocus();
    hexIn->selectAll();
    // Each step gives the color after that key. A lone last digit is the low digit of its
    // component, so "F" is red 15 and "FF8" is green 8. Components with no digits yet are 0.
    const QList<std::pair<QChar, Color>> steps {{u'F', {15, 0, 0}}, {u'F', {255, 0, 0}},
        {u'8', {255, 8, 0}}, {u'0', {255, 128, 0}}, {u'4', {255, 128, 4}}, {u'0', {255, 128, 64}}};
    for (const auto &[key, color] : steps) {
        QTest::keyClicks(hexIn, QString(key));
        verifyPanel(Window1::Top, color);
    }
    QCOMPARE(hexIn->text(), QStringLiteral("FF8040"));
    QCOMPARE(hexIn->palette().color(QPalette::Base), QColor(255, 255, 255));
}

void tst_PanelEditing::hexIn_data()
{
    // panel indexes the three Hex In fields, kept is what the field must hold afterwards, and
    // color is what the panel must show.
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<Color>("color");
    QTest::newRow("lower case") << 0 << "ff8040"
                                << "ff8040" << Color {255, 128, 64};
    // "FFFFF" has two full pairs, giving 255 and 255, and a lone fifth digit that gives blue 15.
    QTest::newRow("five digits") << 1 << "FFFFF"
                                 << "FFFFF" << Color {255, 255, 15};
    // The field is emptied as soon as G arrives, so nothing of "12" remains and the panel goes
    // black.
    QTest::newRow("a letter past F empties the field") << 2 << "12G"
                                                       << "" << Color {0, 0, 0};
    QTest::newRow("Z at the start") << 0 << "Z"
                                    << "" << Color {0, 0, 0};
    QTest::newRow("emptied") << 1 << ""
                             << "" << Color {0, 0, 0};
}

void tst_PanelEditing::hexIn()
{
    QFETCH(int, panel);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(Color, color);
    // Start from a color that is neither the result nor black.
    for (int c = 0; c < 3; ++c)
        controls(w).EditField[3 * panel + c]->setText("77");
    // The emptying Delete, each key and the final text all pass through Hex In; only the end state
    // is checked.
    typeInto(controls(w).HexIn[panel], typed);
    QCOMPARE(controls(w).HexIn[panel]->text(), kept);
    verifyPanel(panel, color);
}

void tst_PanelEditing::emptyingAValueFieldMovesTheSliderToZero()
{
    // setText moves the slider too, as the next line checks, so the later emptying starts from a
    // value of 100.
    controls(w).EditField[1]->setText("100");
    QCOMPARE(controls(w).Slider[1]->value(), 100);
    // Typing an empty string only selects all and presses Delete; the window then puts "0" back
    // into the empty field.
    typeInto(controls(w).EditField[1], "");
    QCOMPARE(controls(w).Slider[1]->value(), 0);
    QCOMPARE(controls(w).EditField[1]->text(), QStringLiteral("0"));
    verifyPanel(Window1::Top, {0, 0, 0});
}

void tst_PanelEditing::pastedLeadingZerosStayWhenTheSliderDoesNotMove()
{
    // Field 7 is Right's green; its slider stands at 7 before the paste.
    controls(w).EditField[7]->setText("7");
    pasteInto(controls(w).EditField[7], "007");
    // "007" is the number 7, which the slider already holds, so nothing writes the text back and
    // the zeros stay. Hex Out still shows 07 for green.
    QCOMPARE(controls(w).EditField[7]->text(), QStringLiteral("007"));
    QCOMPARE(controls(w).Slider[7]->value(), 7);
    QCOMPARE(controls(w).HexOut[Window1::Right]->text(), QStringLiteral("000700"));
}

void tst_PanelEditing::typedLeadingZerosAreNormalized()
{
    controls(w).EditField[7]->setText("7");
    controls(w).EditField[7]->setFocus();
    controls(w).EditField[7]->selectAll();
    QTest::keyClicks(controls(w).EditField[7], "007");
    // The first 0 moves the slider from 7 to 0, which writes "0" back; the rest follow on.
    QCOMPARE(controls(w).EditField[7]->text(), QStringLiteral("7"));
    verifyPanel(Window1::Right, {0, 7, 0});
}

void tst_PanelEditing::valuesAbove255AreBroughtBackTo255_data()
{
    // startingAt is the value the field and slider hold before the paste, and typed is pasted over
    // it.
    QTest::addColumn<int>("startingAt");
    QTest::addColumn<QString>("typed");
    QTest::newRow("slider below 255") << 100 << "300";
    // Even with the slider already at 255, "999" is still replaced by "255", so the field never
    // shows a number its slider cannot hold.
    QTest::newRow("slider already at 255") << 255 << "999";
    QTest::newRow("256") << 0 << "256";
}

void tst_PanelEditing::valuesAbove255AreBroughtBackTo255()
{
    QFETCH(int, startingAt);
    QFETCH(QString, typed);
    controls(w).EditField[0]->setText(QString::number(startingAt));
    pasteInto(controls(w).EditField[0], typed);
    QCOMPARE(controls(w).EditField[0]->text(), QStringLiteral("255"));
    verifyPanel(Window1::Top, {255, 0, 0});
    // A value brought back to 255 keeps Hex Out at six digits, "FF0000".
    QCOMPARE(controls(w).HexOut[Window1::Top]->text().size(), 6);
}

void tst_PanelEditing::pastedJunkKeepsOnlyWhatFits_data()
{
    // field is an object name looked up with findChild. The rows use a value field, Hex In, a
    // scheme name and a comment, as their labels say.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("value field: spaces and a line end") << "EditField2"
                                                        << " 1 2\n"
                                                        << "12";
    QTest::newRow("value field: letters") << "EditField2"
                                          << "x9y"
                                          << "9";
    // More than three digits is refused whole, so the field keeps the "0" a fresh window shows.
    QTest::newRow("value field: too many digits is refused") << "EditField2"
                                                             << "12345"
                                                             << "0";
    QTest::newRow("hex in: spaces and line ends") << "EditField33"
                                                  << "ff 80\r\n40"
                                                  << "ff8040";
    QTest::newRow("name: a line end becomes a space") << "EditField51"
                                                      << "Living\nroom"
                                                      << "Living room";
    // CR and LF each become a space, so CRLF leaves two spaces between the words.
    QTest::newRow("comment: CRLF") << "EditField24"
                                   << "Walls\r\nand doors"
                                   << "Walls  and doors";
}

void tst_PanelEditing::pastedJunkKeepsOnlyWhatFits()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    auto *edit = w->findChild<QLineEdit *>(field);
    pasteInto(edit, pasted);
    QCOMPARE(edit->text(), kept);
}

void tst_PanelEditing::lowerPanelsNeverChangeTop()
{
    // Top is set to 10, 20, 30 first, so any edit that leaked into it would show.
    for (int c = 0; c < 3; ++c)
        controls(w).EditField[c]->setText(QString::number(10 * (c + 1)));
    // Left is set through its Hex In, and Right through field 8 (its blue) and slider 6 (its red).
    // This covers three ways of editing a lower panel.
    typeInto(controls(w).HexIn[Window1::Left], "ABCDEF");
    typeInto(controls(w).EditField[8], "99");
    controls(w).Slider[6]->setValue(200);
    verifyPanel(Window1::Top, {10, 20, 30});
    verifyPanel(Window1::Left, {0xAB, 0xCD, 0xEF});
    verifyPanel(Window1::Right, {200, 0, 99});
}

void tst_PanelEditing::everyValueChangeRefreshesAllThreeHexFields()
{
    // "000000" matches the black Right panel, so the background starts white.
    typeInto(controls(w).HexIn[Window1::Right], "000000");
    QCOMPARE(
        controls(w).HexIn[Window1::Right]->palette().color(QPalette::Base), QColor(255, 255, 255));
    // A Top change recomputes the Right background too: it stays white while Right is unchanged.
    controls(w).EditField[0]->setText("5");
    QCOMPARE(
        controls(w).HexIn[Window1::Right]->palette().color(QPalette::Base), QColor(255, 255, 255));
    // Right's red becomes 5, so Hex Out Right reads "050000" while Hex In still says "000000", and
    // the background turns grey.
    controls(w).EditField[6]->setText("5");
    QCOMPARE(
        controls(w).HexIn[Window1::Right]->palette().color(QPalette::Base), QColor(200, 200, 200));
    QCOMPARE(controls(w).HexOut[Window1::Top]->text(), QStringLiteral("050000"));
    // Left was never touched and stays "000000".
    QCOMPARE(controls(w).HexOut[Window1::Left]->text(), QStringLiteral("000000"));
    QCOMPARE(controls(w).HexOut[Window1::Right]->text(), QStringLiteral("050000"));
}

void tst_PanelEditing::hexOutToolTipNamesItsColor_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("tip");
    // Each row uses a different panel's Hex Out, with a color whose nearest name and distance are
    // fixed in the expected tip.
    QTest::newRow("Top, a near miss") << int(Window1::Top) << "9CAF88"
                                      << "Nearest name: greenish grey (xkcd), ΔE00 2.5";
    QTest::newRow("Left, a CSS keyword") << int(Window1::Left) << "F0F8FF"
                                         << "Nearest name: aliceblue (CSS), ΔE00 0.0";
    QTest::newRow("Right, an ISCC-NBS centroid") << int(Window1::Right) << "FFB5BA"
                                                 << "Nearest name: Vivid Pink (ISCC-NBS), ΔE00 0.0";
}

void tst_PanelEditing::hexOutToolTipNamesItsColor()
{
    QFETCH(int, panel);
    QFETCH(QString, hex);
    QFETCH(QString, tip);
    // The Hex Out under test; its tooltip is read after each hover.
    QLineEdit *hexOut = controls(w).HexOut[size_t(panel)];
    // The tooltip is asked for as a hovering pointer asks: it follows the color shown then.
    const auto hover = [hexOut] {
        // A ToolTip help event at a point inside the field, with that point's global position, is
        // sent straight to the field as a pointer would deliver it.
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), hexOut->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(hexOut, &event);
        // The tooltip is read after the event has been handled, so it holds what the field set in
        // answer to this hover.
        return hexOut->toolTip();
    };
    // Black comes first and its tip must name black, so the later tip shows that the text follows
    // the color rather than staying fixed.
    typeInto(controls(w).HexIn[size_t(panel)], QStringLiteral("000000"));
    QCOMPARE(hover(), QStringLiteral("Nearest name: black (CSS), ΔE00 0.0"));
    typeInto(controls(w).HexIn[size_t(panel)], hex);
    // The rows give six uppercase digits, so Hex Out must show exactly what was typed.
    QCOMPARE(hexOut->text(), hex);
    QCOMPARE(hover(), tip);
}

QTEST_MAIN(tst_PanelEditing)
#include "tst_panelediting.moc"
