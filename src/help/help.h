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

    bool _FilePrintHelp_Action();

    QTextEdit *TextArea1 = nullptr;
};

/** "Print Help", from either window: prints the help window's text, then closes that window. */
bool printHelp();

} // namespace tintara
