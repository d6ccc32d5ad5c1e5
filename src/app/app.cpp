// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"

#include "about/aboutbox.h"
#include "about/reference.h"
#include "app/colorhistory.h"
#include "app/menubars.h"
#include "exchange/exchange.h"
#include "formats/palette.h"
#include "help/help.h"
#include "mainwindow/window1.h"
#include "preview/schemepreview.h"
#include "toolkit/buildsettings.h"
#include "toolkit/commandrouter.h"
#include "toolkit/layouttext.h"
#include "update/selftest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>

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
    : m_colorHistory(new ColorHistory(this))
{
    Q_ASSERT(!theApp);
    theApp = this;
    // Before any window or menu takes its font.
    useLayoutSystemFont();
    defineMenuBars();
    CommandRouter &router = CommandRouter::instance();
    router.addApplicationHandler(
        QStringLiteral("AppleAboutTintara"), [this] { return AppleAboutTintara_Action(); });
    router.addApplicationHandler(QStringLiteral("HelpShow"), [this] { return HelpShow_Action(); });
    router.addApplicationHandler(QStringLiteral("CheckforUpdateCheckNow"),
        [this] { return CheckforUpdateCheckNow_Action(); });
    router.addApplicationHandler(QStringLiteral("HelpInternetReferences"),
        [this] { return HelpInternetReferences_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SwapLeftwithTop"), [this] { return SwapLeftwithTop_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SwapRightwithTop"), [this] { return SwapRightwithTop_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemePreview"), [this] { return SchemePreview_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeCopy"), [this] { return SchemeCopy_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeImportColors"), [this] { return SchemeImportColors_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeExport"), [this] { return SchemeExport_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeExportLibrary"), [this] { return SchemeExportLibrary_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemePreviousColors"), [this] { return SchemePreviousColors_Action(); },
        [this] { return m_colorHistory->canGoBack(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeNextColors"), [this] { return SchemeNextColors_Action(); },
        [this] { return m_colorHistory->canGoForward(); });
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

Window1 *App::openMainWindow()
{
    Window1 *window = Window1::instance();
    m_colorHistory->attach(window);
    return window;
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

bool App::AppleAboutTintara_Action()
{
    show<AboutBox>();
    return false;
}

bool App::HelpShow_Action()
{
    show<Help>();
    return false;
}

bool App::CheckforUpdateCheckNow_Action()
{
    show<selfTest>();
    return false;
}

bool App::HelpInternetReferences_Action()
{
    show<Reference>();
    return false;
}

bool App::SwapLeftwithTop_Action()
{
    Window1::instance()->swapWithTop(Role::Left);
    return false;
}

bool App::SwapRightwithTop_Action()
{
    Window1::instance()->swapWithTop(Role::Right);
    return false;
}

bool App::SchemePreview_Action()
{
    const bool open = SchemePreview::existing();
    SchemePreview *preview = SchemePreview::instance();
    if (!open) {
        // A fresh window follows the main window from the start: it shows the scheme, hears of
        // every change, and hands a new assignment of the colors back as a command.
        Window1 *main = openMainWindow();
        preview->setScheme(main->scheme());
        connect(main, &Window1::schemeChanged, preview, &SchemePreview::setScheme);
        connect(preview, &SchemePreview::arrangementChosen, main,
            [main](const SchemePreview::Colors &colors) {
                main->setColors({colors[0], colors[1], colors[2]});
            });
        // The history strip shows the color history and moves it, as Back and Forward do.
        ColorHistory *history = m_colorHistory;
        const auto showHistory = [preview, history] {
            preview->setHistory(history->history().entries(), history->history().current());
        };
        showHistory();
        connect(history, &ColorHistory::changed, preview, showHistory);
        connect(preview, &SchemePreview::historyEntryChosen, history, &ColorHistory::goTo);
    }
    show<SchemePreview>();
    return false;
}

bool App::SchemeCopy_Action()
{
    QGuiApplication::clipboard()->setMimeData(exchange::schemeMimeData(openMainWindow()->scheme()));
    return false;
}

bool App::SchemeImportColors_Action()
{
    Window1 *main = openMainWindow();
    if (const std::optional<exchange::Incoming> incoming = exchange::importColors(main))
        main->takeColors(incoming->colors, incoming->notes, incoming->name);
    return false;
}

bool App::SchemeExport_Action()
{
    exchange::exportDocument(
        formats::schemeDocument(openMainWindow()->scheme()), tr("Export Scheme"));
    return false;
}

bool App::SchemeExportLibrary_Action()
{
    QList<Scheme> schemes;
    for (const Scheme::Row &row : openMainWindow()->library().table())
        schemes << Scheme::fromRow(row);
    exchange::exportDocument(formats::libraryDocument(schemes), tr("Export Library"));
    return false;
}

bool App::SchemePreviousColors_Action()
{
    m_colorHistory->goBack();
    return false;
}

bool App::SchemeNextColors_Action()
{
    m_colorHistory->goForward();
    return false;
}

} // namespace tintara
