// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTimer;

namespace tintara {
class ColorPanel;
}

/**
 * The main window's controls, found by the names they carry (their objectNames), in the tables a
 * family of like controls makes: index 0 is member 1 (EditField[0] is EditField1).
 */
struct MainWindowControls
{
    explicit MainWindowControls(const QWidget *window);

    std::array<tintara::ColorPanel *, 3> panels {}; // Rtop, Rleft, Rright
    std::array<tintara::ColorPanel *, 6> RoundRectangle {};
    std::array<QSlider *, 9> Slider {};
    std::array<QLineEdit *, 9> EditField {}; // the value fields EditField1..9
    std::array<QLineEdit *, 3> HexIn {}; // EditField33..35
    std::array<QLineEdit *, 3> HexOut {}; // EditField19..21
    std::array<QLineEdit *, 3> Comment {}; // EditField24..26
    std::array<QLabel *, 3> Intensity {}; // InTop, InLeft, InRight
    std::array<QRadioButton *, 28> SchemeButton {}; // RadioButton51..78
    std::array<QLabel *, 28> SchemeNumber {}; // StaticText25..52
    std::array<QLineEdit *, 28> SchemeName {}; // EditField51..78
    std::array<QRadioButton *, 4> PageButton {}; // RadioButton1..4, hidden
    QTabWidget *TabPanel1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *Manual = nullptr;
    QRadioButton *Complement = nullptr;
    QRadioButton *Blend = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *Kagi = nullptr;
    QLabel *Busy = nullptr;
    QTimer *Timer1 = nullptr;
};

/** The controls of a main window, looked up once for as long as the window lives. */
const MainWindowControls &controls(const QWidget *window);
