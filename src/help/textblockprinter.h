// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPointF;

namespace tintara {

/**
 * Prints a plain text in blocks of a fixed width, one block per page: the text is wrapped to the
 * width once, and each block takes as many of the remaining lines as fit its height.
 *
 * Lines break at word boundaries; a word longer than a line is broken inside. Every character of
 * the text is printed, in order, and the empty lines between paragraphs are kept.
 */
class TextBlockPrinter
{
public:
    /** Wraps text in font to width, with the metrics of device (null: the screen's). */
    TextBlockPrinter(
        const QString &text, const QFont &font, qreal width, QPaintDevice *device = nullptr);
    ~TextBlockPrinter();

    /** Whether some text has not been drawn yet. */
    bool hasMore() const { return m_next < m_lines.size(); }

    /**
     * Draws the next lines that fit into height below topLeft and returns the part of the text
     * they hold, line ends included. A block holds at least one line, so printing always moves
     * on, even when a single line is higher than the block.
     */
    QString drawBlock(QPainter *painter, const QPointF &topLeft, qreal height);

private:
    struct Line
    {
        QTextLayout *layout;
        int index;
    };

    std::vector<std::unique_ptr<QTextLayout>> m_paragraphs;
    std::vector<Line> m_lines;
    size_t m_next = 0;
};

} // namespace tintara
