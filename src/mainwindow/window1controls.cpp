// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the main window: its 151 controls with their names, places, fonts and settings, and
// the order in which the keyboard focus visits them.
#include "mainwindow/window1.h"

#include "mainwindow/colorpanel.h"
#include "library/datafile.h"
#include "mainwindow/fieldvalidators.h"
#include "mainwindow/hexouttip.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

namespace tintara {

namespace {

// The layout's 12 point text was set for 72 pixels to the inch: 12 pixels high, whatever the
// screen's resolution, so that every label fits the place the layout gives it.
QFont arial(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// Builds a label placed in absolute coordinates on its parent, always vertically centred. Only
// bold labels get a font of their own; the others inherit the plain 12-pixel font that
// buildControls sets on the content widget.
QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect geometry,
    Qt::Alignment alignment, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (bold)
        label->setFont(arial(true));
    return label;
}

// Builds a named, absolutely placed line edit with only its horizontal alignment set. Validators,
// lengths and texts are left to the caller.
QLineEdit *textField(QWidget *parent, const QString &name, QRect geometry, Qt::Alignment alignment)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setAlignment(alignment);
    return field;
}

// A radio button that reacts to a press anywhere in its rectangle rather than only on its
// indicator, so the whole 31 by 35 place of Blend takes the click.
class WholeAreaRadioButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &position) const override { return rect().contains(position); }
};

} // namespace

// Builds every control inside one fixed 780 by 582 content widget, placed by hand in that widget's
// coordinates. The focus order is set last because its chain reads controls made by every earlier
// step.
void Window1::buildControls()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(780, 582);
    content->setFont(arial(false));
    setCentralWidget(content);
    // With the central widget fixed in size, this constraint fixes the main window's own size too,
    // so the hand-placed layout is never stretched.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Panels and swatches.
    const QRect panelPlaces[3] = {{20, 14, 464, 200}, {20, 220, 228, 200}, {256, 220, 228, 200}};
    const char *panelNames[3] = {"Rtop", "Rleft", "Rright"};
    // Index p follows the Panel enum: 0 Top, 1 Left, 2 Right.
    for (int p = 0; p < 3; ++p) {
        panels[p] = new ColorPanel(0, content);
        panels[p]->setObjectName(QString::fromLatin1(panelNames[p]));
        panels[p]->setGeometry(panelPlaces[p]);
    }
    const int swatchLefts[6] = {20, 99, 178, 256, 335, 415};
    for (int s = 0; s < 6; ++s) {
        RoundRectangle[s] = new ColorPanel(16, content);
        RoundRectangle[s]->setObjectName(QStringLiteral("RoundRectangle%1").arg(s + 1));
        // The sixth swatch is 69 wide, so 415 + 69 = 484 ends it at the same right edge as Rtop
        // (20 + 464) and Rright (256 + 228).
        RoundRectangle[s]->setGeometry(swatchLefts[s], 426, s == 5 ? 69 : 70, 27);
    }

    // The component rows: one row per panel, one column per component.
    const int rowLabelTops[3] = {473, 507, 539};
    const int columnLabelLefts[3] = {59, 216, 377};
    // QT_TR_NOOP only marks the texts for translation; tr() at the point of use does the
    // translating.
    const char *columnNames[3] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Green"), QT_TR_NOOP("Blue")};
    const int rangeLefts[3] = {166, 326, 488};
    const int sliderLefts[3] = {59, 216, 377};
    const int sliderTops[3] = {482, 516, 548};
    const int fieldLefts[3] = {172, 333, 494};
    const int fieldTops[3] = {474, 506, 539};
    const int intensityTops[3] = {477, 511, 542};
    const int hexTops[3] = {474, 508, 540};
    const char *intensityNames[3] = {"InTop", "InLeft", "InRight"};
    // Row i names three labels: StaticText(1+i) for the panel's role, StaticText(4+i) for the
    // component column, and StaticText(9+i) for the range. For example, i = 0 gives StaticText1,
    // StaticText4 and StaticText9.
    for (int i = 0; i < 3; ++i) {
        label(content, QStringLiteral("StaticText%1").arg(1 + i), roleName(Roles[size_t(i)]),
            {20, rowLabelTops[i], 53, 20}, Qt::AlignLeft, true);
        label(content, QStringLiteral("StaticText%1").arg(4 + i), tr(columnNames[i]),
            {columnLabelLefts[i], 452, 100, 20}, Qt::AlignHCenter, true);
        label(content, QStringLiteral("StaticText%1").arg(9 + i), tr("0-255"),
            {rangeLefts[i], 453, 46, 26}, Qt::AlignHCenter, false);
    }
    // Member n stands at row (n-1)/3, which is the panel, and column (n-1)%3, which is the
    // component. For example, n = 5 gives row 1 (Left) and column 1 (Green). Slider8 alone sits at
    // x 217, one pixel off its column's 216.
    for (int n = 1; n <= 9; ++n) {
        const int row = (n - 1) / 3;
        const int column = (n - 1) % 3;
        auto *slider = new QSlider(Qt::Horizontal, content);
        slider->setObjectName(QStringLiteral("Slider%1").arg(n));
        slider->setGeometry(n == 8 ? 217 : sliderLefts[column], sliderTops[row], 100, 16);
        // 0..255 is the range of one color component, the same range the value fields hold.
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(20);
        // Tracking makes the slider emit valueChanged on every step of a drag, not only on
        // release, so the fields follow the drag.
        slider->setTracking(true);
        slider->setTickPosition(QSlider::NoTicks);
        Slider[n - 1] = slider;

        auto *field = textField(content, QStringLiteral("EditField%1").arg(n),
            {fieldLefts[column], fieldTops[row], 33, 22}, Qt::AlignHCenter);
        field->setValidator(new PlacesValidator(PlacesValidator::Places::Digits, 3, field));
        EditField[n - 1] = field;
    }
    // One tip object, owned by the window, watches the events of all three Hex Out fields.
    auto *hexOutTip = new HexOutTip(this);
    for (int p = 0; p < 3; ++p) {
        Intensity[p] = label(content, QString::fromLatin1(intensityNames[p]), QStringLiteral("0"),
            {531, intensityTops[p], 30, 20}, Qt::AlignHCenter, false);
        HexIn[p] = textField(content, QStringLiteral("EditField%1").arg(33 + p),
            {566, hexTops[p], 55, 22}, Qt::AlignHCenter);
        HexIn[p]->setValidator(
            new PlacesValidator(PlacesValidator::Places::LettersOrDigits, 6, HexIn[p]));
        // Hex In and Hex Out both start at FFFFFF, so the two agree and Hex In begins with the
        // matching (white) background.
        HexIn[p]->setText(QStringLiteral("FFFFFF"));
        setHexInBackground(HexIn[p], true);
        HexOut[p] = textField(content, QStringLiteral("EditField%1").arg(19 + p),
            {626, hexTops[p], 55, 22}, Qt::AlignHCenter);
        // Hex Out is derived from the value fields and is never typed into.
        HexOut[p]->setReadOnly(true);
        HexOut[p]->setText(QStringLiteral("FFFFFF"));
        HexOut[p]->installEventFilter(hexOutTip);
        Comment[p] = textField(content, QStringLiteral("EditField%1").arg(24 + p),
            {686, hexTops[p], 74, 24}, Qt::AlignLeft);
        // The notes, like the scheme names, are capped at the library's ValueLimit, the same limit
        // its files keep.
        Comment[p]->setMaxLength(int(library::ValueLimit));
        Comment[p]->setValidator(new SingleLineValidator(Comment[p]));
    }
    label(content, QStringLiteral("StaticText16"), tr("%"), {532, 453, 26, 19}, Qt::AlignHCenter,
        true);
    label(content, QStringLiteral("StaticText17"), tr("Intensity"), {520, 438, 54, 19},
        Qt::AlignHCenter, true);
    label(content, QStringLiteral("StaticText15"), tr("Hex  In     Hex  Out"), {571, 452, 110, 20},
        Qt::AlignHCenter, true);
    label(content, QStringLiteral("StaticText13"), tr("Used For:"), {686, 452, 73, 20},
        Qt::AlignHCenter, true);

    buildSchemeList(content);

    // Mode, buttons and the busy indicator.
    GroupBox2 = new QGroupBox(tr("Color Mode"), content);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(494, 382, 203, 55);
    GroupBox2->setFont(arial(true));
    Manual = new QRadioButton(tr("Manual"), GroupBox2);
    Manual->setObjectName(QStringLiteral("Manual"));
    // Children of GroupBox2 take coordinates relative to the box, so the window's x 510 and y 407
    // become 16 and 25.
    Manual->setGeometry(510 - 494, 407 - 382, 75, 20);
    Complement = new QRadioButton(tr("Automatic"), GroupBox2);
    Complement->setObjectName(QStringLiteral("Complement"));
    Complement->setGeometry(591 - 494, 407 - 382, 100, 20);
    // The group is exclusive, so checking one mode unchecks the other. Manual is checked at the
    // start.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(Manual);
    m_modeGroup->addButton(Complement);
    Manual->setChecked(true);

    label(content, QStringLiteral("StaticText14"), tr("Blend L/R"), {694, 382, 75, 20},
        Qt::AlignHCenter, true);
    // Alone in its group and used as a push button: its handler deselects it again. Its whole
    // place takes the click, not just the small round indicator.
    Blend = new WholeAreaRadioButton(content);
    Blend->setObjectName(QStringLiteral("Blend"));
    Blend->setGeometry(723, 402, 31, 35);
    // An auto-exclusive radio button, once checked, cannot be unchecked. Turning that off lets
    // Blend's handler deselect it again after each click.
    Blend->setAutoExclusive(false);

    PushButton1 = new QPushButton(tr("Save Scheme"), content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(642, 334, 111, 21);
    PushButton1->setFont(arial(true));
    PushButton1->setDefault(true);
    Kagi = new QPushButton(tr("Support Quillfen"), content);
    Kagi->setObjectName(QStringLiteral("Kagi"));
    Kagi->setGeometry(510, 334, 111, 21);
    Kagi->setFont(arial(true));
    Kagi->setAutoDefault(false);

    Busy = label(
        content, QStringLiteral("Busy"), tr("Busy"), {711, 10, 43, 20}, Qt::AlignHCenter, true);
    QPalette busyPalette = Busy->palette();
    busyPalette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x12));
    Busy->setPalette(busyPalette);
    // Busy starts hidden. Save Scheme shows it and starts Timer1, whose handler hides it again.
    Busy->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    // Single-shot at 100 ms: each Save Scheme restarts it, and it runs once.
    Timer1->setSingleShot(true);

    setFocusOrder();
}

// The four tab pages are empty widgets. The 28 rows are children of the content widget, placed
// over the tab panel; only their visibility tells which page they belong to.
void Window1::buildSchemeList(QWidget *content)
{
    label(content, QStringLiteral("StaticText53"), tr("Color Scheme Choices"), {503, 14, 145, 20},
        Qt::AlignHCenter, true);
    TabPanel1 = new QTabWidget(content);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(503, 33, 257, 273);
    for (const char *caption :
        {QT_TR_NOOP("1 - 7"), QT_TR_NOOP("8 - 14"), QT_TR_NOOP("15 - 21"), QT_TR_NOOP("22 - 28")})
        TabPanel1->addTab(new QWidget, tr(caption));

    // The rows of a page stand in the window's coordinates above the tab panel; a tab change
    // shows the rows of the page it brings up.
    m_schemeGroup = new QButtonGroup(this);
    for (int n = 1; n <= 28; ++n) {
        // Scheme n stands in row (n-1)%7+1 of page (n-1)/7. For example, n = 10 gives page 1 and
        // row 3, so top = 74 + 33*2 = 140. Only the number label of a row 1 is one pixel lower, at
        // 75.
        const int row = (n - 1) % 7 + 1;
        const int top = 74 + 33 * (row - 1);
        auto *button = new QRadioButton(content);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(50 + n));
        button->setGeometry(510, top, 24, 20);
        button->setFont(QFont());
        // The group id is 50 + n, the same number as the object name, so the ids of the scheme
        // buttons run 51..78.
        m_schemeGroup->addButton(button, 50 + n);
        SchemeButton[n - 1] = button;
        SchemeNumber[n - 1] = label(content, QStringLiteral("StaticText%1").arg(24 + n),
            QString::number(n), {534, row == 1 ? 75 : top, 20, 20}, Qt::AlignHCenter, false);
        SchemeName[n - 1] = textField(
            content, QStringLiteral("EditField%1").arg(50 + n), {561, top, 185, 22}, Qt::AlignLeft);
        SchemeName[n - 1]->setMaxLength(int(library::ValueLimit));
        SchemeName[n - 1]->setValidator(new SingleLineValidator(SchemeName[n - 1]));
    }
    // The four hidden page buttons share the scheme buttons' exclusive group, with ids 1..4.
    // Checking one of them leaves no scheme button selected.
    for (int page = 1; page <= 4; ++page) {
        auto *button = new QRadioButton(content);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(page));
        button->setGeometry(510, 295, 18, 20);
        button->hide();
        m_schemeGroup->addButton(button, page);
        PageButton[page - 1] = button;
    }
    for (int n = 1; n <= 28; ++n) {
        const bool onFirstPage = n <= 7;
        for (QWidget *control : {static_cast<QWidget *>(SchemeButton[n - 1]),
                 static_cast<QWidget *>(SchemeNumber[n - 1]),
                 static_cast<QWidget *>(SchemeName[n - 1])}) {
            // Raising puts each row above the tab panel so it is not hidden under the page. Only
            // page 1's rows show at the start, matching tab index 0; TabPanel1_Change applies the
            // same rule for the other pages.
            control->raise();
            control->setVisible(onFirstPage);
        }
    }
}

void Window1::setFocusOrder()
{
    // The chain runs: the tab panel, then each page's seven names followed by its seven buttons,
    // then Slider1, the nine value fields, the notes, Hex In, Hex Out, Slider2..9, and the five
    // buttons.
    std::vector<QWidget *> chain {TabPanel1};
    for (int page = 0; page < 4; ++page) {
        for (int row = 0; row < 7; ++row)
            chain.push_back(SchemeName[page * 7 + row]);
        for (int row = 0; row < 7; ++row)
            chain.push_back(SchemeButton[page * 7 + row]);
    }
    chain.push_back(Slider[0]);
    chain.insert(chain.end(), EditField.begin(), EditField.end());
    chain.insert(chain.end(), Comment.begin(), Comment.end());
    chain.insert(chain.end(), HexIn.begin(), HexIn.end());
    chain.insert(chain.end(), HexOut.begin(), HexOut.end());
    chain.insert(chain.end(), Slider.begin() + 1, Slider.end());
    chain.insert(chain.end(), {PushButton1, Manual, Complement, Blend, Kagi});
    // Each consecutive pair is linked, so a chain of N widgets takes N-1 setTabOrder calls.
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Every handler runs for a change made by code exactly as for one made by the user, to its end
// before the setter returns: Qt emits these signals synchronously. A slider set to the value it

} // namespace tintara
