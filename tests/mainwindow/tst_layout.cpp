// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using tintara::Window1;

// The main window's control catalogue, checked against the live window.
class tst_Layout : public QObject
{
    Q_OBJECT
private slots:
    // A single window is opened here; cleanup replaces it only after a test that took it through
    // changedWindow().
    void initTestCase();
    // Tests that only read the window keep sharing it, so the flag must be set before any change
    // that could outlast the test.
    void cleanup();
    void cleanupTestCase();

    void control_data();
    void control();
    void everyControlIsThere();
    void windowIsFixedAt780By582();
    void slidersAndFields();
    void fieldsKeepToTheirPlaces_data();
    void fieldsKeepToTheirPlaces();
    void hexOutTakesFocusAndSelectionButNoTyping();
    void stateAtRest();
    void eachTabPageShowsItsSevenRows();
    void schemeButtonsAreOneExclusiveGroup();
    void focusOrder();

private:
    QWidget *content() const { return m_window->centralWidget(); }
    // The place is the control's origin mapped into the central widget, so nesting in tab pages or
    // group boxes does not matter. Hidden controls still have a place.
    QRect placeOf(const QWidget *control) const
    {
        return QRect(control->mapTo(content(), QPoint(0, 0)), control->size());
    }

    /** The window for a test that changes it; a fresh one replaces it after the test. */
    Window1 *changedWindow()
    {
        // cleanup runs even when a check fails midway, so setting the flag first still gets the
        // window replaced.
        m_changed = true;
        return m_window;
    }
    void open()
    {
        // The old environment and its window go before the new ones are made.
        m_env.reset();
        m_env = std::make_unique<TestEnvironment>();
        m_window = m_env->openMainWindow();
    }

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *m_window = nullptr;
    bool m_changed = false;
};

// One window serves every test that only looks at it, the many rows of the catalogue above all.
void tst_Layout::initTestCase()
{
    open();
}

void tst_Layout::cleanup()
{
    if (m_changed)
        open();
    m_changed = false;
}

void tst_Layout::cleanupTestCase()
{
    m_env.reset();
}

void tst_Layout::control_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");

    // Each row is named after the control it checks. Text defaults to empty and bold to false,
    // which suits controls that show no text.
    const auto row = [](const QString &name, const char *kind, QRect place,
                         const QString &text = {}, bool bold = false) {
        QTest::newRow(qPrintable(name))
            << name << QString::fromLatin1(kind) << place << text << bold;
    };
    row("Rtop", "tintara::ColorPanel", {20, 14, 464, 200});
    row("Rleft", "tintara::ColorPanel", {20, 220, 228, 200});
    row("Rright", "tintara::ColorPanel", {256, 220, 228, 200});
    // Six swatches share top 426 and height 27; the last one is 69 wide, not 70.
    const int swatchLefts[6] = {20, 99, 178, 256, 335, 415};
    for (int s = 0; s < 6; ++s)
        row(QStringLiteral("RoundRectangle%1").arg(s + 1), "tintara::ColorPanel",
            {swatchLefts[s], 426, s == 5 ? 69 : 70, 27});
    const int rowTops[3] = {473, 507, 539};
    const char *rowTexts[3] = {"Top", "Left", "Right"};
    const int columnLefts[3] = {59, 216, 377};
    const char *columnTexts[3] = {"Red", "Green", "Blue"};
    const int rangeLefts[3] = {166, 326, 488};
    for (int i = 0; i < 3; ++i) {
        row(QStringLiteral("StaticText%1").arg(1 + i), "QLabel", {20, rowTops[i], 53, 20},
            rowTexts[i], true);
        row(QStringLiteral("StaticText%1").arg(4 + i), "QLabel", {columnLefts[i], 452, 100, 20},
            columnTexts[i], true);
        row(QStringLiteral("StaticText%1").arg(9 + i), "QLabel", {rangeLefts[i], 453, 46, 26},
            "0-255");
    }
    const int sliderTops[3] = {482, 516, 548};
    const int fieldLefts[3] = {172, 333, 494};
    const int fieldTops[3] = {474, 506, 539};
    // r is the panel's row and c the color column. For example, n = 8 gives r = 2, c = 1: Slider8
    // sits at x 217 instead of 216, and EditField8 at (333, 539).
    for (int n = 1; n <= 9; ++n) {
        const int r = (n - 1) / 3;
        const int c = (n - 1) % 3;
        row(QStringLiteral("Slider%1").arg(n), "QSlider",
            {n == 8 ? 217 : columnLefts[c], sliderTops[r], 100, 16});
        row(QStringLiteral("EditField%1").arg(n), "QLineEdit",
            {fieldLefts[c], fieldTops[r], 33, 22}, "0");
    }
    const int intensityTops[3] = {477, 511, 542};
    const int hexTops[3] = {474, 508, 540};
    const char *intensityNames[3] = {"InTop", "InLeft", "InRight"};
    // For each panel: an intensity label, a hex-in field (33 to 35, FFFFFF), a hex-out field (19
    // to 21, 000000) and an empty "Used For" field (24 to 26).
    for (int p = 0; p < 3; ++p) {
        row(intensityNames[p], "QLabel", {531, intensityTops[p], 30, 20}, "0");
        row(QStringLiteral("EditField%1").arg(33 + p), "QLineEdit", {566, hexTops[p], 55, 22},
            "FFFFFF");
        row(QStringLiteral("EditField%1").arg(19 + p), "QLineEdit", {626, hexTops[p], 55, 22},
            "000000");
        row(QStringLiteral("EditField%1").arg(24 + p), "QLineEdit", {686, hexTops[p], 74, 24}, "");
    }
    row("StaticText16", "QLabel", {532, 453, 26, 19}, "%", true);
    row("StaticText17", "QLabel", {520, 438, 54, 19}, "Intensity", true);
    row("StaticText15", "QLabel", {571, 452, 110, 20}, "Hex  In     Hex  Out", true);
    row("StaticText13", "QLabel", {686, 452, 73, 20}, "Used For:", true);
    row("StaticText53", "QLabel", {503, 14, 145, 20}, "Color Scheme Choices", true);
    row("TabPanel1", "QTabWidget", {503, 33, 257, 273});
    // Only the first page's rows are shown, so only their places can be checked here; the
    // other pages follow the same rule (eachTabPageShowsItsSevenRows).
    for (int n = 1; n <= 7; ++n) {
        const int top = 74 + 33 * (n - 1);
        row(QStringLiteral("RadioButton%1").arg(50 + n), "QRadioButton", {510, top, 24, 20});
        row(QStringLiteral("StaticText%1").arg(24 + n), "QLabel", {534, n == 1 ? 75 : top, 20, 20},
            QString::number(n));
        row(QStringLiteral("EditField%1").arg(50 + n), "QLineEdit", {561, top, 185, 22},
            n == 1 ? "Demo Scheme" : " ");
    }
    row("GroupBox2", "QGroupBox", {494, 382, 203, 55}, "Color Mode", true);
    row("Manual", "QRadioButton", {510, 407, 75, 20}, "Manual", true);
    row("Complement", "QRadioButton", {591, 407, 100, 20}, "Automatic", true);
    row("StaticText14", "QLabel", {694, 382, 75, 20}, "Blend L/R", true);
    row("Blend", "QRadioButton", {723, 402, 31, 35}, "");
    row("PushButton1", "QPushButton", {642, 334, 111, 21}, "Save Scheme", true);
    row("Kagi", "QPushButton", {510, 334, 111, 21}, "Support Quillfen", true);
    row("Busy", "QLabel", {711, 10, 43, 20}, "Busy", true);
}

void tst_Layout::control()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, bold);

    // findChild searches every descendant by object name.
    auto *control = m_window->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name + " is missing"));
    // The meta-object's class name includes the namespace, so a ColorPanel must report
    // tintara::ColorPanel exactly, not a base class.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(placeOf(control), place);
    QCOMPARE(control->font().bold(), bold);
    QString shown;
    // Radio and push buttons are both QAbstractButton. Sliders, panels and the tab widget match no
    // branch, so their shown text stays empty, matching the row default.
    if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *field = qobject_cast<QLineEdit *>(control))
        shown = field->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        shown = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(control))
        shown = box->title();
    QCOMPARE(shown, text);
}

// The names add up as 14 single controls, 6 swatches, 43 labels, 9 sliders, 46 fields and 32 radio
// buttons.
void tst_Layout::everyControlIsThere()
{
    QStringList names {"Rtop", "Rleft", "Rright", "InTop", "InLeft", "InRight", "TabPanel1",
        "GroupBox2", "Manual", "Complement", "Blend", "PushButton1", "Kagi", "Busy"};
    for (int n = 1; n <= 6; ++n)
        names << QStringLiteral("RoundRectangle%1").arg(n);
    for (int n : {1, 2, 3, 4, 5, 6, 9, 10, 11, 13, 14, 15, 16, 17, 53})
        names << QStringLiteral("StaticText%1").arg(n);
    for (int n = 25; n <= 52; ++n)
        names << QStringLiteral("StaticText%1").arg(n);
    for (int n = 1; n <= 9; ++n)
        names << QStringLiteral("Slider%1").arg(n) << QStringLiteral("EditField%1").arg(n);
    for (int n : {19, 20, 21, 24, 25, 26, 33, 34, 35})
        names << QStringLiteral("EditField%1").arg(n);
    for (int n = 51; n <= 78; ++n)
        names << QStringLiteral("EditField%1").arg(n) << QStringLiteral("RadioButton%1").arg(n);
    for (int n = 1; n <= 4; ++n)
        names << QStringLiteral("RadioButton%1").arg(n);
    // This checks the list itself, so losing or doubling a name fails here and not silently.
    QCOMPARE(names.size() + 1, 151); // and the timer
    for (const QString &name : std::as_const(names)) {
        const auto found = m_window->findChildren<QWidget *>(name);
        // findChildren by name catches duplicates as well as absences.
        QVERIFY2(found.size() == 1, qPrintable(name + " should be there exactly once"));
    }
    // The timer is a 100 ms single shot and idle while the window is at rest.
    auto *timer = m_window->findChild<QTimer *>("Timer1");
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 100);
    QVERIFY(timer->isSingleShot());
    QVERIFY(!timer->isActive());
    // RadioButton1 to 4 all sit at one hidden place.
    for (int page = 1; page <= 4; ++page) {
        auto *hidden
            = m_window->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(page));
        QCOMPARE(placeOf(hidden), QRect(510, 295, 18, 20));
        QVERIFY(!hidden->isVisible());
    }
}

void tst_Layout::windowIsFixedAt780By582()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tintara"));
    QCOMPARE(content()->size(), QSize(780, 582));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
    const QSize before = m_window->size();
    // A resize request is taken through changedWindow(). Equal minimum and maximum sizes keep both
    // the window and its content at their sizes.
    changedWindow()->resize(before + QSize(200, 100));
    QCOMPARE(m_window->size(), before);
    QCOMPARE(content()->size(), QSize(780, 582));
}

void tst_Layout::slidersAndFields()
{
    for (QSlider *slider : controls(m_window).Slider) {
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 255);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 20);
        QVERIFY(slider->hasTracking());
        QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
        QVERIFY(slider->focusPolicy() & Qt::TabFocus);
    }
    // Every value, hex and comment field in the EditField list is centred.
    for (QLineEdit *field : controls(m_window).EditField)
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    for (QLineEdit *field : controls(m_window).HexIn)
        QCOMPARE(field->palette().color(QPalette::Base), QColor(200, 200, 200));
    QVERIFY(controls(m_window).PushButton1->isDefault());
    QVERIFY(!controls(m_window).Kagi->isDefault());
    QCOMPARE(
        controls(m_window).Busy->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x12));
    QCOMPARE(controls(m_window).TabPanel1->count(), 4);
    const QStringList captions {"1 - 7", "8 - 14", "15 - 21", "22 - 28"};
    for (int page = 0; page < 4; ++page)
        QCOMPARE(controls(m_window).TabPanel1->tabText(page), captions[page]);
    QCOMPARE(controls(m_window).TabPanel1->currentIndex(), 0);
}

// EditField5 is Left's green value, EditField34 Left's hex-in and EditField25 Left's "Used For"
// field.
void tst_Layout::fieldsKeepToTheirPlaces_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("value field: three digits at most") << "EditField5"
                                                       << "1234"
                                                       << "123";
    QTest::newRow("value field: letters refused") << "EditField5"
                                                  << "1a2"
                                                  << "12";
    QTest::newRow("value field: spaces refused") << "EditField5"
                                                 << " 9 "
                                                 << "9";
    QTest::newRow("hex in: six places at most") << "EditField34"
                                                << "ABCDEF12"
                                                << "ABCDEF";
    QTest::newRow("hex in: punctuation refused") << "EditField34"
                                                 << "12-34"
                                                 << "1234";
    QTest::newRow("comment: any text") << "EditField25"
                                       << "Trim, #2 (matte)"
                                       << "Trim, #2 (matte)";
}

// Clearing first, then typing key by key, makes each character pass the field's input checks.
// "1a2" keeps only the digits, "12"; "1234" stops at three, "123".
void tst_Layout::fieldsKeepToTheirPlaces()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto *edit = changedWindow()->findChild<QLineEdit *>(field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
}

// Hex-out is read-only but still takes Tab focus and a selection. The typed "12" leaves it at
// "000000".
void tst_Layout::hexOutTakesFocusAndSelectionButNoTyping()
{
    QLineEdit *hexOut = controls(changedWindow()).HexOut[0];
    QVERIFY(hexOut->isReadOnly());
    QVERIFY(hexOut->focusPolicy() & Qt::TabFocus);
    hexOut->setFocus();
    hexOut->selectAll();
    QCOMPARE(hexOut->selectedText(), QStringLiteral("000000"));
    QTest::keyClicks(hexOut, "12");
    QCOMPARE(hexOut->text(), QStringLiteral("000000"));
}

// Scheme 0 is chosen while no scheme button is checked. Every field says "0", panels are black and
// swatches white.
void tst_Layout::stateAtRest()
{
    QVERIFY(controls(m_window).Manual->isChecked());
    QVERIFY(!controls(m_window).Complement->isChecked());
    QVERIFY(!controls(m_window).Blend->isChecked());
    QVERIFY(!controls(m_window).Busy->isVisible());
    QCOMPARE(m_window->chosenScheme(), 0);
    for (QRadioButton *button : controls(m_window).SchemeButton)
        QVERIFY(!button->isChecked());
    for (QLineEdit *field : controls(m_window).EditField)
        QCOMPARE(field->text(), QStringLiteral("0"));
    for (tintara::ColorPanel *panel : controls(m_window).panels)
        QCOMPARE(panel->fill(), QColor(Qt::black));
    for (tintara::ColorPanel *swatch : controls(m_window).RoundRectangle)
        QCOMPARE(swatch->fill(), QColor(Qt::white));
}

// The 28 scheme rows are 7 per page. Row (n - 1) % 7 gives the place, so scheme 10 is row 2 of the
// second page at top 140. Button, number and name are shown or hidden together, and each page
// shows exactly its own seven numbers.
void tst_Layout::eachTabPageShowsItsSevenRows()
{
    changedWindow();
    for (int page = 0; page < 4; ++page) {
        controls(m_window).TabPanel1->setCurrentIndex(page);
        QStringList shownNumbers;
        for (int n = 1; n <= 28; ++n) {
            const bool shown = controls(m_window).SchemeNumber[n - 1]->isVisible();
            QCOMPARE(controls(m_window).SchemeButton[n - 1]->isVisible(), shown);
            QCOMPARE(controls(m_window).SchemeName[n - 1]->isVisible(), shown);
            if (!shown)
                continue;
            shownNumbers << controls(m_window).SchemeNumber[n - 1]->text();
            const int row = (n - 1) % 7;
            const int top = 74 + 33 * row;
            QCOMPARE(placeOf(controls(m_window).SchemeButton[n - 1]), QRect(510, top, 24, 20));
            QCOMPARE(placeOf(controls(m_window).SchemeNumber[n - 1]),
                QRect(534, row == 0 ? 75 : top, 20, 20));
            QCOMPARE(placeOf(controls(m_window).SchemeName[n - 1]), QRect(561, top, 185, 22));
        }
        QStringList expected;
        for (int n = page * 7 + 1; n <= page * 7 + 7; ++n)
            expected << QString::number(n);
        QCOMPARE(shownNumbers, expected);
    }
}

void tst_Layout::schemeButtonsAreOneExclusiveGroup()
{
    // A scheme on page 1 stays selected in the group while page 2 is chosen by code, and a hidden
    // page button leaves no scheme selected.
    changedWindow();
    // SchemeButton[2] is scheme 3 on the first page; SchemeButton[9] is scheme 10 on the second,
    // checked by code while the first page is shown.
    QTest::mouseClick(controls(m_window).SchemeButton[2], Qt::LeftButton);
    QVERIFY(controls(m_window).SchemeButton[2]->isChecked());
    controls(m_window).SchemeButton[9]->setChecked(true);
    // Checking a button on another page unchecks this one, so all 28 share one exclusive group.
    QVERIFY(!controls(m_window).SchemeButton[2]->isChecked());
    // Checking PageButton[1] leaves every scheme button unchecked.
    controls(m_window).PageButton[1]->setChecked(true);
    for (QRadioButton *button : controls(m_window).SchemeButton)
        QVERIFY(!button->isChecked());
    // Manual and Automatic are a group of their own; Blend is alone.
    controls(m_window).Complement->setChecked(true);
    QVERIFY(!controls(m_window).Manual->isChecked());
    QVERIFY(!controls(m_window).Blend->isChecked());
}

void tst_Layout::focusOrder()
{
    // EditField51 to 57 and RadioButton51 are the first page's rows. The Used For, Hex In and Hex
    // Out columns come in that order, then the remaining sliders.
    QStringList expected {"TabPanel1"};
    for (int n = 51; n <= 57; ++n)
        expected << QStringLiteral("EditField%1").arg(n);
    expected << "RadioButton51"
             << "Slider1";
    for (int n = 1; n <= 9; ++n)
        expected << QStringLiteral("EditField%1").arg(n);
    for (int n : {24, 25, 26, 33, 34, 35, 19, 20, 21})
        expected << QStringLiteral("EditField%1").arg(n);
    for (int n = 2; n <= 9; ++n)
        expected << QStringLiteral("Slider%1").arg(n);
    expected << "PushButton1"
             << "Manual"
             << "Blend"
             << "Kagi";

    // Tab visits the shown controls; an exclusive radio group takes focus through one member
    // only (its checked one, or its first), so the other scheme buttons and Complement are
    // passed over: arrow keys move within the group.
    changedWindow();
    const auto focused = [] {
        QWidget *focus = QApplication::focusWidget();
        // Focus on a tab widget rests on its QTabBar child, so the bar is reported under the tab
        // panel's name.
        if (qobject_cast<QTabWidget *>(focus->parentWidget()))
            focus = focus->parentWidget(); // the tab panel's own tab bar
        return focus->objectName();
    };
    controls(m_window).TabPanel1->setFocus();
    QStringList visited {focused()};
    // Starting from TabPanel1, one Tab per remaining name walks the whole expected list exactly
    // once.
    for (int i = 0; i < expected.size() - 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focused();
    }
    QCOMPARE(visited, expected);
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
