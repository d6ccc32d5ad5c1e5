#include "mainwindow/window1.h"

#include "color/conversions.h"
#include "help/help.h"
#include "mainwindow/accessibility.h"
#include "mainwindow/colorpanel.h"
#include "mainwindow/fieldvalidators.h"
#include "mainwindow/module1.h"
#include "toolkit/buildsettings.h"
#include "toolkit/commandrouter.h"
#include "toolkit/platform.h"
#include "toolkit/singleinstance.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace tintara {

using namespace tintara::color;

namespace {

SingleInstance<Window1> window1Instance;

const QColor HexInMatches(255, 255, 255);
const QColor HexInDiffers(200, 200, 200);

// The layout's 12 point text was set for 72 pixels to the inch: 12 pixels high, whatever the
// screen's resolution, so that every label fits the place the layout gives it.
QFont arial(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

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

QLineEdit *textField(QWidget *parent, const QString &name, QRect geometry, Qt::Alignment alignment)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setAlignment(alignment);
    return field;
}

class WholeAreaRadioButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &position) const override { return rect().contains(position); }
};

void setBackground(QLineEdit *field, const QColor &color)
{
    if (field->palette().color(QPalette::Base) == color)
        return;
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

QString number(int n)
{
    return QString::number(n);
}

} // namespace

Window1::Window1()
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(tr("Tintara"));
    // A plain document window: close box and minimize button, no maximize (zoom) button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    CommandRouter::instance().installMenuBar(this, QStringLiteral("MenuBar1"));
    CommandRouter::instance().addWindowHandler(
        this, QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
    buildControls();
    nameForAccessibility(*this);
    connectHandlers();
    // Each control's open handler runs once as it opens.
    for (int n = 1; n <= 9; ++n)
        SliderOpen(n);
    for (ColorPanel *panel : panels)
        panel->acceptColorDrops();
    for (ColorPanel *swatch : RoundRectangle)
        swatch->acceptColorDrops();
    Event_Open();
}

Window1::~Window1() = default;

Window1 *Window1::instance()
{
    return window1Instance.get();
}

Window1 *Window1::existing()
{
    return window1Instance.existing();
}

void Window1::buildControls()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(780, 582);
    content->setFont(arial(false));
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Panels and swatches.
    const QRect panelPlaces[3] = {{20, 14, 464, 200}, {20, 220, 228, 200}, {256, 220, 228, 200}};
    const char *panelNames[3] = {"Rtop", "Rleft", "Rright"};
    for (int p = 0; p < 3; ++p) {
        panels[p] = new ColorPanel(0, content);
        panels[p]->setObjectName(QString::fromLatin1(panelNames[p]));
        panels[p]->setGeometry(panelPlaces[p]);
    }
    const int swatchLefts[6] = {20, 99, 178, 256, 335, 415};
    for (int s = 0; s < 6; ++s) {
        RoundRectangle[s] = new ColorPanel(16, content);
        RoundRectangle[s]->setObjectName(QStringLiteral("RoundRectangle%1").arg(s + 1));
        RoundRectangle[s]->setGeometry(swatchLefts[s], 426, s == 5 ? 69 : 70, 27);
    }

    // The component rows: one row per panel, one column per component.
    const int rowLabelTops[3] = {473, 507, 539};
    const char *rowNames[3] = {QT_TR_NOOP("Top"), QT_TR_NOOP("Left"), QT_TR_NOOP("Right")};
    const int columnLabelLefts[3] = {59, 216, 377};
    const char *columnNames[3] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Green"), QT_TR_NOOP("Blue")};
    const int rangeLefts[3] = {166, 326, 488};
    const int sliderLefts[3] = {59, 216, 377};
    const int sliderTops[3] = {482, 516, 548};
    const int fieldLefts[3] = {172, 333, 494};
    const int fieldTops[3] = {474, 506, 539};
    const int intensityTops[3] = {477, 511, 542};
    const int hexTops[3] = {474, 508, 540};
    const char *intensityNames[3] = {"InTop", "InLeft", "InRight"};
    for (int i = 0; i < 3; ++i) {
        label(content, QStringLiteral("StaticText%1").arg(1 + i), tr(rowNames[i]),
            {20, rowLabelTops[i], 53, 20}, Qt::AlignLeft, true);
        label(content, QStringLiteral("StaticText%1").arg(4 + i), tr(columnNames[i]),
            {columnLabelLefts[i], 452, 100, 20}, Qt::AlignHCenter, true);
        label(content, QStringLiteral("StaticText%1").arg(9 + i), tr("0-255"),
            {rangeLefts[i], 453, 46, 26}, Qt::AlignHCenter, false);
    }
    for (int n = 1; n <= 9; ++n) {
        const int row = (n - 1) / 3;
        const int column = (n - 1) % 3;
        auto *slider = new QSlider(Qt::Horizontal, content);
        slider->setObjectName(QStringLiteral("Slider%1").arg(n));
        slider->setGeometry(n == 8 ? 217 : sliderLefts[column], sliderTops[row], 100, 16);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(20);
        slider->setTracking(true);
        slider->setTickPosition(QSlider::NoTicks);
        Slider[n - 1] = slider;

        auto *field = textField(content, QStringLiteral("EditField%1").arg(n),
            {fieldLefts[column], fieldTops[row], 33, 22}, Qt::AlignHCenter);
        field->setValidator(new PlacesValidator(PlacesValidator::Places::Digits, 3, field));
        EditField[n - 1] = field;
    }
    for (int p = 0; p < 3; ++p) {
        Intensity[p] = label(content, QString::fromLatin1(intensityNames[p]), QStringLiteral("0"),
            {531, intensityTops[p], 30, 20}, Qt::AlignHCenter, false);
        HexIn[p] = textField(content, QStringLiteral("EditField%1").arg(33 + p),
            {566, hexTops[p], 55, 22}, Qt::AlignHCenter);
        HexIn[p]->setValidator(
            new PlacesValidator(PlacesValidator::Places::LettersOrDigits, 6, HexIn[p]));
        HexIn[p]->setText(QStringLiteral("FFFFFF"));
        setBackground(HexIn[p], HexInMatches);
        HexOut[p] = textField(content, QStringLiteral("EditField%1").arg(19 + p),
            {626, hexTops[p], 55, 22}, Qt::AlignHCenter);
        HexOut[p]->setReadOnly(true);
        HexOut[p]->setText(QStringLiteral("FFFFFF"));
        Comment[p] = textField(content, QStringLiteral("EditField%1").arg(24 + p),
            {686, hexTops[p], 74, 24}, Qt::AlignLeft);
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
    Manual->setGeometry(510 - 494, 407 - 382, 75, 20);
    Complement = new QRadioButton(tr("Automatic"), GroupBox2);
    Complement->setObjectName(QStringLiteral("Complement"));
    Complement->setGeometry(591 - 494, 407 - 382, 100, 20);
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
    Busy->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);

    setFocusOrder();
}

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
        const int row = (n - 1) % 7 + 1;
        const int top = 74 + 33 * (row - 1);
        auto *button = new QRadioButton(content);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(50 + n));
        button->setGeometry(510, top, 24, 20);
        button->setFont(QFont());
        m_schemeGroup->addButton(button, 50 + n);
        SchemeButton[n - 1] = button;
        SchemeNumber[n - 1] = label(content, QStringLiteral("StaticText%1").arg(24 + n), number(n),
            {534, row == 1 ? 75 : top, 20, 20}, Qt::AlignHCenter, false);
        SchemeName[n - 1] = textField(
            content, QStringLiteral("EditField%1").arg(50 + n), {561, top, 185, 22}, Qt::AlignLeft);
        SchemeName[n - 1]->setValidator(new SingleLineValidator(SchemeName[n - 1]));
    }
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
            control->raise();
            control->setVisible(onFirstPage);
        }
    }
}

void Window1::setFocusOrder()
{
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
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Every handler runs for a change made by code exactly as for one made by the user, to its end
// before the setter returns: Qt emits these signals synchronously. A slider set to the value it
// holds and a field set to the text it shows emit nothing, which is what ends every cascade.
void Window1::connectHandlers()
{
    for (int n = 1; n <= 9; ++n) {
        connect(Slider[n - 1], &QSlider::valueChanged, this, [this, n] { SliderValueChanged(n); });
        connect(
            EditField[n - 1], &QLineEdit::textChanged, this, [this, n] { EditFieldTextChange(n); });
    }
    for (int p = 0; p < 3; ++p) {
        // QLineEdit also reports an edit its validator took back whole (a "#" or a space typed
        // or pasted), with the text as it was; that is no change and must not reset the panel.
        m_hexInText[p] = HexIn[p]->text();
        connect(HexIn[p], &QLineEdit::textChanged, this, [this, p](const QString &text) {
            if (text == m_hexInText[p])
                return;
            m_hexInText[p] = text;
            HexInTextChange(static_cast<Panel>(p));
        });
    }
    connect(Manual, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Manual_Action();
    });
    connect(Complement, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Complement_Action();
    });
    connect(Blend, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Blend_Action();
    });
    // A click loads its scheme even when the button is already selected; the hidden page
    // buttons are only ever selected by code.
    connect(m_schemeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (id > 50)
            RadioButtonAction(id - 50);
    });
    connect(m_schemeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && id <= 4)
            PageButtonAction(id);
    });
    connect(TabPanel1, &QTabWidget::currentChanged, this, &Window1::TabPanel1_Change);
    connect(PushButton1, &QPushButton::clicked, this, &Window1::PushButton1_Action);
    connect(Kagi, &QPushButton::clicked, this, &Window1::Kagi_Action);
    connect(Timer1, &QTimer::timeout, this, &Window1::Timer1_Action);
    for (int c = 0; c < 9; ++c) {
        ColorPanel *control = c < 3 ? panels[c] : RoundRectangle[c - 3];
        connect(control, &ColorPanel::mouseDown, this,
            [this, c](QPoint position) { ColorMouseDown(c, position); });
        connect(control, &ColorPanel::dropObject, this,
            [this, c](const QMimeData *data) { ColorDropObject(c, data); });
    }
}

// ---------------------------------------------------------------------------------------------
// Panel editing. The cascades, for a value field N of panel P:
//
//   SliderValueChanged(N)       user drags slider N
//     EditField[N] <- slider    -> EditFieldTextChange(N), when the text changes
//     fill P, intensity of P
//     Top only, Automatic mode  -> UpdateComplement: six Left/Right value fields, each
//                                  running EditFieldTextChange
//   EditFieldTextChange(N)      code or user sets value field N
//     above 255                 -> the field is set to "255" and that change runs instead
//     Slider[N] <- field        -> SliderValueChanged(N), when the value changes
//     fill P, Module1 hex of N, UpdateHexFields
//   HexInTextChange(P)          user types into Hex In
//     a non-hex character       -> the field is emptied, which runs this handler again
//     the three value fields of P, in order
// ---------------------------------------------------------------------------------------------

void Window1::SliderOpen(int n)
{
    EditField[n - 1]->setText(number(Slider[n - 1]->value()));
}

void Window1::SliderValueChanged(int n)
{
    const int panel = (n - 1) / 3;
    EditField[n - 1]->setText(number(Slider[n - 1]->value()));
    fillPanel(panel);
    Intensity[panel]->setText(number(intensity(EditField[3 * panel]->text(),
        EditField[3 * panel + 1]->text(), EditField[3 * panel + 2]->text())));
    if (panel == Top && Complement->isChecked())
        UpdateComplement();
}

void Window1::EditFieldTextChange(int n)
{
    QLineEdit *field = EditField[n - 1];
    // A field holds three digits, the slider only 0..255: a larger number is brought back as
    // the slider's write-back would, so a component never leaves 0..255.
    if (numericValue(field->text()) > 255) {
        field->setText(QStringLiteral("255"));
        return;
    }
    Slider[n - 1]->setValue(toInteger(numericValue(field->text())));
    fillPanel((n - 1) / 3);
    Module1::Hex[n - 1] = DigToHex(field->text());
    UpdateHexFields();
}

void Window1::fillPanel(int panel)
{
    const auto component = [this, panel](int c) {
        return toInteger(numericValue(EditField[3 * panel + c]->text()));
    };
    panels[panel]->setFill(toQColor(color::Rgb::clamped(component(0), component(1), component(2))));
}

void Window1::UpdateHexFields()
{
    for (int p = 0; p < 3; ++p)
        HexOut[p]->setText(Module1::Hex[3 * p] + Module1::Hex[3 * p + 1] + Module1::Hex[3 * p + 2]);
    for (int p = 0; p < 3; ++p) {
        const bool matches = HexOut[p]->text().compare(HexIn[p]->text(), Qt::CaseInsensitive) == 0;
        setBackground(HexIn[p], matches ? HexInMatches : HexInDiffers);
    }
}

void Window1::HexInTextChange(Panel panel)
{
    QLineEdit *hexIn = HexIn[panel];
    const QString text = hexIn->text();
    const bool allHex = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
    });
    if (!allHex) {
        hexIn->setText(QString());
        return;
    }
    // A pair cut short passes its one digit (the low digit); a pair beyond the end passes "".
    for (int c = 0; c < 3; ++c) {
        QLineEdit *field = EditField[3 * panel + c];
        const QString component = ConvertHex(QStringView(text).mid(2 * c).left(2));
        // A field set to the text it shows runs its handler too, so that a keystroke that
        // changes no component (the last 0 of "FF8000") still refreshes the Hex In background.
        if (field->text() == component)
            EditFieldTextChange(3 * panel + c + 1);
        else
            field->setText(component);
    }
}

QString Window1::DigToHex(QStringView text)
{
    return color::DigToHex(text);
}

QString Window1::ConvertHex(QStringView text)
{
    return color::ConvertHex(text);
}

// ---------------------------------------------------------------------------------------------
// Color modes. The mode is nothing but which of Manual and Complement is selected.
// ---------------------------------------------------------------------------------------------

void Window1::UpdateComplement()
{
    // Left = (Top blue, Top red, Top green), Right = (Top green, Top blue, Top red): the hue
    // turned by a third of the circle each way. The steps touch only Left and Right, so all six
    // read the same Top texts.
    static constexpr int Sources[6] = {2, 0, 1, 1, 2, 0};
    for (int step = 0; step < 6; ++step)
        EditField[3 + step]->setText(EditField[Sources[step]]->text());
}

void Window1::Complement_Action()
{
    for (int n = 0; n < 3; ++n)
        Slider[n]->setEnabled(true);
    for (int n = 3; n < 9; ++n)
        Slider[n]->setEnabled(false);
    for (int n = 3; n < 9; ++n)
        EditField[n]->setEnabled(false);
    UpdateComplement();
}

void Window1::Manual_Action()
{
    for (QSlider *slider : Slider)
        slider->setEnabled(true);
    for (int n = 3; n < 9; ++n)
        EditField[n]->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Blend L/R: Top becomes the channel sums of Left and Right, scaled by one common factor only
// when the largest sum would saturate.
// ---------------------------------------------------------------------------------------------

void Window1::Blend_Action()
{
    Manual->setChecked(true);
    double sums[3];
    for (int c = 0; c < 3; ++c)
        sums[c] = numericValue(EditField[3 + c]->text()) + numericValue(EditField[6 + c]->text());
    const double largest = *std::max_element(std::begin(sums), std::end(sums));
    const double factor = largest > 255 ? 255 / largest : 1.0;
    int top[3];
    for (int c = 0; c < 3; ++c)
        top[c] = toInteger(largest > 255 ? sums[c] * factor : sums[c]);
    for (int c = 0; c < 3; ++c)
        EditField[c]->setText(number(top[c]));
    Blend->setChecked(false);
}

// ---------------------------------------------------------------------------------------------
// Color chooser, swatches and drag and drop.
// ---------------------------------------------------------------------------------------------

QByteArray Window1::colorText(const QColor &color)
{
    return QByteArray("&h00")
        + QByteArray::number(color.red() * 0x10000 + color.green() * 0x100 + color.blue(), 16)
              .toUpper()
              .rightJustified(6, '0');
}

QMimeData *Window1::colorDragData(int control) const
{
    const ColorPanel *source = control < 3 ? panels[control] : RoundRectangle[control - 3];
    auto *data = new QMimeData;
    // The color the control shows, which after a drop on a panel is not its fields' color.
    data->setData(ColorPanel::DragType, colorText(source->fill()));
    return data;
}

bool Window1::ColorMouseDown(int control, QPoint)
{
    ColorPanel *source = control < 3 ? panels[control] : RoundRectangle[control - 3];
    Platform &platform = Platform::current();
    if (platform.controlKeyDown()) {
        auto *drag = new QDrag(source);
        drag->setMimeData(colorDragData(control));
        // A 10 x 10 outline at the pointer.
        QPixmap outline(10, 10);
        outline.fill(Qt::transparent);
        QPainter(&outline).drawRect(0, 0, 9, 9);
        drag->setPixmap(outline);
        drag->setHotSpot(QPoint(0, 0));
        drag->exec(Qt::CopyAction);
        return false;
    }
    if (control >= 3) {
        Module1::C = source->fill();
        Module1::C = platform.chooseColor(Module1::C, tr("Select a Color"));
        source->setFill(Module1::C);
        return true;
    }
    if (control != Top)
        Manual->setChecked(true);
    const auto component = [this, control](int c) {
        return toInteger(numericValue(EditField[3 * control + c]->text()));
    };
    Module1::C = toQColor(color::Rgb::clamped(component(0), component(1), component(2)));
    Module1::C = platform.chooseColor(Module1::C, tr("Select a Color"));
    // After Cancel the chooser gives the starting color back, and that is written back.
    const int chosen[3] = {Module1::C.red(), Module1::C.green(), Module1::C.blue()};
    for (int c = 0; c < 3; ++c)
        EditField[3 * control + c]->setText(number(chosen[c]));
    return true;
}

void Window1::ColorDropObject(int control, const QMimeData *data)
{
    ColorPanel *target = control < 3 ? panels[control] : RoundRectangle[control - 3];
    if (data && data->hasFormat(ColorPanel::DragType)) {
        const QString text = QString::fromLatin1(data->data(ColorPanel::DragType));
        const auto pair = [&text](int start) { return text.mid(start, 2).toInt(nullptr, 16); };
        target->setFill(QColor(pair(4), pair(6), pair(8)));
    }
    target->update();
}

// ---------------------------------------------------------------------------------------------
// The scheme library: opening, choosing, tab changes, Save Scheme, closing.
// ---------------------------------------------------------------------------------------------

void Window1::Event_Open()
{
    Initialize();
    LoadData();
    FillSchemes();
}

void Window1::Initialize()
{
    for (QLineEdit *field : EditField)
        field->setText(QStringLiteral("0"));
    for (QLineEdit *field : Comment)
        field->setText(QString());
    for (QLineEdit *field : SchemeName)
        field->setText(QString());
    for (auto &row : DataStore) {
        row[0] = QString();
        for (int column = 1; column <= 9; ++column)
            row[column] = QStringLiteral("0");
        for (int column = 10; column <= 12; ++column)
            row[column] = QString();
    }
    UpdateHexFields();
}

QString Window1::dataFilePath(const char *fileName) const
{
    return QDir(Platform::current().preferencesFolder()).filePath(QString::fromLatin1(fileName));
}

void Window1::LoadData()
{
    if (QFile::exists(dataFilePath(library::DataFileName)))
        LoadNewData();
    else
        LoadOldData();
}

// Reads one of the two files into DataStore; the defaults when it does not exist. False when
// the file exists but cannot be read: the defaults are used and the user is told.
bool Window1::loadTable(const QString &path, const QString &consequence)
{
    if (!QFile::exists(path)) {
        DataStore = library::defaults();
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DataStore = library::defaults();
        Platform::current().messageBox(
            tr("Tintara could not read your color schemes from \"%1\": %2.\n\nThe default "
               "schemes are shown instead, and %3")
                .arg(QDir::toNativeSeparators(path), file.errorString(), consequence));
        return false;
    }
    DataStore = library::read(file);
    return true;
}

void Window1::LoadNewData()
{
    // Writing over a file that could not be read would lose it: it is left for the user to mend.
    m_dataFileUnreadable = !loadTable(dataFilePath(library::DataFileName),
        tr("the file will not be changed while Tintara runs."));
    SaveData();
}

void Window1::LoadOldData()
{
    const QString legacy = dataFilePath(library::LegacyFileName);
    const bool read = loadTable(legacy, tr("the file is left where it is."));
    // The old file goes only once the new one is safely written, and never unread.
    if (SaveData() && read && QFile::exists(legacy))
        QFile::remove(legacy);
}

bool Window1::SaveData()
{
    return writeLibrary(tr("Free some disk space or fix the folder's permissions, then press "
                           "Save Scheme to try again."));
}

// Writes DataStore over the data file; on failure the user is told which file, why, and the
// advice given. True when nothing failed: a data file that could not be read at start-up is
// deliberately left alone.
bool Window1::writeLibrary(const QString &advice)
{
    if (m_dataFileUnreadable)
        return true;
    const QString path = dataFilePath(library::DataFileName);
    const QString failure = library::writeFile(path, DataStore);
    if (failure.isEmpty())
        return true;
    Platform::current().messageBox(
        tr("Tintara could not save your color schemes to \"%1\": %2.\n\nThe file on disk is "
           "unchanged and your schemes are still open. %3")
            .arg(QDir::toNativeSeparators(path), failure, advice));
    return false;
}

void Window1::FillSchemes()
{
    for (int row = 0; row < library::Rows; ++row)
        SchemeName[row]->setText(DataStore[row][0]);
}

void Window1::RadioButtonAction(int scheme)
{
    // Manual first, so that Automatic mode cannot replace the stored Left and Right colors.
    Manual->setChecked(true);
    Scheme = scheme;
    const auto &row = DataStore[scheme - 1];
    SchemeName[scheme - 1]->setText(row[0]);
    for (int n = 1; n <= 9; ++n)
        EditField[n - 1]->setText(row[n]);
    for (int p = 0; p < 3; ++p)
        Comment[p]->setText(row[10 + p]);
}

void Window1::TabPanel1_Change()
{
    const int page = TabPanel1->currentIndex();
    for (int n = 1; n <= 28; ++n) {
        const bool shown = (n - 1) / 7 == page;
        SchemeButton[n - 1]->setVisible(shown);
        SchemeNumber[n - 1]->setVisible(shown);
        SchemeName[n - 1]->setVisible(shown);
    }
    // The hidden buttons share the scheme buttons' group: afterwards no scheme is selected.
    for (QRadioButton *button : PageButton)
        button->setChecked(true);
}

void Window1::PageButtonAction(int)
{
    ResetKeyFields();
}

void Window1::ResetKeyFields()
{
    for (QLineEdit *field : EditField)
        field->setText(QStringLiteral("0"));
    for (QLineEdit *field : Comment)
        field->setText(QString());
}

void Window1::PushButton1_Action()
{
    Timer1->start();
    Busy->show();
    if (Scheme < 1 || Scheme > library::Rows)
        return;
    auto &row = DataStore[Scheme - 1];
    row[0] = SchemeName[Scheme - 1]->text();
    for (int n = 1; n <= 9; ++n)
        row[n] = EditField[n - 1]->text();
    for (int p = 0; p < 3; ++p)
        row[10 + p] = Comment[p]->text();
    // What the user saved is on disk at once, not only when the window closes.
    SaveData();
}

void Window1::Timer1_Action()
{
    Busy->hide();
}

void Window1::Kagi_Action()
{
    Platform::current().openUrl(QUrl(QString::fromLatin1(build::OrderUrl)));
}

bool Window1::_FilePrintHelp_Action()
{
    printHelp();
    return true;
}

bool Window1::Event_Close()
{
    // Quitting after a failed write would lose every change since the last good one: the first
    // time, the window stays open for the user to make room. The next close quits regardless.
    if (m_closeFailed) {
        // The user was told that this close quits without saving; it still tries, quietly.
        if (!m_dataFileUnreadable)
            library::writeFile(dataFilePath(library::DataFileName), DataStore);
    } else if (!writeLibrary(tr("Tintara stays open: free some disk space or fix the folder's "
                                "permissions and close the window again. Closing it again "
                                "without that quits without saving."))) {
        m_closeFailed = true;
        return false;
    }
    QCoreApplication::exit(0);
    return true;
}

void Window1::closeEvent(QCloseEvent *event)
{
    if (Event_Close())
        event->accept();
    else
        event->ignore();
}

void Window1::keyPressEvent(QKeyEvent *event)
{
    // Return presses the default button, "Save Scheme", from anywhere in the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace tintara
