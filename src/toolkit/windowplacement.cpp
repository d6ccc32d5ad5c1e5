// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/windowplacement.h"

#include <QApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <array>

namespace tintara {

namespace {

// Far enough to show the main window's title and the corner's controls below the step before.
constexpr int CascadeStep = 40;

const char *const ToolWindowProperty = "tintaraToolWindow";

std::function<void(QWidget *)> &newWindowPlacement()
{
    static std::function<void(QWidget *)> placement;
    return placement;
}

} // namespace

QRect keptInside(const QRect &frame, const QRect &available)
{
    const QSize size = frame.size().boundedTo(available.size());
    const int x = std::clamp(frame.x(), available.left(), available.right() + 1 - size.width());
    const int y = std::clamp(frame.y(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

QRect placeBeside(const QRect &mainFrame, const QSize &windowSize, const QRect &available,
    QSize minimumSize, const QList<QRect> &taken)
{
    const QSize wanted = windowSize.boundedTo(available.size());
    const QSize least = (minimumSize.isValid() ? minimumSize : windowSize).boundedTo(wanted);
    // Each side's room: the strip of the screen beside the main window, full height or width.
    const int right = available.right() - mainFrame.right();
    const int left = mainFrame.left() - available.left();
    const int below = available.bottom() - mainFrame.bottom();
    const int above = mainFrame.top() - available.top();
    struct Candidate
    {
        int room; // along the side's direction
        int wanted;
        int least;
        QRect frame; // at the size that fits
    };
    const auto beside = [&](bool horizontal, int room, auto place) {
        const int want = horizontal ? wanted.width() : wanted.height();
        const int fit = std::min(room, want);
        const QSize size = horizontal ? QSize(fit, wanted.height()) : QSize(wanted.width(), fit);
        return Candidate {room, want, horizontal ? least.width() : least.height(),
            keptInside(QRect(place(size), size), available)};
    };
    const std::array<Candidate, 4> sides = {
        beside(true, right, [&](QSize) { return QPoint(mainFrame.right() + 1, mainFrame.top()); }),
        beside(true, left,
            [&](QSize size) { return QPoint(mainFrame.left() - size.width(), mainFrame.top()); }),
        beside(
            false, below, [&](QSize) { return QPoint(mainFrame.left(), mainFrame.bottom() + 1); }),
        beside(false, above,
            [&](QSize size) { return QPoint(mainFrame.left(), mainFrame.top() - size.height()); }),
    };
    for (const Candidate &side : sides) {
        if (side.room >= side.wanted)
            return side.frame;
    }
    const Candidate *roomiest = nullptr;
    for (const Candidate &side : sides) {
        if (side.room >= side.least && (!roomiest || side.room > roomiest->room))
            roomiest = &side;
    }
    if (roomiest)
        return roomiest->frame;
    // No side has room: a step in from the main window's corner, past the windows there.
    QRect frame;
    for (int step = 1;; ++step) {
        frame = keptInside(
            QRect(mainFrame.topLeft() + QPoint(step, step) * CascadeStep, wanted), available);
        const bool free = std::none_of(taken.begin(), taken.end(),
            [&](const QRect &other) { return other.topLeft() == frame.topLeft(); });
        if (free || step > taken.size())
            return frame;
    }
}

void placeToolWindow(QWidget *window, const QWidget *main)
{
    if (!window || !main || window == main)
        return;
    QScreen *screen = main->screen();
    if (!screen)
        return;
    // The frame the window will have, judged by the main window's, which the same desktop draws.
    const QRect mainFrame = main->frameGeometry();
    const QSize frameExtra = mainFrame.size() - main->geometry().size();
    const QRect available = screen->availableGeometry();
    if (window->testAttribute(Qt::WA_Moved)) {
        // The size the user gave it stays; only its place moves, as little as it must.
        QScreen *own = QGuiApplication::screenAt(window->pos());
        window->move(keptInside(QRect(window->pos(), window->size() + frameExtra),
            (own ? own : screen)->availableGeometry())
                         .topLeft());
        return;
    }
    QList<QRect> taken;
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other != main && other->isVisible())
            taken << other->frameGeometry();
    }
    const QRect frame = placeBeside(mainFrame, window->size() + frameExtra, available,
        window->minimumSizeHint().expandedTo(window->minimumSize()) + frameExtra, taken);
    const QSize size = frame.size() - frameExtra;
    if (size != window->size())
        window->resize(size);
    window->move(frame.topLeft());
}

void setNewWindowPlacement(std::function<void(QWidget *)> placement)
{
    newWindowPlacement() = std::move(placement);
}

void placeNewWindow(QWidget *window)
{
    if (window->property(ToolWindowProperty).toBool() && newWindowPlacement())
        newWindowPlacement()(window);
}

void makeToolWindow(QWidget *window)
{
    window->setProperty(ToolWindowProperty, true);
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    // Every desktop's close key, even where the platform's list has only Ctrl+F4.
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        keys << QKeySequence(Qt::CTRL | Qt::Key_W);
    keys << QKeySequence(Qt::Key_Escape);
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, window);
        shortcut->setObjectName(QStringLiteral("closeWindow"));
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

} // namespace tintara
