// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/accessibility.h"

#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "toolkit/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

namespace tintara {

namespace {

// The names belong to the window, so they share its translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tintara::Window1)
};

/**
 * A panel or swatch is read as a picture whose value is its color, "#RRGGBB". A plain widget
 * would be read as an empty container and passed over.
 */
class ColorPanelAccessible : public QAccessibleWidget
{
public:
    explicit ColorPanelAccessible(ColorPanel *panel)
        : QAccessibleWidget(panel, QAccessible::Graphic)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<ColorPanel *>(widget())->fill().name().toUpper();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *colorPanelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("tintara::ColorPanel"))
        return new ColorPanelAccessible(static_cast<ColorPanel *>(object));
    return nullptr;
}

const char *const ComponentNames[3] = {QT_TRANSLATE_NOOP("tintara::Window1", "red"),
    QT_TRANSLATE_NOOP("tintara::Window1", "green"), QT_TRANSLATE_NOOP("tintara::Window1", "blue")};

void name(QWidget *control, const QString &name, const QString &description = {})
{
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

} // namespace

void nameForAccessibility(Window1 &window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(colorPanelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    nameMenus(window.menuBar());

    // The three panels' rows: one family of controls per column, named after panel and
    // component ("Top red slider").
    for (int p = 0; p < 3; ++p) {
        const QString panel = roleName(Roles[size_t(p)]);
        name(window.panels[p], Texts::tr("%1 color panel").arg(panel),
            Texts::tr("Click to choose the %1 color. Control-drag copies it to another panel or a "
                      "swatch.")
                .arg(panel));
        for (int c = 0; c < 3; ++c) {
            const QString component = Texts::tr(ComponentNames[c]);
            name(window.Slider[3 * p + c], Texts::tr("%1 %2 slider").arg(panel, component));
            name(window.EditField[3 * p + c], Texts::tr("%1 %2 value").arg(panel, component),
                Texts::tr("The %1 color's %2 component, 0 to 255").arg(panel, component));
        }
        name(window.HexIn[p], Texts::tr("%1 Hex In").arg(panel),
            Texts::tr("Type six hexadecimal digits to set the %1 color").arg(panel));
        name(window.HexOut[p], Texts::tr("%1 Hex Out").arg(panel),
            Texts::tr("The %1 color as six hexadecimal digits").arg(panel));
        name(window.Comment[p], Texts::tr("%1 used for").arg(panel),
            Texts::tr("What the %1 color is used for").arg(panel));
        // The label's text is the value a reader should read; the description says what it is.
        window.Intensity[p]->setAccessibleDescription(
            Texts::tr("%1 intensity in percent").arg(panel));
    }
    for (int s = 0; s < 6; ++s) {
        name(window.RoundRectangle[s], Texts::tr("Swatch %1").arg(s + 1),
            Texts::tr("Holds a color while Tintara runs. Click to choose its color. Control-drag "
                      "copies it to a panel or another swatch."));
    }

    // The scheme library.
    name(window.TabPanel1, Texts::tr("Color scheme choices"));
    for (int page = 0; page < 4; ++page) {
        const QString schemes = Texts::tr("Schemes %1 to %2").arg(7 * page + 1).arg(7 * page + 7);
        window.TabPanel1->tabBar()->setAccessibleTabName(page, schemes);
        // The page itself is empty: the scheme rows lie on the window, above it.
        name(window.TabPanel1->widget(page), schemes);
        name(window.PageButton[page], Texts::tr("No scheme on page %1").arg(page + 1));
    }
    for (int n = 1; n <= 28; ++n) {
        name(window.SchemeButton[n - 1], Texts::tr("Scheme %1").arg(n),
            Texts::tr("Loads scheme %1 into the panels").arg(n));
        name(window.SchemeNumber[n - 1], Texts::tr("Scheme %1 number").arg(n));
        name(window.SchemeName[n - 1], Texts::tr("Scheme %1 name").arg(n));
    }

    setAccessibleTexts(&window, "tintara::Window1",
        {
            {"Manual", nullptr,
                QT_TRANSLATE_NOOP("tintara::Window1", "Set each panel's color yourself")},
            // Complement: its description names the wheel in use (describeAutomaticMode).
            {"Blend", QT_TRANSLATE_NOOP("tintara::Window1", "Blend L/R"),
                QT_TRANSLATE_NOOP("tintara::Window1",
                    "Sets Top to the sum of Left and Right, scaled down when it would saturate")},
            {"PushButton1", nullptr,
                QT_TRANSLATE_NOOP("tintara::Window1",
                    "Stores the name, the colors and the comments in the chosen scheme")},
            {"Kagi", nullptr,
                QT_TRANSLATE_NOOP(
                    "tintara::Window1", "Opens the store's order page in the web browser")},
            {"Busy", nullptr,
                QT_TRANSLATE_NOOP("tintara::Window1", "Shown for a moment after Save Scheme")},
        });
}

} // namespace tintara
