// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturewindow/picturewindow.h"

#include "picture/reading.h"
#include "picturewindow/accessibility.h"
#include "scheme/scheme.h"
#include "toolkit/choicebox.h"
#include "toolkit/commandrouter.h"
#include "toolkit/droppedfile.h"
#include "toolkit/platform.h"
#include "toolkit/settings.h"
#include "toolkit/singleinstance.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QDropEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace tintara {

namespace {

// Runs a tool window that reads a picture, finds three of its colors, shows them as markers over
// the picture and as swatches with their shares, and hands them back through colorsChosen.
// openPicture reads a display copy and a smaller analysis copy, builds m_colors from the smaller
// one and calls choose. choose fills m_chosen for the current mood and background switch.
// moveMarker replaces a single entry with the color at a place. showColors then refreshes the
// labels and repaints. PictureMarkers reads chosen() on each paint and sends every drag or key
// move back through moveMarker, so m_chosen is the one state both share. Mood and background are
// saved when they change; size and position are saved on close and on quit.
SingleInstance<ColorsFromPictureWindow> instanceOfPictureWindow;

const QString SettingsGroup = QStringLiteral("ColorsFromPicture");
// Used when no valid size is stored.
constexpr QSize DefaultSize(960, 620);
// The picture is shown from a copy of this many pixels; its colors are found in a smaller one.
constexpr qint64 ShownPixels = 2'000'000;
// Radius in widget pixels of the filled disc. The black ring is drawn at +2, the focus ring at +6,
// and markerAt accepts clicks up to +3, which is 14 pixels.
constexpr int MarkerRadius = 11;

} // namespace

/**
 * The picture, fitted into the widget, and the three markers on it. A marker is dragged with the
 * mouse, or chosen with 1, 2 and 3 and moved with the arrow keys (Shift for larger steps).
 */
class PictureMarkers : public QWidget
{
public:
    // The window is both the source of the markers and the receiver of their moves, and it must
    // outlive this widget; it is also the parent here.
    PictureMarkers(ColorsFromPictureWindow *window, QWidget *parent)
        : QWidget(parent)
        , m_window(window)
    {
        // Strong focus lets Tab or a click give this widget the 1, 2, 3 and arrow keys.
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(320, 240);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // Selection goes back to the first marker (Top) for each new picture. m_dragged is left as it
    // is.
    void setPicture(const QImage &image)
    {
        m_image = image;
        m_selected = 0;
        update();
    }

protected:
    // The markers are drawn in the order of chosen(), so later ones cover earlier ones. markerAt
    // searches backwards for that reason.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (m_image.isNull())
            return;
        const QRectF target = pictureRect();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        const std::vector<picture::Surface> &chosen = m_window->chosen();
        for (size_t i = 0; i < chosen.size(); ++i) {
            const QPointF center = toWidget(chosen[i].place);
            const color::Rgb c = chosen[i].color;
            // A ring of both black and white shows on any picture.
            painter.setPen(QPen(Qt::white, 3));
            painter.setBrush(QColor(c.red, c.green, c.blue));
            painter.drawEllipse(center, MarkerRadius, MarkerRadius);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(center, MarkerRadius + 2, MarkerRadius + 2);
            // The dashed ring marks the keyboard's marker only while the widget has focus; the
            // focus events repaint so that it appears and disappears.
            if (int(i) == m_selected && hasFocus()) {
                painter.setPen(QPen(palette().highlight(), 2, Qt::DashLine));
                painter.drawEllipse(center, MarkerRadius + 6, MarkerRadius + 6);
            }
            const QString caption = roleName(Roles[i]);
            // The caption sits 4 pixels right of the disc, is 20 pixels tall centred on the
            // marker, and is 8 pixels wider than its text.
            const QRectF label(center.x() + MarkerRadius + 4, center.y() - 10,
                painter.fontMetrics().horizontalAdvance(caption) + 8, 20);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 160));
            painter.drawRoundedRect(label, 4, 4);
            painter.setPen(Qt::white);
            painter.drawText(label, Qt::AlignCenter, caption);
        }
    }

    // A press that misses every marker goes to QWidget. A hit selects that marker and moves it to
    // the press point at once, so the marker's centre jumps under the cursor.
    void mousePressEvent(QMouseEvent *event) override
    {
        m_dragged = markerAt(event->position());
        if (m_dragged < 0)
            return QWidget::mousePressEvent(event);
        m_selected = m_dragged;
        m_window->moveMarker(m_dragged, fromWidget(event->position()));
    }

    // While a drag is under way, each move takes the color under the cursor again. Otherwise only
    // the cursor changes, to show whether a marker lies beneath it.
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_dragged >= 0)
            m_window->moveMarker(m_dragged, fromWidget(event->position()));
        else
            setCursor(markerAt(event->position()) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }

    // The final position is applied before the drag ends; -1 means no drag.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_dragged >= 0)
            m_window->moveMarker(m_dragged, fromWidget(event->position()));
        m_dragged = -1;
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const std::vector<picture::Surface> &chosen = m_window->chosen();
        // Only keys with a marker behind them are taken. With two colors found, 1 and 2 select a
        // marker and 3 goes on to QWidget.
        if (event->key() >= Qt::Key_1 && event->key() < Qt::Key_1 + int(chosen.size())) {
            m_selected = event->key() - Qt::Key_1;
            update();
            return;
        }
        // After a picture with fewer colors, the selected marker may not exist, so keys pass on.
        if (m_selected >= int(chosen.size()))
            return QWidget::keyPressEvent(event);
        // Steps are fractions of the picture's width or height: 1%, or 5% with Shift. This holds
        // whatever the size of the picture or widget.
        const double step = event->modifiers() & Qt::ShiftModifier ? 0.05 : 0.01;
        QPointF place = chosen[size_t(m_selected)].place;
        switch (event->key()) {
        case Qt::Key_Left:
            place.rx() -= step;
            break;
        case Qt::Key_Right:
            place.rx() += step;
            break;
        case Qt::Key_Up:
            place.ry() -= step;
            break;
        case Qt::Key_Down:
            place.ry() += step;
            break;
        default:
            return QWidget::keyPressEvent(event);
        }
        m_window->moveMarker(m_selected, place);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        update();
        QWidget::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        update();
        QWidget::focusOutEvent(event);
    }

private:
    // Fits the picture into the widget, keeping its aspect, and centres it. A 1000×500 picture in
    // an 800×600 widget gets 800×400 at (0, 100).
    QRectF pictureRect() const
    {
        const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
        return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
    }
    // Turns fractions of the picture into widget pixels. In the example above, (0.5, 0.25) becomes
    // (400, 200).
    QPointF toWidget(QPointF place) const
    {
        const QRectF r = pictureRect();
        return {r.left() + place.x() * r.width(), r.top() + place.y() * r.height()};
    }
    // This is the inverse of toWidget. Points outside the picture give fractions below 0 or above
    // 1.
    QPointF fromWidget(QPointF point) const
    {
        const QRectF r = pictureRect();
        // With no picture the rectangle is empty, and dividing by its width or height would give
        // infinities or NaN.
        if (r.isEmpty())
            return {};
        return {(point.x() - r.left()) / r.width(), (point.y() - r.top()) / r.height()};
    }
    int markerAt(QPointF point) const
    {
        const std::vector<picture::Surface> &chosen = m_window->chosen();
        // The last drawn lies on top.
        for (int i = int(chosen.size()) - 1; i >= 0; --i) {
            const QPointF d = point - toWidget(chosen[size_t(i)].place);
            // Comparing squared distances avoids a square root. The limit is 14² = 196.
            if (d.x() * d.x() + d.y() * d.y() <= (MarkerRadius + 3) * (MarkerRadius + 3))
                return i;
        }
        return -1;
    }

    ColorsFromPictureWindow *m_window;
    QImage m_image;
    int m_dragged = -1;
    int m_selected = 0;
};

// buildControls must come first, because restoreSettings and showColors use its widgets and
// nameForAccessibility looks them up by object name. The signals are connected only after
// restoreSettings. Because of that, restoring the mood index neither saves the settings again nor
// calls choose.
ColorsFromPictureWindow::ColorsFromPictureWindow()
{
    setObjectName(QStringLiteral("ColorsFromPicture"));
    setWindowTitle(tr("Colors from Picture"));
    setWindowFlag(Qt::Window);
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
    makeToolWindow(this);
    setAcceptDrops(true);
    buildControls();
    restoreSettings();
    showColors();
    nameForAccessibility(*this);
    connect(m_open, &QPushButton::clicked, this, &ColorsFromPictureWindow::choosePicture);
    // The choice is saved before it is applied. choose does nothing until a picture is open.
    connect(m_mood, &QComboBox::currentIndexChanged, this, [this] {
        saveChoices();
        choose();
    });
    connect(m_background, &QCheckBox::toggled, this, [this] {
        saveChoices();
        choose();
    });
    connect(m_use, &QPushButton::clicked, this, &ColorsFromPictureWindow::useColors);
    // The main window's close ends the program without closing this one.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ColorsFromPictureWindow::savePlace);
}

ColorsFromPictureWindow::~ColorsFromPictureWindow() = default;

ColorsFromPictureWindow *ColorsFromPictureWindow::instance()
{
    return instanceOfPictureWindow.get();
}

ColorsFromPictureWindow *ColorsFromPictureWindow::existing()
{
    return instanceOfPictureWindow.existing();
}

void ColorsFromPictureWindow::buildControls()
{
    m_open = new QPushButton(tr("Open Picture..."), this);
    m_open->setObjectName(QStringLiteral("OpenPicture"));
    // PictureMarkers gets this window both as the source of its markers and as its parent.
    m_view = new PictureMarkers(this, this);
    m_view->setObjectName(QStringLiteral("Picture"));
    m_hint = new QLabel(tr("Open a picture you like (a photograph, a fabric, a painting): Tintara "
                           "finds its three main colors. Drag a marker to take another color."),
        this);
    m_hint->setObjectName(QStringLiteral("Hint"));
    m_hint->setWordWrap(true);

    m_moodLabel = new QLabel(tr("Mood:"), this);
    m_mood = new QComboBox(this);
    // nameForAccessibility finds the controls by these object names, so renaming one here needs
    // the same change there.
    m_mood->setObjectName(QStringLiteral("Mood"));
    // In the order of picture::PaletteMoods.
    m_mood->addItems({tr("As Found"), tr("Vivid"), tr("Muted"), tr("Light"), tr("Dark")});
    m_moodLabel->setBuddy(m_mood);
    m_background = new QCheckBox(tr("Count a plain white or black background less"), this);
    m_background->setObjectName(QStringLiteral("Background"));
    m_background->setChecked(true);

    auto *colors = new QGridLayout;
    // One row per color: the swatch in column 0 and its text in column 1, which takes all the
    // spare width.
    for (size_t p = 0; p < 3; ++p) {
        m_swatches[p] = new QLabel(this);
        m_swatches[p]->setObjectName(QStringLiteral("Swatch") + QString::number(p + 1));
        m_swatches[p]->setFixedSize(32, 32);
        m_shares[p] = new QLabel(this);
        m_shares[p]->setObjectName(QStringLiteral("Share") + QString::number(p + 1));
        m_shares[p]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        colors->addWidget(m_swatches[p], int(p), 0);
        colors->addWidget(m_shares[p], int(p), 1);
    }
    colors->setColumnStretch(1, 1);
    m_use = new QPushButton(tr("Use Colors"), this);
    m_use->setObjectName(QStringLiteral("UseColors"));
    m_use->setDefault(true);

    auto *side = new QVBoxLayout;
    side->addWidget(m_open);
    side->addSpacing(12);
    auto *mood = new QHBoxLayout;
    mood->addWidget(m_moodLabel);
    mood->addWidget(m_mood, 1);
    side->addLayout(mood);
    side->addWidget(m_background);
    side->addSpacing(12);
    side->addLayout(colors);
    side->addStretch(1);
    side->addWidget(m_use);

    auto *pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(m_view, 1);
    pictureColumn->addWidget(m_hint);

    auto *layout = new QHBoxLayout(this);
    // Only the picture column stretches; the side column keeps its natural width.
    layout->addLayout(pictureColumn, 1);
    layout->addSpacing(12);
    layout->addLayout(side);
}

bool ColorsFromPictureWindow::choosePicture()
{
    const QString path = Platform::current().openFileName(tr("Colors from Picture"),
        {tr("Pictures (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif)")});
    // An empty path means the dialog was cancelled, and openPicture is not called.
    return !path.isEmpty() && openPicture(path);
}

bool ColorsFromPictureWindow::openPicture(const QString &path)
{
    // The colors come from a small copy; the picture shown from a larger one.
    const picture::PictureRead shown = picture::readPicture(path, ShownPixels);
    // Nothing has been assigned yet, so on failure the previous picture, colors and markers stay
    // as they were.
    if (shown.image.isNull()) {
        Platform::current().messageBox(shown.error, this);
        return false;
    }
    QImage small = shown.image;
    const qint64 pixels = qint64(small.width()) * small.height();
    // The scale factor is applied to both sides, so the area drops to at most about PalettePixels.
    // A picture of four times that area gets a factor of 0.5 on each side. std::max keeps a very
    // thin picture from getting a side of 0.
    if (pixels > picture::PalettePixels) {
        const double scale = std::sqrt(double(picture::PalettePixels) / double(pixels));
        small = shown.image.scaled(std::max(1, int(small.width() * scale)),
            std::max(1, int(small.height() * scale)), Qt::IgnoreAspectRatio,
            Qt::SmoothTransformation);
    }
    // The window's state is replaced only after the read has succeeded. choose then places the
    // markers on the new colors.
    m_path = path;
    m_image = shown.image;
    m_colors = std::make_unique<picture::PictureColors>(picture::pixelsOf(small));
    m_view->setPicture(m_image);
    setWindowTitle(tr("Colors from Picture - %1").arg(QFileInfo(path).fileName()));
    choose();
    return true;
}

// Every marker is set again from the analysis, so positions dragged by hand are lost when the mood
// or the background switch changes.
void ColorsFromPictureWindow::choose()
{
    if (!m_colors)
        return;
    // currentIndex is -1 when the combo box has no current item, so it is clamped to 0 before
    // indexing.
    m_chosen = m_colors->chosen(picture::PaletteMoods[size_t(std::max(0, m_mood->currentIndex()))],
        m_background->isChecked());
    showColors();
}

void ColorsFromPictureWindow::moveMarker(int marker, QPointF place)
{
    // Calls before a picture is open, and marker numbers out of range, are ignored.
    if (!m_colors || marker < 0 || size_t(marker) >= m_chosen.size())
        return;
    // Only this surface is replaced. Its color and share come from what the analysis holds at that
    // place.
    m_chosen[size_t(marker)] = m_colors->at(place);
    showColors();
}

// Only exactly three colors enable Use Colors. With two, rows 0 and 1 show their colors, row 2's
// swatch is hidden and its text says the picture holds fewer than three, and the button is
// disabled.
void ColorsFromPictureWindow::showColors()
{
    const bool found = m_chosen.size() == 3;
    for (size_t p = 0; p < 3; ++p) {
        const bool here = p < m_chosen.size();
        m_swatches[p]->setVisible(here);
        if (!here) {
            // With no picture, only the first row's text says so and the other rows are empty.
            m_shares[p]->setText(p == 0 && !m_colors ? tr("No picture yet.") : QString());
            continue;
        }
        const picture::Surface &surface = m_chosen[p];
        m_swatches[p]->setPixmap(
            swatch(QColor(surface.color.red, surface.color.green, surface.color.blue), 32));
        // The share is shown as a rounded percentage: a share of 0.347 shows as 35.
        const QString text = tr("%1: %2 % of the picture, #%3")
                                 .arg(roleName(Roles[p]))
                                 .arg(std::lround(surface.share * 100))
                                 .arg(surface.color.hex());
        m_shares[p]->setText(text);
        // The swatch's accessible name repeats the row's text, so a screen reader gives the role,
        // share and hex code.
        m_swatches[p]->setAccessibleName(text);
    }
    if (m_colors && !found)
        m_shares[m_chosen.size()]->setText(tr("The picture holds fewer than three colors."));
    m_use->setEnabled(found);
    m_hint->setVisible(true);
    m_view->update();
}

// completeBaseName removes only the last suffix, so "sea.photo.jpg" gives "sea.photo". The window
// stays open after the signal.
void ColorsFromPictureWindow::useColors()
{
    if (m_chosen.size() != 3)
        return;
    emit colorsChosen({m_chosen[0].color, m_chosen[1].color, m_chosen[2].color},
        QFileInfo(m_path).completeBaseName());
}

void ColorsFromPictureWindow::restoreSettings()
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    // A missing or unknown key matches no mood, which leaves the combo box on its first item.
    const std::optional<picture::PaletteMood> mood
        = picture::paletteMoodFromKey(settings->value("mood").toString());
    for (size_t i = 0; i < picture::PaletteMoods.size(); ++i) {
        if (mood && picture::PaletteMoods[i] == *mood)
            m_mood->setCurrentIndex(int(i));
    }
    m_background->setChecked(settings->value("downweightBackground", true).toBool());
    const QSize size = settings->value("size", DefaultSize).toSize();
    // A stored size is enlarged to at least the layout's minimum size hint. A size that is not
    // valid falls back to DefaultSize.
    resize(size.isValid() ? size.expandedTo(minimumSizeHint()) : DefaultSize);
    const QPoint place = settings->value("position").toPoint();
    // A place on a screen that has gone since would put the window out of sight.
    if (settings->contains("position") && QGuiApplication::screenAt(place))
        move(place);
}

void ColorsFromPictureWindow::saveChoices() const
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    // The mood is stored by its key, not by its index, so reordering the moods does not change a
    // saved choice.
    settings->setValue("mood",
        picture::paletteMoodKey(
            picture::PaletteMoods[size_t(std::max(0, m_mood->currentIndex()))]));
    settings->setValue("downweightBackground", m_background->isChecked());
}

// Called both from closeEvent and on aboutToQuit, so the place is saved whichever ends the window.
void ColorsFromPictureWindow::savePlace() const
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    settings->setValue("size", size());
    settings->setValue("position", pos());
}

void ColorsFromPictureWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag is accepted only when droppedPicture finds a path in it. An empty path makes the
    // window refuse the drop.
    if (!droppedPicture(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ColorsFromPictureWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedPicture(event->mimeData());
    if (path.isEmpty())
        return;
    // The drop is accepted before the picture is read. If reading fails, openPicture shows its own
    // message.
    event->acceptProposedAction();
    openPicture(path);
}

void ColorsFromPictureWindow::closeEvent(QCloseEvent *event)
{
    savePlace();
    event->accept();
}

} // namespace tintara
