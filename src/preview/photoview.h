// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"
#include "color/vision.h"
#include "picture/recolor.h"
#include "picture/segmenting.h"
#include "picture/surfaces.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimer;

namespace tintara::preview {

class PhotoCanvas;

using picture::Mark;
/** The brushes in the order they are offered. */
inline constexpr std::array<Mark, 4> Brushes = {Mark::Top, Mark::Left, Mark::Right, Mark::Keep};

/**
 * The preview's page for a photo of the user's own room: before a photo, a sentence and
 * "Open Photo..."; with one, the photo recolored with the scheme, and a brush to mark which
 * surfaces take Top, Left and Right and what stays as photographed.
 *
 * Each stroke segments a working copy of the photo (at most WorkingPixels) into the surfaces
 * and prepares a Recoloring of it; a new scheme, vision or light only repaints through that
 * Recoloring, so following the main window's sliders costs a table lookup per pixel.
 */
class PhotoView : public QWidget
{
    Q_OBJECT
public:
    using Colors = std::array<color::Rgb, 3>;

    /** The most pixels of the copy shown, marked and recolored; Save Picture reads the file. */
    static constexpr qint64 WorkingPixels = picture::RoomWorkingPixels;

    /** One stroke of the brush, in pixels of the working copy. */
    struct Stroke
    {
        picture::Mark mark = picture::Mark::Keep;
        double width = 1;
        std::vector<QPointF> points;
    };

    explicit PhotoView(QWidget *parent = nullptr);
    ~PhotoView() override;

    /**
     * Reads the photo and shows it with no marks; on failure says why in a message naming the
     * file and keeps what was shown before, returning false.
     */
    bool openPhoto(const QString &path);
    /**
     * The photo and marks kept at the last change, read again once, when the view is first
     * shown. A photo that has moved or changed since is said in place of the photo, and its
     * marks stay kept (for the next photo opened) until Clear Marks.
     */
    void restore();
    /** Keeps the photo's place and its marks at once, rather than a moment after a change. */
    void keep();
    /** Where the marks are kept between starts, in the preferences folder. */
    static QString keptMarksPath();

    /**
     * The marks as the command line takes them, at the working copy's size: pure red, green and
     * blue where Top, Left and Right are marked, black where the photo is kept, transparent
     * where nothing is.
     */
    QImage marksPicture() const;
    /** Takes the marks of a marks picture (scaled to the photo) in place of the strokes. */
    bool loadMarks(const QString &path);
    /** "Save Marks...": asks where and writes marksPicture() as a PNG; false after Cancel. */
    bool saveMarks();
    /** "Load Marks...": asks for a marks picture and takes its marks; false after Cancel. */
    bool chooseMarks();
    bool hasPhoto() const { return !m_photo.isNull(); }
    QString path() const { return m_path; }
    /** The working copy as read, in sRGB. */
    const QImage &photo() const { return m_photo; }

    /** The colors Top, Left and Right are painted in: a repaint, never a new segmentation. */
    void setColors(const Colors &colors);
    /** How the viewer sees the photo: applied to every pixel after recoloring. */
    void setSeeing(color::Vision vision, color::Light light);
    /** What the brushes are called: the panels' captions. */
    void setCaptions(const std::array<QString, 3> &captions);

    picture::Mark brush() const;
    void setBrush(picture::Mark mark);
    /** The brush's width in pixels of the screen. */
    int brushSize() const;
    void setBrushSize(int size);

    /** Adds a stroke and segments again. */
    void addStroke(const Stroke &stroke);
    const std::vector<Stroke> &strokes() const { return m_strokes; }
    void undoStroke();
    void clearMarks();

    /** Whether the strokes have made surfaces to paint (at least one stroke of a surface). */
    bool hasSurfaces() const { return m_recoloring != nullptr; }
    /** The part of the photo each of Top, Left and Right covers; none before surfaces. */
    std::optional<std::array<double, 3>> shares() const;
    /** The photo as shown under the strokes: recolored, then seen. */
    const QImage &shown();
    /**
     * The same, at size (at most the working copy's): what the canvas paints. Its surfaces are
     * the working copy's, averaged down; a scheme change recolors only these pixels.
     */
    const QImage &shownAt(QSize size);
    /** The photo recolored in these colors and seen as the view sees it, fitted into size. */
    QImage thumbnail(const Colors &colors, QSize size) const;
    /**
     * The photo at its full resolution, recolored and seen as shown; null with a reason in
     * error when the file can no longer be read.
     */
    QImage fullResolution(QString *error) const;

    /**
     * "Show Surfaces": each surface tinted over the photo in its stroke's color, and what no
     * stroke reaches clearly in a color of its own, so that the user sees where a stroke is
     * missing.
     */
    bool showsSurfaces() const;
    void setShowSurfaces(bool on);
    /** The tints Show Surfaces lays over the photo, at the working copy's size. */
    const QImage &surfacesOverlay();
    /** "Compare": while held (the button, or the C key on the photo), the photo as taken. */
    bool isComparing() const { return m_comparing; }
    void setComparing(bool on);
    /** What the view says of the surfaces found: a large area no stroke decides, or nothing. */
    QString surfaceHint() const;
    /** The share of the photo that no stroke reaches clearly, once the surfaces are settled. */
    double undecidedShare() const { return m_undecidedShare; }

    /** How often the photo has been segmented, and recolored, since the view was built. */
    int segmentations() const { return m_segmentations; }
    int recolorings() const { return m_recolorings; }
    /** Whether the surfaces of the last stroke are being refined in the background. */
    bool isRefining() const { return m_refining; }
    /** How many refinements have replaced the live surfaces since the view was built. */
    int refinements() const { return m_refinements; }

signals:
    /** "Open Photo..." was pressed. */
    void openRequested();
    /** A new photo, or new surfaces from the strokes: shares and thumbnails changed. */
    void surfacesChanged();
    /** The user chose another brush or size. */
    void brushChanged();

protected:
    void showEvent(QShowEvent *event) override;
    /** A photo file dropped on the view opens there, as one chosen does. */
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class PhotoCanvas;

    void segment();
    bool hasMarks() const { return !m_strokes.empty() || !m_keptMarks.isEmpty(); }
    /** Reads a photo; leaves the reason in error rather than saying it. */
    bool readPhoto(const QString &path, QString *error);
    void keepSoon();
    static QString hintText();
    void refine();
    void startRefinement();
    void refinementDone();
    void showSurfaces();
    void showState();
    void showHint();

    QString m_path;
    QImage m_photo;
    std::vector<Stroke> m_strokes;
    // Made once per photo: its small copy and light, shared with the refinement's worker.
    std::shared_ptr<const picture::SurfaceFinder> m_finder;
    picture::SurfaceWeights m_weights;
    // Kept from stroke to stroke, so that a stroke costs the computing and not the system's
    // zeroing of fresh memory: the working copy's pixels, the strokes drawn and read, the
    // filter's memory and the recoloring's.
    picture::Pixels m_pixels;
    QImage m_strokeCanvas;
    std::vector<Mark> m_marks;
    picture::SurfaceFinder::Scratch m_scratch;
    std::unique_ptr<picture::Recoloring> m_recoloring;
    // The live surfaces of the small copy, which the refinement starts from.
    std::vector<Mark> m_smallMarks;
    std::vector<Mark> m_liveLabels;

    // The refinement: one at a time on a worker. A stroke meanwhile cancels it and asks for the
    // next; a result made for an older stroke than the last (its generation) is dropped.
    struct RefinementSpace
    {
        picture::RoomSurfaces surfaces;
    };
    std::shared_ptr<RefinementSpace> m_refinementSpace;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QFutureWatcher<int> m_refinement;
    int m_generation = 0;
    bool m_refining = false;
    bool m_refinementWanted = false;
    int m_refinements = 0;
    // A small copy for the arrangement board, recolored six times per scheme.
    QImage m_small;
    std::unique_ptr<picture::Recoloring> m_smallRecoloring;
    Colors m_colors {};
    color::ColorTransform m_seeing;
    QImage m_shown;
    bool m_stale = true;
    // The copy the canvas shows, at its size on screen.
    QSize m_screenSize;
    QImage m_screenPhoto;
    std::unique_ptr<picture::Recoloring> m_screenRecoloring;
    QImage m_screenShown;
    bool m_screenSurfacesStale = true;
    bool m_screenStale = true;
    int m_segmentations = 0;
    int m_recolorings = 0;

    QStackedWidget *m_pages = nullptr;
    QLabel *m_hint = nullptr;
    QPushButton *m_open = nullptr;
    QLabel *m_brushLabel = nullptr;
    QButtonGroup *m_brushes = nullptr;
    std::array<QRadioButton *, 4> m_brushButtons {};
    QLabel *m_sizeLabel = nullptr;
    QSpinBox *m_size = nullptr;
    QPushButton *m_undo = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_saveMarks = nullptr;
    QPushButton *m_loadMarks = nullptr;
    QPushButton *m_showSurfaces = nullptr;
    QPushButton *m_compare = nullptr;
    QLabel *m_surfaceHint = nullptr;
    PhotoCanvas *m_canvas = nullptr;
    // What each pixel of the working copy belongs to, as shown: the live surfaces' strongest
    // weight, then the settled labels with what no stroke reaches.
    std::vector<Mark> m_labels;
    std::vector<bool> m_undecided;
    double m_undecidedShare = 0;
    QImage m_overlay;
    bool m_overlayStale = true;
    bool m_comparing = false;

    // Marks that are not strokes: a loaded marks picture, or the marks kept from the last start.
    // Strokes draw over them; Undo Stroke leaves them, Clear Marks clears them.
    picture::Pixels m_keptMarks;
    std::vector<Mark> m_keptAtSize;
    // The kept marks go with the next photo opened: restored ones, whose photo moved.
    bool m_carryKept = false;
    bool m_restored = false;
    QTimer *m_keepTimer = nullptr;
};

} // namespace tintara::preview
