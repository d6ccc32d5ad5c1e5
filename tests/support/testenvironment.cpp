// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testenvironment.h"

#include "about/aboutbox.h"
#include "about/reference.h"
#include "help/guide.h"
#include "help/help.h"
#include "mainwindow/window1.h"
#include "update/selftest.h"
#include "update/updatewindow.h"
#include "mainwindow/module1.h"
#include "paints/fandecks.h"
#include "toolkit/platform.h"
#include "picturewindow/picturewindow.h"
#include "preview/schemepreview.h"
#include "scaleswindow/scaleswindow.h"
#include "suggest/suggestwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenuBar>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {
// The offscreen platform warns about every window it cannot size from hints; that says nothing
// about the program and hides what does.
QtMessageHandler previous = nullptr;
void quietOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("This plugin does not support")))
        return;
    if (previous)
        previous(type, context, message);
}
} // namespace

TestEnvironment::TestEnvironment()
{
    // Installed here, after the test library has put its own handler in place.
    static const bool quiet = [] {
        previous = qInstallMessageHandler(quietOffscreenNoise);
        return true;
    }();
    Q_UNUSED(quiet);
    // A main window closed in an earlier test ended the program as closing it does, with
    // QCoreApplication::exit; until the application's loop runs again, every modal loop (a
    // dialog's exec()) would then return at once. Running it for a moment clears that, as a
    // fresh start of the program does.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    platform.preferences = preferences.path();
    tintara::Platform::install(&platform);
    tintara::Module1::Hex = {};
    app = std::make_unique<tintara::App>();
}

TestEnvironment::~TestEnvironment()
{
    closeAllWindows();
    app.reset();
    tintara::Platform::install(nullptr);
}

QString TestEnvironment::preferencesFile(const QString &name) const
{
    return preferences.filePath(name);
}

void TestEnvironment::writePreferencesFile(const QString &name, const QStringList &lines) const
{
    QFile file(preferencesFile(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
}

tintara::Window1 *TestEnvironment::openMainWindow()
{
    tintara::Window1 *window = app->openMainWindow();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
    // As on a desktop, the start's write-back follows the window's first frame.
    if (!QTest::qWaitFor([window] { return !window->library().settlePending(); }))
        qWarning("the library was not written back after the first frame");
    return window;
}

tintara::SchemePreview *TestEnvironment::openPreview()
{
    app->openMainWindow()
        ->menuBar()
        ->findChild<QAction *>(QStringLiteral("SchemePreview"))
        ->trigger();
    tintara::SchemePreview *preview = tintara::SchemePreview::existing();
    if (preview && !QTest::qWaitForWindowExposed(preview))
        qWarning("the preview was not exposed");
    settle();
    return preview;
}

void TestEnvironment::settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

namespace {
// Every window class of the program, each with its accessor. Tests that go over all windows
// take their list from here, so a new window needs one line.
struct WindowClass
{
    const char *name;
    QWidget *(*open)();
};
const WindowClass windowClasses[] = {
    {"Window1", []() -> QWidget * { return tintara::Window1::instance(); }},
    {"Help", []() -> QWidget * { return tintara::Help::instance(); }},
    {"AboutBox", []() -> QWidget * { return tintara::AboutBox::instance(); }},
    {"Reference", []() -> QWidget * { return tintara::Reference::instance(); }},
    {"Guide", []() -> QWidget * { return tintara::Guide::instance(); }},
    {"selfTest", []() -> QWidget * { return tintara::selfTest::instance(); }},
    {"updateWindow", []() -> QWidget * { return tintara::updateWindow::instance(); }},
    // Opened as the menu opens it, following the main window.
    {"SchemePreview",
        []() -> QWidget * {
            tintara::App::instance()->SchemePreview_Action();
            return tintara::SchemePreview::existing();
        }},
    // The preview on its Interface view, where Use Color Scales shows.
    {"SchemePreviewInterface",
        []() -> QWidget * {
            tintara::App::instance()->SchemePreview_Action();
            tintara::SchemePreview *preview = tintara::SchemePreview::existing();
            preview->findChild<QComboBox *>(QStringLiteral("View"))
                ->setCurrentIndex(int(tintara::preview::View::Interface));
            return preview;
        }},
    // The preview on its Photo view, before a photo: the brush and the way to open one.
    {"SchemePreviewPhoto",
        []() -> QWidget * {
            tintara::App::instance()->SchemePreview_Action();
            tintara::SchemePreview *preview = tintara::SchemePreview::existing();
            preview->showPhoto();
            return preview;
        }},
    {"SuggestWindow",
        []() -> QWidget * {
            tintara::App::instance()->SchemeSuggestSchemes_Action();
            return tintara::SuggestWindow::existing();
        }},
    {"ScalesWindow",
        []() -> QWidget * {
            tintara::App::instance()->SchemeColorScales_Action();
            return tintara::ScalesWindow::existing();
        }},
    // With a fan deck: the check pane's paints under the colors.
    {"SchemePreviewPaints",
        []() -> QWidget * {
            const QDir folder(tintara::paints::FanDecks::folderIn(
                tintara::Platform::current().preferencesFolder()));
            folder.mkpath(QStringLiteral("."));
            QFile deck(folder.filePath(QStringLiteral("Interiors 2026.csv")));
            if (deck.open(QIODevice::WriteOnly))
                deck.write("Name,Hex,LRV\nHarbour Mist,#8FA3B0,58\nChalk,#F2F0E6,85\n");
            deck.close();
            tintara::App::instance()->SchemePreview_Action();
            TestEnvironment::settle();
            return tintara::SchemePreview::existing();
        }},
    // As the menu opens it, after Cancel in its file dialog.
    {"FanDecks",
        []() -> QWidget * {
            tintara::App::instance()->SchemeImportFanDeck_Action();
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String("FanDecks"))
                    return window;
            }
            return nullptr;
        }},
    // Without a picture: the menu would first ask for one.
    {"ColorsFromPicture",
        []() -> QWidget * {
            tintara::ColorsFromPictureWindow *window = tintara::ColorsFromPictureWindow::instance();
            window->show();
            return window;
        }},
};
} // namespace

QStringList TestEnvironment::windowClassNames()
{
    QStringList names;
    for (const WindowClass &window : windowClasses)
        names << QString::fromLatin1(window.name);
    return names;
}

QWidget *TestEnvironment::windowNamed(const QString &name)
{
    for (const WindowClass &window : windowClasses) {
        if (name == QLatin1String(window.name))
            return window.open();
    }
    qFatal("no window class is named %s", qPrintable(name));
}

void TestEnvironment::closeAllWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isWindow() && window->isVisible())
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
