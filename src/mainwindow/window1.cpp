// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/window1.h"

#include "mainwindow/accessibility.h"
#include "mainwindow/colorpanel.h"
#include "toolkit/commandrouter.h"
#include "toolkit/singleinstance.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace tintara {

namespace {
SingleInstance<Window1> window1Instance;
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
        this, QStringLiteral("FilePrintHelp"), [this] { return FilePrintHelp_Action(); });
    buildControls();
    nameForAccessibility(*this);
    describeAutomaticMode();
    connectHandlers();
    // Each control's open handler runs once as it opens.
    for (int n = 1; n <= 9; ++n)
        SliderOpen(n);
    for (ColorPanel *panel : panels)
        panel->acceptColorDrops();
    for (ColorPanel *swatch : RoundRectangle)
        swatch->acceptColorDrops();
    Event_Open();
    m_toldScheme = scheme();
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

tintara::Scheme Window1::scheme() const
{
    tintara::Scheme shown;
    if (Scheme >= 1 && Scheme <= library::Rows)
        shown.name = SchemeName[Scheme - 1]->text();
    for (int p = 0; p < 3; ++p) {
        // The color the panel shows, which after a drop is not its fields' color.
        shown.colors[p] = toRgb(panels[p]->fill());
        shown.notes[p] = Comment[p]->text();
    }
    return shown;
}

bool Window1::showsToldScheme() const
{
    const QString name
        = Scheme >= 1 && Scheme <= library::Rows ? SchemeName[Scheme - 1]->text() : QString();
    if (name != m_toldScheme.name)
        return false;
    for (int p = 0; p < 3; ++p) {
        if (toRgb(panels[p]->fill()) != m_toldScheme.colors[p]
            || Comment[p]->text() != m_toldScheme.notes[p])
            return false;
    }
    return true;
}

void Window1::actionFinished()
{
    // Most actions end where the last one did (a field set to what it shows, a click on the
    // chosen mode): looked at in place, nothing is built for them.
    if (showsToldScheme())
        return;
    m_toldScheme = scheme();
    emit schemeChanged(m_toldScheme);
}

QString Window1::actionOrigin() const
{
    return m_actionOrigin ? m_actionOrigin->objectName() : QString();
}

QRadioButton *Window1::groupButton(int id) const
{
    return id > 50 ? SchemeButton[id - 51] : PageButton[id - 1];
}

// Every handler runs for a change made by code exactly as for one made by the user, to its end
// before the setter returns: Qt emits these signals synchronously. A slider set to the value it
// holds and a field set to the text it shows emit nothing, which is what ends every cascade.
// Each connection is one user action when it is the outermost; nested, it is part of another.
void Window1::connectHandlers()
{
    for (int n = 1; n <= 9; ++n) {
        connect(Slider[n - 1], &QSlider::valueChanged, this, [this, n] {
            UserAction action(this, Slider[n - 1]);
            SliderValueChanged(n);
        });
        connect(EditField[n - 1], &QLineEdit::textChanged, this, [this, n] {
            UserAction action(this, EditField[n - 1]);
            EditFieldTextChange(n);
        });
    }
    for (int p = 0; p < 3; ++p) {
        // QLineEdit also reports an edit its validator took back whole (a "#" or a space typed
        // or pasted), with the text as it was; that is no change and must not reset the panel.
        m_hexInText[p] = HexIn[p]->text();
        connect(HexIn[p], &QLineEdit::textChanged, this, [this, p](const QString &text) {
            if (text == m_hexInText[p])
                return;
            UserAction action(this, HexIn[p]);
            m_hexInText[p] = text;
            HexInTextChange(static_cast<Panel>(p));
        });
        // The notes have no handler of their own, but typing one changes the scheme.
        connect(Comment[p], &QLineEdit::textChanged, this,
            [this, p] { UserAction action(this, Comment[p]); });
    }
    for (QLineEdit *name : SchemeName)
        connect(
            name, &QLineEdit::textChanged, this, [this, name] { UserAction action(this, name); });
    connect(Manual, &QRadioButton::toggled, this, [this](bool on) {
        UserAction action(this, Manual);
        if (on)
            Manual_Action();
    });
    connect(Complement, &QRadioButton::toggled, this, [this](bool on) {
        UserAction action(this, Complement);
        if (on)
            Complement_Action();
    });
    connect(Blend, &QRadioButton::toggled, this, [this](bool on) {
        UserAction action(this, Blend);
        if (on)
            Blend_Action();
    });
    // A scheme loads when its button becomes selected, whoever selects it (a click, the keyboard,
    // assistive technology's Toggle), and when a click lands on the one already selected, which
    // selects nothing. The hidden page buttons are only ever selected by code.
    connect(m_schemeGroup, &QButtonGroup::idPressed, this,
        [this](int id) { m_pressedWasSelected = groupButton(id)->isChecked(); });
    connect(m_schemeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        UserAction action(this, groupButton(id));
        if (on && id <= 4)
            PageButtonAction(id);
        else if (on)
            RadioButtonAction(id - 50);
    });
    connect(m_schemeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        UserAction action(this, groupButton(id));
        if (id > 50 && std::exchange(m_pressedWasSelected, false))
            RadioButtonAction(id - 50);
    });
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] {
        UserAction action(this, TabPanel1);
        TabPanel1_Change();
    });
    connect(PushButton1, &QPushButton::clicked, this, &Window1::PushButton1_Action);
    connect(Kagi, &QPushButton::clicked, this, &Window1::Kagi_Action);
    connect(Timer1, &QTimer::timeout, this, &Window1::Timer1_Action);
    for (int c = 0; c < 9; ++c) {
        connect(colorControl(c), &ColorPanel::mouseDown, this, [this, c](QPoint position) {
            UserAction action(this, colorControl(c));
            ColorMouseDown(c, position);
        });
        connect(colorControl(c), &ColorPanel::dropObject, this, [this, c](const QMimeData *data) {
            UserAction action(this, colorControl(c));
            ColorDropObject(c, data);
        });
    }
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
