// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/scheme.h"

#include <QScrollArea>

#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QToolButton;

namespace tintara::preview {

/**
 * The color history as a row of small three-color chips, newest first, the current entry's
 * chip pressed. Pressing another chip asks to go to its entry through entryChosen; the strip
 * marks it once it is told the history moved.
 *
 * A chip stays with its entry: a new entry adds one chip at the front, and the others keep
 * their pictures, so a step of a drag, which changes the newest entry, redraws one chip.
 */
class HistoryStrip : public QScrollArea
{
    Q_OBJECT
public:
    explicit HistoryStrip(QWidget *parent = nullptr);

    /** The entries, oldest first, and which of them stands now (-1 for none). */
    void setHistory(const std::vector<tintara::Scheme> &entries, int current);
    int current() const { return m_current; }
    /** The chips as the row shows them: the newest entry's first. */
    std::vector<QToolButton *> chips() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /** The user pressed the chip of this entry (0 is the oldest). */
    void entryChosen(int index);

private:
    struct Chip
    {
        tintara::Scheme scheme;
        QToolButton *button = nullptr;
    };

    QToolButton *newButton();
    void paint(Chip &chip, const tintara::Scheme &scheme);
    void mark(int index);
    void pressed(QToolButton *button);
    int chipHeight() const;

    // In the order of the entries, oldest first; the row shows them the other way round.
    std::vector<Chip> m_chips;
    int m_current = -1;
    QWidget *m_row = nullptr;
    QHBoxLayout *m_layout = nullptr;
    QButtonGroup *m_group = nullptr;
};

} // namespace tintara::preview
