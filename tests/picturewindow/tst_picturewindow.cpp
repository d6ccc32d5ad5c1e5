// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "app/colorhistory.h"
#include "mainwindow/window1.h"
#include "picturewindow/picturewindow.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QMimeData>
#include <QDropEvent>
#include <QFile>
#include <QTest>

using namespace tintara;

namespace {

const color::Rgb Sage {0x9C, 0xAF, 0x88};
const color::Rgb Terracotta {0xC4, 0x62, 0x2D};
const color::Rgb Navy {0x2F, 0x48, 0x58};

} // namespace

// The Colors from Picture window as a user meets it: chosen from the menu, a picture asked for,
// the markers on its colors, a marker dragged, Use Colors, and a picture that cannot be read.
class tst_PictureWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnThePictureChosen();
    void aDraggedMarkerTakesTheColorUnderIt();
    void useColorsFillsThePanelsAndNamesAnUnnamedScheme();
    void aPictureThatCannotBeReadIsNamedAndNothingOpens();
    void theMoodIsKept();
    void aPictureDroppedOpensThere_data();
    void aPictureDroppedOpensThere();

private:
    // Queues the picture so the file question the menu action asks is answered with it, then
    // triggers the action. Waits for exposure only when the window came up visible, so a picture
    // that fails to open returns at once, with a null or hidden window for the caller to check.
    ColorsFromPictureWindow *openFromMenu(const QString &picture)
    {
        m_env->platform.openPaths << picture;
        w->menuBar()->findChild<QAction *>("SchemeColorsFromPicture")->trigger();
        ColorsFromPictureWindow *window = ColorsFromPictureWindow::existing();
        if (window && window->isVisible() && !QTest::qWaitForWindowExposed(window))
            qWarning("the window was not exposed");
        return window;
    }
    // 60/30/10 in three upright bands.
    QString writePicture(const QString &name)
    {
        // The size 300 by 200 is what aDraggedMarkerTakesTheColorUnderIt fits into the view. Bands
        // of 180, 90 and 30 pixels give sage 60 %, terracotta 30 % and navy 10 % of the width, the
        // shares the labels are checked against.
        QImage image(300, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, 180, 200, QColor(Sage.red, Sage.green, Sage.blue));
        painter.fillRect(
            180, 0, 90, 200, QColor(Terracotta.red, Terracotta.green, Terracotta.blue));
        painter.fillRect(270, 0, 30, 200, QColor(Navy.red, Navy.green, Navy.blue));
        painter.end();
        // Written into the test environment's preferences folder, so each test's files go with the
        // environment that cleanup resets.
        const QString path = m_env->preferences.filePath(name);
        if (!image.save(path))
            qFatal("the test cannot write %s", qPrintable(path));
        return path;
    }

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

// Each test gets a new environment and main window, so settings and windows from one test don't
// reach the next; w is set again here before every test.
void tst_PictureWindow::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_PictureWindow::cleanup()
{
    m_env.reset();
}

void tst_PictureWindow::opensOnThePictureChosen()
{
    ColorsFromPictureWindow *window = openFromMenu(writePicture(QStringLiteral("room.png")));
    QVERIFY(window && window->isVisible());
    QVERIFY(window->windowTitle().contains("room.png"));
    // The picture's colors are expected largest share first: sage, terracotta, navy, matching the
    // bands' 60/30/10 split.
    const std::vector<picture::Surface> &chosen = window->chosen();
    QCOMPARE(chosen.size(), size_t(3));
    QCOMPARE(chosen[0].color, Sage);
    QCOMPARE(chosen[1].color, Terracotta);
    QCOMPARE(chosen[2].color, Navy);
    QCOMPARE(window->findChild<QLabel *>("Share1")->text(), "Top: 60 % of the picture, #9CAF88");
    QCOMPARE(window->findChild<QLabel *>("Share3")->text(), "Right: 10 % of the picture, #2F4858");
    QVERIFY(window->findChild<QPushButton *>("UseColors")->isEnabled());

    // Chosen again while open: the same window, no new question.
    const int asked = m_env->platform.calls.filter("openFileName").size();
    w->menuBar()->findChild<QAction *>("SchemeColorsFromPicture")->trigger();
    QCOMPARE(ColorsFromPictureWindow::existing(), window);
    QCOMPARE(m_env->platform.calls.filter("openFileName").size(), asked);
}

void tst_PictureWindow::aDraggedMarkerTakesTheColorUnderIt()
{
    ColorsFromPictureWindow *window = openFromMenu(writePicture(QStringLiteral("room.png")));
    QVERIFY(window);
    QWidget *picture = window->findChild<QWidget *>("Picture");
    QVERIFY(picture);
    // Where Top's marker is drawn: the picture is fitted into the view, centered.
    const QSizeF fitted = QSizeF(300, 200).scaled(picture->size(), Qt::KeepAspectRatio);
    const QPointF origin(
        (picture->width() - fitted.width()) / 2, (picture->height() - fitted.height()) / 2);
    const auto onScreen = [&](QPointF place) {
        return (origin + QPointF(place.x() * fitted.width(), place.y() * fitted.height()))
            .toPoint();
    };
    const QPoint from = onScreen(window->chosen()[0].place);
    // 0.97 of 300 is 291, inside the navy band that spans 270 to 300.
    const QPoint to = onScreen({0.97, 0.5}); // on the navy band
    QTest::mousePress(picture, Qt::LeftButton, {}, from);
    // A move through the middle comes between press and release, so the marker is dragged across
    // the picture rather than jumping straight to its target.
    QTest::mouseMove(picture, onScreen({0.5, 0.5}));
    QTest::mouseMove(picture, to);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
    QCOMPARE(window->chosen()[0].color, Navy);
    // After the drag, Top's share follows the color now under the marker: navy's 10 %, within
    // 0.01.
    QVERIFY(std::abs(window->chosen()[0].share - 0.1) < 0.01);
    QCOMPARE(window->findChild<QLabel *>("Share1")->text(), "Top: 10 % of the picture, #2F4858");

    // From the keyboard: 2 takes Left's marker, the arrows move it onto the sage band.
    picture->setFocus();
    // Only where the marker ends is checked, on the sage band; the size of each Shift+Left step is
    // left to the window.
    QTest::keyClick(picture, Qt::Key_2);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(picture, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(window->chosen()[1].color, Sage);
}

void tst_PictureWindow::useColorsFillsThePanelsAndNamesAnUnnamedScheme()
{
    const MainWindowControls controls(w);
    // The first scheme chosen, its name cleared.
    controls.SchemeButton[0]->click();
    controls.SchemeName[0]->clear();
    controls.Complement->click();
    ColorsFromPictureWindow *window = openFromMenu(writePicture(QStringLiteral("Living Room.png")));
    QVERIFY(window);
    // The history is counted before Use Colors, so exactly one new entry is required.
    const size_t before = m_env->app->colorHistory().history().entries().size();
    window->findChild<QPushButton *>("UseColors")->click();
    QCOMPARE(w->scheme().colors, (std::array {Sage, Terracotta, Navy}));
    QVERIFY(controls.Manual->isChecked());
    // The scheme takes the file name without its suffix: "Living Room.png" gives "Living Room".
    QCOMPARE(w->scheme().name, "Living Room");
    QCOMPARE(m_env->app->colorHistory().history().entries().size(), before + 1);

    // A scheme with a name keeps it.
    controls.SchemeName[0]->setText(QStringLiteral("Study"));
    window->findChild<QComboBox *>("Mood")->setCurrentIndex(4); // Dark
    window->findChild<QPushButton *>("UseColors")->click();
    QCOMPARE(w->scheme().name, "Study");
}

void tst_PictureWindow::aPictureThatCannotBeReadIsNamedAndNothingOpens()
{
    // The file has a picture's suffix but text for content, so the failure comes from reading it,
    // not from its name.
    QFile broken(m_env->preferences.filePath(QStringLiteral("notes.jpg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();
    ColorsFromPictureWindow *window = openFromMenu(broken.fileName());
    TestEnvironment::settle();
    // Flushes deferred deletions so a window scheduled for deletion after the failure is gone
    // before existing() is asked. The check then passes if there is no window or if it is hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ColorsFromPictureWindow::existing() || !window->isVisible());
    const QStringList messages = m_env->platform.calls.filter("messageBox");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains("\"notes.jpg\" is not a picture"), qPrintable(messages[0]));

    // Cancelled: nothing opens and nothing is said.
    w->menuBar()->findChild<QAction *>("SchemeColorsFromPicture")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(
        !ColorsFromPictureWindow::existing() || !ColorsFromPictureWindow::existing()->isVisible());
    // A second trigger still leaves exactly one message in all, so cancelling the question adds
    // none.
    QCOMPARE(m_env->platform.calls.filter("messageBox").size(), 1);
}

void tst_PictureWindow::theMoodIsKept()
{
    ColorsFromPictureWindow *window = openFromMenu(writePicture(QStringLiteral("room.png")));
    QVERIFY(window);
    // The mood and the background box are changed, then the window is closed and deferred
    // deletions flushed. The second window must show the same values, so they are expected to
    // outlive the first window.
    window->findChild<QComboBox *>("Mood")->setCurrentIndex(1);
    window->findChild<QCheckBox *>("Background")->setChecked(false);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ColorsFromPictureWindow *again = openFromMenu(writePicture(QStringLiteral("room.png")));
    QVERIFY(again);
    QCOMPARE(again->findChild<QComboBox *>("Mood")->currentIndex(), 1);
    QVERIFY(!again->findChild<QCheckBox *>("Background")->isChecked());
}

void tst_PictureWindow::aPictureDroppedOpensThere_data()
{
    // Only a local file with a picture's suffix is accepted, in any case. A palette file or a web
    // address is refused when the drag enters.
    QTest::addColumn<QString>("dropped"); // a file name in the preferences folder, or a URL
    QTest::addColumn<bool>("opens");
    QTest::newRow("a PNG file") << "dropped.png" << true;
    QTest::newRow("a picture's suffix in capitals") << "DROPPED.PNG" << true;
    QTest::newRow("a palette file") << "colors.gpl" << false;
    QTest::newRow("a web address") << "https://example.org/room.png" << false;
}

// As a file manager drops a file: the URL list, enter then drop, at the window.
void tst_PictureWindow::aPictureDroppedOpensThere()
{
    QFETCH(QString, dropped);
    QFETCH(bool, opens);
    ColorsFromPictureWindow *window = openFromMenu(writePicture(QStringLiteral("first.png")));
    QVERIFY(window);
    QUrl url(dropped);
    // A bare file name is made into a real picture under that name in the preferences folder. A
    // full URL such as the web address is sent unchanged.
    if (url.isRelative()) {
        const QString path = writePicture(QStringLiteral("picture.png"));
        const QString named = m_env->preferences.filePath(dropped);
        QVERIFY(QFile::rename(path, named));
        url = QUrl::fromLocalFile(named);
    }
    QMimeData data;
    data.setUrls({url});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // Whether the window accepts the drag when it enters decides the row. Refused rows send no
    // drop at all.
    QCOMPARE(enter.isAccepted(), opens);
    if (!opens)
        return;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());
    // A dropped picture replaces the one open in the same window: its name shows in the title and
    // its three colors are found.
    QVERIFY2(window->windowTitle().contains(dropped), qPrintable(window->windowTitle()));
    QCOMPARE(window->chosen().size(), size_t(3));
}

QTEST_MAIN(tst_PictureWindow)
#include "tst_picturewindow.moc"
