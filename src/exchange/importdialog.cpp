// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/importdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tintara::exchange {

namespace {

const char *const Roles[3] = {
    QT_TRANSLATE_NOOP("tintara::exchange::ImportDialog", "Top"),
    QT_TRANSLATE_NOOP("tintara::exchange::ImportDialog", "Left"),
    QT_TRANSLATE_NOOP("tintara::exchange::ImportDialog", "Right"),
};

QIcon swatch(color::Rgb rgb)
{
    QPixmap pixmap(24, 16);
    pixmap.fill(QColor(rgb.red, rgb.green, rgb.blue));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

QString describe(const formats::NamedColor &color)
{
    const QString hex = QLatin1Char('#') + color.color.hex();
    return color.name.isEmpty() ? hex : color.name + QStringLiteral("  ") + hex;
}

} // namespace

ImportDialog::ImportDialog(const formats::Palette &palette, QWidget *parent)
    : QDialog(parent)
    , m_palette(palette)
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

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Colors"));
    m_list->setAccessibleName(tr("Colors of the palette"));
    m_list->setIconSize(QSize(24, 16));
    for (const formats::NamedColor &color : m_palette.colors) {
        auto *item = new QListWidgetItem(swatch(color.color), describe(color), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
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
    connect(m_list, &QListWidget::itemChanged, this, &ImportDialog::itemChanged);
    resize(360, 420);
    showPicks();
}

std::array<int, 3> ImportDialog::picked() const
{
    std::array<int, 3> picked = {-1, -1, -1};
    for (int p = 0; p < m_picked.size() && p < 3; ++p)
        picked[p] = m_picked[p];
    return picked;
}

void ImportDialog::itemChanged(QListWidgetItem *item)
{
    const int index = m_list->row(item);
    if (item->checkState() == Qt::Checked) {
        if (m_picked.contains(index))
            return;
        // A fourth tick takes nothing: three places are all there are.
        if (m_picked.size() == 3) {
            const QSignalBlocker quiet(m_list);
            item->setCheckState(Qt::Unchecked);
            return;
        }
        m_picked.append(index);
    } else {
        m_picked.removeAll(index);
    }
    showPicks();
}

void ImportDialog::showPicks()
{
    const QSignalBlocker quiet(m_list);
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        const int place = int(m_picked.indexOf(row));
        QString text = describe(m_palette.colors[row]);
        if (place >= 0)
            text += QStringLiteral("  → ") + tr(Roles[place]);
        item->setText(text);
    }
    QStringList picks;
    for (int p = 0; p < m_picked.size(); ++p)
        picks << tr("%1: %2").arg(tr(Roles[p]), describe(m_palette.colors[m_picked[p]]));
    m_hint->setText(picks.isEmpty() ? tr("No color ticked yet.") : picks.join(u'\n'));
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_picked.size() == 3);
}

} // namespace tintara::exchange
