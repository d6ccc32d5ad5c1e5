#include "support/testenvironment.h"

#include "mainwindow/window1.h"
#include "mainwindow/module1.h"

#include <QApplication>
#include <QFile>
#include <QTest>

TestEnvironment::TestEnvironment()
{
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
    tintara::Window1 *window = tintara::Window1::instance();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
    return window;
}

void TestEnvironment::closeAllWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isWindow() && window->isVisible())
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
