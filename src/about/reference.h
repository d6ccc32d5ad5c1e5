// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tintara {

/** The Internet References window: three color reference pages, each opened in the browser. */
class Reference : public QWidget
{
    Q_OBJECT
public:
    Reference();

    /** The open window, created and shown when there is none. */
    static Reference *instance();
    /** The open window or null. */
    static Reference *existing();

    QLabel *StaticText1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton3 = nullptr;
    QPushButton *PushButton4 = nullptr;

    void PushButton1_Action();
    void PushButton3_Action();
    void PushButton4_Action();

private:
    void buildControls();
    void connectHandlers();
};

} // namespace tintara
