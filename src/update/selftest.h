// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tintara {

/** "Self Test": the running version and the button that starts an update check. */
class selfTest : public QWidget
{
    Q_OBJECT
public:
    selfTest();

    /** The open window, created and shown when there is none. */
    static selfTest *instance();
    /** The open window or null. */
    static selfTest *existing();

    void StaticText2_Open();
    /** Runs one update check in the modal update window; returns when that window has closed. */
    void PushButton1_Action();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void connectHandlers();

    bool m_opened = false;

    QLabel *StaticText1;
    QLabel *StaticText2;
    QPushButton *PushButton1;
};

} // namespace tintara
