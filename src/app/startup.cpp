// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/app.h"
#include "app/commandline.h"
#include "app/importing.h"
#include "app/windowiconpixels.h"
#include "app/translations.h"
#include "mainwindow/window1.h"
#include "toolkit/buildsettings.h"
#include "toolkit/instancelock.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace tintara {

namespace {

struct Startup
{
    Q_DECLARE_TR_FUNCTIONS(tintara::Startup)
};

// Another Tintara holds the preferences folder but did not answer.
constexpr int NoAnswerStatus = 3;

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

// A later start asked for the window. One that is closing stays closed, and one not shown yet
// comes up in front of its own accord.
void bringToFront(Window1 *window)
{
    if (!window || !window->isVisible())
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

// `tintara --import` while this program runs: the import goes into the window's library, which
// writes it, so that no other process writes the data file under it.
QByteArray answerImport(const QByteArray &line)
{
    const std::optional<ImportRequest> request = decodeImportRequest(line);
    Window1 *window = Window1::existing();
    // Refused; or no window yet, or none any more: unanswered, the command asks again, and once
    // this program has ended takes the lock itself.
    if (!request || !window)
        return {};
    // A request the command has given up on (this program was stopped, or busy) is not taken:
    // the command has said that nothing was imported. Asked again after reading the file, which
    // may be slow, just before the library changes.
    const auto givenUp
        = [&request] { return request->hasExpired(QDateTime::currentMSecsSinceEpoch()); };
    if (givenUp())
        return {};
    tintara::Scheme::Row row;
    ImportOutcome outcome
        = importIntoRow(request->path, window->library().row(request->scheme), row);
    if (givenUp())
        return {};
    if (outcome.status == 0) {
        if (const std::optional<QString> failure = window->storeScheme(request->scheme, row))
            outcome = {1, {*failure}};
    }
    return encodeImportAnswer(outcome);
}

// A start that found another Tintara on its preferences folder: only an application object of
// the core, and only when there is something to say.
int endLaterStart(int argc, char **argv, InstanceLock::Claim claim, const QStringList &ignored)
{
    if (claim == InstanceLock::Claim::HandedOver && ignored.isEmpty())
        return 0;
    QCoreApplication application(argc, argv);
    const Translations translations;
    noteIgnoredArguments(ignored);
    if (claim == InstanceLock::Claim::HandedOver)
        return 0;
    std::fprintf(stderr, "tintara: %s\n",
        qPrintable(Startup::tr("another Tintara uses the preferences folder %1 but does not "
                               "answer; try again in a moment")
                       .arg(QDir::toNativeSeparators(Platform::current().preferencesFolder()))));
    return NoAnswerStatus;
}

} // namespace

bool takeOverHeldElsewhere(InstanceLock &instance, const QString &folder)
{
    Platform::MessageDialog dialog;
    dialog.title = Startup::tr("Preferences Folder in Use");
    // One arg() for all: a computer's name is text from a file, and may hold "%1".
    dialog.message
        = Startup::tr("Tintara on another computer, %1, holds the preferences folder %2.")
              .arg(instance.holderHost(), QDir::toNativeSeparators(folder));
    dialog.explanation
        = Startup::tr("Choose OK only if Tintara no longer runs there (or the folder was restored "
                      "from a backup): two programs writing the same color schemes lose each "
                      "other's changes.");
    dialog.alternateCaption = Startup::tr("Show Folder");
    switch (Platform::current().messageDialog(dialog)) {
    case Platform::Answer::Action:
        return instance.takeOver() == InstanceLock::Claim::First;
    case Platform::Answer::Alternate:
        Platform::current().openUrl(QUrl::fromLocalFile(folder));
        return false;
    case Platform::Answer::Cancel:
        break;
    }
    return false;
}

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
    // One Tintara per preferences folder, or two would each write their whole library over the
    // other's. Settled before the application object, so a later start that hands over to the
    // first costs next to nothing and needs no display; the first holds the lock until after
    // its last write.
    InstanceLock instance(Platform::current().preferencesFolder(), InstanceLock::runtimeFolder());
    const InstanceLock::Claim claim = instance.claim();
    if (claim != InstanceLock::Claim::First && claim != InstanceLock::Claim::HeldElsewhere)
        return endLaterStart(argc, argv, claim, ignored);

    QApplication application(argc, argv);
    // Before the menus and the windows take their texts.
    const Translations translations;
    noteIgnoredArguments(ignored);
    setApplicationIdentity();
    // Only the person can tell whether Tintara still runs on the computer the lock names.
    if (claim == InstanceLock::Claim::HeldElsewhere) {
        const QString folder = Platform::current().preferencesFolder();
        if (!takeOverHeldElsewhere(instance, folder)) {
            std::fprintf(stderr, "tintara: %s\n", qPrintable(heldElsewhere(instance, folder)));
            return NoAnswerStatus;
        }
    }
    // The main window's close handler ends the program; no other window keeps it alive.
    QApplication::setQuitOnLastWindowClosed(false);

    App app;
    closeMainWindowOnTermination(&app);
    instance.serve(
        &app, [] { bringToFront(Window1::existing()); }, answerImport);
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
