// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare Qt window with the main window's widgets, one for one, of the
// same kinds, places, fonts and texts, and nothing else: no handlers, no data file, no routing.
// The program can start no faster than this.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace {

// A white box with a one-pixel black border, square-cornered when the diameter is 0 and rounded
// otherwise; it takes the place of the color panels and the swatch row.
class Swatch : public QWidget
{
public:
    Swatch(int cornerDiameter, QWidget *parent)
        : QWidget(parent)
        , m_cornerDiameter(cornerDiameter)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Inset by half a pixel so the one-pixel pen falls on pixel centers and the border stays
        // inside the widget: a 464x200 panel draws from (0.5, 0.5) to (463.5, 199.5).
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        if (m_cornerDiameter == 0) {
            painter.drawRect(box);
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            // The radius is half the diameter, so the 16 given to the swatch row gives corners of
            // radius 8, smoothed by antialiasing.
            painter.drawRoundedRect(box, m_cornerDiameter / 2.0, m_cornerDiameter / 2.0);
        }
    }

private:
    int m_cornerDiameter;
};

QFont arial(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // A pixel size rather than a point size keeps the text height in pixels the same whatever the
    // screen's dots per inch.
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// Labels are centered both ways; only bold ones get a font of their own, the others take the
// content widget's 12-pixel Arial.
QLabel *label(QWidget *parent, const QString &text, QRect geometry, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (bold)
        label->setFont(arial(true));
    return label;
}

QLineEdit *field(QWidget *parent, const QString &text, QRect geometry)
{
    auto *field = new QLineEdit(text, parent);
    field->setGeometry(geometry);
    field->setAlignment(Qt::AlignHCenter);
    return field;
}

void addMenus(QMainWindow *window)
{
    auto *bar = new QMenuBar(window);
    // An empty shortcut string gives an empty key sequence, so that action has no shortcut.
    const auto add = [](QMenu *menu, const char *caption, const char *shortcut = "") {
        QAction *action = menu->addAction(QString::fromUtf8(caption));
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    };
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    add(file, "Print Help", "Ctrl+P");
    add(file, "Quit", "Ctrl+Q");
    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    add(edit, "&Undo", "Ctrl+Z");
    edit->addSeparator();
    add(edit, "Cu&t", "Ctrl+X");
    add(edit, "&Copy", "Ctrl+C");
    add(edit, "&Paste", "Ctrl+V");
    add(edit, "Clear");
    QMenu *swap = bar->addMenu(QStringLiteral("Swap"));
    add(swap, "Left with Top (Manual), CW (Automatic)", "Ctrl+L");
    add(swap, "Right with Top (Manual), CCW (Automatic)", "Ctrl+R");
    add(bar->addMenu(QStringLiteral("Check for Update")), "Check Now");
    QMenu *help = bar->addMenu(QStringLiteral("Tintara Help"));
    add(help, "Show Help");
    add(help, "Internet References");
    add(help, "About ...");
    window->setMenuBar(bar);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    // With CustomizeWindowHint only the listed title-bar parts appear, so the window has no
    // maximize button.
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    addMenus(&window);

    auto *content = new QWidget(&window);
    content->setFixedSize(780, 582);
    content->setFont(arial(false));
    window.setCentralWidget(content);
    // The fixed-size constraint makes the window fit the 780x582 content plus the menu bar and
    // keeps it from being resized.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    // One wide panel on top, and two half-width panels side by side below it.
    const QRect panelPlaces[3] = {{20, 14, 464, 200}, {20, 220, 228, 200}, {256, 220, 228, 200}};
    for (const QRect &place : panelPlaces)
        (new Swatch(0, content))->setGeometry(place);
    const int swatchLefts[6] = {20, 99, 178, 256, 335, 415};
    for (int s = 0; s < 6; ++s)
        (new Swatch(16, content))->setGeometry(swatchLefts[s], 426, s == 5 ? 69 : 70, 27);

    const int rowTops[3] = {473, 507, 539};
    const char *rowNames[3] = {"Top", "Left", "Right"};
    const int columnLefts[3] = {59, 216, 377};
    const char *columnNames[3] = {"Red", "Green", "Blue"};
    const int rangeLefts[3] = {166, 326, 488};
    const int sliderTops[3] = {482, 516, 548};
    const int fieldLefts[3] = {172, 333, 494};
    const int fieldTops[3] = {474, 506, 539};
    const int intensityTops[3] = {477, 511, 542};
    const int hexTops[3] = {474, 508, 540};
    // Three row names, three column names and three range labels, one of each per pass.
    for (int i = 0; i < 3; ++i) {
        label(content, QString::fromLatin1(rowNames[i]), {20, rowTops[i], 53, 20}, true);
        label(content, QString::fromLatin1(columnNames[i]), {columnLefts[i], 452, 100, 20}, true);
        label(content, QStringLiteral("0-255"), {rangeLefts[i], 453, 46, 26}, false);
    }
    const char *demo[9] = {"252", "254", "202", "230", "218", "12", "153", "78", "6"};
    // n / 3 picks the row and n % 3 the column: n = 5 is the Left row, Blue column, a slider at
    // (377, 516) and a field at (494, 506) holding "12".
    for (int n = 0; n < 9; ++n) {
        auto *slider = new QSlider(Qt::Horizontal, content);
        slider->setGeometry(columnLefts[n % 3], sliderTops[n / 3], 100, 16);
        slider->setRange(0, 255);
        field(content, QString::fromLatin1(demo[n]), {fieldLefts[n % 3], fieldTops[n / 3], 33, 22});
    }
    // Each row gets an intensity label, an editable hex field, a read-only hex field and an empty
    // field.
    for (int p = 0; p < 3; ++p) {
        label(content, QStringLiteral("0"), {531, intensityTops[p], 30, 20}, false);
        field(content, QStringLiteral("FFFFFF"), {566, hexTops[p], 55, 22});
        field(content, QStringLiteral("000000"), {626, hexTops[p], 55, 22})->setReadOnly(true);
        field(content, QString(), {686, hexTops[p], 74, 24});
    }
    label(content, QStringLiteral("%"), {532, 453, 26, 19}, true);
    label(content, QStringLiteral("Intensity"), {520, 438, 54, 19}, true);
    label(content, QStringLiteral("Hex  In     Hex  Out"), {571, 452, 110, 20}, true);
    label(content, QStringLiteral("Used For:"), {686, 452, 73, 20}, true);

    label(content, QStringLiteral("Color Scheme Choices"), {503, 14, 145, 20}, true);
    auto *tabs = new QTabWidget(content);
    tabs->setGeometry(503, 33, 257, 273);
    for (const char *caption : {"1 - 7", "8 - 14", "15 - 21", "22 - 28"})
        tabs->addTab(new QWidget, QString::fromLatin1(caption));
    // (n - 1) % 7 gives the slot on a page, so rows 1, 8, 15 and 22 all sit at top 74 and rows 7,
    // 14, 21 and 28 at 74 + 33 * 6 = 272; only rows 1 to 7 are visible.
    for (int n = 1; n <= 28; ++n) {
        const int top = 74 + 33 * ((n - 1) % 7);
        // These controls are children of the content widget, not of the tab pages, and are placed
        // over the tab widget's area.
        QWidget *row[3] = {new QRadioButton(content),
            label(content, QString::number(n), {534, top, 20, 20}, false),
            field(content, n == 1 ? QStringLiteral("Demo Scheme") : QStringLiteral(" "),
                {561, top, 185, 22})};
        row[0]->setGeometry(510, top, 24, 20);
        // The radio button takes the application's default font, not the content widget's Arial.
        row[0]->setFont(QFont());
        for (QWidget *control : row) {
            // raise() puts each control above its siblings, the tab widget among them, so the tab
            // widget does not cover it.
            control->raise();
            control->setVisible(n <= 7);
        }
    }
    // Four radio buttons, all hidden, at the foot of the tab area.
    for (int page = 1; page <= 4; ++page) {
        auto *hidden = new QRadioButton(content);
        hidden->setGeometry(510, 295, 18, 20);
        hidden->hide();
    }

    auto *group = new QGroupBox(QStringLiteral("Color Mode"), content);
    group->setGeometry(494, 382, 203, 55);
    group->setFont(arial(true));
    auto *manual = new QRadioButton(QStringLiteral("Manual"), group);
    manual->setGeometry(16, 25, 75, 20);
    manual->setChecked(true);
    (new QRadioButton(QStringLiteral("Automatic"), group))->setGeometry(97, 25, 100, 20);
    label(content, QStringLiteral("Blend L/R"), {694, 382, 75, 20}, true);
    auto *blend = new QRadioButton(content);
    blend->setGeometry(723, 402, 31, 35);
    // Without this, Blend would be exclusive with the scheme radio buttons, which share its
    // parent, and clicking one would uncheck the other.
    blend->setAutoExclusive(false);
    auto *save = new QPushButton(QStringLiteral("Save Scheme"), content);
    save->setGeometry(642, 334, 111, 21);
    save->setFont(arial(true));
    save->setDefault(true);
    auto *support = new QPushButton(QStringLiteral("Support Quillfen"), content);
    support->setGeometry(510, 334, 111, 21);
    support->setFont(arial(true));
    // The label exists from the start but stays hidden.
    label(content, QStringLiteral("Busy"), {711, 10, 43, 20}, true)->hide();

    window.show();
    return application.exec();
}
