// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tintara {

/**
 * The About box: product name, running version and credits, a mail link to the author and the
 * maker's web site. Its default button Kagi, which opens the store's order page, lies outside
 * the window, so only Return reaches it.
 */
class AboutBox : public QWidget
{
    Q_OBJECT
public:
    AboutBox();

    /** The open window, created and shown when there is none. */
    static AboutBox *instance();
    /** The open window or null. */
    static AboutBox *existing();

    // Controls, in creation and tab order.
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *Kagi = nullptr;

    void PushButton1_Action();
    void PushButton2_Action();
    void Kagi_Action();
    void StaticText4_Open();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void connectHandlers();
};

} // namespace tintara
