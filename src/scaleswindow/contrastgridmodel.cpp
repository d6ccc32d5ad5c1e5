// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scaleswindow/contrastgridmodel.h"

#include "scheme/check.h"

#include <QBrush>

namespace tintara {

using color::ContrastVerdict;
using color::ScaleSize;
using color::ScaleStepNames;

// Every cell is reported as changed because the grid is replaced whole. The headers are reported
// only when a name changes, since their step numbers never move and only the names in their texts
// can differ.
void ContrastGridModel::setGrid(
    const color::ContrastGrid &grid, const QString &rowsName, const QString &columnsName)
{
    // Compared before the assignments below, which would make the names equal.
    const bool renamed = rowsName != m_rowsName || columnsName != m_columnsName;
    m_grid = grid;
    m_rowsName = rowsName;
    m_columnsName = columnsName;
    // The span covers the top-left cell to the bottom-right one. With eleven steps that is (0,0)
    // to (10,10).
    emit dataChanged(index(0, 0), index(ScaleSize - 1, ScaleSize - 1));
    if (renamed) {
        emit headerDataChanged(Qt::Horizontal, 0, ScaleSize - 1);
        emit headerDataChanged(Qt::Vertical, 0, ScaleSize - 1);
    }
}

// The table is flat: only the root has rows, and a valid parent has none.
int ContrastGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ScaleSize;
}

int ContrastGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ScaleSize;
}

// Fails and any other value both reach the last return, so a cell always gets a word. The switch
// has no default, so an unhandled enumerator can still draw a compiler warning.
QString ContrastGridModel::verdictMark(ContrastVerdict verdict)
{
    switch (verdict) {
    case ContrastVerdict::PassesAAA:
        return tr("AAA");
    case ContrastVerdict::PassesAA:
        return tr("AA");
    case ContrastVerdict::LargeTextOnly:
        return tr("AA large");
    case ContrastVerdict::Fails:
        break;
    }
    return tr("Fails");
}

// As in verdictMark, any verdict outside the three cases gets the pale gray.
QColor ContrastGridModel::verdictFill(ContrastVerdict verdict)
{
    // From a strong green to a pale gray, so that the passing cells stand out as one area; the
    // words tell the verdicts apart for every eye.
    switch (verdict) {
    case ContrastVerdict::PassesAAA:
        return QColor(0x16, 0x65, 0x34);
    case ContrastVerdict::PassesAA:
        return QColor(0x86, 0xef, 0xac);
    case ContrastVerdict::LargeTextOnly:
        return QColor(0xfd, 0xe6, 0x8a);
    case ContrastVerdict::Fails:
        break;
    }
    return QColor(0xf3, 0xf4, 0xf6);
}

// White only on the dark AAA green; black on the light AA and large-text fills; a muted gray on
// the gray Fails cell.
QColor ContrastGridModel::verdictInk(ContrastVerdict verdict)
{
    switch (verdict) {
    case ContrastVerdict::PassesAAA:
        return Qt::white;
    case ContrastVerdict::PassesAA:
    case ContrastVerdict::LargeTextOnly:
        return Qt::black;
    case ContrastVerdict::Fails:
        break;
    }
    return QColor(0x4b, 0x55, 0x63);
}

QVariant ContrastGridModel::data(const QModelIndex &index, int role) const
{
    // isValid rules out negative positions, and the bounds keep the grid from being read past its
    // end.
    if (!index.isValid() || index.row() >= ScaleSize || index.column() >= ScaleSize)
        return {};
    // The row is a step of the rows' scale and the column a step of the columns' scale.
    const color::GridCell &cell = m_grid[size_t(index.row())][size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return verdictMark(cell.verdict);
    case Qt::BackgroundRole:
        return QBrush(verdictFill(cell.verdict));
    case Qt::ForegroundRole:
        return QBrush(verdictInk(cell.verdict));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        // The contrast and the verdict are filled in one arg call, so a "%" inside the contrast
        // text is not read as a further placeholder.
        return tr("%1 %2 with %3 %4: %5, %6")
            .arg(m_rowsName)
            .arg(ScaleStepNames[size_t(index.row())])
            .arg(m_columnsName)
            .arg(ScaleStepNames[size_t(index.column())])
            .arg(contrastText(cell.contrast), color::contrastVerdictText(cell.verdict));
    default:
        break;
    }
    return {};
}

QVariant ContrastGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0 || section >= ScaleSize)
        return {};
    // The section is also the step's index, so section 0 is the first step name.
    const int step = ScaleStepNames[size_t(section)];
    // The columns' scale is named once, over the grid, so that eleven columns fit side by side.
    if (role == Qt::DisplayRole)
        return orientation == Qt::Vertical ? tr("%1 %2").arg(m_rowsName).arg(step)
                                           : QString::number(step);
    // Spoken and tool-tip texts always carry the scale's name, even for columns that display only
    // the number.
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return tr("%1 %2").arg(orientation == Qt::Vertical ? m_rowsName : m_columnsName).arg(step);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

} // namespace tintara
