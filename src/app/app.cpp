#include "app/app.h"

#include "about/aboutbox.h"
#include "about/reference.h"
#include "app/menubars.h"
#include "help/help.h"
#include "mainwindow/window1.h"
#include "toolkit/buildsettings.h"
#include "toolkit/commandrouter.h"
#include "update/selftest.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

namespace tintara {

namespace {
App *theApp = nullptr;

template <class Window> void show()
{
    Window *window = Window::instance();
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

App::App()
{
    Q_ASSERT(!theApp);
    theApp = this;
    defineMenuBars();
    CommandRouter &router = CommandRouter::instance();
    router.addApplicationHandler(
        QStringLiteral("AppleAboutTintara"), [this] { return _AppleAboutTintara_Action(); });
    router.addApplicationHandler(QStringLiteral("HelpShow"), [this] { return _HelpShow_Action(); });
    router.addApplicationHandler(QStringLiteral("CheckforUpdateCheckNow"),
        [this] { return _CheckforUpdateCheckNow_Action(); });
    router.addApplicationHandler(QStringLiteral("HelpInternetReferences"),
        [this] { return _HelpInternetReferences_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SwapLeftwithTop"), [this] { return _SwapLeftwithTop_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SwapRightwithTop"), [this] { return _SwapRightwithTop_Action(); });
#ifdef Q_OS_MACOS
    // The bar that shows while a window without a bar of its own is in front.
    m_applicationMenuBar = router.buildApplicationMenuBar(QStringLiteral("MenuBar1"));
#endif
}

App::~App()
{
    CommandRouter::instance().removeApplicationHandlers();
    delete m_applicationMenuBar;
    theApp = nullptr;
}

App *App::instance()
{
    return theApp;
}

int App::MajorVersion()
{
    return build::MajorVersion;
}

int App::MinorVersion()
{
    return build::MinorVersion;
}

int App::BugVersion()
{
    return build::BugVersion;
}

QString App::ShortVersion()
{
    return QString::fromLatin1(build::ShortVersion);
}

QString App::LongVersion()
{
    return QString::fromLatin1(build::LongVersion);
}

bool App::_AppleAboutTintara_Action()
{
    show<AboutBox>();
    return false;
}

bool App::_HelpShow_Action()
{
    show<Help>();
    return false;
}

bool App::_CheckforUpdateCheckNow_Action()
{
    show<selfTest>();
    return false;
}

bool App::_HelpInternetReferences_Action()
{
    show<Reference>();
    return false;
}

bool App::_SwapLeftwithTop_Action()
{
    swapWithTop(Window1::Left);
    return false;
}

bool App::_SwapRightwithTop_Action()
{
    swapWithTop(Window1::Right);
    return false;
}

void App::swapWithTop(int lower)
{
    Window1 *window = Window1::instance();
    QLineEdit *const *top = &window->EditField[0];
    QLineEdit *const *other = &window->EditField[3 * lower];
    // Texts move as they stand; the value fields' handlers do the rest.
    const QString otherTexts[3] = {other[0]->text(), other[1]->text(), other[2]->text()};
    if (window->Complement->isChecked()) {
        // Rotate: Top takes the lower panel's color, and Automatic mode, still on, derives Left
        // and Right from it after every Top write.
        for (int c = 0; c < 3; ++c)
            top[c]->setText(otherTexts[c]);
    } else if (window->Manual->isChecked()) {
        const QString topTexts[3] = {top[0]->text(), top[1]->text(), top[2]->text()};
        for (int c = 0; c < 3; ++c)
            top[c]->setText(otherTexts[c]);
        for (int c = 0; c < 3; ++c)
            other[c]->setText(topTexts[c]);
    }
    window->Manual->setChecked(true);
}

} // namespace tintara
