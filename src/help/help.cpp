// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/help.h"

#include "help/accessibility.h"
#include "help/textblockprinter.h"
#include "toolkit/commandrouter.h"
#include "toolkit/language.h"
#include "toolkit/platform.h"
#include "toolkit/singleinstance.h"

#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTextEdit>

namespace tintara {

namespace {

SingleInstance<Help> helpInstance;

// The print layout, in points from the top left of the page's drawing area.
constexpr qreal PageWidth = 540;
constexpr qreal PageHeight = 720;
constexpr QPointF BodyTopLeft(36, 36);
constexpr qreal BodyWidth = PageWidth - 48;
constexpr qreal BodyHeight = PageHeight - 48;
constexpr QPointF PageNumberAt(40, 720);
constexpr QPointF TimeStampAt(100, 720);

// The painter's units are points, so a font of n points is n units high.
QFont printFont(const QString &family, bool bold)
{
    QFont font(family);
    font.setPixelSize(10);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    // Unhinted metrics, so the lines measured for the layout are the lines the printer draws.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawFooter(QPainter &painter, int page, const QString &timeStamp)
{
    painter.setFont(printFont(QStringLiteral("Arial"), false));
    painter.drawText(PageNumberAt, Help::tr("page %1").arg(page));
    painter.drawText(TimeStampAt, timeStamp);
}

} // namespace

Help::Help()
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Help"));
    // A plain document window: close box, neither minimize nor maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    CommandRouter::instance().installMenuBar(this, QStringLiteral("MenuBar2"));
    CommandRouter::instance().addWindowHandler(
        this, QStringLiteral("FilePrintHelp"), [this] { return FilePrintHelp_Action(); });

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(523, 551);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    TextArea1 = new QTextEdit(content);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(20, 15, 483, 516);
    TextArea1->setAcceptRichText(false);
    TextArea1->setReadOnly(false);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setFrameShape(QFrame::StyledPanel);
    // Black on white, and no selection shown while the window is not in front.
    QPalette palette = TextArea1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    TextArea1->setPalette(palette);
    TextArea1->setPlainText(helpText());
    TextArea1->installEventFilter(this);
    nameForAccessibility(*this);
}

bool Help::eventFilter(QObject *watched, QEvent *event)
{
    // Tab never goes into the text. Qt would type it when no other control can take the focus,
    // and the text area is this window's only control.
    if (watched == TextArea1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextPrevChild(
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

Help *Help::instance()
{
    return helpInstance.get();
}

Help *Help::existing()
{
    return helpInstance.existing();
}

QString Help::helpText()
{
    // In the language of the program's other texts; English is the text they are written from.
    const QString language = uiLanguage();
    QFile file(language == u"en" ? QStringLiteral(":/help/helptext.txt")
                                 : QStringLiteral(":/help/helptext_%1.txt").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // "{Item}" stands for the shortcut of a main menu bar item as this desktop writes it
    // (Ctrl+L, or ⌘L on macOS), so the text always names the keys that work. An item without
    // a shortcut keeps its braces, for the tests to find.
    static const QRegularExpression command(QStringLiteral("\\{(\\w+)\\}"));
    qsizetype from = 0;
    for (QRegularExpressionMatch match; (match = command.match(text, from)).hasMatch();) {
        const QString keys = CommandRouter::instance()
                                 .shortcut(QStringLiteral("MenuBar1"), match.captured(1))
                                 .toString(QKeySequence::NativeText);
        if (keys.isEmpty()) {
            from = match.capturedEnd();
            continue;
        }
        text.replace(match.capturedStart(), match.capturedLength(), keys);
        from = match.capturedStart() + keys.size();
    }
    return text;
}

bool Help::FilePrintHelp_Action()
{
    return printHelp();
}

bool printHelp()
{
    Platform &platform = Platform::current();
    const QDateTime now = platform.now();
    const QLocale locale;
    const QString timeStamp = locale.toString(now.time(), QLocale::ShortFormat)
        + QStringLiteral(", ") + locale.toString(now.date(), QLocale::ShortFormat);
    int page = 1;

    // The platform opens the dialog on a portrait page.
    if (std::unique_ptr<QPagedPaintDevice> printer = platform.printDialog()) {
        QPainter painter;
        if (painter.begin(printer.get())) {
            const qreal pointsToDevice = printer->logicalDpiY() / 72.0;
            painter.scale(pointsToDevice, pointsToDevice);
            painter.setPen(Qt::black);
            const QFont body = printFont(QStringLiteral("Courier"), true);
            painter.setFont(body);

            // Always the help window's text, edits included, whichever window asked.
            TextBlockPrinter blocks(
                Help::instance()->TextArea1->toPlainText(), body, BodyWidth, printer.get());
            while (blocks.hasMore()) {
                blocks.drawBlock(&painter, BodyTopLeft, BodyHeight);
                if (blocks.hasMore()) {
                    drawFooter(painter, page, timeStamp);
                    painter.setFont(body);
                    ++page;
                    printer->newPage();
                }
            }
            drawFooter(painter, page, timeStamp);
            painter.end();
        }
    }

    Help::instance()->close();
    return true;
}

} // namespace tintara
