// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "mainwindow/window1.h"
#include "preview/photoview.h"
#include "preview/schemepreview.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace tintara;
using color::Rgb;
using preview::Mark;
using preview::PhotoView;

namespace {

// The synthetic room, in fractions of the photo: the back wall (Top) on the left, the side wall
// (Left) on the right, a skirting band (Right) across, the floor (Keep) below.
constexpr QRectF TopWall(0, 0, 0.6, 0.65);
constexpr QRectF LeftWall(0.6, 0, 0.4, 0.65);
constexpr QRectF Skirting(0, 0.65, 1, 0.1);
constexpr QRectF Floor(0, 0.75, 1, 0.25);

const std::array<Rgb, 3> Painted
    = {Rgb {0x2F, 0x5D, 0x8A}, Rgb {0xF4, 0xF1, 0xEA}, Rgb {0xC4, 0x62, 0x2D}};
const std::array<Rgb, 3> Repainted
    = {Rgb {0x9C, 0xAF, 0x88}, Rgb {0x2F, 0x48, 0x58}, Rgb {0xE8, 0xC5, 0x47}};

// Walls lit from the left, so each has a known shading field; a planked, noisy floor.
QImage roomPhoto(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator noise(24);
    const auto shade = [](int c, double f) { return std::clamp(int(std::lround(c * f)), 0, 255); };
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QPointF at((x + 0.5) / size.width(), (y + 0.5) / size.height());
            const int jitter = noise.bounded(-3, 4);
            if (TopWall.contains(at)) {
                const double f = 0.7 + 0.3 * at.x() / 0.6;
                line[x] = qRgb(shade(205, f) + jitter, shade(196, f) + jitter, shade(178, f));
            } else if (LeftWall.contains(at)) {
                const double f = 1.0 - 0.35 * (at.x() - 0.6) / 0.4;
                line[x] = qRgb(shade(120, f), shade(150, f) + jitter, shade(175, f) + jitter);
            } else if (Skirting.contains(at)) {
                line[x] = qRgb(120 + jitter, 70, 40);
            } else {
                const int plank = (x * 8 / size.width()) % 2 ? 30 : 0;
                line[x] = qRgb(70 + plank + 2 * jitter, 110 + 2 * jitter, 60);
            }
        }
    }
    return image;
}

// Two walls of plainly different colors over a floor, where the back wall gives way to the side
// wall in a blend too gentle for the grain to show an edge, and a dark rail down the back wall:
// strokes far from the corner are flooded from the side wall up to the rail, and only the
// walls' colors tell where the corner is. In pixels of a 450 x 300 photo.
constexpr int CornerX = 300;
constexpr int RailX = 220;
constexpr int FloorY = 235;

QImage cornerPhoto()
{
    QImage image(450, 300, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double t = std::clamp((x - CornerX + 6) / 12.0, 0.0, 1.0);
            std::array<double, 3> rgb = {200 - 50 * t, 180, 150 + 50 * t};
            if (x >= RailX && x < RailX + 5)
                rgb = {60, 50, 40};
            if (y >= FloorY)
                rgb = {110, 85, 60};
            const auto grain
                = [&](double c) { return std::clamp(int(c) + noise.bounded(-6, 7), 0, 255); };
            line[x] = qRgb(grain(rgb[0]), grain(rgb[1]), grain(rgb[2]));
        }
    }
    return image;
}

double luminance(QRgb rgb)
{
    return color::relativeLuminance(Rgb {qRed(rgb), qGreen(rgb), qBlue(rgb)});
}

double deltaE(QRgb shown, Rgb target)
{
    return color::deltaE2000(
        color::toLab(Rgb {qRed(shown), qGreen(shown), qBlue(shown)}), color::toLab(target));
}

// The pixels well inside a region (away from its edges, where soft edges blend), in pixels.
QRect inside(const QRectF &region, QSize size, int margin)
{
    return QRect(QPoint(int(region.left() * size.width()) + margin,
                     int(region.top() * size.height()) + margin),
        QPoint(int(region.right() * size.width()) - margin - 1,
            int(region.bottom() * size.height()) - margin - 1));
}

// The pixel of a region whose light is the region's median.
QPoint atMedianLight(const QImage &photo, const QRect &region)
{
    std::vector<std::pair<double, QPoint>> lights;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            lights.push_back({luminance(photo.pixel(x, y)), QPoint(x, y)});
    }
    auto middle = lights.begin() + std::ptrdiff_t(lights.size() / 2);
    std::nth_element(lights.begin(), middle, lights.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    return middle->second;
}

} // namespace

// The preview's Photo view as a user meets it: a room photo opened from the Scheme menu, the
// surfaces marked with strokes of the mouse, the scheme painted on them with their light and
// shade, following the main window without segmenting again, the shares in the check pane,
// the picture saved at the photo's full size, and a photo that cannot be read.
class tst_PhotoView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openRoomPhotoShowsThePhotoView();
    void theBrushesNameThePanels_data();
    void theBrushesNameThePanels();
    void aPhotoDroppedOpensThere_data();
    void aPhotoDroppedOpensThere();
    void strokesPaintEachSurfaceAtItsMedianLight();
    void aSchemeChangeRepaintsWithoutSegmentingAgain();
    void visionAndLightAndTheBoardShowThePhoto();
    void undoStrokeAndClearMarks();
    void theRefinementReplacesTheLiveSurfaces();
    void aStrokeDuringARefinementDiscardsIt();
    void theCommandLineRendersWhatTheWindowSaves();
    void savePictureWritesTheFullResolution();
    void aPhotoThatCannotBeReadIsNamed();
    void theBrushIsKept();
    void thePhotoAndItsMarksAreKeptAcrossStarts();
    void marksSavedAndLoadedAsTheCommandLineTakesThem();
    void whatNoStrokeDecidesIsShownAndNamed();
    void compareShowsThePhotoAsTaken();

private:
    QString writePhoto(const QString &name, QSize size)
    {
        const QString path = m_env->preferences.filePath(name);
        if (!roomPhoto(size).save(path))
            qFatal("the test cannot write %s", qPrintable(path));
        return path;
    }
    SchemePreview *openFromMenu(const QString &photo)
    {
        if (!photo.isEmpty())
            m_env->platform.openPaths << photo;
        w->menuBar()->findChild<QAction *>(QStringLiteral("SchemeOpenRoomPhoto"))->trigger();
        SchemePreview *preview = SchemePreview::existing();
        if (preview && !QTest::qWaitForWindowExposed(preview))
            qWarning("the preview was not exposed");
        TestEnvironment::settle();
        return preview;
    }
    // A stroke of the brush with the mouse, through points given in fractions of the photo.
    void stroke(SchemePreview *preview, const char *brush, const QList<QPointF> &points)
    {
        PhotoView *view = preview->photoView();
        QTest::mouseClick(view->findChild<QRadioButton *>(brush), Qt::LeftButton);
        QWidget *canvas = view->findChild<QWidget *>(QStringLiteral("Photo"));
        const QSizeF fitted
            = QSizeF(view->photo().size()).scaled(canvas->size(), Qt::KeepAspectRatio);
        const QPointF origin(
            (canvas->width() - fitted.width()) / 2, (canvas->height() - fitted.height()) / 2);
        const auto onScreen = [&](QPointF at) {
            return (origin + QPointF(at.x() * fitted.width(), at.y() * fitted.height())).toPoint();
        };
        QTest::mousePress(canvas, Qt::LeftButton, {}, onScreen(points.front()));
        for (const QPointF &at : points)
            QTest::mouseMove(canvas, onScreen(at));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, onScreen(points.back()));
    }
    // One stroke along the middle of each surface and one on the floor.
    void markTheRoom(SchemePreview *preview)
    {
        preview->photoView()->findChild<QSpinBox *>(QStringLiteral("BrushSize"))->setValue(4);
        stroke(preview, "BrushTop", {{0.1, 0.3}, {0.3, 0.35}, {0.5, 0.3}});
        stroke(preview, "BrushLeft", {{0.7, 0.3}, {0.9, 0.3}});
        stroke(preview, "BrushRight", {{0.1, 0.7}, {0.9, 0.7}});
        stroke(preview, "BrushKeep", {{0.1, 0.88}, {0.9, 0.88}});
    }
    // Each surface's pixel at its median light shows the surface's color.
    void compareAtMedianLight(PhotoView *view, const std::array<Rgb, 3> &colors)
    {
        const QImage &photo = view->photo();
        const QImage &shown = view->shown();
        const std::array<QRectF, 3> regions = {TopWall, LeftWall, Skirting};
        for (size_t s = 0; s < 3; ++s) {
            const QPoint at = atMedianLight(photo, inside(regions[s], photo.size(), 4));
            const double difference = deltaE(shown.pixel(at), colors[s]);
            QVERIFY2(difference <= 2,
                qPrintable(QStringLiteral("surface %1 at (%2, %3): #%4 against #%5, dE00 %6")
                               .arg(s)
                               .arg(at.x())
                               .arg(at.y())
                               .arg(shown.pixel(at) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                               .arg(colors[s].hex())
                               .arg(difference)));
        }
    }

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

void tst_PhotoView::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
    w->setColors({Painted[0], Painted[1], Painted[2]});
}

void tst_PhotoView::cleanup()
{
    m_env.reset();
}

void tst_PhotoView::openRoomPhotoShowsThePhotoView()
{
    // Cancelled: the preview stands on the Photo view, which says what to do.
    SchemePreview *preview = openFromMenu({});
    QVERIFY(preview && preview->showsPhoto());
    QCOMPARE(preview->findChild<QComboBox *>(QStringLiteral("View"))->currentText(), "Photo");
    QVERIFY(preview->findChild<QPushButton *>(QStringLiteral("OpenPhoto"))->isVisible());
    QVERIFY(preview->findChild<QLabel *>(QStringLiteral("PhotoHint"))->isVisible());
    QVERIFY(!preview->findChild<QWidget *>(QStringLiteral("Drawing"))->isVisible());
    QCOMPARE(m_env->platform.calls.filter("openFileName").size(), 1);

    // The page's own button asks again; a photo larger than the working copy is read smaller.
    m_env->platform.openPaths << writePhoto(QStringLiteral("living room.png"), {1600, 1000});
    preview->findChild<QPushButton *>(QStringLiteral("OpenPhoto"))->click();
    TestEnvironment::settle();
    PhotoView *view = preview->photoView();
    QVERIFY(view->hasPhoto());
    QVERIFY(preview->findChild<QWidget *>(QStringLiteral("Photo"))->isVisible());
    const qint64 pixels = qint64(view->photo().width()) * view->photo().height();
    QVERIFY2(pixels <= PhotoView::WorkingPixels && pixels > PhotoView::WorkingPixels / 2,
        qPrintable(QString::number(pixels)));
    QVERIFY(std::abs(double(view->photo().width()) / view->photo().height() - 1.6) < 0.01);
    QCOMPARE(view->segmentations(), 0);
    QVERIFY(!view->hasSurfaces());
}

void tst_PhotoView::strokesPaintEachSurfaceAtItsMedianLight()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    QVERIFY(view->hasPhoto());
    markTheRoom(preview);
    QCOMPARE(view->strokes().size(), size_t(4));
    QCOMPARE(view->segmentations(), 4);
    QVERIFY(view->hasSurfaces());
    compareAtMedianLight(view, Painted);

    // The shading is kept: the dark end of the back wall stays darker than its lit end, by the
    // photo's own ratio.
    const QImage &photo = view->photo();
    const QImage &shown = view->shown();
    const QPoint dark(8, 60);
    const QPoint lit(int(0.6 * 450) - 8, 60);
    const double photoRatio = luminance(photo.pixel(dark)) / luminance(photo.pixel(lit));
    const double shownRatio = luminance(shown.pixel(dark)) / luminance(shown.pixel(lit));
    QVERIFY2(std::abs(shownRatio / photoRatio - 1) < 0.05,
        qPrintable(QStringLiteral("%1 against %2").arg(shownRatio).arg(photoRatio)));

    // What stays as photographed is not touched.
    const QRect floor = inside(Floor, photo.size(), 8);
    for (int y = floor.top(); y <= floor.bottom(); y += 3) {
        for (int x = floor.left(); x <= floor.right(); x += 3)
            QCOMPARE(shown.pixel(x, y), photo.pixel(x, y));
    }

    // The check pane says what each surface covers.
    const std::optional<std::array<double, 3>> shares = view->shares();
    QVERIFY(shares);
    const std::array<double, 3> expected = {0.39, 0.26, 0.10};
    const std::array<const char *, 3> labels
        = {"PhotoTopShare", "PhotoLeftShare", "PhotoRightShare"};
    const std::array<const char *, 3> names = {"Top", "Left", "Right"};
    for (size_t s = 0; s < 3; ++s) {
        QVERIFY2(
            std::abs((*shares)[s] - expected[s]) < 0.03, qPrintable(QString::number((*shares)[s])));
        auto *label = preview->findChild<QLabel *>(QLatin1String(labels[s]));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(),
            QStringLiteral("%1 covers %2 % of the photo")
                .arg(QLatin1String(names[s]))
                .arg(std::lround(100 * (*shares)[s])));
    }
    // 52, 35 and 13 % of the painted surfaces: near enough to 60/30/10.
    QVERIFY(preview->findChild<QLabel *>(QStringLiteral("PhotoSharesNote"))->text().isEmpty());
}

void tst_PhotoView::aSchemeChangeRepaintsWithoutSegmentingAgain()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    markTheRoom(preview);
    TestEnvironment::settle();
    const int segmented = view->segmentations();
    const int recolored = view->recolorings();

    w->setColors({Repainted[0], Repainted[1], Repainted[2]});
    TestEnvironment::settle();
    QCOMPARE(view->segmentations(), segmented);
    QVERIFY(view->recolorings() > recolored);
    compareAtMedianLight(view, Repainted);

    // What the canvas paints is recolored at its own size: the recolored photo, made smaller.
    const QSize half = view->photo().size() / 2;
    const QImage expected
        = view->shown().scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage &screen = view->shownAt(half);
    QCOMPARE(screen.size(), half);
    double total = 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const QRgb a = expected.pixel(x, y);
            const QRgb b = screen.pixel(x, y);
            total += color::deltaE2000(color::toLab(Rgb {qRed(a), qGreen(a), qBlue(a)}),
                color::toLab(Rgb {qRed(b), qGreen(b), qBlue(b)}));
        }
    }
    const double mean = total / (double(half.width()) * half.height());
    QVERIFY2(mean < 2, qPrintable(QString::number(mean)));
}

void tst_PhotoView::visionAndLightAndTheBoardShowThePhoto()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    markTheRoom(preview);
    const int segmented = view->segmentations();

    // The six thumbnails are the photo: its shape, and each arrangement's Top on the back wall.
    for (int i = 0; i < 6; ++i) {
        auto *button
            = preview->findChild<QToolButton *>(QStringLiteral("Arrangement %1").arg(i + 1));
        const QList<QSize> sizes = button->icon().availableSizes();
        QVERIFY(!sizes.isEmpty());
        const QSizeF shape = sizes.front();
        QVERIFY2(std::abs(shape.width() / shape.height() - 1.5) < 0.05,
            qPrintable(QStringLiteral("%1 x %2").arg(shape.width()).arg(shape.height())));
        const QImage thumbnail = button->icon().pixmap(sizes.front()).toImage();
        const QRgb wall
            = thumbnail.pixel(int(0.3 * thumbnail.width()), int(0.3 * thumbnail.height()));
        const std::array<Rgb, 3> colors = arranged(Painted, Arrangements[size_t(i)]);
        const double own = deltaE(wall, colors[0]);
        QVERIFY2(own < deltaE(wall, colors[1]) && own < deltaE(wall, colors[2]),
            qPrintable(QStringLiteral("arrangement %1").arg(i + 1)));
    }

    // Seen without color: every pixel gray, and nothing segmented again.
    auto *vision = preview->findChild<QComboBox *>(QStringLiteral("Vision"));
    vision->setCurrentIndex(
        int(std::find(color::Visions.begin(), color::Visions.end(), color::Vision::Achromatopsia)
            - color::Visions.begin()));
    const QImage &shown = view->shown();
    for (QPoint at : {QPoint(100, 90), QPoint(380, 90), QPoint(200, 210), QPoint(200, 270)}) {
        const QRgb rgb = shown.pixel(at);
        QVERIFY2(std::abs(qRed(rgb) - qGreen(rgb)) <= 1 && std::abs(qGreen(rgb) - qBlue(rgb)) <= 1,
            qPrintable(QString::number(rgb, 16)));
    }
    QCOMPARE(view->segmentations(), segmented);
}

void tst_PhotoView::undoStrokeAndClearMarks()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    markTheRoom(preview);
    const Scheme before = w->scheme();

    // Ctrl+Z on the photo takes back the last stroke, not the main window's last edit.
    QWidget *canvas = preview->findChild<QWidget *>(QStringLiteral("Photo"));
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view->strokes().size(), size_t(3));
    QCOMPARE(view->strokes().back().mark, Mark::Right);
    QCOMPARE(view->segmentations(), 5);
    QCOMPARE(w->scheme().colors, before.colors);

    auto *undo = preview->findChild<QPushButton *>(QStringLiteral("UndoStroke"));
    undo->click();
    QCOMPARE(view->strokes().size(), size_t(2));
    QCOMPARE((*view->shares())[2], 0.0);

    auto *clear = preview->findChild<QPushButton *>(QStringLiteral("ClearMarks"));
    clear->click();
    QVERIFY(view->strokes().empty());
    QVERIFY(!view->hasSurfaces());
    QVERIFY(!undo->isEnabled() && !clear->isEnabled());
    QCOMPARE(view->shown(), view->photo());
    QVERIFY(!preview->findChild<QLabel *>(QStringLiteral("PhotoTopShare"))->isVisible());

    // Only what stays marked: the check says nothing is painted yet.
    stroke(preview, "BrushKeep", {{0.1, 0.88}, {0.9, 0.88}});
    QCOMPARE(view->shown(), view->photo());
    QVERIFY(preview->findChild<QLabel *>(QStringLiteral("PhotoSharesNote"))
                ->text()
                .startsWith("No surface is marked to paint yet"));
}

void tst_PhotoView::theRefinementReplacesTheLiveSurfaces()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    markTheRoom(preview);
    QVERIFY(view->isRefining());
    QTRY_VERIFY_WITH_TIMEOUT(!view->isRefining(), 20000);
    // One refinement, for the last stroke: those of the strokes before it were dropped.
    QCOMPARE(view->refinements(), 1);
    QCOMPARE(view->segmentations(), 4);
    compareAtMedianLight(view, Painted);

    // A scheme change repaints the refined surfaces without refining again.
    w->setColors({Repainted[0], Repainted[1], Repainted[2]});
    TestEnvironment::settle();
    QVERIFY(!view->isRefining());
    QCOMPARE(view->refinements(), 1);
    compareAtMedianLight(view, Repainted);
}

// A stroke made while the surfaces are refined cancels the refinement: its result, made for
// strokes no longer the last, never shows.
void tst_PhotoView::aStrokeDuringARefinementDiscardsIt()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    const QSizeF size = view->photo().size();
    const auto across = [size](Mark mark, double y, double x0, double x1) {
        return PhotoView::Stroke {mark, 4,
            {QPointF(x0 * size.width(), y * size.height()),
                QPointF(x1 * size.width(), y * size.height())}};
    };
    // The back wall and the skirting: the side wall is flooded as part of the back wall.
    view->addStroke(across(Mark::Top, 0.3, 0.1, 0.5));
    view->addStroke(across(Mark::Right, 0.7, 0.1, 0.9));
    QVERIFY(view->isRefining());
    // Without the event loop in between, the side wall, then the floor.
    view->addStroke(across(Mark::Left, 0.3, 0.7, 0.9));
    view->addStroke(across(Mark::Keep, 0.88, 0.1, 0.9));
    QTRY_VERIFY_WITH_TIMEOUT(!view->isRefining(), 20000);
    QCOMPARE(view->refinements(), 1);
    // What shows is refined from all four strokes: the side wall is Left's, not Top's.
    compareAtMedianLight(view, Painted);
    const std::optional<std::array<double, 3>> shares = view->shares();
    QVERIFY(shares && std::abs((*shares)[1] - 0.26) < 0.03);
}

// --render finds the surfaces as the window does, live and refined: the same strokes, given to
// the window and drawn into a marks picture, make the same picture pixel for pixel.
void tst_PhotoView::theCommandLineRendersWhatTheWindowSaves()
{
    const QString path = m_env->preferences.filePath(QStringLiteral("corner.png"));
    QVERIFY(cornerPhoto().save(path));
    SchemePreview *preview = openFromMenu(path);
    PhotoView *view = preview->photoView();
    QImage marks(view->photo().size(), QImage::Format_ARGB32);
    marks.fill(Qt::transparent);
    QPainter painter(&marks);
    const std::array<std::tuple<Mark, QRgb, QLineF>, 3> strokes
        = {std::tuple {Mark::Top, qRgb(255, 0, 0), QLineF(40, 20, 40, 200)},
            std::tuple {Mark::Left, qRgb(0, 255, 0), QLineF(430, 20, 430, 200)},
            std::tuple {Mark::Keep, qRgb(0, 0, 0), QLineF(20, 270, 430, 270)}};
    for (const auto &[mark, rgb, line] : strokes) {
        view->addStroke({mark, 4, {line.p1(), line.p2()}});
        // Drawn as the window draws a stroke, without antialiasing.
        painter.setPen(QPen(QColor(rgb), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath stroke(line.p1());
        stroke.lineTo(line.p2());
        painter.drawPath(stroke);
    }
    painter.end();
    const QString marksPath = m_env->preferences.filePath(QStringLiteral("marks.png"));
    QVERIFY(marks.save(marksPath));

    // Live, the back wall between the rail and the corner is the side wall's; refined, its own.
    const QPoint between((RailX + CornerX) / 2, 100);
    QVERIFY(deltaE(view->shown().pixel(between), Painted[1]) < 3);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isRefining(), 20000);
    QCOMPARE(view->refinements(), 1);
    QVERIFY2(deltaE(view->shown().pixel(between), Painted[0]) < 3,
        qPrintable(QString::number(view->shown().pixel(between), 16)));

    const QString saved = m_env->preferences.filePath(QStringLiteral("saved.png"));
    m_env->platform.savePaths << saved;
    QVERIFY(preview->savePicture());
    const QString rendered = m_env->preferences.filePath(QStringLiteral("rendered.png"));
    QProcess program;
    program.start(QStringLiteral(TINTARA_BINARY),
        {"--render", path, "--marks", marksPath, "--colors",
            QStringLiteral("%1,%2,%3").arg(Painted[0].hex(), Painted[1].hex(), Painted[2].hex()),
            "--output", rendered});
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    const QImage fromWindow = QImage(saved).convertToFormat(QImage::Format_ARGB32);
    const QImage fromCommandLine = QImage(rendered).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(fromCommandLine.size(), fromWindow.size());
    int differ = 0;
    for (int y = 0; y < fromWindow.height(); ++y)
        for (int x = 0; x < fromWindow.width(); ++x)
            differ += fromWindow.pixel(x, y) != fromCommandLine.pixel(x, y) ? 1 : 0;
    QCOMPARE(differ, 0);
}

void tst_PhotoView::savePictureWritesTheFullResolution()
{
    const QSize full(1600, 1000);
    const QString path = writePhoto(QStringLiteral("room.png"), full);
    SchemePreview *preview = openFromMenu(path);
    PhotoView *view = preview->photoView();
    markTheRoom(preview);

    const QString saved = m_env->preferences.filePath(QStringLiteral("painted.png"));
    m_env->platform.savePaths << saved;
    QVERIFY(preview->savePicture());
    QVERIFY2(m_env->platform.calls.last().contains("Photo.png"),
        qPrintable(m_env->platform.calls.last()));
    const QImage picture(saved);
    QCOMPARE(picture.size(), full);

    // Painted as the screen shows it, and the floor as photographed, at every pixel's own place.
    const QImage photo = roomPhoto(full);
    const QImage &shown = view->shown();
    const double scale = double(shown.width()) / full.width();
    for (QPointF at : {QPointF(0.3, 0.3), QPointF(0.8, 0.4), QPointF(0.5, 0.7)}) {
        const QPoint there(int(at.x() * full.width()), int(at.y() * full.height()));
        const QRgb expected = shown.pixel((QPointF(there) * scale).toPoint());
        QVERIFY(
            deltaE(picture.pixel(there), Rgb {qRed(expected), qGreen(expected), qBlue(expected)})
            < 2);
    }
    const QRect floor = inside(Floor, full, 30);
    for (int y = floor.top(); y <= floor.bottom(); y += 17) {
        for (int x = floor.left(); x <= floor.right(); x += 17)
            QCOMPARE(picture.pixel(x, y) | 0xFF000000, photo.pixel(x, y));
    }
}

void tst_PhotoView::aPhotoThatCannotBeReadIsNamed()
{
    QFile broken(m_env->preferences.filePath(QStringLiteral("notes.jpg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a photo at all");
    broken.close();
    SchemePreview *preview = openFromMenu(broken.fileName());
    QVERIFY(preview && preview->showsPhoto());
    QVERIFY(!preview->photoView()->hasPhoto());
    const QStringList messages = m_env->platform.calls.filter("messageBox");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains("notes.jpg"), qPrintable(messages[0]));
    QVERIFY(preview->findChild<QPushButton *>(QStringLiteral("OpenPhoto"))->isVisible());

    // A photo open stays when the next one cannot be read.
    openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    QVERIFY(preview->photoView()->hasPhoto());
    openFromMenu(broken.fileName());
    QCOMPARE(m_env->platform.calls.filter("messageBox").size(), 2);
    QVERIFY(preview->photoView()->path().endsWith("room.png"));
}

void tst_PhotoView::theBrushIsKept()
{
    SchemePreview *preview = openFromMenu({});
    preview->photoView()->findChild<QRadioButton *>(QStringLiteral("BrushKeep"))->click();
    preview->photoView()->findChild<QSpinBox *>(QStringLiteral("BrushSize"))->setValue(37);
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QSettings file(m_env->preferencesFile(QStringLiteral("tintara.conf")), QSettings::IniFormat);
    QCOMPARE(file.value("SchemePreview/brush").toString(), "Keep");
    QCOMPARE(file.value("SchemePreview/brushSize").toInt(), 37);
    QCOMPARE(file.value("SchemePreview/view").toString(), "Photo");

    SchemePreview *again = m_env->openPreview();
    QVERIFY(again->showsPhoto());
    QCOMPARE(again->photoView()->brush(), Mark::Keep);
    QCOMPARE(again->photoView()->brushSize(), 37);
}

void tst_PhotoView::thePhotoAndItsMarksAreKeptAcrossStarts()
{
    const QString photo = writePhoto(QStringLiteral("room.png"), {450, 300});
    SchemePreview *preview = openFromMenu(photo);
    markTheRoom(preview);
    const QImage marks = preview->photoView()->marksPicture();
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QFile::exists(PhotoView::keptMarksPath()));

    // The next start shows the same room with the same marks; they are no strokes to undo.
    preview = m_env->openPreview();
    QVERIFY(preview->showsPhoto());
    TestEnvironment::settle();
    PhotoView *view = preview->photoView();
    QVERIFY(view->hasPhoto());
    QCOMPARE(QFileInfo(view->path()), QFileInfo(photo));
    QCOMPARE(view->marksPicture(), marks);
    QVERIFY(view->hasSurfaces());
    QVERIFY(!preview->findChild<QPushButton *>(QStringLiteral("UndoStroke"))->isEnabled());
    QVERIFY(preview->findChild<QPushButton *>(QStringLiteral("ClearMarks"))->isEnabled());
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Moved, the photo is named and its marks wait for the photo opened next.
    const QString moved = m_env->preferences.filePath(QStringLiteral("moved room.png"));
    QVERIFY(QFile::rename(photo, moved));
    preview = m_env->openPreview();
    TestEnvironment::settle();
    view = preview->photoView();
    QVERIFY(!view->hasPhoto());
    const QString hint = preview->findChild<QLabel *>(QStringLiteral("PhotoHint"))->text();
    QVERIFY2(hint.contains(QStringLiteral("has moved or changed"))
            && hint.contains(QDir::toNativeSeparators(QFileInfo(photo).absoluteFilePath())),
        qPrintable(hint));
    auto *clear = preview->findChild<QPushButton *>(QStringLiteral("ClearMarks"));
    QVERIFY(clear->isEnabled());
    QVERIFY(view->openPhoto(moved));
    QCOMPARE(view->marksPicture(), marks);

    // Cleared, nothing is kept but the photo's place.
    clear->click();
    QVERIFY(!QFile::exists(PhotoView::keptMarksPath()));
    preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    preview = m_env->openPreview();
    TestEnvironment::settle();
    QCOMPARE(QFileInfo(preview->photoView()->path()), QFileInfo(moved));
    QVERIFY(!preview->photoView()->hasSurfaces());
}

void tst_PhotoView::marksSavedAndLoadedAsTheCommandLineTakesThem()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    markTheRoom(preview);
    const QImage marks = view->marksPicture();
    QCOMPARE(marks.size(), view->photo().size());
    // Every pixel is one of the command line's: nothing, or pure red, green, blue or black.
    QSet<QRgb> colors;
    for (int y = 0; y < marks.height(); ++y) {
        for (int x = 0; x < marks.width(); ++x)
            colors.insert(marks.pixel(x, y));
    }
    QCOMPARE(
        colors, (QSet<QRgb> {0, qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)}));

    const QString saved = m_env->preferences.filePath(QStringLiteral("my marks"));
    m_env->platform.savePaths << saved;
    QTest::mouseClick(
        preview->findChild<QPushButton *>(QStringLiteral("SaveMarks")), Qt::LeftButton);
    QCOMPARE(QImage(saved + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32), marks);

    QTest::mouseClick(
        preview->findChild<QPushButton *>(QStringLiteral("ClearMarks")), Qt::LeftButton);
    QVERIFY(!view->hasSurfaces());
    m_env->platform.openPaths << saved + QStringLiteral(".png");
    QTest::mouseClick(
        preview->findChild<QPushButton *>(QStringLiteral("LoadMarks")), Qt::LeftButton);
    QVERIFY(view->strokes().empty());
    QVERIFY(view->hasSurfaces());
    QCOMPARE(view->marksPicture(), marks);

    // A file that is no picture is said, and the marks stay.
    m_env->platform.openPaths << m_env->preferencesFile(QStringLiteral("tintara.conf"));
    m_env->platform.calls.clear();
    QTest::mouseClick(
        preview->findChild<QPushButton *>(QStringLiteral("LoadMarks")), Qt::LeftButton);
    QVERIFY(m_env->platform.calls.constLast().startsWith(QStringLiteral("messageBox ")));
    QCOMPARE(view->marksPicture(), marks);
}

void tst_PhotoView::theBrushesNameThePanels_data()
{
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("brushes");
    QTest::newRow("the demo scheme's notes after the panels")
        << QStringList {"Main Color", "Accent #1", "Accent #2"}
        << QStringList {"Top (Main Color)", "Left (Accent #1)", "Right (Accent #2)"};
    QTest::newRow("no notes: the panels alone")
        << QStringList {"", " ", ""} << QStringList {"Top", "Left", "Right"};
    QTest::newRow("a note that is the panel's name says nothing more")
        << QStringList {"top", "Sofa", "RIGHT"} << QStringList {"Top", "Left (Sofa)", "Right"};
}

// The brushes paint the panels the hint above them names: Top, Left and Right.
void tst_PhotoView::theBrushesNameThePanels()
{
    QFETCH(QStringList, notes);
    QFETCH(QStringList, brushes);
    SchemePreview *preview = openFromMenu(QString());
    QVERIFY(preview && preview->showsPhoto());
    for (int p = 0; p < 3; ++p)
        controls(w).Comment[p]->setText(notes[p]);
    TestEnvironment::settle();
    const std::array<const char *, 3> names = {"BrushTop", "BrushLeft", "BrushRight"};
    for (int p = 0; p < 3; ++p) {
        auto *brush = preview->photoView()->findChild<QRadioButton *>(names[size_t(p)]);
        QVERIFY(brush);
        // A caption longer than the room is cut short, whole in the tooltip.
        const QString shown = brush->toolTip().isEmpty() ? brush->text() : brush->toolTip();
        QCOMPARE(shown, brushes[p]);
    }
}

void tst_PhotoView::aPhotoDroppedOpensThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a PNG photo") << "dropped.png" << true;
    QTest::newRow("a JPEG photo") << "dropped.jpg" << true;
    QTest::newRow("a text file") << "notes.txt" << false;
}

// As a file manager drops a file on the Photo view: the URL list, enter then drop.
void tst_PhotoView::aPhotoDroppedOpensThere()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    SchemePreview *preview = openFromMenu(QString());
    QVERIFY(preview && preview->showsPhoto());
    PhotoView *view = preview->photoView();
    QVERIFY(!view->hasPhoto());
    const QString path
        = opens ? writePhoto(name, QSize(320, 240)) : m_env->preferences.filePath(name);
    if (!opens) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a photo\n");
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QCOMPARE(enter.isAccepted(), opens);
    if (!opens)
        return;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY(view->hasPhoto());
    QCOMPARE(view->photo().size(), QSize(320, 240));
}

// The floor left unmarked lies beyond a clear edge from every stroke: once the surfaces are
// settled, the hint names it, Show Surfaces tints it apart, and it keeps its photographed color;
// a Keep stroke on it takes the hint away.
void tst_PhotoView::whatNoStrokeDecidesIsShownAndNamed()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    view->findChild<QSpinBox *>(QStringLiteral("BrushSize"))->setValue(4);
    stroke(preview, "BrushTop", {{0.1, 0.3}, {0.3, 0.35}, {0.5, 0.3}});
    stroke(preview, "BrushLeft", {{0.7, 0.3}, {0.9, 0.3}});
    stroke(preview, "BrushRight", {{0.1, 0.7}, {0.9, 0.7}});
    QTRY_VERIFY_WITH_TIMEOUT(!view->isRefining() && view->refinements() == 1, 20000);
    QVERIFY2(std::abs(view->undecidedShare() - Floor.height()) < 0.03,
        qPrintable(QString::number(view->undecidedShare())));
    auto *hint = view->findChild<QLabel *>(QStringLiteral("SurfaceHint"));
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().contains(QStringLiteral("at the bottom")), qPrintable(hint->text()));
    const QPoint floor(225, 280);
    QCOMPARE(view->shown().pixel(floor), view->photo().pixel(floor));

    // Shown: the floor in a tint no surface has, the walls in their strokes' colors.
    auto *show = view->findChild<QPushButton *>(QStringLiteral("ShowSurfaces"));
    QWidget *canvas = view->findChild<QWidget *>(QStringLiteral("Photo"));
    const QImage before = canvas->grab().toImage();
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(view->showsSurfaces());
    const QImage &overlay = view->surfacesOverlay();
    const QRgb floorTint = overlay.pixel(floor);
    const QRgb wallTint = overlay.pixel(100, 100);
    QVERIFY(qAlpha(floorTint) > 0 && qAlpha(wallTint) > 0);
    QVERIFY(qRed(wallTint) > 0 && qGreen(wallTint) == 0 && qBlue(wallTint) == 0);
    QVERIFY(floorTint != overlay.pixel(225, 210)); // the skirting, Right's
    QVERIFY(canvas->grab().toImage() != before);
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(!view->showsSurfaces());

    stroke(preview, "BrushKeep", {{0.1, 0.88}, {0.9, 0.88}});
    QVERIFY(!hint->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!view->isRefining() && view->refinements() == 2, 20000);
    QVERIFY(view->undecidedShare() < 0.01);
    QVERIFY(!hint->isVisible());
}

// Compare, held (the button, or C on the photo), shows the photo as taken; let go, the scheme.
void tst_PhotoView::compareShowsThePhotoAsTaken()
{
    SchemePreview *preview = openFromMenu(writePhoto(QStringLiteral("room.png"), {450, 300}));
    PhotoView *view = preview->photoView();
    markTheRoom(preview);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isRefining(), 20000);
    QWidget *canvas = view->findChild<QWidget *>(QStringLiteral("Photo"));
    const QPoint wall(canvas->width() / 4, canvas->height() / 3);
    const auto shownAt = [&] { return canvas->grab().toImage().pixel(wall); };
    const QRgb painted = shownAt();
    auto *compare = view->findChild<QPushButton *>(QStringLiteral("Compare"));
    QTest::mousePress(compare, Qt::LeftButton);
    QVERIFY(view->isComparing());
    const QRgb taken = shownAt();
    QVERIFY(deltaE(taken, Painted[0]) > 10);
    QTest::mouseRelease(compare, Qt::LeftButton);
    QVERIFY(!view->isComparing());
    QCOMPARE(shownAt(), painted);

    canvas->setFocus();
    QTest::keyPress(canvas, Qt::Key_C);
    QVERIFY(view->isComparing());
    QCOMPARE(shownAt(), taken);
    QTest::keyRelease(canvas, Qt::Key_C);
    QVERIFY(!view->isComparing());
    QCOMPARE(shownAt(), painted);
}

QTEST_MAIN(tst_PhotoView)
#include "tst_photoview.moc"
