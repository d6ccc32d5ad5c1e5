// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/historystrip.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace tintara::preview {

namespace {

constexpr QSize ChipIconSize(36, 24);

QColor toColor(color::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The three panels as the main window lays them out: Top across the top, Left and Right side by
// side beneath it, with a thin neutral edge so that a white chip shows on a white strip.
QPixmap chipPicture(const std::array<color::Rgb, 3> &colors, qreal ratio)
{
    QImage image(ChipIconSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    const int width = ChipIconSize.width();
    const int height = ChipIconSize.height();
    const int middle = height / 2;
    painter.fillRect(QRect(0, 0, width, middle), toColor(colors[0]));
    painter.fillRect(QRect(0, middle, width / 2, height - middle), toColor(colors[1]));
    painter.fillRect(
        QRect(width / 2, middle, width - width / 2, height - middle), toColor(colors[2]));
    painter.setPen(QPen(QColor(128, 128, 128), 0));
    painter.drawRect(QRectF(0, 0, width - 1.0 / ratio, height - 1.0 / ratio));
    painter.end();
    return QPixmap::fromImage(image);
}

QString hexList(const tintara::Scheme &scheme)
{
    return QStringLiteral("#%1, #%2, #%3")
        .arg(scheme.colors[0].hex(), scheme.colors[1].hex(), scheme.colors[2].hex());
}

} // namespace

HistoryStrip::HistoryStrip(QWidget *parent)
    : QScrollArea(parent)
{
    m_row = new QWidget;
    m_row->setObjectName(QStringLiteral("HistoryChips"));
    m_layout = new QHBoxLayout(m_row);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);

    setWidgetResizable(true);
    setWidget(m_row);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int HistoryStrip::chipHeight() const
{
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.iconSize = ChipIconSize;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.rect.setSize(ChipIconSize);
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, ChipIconSize, this).height();
}

QSize HistoryStrip::sizeHint() const
{
    // Room for the scroll bar whether it shows or not, so that the window does not move when the
    // chips outgrow the row.
    const int bar = horizontalScrollBar()->sizeHint().height();
    return {ChipIconSize.width() * 12, chipHeight() + bar + 2 * frameWidth()};
}

QSize HistoryStrip::minimumSizeHint() const
{
    return {ChipIconSize.width() * 2, sizeHint().height()};
}

std::vector<QToolButton *> HistoryStrip::chips() const
{
    std::vector<QToolButton *> shown;
    for (auto chip = m_chips.rbegin(); chip != m_chips.rend(); ++chip)
        shown.push_back(chip->button);
    return shown;
}

QToolButton *HistoryStrip::newButton()
{
    auto *button = new QToolButton(m_row);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIconSize(ChipIconSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::ClickFocus);
    m_group->addButton(button);
    // Toggled, not clicked: a screen reader's Toggle checks a button without clicking it.
    connect(button, &QToolButton::toggled, this, [this, button](bool on) {
        if (on)
            pressed(button);
    });
    return button;
}

void HistoryStrip::paint(Chip &chip, const tintara::Scheme &scheme)
{
    chip.scheme = scheme;
    QToolButton *button = chip.button;
    button->setIcon(QIcon(chipPicture(scheme.colors, devicePixelRatioF())));
    const QString name = hexList(scheme);
    button->setAccessibleName(name);
    // Notes come from the user: the tip escapes them, and keeps each color on its own line.
    QStringList lines;
    for (Role role : Roles) {
        const QString hex = QLatin1Char('#') + scheme.color(role).hex();
        const QString note = scheme.note(role).trimmed();
        lines << (note.isEmpty() ? hex : tr("%1 (%2)").arg(hex, note)).toHtmlEscaped();
    }
    button->setToolTip(QStringLiteral("<p style=\"white-space:pre\">%1</p>")
                           .arg(lines.join(QStringLiteral("<br>"))));
}

void HistoryStrip::setHistory(const std::vector<tintara::Scheme> &entries, int current)
{
    // Entries leave at the oldest end (when the history is full) and at the newest (an action
    // after going back), and arrive at the newest: the chips of the entries that stayed keep
    // their pictures.
    size_t dropped = 0;
    if (!entries.empty()) {
        while (dropped < m_chips.size() && m_chips[dropped].scheme != entries.front())
            ++dropped;
        if (dropped == m_chips.size())
            dropped = 0;
    }
    const size_t before = m_chips.size();
    std::vector<QToolButton *> spare;
    for (size_t i = 0; i < dropped; ++i)
        spare.push_back(m_chips[i].button);
    m_chips.erase(m_chips.begin(), m_chips.begin() + qsizetype(dropped));
    while (m_chips.size() > entries.size()) {
        spare.push_back(m_chips.back().button);
        m_chips.pop_back();
    }
    for (size_t i = 0; i < m_chips.size(); ++i) {
        if (m_chips[i].scheme != entries[i])
            paint(m_chips[i], entries[i]);
    }
    while (m_chips.size() < entries.size()) {
        QToolButton *button = nullptr;
        if (spare.empty()) {
            button = newButton();
        } else {
            button = spare.back();
            spare.pop_back();
            m_layout->removeWidget(button);
        }
        m_layout->insertWidget(0, button);
        Chip chip {{}, button};
        paint(chip, entries[m_chips.size()]);
        m_chips.push_back(chip);
    }
    for (QToolButton *button : spare) {
        m_group->removeButton(button);
        button->hide();
        button->deleteLater();
    }
    if (dropped > 0 || m_chips.size() != before) {
        // Named by their place in the row, the newest first, as a reader meets them.
        for (size_t i = 0; i < m_chips.size(); ++i)
            m_chips[i].button->setObjectName(QStringLiteral("History %1").arg(m_chips.size() - i));
    }
    mark(current);
}

void HistoryStrip::mark(int index)
{
    const bool moved = index != m_current;
    m_current = index >= 0 && index < int(m_chips.size()) ? index : -1;
    if (m_current < 0 && m_group->checkedButton()) {
        // An exclusive group keeps one button checked; with no current entry, none is.
        m_group->setExclusive(false);
        m_group->checkedButton()->setChecked(false);
        m_group->setExclusive(true);
    }
    const QString currentEntry = tr("The current entry of the color history");
    const QString otherEntry
        = tr("An entry of the color history: press to show these colors again");
    for (int i = 0; i < int(m_chips.size()); ++i) {
        QToolButton *button = m_chips[size_t(i)].button;
        const bool current = i == m_current;
        if (button->isChecked() != current) {
            const QSignalBlocker quiet(button);
            button->setChecked(current);
        }
        const QString &description = current ? currentEntry : otherEntry;
        if (button->accessibleDescription() != description)
            button->setAccessibleDescription(description);
        // Tab stops at the current chip alone, not at a hundred; the arrow keys go from there
        // to the entries beside it, as in any group of exclusive buttons.
        const Qt::FocusPolicy focus = current ? Qt::StrongFocus : Qt::ClickFocus;
        if (button->focusPolicy() != focus)
            button->setFocusPolicy(focus);
    }
    if (moved && m_current >= 0) {
        // The chip's place is known once the row has been laid out again.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_current >= 0 && m_current < int(m_chips.size()))
                    ensureWidgetVisible(m_chips[size_t(m_current)].button, 0, 0);
            },
            Qt::QueuedConnection);
    }
}

void HistoryStrip::pressed(QToolButton *button)
{
    const auto chip = std::find_if(
        m_chips.begin(), m_chips.end(), [button](const Chip &c) { return c.button == button; });
    if (chip == m_chips.end())
        return;
    const int index = int(chip - m_chips.begin());
    if (index == m_current)
        return;
    emit entryChosen(index);
    // The mark moves when the history says it has moved; until then it stays where it was.
    if (m_current != index)
        mark(m_current);
}

} // namespace tintara::preview
