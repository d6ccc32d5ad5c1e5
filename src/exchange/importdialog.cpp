// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/importdialog.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace tintara::exchange {

namespace {

// Both the view's icon size and the delegate's decoration size, so the room the style keeps is
// exactly the swatch that is painted.
constexpr QSize SwatchSize(24, 16);

// A named color reads as its name, two spaces and "#" with the hex; an unnamed one as the hex
// alone.
QString describe(const formats::NamedColor &color)
{
    const QString hex = QLatin1Char('#') + color.color.hex();
    return color.name.isEmpty() ? hex : color.name + QStringLiteral("  ") + hex;
}

// Paints each row's swatch where its icon would be, so that no row needs a pixmap of its own:
// only the rows in sight are ever drawn.
class SwatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style first draws the row's check and text, then the swatch is filled into the
    // decoration rectangle the style works out from the same options initStyleOption() gives, so
    // it lands in the room left for it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect place = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, widget);
        const QColor color = index.data(Qt::DecorationRole).value<QColor>();
        painter->save();
        painter->fillRect(place, color);
        painter->setPen(Qt::black);
        // A one-pixel outline drawn on a rectangle covers one pixel past its right and bottom
        // edges; shrinking by one keeps the frame inside the swatch.
        painter->drawRect(place.adjusted(0, 0, -1, -1));
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The room for the swatch stays; the style draws nothing there.
        option->icon = QIcon();
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = SwatchSize;
    }
};

} // namespace

/**
 * The palette's first colors as rows that can be ticked, and which are ticked in what order. A
 * tick or an untick tells only the rows whose text changes.
 */
class PaletteModel : public QAbstractListModel
{
public:
    // Only the first MaxListed colors are kept, so a row number is also that color's index in the
    // palette, which is what picked() hands back.
    PaletteModel(const formats::Palette &palette, QObject *parent)
        : QAbstractListModel(parent)
        , m_colors(palette.colors.first(
              std::min(palette.colors.size(), qsizetype(ImportDialog::MaxListed))))
    { }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_colors.size());
    }

    // Rows are not selectable: ticking is the only thing a row takes.
    Qt::ItemFlags flags(const QModelIndex &) const override
    {
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_colors.size())
            return {};
        const formats::NamedColor &named = m_colors[index.row()];
        // The row's place in tick order, or -1 when not ticked; that place indexes Roles, so the
        // first tick goes to Roles[0].
        const int place = int(m_picked.indexOf(index.row()));
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return place < 0
                ? describe(named)
                : describe(named) + QStringLiteral("  → ") + roleName(Roles[size_t(place)]);
        case Qt::DecorationRole:
            return QColor(named.color.red, named.color.green, named.color.blue);
        case Qt::CheckStateRole:
            return place < 0 ? Qt::Unchecked : Qt::Checked;
        default:
            return {};
        }
    }

    // Only check state is settable; any value other than Qt::Checked is taken as an untick.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::CheckStateRole || !index.isValid())
            return false;
        const int row = index.row();
        const qsizetype place = m_picked.indexOf(row);
        if (value.toInt() == Qt::Checked) {
            // A fourth tick takes nothing: three places are all there are.
            if (place >= 0 || m_picked.size() == 3)
                return false;
            m_picked.append(row);
            emit dataChanged(index, index);
            return true;
        }
        // Unticking a row that is not ticked changes nothing.
        if (place < 0)
            return false;
        m_picked.removeAt(place);
        emit dataChanged(index, index);
        // The colors ticked after it move up a place.
        for (qsizetype p = place; p < m_picked.size(); ++p) {
            const QModelIndex moved = this->index(m_picked[p]);
            emit dataChanged(moved, moved);
        }
        return true;
    }

    // Row numbers in the order they were ticked, never more than three.
    const QList<int> &picked() const { return m_picked; }
    const formats::NamedColor &color(int row) const { return m_colors[row]; }

private:
    QList<formats::NamedColor> m_colors;
    QList<int> m_picked;
};

ImportDialog::ImportDialog(const formats::Palette &palette, QWidget *parent)
    : QDialog(parent)
    , m_model(new PaletteModel(palette, this))
{
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr("Import Colors"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Tick three colors: the first goes to Top, the second to Left, "
                                "the third to Right."),
        this);
    intro->setObjectName(QStringLiteral("Intro"));
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);
    layout->addWidget(intro);
    // %L gives the counts the locale's digit grouping.
    if (palette.colors.size() > MaxListed) {
        auto *limit = new QLabel(tr("The palette holds %L1 colors; its first %L2 are listed.")
                                     .arg(palette.colors.size())
                                     .arg(MaxListed),
            this);
        limit->setObjectName(QStringLiteral("Limit"));
        limit->setWordWrap(true);
        limit->setTextFormat(Qt::PlainText);
        layout->addWidget(limit);
    }

    // What the reader converted, estimated or left out, so that no color changes unseen.
    if (!palette.remarks.isEmpty()) {
        auto *heading
            = new QLabel(tr("Tintara changed or left out some of the file's colors:"), this);
        heading->setObjectName(QStringLiteral("RemarksHeading"));
        heading->setWordWrap(true);
        heading->setTextFormat(Qt::PlainText);
        layout->addWidget(heading);
        auto *remarks = new QListWidget(this);
        remarks->setObjectName(QStringLiteral("Remarks"));
        remarks->setAccessibleName(tr("Colors changed or left out"));
        remarks->setWordWrap(true);
        remarks->setSelectionMode(QAbstractItemView::NoSelection);
        remarks->addItems(palette.remarks);
        // Held to six lines so a long list of remarks cannot crowd out the colors.
        remarks->setMaximumHeight(remarks->fontMetrics().lineSpacing() * 6);
        heading->setBuddy(remarks);
        layout->addWidget(remarks);
    }

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("Colors"));
    m_list->setAccessibleName(tr("Colors of the palette"));
    // Rows of one height let the view lay out ten thousand of them without measuring each.
    m_list->setUniformItemSizes(true);
    m_list->setIconSize(SwatchSize);
    m_list->setItemDelegate(new SwatchDelegate(m_list));
    m_list->setModel(m_model);
    layout->addWidget(m_list);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("Picks"));
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("Buttons"));
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every tick and untick, including each extra row an untick moves, reruns showPicks(), which
    // rebuilds the whole summary each time and so gives the same result however often it runs.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ImportDialog::showPicks);
    resize(360, palette.remarks.isEmpty() ? 420 : 520);
    showPicks();
}

ImportDialog::~ImportDialog() = default;

std::array<int, 3> ImportDialog::picked() const
{
    // Places not ticked stay -1; as OK is enabled only at three ticks, an accepted dialog has all
    // three filled.
    std::array<int, 3> picked = {-1, -1, -1};
    const QList<int> &rows = m_model->picked();
    for (int p = 0; p < rows.size() && p < 3; ++p)
        picked[p] = rows[p];
    return picked;
}

void ImportDialog::showPicks()
{
    const QList<int> &rows = m_model->picked();
    QStringList picks;
    for (int p = 0; p < rows.size(); ++p)
        picks << tr("%1: %2").arg(roleName(Roles[size_t(p)]), describe(m_model->color(rows[p])));
    m_hint->setText(picks.isEmpty() ? tr("No color ticked yet.") : picks.join(u'\n'));
    // OK needs exactly three ticks; setData() refuses a fourth, so fewer is the only other case.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(rows.size() == 3);
}

} // namespace tintara::exchange
