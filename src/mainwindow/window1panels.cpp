// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The three panels: the cascade that keeps each panel's controls in step with its value fields,
// the color modes, Blend L/R, and the color chooser, swatches and drag and drop.
//
// The cascades, for a value field N of panel P:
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
//   setPanels(texts)            choosing a scheme, Blend, swap, rotate, setColors
//     the value fields of each panel given, in order, each running EditFieldTextChange
//
// When the outermost of these returns, the user action is over: schemeChanged (window1.cpp).
#include "mainwindow/window1.h"

#include "color/conversions.h"
#include "mainwindow/colorpanel.h"
#include "mainwindow/module1.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace tintara {

using namespace tintara::color;

// ---------------------------------------------------------------------------------------------
// Panel editing.
// ---------------------------------------------------------------------------------------------

void Window1::SliderOpen(int n)
{
    EditField[n - 1]->setText(QString::number(Slider[n - 1]->value()));
}

void Window1::SliderValueChanged(int n)
{
    const int panel = (n - 1) / 3;
    EditField[n - 1]->setText(QString::number(Slider[n - 1]->value()));
    fillPanel(panel);
    Intensity[panel]->setText(QString::number(intensity(EditField[3 * panel]->text(),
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
    panels[panel]->setFill(toQColor(Rgb::clamped(component(0), component(1), component(2))));
}

void Window1::setHexInBackground(QLineEdit *hexIn, bool matches)
{
    const QColor color = matches ? QColor(255, 255, 255) : QColor(200, 200, 200);
    if (hexIn->palette().color(QPalette::Base) == color)
        return;
    QPalette palette = hexIn->palette();
    palette.setColor(QPalette::Base, color);
    hexIn->setPalette(palette);
}

void Window1::UpdateHexFields()
{
    for (int p = 0; p < 3; ++p)
        HexOut[p]->setText(Module1::Hex[3 * p] + Module1::Hex[3 * p + 1] + Module1::Hex[3 * p + 2]);
    for (int p = 0; p < 3; ++p) {
        setHexInBackground(
            HexIn[p], HexOut[p]->text().compare(HexIn[p]->text(), Qt::CaseInsensitive) == 0);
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

void Window1::setPanels(const PanelTexts &texts)
{
    for (int p = 0; p < 3; ++p) {
        if (!texts[p])
            continue;
        for (int c = 0; c < 3; ++c)
            EditField[3 * p + c]->setText((*texts[p])[c]);
    }
}

// ---------------------------------------------------------------------------------------------
// Color modes. The mode is nothing but which of Manual and Complement is selected.
// ---------------------------------------------------------------------------------------------

void Window1::UpdateComplement()
{
    if (m_automaticWheel != Wheel::Color) {
        // The other wheels turn the color as a whole, not its texts: Left and Right are
        // worked out from Top first, and only then written, so all six read the same Top.
        const auto component
            = [this](int n) { return toInteger(numericValue(EditField[n]->text())); };
        const Rgb top = Rgb::clamped(component(0), component(1), component(2));
        const std::array<Rgb, 2> turned
            = companions(top, m_automaticWheel).value_or(std::array<Rgb, 2> {top, top});
        for (int step = 0; step < 6; ++step) {
            const Rgb &color = turned[size_t(step / 3)];
            const int value = step % 3 == 0 ? color.red : step % 3 == 1 ? color.green : color.blue;
            EditField[3 + step]->setText(QString::number(value));
        }
        return;
    }
    // Left = (Top blue, Top red, Top green), Right = (Top green, Top blue, Top red): the hue
    // turned by a third of the circle each way (Rgb::leftCompanion, rightCompanion). Texts are
    // copied as they stand, and the steps touch only Left and Right, so all six read the same
    // Top texts.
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

void Window1::setAutomaticWheel(Wheel wheel)
{
    if (wheel == m_automaticWheel)
        return;
    UserAction action(this);
    m_automaticWheel = wheel;
    describeAutomaticMode();
    if (Complement->isChecked())
        UpdateComplement();
}

void Window1::describeAutomaticMode()
{
    QString text;
    switch (m_automaticWheel) {
    case Wheel::Color:
        text = tr("Left and Right follow the Top color around the color wheel");
        break;
    case Wheel::Artist:
        text = tr("Left and Right follow the Top color around the artist's wheel");
        break;
    case Wheel::Perceptual:
        text = tr("Left and Right follow the Top color around the perceptual wheel");
        break;
    }
    Complement->setToolTip(text);
    Complement->setAccessibleDescription(text);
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
    const auto values = [this](int panel) {
        return std::array<double, 3> {numericValue(EditField[3 * panel]->text()),
            numericValue(EditField[3 * panel + 1]->text()),
            numericValue(EditField[3 * panel + 2]->text())};
    };
    const std::array<int, 3> top = blend(values(Left), values(Right));
    PanelTexts texts;
    texts[Top] = std::array<QString, 3> {
        QString::number(top[0]), QString::number(top[1]), QString::number(top[2])};
    setPanels(texts);
    Blend->setChecked(false);
}

// ---------------------------------------------------------------------------------------------
// Swap and rotate, and the colors other windows put into the panels.
// ---------------------------------------------------------------------------------------------

void Window1::swapWithTop(Role lower)
{
    UserAction action(this);
    const int other = indexOf(lower);
    // Texts move as they stand; the value fields' handlers do the rest.
    const auto texts = [this](int panel) {
        return std::array<QString, 3> {EditField[3 * panel]->text(),
            EditField[3 * panel + 1]->text(), EditField[3 * panel + 2]->text()};
    };
    PanelTexts moved;
    if (Complement->isChecked()) {
        // Rotate: Top takes the lower panel's color, and Automatic mode, still on, derives Left
        // and Right from it after every Top write.
        moved[Top] = texts(other);
    } else if (Manual->isChecked()) {
        moved[Top] = texts(other);
        moved[other] = texts(Top);
    }
    setPanels(moved);
    Manual->setChecked(true);
}

void Window1::setColors(const std::array<std::optional<Rgb>, 3> &colors)
{
    UserAction action(this);
    // Manual first, as choosing a scheme does, so Automatic mode cannot replace Left and Right.
    Manual->setChecked(true);
    PanelTexts texts;
    for (int p = 0; p < 3; ++p) {
        if (const std::optional<Rgb> &rgb = colors[p]) {
            texts[p] = std::array<QString, 3> {
                QString::number(rgb->red), QString::number(rgb->green), QString::number(rgb->blue)};
        }
    }
    setPanels(texts);
}

std::optional<Role> Window1::panelInFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (int p = 0; p < 3; ++p) {
        const std::array<const QWidget *, 9> controls
            = {panels[p], Slider[3 * p], Slider[3 * p + 1], Slider[3 * p + 2], EditField[3 * p],
                EditField[3 * p + 1], EditField[3 * p + 2], HexIn[p], HexOut[p]};
        if (focus && (std::ranges::find(controls, focus) != controls.end() || focus == Comment[p]))
            return Roles[p];
    }
    for (int p = 0; p < 3; ++p) {
        if (panels[p]->underMouse())
            return Roles[p];
    }
    return std::nullopt;
}

void Window1::showScheme(const tintara::Scheme &shown)
{
    UserAction action(this);
    setColors({shown.colors[0], shown.colors[1], shown.colors[2]});
    for (int p = 0; p < 3; ++p)
        Comment[p]->setText(shown.notes[p]);
}

void Window1::takeColors(const std::array<std::optional<Rgb>, 3> &colors,
    const std::array<std::optional<QString>, 3> &notes, const std::optional<QString> &name)
{
    UserAction action(this);
    setColors(colors);
    for (int p = 0; p < 3; ++p) {
        if (notes[p])
            Comment[p]->setText(*notes[p]);
    }
    if (name && Scheme >= 1 && Scheme <= library::Rows)
        SchemeName[Scheme - 1]->setText(*name);
}

// ---------------------------------------------------------------------------------------------
// Color chooser, swatches and drag and drop.
// ---------------------------------------------------------------------------------------------

ColorPanel *Window1::colorControl(int control) const
{
    return control < 3 ? panels[control] : RoundRectangle[control - 3];
}

QByteArray Window1::colorText(const QColor &color)
{
    return ColorPanel::colorText(color);
}

bool Window1::ColorMouseDown(int control, QPoint)
{
    ColorPanel *source = colorControl(control);
    Platform &platform = Platform::current();
    if (platform.controlKeyDown()) {
        auto *drag = new QDrag(source);
        // The color the control shows, which after a drop on a panel is not its fields' color.
        drag->setMimeData(source->dragData());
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
    Module1::C = toQColor(Rgb::clamped(component(0), component(1), component(2)));
    Module1::C = platform.chooseColor(Module1::C, tr("Select a Color"));
    // After Cancel the chooser gives the starting color back, and that is written back.
    const int chosen[3] = {Module1::C.red(), Module1::C.green(), Module1::C.blue()};
    for (int c = 0; c < 3; ++c)
        EditField[3 * control + c]->setText(QString::number(chosen[c]));
    return true;
}

void Window1::ColorDropObject(int control, const QMimeData *data)
{
    ColorPanel *target = colorControl(control);
    if (const std::optional<QColor> dropped = ColorPanel::droppedColor(data))
        target->setFill(*dropped);
    target->update();
}

} // namespace tintara
