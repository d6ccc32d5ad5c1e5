// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/photoview.h"

#include "picture/reading.h"
#include "preview/picturefile.h"
#include "picture/refining.h"
#include "picture/surfaces.h"
#include "scheme/scheme.h"
#include "toolkit/droppedfile.h"
#include "toolkit/platform.h"
#include "toolkit/settings.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace tintara::preview {

namespace {

// The arrangement board's thumbnails are made from a copy this small (twice the thumbnail).
constexpr QSize SmallSize(192, 120);
// The brush's starting width in widget pixels, inside the spin box's range of 2 to 200;
// mousePressEvent divides it by the display scale to get photo pixels.
constexpr int DefaultBrushSize = 24;
// The longest caption a brush shows, in pixels; a long note is cut short with an ellipsis.
constexpr int CaptionRoom = 160;
// Where the photo is kept between starts, in Tintara's settings.
const QString KeptGroup = QStringLiteral("RoomPhoto");
// A change is kept this long after the last of a series, so that strokes do not each write.
constexpr int KeepDelay = 1000;

// The colors strokes are drawn in: those a marks picture uses for each surface, so that what the
// user sees over the photo is what a saved marks picture would hold.
QRgb strokeRgb(Mark mark)
{
    // Keep and None both fall through to black, so a Keep stroke is drawn, and saved by
    // marksPicture, in opaque black.
    switch (mark) {
    case Mark::Top:
        return qRgb(255, 0, 0);
    case Mark::Left:
        return qRgb(0, 255, 0);
    case Mark::Right:
        return qRgb(0, 0, 255);
    case Mark::Keep:
    case Mark::None:
        break;
    }
    return qRgb(0, 0, 0);
}

// A stroke of one point, a click without a drag, is drawn as a filled disc whose diameter is the
// width; longer strokes form one path with round caps and joins, so segments meet without gaps. An
// empty stroke draws nothing.
void drawStroke(QPainter &painter, const PhotoView::Stroke &stroke, QColor color, double width)
{
    if (stroke.points.empty())
        return;
    if (stroke.points.size() == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(stroke.points.front(), width / 2, width / 2);
        return;
    }
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path(stroke.points.front());
    for (size_t i = 1; i < stroke.points.size(); ++i)
        path.lineTo(stroke.points[i]);
    painter.drawPath(path);
}

// The strokes as marks, one per pixel of the working copy: drawn without antialiasing, so that
// every pixel is exactly one surface's color or untouched. Drawn on canvas and read into marks,
// both kept from stroke to stroke.
void rasterize(const std::vector<PhotoView::Stroke> &strokes, QSize size, QImage &canvas,
    std::vector<Mark> &marks)
{
    // The canvas is reallocated only when the working copy's size changes; otherwise the same
    // image is cleared and redrawn for every stroke.
    if (canvas.size() != size)
        canvas = QImage(size, QImage::Format_RGB32);
    // White is none of the strokes' colors, so untouched pixels read back as None below.
    canvas.fill(Qt::white);
    {
        // The painter lives only in this block, so it has finished drawing before the scanlines
        // are read.
        QPainter painter(&canvas);
        for (const PhotoView::Stroke &stroke : strokes)
            drawStroke(painter, stroke, QColor(strokeRgb(stroke.mark)), stroke.width);
    }
    // Marks are row-major, one per pixel at index y * width + x, matching the working copy and the
    // weights.
    marks.resize(size_t(size.width()) * size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The alpha byte is masked off, so only the color decides.
            const QRgb rgb = line[x] & 0xFFFFFF;
            Mark mark = Mark::None;
            // Each pixel is compared with every brush's color; with no antialiasing a drawn pixel
            // carries a brush's exact color, and a pixel that matches none stays None.
            for (Mark brush : Brushes) {
                if (rgb == (strokeRgb(brush) & 0xFFFFFF))
                    mark = brush;
            }
            marks[size_t(y) * size_t(size.width()) + size_t(x)] = mark;
        }
    }
}

// Weights averaged over the block of pixels each pixel of a smaller copy stands for.
picture::SurfaceWeights scaledDown(const picture::SurfaceWeights &weights, QSize size)
{
    // The result has the target size with every weight zeroed; each cell is then filled with the
    // mean of its source block.
    picture::SurfaceWeights small;
    small.width = size.width();
    small.height = size.height();
    small.weights.assign(size_t(size.width()) * size_t(size.height()), {0, 0, 0});
    for (int y = 0; y < size.height(); ++y) {
        // Rows y0 to y1 are the source rows this row covers, at least one so that a target larger
        // than the source still samples a row. Example: 480 source rows into 120 give rows 0 to 4
        // for y = 0 and rows 4 to 8 for y = 1; 60 rows into 120 give row 0 for both y = 0 and y =
        // 1.
        const int y0 = y * weights.height / size.height();
        const int y1 = std::max(y0 + 1, (y + 1) * weights.height / size.height());
        for (int x = 0; x < size.width(); ++x) {
            // Columns are split the same way as rows.
            const int x0 = x * weights.width / size.width();
            const int x1 = std::max(x0 + 1, (x + 1) * weights.width / size.width());
            // The sums are kept in double, one per surface in MarkedSurfaces.
            std::array<double, picture::MarkedSurfaces> sum {};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const auto &w
                        = weights.weights[size_t(sy) * size_t(weights.width) + size_t(sx)];
                    for (size_t s = 0; s < sum.size(); ++s)
                        sum[s] += w[s];
                }
            }
            // Dividing by the block's area gives the mean; each block has at least one pixel, so
            // count is never zero.
            const double count = double(x1 - x0) * double(y1 - y0);
            auto &out = small.weights[size_t(y) * size_t(size.width()) + size_t(x)];
            for (size_t s = 0; s < sum.size(); ++s)
                out[s] = float(sum[s] / count);
        }
    }
    return small;
}

QImage imageOf(const picture::Pixels &pixels)
{
    // Pixels keeps its rows end to end, width values each, while a QImage has its own rows, so
    // each row is copied into its scanline separately.
    QImage image(pixels.width, pixels.height, QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height; ++y) {
        std::memcpy(image.scanLine(y), pixels.argb.data() + size_t(y) * size_t(pixels.width),
            size_t(pixels.width) * sizeof(std::uint32_t));
    }
    return image;
}

void see(QImage &image, const color::ColorTransform &seeing)
{
    // An identity transform would leave every pixel as it is, so the image is not walked at all.
    if (seeing.isIdentity())
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        // Each row is mapped in place, read from and written to the same line.
        seeing.mapPixels(line, line, size_t(image.width()));
    }
}

} // namespace

/**
 * The photo fitted into the widget, and the brush over it. While the pointer is over the photo
 * or a stroke is being drawn, the strokes show in their colors, half transparent; otherwise the
 * recolored photo shows alone. Ctrl+Z here takes back the last stroke.
 */
class PhotoCanvas : public QWidget
{
public:
    // The view is both the canvas's parent and the source of everything it draws: the photo, the
    // recolored image, the overlay and the strokes.
    PhotoCanvas(PhotoView *view, QWidget *parent)
        : QWidget(parent)
        , m_view(view)
    {
        // Strong focus lets the canvas take the keyboard after a click, so Ctrl+Z and the C key
        // reach it.
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setMinimumSize(320, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setCursor(Qt::CrossCursor);
    }

    // Only a starting size; the expanding size policy lets the layout grow it.
    QSize sizeHint() const override { return {600, 360}; }

    // Where the photo lies in widget coordinates: its size scaled to fit and centred. Example: a
    // 1200 by 800 photo in a 600 by 600 canvas becomes 600 by 400 at (0, 100).
    QRectF photoRect() const
    {
        const QSizeF fitted = QSizeF(m_view->photo().size()).scaled(size(), Qt::KeepAspectRatio);
        return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The whole widget is cleared first, so the bars beside a fitted photo show the window
        // color.
        painter.fillRect(rect(), palette().window());
        // With no photo the canvas shows only that background; showState normally has the empty
        // page on top instead.
        if (!m_view->hasPhoto())
            return;
        const QRectF target = photoRect();
        // Smooth scaling, since the images drawn are stretched or shrunk to the fitted rectangle.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Recolored at the size it is shown: a scheme change costs the pixels on screen.
        if (m_view->isComparing())
            painter.drawImage(target, m_view->photo());
        else
            painter.drawImage(
                target, m_view->shownAt((target.size() * devicePixelRatioF()).toSize()));
        // The surfaces overlay is drawn only while Show Surfaces is on, and never over the photo
        // as taken.
        if (m_view->showsSurfaces() && !m_view->isComparing())
            painter.drawImage(target, m_view->surfacesOverlay());
        // Strokes show only while one is being drawn or the pointer is over the canvas; enterEvent
        // and leaveEvent repaint so this changes at once.
        if (!m_stroke && !underMouse())
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        // From here the painter works in photo pixels, moved to the fitted rectangle's corner and
        // scaled by its width over the photo's. Stroke points and widths are stored in photo
        // pixels, so they land where they were drawn at any widget size.
        painter.translate(target.topLeft());
        const double scale = target.width() / m_view->photo().width();
        painter.scale(scale, scale);
        // Finished strokes first, then the one in progress on top of them.
        for (const PhotoView::Stroke &stroke : m_view->strokes())
            drawStroke(painter, stroke, markColor(stroke.mark), stroke.width);
        if (m_stroke)
            drawStroke(painter, *m_stroke, markColor(m_stroke->mark), m_stroke->width);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // Only a left press on a shown photo starts a stroke; anything else goes on to QWidget.
        if (event->button() != Qt::LeftButton || !m_view->hasPhoto())
            return QWidget::mousePressEvent(event);
        // Example: a brush of 24 on a 1200 pixel wide photo shown 600 wide gives scale 0.5, so the
        // stroke is 48 photo pixels wide and still looks 24 on screen; it never falls below one
        // photo pixel.
        const double scale = photoRect().width() / m_view->photo().width();
        m_stroke = PhotoView::Stroke {
            m_view->brush(), std::max(1.0, m_view->brushSize() / scale), {toPhoto(event)}};
        update();
    }

    // Qt sends moves without a held button only when mouse tracking is on, which this canvas does
    // not set; with no stroke in progress the event goes on to QWidget.
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_stroke)
            return QWidget::mouseMoveEvent(event);
        // Every move adds a point in photo coordinates, and the repaint shows the stroke growing.
        m_stroke->points.push_back(toPhoto(event));
        update();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Releases of other buttons during a stroke leave it going.
        if (!m_stroke || event->button() != Qt::LeftButton)
            return QWidget::mouseReleaseEvent(event);
        const QPointF last = toPhoto(event);
        // The release point is added unless it repeats the last one, so a click without movement
        // stays one point and is drawn as a disc.
        if (last != m_stroke->points.back())
            m_stroke->points.push_back(last);
        // The stroke is moved out and the one in progress cleared before addStroke, so the repaint
        // that follows draws it once, from the view's list.
        PhotoView::Stroke stroke = std::move(*m_stroke);
        m_stroke.reset();
        m_view->addStroke(stroke);
    }

    // Undo here is the last stroke's, before the application's Undo shortcut sees the key.
    bool event(QEvent *event) override
    {
        // Accepting the override tells Qt the widget wants the key itself, so it arrives as a key
        // press in keyPressEvent instead of firing a shortcut.
        if (event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo)) {
            event->accept();
            return true;
        }
        return QWidget::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // The view's undoStroke removes its last stroke; with none it does nothing.
        if (event->matches(QKeySequence::Undo))
            return m_view->undoStroke();
        // Held, C shows the photo as taken; its repeats change nothing.
        if (event->key() == Qt::Key_C && event->modifiers() == Qt::NoModifier) {
            // Auto-repeat presses are skipped, so comparing is switched on once per hold.
            if (!event->isAutoRepeat())
                m_view->setComparing(true);
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        // Any release of C ends comparing, whatever modifiers are held then.
        if (event->key() == Qt::Key_C && !event->isAutoRepeat()) {
            m_view->setComparing(false);
            return;
        }
        QWidget::keyReleaseEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        // Losing focus ends comparing too: the release of C would go to another widget and the
        // photo would stay as taken.
        m_view->setComparing(false);
        QWidget::focusOutEvent(event);
    }

    void enterEvent(QEnterEvent *event) override
    {
        // Entering or leaving repaints, since the strokes are drawn only while the pointer is over
        // the canvas.
        update();
        QWidget::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        update();
        QWidget::leaveEvent(event);
    }

private:
    // The colors strokes show in on screen: their marks' colors with alpha 110 for Keep and 130
    // for the others, out of 255, so the photo shows through.
    static QColor markColor(Mark mark)
    {
        QColor color(strokeRgb(mark));
        color.setAlpha(mark == Mark::Keep ? 110 : 130);
        return color;
    }

    // Widget position to photo pixels: offset from the fitted rectangle's corner, times photo
    // width over shown width, then clamped to the photo. Example: a 1200 wide photo shown 600 wide
    // from x = 0 turns a click at x = 300 into 600, and a drag past the right edge stays at 1200.
    QPointF toPhoto(const QMouseEvent *event) const
    {
        const QRectF r = photoRect();
        const double scale = m_view->photo().width() / r.width();
        const QPointF p = (event->position() - r.topLeft()) * scale;
        return {std::clamp(p.x(), 0.0, double(m_view->photo().width())),
            std::clamp(p.y(), 0.0, double(m_view->photo().height()))};
    }

    // The view drawn for and told of finished strokes; it is also the canvas's parent.
    PhotoView *m_view;
    // The stroke being drawn, in photo pixels; empty between a release and the next left press.
    std::optional<PhotoView::Stroke> m_stroke;
};

// Shown on the empty page, and put back by readPhoto and clearMarks after restore may have
// replaced it.
QString PhotoView::hintText()
{
    return tr("Open a photo of your room, then paint a few strokes on it: Top, Left and Right on "
              "the surfaces that take those colors, Keep on what stays as it is (floor, windows, "
              "furniture). The scheme is painted on the surfaces with their light and shade.");
}

PhotoView::PhotoView(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    m_brushLabel = new QLabel(tr("Brush:"), this);
    m_brushLabel->setObjectName(QStringLiteral("BrushLabel"));
    m_brushes = new QButtonGroup(this);
    m_brushes->setExclusive(true);
    // Object names in the same order as Brushes, one per button.
    static const std::array<const char *, 4> names
        = {"BrushTop", "BrushLeft", "BrushRight", "BrushKeep"};
    for (size_t i = 0; i < Brushes.size(); ++i) {
        auto *button = new QRadioButton(this);
        button->setObjectName(QString::fromLatin1(names[i]));
        // Its id in the group is the mark's number.
        m_brushes->addButton(button, int(Brushes[i]));
        m_brushButtons[i] = button;
    }
    // Only Keep has a fixed caption; the three color brushes take theirs from setCaptions, which
    // may shorten them.
    m_brushButtons[3]->setText(tr("Keep"));
    // One button is checked from the start, and the exclusive group keeps one checked from then
    // on.
    m_brushButtons[0]->setChecked(true);
    setCaptions({roleName(Role::Top), roleName(Role::Left), roleName(Role::Right)});

    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("BrushSize"));
    // Brush sizes are in widget pixels.
    m_size->setRange(2, 200);
    m_size->setValue(DefaultBrushSize);
    m_sizeLabel = new QLabel(tr("Brush size:"), this);
    m_sizeLabel->setObjectName(QStringLiteral("BrushSizeLabel"));
    m_sizeLabel->setBuddy(m_size);
    m_undo = new QPushButton(tr("Undo Stroke"), this);
    m_undo->setObjectName(QStringLiteral("UndoStroke"));
    m_undo->setAutoDefault(false);
    m_clear = new QPushButton(tr("Clear Marks"), this);
    m_clear->setObjectName(QStringLiteral("ClearMarks"));
    m_clear->setAutoDefault(false);
    m_saveMarks = new QPushButton(tr("Save Marks..."), this);
    m_saveMarks->setObjectName(QStringLiteral("SaveMarks"));
    m_saveMarks->setAutoDefault(false);
    m_loadMarks = new QPushButton(tr("Load Marks..."), this);
    m_loadMarks->setObjectName(QStringLiteral("LoadMarks"));
    m_loadMarks->setAutoDefault(false);
    m_showSurfaces = new QPushButton(tr("Show Surfaces"), this);
    m_showSurfaces->setObjectName(QStringLiteral("ShowSurfaces"));
    m_showSurfaces->setCheckable(true);
    m_showSurfaces->setAutoDefault(false);
    m_compare = new QPushButton(tr("Compare"), this);
    m_compare->setObjectName(QStringLiteral("Compare"));
    m_compare->setAutoDefault(false);
    m_compare->setToolTip(tr("Hold to see the photo as taken (or hold C on the photo)"));
    m_surfaceHint = new QLabel(this);
    m_surfaceHint->setObjectName(QStringLiteral("SurfaceHint"));
    m_surfaceHint->setWordWrap(true);
    // Hidden until showHint finds a large unmarked part.
    m_surfaceHint->hide();
    m_keepTimer = new QTimer(this);
    // Single shot and restarted by each keepSoon, so keep runs once, KeepDelay milliseconds after
    // the last change of a series.
    m_keepTimer->setSingleShot(true);
    m_keepTimer->setInterval(KeepDelay);
    connect(m_keepTimer, &QTimer::timeout, this, &PhotoView::keep);

    auto *empty = new QWidget(this);
    empty->setObjectName(QStringLiteral("NoPhoto"));
    m_hint = new QLabel(hintText(), empty);
    m_hint->setObjectName(QStringLiteral("PhotoHint"));
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignCenter);
    m_open = new QPushButton(tr("Open Photo..."), empty);
    m_open->setObjectName(QStringLiteral("OpenPhoto"));
    m_open->setAutoDefault(false);
    auto *emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch(1);
    emptyLayout->addWidget(m_hint);
    emptyLayout->addSpacing(12);
    emptyLayout->addWidget(m_open, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);

    // The empty page is added first and the canvas second, so index 0 is no photo and index 1 the
    // photo, as showState expects.
    m_canvas = new PhotoCanvas(this, this);
    m_canvas->setObjectName(QStringLiteral("Photo"));
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PhotoPages"));
    m_pages->addWidget(empty);
    m_pages->addWidget(m_canvas);

    // The brushes on one line, its size and the ways back on the next, so that long captions
    // leave the window's width as it is.
    auto *brushes = new QHBoxLayout;
    brushes->addWidget(m_brushLabel);
    for (QRadioButton *button : m_brushButtons)
        brushes->addWidget(button);
    brushes->addStretch(1);
    auto *tools = new QHBoxLayout;
    tools->addWidget(m_sizeLabel);
    tools->addWidget(m_size);
    tools->addStretch(1);
    tools->addWidget(m_undo);
    tools->addWidget(m_clear);
    tools->addWidget(m_saveMarks);
    tools->addWidget(m_loadMarks);
    // Seeing what was found, beside the brushes.
    brushes->addWidget(m_showSurfaces);
    brushes->addWidget(m_compare);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(brushes);
    layout->addLayout(tools);
    layout->addWidget(m_surfaceHint);
    layout->addWidget(m_pages, 1);

    connect(m_open, &QPushButton::clicked, this, &PhotoView::openRequested);
    connect(m_undo, &QPushButton::clicked, this, &PhotoView::undoStroke);
    connect(m_clear, &QPushButton::clicked, this, &PhotoView::clearMarks);
    connect(m_saveMarks, &QPushButton::clicked, this, &PhotoView::saveMarks);
    connect(m_loadMarks, &QPushButton::clicked, this, &PhotoView::chooseMarks);
    // Toggling only repaints; the overlay itself is built when the canvas first asks
    // surfacesOverlay for it.
    connect(m_showSurfaces, &QPushButton::toggled, this, [this] { m_canvas->update(); });
    // Comparing lasts exactly as long as the button is held down.
    connect(m_compare, &QPushButton::pressed, this, [this] { setComparing(true); });
    connect(m_compare, &QPushButton::released, this, [this] { setComparing(false); });
    // idToggled fires for the button turned off as well as the one turned on; reacting only to the
    // latter gives one brushChanged per change.
    connect(m_brushes, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            emit brushChanged();
    });
    connect(m_size, &QSpinBox::valueChanged, this, &PhotoView::brushChanged);
    // When the worker's future finishes, refinementDone runs on this object's thread.
    connect(&m_refinement, &QFutureWatcherBase::finished, this, &PhotoView::refinementDone);
    showState();
}

PhotoView::~PhotoView()
{
    // A change still waiting on the timer is written now, since the timer goes with the view.
    if (m_keepTimer->isActive())
        keep();
    // A refinement still running is told to stop and waited for, so that nothing of the view's
    // outlives it on a worker thread (it stops between its steps, in a moment).
    if (m_cancel)
        m_cancel->store(true);
    m_refinement.waitForFinished();
}

bool PhotoView::openPhoto(const QString &path)
{
    QString error;
    // readPhoto reports the failure in error; it is shown to the user, and the current photo stays
    // as it was, since readPhoto changes nothing before its read succeeds.
    if (!readPhoto(path, &error)) {
        Platform::current().messageBox(error, this);
        return false;
    }
    // A new photo is written to the settings a moment later, with its marks, by keep.
    keepSoon();
    return true;
}

bool PhotoView::readPhoto(const QString &path, QString *error)
{
    // Read at the working size given by WorkingPixels; fullResolution reads the same file again
    // with 0 when the full size is needed.
    picture::PictureRead read = picture::readPicture(path, WorkingPixels);
    if (read.image.isNull()) {
        *error = read.error;
        return false;
    }
    // A photo opened before the view was first shown takes the place of the one kept.
    m_restored = true;
    m_path = path;
    // ARGB32 is the format the scanline code here relies on, reading each pixel as one 32-bit
    // value.
    m_photo = read.image.convertToFormat(QImage::Format_ARGB32);
    m_pixels = picture::pixelsOf(m_photo);
    // The finder is shared and const, so a refinement still running on a worker keeps the previous
    // photo's finder alive after this one replaces it.
    m_finder = std::make_shared<const picture::SurfaceFinder>(m_pixels);
    // The small copy feeds thumbnail and the small recoloring.
    m_small = m_photo.scaled(SmallSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // An empty screen size makes the next shownAt scale the new photo.
    m_screenSize = {};
    m_strokes.clear();
    // Another photo starts unmarked, unless it takes the place of a kept one that moved.
    if (!m_carryKept)
        m_keptMarks = {};
    // Cleared after use, so only the photo read in restore, or the first one opened after it,
    // takes the kept marks.
    m_carryKept = false;
    // Kept marks are brought to this photo's size; without any, the per-pixel vector is empty and
    // segment merges nothing.
    m_keptAtSize = m_keptMarks.isEmpty()
        ? std::vector<Mark> {}
        : picture::marksFromPicture(m_keptMarks, m_photo.width(), m_photo.height());
    m_hint->setText(hintText());
    segment();
    m_canvas->setAccessibleDescription(QFileInfo(path).fileName());
    // Focus goes to the canvas so its keys work at once.
    m_canvas->setFocus();
    return true;
}

QString PhotoView::keptMarksPath()
{
    // One fixed file in the preferences folder; keep writes it and restore reads it.
    return QDir(Platform::current().preferencesFolder())
        .filePath(QStringLiteral("Room Photo Marks.png"));
}

void PhotoView::restore()
{
    // Only the first call acts; readPhoto also sets the flag, so a photo opened before the first
    // show is not replaced.
    if (m_restored)
        return;
    m_restored = true;
    const auto settings = openSettings();
    settings->beginGroup(KeptGroup);
    const QString path = settings->value("path").toString();
    // A missing size reads as -1, which an existing file does not have, so the photo then counts
    // as changed.
    const qint64 size = settings->value("size", -1).toLongLong();
    const QDateTime modified
        = QDateTime::fromString(settings->value("modified").toString(), Qt::ISODateWithMs);
    // Nothing kept: the view stays empty.
    if (path.isEmpty())
        return;
    // The kept marks, read as any picture is: a file that is no longer one is no marks.
    const picture::PictureRead marks = picture::readPicture(keptMarksPath(), WorkingPixels);
    // Kept marks are read before the photo, so readPhoto, with m_carryKept set, keeps them for it.
    if (!marks.image.isNull())
        m_keptMarks = picture::pixelsOf(marks.image.convertToFormat(QImage::Format_ARGB32));
    m_carryKept = true;
    const QFileInfo photo(path);
    QString error;
    // The photo counts as the same only if it is a file with the same size and the same
    // last-modified time, to the millisecond, as when it was kept.
    if (photo.isFile() && photo.size() == size && photo.lastModified() == modified
        && readPhoto(path, &error))
        return;
    // Marks are carried to the next photo opened only when there are any.
    m_carryKept = !m_keptMarks.isEmpty();
    m_hint->setText(tr("The photo \u201c%1\u201d has moved or changed since it was marked. Open "
                       "it again, or another photo: its marks are kept for it until you clear "
                       "them.")
                        .arg(QDir::toNativeSeparators(path)));
    // The hint naming the moved photo's path shows on the empty page.
    showState();
}

void PhotoView::keepSoon()
{
    // Restarting the timer pushes keep back, so strokes in quick succession lead to one write.
    m_keepTimer->start();
}

void PhotoView::keep()
{
    // Stopped so that a direct call is not followed by a second write from the timer.
    m_keepTimer->stop();
    // A photo that moved keeps its place and marks as they were, until Clear Marks.
    if (!hasPhoto() && hasMarks())
        return;
    const auto settings = openSettings();
    settings->beginGroup(KeptGroup);
    const QString marksPath = keptMarksPath();
    if (!hasPhoto()) {
        // An empty key removes everything in the group, so no photo is restored at the next start.
        settings->remove(QString());
        QFile::remove(marksPath);
        return;
    }
    const QFileInfo photo(m_path);
    // Path, size and modification time are what restore compares against to decide whether the
    // photo is unchanged.
    settings->setValue("path", photo.absoluteFilePath());
    settings->setValue("size", photo.size());
    settings->setValue("modified", photo.lastModified().toString(Qt::ISODateWithMs));
    if (!hasMarks()) {
        // With a photo but no marks the old marks file is removed, so a restart does not bring
        // back marks that were cleared.
        QFile::remove(marksPath);
        return;
    }
    // A file that cannot be written loses only what the next start would have shown.
    const QString failure = writePng(marksPath, marksPicture());
    if (!failure.isEmpty())
        qWarning("the room photo's marks were not kept: %s", qPrintable(failure));
}

// A picture of the marks at the photo's size: transparent where unmarked, each marked pixel in its
// stroke color and fully opaque, in the form loadMarks and restore read back.
QImage PhotoView::marksPicture() const
{
    QImage picture(m_photo.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Without marks, or with marks of another size, the picture is left fully transparent.
    if (!hasMarks() || m_marks.size() != size_t(m_photo.width()) * size_t(m_photo.height()))
        return picture;
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const Mark mark = m_marks[size_t(y) * size_t(picture.width()) + size_t(x)];
            if (mark != Mark::None)
                line[x] = strokeRgb(mark);
        }
    }
    return picture;
}

bool PhotoView::loadMarks(const QString &path)
{
    // Read as any picture is, at the working size.
    const picture::PictureRead read = picture::readPicture(path, WorkingPixels);
    if (read.image.isNull()) {
        Platform::current().messageBox(read.error, this);
        return false;
    }
    picture::Pixels marks = picture::pixelsOf(read.image.convertToFormat(QImage::Format_ARGB32));
    // Pictures that look like photos are refused, so opening a photo as marks is caught.
    if (picture::looksLikeAPhoto(marks)) {
        Platform::current().messageBox(
            tr("\"%1\" is a photo, not a picture of marks. Load a picture that Save Marks... "
               "wrote, or strokes drawn in pure red, green, blue and another color on a "
               "transparent picture.")
                .arg(QFileInfo(path).fileName()),
            this);
        return false;
    }
    m_keptMarks = std::move(marks);
    // The loaded marks are brought to the photo's size; segment lays any later strokes over them.
    m_keptAtSize = picture::marksFromPicture(m_keptMarks, m_photo.width(), m_photo.height());
    // Strokes are dropped, so the loaded picture replaces what was painted.
    m_strokes.clear();
    segment();
    keepSoon();
    return true;
}

bool PhotoView::saveMarks()
{
    if (!hasPhoto())
        return false;
    // The default name is the photo's base name plus the translated suffix.
    QString path = Platform::current().saveFileName(tr("Save Marks"),
        QFileInfo(m_path).completeBaseName() + tr(" - marks") + QStringLiteral(".png"),
        {tr("PNG image (*.png)")});
    if (path.isEmpty())
        return false;
    // A name typed without a suffix gets .png.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    // writePng returns an empty string on success and the reason otherwise.
    const QString failure = writePng(path, marksPicture());
    if (failure.isEmpty())
        return true;
    Platform::current().messageBox(tr("The marks could not be saved as \"%1\": %2")
                                       .arg(QDir::toNativeSeparators(path), failure),
        this);
    return false;
}

bool PhotoView::chooseMarks()
{
    // Without a photo there is no size to bring marks to, so nothing is asked.
    if (!hasPhoto())
        return false;
    const QString path = Platform::current().openFileName(tr("Load Marks"),
        {tr("Pictures (*.png *.jpg *.jpeg *.webp *.tif *.tiff *.bmp)"), tr("All files (*)")});
    // A cancelled dialog gives an empty path and loads nothing.
    return !path.isEmpty() && loadMarks(path);
}

void PhotoView::dragEnterEvent(QDragEnterEvent *event)
{
    // The drag is accepted only when droppedPicture finds a picture in it, so other drops show as
    // refused.
    if (!droppedPicture(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void PhotoView::dropEvent(QDropEvent *event)
{
    const QString path = droppedPicture(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // A dropped file opens just as Open Photo... does, with the same error message.
    openPhoto(path);
}

void PhotoView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The kept photo is restored on the first show only.
    restore();
}

void PhotoView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hiding writes a pending change now rather than waiting for the timer.
    if (m_keepTimer->isActive())
        keep();
}

void PhotoView::setColors(const Colors &colors)
{
    // Equal colors change nothing, so the recolored images are not rebuilt.
    if (colors == m_colors)
        return;
    m_colors = colors;
    // Both the working-size and the screen-size images are recolored on the next paint; the
    // surfaces stay as they are.
    m_stale = true;
    m_screenStale = true;
    m_canvas->update();
}

void PhotoView::setSeeing(color::Vision vision, color::Light light)
{
    // The transform is applied after recoloring in shown, shownAt, thumbnail and fullResolution.
    m_seeing = color::ColorTransform(vision, light);
    m_stale = true;
    m_screenStale = true;
    m_canvas->update();
}

void PhotoView::setCaptions(const std::array<QString, 3> &captions)
{
    for (size_t i = 0; i < captions.size(); ++i) {
        // Captions wider than CaptionRoom pixels are cut with an ellipsis and the full text moves
        // to the tooltip; a caption that fits has no tooltip.
        const QString text = fontMetrics().elidedText(captions[i], Qt::ElideRight, CaptionRoom);
        m_brushButtons[i]->setText(text);
        m_brushButtons[i]->setToolTip(text == captions[i] ? QString() : captions[i]);
    }
}

picture::Mark PhotoView::brush() const
{
    // checkedId is -1 when no button is checked; it is then read as mark 0.
    return Mark(std::max(0, m_brushes->checkedId()));
}

void PhotoView::setBrush(Mark mark)
{
    // A mark with no button in the group leaves the brush as it is.
    if (QAbstractButton *button = m_brushes->button(int(mark)))
        button->setChecked(true);
}

int PhotoView::brushSize() const
{
    return m_size->value();
}

void PhotoView::setBrushSize(int size)
{
    m_size->setValue(size);
}

void PhotoView::addStroke(const Stroke &stroke)
{
    // Strokes need a photo; empty ones are ignored.
    if (!hasPhoto() || stroke.points.empty())
        return;
    m_strokes.push_back(stroke);
    segment();
}

void PhotoView::undoStroke()
{
    // With nothing to undo, no new segmentation runs.
    if (m_strokes.empty())
        return;
    m_strokes.pop_back();
    segment();
    keepSoon();
}

void PhotoView::clearMarks()
{
    // Nothing marked: no work and no write.
    if (!hasMarks())
        return;
    m_strokes.clear();
    // Kept and loaded marks go with the strokes, and the carry for a moved photo ends.
    m_keptMarks = {};
    m_keptAtSize.clear();
    m_carryKept = false;
    m_hint->setText(hintText());
    segment();
    // Written at once: with a photo the marks file is removed, and without one the whole kept
    // group goes too, so a cleared moved photo is no longer restored.
    keep();
}

void PhotoView::segment()
{
    // A new stroke may decide what the hint named; the settled surfaces say it again.
    m_surfaceHint->hide();
    m_surfaceHint->clear();
    // Both images and their screen copies go stale, and the generation moves on, so a refinement
    // started for earlier strokes is ignored when it finishes.
    m_stale = true;
    m_screenSurfacesStale = true;
    ++m_generation;
    // Without a photo or marks every surface result is dropped, and with no recoloring the photo
    // shows unchanged.
    if (!hasPhoto() || !hasMarks()) {
        m_labels.clear();
        m_undecided.clear();
        m_undecidedShare = 0;
        m_overlayStale = true;
        m_recoloring.reset();
        m_smallRecoloring.reset();
        m_weights = {};
    } else {
        // Live: the watershed on the small copy, its edges softened along the working copy's.
        rasterize(m_strokes, m_photo.size(), m_strokeCanvas, m_marks);
        // Strokes draw over the marks of a marks picture.
        if (m_keptAtSize.size() == m_marks.size()) {
            // Only where no stroke marked a pixel does the kept or loaded mark show through; this
            // needs both vectors at the photo's size.
            for (size_t i = 0; i < m_marks.size(); ++i) {
                if (m_marks[i] == Mark::None)
                    m_marks[i] = m_keptAtSize[i];
            }
        }
        // The live pass: marks reduced to the small copy, flooded there into labels, and turned
        // into per-pixel weights at the working size in m_weights, reusing m_scratch between
        // calls; keepStrokes then takes the marks as well.
        m_smallMarks = m_finder->smallMarks(m_marks);
        m_liveLabels = m_finder->flooded(m_smallMarks);
        m_finder->weightsInto(m_liveLabels, m_weights, m_scratch);
        picture::keepStrokes(m_weights, m_marks);
        // Live, nothing is undecided until the surfaces are settled; Show Surfaces reads the
        // labels from the weights when it first needs them, so a stroke does not pay for them.
        m_labels.clear();
        m_undecided.clear();
        m_undecidedShare = 0;
        m_overlayStale = true;
        // m_segmentations counts live passes, as m_refinements and m_recolorings count the other
        // work.
        ++m_segmentations;
        showSurfaces();
    }
    showState();
    m_canvas->update();
    emit surfacesChanged();
    // A refinement is asked for after every change, marked or cleared; refine decides whether to
    // start, restart or do nothing.
    refine();
}

// Rebuilds the recolorings from the current weights: the working-size one is remade in place when
// it exists, and the small one for thumbnails is built anew from weights averaged down to the
// small copy's size.
void PhotoView::showSurfaces()
{
    if (!m_recoloring)
        m_recoloring = std::make_unique<picture::Recoloring>();
    m_recoloring->remake(m_pixels, m_weights);
    m_smallRecoloring = std::make_unique<picture::Recoloring>(
        picture::pixelsOf(m_small), scaledDown(m_weights, m_small.size()));
    // Recoloring changed, so both shown images are redone on the next paint.
    m_stale = true;
    m_screenSurfacesStale = true;
}

void PhotoView::refine()
{
    // Only one refinement runs at a time. A running one is told to stop, and if there is still
    // something to refine, refinementDone starts the next with the marks as they are then.
    if (m_refining) {
        m_cancel->store(true);
        m_refinementWanted = hasPhoto() && hasMarks();
        return;
    }
    // Otherwise a new one starts only with a photo and marks.
    if (hasPhoto() && hasMarks())
        startRefinement();
}

void PhotoView::startRefinement()
{
    m_refinementWanted = false;
    m_refining = true;
    // Each run gets its own cancel flag, so stopping an old run never stops the next.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    if (!m_refinementSpace)
        m_refinementSpace = std::make_shared<RefinementSpace>();
    // The promise is shared with the worker, which reports through it; the watcher gets its future
    // before the task starts, so finished cannot be missed.
    auto promise = std::make_shared<QPromise<int>>();
    m_refinement.setFuture(promise->future());
    // The result is the generation of the strokes it was made for, or none when it found none.
    QThreadPool::globalInstance()->start(
        [promise, finder = m_finder, marks = m_marks, cancel = m_cancel, space = m_refinementSpace,
            generation = m_generation] {
            // The worker holds a copy of the marks and generation, shares the finder and cancel
            // flag, and writes into the shared space, which refinementDone reads only after
            // finished.
            promise->start();
            space->surfaces = picture::roomSurfaces(*finder, marks, cancel.get());
            // Only a finished refinement adds a result; a failed one is logged, and any other
            // outcome ends with no result.
            if (space->surfaces.outcome == picture::Refinement::Outcome::Done)
                promise->addResult(generation);
            else if (space->surfaces.outcome == picture::Refinement::Outcome::Failed)
                qWarning("%s", qPrintable(space->surfaces.error));
            promise->finish();
        });
}

void PhotoView::refinementDone()
{
    m_refining = false;
    // A result exists only when the worker's refinement was done.
    const bool done = m_refinement.future().resultCount() > 0;
    const int generation = done ? m_refinement.result() : -1;
    // A run wanted meanwhile starts now, and this result is dropped because the marks changed
    // after it began.
    if (m_refinementWanted) {
        startRefinement();
        return;
    }
    // The result is used only if it was made for the current strokes and there are strokes;
    // otherwise the live weights stay.
    if (!done || generation != m_generation || m_strokes.empty())
        return;
    // The settled weights take the live ones' place.
    picture::RoomSurfaces &settled = m_refinementSpace->surfaces;
    m_weights = std::move(settled.weights);
    m_labels = std::move(settled.labels);
    m_undecided = std::move(settled.undecided);
    // Example: 300 undecided pixels of 10,000 give a share of 0.03, the smallest that showHint
    // reports.
    m_undecidedShare = m_undecided.empty()
        ? 0
        : double(std::count(m_undecided.begin(), m_undecided.end(), true))
            / double(m_undecided.size());
    m_overlayStale = true;
    // The recolorings are rebuilt from the settled weights, and the hint may now name an unmarked
    // part.
    showSurfaces();
    showHint();
    ++m_refinements;
    m_canvas->update();
    emit surfacesChanged();
}

bool PhotoView::showsSurfaces() const
{
    return m_showSurfaces->isChecked();
}

void PhotoView::setShowSurfaces(bool on)
{
    m_showSurfaces->setChecked(on);
}

void PhotoView::setComparing(bool on)
{
    if (on == m_comparing)
        return;
    // Comparing needs a photo; without one, a request to compare leaves it off.
    m_comparing = on && hasPhoto();
    m_canvas->update();
}

const QImage &PhotoView::surfacesOverlay()
{
    // The overlay is rebuilt only after segment or refinementDone has marked it stale.
    if (!m_overlayStale)
        return m_overlay;
    m_overlayStale = false;
    m_overlay = QImage(m_photo.size(), QImage::Format_ARGB32_Premultiplied);
    m_overlay.fill(Qt::transparent);
    const size_t count = size_t(m_photo.width()) * size_t(m_photo.height());
    // Live, labels are empty until here; they are worked out once from the weights and kept until
    // the next pass clears them.
    if (m_labels.empty() && m_weights.weights.size() == count) {
        // The live surfaces: each pixel is the surface its weight is most on.
        m_labels.resize(count);
        for (size_t p = 0; p < count; ++p) {
            const auto &w = m_weights.weights[p];
            const auto most = std::max_element(w.begin(), w.end());
            // Each weight array holds the three colored surfaces, and what remains of 1 is Keep.
            // The strongest of the three wins only if it beats that remainder. Example: 0.5, 0.2
            // and 0.1 leave 0.2, so the first surface wins; 0.3, 0.2 and 0.1 leave 0.4, so Keep.
            m_labels[p] = *most > 1 - w[0] - w[1] - w[2] ? Mark(most - w.begin()) : Mark::Keep;
        }
    }
    // Without labels of the photo's size the overlay stays transparent.
    if (m_labels.size() != count)
        return m_overlay;
    // The strokes' colors, and for what no stroke decides a color no stroke has, all half
    // transparent, so that the photo shows through.
    const auto tint = [](QRgb rgb, int alpha) {
        // Premultiplied, to match the overlay's format.
        return qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
    };
    // The tints are indexed by a label's number; labels past the fourth are left transparent.
    const std::array<QRgb, 4> tints
        = {tint(strokeRgb(Mark::Top), 110), tint(strokeRgb(Mark::Left), 110),
            tint(strokeRgb(Mark::Right), 110), tint(qRgb(255, 255, 255), 70)};
    const QRgb undecided = tint(qRgb(255, 200, 0), 170);
    for (int y = 0; y < m_overlay.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_overlay.scanLine(y));
        for (int x = 0; x < m_overlay.width(); ++x) {
            const size_t p = size_t(y) * size_t(m_overlay.width()) + size_t(x);
            // Undecided pixels take the undecided tint over whatever their label would show.
            if (p < m_undecided.size() && m_undecided[p])
                line[x] = undecided;
            else if (size_t(m_labels[p]) < tints.size())
                line[x] = tints[size_t(m_labels[p])];
        }
    }
    return m_overlay;
}

QString PhotoView::surfaceHint() const
{
    return m_surfaceHint->text();
}

void PhotoView::showHint()
{
    // A part of the photo large enough to be a ceiling, a wall or a floor.
    constexpr double LargeArea = 0.03;
    // With less than 3% of the photo undecided, the hint is hidden.
    if (m_undecidedShare < LargeArea) {
        m_surfaceHint->hide();
        m_surfaceHint->clear();
        return;
    }
    // Where it lies, by the middle of its pixels.
    double sumX = 0, sumY = 0, count = 0;
    // Pixel indices are row-major, so the column is the index modulo the width and the row is the
    // index divided by it.
    const int w = m_photo.width();
    for (size_t p = 0; p < m_undecided.size(); ++p) {
        if (!m_undecided[p])
            continue;
        sumX += double(p % size_t(w));
        sumY += double(p / size_t(w));
        ++count;
    }
    // The centre of the undecided pixels picks a ninth of the photo. Example: a centre at 70% of
    // the width and 10% of the height gives column 2 and row 0, at the top right.
    const int column = std::clamp(int(3 * sumX / count / w), 0, 2);
    const int row = std::clamp(int(3 * sumY / count / m_photo.height()), 0, 2);
    const std::array<QString, 9> places = {tr("at the top left"), tr("at the top"),
        tr("at the top right"), tr("on the left"), tr("in the middle"), tr("on the right"),
        tr("at the bottom left"), tr("at the bottom"), tr("at the bottom right")};
    // The share is shown as a whole percentage in the user's locale.
    m_surfaceHint->setText(tr("%1 % of the photo, %2, is not marked: mark it Keep or with a "
                              "color. Show Surfaces shows it.")
                               .arg(QLocale().toString(100 * m_undecidedShare, 'f', 0),
                                   places[size_t(row * 3 + column)]));
    m_surfaceHint->show();
}

void PhotoView::showState()
{
    // The brush can be chosen before a photo; only strokes need one.
    m_pages->setCurrentIndex(hasPhoto() ? 1 : 0);
    // Undo is about strokes only, while Clear also removes kept or loaded marks.
    m_undo->setEnabled(!m_strokes.empty());
    m_clear->setEnabled(hasMarks());
    m_saveMarks->setEnabled(hasPhoto() && hasMarks());
    // Loading marks needs a photo to size them to.
    m_loadMarks->setEnabled(hasPhoto());
}

std::optional<std::array<double, 3>> PhotoView::shares() const
{
    // No shares while there is no recoloring, that is, before marks or after they are cleared.
    if (!m_recoloring)
        return std::nullopt;
    return std::array {m_recoloring->share(Mark::Top), m_recoloring->share(Mark::Left),
        m_recoloring->share(Mark::Right)};
}

const QImage &PhotoView::shownAt(QSize size)
{
    // Never larger than the working copy; an empty size or the full size uses shown() instead of a
    // second copy. Example: a 600 by 400 target at device ratio 2 asks for 1200 by 800.
    size = size.boundedTo(m_photo.size());
    if (size == m_photo.size() || size.isEmpty())
        return shown();
    // A new size rescales the photo and makes the screen recoloring stale.
    if (size != m_screenSize) {
        m_screenSize = size;
        m_screenPhoto = m_photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
        m_screenSurfacesStale = true;
    }
    // Surfaces or size changed: the screen recoloring is made again, which in turn makes the
    // screen image stale.
    if (m_screenSurfacesStale) {
        // The surfaces' weights averaged down, and their light measured on the smaller copy.
        m_screenRecoloring = m_recoloring ? std::make_unique<picture::Recoloring>(
                                 picture::pixelsOf(m_screenPhoto), scaledDown(m_weights, size))
                                          : nullptr;
        m_screenSurfacesStale = false;
        m_screenStale = true;
    }
    // Colors or seeing changed: the screen copy is recolored from the scaled photo, then the
    // seeing transform is applied.
    if (m_screenStale) {
        m_screenShown = m_screenPhoto;
        if (m_screenRecoloring) {
            // Recoloring writes into the image's own pixels, row by row with its stride in bytes.
            m_screenRecoloring->recolorInto(m_colors,
                reinterpret_cast<std::uint32_t *>(m_screenShown.bits()),
                size_t(m_screenShown.bytesPerLine()));
        }
        see(m_screenShown, m_seeing);
        m_screenStale = false;
        // The same counter as in shown(), counting every recolor of either image.
        ++m_recolorings;
    }
    return m_screenShown;
}

const QImage &PhotoView::shown()
{
    // The working-size image is remade only when stale, from the photo, the recoloring if any, and
    // the seeing transform.
    if (m_stale) {
        m_shown = m_photo;
        if (m_recoloring) {
            m_recoloring->recolorInto(m_colors, reinterpret_cast<std::uint32_t *>(m_shown.bits()),
                size_t(m_shown.bytesPerLine()));
        }
        see(m_shown, m_seeing);
        m_stale = false;
        ++m_recolorings;
    }
    return m_shown;
}

QImage PhotoView::thumbnail(const Colors &colors, QSize size) const
{
    // Works on a copy of the small photo with the colors given, not the view's own, so schemes can
    // be previewed without touching the shown images.
    QImage small = m_small;
    if (m_smallRecoloring) {
        m_smallRecoloring->recolorInto(
            colors, reinterpret_cast<std::uint32_t *>(small.bits()), size_t(small.bytesPerLine()));
    }
    see(small, m_seeing);
    // Scaled to the asked size keeping the aspect, so the result may be narrower or shorter than
    // size.
    return small.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage PhotoView::fullResolution(QString *error) const
{
    // The photo is read again from its file at full size, since the view keeps only the working
    // copy.
    const picture::PictureRead read = picture::readPicture(m_path, 0);
    if (read.image.isNull()) {
        // The error is optional; without a pointer the failure shows only as an empty image.
        if (error)
            *error = read.error;
        return {};
    }
    QImage full;
    if (m_recoloring) {
        // The weights found at the working size are applied to the full-size pixels by
        // recoloredAt.
        full = imageOf(
            m_recoloring->recoloredAt(picture::pixelsOf(read.image), m_weights, m_colors));
    } else {
        // Without surfaces the full photo is only converted, then the seeing transform is applied
        // as on screen.
        full = read.image.convertToFormat(QImage::Format_ARGB32);
    }
    see(full, m_seeing);
    return full;
}

} // namespace tintara::preview
