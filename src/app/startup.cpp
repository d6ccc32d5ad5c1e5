// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/app.h"
#include "app/commandline.h"
#include "app/windowiconpixels.h"
#include "app/translations.h"
#include "mainwindow/window1.h"
#include "toolkit/buildsettings.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tintara {

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

// SIGTERM and SIGINT end the program with the library written, but promptly: nobody may be there
// to answer a message, so a failed write goes to standard error and the exit status. The signal
// handler only wakes the event loop.
void closeMainWindowOnTermination(QObject *owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        if (Window1 *window = Window1::existing())
            window->endNow();
        else
            QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

void setApplicationIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Tintara"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tintara"));
    QApplication::setApplicationVersion(App::ShortVersion());
    // Lets the window system match the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::AppId));
    // Every size up to 128 pixels rendered at build time, so no size is scaled from another.
    QIcon icon;
    for (int n = 0; n < windowIconSizes; ++n) {
        const IconPixels &size = windowIconPixels[n];
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(size.argb),
            size.side, size.side, size.side * 4, QImage::Format_ARGB32_Premultiplied)));
    }
    QApplication::setWindowIcon(icon);
}

int runTintara(int argc, char **argv)
{
    // Before Qt takes its own options out of argv.
    const QStringList ignored = unknownArguments(argc, argv);
    QApplication application(argc, argv);
    // Before the menus and the windows take their texts.
    const Translations translations;
    noteIgnoredArguments(ignored);
    setApplicationIdentity();
    // The main window's close handler ends the program; no other window keeps it alive.
    QApplication::setQuitOnLastWindowClosed(false);

    App app;
    closeMainWindowOnTermination(&app);
    // A desktop session that ends writes the library too, as a termination signal does.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &app, [] {
        if (Window1 *window = Window1::existing())
            window->endNow();
    });

    // Late start-up, once the framework is running: the default window.
    QTimer::singleShot(0, &app, [&app] { app.openMainWindow(); });
    return application.exec();
}

} // namespace tintara
