// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/palette.h"

#include <QDialog>

#include <array>

class QDialogButtonBox;
class QLabel;
class QListView;

namespace tintara::exchange {

class PaletteModel;

/**
 * "Import Colors": a palette of more than three colors, listed with a swatch, its name and its
 * hex value, from which the user ticks three; the first ticked goes to Top, the second to Left,
 * the third to Right. A palette of more than MaxListed colors offers its first MaxListed.
 */
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    /** More colors than anyone picks three from: a list this long still opens at once. */
    static constexpr int MaxListed = 10000;

    explicit ImportDialog(const formats::Palette &palette, QWidget *parent = nullptr);
    ~ImportDialog() override;

    /** The indexes of the ticked colors in the palette, in the order they were ticked. */
    std::array<int, 3> picked() const;

private:
    /** Each ticked color says where it goes; OK waits for three. */
    void showPicks();

    PaletteModel *m_model = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_hint = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace tintara::exchange
