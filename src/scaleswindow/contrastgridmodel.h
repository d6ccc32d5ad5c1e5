// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/scales.h"

#include <QAbstractTableModel>
#include <QColor>

namespace tintara {

/**
 * The contrast grid of two scales as a table: a row per step of one, a column per step of the
 * other, each cell the pair's verdict as the check words it ("AAA", "AA", "AA large", "Fails")
 * on a color of its own, and the contrast in its tool tip and accessible text.
 */
class ContrastGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    /** Shows the grid of `rows` against `columns`, named by their scales' names. */
    void setGrid(
        const color::ContrastGrid &grid, const QString &rowsName, const QString &columnsName);
    const color::ContrastGrid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /** The verdict's word in a cell. */
    static QString verdictMark(color::ContrastVerdict verdict);
    /** The cell's fill and ink for the verdict, the same in the legend. */
    static QColor verdictFill(color::ContrastVerdict verdict);
    static QColor verdictInk(color::ContrastVerdict verdict);

private:
    color::ContrastGrid m_grid {};
    QString m_rowsName;
    QString m_columnsName;
};

} // namespace tintara
