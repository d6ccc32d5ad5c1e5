// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/mainwindowcontrols.h"

#include "mainwindow/colorpanel.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace {

// A missing control is a broken test fixture, not a failed expectation: stop at once, by name.
template <class Control> Control *find(const QWidget *window, const QString &name)
{
    // findChild searches the window's descendants by objectName and type together, so a widget
    // with the right name but another class counts as missing and also stops the program.
    auto *control = window->findChild<Control *>(name);
    if (!control)
        qFatal("the main window has no %s", qPrintable(name));
    return control;
}

// Fills every slot of family from numbered names. With pattern "EditField%1" and first 33, slot 0
// is EditField33, slot 1 EditField34, and so on up to N. The array's size decides how many
// controls must exist.
template <class Control, size_t N>
void findAll(
    const QWidget *window, std::array<Control *, N> &family, const char *pattern, int first)
{
    for (size_t i = 0; i < N; ++i)
        family[i] = find<Control>(window, QString::fromLatin1(pattern).arg(first + int(i)));
}

} // namespace

MainWindowControls::MainWindowControls(const QWidget *window)
{
    // The two name lists are kept in the same order, so panels[p] and Intensity[p] belong to the
    // same position: top, left or right.
    const char *panelNames[3] = {"Rtop", "Rleft", "Rright"};
    const char *intensityNames[3] = {"InTop", "InLeft", "InRight"};
    for (int p = 0; p < 3; ++p) {
        panels[p] = find<tintara::ColorPanel>(window, QString::fromLatin1(panelNames[p]));
        Intensity[p] = find<QLabel>(window, QString::fromLatin1(intensityNames[p]));
    }
    findAll(window, RoundRectangle, "RoundRectangle%1", 1);
    findAll(window, Slider, "Slider%1", 1);
    findAll(window, EditField, "EditField%1", 1);
    // HexIn, HexOut, Comment and SchemeName all draw on the EditField family, each from its own
    // starting number, so they never overlap with EditField1..9.
    findAll(window, HexIn, "EditField%1", 33);
    findAll(window, HexOut, "EditField%1", 19);
    findAll(window, Comment, "EditField%1", 24);
    findAll(window, SchemeButton, "RadioButton%1", 51);
    findAll(window, SchemeNumber, "StaticText%1", 25);
    findAll(window, SchemeName, "EditField%1", 51);
    findAll(window, PageButton, "RadioButton%1", 1);
    TabPanel1 = find<QTabWidget>(window, QStringLiteral("TabPanel1"));
    GroupBox2 = find<QGroupBox>(window, QStringLiteral("GroupBox2"));
    Manual = find<QRadioButton>(window, QStringLiteral("Manual"));
    Complement = find<QRadioButton>(window, QStringLiteral("Complement"));
    Blend = find<QRadioButton>(window, QStringLiteral("Blend"));
    PushButton1 = find<QPushButton>(window, QStringLiteral("PushButton1"));
    Kagi = find<QPushButton>(window, QStringLiteral("Kagi"));
    Busy = find<QLabel>(window, QStringLiteral("Busy"));
    Timer1 = find<QTimer>(window, QStringLiteral("Timer1"));
}

const MainWindowControls &controls(const QWidget *window)
{
    // Entries are shared_ptr so the object stays at one address while it is cached. Only the first
    // call for a window does the lookups; later calls return that same object.
    static QHash<const QWidget *, std::shared_ptr<MainWindowControls>> found;
    auto known = found.constFind(window);
    if (known != found.cend())
        return **known;
    auto created = std::make_shared<MainWindowControls>(window);
    found.insert(window, created);
    // A later window may be built where this one was.
    QObject::connect(window, &QObject::destroyed, [window] { found.remove(window); });
    // The reference is good only until the window is destroyed and its entry removed, which
    // deletes the object, so tests must not keep it past the window's life.
    return *created;
}
