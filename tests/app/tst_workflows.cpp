// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "color/colorimetry.h"
#include "formats/fileformat.h"
#include "mainwindow/window1.h"
#include "picture/palette.h"
#include "picturewindow/picturewindow.h"
#include "preview/photoview.h"
#include "preview/schemepreview.h"
#include "scheme/history.h"
#include "scheme/verdicts.h"
#include "suggest/suggestwindow.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"
#include "app/colorhistory.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace tintara;
using color::Rgb;

namespace {

bool choose(const char *item)
{
    return CommandRouter::instance().choose(QString::fromLatin1(item));
}

// As a person types into a field: its text selected and replaced key by key.
void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// As a closing file dialog does: the window it was opened over, here the main one, is active.
void activate(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qWarning("%s did not become active", qPrintable(window->objectName()));
}

// Why a tool window stands where the user cannot see it, or nothing: it lies on the screen, and
// beside the main window where the screen has room for it there, else at least not exactly on it.
// Judged on the screens people have, which the platform's configuration file gives (the
// offscreen platform's own is smaller than the windows).
QString misplaced(const QWidget *tool, const QWidget *main)
{
    if (qEnvironmentVariableIsEmpty("TINTARA_TEST_SCREEN"))
        return {};
    const QRect screen = main->screen()->availableGeometry();
    const QRect frame = tool->frameGeometry();
    const QRect mainFrame = main->frameGeometry();
    const QString where = QStringLiteral("%1 at %2,%3 %4x%5, main window at %6,%7 %8x%9")
                              .arg(tool->objectName())
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(mainFrame.x())
                              .arg(mainFrame.y())
                              .arg(mainFrame.width())
                              .arg(mainFrame.height());
    if (!screen.contains(frame))
        return QStringLiteral("off the screen: ") + where;
    const QSize least
        = tool->minimumSizeHint().expandedTo(tool->minimumSize()) + (frame.size() - tool->size());
    const bool roomBeside = screen.right() - mainFrame.right() >= least.width()
        || mainFrame.left() - screen.left() >= least.width()
        || screen.bottom() - mainFrame.bottom() >= least.height()
        || mainFrame.top() - screen.top() >= least.height();
    if (roomBeside ? frame.intersects(mainFrame) : frame.topLeft() == mainFrame.topLeft())
        return QStringLiteral("over the main window: ") + where;
    return {};
}

double deltaE(QRgb shown, Rgb target)
{
    return color::deltaE2000(
        color::toLab(Rgb {qRed(shown), qGreen(shown), qBlue(shown)}), color::toLab(target));
}

// The areas of a picture of three colors, as fractions of its width: the largest first.
const std::array<Rgb, 3> PictureColors
    = {Rgb {0xF2, 0xE6, 0xD0}, Rgb {0x7F, 0xA7, 0xC9}, Rgb {0xC4, 0x62, 0x2D}};
constexpr std::array<double, 3> PictureShares = {0.6, 0.3, 0.1};

// A photo of a room, in fractions of the photo: the back wall on the left, the side wall on the
// right, a skirting band across and the floor below; the walls evenly lit, with grain.
constexpr QRectF BackWall(0, 0, 0.6, 0.65);
constexpr QRectF SideWall(0.6, 0, 0.4, 0.65);
constexpr QRectF Skirting(0, 0.65, 1, 0.1);

QImage roomPhoto(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QPointF at((x + 0.5) / size.width(), (y + 0.5) / size.height());
            const int grain = (x * 7 + y * 13) % 5 - 2;
            if (BackWall.contains(at))
                line[x] = qRgb(205 + grain, 196 + grain, 178 + grain);
            else if (SideWall.contains(at))
                line[x] = qRgb(120 + grain, 150 + grain, 175 + grain);
            else if (Skirting.contains(at))
                line[x] = qRgb(120 + grain, 70, 40);
            else
                line[x] = qRgb((x * 8 / size.width()) % 2 ? 100 : 70, 110 + grain, 60);
        }
    }
    return image;
}

} // namespace

// Three tasks a designer does with Tintara, each from the first click to the file written,
// through the menus, the windows and their dialogs as a person uses them: what the person sees
// at each step (texts, files, pixels), and none of the surprises met when these tasks were first
// tried (a palette written for a CSS name, dialogs that forget, windows hidden under the main
// window, a check that fails what was asked of the suggestions).
class tst_Workflows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aBrandColorBecomesAnAccessibleSchemeShownInTheRoomAndExported();
    void colorsFromAPictureAreAdjustedUntilTheCheckIsHappy();
    void aRoomPhotoIsPaintedAndSaved();

private:
    // The tool window a menu item opens, once on screen and in front.
    template <typename Window> Window *opened(const char *item)
    {
        if (!choose(item))
            return nullptr;
        Window *window = Window::existing();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            qWarning("%s did not come to the front", item);
        TestEnvironment::settle();
        return window;
    }
    QString summary(const SchemePreview *preview, const char *line) const
    {
        const auto *label = preview->findChild<QLabel *>(QStringLiteral("Summary") + line);
        return label ? label->text() : QStringLiteral("(no Summary%1 line)").arg(line);
    }
    // Every save dialog so far: none started with a folder that is not there, nor in Documents.
    void verifySaveDialogsStartWell() const
    {
        for (const QString &call : m_env->platform.calls.filter(QStringLiteral("saveFileName"))) {
            const QString suggested = call.section(QStringLiteral(" | "), 1, 1);
            QVERIFY2(!suggested.contains(QStringLiteral("Documents")), qPrintable(call));
            const QFileInfo where(suggested);
            QVERIFY2(where.isRelative() || where.dir().exists(), qPrintable(call));
        }
    }

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

void tst_Workflows::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_Workflows::cleanup()
{
    m_env.reset();
}

// A brand's blue, typed in; Suggest Schemes finds Left and Right for text on it and for walls
// beside each other; the preview shows the room and says the scheme meets that; it is exported
// as CSS by its name, and the next export starts where this one ended.
void tst_Workflows::aBrandColorBecomesAnAccessibleSchemeShownInTheRoomAndExported()
{
    const QString brand = QStringLiteral("3A7BD5");
    typeInto(controls(w).HexIn[0], brand);
    QCOMPARE(w->scheme().colors[0].hex(), brand);

    // Scheme > Suggest Schemes: Top kept; text on each other between Top and Left (AA), Left and
    // Right apart as walls (their LRV difference).
    SuggestWindow *suggest = opened<SuggestWindow>("SchemeSuggestSchemes");
    QVERIFY(suggest);
    QVERIFY2(misplaced(suggest, w).isEmpty(), qPrintable(misplaced(suggest, w)));
    QVERIFY(suggest->findChild<QCheckBox *>(QStringLiteral("LockTop"))->isChecked());
    auto *topLeft = suggest->findChild<QComboBox *>(QStringLiteral("TopLeftContrast"));
    const int aa = topLeft->findText(contrastLevelName(ContrastLevel::AA));
    QVERIFY(aa > 0);
    topLeft->setCurrentIndex(aa);
    QTest::mouseClick(
        suggest->findChild<QCheckBox *>(QStringLiteral("LeftRightLrv")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([suggest] { return !suggest->busy(); }, 20000));
    QVERIFY2(!suggest->suggestions().empty(),
        qPrintable(suggest->findChild<QLabel *>(QStringLiteral("Refusal"))->text()));

    // The first card, clicked a moment later: its colors stand in the main window, one entry
    // of the color history.
    const SuggestWindow::Colors chosen = suggest->suggestions().front().colors;
    QCOMPARE(chosen[0].hex(), brand);
    auto *card = suggest->findChild<QToolButton *>(QStringLiteral("Suggestion 1"));
    QVERIFY(card && card->isVisible());
    m_env->platform.clock = m_env->platform.clock.addSecs(10);
    const size_t entries = m_env->app->colorHistory().history().entries().size();
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(w->scheme().colors, chosen);
    for (size_t p = 0; p < 3; ++p)
        QCOMPARE(controls(w).HexOut[p]->text(), chosen[p].hex());
    QCOMPARE(m_env->app->colorHistory().history().entries().size(), entries + 1);

    // Scheme > Show Preview: the room, its walls in Top, with Left and Right on it.
    SchemePreview *preview = opened<SchemePreview>("SchemePreview");
    QVERIFY(preview);
    QVERIFY2(misplaced(preview, w).isEmpty(), qPrintable(misplaced(preview, w)));
    QCOMPARE(preview->findChild<QComboBox *>(QStringLiteral("View"))->currentText(),
        QStringLiteral("Room"));
    const QImage room = preview->findChild<QWidget *>(QStringLiteral("Drawing"))->grab().toImage();
    std::array<qint64, 3> painted {};
    for (int y = 0; y < room.height(); y += 2) {
        for (int x = 0; x < room.width(); x += 2) {
            for (size_t p = 0; p < 3; ++p)
                painted[p] += deltaE(room.pixel(x, y), chosen[p]) < 1 ? 1 : 0;
        }
    }
    QVERIFY2(painted[0] > painted[1] && painted[1] > 0 && painted[2] > 0,
        qPrintable(QStringLiteral("%1 %2 %3").arg(painted[0]).arg(painted[1]).arg(painted[2])));

    // The summary says what was asked is met, and nothing "fails" for it.
    const QString text = summary(preview, "Text");
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Top and Left AAA?(,|$)"))),
        qPrintable(text));
    const QString surfaces = summary(preview, "Surfaces");
    QVERIFY2(
        surfaces.contains(QRegularExpression(QStringLiteral("stand apart: [^;]*Left and Right"))),
        qPrintable(surfaces));
    for (const char *line : {"Text", "Surfaces", "ColorBlind", "Harmony"}) {
        const QString verdict = summary(preview, line);
        QVERIFY2(!verdict.contains(QStringLiteral("fails")), qPrintable(verdict));
        QVERIFY2(!verdict.contains(QStringLiteral("too low")), qPrintable(verdict));
    }
    const QString topLeftNote
        = preview->findChild<QLabel *>(QStringLiteral("TopLeftContrastNote"))->text();
    QVERIFY2(topLeftNote.startsWith(QStringLiteral("passes AA")), qPrintable(topLeftNote));
    const QString leftRightNote
        = preview->findChild<QLabel *>(QStringLiteral("LeftRightLrvDifferenceNote"))->text();
    QVERIFY2(!leftRightNote.contains(QStringLiteral("too close")), qPrintable(leftRightNote));

    // Scheme > Export Scheme, "brand.css" typed under the file type the dialog starts with: a
    // CSS file of that name, as typed.
    QTemporaryDir exports;
    m_env->platform.completesSuffixes = true;
    m_env->platform.savePaths << exports.filePath(QStringLiteral("brand.css"));
    m_env->platform.saveFilters << formats::fileDialogFilter(formats::Format::Gpl);
    QVERIFY(choose("SchemeExport"));
    QCOMPARE(m_env->platform.calls.filter(QStringLiteral("messageBox")), QStringList());
    QCOMPARE(QDir(exports.path()).entryList(QDir::Files), QStringList {"brand.css"});
    QFile css(exports.filePath(QStringLiteral("brand.css")));
    QVERIFY(css.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(css.readAll());
    QVERIFY2(written.contains(QStringLiteral(":root {")) && !written.contains("GIMP Palette"),
        qPrintable(written));
    for (const Rgb &color : chosen) {
        QVERIFY2(written.contains(QStringLiteral("#") + color.hex(), Qt::CaseInsensitive),
            qPrintable(written));
    }

    // A picture of the room for the client, saved elsewhere.
    QTemporaryDir pictures;
    m_env->platform.savePaths << pictures.filePath(QStringLiteral("brand room.png"));
    QTest::mouseClick(
        preview->findChild<QPushButton *>(QStringLiteral("SavePicture")), Qt::LeftButton);
    QVERIFY(QFile::exists(pictures.filePath(QStringLiteral("brand room.png"))));

    // The next Export Scheme starts with CSS chosen, in the folder of the last export, not that
    // of the picture; Cancel writes nothing.
    QVERIFY(choose("SchemeExport"));
    const QStringList dialogs = m_env->platform.calls.filter(QStringLiteral("saveFileName"));
    QCOMPARE(dialogs.size(), 3);
    const QString again = dialogs.last();
    QVERIFY2(again.endsWith(QStringLiteral(" | preselected ")
                 + formats::fileDialogFilter(formats::Format::Css)),
        qPrintable(again));
    const QFileInfo suggested(again.section(QStringLiteral(" | "), 1, 1));
    QCOMPARE(suggested.absolutePath(), QFileInfo(exports.path()).absoluteFilePath());
    QCOMPARE(suggested.suffix(), QStringLiteral("css"));
    QCOMPARE(QDir(exports.path()).entryList(QDir::Files), QStringList {"brand.css"});
    verifySaveDialogsStartWell();
}

// A picture of three colors; Colors from Picture puts them in the panels; the preview's check
// says Top and Left are no pair for text; Left made darker in the main window, step by step, until
// the check says AA; Copy Report carries that verdict.
void tst_Workflows::colorsFromAPictureAreAdjustedUntilTheCheckIsHappy()
{
    QTemporaryDir pictures;
    QImage picture(400, 240, QImage::Format_RGB32);
    int from = 0;
    for (size_t area = 0; area < 3; ++area) {
        const int width
            = area == 2 ? picture.width() - from : int(PictureShares[area] * picture.width());
        const Rgb &rgb = PictureColors[area];
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = from; x < from + width; ++x) {
                const int grain = (x * 7 + y * 13) % 5 - 2;
                picture.setPixel(x, y,
                    qRgb(rgb.red + grain, rgb.green + grain, std::clamp(rgb.blue + grain, 0, 255)));
            }
        }
        from += width;
    }
    const QString path = pictures.filePath(QStringLiteral("kitchen tiles.png"));
    QVERIFY(picture.save(path));

    // Scheme > Colors from Picture, the picture chosen in its file dialog, which gives the
    // activation back to the main window.
    m_env->platform.openPaths << path;
    m_env->platform.onFileDialogClosed = [this] { activate(w); };
    ColorsFromPictureWindow *colors = opened<ColorsFromPictureWindow>("SchemeColorsFromPicture");
    QVERIFY(colors);
    QVERIFY(colors->hasPicture());
    QVERIFY2(misplaced(colors, w).isEmpty(), qPrintable(misplaced(colors, w)));
    QString found;
    for (const picture::Surface &surface : colors->chosen())
        found += QStringLiteral(" %1 (%2)").arg(surface.color.hex()).arg(surface.share);
    QVERIFY2(colors->chosen().size() == 3, qPrintable(found));
    // Top the largest area, then Left, then Right.
    for (size_t p = 0; p < 3; ++p) {
        QVERIFY2(deltaE(qRgb(colors->chosen()[p].color.red, colors->chosen()[p].color.green,
                            colors->chosen()[p].color.blue),
                     PictureColors[p])
                < 3,
            qPrintable(colors->chosen()[p].color.hex()));
    }
    QTest::mouseClick(
        colors->findChild<QPushButton *>(QStringLiteral("UseColors")), Qt::LeftButton);
    for (size_t p = 0; p < 3; ++p)
        QCOMPARE(w->scheme().colors[p], colors->chosen()[p].color);

    // The preview's check: Top and Left, the light walls, are no pair for text.
    SchemePreview *preview = opened<SchemePreview>("SchemePreview");
    QVERIFY(preview);
    const QRegularExpression topLeftAA(QStringLiteral("Top and Left AAA?(,|$)"));
    QVERIFY2(!summary(preview, "Text").contains(topLeftAA), qPrintable(summary(preview, "Text")));
    QVERIFY2(summary(preview, "Text").contains(QStringLiteral("Top and Left not for text")),
        qPrintable(summary(preview, "Text")));

    // Left darker, a page of each of its sliders at a time, until the check says AA.
    activate(w);
    const Rgb before = w->scheme().colors[1];
    int steps = 0;
    while (!summary(preview, "Text").contains(topLeftAA) && steps < 20) {
        for (size_t slider = 3; slider < 6; ++slider) {
            controls(w).Slider[slider]->setFocus();
            QTest::keyClick(controls(w).Slider[slider], Qt::Key_PageDown);
        }
        ++steps;
    }
    QVERIFY2(summary(preview, "Text").contains(topLeftAA), qPrintable(summary(preview, "Text")));
    const Rgb after = w->scheme().colors[1];
    QVERIFY(after.red < before.red && after.green < before.green && after.blue < before.blue);
    QCOMPARE(w->scheme().colors[0], colors->chosen()[0].color);
    QVERIFY(
        contrastLevelOf(color::contrastRatio(w->scheme().colors[0], after)) >= ContrastLevel::AA);

    // Copy Report: the report on the clipboard opens with the same verdicts.
    QTest::mouseClick(
        preview->findChild<QPushButton *>(QStringLiteral("CopyReport")), Qt::LeftButton);
    const QString report = QGuiApplication::clipboard()->text();
    QVERIFY2(report.contains(QStringLiteral("Summary")), qPrintable(report));
    for (const char *line : {"Text", "Surfaces", "ColorBlind", "Harmony"}) {
        const QString verdict = summary(preview, line);
        QVERIFY2(report.contains(verdict), qPrintable(verdict + QStringLiteral("\n") + report));
    }
    QVERIFY2(
        report.indexOf(summary(preview, "Text")) < report.indexOf(after.hex()), qPrintable(report));
}

// A photo of a room opened from the Scheme menu stands in front; the walls marked with the
// brushes; the surfaces shown and the photo compared; the picture saved at the photo's size,
// its back wall in Top.
void tst_Workflows::aRoomPhotoIsPaintedAndSaved()
{
    const std::array<QString, 3> scheme
        = {QStringLiteral("2F5D8A"), QStringLiteral("F4F1EA"), QStringLiteral("C4622D")};
    for (size_t p = 0; p < 3; ++p)
        typeInto(controls(w).HexIn[p], scheme[p]);
    const Rgb top = *Rgb::fromHex(scheme[0]);
    QCOMPARE(w->scheme().colors[0], top);

    QTemporaryDir photos;
    const QSize full(1600, 1000);
    const QString path = photos.filePath(QStringLiteral("living room.jpg"));
    QVERIFY(roomPhoto(full).save(path, "PNG"));

    // Scheme > Open Room Photo: the preview shows it, in front of the main window, although the
    // file dialog, chosen in the main window's menu, gives the activation back to that.
    m_env->platform.openPaths << path;
    m_env->platform.onFileDialogClosed = [this] { activate(w); };
    QVERIFY(choose("SchemeOpenRoomPhoto"));
    SchemePreview *preview = SchemePreview::existing();
    QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
    QTRY_COMPARE(QApplication::activeWindow(), preview);
    QVERIFY2(misplaced(preview, w).isEmpty(), qPrintable(misplaced(preview, w)));
    QVERIFY(preview->showsPhoto());
    preview::PhotoView *view = preview->photoView();
    QVERIFY(view && view->hasPhoto());
    TestEnvironment::settle();

    // The brushes are named as the panels are.
    const std::array<const char *, 4> brushes
        = {"BrushTop", "BrushLeft", "BrushRight", "BrushKeep"};
    const std::array<const char *, 4> names = {"Top", "Left", "Right", "Keep"};
    for (size_t b = 0; b < brushes.size(); ++b) {
        const QString text = view->findChild<QRadioButton *>(brushes[b])->text();
        QVERIFY2(text.startsWith(QLatin1String(names[b])), qPrintable(text));
    }

    // A stroke of the mouse along each surface, through points in fractions of the photo.
    QWidget *canvas = view->findChild<QWidget *>(QStringLiteral("Photo"));
    QVERIFY(canvas && canvas->isVisible());
    const QSizeF fitted = QSizeF(view->photo().size()).scaled(canvas->size(), Qt::KeepAspectRatio);
    const QPointF origin(
        (canvas->width() - fitted.width()) / 2, (canvas->height() - fitted.height()) / 2);
    const auto onCanvas = [&](QPointF at) {
        return (origin + QPointF(at.x() * fitted.width(), at.y() * fitted.height())).toPoint();
    };
    const auto stroke = [&](const char *brush, const QList<QPointF> &points) {
        QTest::mouseClick(view->findChild<QRadioButton *>(brush), Qt::LeftButton);
        QTest::mousePress(canvas, Qt::LeftButton, {}, onCanvas(points.front()));
        for (const QPointF &at : points)
            QTest::mouseMove(canvas, onCanvas(at));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, onCanvas(points.back()));
    };
    view->findChild<QSpinBox *>(QStringLiteral("BrushSize"))->setValue(4);
    stroke("BrushTop", {{0.1, 0.3}, {0.3, 0.35}, {0.5, 0.3}});
    stroke("BrushLeft", {{0.7, 0.3}, {0.9, 0.3}});
    stroke("BrushRight", {{0.1, 0.7}, {0.9, 0.7}});
    stroke("BrushKeep", {{0.1, 0.88}, {0.9, 0.88}});
    QCOMPARE(view->strokes().size(), size_t(4));
    QVERIFY(view->hasSurfaces());
    QTRY_VERIFY_WITH_TIMEOUT(!view->isRefining() && view->refinements() >= 1, 20000);

    // Show Surfaces tints them over the photo, and again shows the painted walls.
    TestEnvironment::settle();
    const QImage paintedCanvas = canvas->grab().toImage();
    auto *show = view->findChild<QPushButton *>(QStringLiteral("ShowSurfaces"));
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(view->showsSurfaces());
    QVERIFY(canvas->grab().toImage() != paintedCanvas);
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(!view->showsSurfaces());
    QCOMPARE(canvas->grab().toImage(), paintedCanvas);

    // Compare, held, shows the back wall as photographed; let go, as painted.
    const QPoint wall = onCanvas({0.3, 0.2});
    QVERIFY2(deltaE(paintedCanvas.pixel(wall * paintedCanvas.devicePixelRatio()), top) < 3,
        qPrintable(QString::number(paintedCanvas.pixel(wall), 16)));
    auto *compare = view->findChild<QPushButton *>(QStringLiteral("Compare"));
    QTest::mousePress(compare, Qt::LeftButton);
    QVERIFY(view->isComparing());
    const QImage taken = canvas->grab().toImage();
    QVERIFY(deltaE(taken.pixel(wall * taken.devicePixelRatio()), Rgb {205, 196, 178}) < 3);
    QTest::mouseRelease(compare, Qt::LeftButton);
    QVERIFY(!view->isComparing());
    QCOMPARE(canvas->grab().toImage(), paintedCanvas);

    // Save Picture: the whole photo, painted, at its own size. Its dialog, opened over the
    // preview, gives the activation back to it.
    m_env->platform.onFileDialogClosed = nullptr;
    const QString saved = photos.filePath(QStringLiteral("living room painted.png"));
    m_env->platform.savePaths << saved;
    QTest::mouseClick(
        preview->findChild<QPushButton *>(QStringLiteral("SavePicture")), Qt::LeftButton);
    const QString dialog = m_env->platform.calls.filter(QStringLiteral("saveFileName")).value(0);
    QVERIFY2(dialog.contains(QStringLiteral("Photo.png")), qPrintable(dialog));
    QCOMPARE(m_env->platform.calls.filter(QStringLiteral("messageBox")), QStringList());
    const QImage picture(saved);
    QCOMPARE(picture.size(), full);
    for (QPointF at : {QPointF(0.1, 0.1), QPointF(0.3, 0.3), QPointF(0.5, 0.55)}) {
        const QRgb pixel = picture.pixel(int(at.x() * full.width()), int(at.y() * full.height()));
        QVERIFY2(deltaE(pixel, top) < 3, qPrintable(QString::number(pixel & 0xFFFFFF, 16)));
    }
    // The floor stays as photographed.
    const QPoint floor(full.width() / 2, int(0.9 * full.height()));
    QCOMPARE(picture.pixel(floor) | 0xFF000000, roomPhoto(full).pixel(floor));
    // The preview is still the window in front.
    QCOMPARE(QApplication::activeWindow(), preview);
    verifySaveDialogsStartWell();
}

QTEST_MAIN(tst_Workflows)
#include "tst_workflows.moc"
