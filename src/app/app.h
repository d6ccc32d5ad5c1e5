#pragma once

#include <QObject>
#include <QString>

class QMenuBar;

namespace tintara {

/**
 * The application object: the menu commands that belong to no one window, the version, and the
 * menu bars. Exactly one exists while the program runs; App::instance() reaches it.
 */
class App : public QObject
{
    Q_OBJECT
public:
    /** Defines both menu bars and registers the six application-level menu handlers. */
    App();
    ~App() override;

    static App *instance();

    static int MajorVersion();
    static int MinorVersion();
    static int BugVersion();
    static QString ShortVersion();
    static QString LongVersion();

    // Menu handlers, in the order the design declares them. Each returns false.
    bool _AppleAboutTintara_Action();
    bool _HelpShow_Action();
    bool _CheckforUpdateCheckNow_Action();
    bool _HelpInternetReferences_Action();
    bool _SwapLeftwithTop_Action();
    bool _SwapRightwithTop_Action();

private:
    /** Swaps Top with Left or Right in Manual mode, rotates the three in Automatic mode. */
    void swapWithTop(int lower);

    QMenuBar *m_applicationMenuBar = nullptr;
};

} // namespace tintara
