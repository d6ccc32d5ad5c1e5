// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/textblockprinter.h"

#include <QPainter>
#include <QTextOption>

namespace tintara {

TextBlockPrinter::TextBlockPrinter(
    const QString &text, const QFont &font, qreal width, QPaintDevice *device)
{
    if (text.isEmpty())
        return;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The text area separates lines with LF; older help files used CR.
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normalized.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    normalized.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // Every paragraph is laid out on its own, so an empty one still takes a line of its own.
    const QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font, device);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
            line.setLineWidth(width);
        layout->endLayout();
        for (int i = 0; i < layout->lineCount(); ++i)
            m_lines.push_back({layout.get(), i});
        m_paragraphs.push_back(std::move(layout));
    }
}

TextBlockPrinter::~TextBlockPrinter() = default;

QString TextBlockPrinter::drawBlock(QPainter *painter, const QPointF &topLeft, qreal height)
{
    QString drawn;
    qreal used = 0;
    while (hasMore()) {
        const Line &line = m_lines[m_next];
        const QTextLine textLine = line.layout->lineAt(line.index);
        if (used > 0 && used + textLine.height() > height)
            break;
        // Each line is placed by its own top, whatever its position in its paragraph's layout.
        textLine.draw(painter, topLeft + QPointF(0, used) - textLine.position());
        used += textLine.height();
        drawn += line.layout->text().mid(textLine.textStart(), textLine.textLength());
        ++m_next;
        const bool paragraphEnds = line.index == line.layout->lineCount() - 1;
        if (paragraphEnds && hasMore())
            drawn += QLatin1Char('\n');
    }
    return drawn;
}

} // namespace tintara
