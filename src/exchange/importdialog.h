// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QDialog>

#include <array>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace tintara::exchange {

/**
 * "Import Colors": a palette of more than three colors, listed with a swatch, its name and its
 * hex value, from which the user ticks three; the first ticked goes to Top, the second to Left,
 * the third to Right.
 */
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImportDialog(const formats::Palette &palette, QWidget *parent = nullptr);

    /** The indexes of the ticked colors in the palette, in the order they were ticked. */
    std::array<int, 3> picked() const;

private:
    void itemChanged(QListWidgetItem *item);
    /** Each ticked color says where it goes; OK waits for three. */
    void showPicks();

    formats::Palette m_palette;
    QListWidget *m_list = nullptr;
    QLabel *m_hint = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QList<int> m_picked;
};

} // namespace tintara::exchange
