// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

class QTextEdit;

namespace tintara {

/** The help window: the help text in an editable text area, with its own menu bar. */
class Help : public QMainWindow
{
    Q_OBJECT
public:
    Help();

    /** The open help window, created and shown when there is none. */
    static Help *instance();
    /** The open help window or null. */
    static Help *existing();

    /** The fixed help text a new help window starts with, in this desktop's key names. */
    static QString helpText();

    bool FilePrintHelp_Action();

    QTextEdit *TextArea1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/**
 * "Print Help", from either window: prints the help window's text on numbered pages with a time
 * stamp, then closes the help window, after a cancelled print dialog too.
 */
bool printHelp();

} // namespace tintara
