// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The card module's entry points (see app/cardmodule.h): the command line draws a scheme card
// here, on a GUI application of its own that needs no display.

#include "preview/card.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QtMessageHandler earlierHandler = nullptr;

// The platform asks where the user's runtime folder is as it starts, and warns when the
// environment names none (a cron job, a build machine). The card needs no such folder, and the
// command line's standard error is for what it has to say.
void withoutRuntimeFolderWarning(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    earlierHandler(type, context, message);
}

} // namespace

extern "C" Q_DECL_EXPORT int tintara_runOnGuiApplication(int &argc, char **argv, int (*command)())
{
    // Text needs Qt's font database, which only a GUI application has. The offscreen platform
    // opens no window and needs no display, and takes its fonts from the system as the windows'
    // platforms do.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    earlierHandler = qInstallMessageHandler(withoutRuntimeFolderWarning);
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(earlierHandler);
    return command();
}

extern "C" Q_DECL_EXPORT bool tintara_cardPng(
    const tintara::Scheme &scheme, QByteArray &bytes, QString &error)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        error = QCoreApplication::translate(
            "tintara::Card", "a card is drawn only by a program that has made its GUI application");
        return false;
    }
    bytes = tintara::preview::cardPng(scheme);
    if (bytes.isEmpty()) {
        error
            = QCoreApplication::translate("tintara::Card", "the card's picture could not be made");
        return false;
    }
    return true;
}
