// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/rgb.h"
#include "picture/palette.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tintara {

class PictureMarkers;

/**
 * The Colors from Picture window: a picture with three markers where its chosen colors are found,
 * the colors with the share of the picture each stands for (Top the largest, then Left, then
 * Right), a mood and whether a plain background counts. A marker dragged elsewhere takes the color
 * there; Use Colors hands the three back through colorsChosen. Its choices, size and place are
 * kept in Tintara's settings file.
 */
class ColorsFromPictureWindow : public QWidget
{
    Q_OBJECT
public:
    using Colors = std::array<color::Rgb, 3>;

    ColorsFromPictureWindow();
    ~ColorsFromPictureWindow() override;

    /** The open window, created when there is none. */
    static ColorsFromPictureWindow *instance();
    /** The open window or null. */
    static ColorsFromPictureWindow *existing();

    /** Asks for a picture and opens it; false when none was opened. */
    bool choosePicture();
    /**
     * Reads the picture and finds its colors; on failure says why in a message and keeps the
     * picture shown before, returning false.
     */
    bool openPicture(const QString &path);

    bool hasPicture() const { return m_colors != nullptr; }
    /** The three colors the markers take, Top first; fewer when the picture has fewer. */
    const std::vector<picture::Surface> &chosen() const { return m_chosen; }
    /** Moves a marker to a place in the picture (fractions of its width and height). */
    void moveMarker(int marker, QPointF place);

signals:
    /** Use Colors: the colors of Top, Left and Right, and the picture's name without suffix. */
    void colorsChosen(
        const tintara::ColorsFromPictureWindow::Colors &colors, const QString &pictureName);

protected:
    void closeEvent(QCloseEvent *event) override;
    /** A picture file dropped on the window opens there, as one chosen does. */
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend void nameForAccessibility(ColorsFromPictureWindow &window);

    void buildControls();
    void restoreSettings();
    void saveChoices() const;
    void savePlace() const;
    /** The mood or the background switch changed: the markers go where the choice puts them. */
    void choose();
    void showColors();
    void useColors();

    QString m_path;
    QImage m_image;
    std::unique_ptr<picture::PictureColors> m_colors;
    std::vector<picture::Surface> m_chosen;

    QPushButton *m_open = nullptr;
    PictureMarkers *m_view = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_moodLabel = nullptr;
    QComboBox *m_mood = nullptr;
    QCheckBox *m_background = nullptr;
    std::array<QLabel *, 3> m_swatches {};
    std::array<QLabel *, 3> m_shares {};
    QPushButton *m_use = nullptr;
};

} // namespace tintara
