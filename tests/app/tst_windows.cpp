// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/window1.h"
#include "preview/schemepreview.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace tintara;

// The tool windows among the others: where they open on the screens people have, which comes to
// the front after a command, and the keys that close them. Run on screens of 1366 x 768 and
// 1920 x 1080 (the platform's configuration file; TINTARA_TEST_SCREEN names the size).
class tst_Windows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theScreenIsTheOneAskedFor();
    void toolWindowsOpenBesideTheMainWindow_data();
    void toolWindowsOpenBesideTheMainWindow();
    void aRememberedPlaceIsKeptOnScreen();
    void closeKeysCloseToolWindows_data();
    void closeKeysCloseToolWindows();
    void openRoomPhotoShowsThePhotoInFront();
    void fanDecksStayAboveTheMainWindow();

private:
    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

namespace {
// As a closing file dialog does: the window it was opened over, here the main one, is active.
void activate(QWidget *window)
{
    window->activateWindow();
    // Not qWaitForWindowActive: a child dialog's window counts as active while its parent is.
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qWarning("%s did not become active", qPrintable(window->objectName()));
}
} // namespace

void tst_Windows::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_Windows::cleanup()
{
    TestEnvironment::closeAllWindows();
    m_env.reset();
}

void tst_Windows::theScreenIsTheOneAskedFor()
{
    const QByteArray asked = qgetenv("TINTARA_TEST_SCREEN");
    if (asked.isEmpty())
        QSKIP("run without a screen configuration");
    const QSize size = w->screen()->availableGeometry().size();
    QCOMPARE(
        QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QString::fromLatin1(asked));
}

void tst_Windows::toolWindowsOpenBesideTheMainWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPointF>("place"); // of the main window, as a share of the room left
    for (const char *window : {"SchemePreview", "SuggestWindow", "ColorsFromPicture", "FanDecks"}) {
        QTest::addRow("%s, main window top left", window) << window << QPointF(0, 0);
        QTest::addRow("%s, main window centered", window) << window << QPointF(0.5, 0.5);
        QTest::addRow("%s, main window bottom right", window) << window << QPointF(1, 1);
        QTest::addRow("%s, main window at the right", window) << window << QPointF(1, 0.2);
    }
}

void tst_Windows::toolWindowsOpenBesideTheMainWindow()
{
    QFETCH(QString, window);
    QFETCH(QPointF, place);
    if (qEnvironmentVariableIsEmpty("TINTARA_TEST_SCREEN"))
        QSKIP("the platform's own screen, smaller than the windows");
    const QRect screen = w->screen()->availableGeometry();
    const QSize room = screen.size() - w->frameGeometry().size();
    w->move(screen.topLeft()
        + QPoint(qRound(room.width() * place.x()), qRound(room.height() * place.y())));
    TestEnvironment::settle();
    const QRect mainFrame = w->frameGeometry();
    QVERIFY2(screen.contains(mainFrame), "the main window is on the screen");

    QWidget *tool = TestEnvironment::windowNamed(window);
    QVERIFY(tool);
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    TestEnvironment::settle();
    const QRect frame = tool->frameGeometry();
    const auto why = [&] {
        return QStringLiteral("main %1,%2 %3x%4; %5 %6,%7 %8x%9")
            .arg(mainFrame.x())
            .arg(mainFrame.y())
            .arg(mainFrame.width())
            .arg(mainFrame.height())
            .arg(window)
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height());
    };
    QVERIFY2(screen.contains(frame), qPrintable(why()));
    // In front of the main window, whatever the room.
    QTRY_COMPARE(QApplication::activeWindow(), tool);
    if (window == QLatin1String("FanDecks")) {
        // A dialog of the main window: above it by its parent, placed by the desktop.
        QCOMPARE(tool->parentWidget(), w);
        return;
    }
    // Where a side leaves room for the window at its least, it is beside, apart from the main one.
    const QSize least
        = tool->minimumSizeHint().expandedTo(tool->minimumSize()) + (frame.size() - tool->size());
    const bool roomBeside = screen.right() - mainFrame.right() >= least.width()
        || mainFrame.left() - screen.left() >= least.width()
        || screen.bottom() - mainFrame.bottom() >= least.height()
        || mainFrame.top() - screen.top() >= least.height();
    if (roomBeside)
        QVERIFY2(!frame.intersects(mainFrame), qPrintable(why()));
    else
        QVERIFY2(frame.topLeft() != mainFrame.topLeft(), qPrintable(why()));
    QVERIFY(tool->size().expandedTo(tool->minimumSizeHint()) == tool->size());
}

void tst_Windows::aRememberedPlaceIsKeptOnScreen()
{
    if (qEnvironmentVariableIsEmpty("TINTARA_TEST_SCREEN"))
        QSKIP("the platform's own screen, smaller than the windows");
    // A place beyond the screen's right edge, as a larger screen left it.
    const QRect screen = w->screen()->availableGeometry();
    QWidget *preview = TestEnvironment::windowNamed(QStringLiteral("SchemePreview"));
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    preview->move(screen.right() - 100, screen.top());
    TestEnvironment::settle();
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!SchemePreview::existing());

    preview = TestEnvironment::windowNamed(QStringLiteral("SchemePreview"));
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    TestEnvironment::settle();
    QVERIFY2(screen.contains(preview->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2").arg(preview->x()).arg(preview->y())));
    // Moved no further than it must: its top edge stays where it was put.
    QCOMPARE(preview->frameGeometry().top(), screen.top());
}

void tst_Windows::closeKeysCloseToolWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("key");
    for (const char *window :
        {"SchemePreview", "SchemePreviewPhoto", "SuggestWindow", "ColorsFromPicture", "FanDecks"}) {
        QTest::addRow("%s, Escape", window) << window << QKeySequence(Qt::Key_Escape);
        QTest::addRow("%s, Ctrl+W", window) << window << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
}

void tst_Windows::closeKeysCloseToolWindows()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, key);
    QPointer<QWidget> tool = TestEnvironment::windowNamed(window);
    QVERIFY(tool);
    activate(tool);
    QWidget *focus = tool->focusWidget() ? tool->focusWidget() : tool.data();
    QTest::keySequence(focus, key);
    QTRY_VERIFY(!tool || !tool->isVisible());
    // The main window stays: the keys close the window in front only.
    QVERIFY(w->isVisible());
}

void tst_Windows::openRoomPhotoShowsThePhotoInFront()
{
    QTemporaryDir folder;
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(QColor(200, 190, 170));
    const QString path = folder.filePath(QStringLiteral("room.png"));
    QVERIFY(photo.save(path));
    m_env->platform.openPaths << path;
    m_env->platform.onFileDialogClosed = [this] { activate(w); };
    QVERIFY(CommandRouter::instance().choose(QStringLiteral("SchemeOpenRoomPhoto")));
    SchemePreview *preview = SchemePreview::existing();
    QVERIFY(preview);
    QVERIFY(preview->showsPhoto());
    QTRY_COMPARE(QApplication::activeWindow(), preview);
}

void tst_Windows::fanDecksStayAboveTheMainWindow()
{
    m_env->platform.onFileDialogClosed = [this] { activate(w); };
    QVERIFY(CommandRouter::instance().choose(QStringLiteral("SchemeImportFanDeck")));
    QCOMPARE(m_env->platform.calls.filter(QStringLiteral("openFileName")).size(), 1);
    QTRY_VERIFY(QApplication::activeWindow()
        && QApplication::activeWindow()->objectName() == QLatin1String("FanDecks"));
    QWidget *dialog = QApplication::activeWindow();
    // Its window is the main window's child: the desktop keeps it above that.
    QVERIFY(dialog->windowHandle());
    QCOMPARE(dialog->windowHandle()->transientParent(), w->windowHandle());
}

QTEST_MAIN(tst_Windows)
#include "tst_windows.moc"
