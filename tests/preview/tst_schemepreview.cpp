// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/scales.h"
#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "preview/picturefile.h"
#include "preview/schemepreview.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "support/useractions.h"
#include "toolkit/commandrouter.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace tintara;
using tintara::color::Rgb;

// Checks the scheme preview window against a live main window that a fresh TestEnvironment builds
// for each test. init opens the main window, each test opens the preview through the environment,
// and cleanup destroys everything. Tests find widgets by object name, drive them, and check the
// preview's scheme, its render count, drawn pixels, accessible texts, the settings file and saved
// pictures. Asynchronous effects are awaited with TestEnvironment::settle or QTRY_COMPARE. Save
// dialogs and message boxes go through m_env->platform: its savePaths queue supplies the answers
// and its calls list records what was asked. Rgb is registered as a meta-type so data-driven rows
// can carry colors.
Q_DECLARE_METATYPE(tintara::color::Rgb)

namespace {

// The demo scheme, scheme 1 of the defaults.
constexpr Rgb DemoTop {252, 254, 202};
// Left and Right follow Top in the order of the scheme's colors array, as the arrangement test
// compares {top, left, right} with w->scheme().colors.
constexpr Rgb DemoLeft {230, 218, 12};
constexpr Rgb DemoRight {153, 78, 6};

// Thumbnails are found by object name "Arrangement N", with N from 1 to 6 as in the arrangement
// data rows. The result is null when no such button exists.
QToolButton *arrangementButton(SchemePreview *preview, int number)
{
    return preview->findChild<QToolButton *>(QStringLiteral("Arrangement %1").arg(number));
}

// The accessible interface is used without a null check, so the widget must be one Qt can
// describe.
QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// The panel index, 0 to 2, is cast to size_t to index the panels array of the main window's
// controls.
QColor fillOf(Window1 *w, int panel)
{
    return controls(w).panels[size_t(panel)]->fill();
}

// Counts the paint events one widget receives.
class PaintCounter : public QObject
{
public:
    // The counter has no parent and lives on the test's stack. Destroying it removes the filter,
    // so only paints during its lifetime are counted.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes every event on to the widget, so counting never changes what is
        // drawn.
        return false;
    }
};

} // namespace

// The preview in the running program: opened from the menu, it follows the main window, hands
// a new assignment of the colors back to it, keeps its choices in Tintara's settings file and
// saves its drawing as a picture.
class tst_SchemePreview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nothingOfItExistsBeforeShowPreview();
    void followsTheMainWindow();
    void arrangementsMoveTheColorsInTheMainWindow_data();
    void arrangementsMoveTheColorsInTheMainWindow();
    void oneRenderPerMainWindowAction_data();
    void oneRenderPerMainWindowAction();
    void choicesRenderAgainAndPlainPaintsDoNot();
    void visionAndLightReachTheDrawingAndTheBoard();
    void settingsSurviveClosingAndLandInTheSettingsFile();
    void colorScalesRedrawTheInterfaceAndAreKept();
    void savePictureWritesTwiceTheDrawingSize();
    void savePictureFailuresAreReported_data();
    void savePictureFailuresAreReported();
    void aPictureTheEncoderRefusesWritesNothing();
    void showPreviewRaisesTheOpenWindowOrBuildsAFreshOne();
    void choicesAreLabelledAndTextsFitAtTheSmallestSize();

private:
    SchemePreview *openPreview();

    // Owns the main window, the platform recorder and the preferences folder. It is replaced in
    // init and reset in cleanup, so no test sees another's settings or files.
    std::unique_ptr<TestEnvironment> m_env;
    // Borrowed from m_env and invalid once cleanup has run.
    Window1 *w = nullptr;
};

void tst_SchemePreview::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_SchemePreview::cleanup()
{
    m_env.reset();
}

SchemePreview *tst_SchemePreview::openPreview()
{
    return m_env->openPreview();
}

void tst_SchemePreview::nothingOfItExistsBeforeShowPreview()
{
    // Choosing a scheme touches only the main window. No preview widget and no tintara.conf may
    // appear until the preview is asked for, since the preview and its settings are built on
    // demand.
    chooseDemoScheme(w);
    QVERIFY(!SchemePreview::existing());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(
            !qobject_cast<SchemePreview *>(window), "a preview was built before it was asked for");
    QVERIFY(!QFile::exists(m_env->preferencesFile(QStringLiteral("tintara.conf"))));
}

void tst_SchemePreview::followsTheMainWindow()
{
    chooseDemoScheme(w);
    SchemePreview *preview = openPreview();
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Scheme Preview"));
    QCOMPARE(preview->scheme(), w->scheme());
    QVERIFY(!preview->isModal());

    // EditField holds three fields per color, so field 0 is the red of color 0. Setting it to 10
    // turns {252, 254, 202} into {10, 254, 202} in the preview at once.
    controls(w).EditField[0]->setText(QStringLiteral("10"));
    QCOMPARE(preview->scheme().colors[0], (Rgb {10, 254, 202}));
    // Comment[1] is the note of panel 1; replacing "Accent #1" with "Sofa" shows as "Trim (Sofa)"
    // in the description below.
    controls(w).Comment[1]->setText(QStringLiteral("Sofa"));
    QCOMPARE(preview->scheme().notes[1], QStringLiteral("Sofa"));

    // What the drawing says follows too.
    auto *drawing = preview->findChild<QWidget *>(QStringLiteral("Drawing"));
    QVERIFY(drawing);
    QCOMPARE(QAccessible::queryAccessibleInterface(drawing)->role(), QAccessible::Graphic);
    // #0AFECA is 10, 254, 202, the edited wall color. The shares 60, 30 and 10 % name walls, trim
    // and accents in that order.
    QCOMPARE(accessibleText(drawing, QAccessible::Description),
        QStringLiteral("Walls (Main Color): #0AFECA, 60 %; Trim (Sofa): #E6DA0C, 30 %; "
                       "Accents (Accent #2): #994E06, 10 %"));
    // And the drawing shows the colors: the wall's color is the most common pixel.
    TestEnvironment::settle();
    const QImage shown = drawing->grab().toImage();
    QHash<QRgb, int> counts;
    // Every second pixel in each direction, a quarter of them, is enough to find the color that
    // covers 60 %.
    for (int y = 0; y < shown.height(); y += 2) {
        for (int x = 0; x < shown.width(); x += 2)
            ++counts[shown.pixel(x, y)];
    }
    // The search starts from key 0, whose count is 0 unless that pixel occurs. Any real pixel with
    // a higher count replaces it.
    QRgb most = 0;
    for (auto c = counts.cbegin(); c != counts.cend(); ++c) {
        if (c.value() > counts.value(most))
            most = c.key();
    }
    QCOMPARE(QColor(most), QColor(10, 254, 202));
}

// Each row gives the colors expected after clicking arrangement N on the demo scheme. Row 4, for
// example, moves Left to Top, Right to Left and Top to Right.
void tst_SchemePreview::arrangementsMoveTheColorsInTheMainWindow_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Rgb>("top");
    QTest::addColumn<Rgb>("left");
    QTest::addColumn<Rgb>("right");
    QTest::newRow("1 keeps every color") << 1 << DemoTop << DemoLeft << DemoRight;
    QTest::newRow("2 swaps Left and Right") << 2 << DemoTop << DemoRight << DemoLeft;
    QTest::newRow("3 swaps Top and Left") << 3 << DemoLeft << DemoTop << DemoRight;
    QTest::newRow("4 turns the colors one way") << 4 << DemoLeft << DemoRight << DemoTop;
    QTest::newRow("5 turns them the other way") << 5 << DemoRight << DemoTop << DemoLeft;
    QTest::newRow("6 swaps Top and Right") << 6 << DemoRight << DemoLeft << DemoTop;
}

void tst_SchemePreview::arrangementsMoveTheColorsInTheMainWindow()
{
    QFETCH(int, number);
    QFETCH(Rgb, top);
    QFETCH(Rgb, left);
    QFETCH(Rgb, right);
    chooseDemoScheme(w);
    SchemePreview *preview = openPreview();
    QToolButton *button = arrangementButton(preview, number);
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), QStringLiteral("Arrangement %1").arg(number));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w->scheme().colors, (std::array<Rgb, 3> {top, left, right}));
    // The panels' fills must follow the rearranged scheme, not only the scheme data.
    for (int p = 0; p < 3; ++p)
        QCOMPARE(fillOf(w, p), toQColor(w->scheme().colors[size_t(p)]));
    // The notes stay with their panels.
    QCOMPARE(w->scheme().notes,
        (std::array<QString, 3> {QStringLiteral("Main Color"), QStringLiteral("Accent #1"),
            QStringLiteral("Accent #2")}));
    // The preview shows the new scheme, and its first thumbnail is the current one again.
    QCOMPARE(preview->scheme(), w->scheme());
    // After applying, the new assignment becomes the current one. Thumbnail 1 is checked again,
    // and the clicked one is unchecked unless it was 1 itself.
    QVERIFY(arrangementButton(preview, 1)->isChecked());
    QVERIFY(number == 1 || !button->isChecked());
    // The hex codes in the first thumbnail's description are those of the new Top, Left and Right.
    QCOMPARE(accessibleText(arrangementButton(preview, 1), QAccessible::Description),
        QStringLiteral("The current assignment. Walls: #%1 (Top), trim: #%2 (Left), accents: "
                       "#%3 (Right)")
            .arg(top.hex(), left.hex(), right.hex()));

    // From Automatic mode: Manual mode first, then the colors Automatic mode had made move.
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    // The data file is read after Complement switches to Automatic mode, so its bytes are the
    // baseline the arrangement must not change.
    QFile data(m_env->preferencesFile(QStringLiteral("tintaradata.txt")));
    QVERIFY(data.open(QIODevice::ReadOnly));
    const QByteArray saved = data.readAll();
    data.close();
    const std::array<Rgb, 3> was = w->scheme().colors;
    QTest::mouseClick(arrangementButton(preview, number), Qt::LeftButton);
    // Arrangements is indexed from 0, so arrangement N uses entry N - 1, applied to the colors
    // Automatic mode produced rather than the demo ones.
    QCOMPARE(w->scheme().colors, arranged(was, Arrangements[size_t(number - 1)]));
    // Arrangement 1 moves nothing, so it leaves Automatic mode on; every other one switches to
    // Manual.
    QCOMPARE(controls(w).Manual->isChecked(), number != 1);
    QCOMPARE(preview->scheme(), w->scheme());
    // Nothing is written until Save Scheme.
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(data.readAll(), saved);
}

void tst_SchemePreview::oneRenderPerMainWindowAction_data()
{
    // Each row comes from mainWindowActions: a setUp step that prepares the main window and an act
    // step that changes its scheme.
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<Step>("act");
    for (const MainWindowAction &action : mainWindowActions())
        QTest::newRow(qPrintable(action.name)) << action.setUp << action.act;
}

void tst_SchemePreview::oneRenderPerMainWindowAction()
{
    QFETCH(Step, setUp);
    QFETCH(Step, act);
    SchemePreview *preview = openPreview();
    // The setup's own renders are settled first, so the baseline count below excludes them.
    setUp(w);
    TestEnvironment::settle();
    auto *drawing = preview->findChild<QWidget *>(QStringLiteral("Drawing"));
    // Attached after settling, the counter sees only the paints caused by act.
    PaintCounter counter(drawing);
    const int before = preview->renderCount();
    const tintara::Scheme was = w->scheme();

    act(w);
    // The action must really change the scheme; otherwise expecting exactly one render would test
    // nothing.
    QVERIFY(w->scheme() != was);
    // QTRY waits for the render. Settling and comparing again then shows that no second render
    // arrives late, and the single paint shows that the drawing was not painted twice.
    QTRY_COMPARE(preview->renderCount(), before + 1);
    TestEnvironment::settle();
    QCOMPARE(preview->renderCount(), before + 1);
    QCOMPARE(counter.paints, 1);
    QCOMPARE(preview->scheme(), w->scheme());
}

void tst_SchemePreview::choicesRenderAgainAndPlainPaintsDoNot()
{
    chooseDemoScheme(w);
    SchemePreview *preview = openPreview();
    auto *drawing = preview->findChild<QWidget *>(QStringLiteral("Drawing"));
    const int before = preview->renderCount();
    // Opening the preview has already rendered at least once.
    QVERIFY(before >= 1);
    // Forced repaints and updates must reuse the rendered drawing; renderCount stays put.
    drawing->repaint();
    preview->update();
    TestEnvironment::settle();
    QCOMPARE(preview->renderCount(), before);

    const QImage room = drawing->grab().toImage();
    auto *view = preview->findChild<QComboBox *>(QStringLiteral("View"));
    // Index 2 is the Proportions view, as the check on view() below confirms.
    view->setCurrentIndex(2);
    TestEnvironment::settle();
    QCOMPARE(preview->renderCount(), before + 1);
    QCOMPARE(preview->view(), preview::View::Proportions);
    QVERIFY(drawing->grab().toImage() != room);
    // The thumbnails show the view chosen: the first is the drawing in small.
    QVERIFY(
        accessibleText(drawing, QAccessible::Description).startsWith("Main color (Main Color)"));
    // Arrangement 2 swaps Left and Right, so thumbnail 2 pairs Top (#FCFECA, 252, 254, 202) with
    // Right (#994E06, 153, 78, 6).
    QVERIFY(accessibleText(arrangementButton(preview, 2), QAccessible::Description)
                .startsWith(
                    QStringLiteral("Main color: #FCFECA (Top), secondary color: #994E06 (Right)")));

    // A new size makes it again, once, for the new size.
    preview->resize(preview->size() + QSize(40, 30));
    TestEnvironment::settle();
    QCOMPARE(preview->renderCount(), before + 2);
}

void tst_SchemePreview::visionAndLightReachTheDrawingAndTheBoard()
{
    chooseDemoScheme(w);
    // Three fields per color: the first color becomes pure red, the second mid gray and the third
    // white.
    const char *values[9] = {"255", "0", "0", "128", "128", "128", "255", "255", "255"};
    for (int i = 0; i < 9; ++i)
        controls(w).EditField[size_t(i)]->setText(QString::fromLatin1(values[i]));
    SchemePreview *preview = openPreview();
    auto *drawing = preview->findChild<QWidget *>(QStringLiteral("Drawing"));
    preview->findChild<QComboBox *>(QStringLiteral("View"))->setCurrentIndex(2);
    auto *vision = preview->findChild<QComboBox *>(QStringLiteral("Vision"));
    auto *light = preview->findChild<QComboBox *>(QStringLiteral("Light"));
    QCOMPARE(vision->itemText(1), QStringLiteral("Protanopia"));
    QCOMPARE(light->itemText(1), QStringLiteral("Warm light (2700 K)"));

    // In the Proportions strip the shares are 60, 30 and 10 %. A point 25 % across lies in the
    // first color, 75 % in the second and 93 % in the third; it is sampled a fifth of the way
    // down.
    const auto seen = [&](int xPercent) {
        TestEnvironment::settle();
        const QImage image = drawing->grab().toImage();
        return QColor(image.pixel(image.width() * xPercent / 100, image.height() / 5));
    };
    // The thumbnail icon is taken at 96 by 60 and sampled a quarter across and halfway down,
    // inside its first color.
    const auto thumbnail = [&] {
        const QImage image = arrangementButton(preview, 1)->icon().pixmap(QSize(96, 60)).toImage();
        return QColor(image.pixel(image.width() / 4, image.height() / 2));
    };
    QCOMPARE(seen(25), QColor(255, 0, 0));
    QCOMPARE(thumbnail(), QColor(255, 0, 0));

    vision->setCurrentIndex(1);
    // Under Protanopia the red is drawn changed while the gray at 75 % stays 128, 128, 128. The
    // thumbnail shows the same simulated color.
    QCOMPARE(seen(25), QColor(0x6D, 0x5F, 0x00));
    QCOMPARE(seen(75), QColor(128, 128, 128));
    QCOMPARE(thumbnail(), QColor(0x6D, 0x5F, 0x00));
    QVERIFY2(
        accessibleText(drawing, QAccessible::Description)
            .startsWith(QStringLiteral("Main color (Main Color): #FF0000 seen as #6D5F00, 60 %")),
        qPrintable(accessibleText(drawing, QAccessible::Description)));

    // Vision goes back to index 0 so that only the warm light alters the white third color at 93
    // %.
    vision->setCurrentIndex(0);
    light->setCurrentIndex(1);
    QCOMPARE(seen(93), QColor(0xFF, 0xAD, 0x59));
}

void tst_SchemePreview::settingsSurviveClosingAndLandInTheSettingsFile()
{
    chooseDemoScheme(w);
    SchemePreview *preview = openPreview();
    preview->findChild<QComboBox *>(QStringLiteral("View"))->setCurrentIndex(1);
    preview->findChild<QComboBox *>(QStringLiteral("Vision"))->setCurrentIndex(3);
    preview->findChild<QComboBox *>(QStringLiteral("Light"))->setCurrentIndex(1);
    preview->resize(1240, 720);
    TestEnvironment::settle();
    // Closing then delivering the deferred deletes destroys the window, and existing() must return
    // null afterwards.
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!SchemePreview::existing());

    const QString file = m_env->preferencesFile(QStringLiteral("tintara.conf"));
    QVERIFY(QFile::exists(file));
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("SchemePreview"));
    // Index 1 of View, 3 of Vision and 1 of Light are stored by name, not by index, under the
    // SchemePreview group.
    QCOMPARE(settings.value("view").toString(), QStringLiteral("Interface"));
    QCOMPARE(settings.value("vision").toString(), QStringLiteral("Tritanopia"));
    QCOMPARE(settings.value("light").toString(), QStringLiteral("Warm"));
    QCOMPARE(settings.value("size").toSize(), QSize(1240, 720));
    // The data file keeps the schemes alone.
    QFile data(m_env->preferencesFile(QStringLiteral("tintaradata.txt")));
    QVERIFY(data.open(QIODevice::ReadOnly));
    const QByteArray schemes = data.readAll();
    QVERIFY(!schemes.contains("Interface"));
    QVERIFY(!schemes.contains("Tritanopia"));
    QVERIFY(!schemes.contains("1240"));

    // A new preview reads the stored choices back, including the window size and the light's full
    // label.
    preview = openPreview();
    QCOMPARE(preview->view(), preview::View::Interface);
    QCOMPARE(preview->vision(), preview::Vision::Tritanopia);
    QCOMPARE(preview->light(), preview::Light::Warm);
    QCOMPARE(preview->size(), QSize(1240, 720));
    QCOMPARE(preview->findChild<QComboBox *>(QStringLiteral("Light"))->currentText(),
        QStringLiteral("Warm light (2700 K)"));
}

// Use Color Scales belongs to the Interface view: it shows with it, redraws the page and the
// board with the scales' steps, and is kept with the other choices.
void tst_SchemePreview::colorScalesRedrawTheInterfaceAndAreKept()
{
    chooseDemoScheme(w);
    SchemePreview *preview = openPreview();
    auto *useScales = preview->findChild<QCheckBox *>(QStringLiteral("UseScales"));
    QVERIFY(useScales);
    QCOMPARE(useScales->text(), QStringLiteral("Use Color Scales"));
    QVERIFY(!useScales->isChecked());
    auto *view = preview->findChild<QComboBox *>(QStringLiteral("View"));
    view->setCurrentIndex(0);
    TestEnvironment::settle();
    // The box is hidden in view 0 and shown in view 1, the Interface view.
    QVERIFY(!useScales->isVisible());
    view->setCurrentIndex(1);
    TestEnvironment::settle();
    QVERIFY(useScales->isVisible());

    auto *drawing = preview->findChild<QWidget *>(QStringLiteral("Drawing"));
    // The sample lies near the left edge, 1/40 of the width across and halfway down, where the
    // page background shows.
    const auto pageBackground = [&] {
        const QImage image = drawing->grab().toImage();
        return QColor(image.pixel(image.width() / 40, image.height() / 2));
    };
    // Entry 3 of the scales computed from the current colors is the neutral scale, and its first
    // step is the background expected with scales on.
    const auto neutral50 = [&] {
        const color::Rgb c = color::schemeScales(w->scheme().colors)[3].steps[0].rgb;
        return QColor(c.red, c.green, c.blue);
    };
    // Without scales the page background is the Top color.
    QCOMPARE(pageBackground(), toQColor(DemoTop));
    // Kept to show that the thumbnails are redrawn with the scales as well.
    const QImage thumbnail = arrangementButton(preview, 2)->icon().pixmap(QSize(96, 60)).toImage();
    const int renders = preview->renderCount();
    QTest::mouseClick(useScales, Qt::LeftButton);
    QVERIFY(useScales->isChecked());
    TestEnvironment::settle();
    QCOMPARE(preview->renderCount(), renders + 1);
    QCOMPARE(pageBackground(), neutral50());
    QVERIFY(arrangementButton(preview, 2)->icon().pixmap(QSize(96, 60)).toImage() != thumbnail);
    QVERIFY2(accessibleText(drawing, QAccessible::Description)
                 .startsWith(QStringLiteral("Drawn with the color scales. Background: Neutral 50")),
        qPrintable(accessibleText(drawing, QAccessible::Description)));

    // The scales follow the main window.
    controls(w).EditField[0]->setText(QStringLiteral("40"));
    TestEnvironment::settle();
    QCOMPARE(pageBackground(), neutral50());

    // Another view hides the box and draws as before; the choice stays for the page.
    view->setCurrentIndex(2);
    TestEnvironment::settle();
    QVERIFY(!useScales->isVisible());
    QVERIFY(accessibleText(drawing, QAccessible::Description).startsWith("Main color"));
    // Interface is chosen again before closing, so the reopened window shows the box visible and
    // checked.
    view->setCurrentIndex(1);
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSettings settings(
        m_env->preferencesFile(QStringLiteral("tintara.conf")), QSettings::IniFormat);
    // The key is scales in the SchemePreview group of tintara.conf.
    QCOMPARE(settings.value("SchemePreview/scales").toBool(), true);

    preview = openPreview();
    useScales = preview->findChild<QCheckBox *>(QStringLiteral("UseScales"));
    QVERIFY(useScales->isChecked());
    QVERIFY(useScales->isVisible());
    drawing = preview->findChild<QWidget *>(QStringLiteral("Drawing"));
    TestEnvironment::settle();
    QCOMPARE(pageBackground(), neutral50());

    // Unchecked, the page is the three colors again, and so it is kept.
    QTest::mouseClick(useScales, Qt::LeftButton);
    TestEnvironment::settle();
    QCOMPARE(pageBackground(), toQColor(w->scheme().colors[0]));
    // sync reloads the file, which shows the preview wrote the unchecked state on its own, without
    // being closed.
    settings.sync();
    QCOMPARE(settings.value("SchemePreview/scales").toBool(), false);
}

void tst_SchemePreview::savePictureWritesTwiceTheDrawingSize()
{
    chooseDemoScheme(w);
    SchemePreview *preview = openPreview();
    preview->findChild<QComboBox *>(QStringLiteral("View"))->setCurrentIndex(2);
    QTemporaryDir folder;
    // The answer "demo" has no suffix, and savePaths queues it for the save dialog.
    const QString path = folder.filePath(QStringLiteral("demo"));
    m_env->platform.savePaths << path;
    // Clearing the record leaves only the calls made by the save itself.
    m_env->platform.calls.clear();
    QTest::mouseClick(
        preview->findChild<QPushButton *>(QStringLiteral("SavePicture")), Qt::LeftButton);

    // The single call is the dialog, whose suggested name joins the scheme name and the view. No
    // message box follows a save that succeeds.
    QCOMPARE(m_env->platform.calls,
        QStringList {QStringLiteral(
            "saveFileName Save Picture | Demo Scheme - Proportions.png | PNG image (*.png)")});
    // A name without a suffix takes the PNG one.
    QImageReader reader(path + QStringLiteral(".png"));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage picture = reader.read();
    const QSize drawing = preview->findChild<QWidget *>(QStringLiteral("Drawing"))->size();
    // Twice in each dimension: a drawing of 400 by 250 gives a picture of 800 by 500.
    QCOMPARE(picture.size(), drawing * 2);
    // The strip's parts, left to right, above their captions.
    const int y = picture.height() / 2;
    QCOMPARE(
        QColor(picture.pixel(picture.width() / 4, y - picture.height() / 4)), toQColor(DemoTop));
    QCOMPARE(QColor(picture.pixel(picture.width() * 70 / 100, y - picture.height() / 4)),
        toQColor(DemoLeft));
    QCOMPARE(QColor(picture.pixel(picture.width() * 92 / 100, y - picture.height() / 4)),
        toQColor(DemoRight));

    // Cancel writes nothing and says nothing.
    m_env->platform.calls.clear();
    // savePaths is empty now, so the dialog is cancelled. savePicture returns false after that one
    // call, and only demo.png remains.
    QVERIFY(!preview->savePicture());
    QCOMPARE(m_env->platform.calls.size(), 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"demo.png"});
}

void tst_SchemePreview::savePictureFailuresAreReported_data()
{
    // The name is taken inside a temporary folder; fullDisk sets a file-size limit to make the
    // write fail.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder that does not exist") << "missing/picture.png" << false << "No such file";
    QTest::newRow("disk full") << "picture.png" << true << "File too large";
}

void tst_SchemePreview::savePictureFailuresAreReported()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    SchemePreview *preview = openPreview();
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    m_env->platform.savePaths << path;
    m_env->platform.calls.clear();
    {
        // The limit exists only inside this block, so it is lifted before the file checks below.
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk)
            limit = std::make_unique<FileSizeLimit>(100);
        QVERIFY(!preview->savePicture());
    }
    // Two calls: the save dialog, then the message box reporting the failure.
    QCOMPARE(m_env->platform.calls.size(), 2);
    const QString message = m_env->platform.calls.at(1);
    // The message quotes the path with native separators, then gives the system's reason after a
    // colon.
    QVERIFY2(message.startsWith(QStringLiteral("messageBox The picture could not be saved as \"")
                 + QDir::toNativeSeparators(path) + QStringLiteral("\": ")),
        qPrintable(message));
    QVERIFY2(message.contains(reason, Qt::CaseInsensitive), qPrintable(message));
    // A failed save must leave no file behind, not even a partial one.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void tst_SchemePreview::aPictureTheEncoderRefusesWritesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    // A file already in place shows whether a failed write disturbs it.
    writeBytes(path, "the picture saved before");
    // An empty picture is what the PNG encoder refuses; the file before it stays as it was.
    const QString reason = preview::writePng(path, QImage());
    QVERIFY2(reason.contains(QStringLiteral("could not be encoded")), qPrintable(reason));
    QCOMPARE(bytesOf(path), QByteArray("the picture saved before"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"picture.png"});

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QCOMPARE(preview::writePng(path, picture), QString());
    // Converted to RGB32 because the format read back may differ from the one written.
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), picture);
}

void tst_SchemePreview::showPreviewRaisesTheOpenWindowOrBuildsAFreshOne()
{
    SchemePreview *first = openPreview();
    // Vision index 4 is Achromatopsia; this stored choice later shows that the second window is
    // built from settings.
    first->findChild<QComboBox *>(QStringLiteral("Vision"))->setCurrentIndex(4);
    w->activateWindow();
    // The main window must be active so that the shortcut reaches it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // From the main window, and by its shortcut from the preview itself.
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(SchemePreview::existing(), first);
    QTRY_COMPARE(QApplication::activeWindow(), first);
    QTest::keyClick(first, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(SchemePreview::existing(), first);

    // The swap commands reach the main window from the preview.
    chooseDemoScheme(w);
    // Ctrl+L from the preview swaps Top and Left in the main window, and the preview follows.
    QTest::keyClick(first, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(w->scheme().colors[0], DemoLeft);
    QCOMPARE(first->scheme().colors[0], DemoLeft);

    // The QPointer turns null once the closed window is really deleted.
    QPointer<SchemePreview> closed = first;
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    SchemePreview *second = openPreview();
    QVERIFY(second);
    QCOMPARE(second->vision(), preview::Vision::Achromatopsia);
    QCOMPARE(second->scheme(), w->scheme());
    // The fresh window follows the main window as the first did, once.
    const int renders = second->renderCount();
    // Field 8 is the blue of the third color; one edit must give one render in the new window.
    controls(w).EditField[8]->setText(QStringLiteral("1"));
    TestEnvironment::settle();
    QCOMPARE(second->scheme(), w->scheme());
    QCOMPARE(second->renderCount(), renders + 1);
}

void tst_SchemePreview::choicesAreLabelledAndTextsFitAtTheSmallestSize()
{
    SchemePreview *preview = openPreview();
    // Each choice box must have exactly one label, whose text is the box's own object name.
    for (const char *name : {"View", "Vision", "Light"}) {
        auto *box = preview->findChild<QComboBox *>(QString::fromLatin1(name));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
        const auto labels = node->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString::fromLatin1(name));
    }

    // The longest choices shown at the window's smallest size: every text has its room.
    for (auto *box : preview->findChildren<QComboBox *>())
        box->setCurrentIndex(box->count() - 1);
    // The page, whose Use Color Scales shows beside the View control.
    preview->findChild<QComboBox *>(QStringLiteral("View"))
        ->setCurrentIndex(int(preview::View::Interface));
    // Resizing to the minimum must leave every visible text its room, and minimumWidth above 0
    // shows that a minimum is set at all.
    preview->resize(preview->minimumSize());
    TestEnvironment::settle();
    QVERIFY(preview->minimumWidth() > 0);
    QStringList cramped;
    for (auto *widget : preview->findChildren<QWidget *>()) {
        const bool showsText = qobject_cast<QLabel *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QPushButton *>(widget) || qobject_cast<QCheckBox *>(widget);
        // Only visible widgets that show text are checked; hidden ones take no room.
        if (!showsText || !widget->isVisible())
            continue;
        // A text that wraps needs the height of its lines at the width it has.
        auto *label = qobject_cast<QLabel *>(widget);
        // The condition groups as (label && wordWrap) ? ... : ..., so wrapping labels are checked
        // for height at their width and every other widget for width against its size hint.
        if (label && label->wordWrap() ? widget->height() < widget->heightForWidth(widget->width())
                                       : widget->width() < widget->sizeHint().width())
            cramped << widget->objectName();
    }
    QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QLatin1Char(' '))));
    // The drawing keeps a useful size.
    const QSize drawing = preview->findChild<QWidget *>(QStringLiteral("Drawing"))->size();
    // Even at the smallest size, the drawing keeps at least 320 by 200.
    QVERIFY2(drawing.width() >= 320 && drawing.height() >= 200,
        qPrintable(QStringLiteral("%1x%2").arg(drawing.width()).arg(drawing.height())));
}

QTEST_MAIN(tst_SchemePreview)
#include "tst_schemepreview.moc"
