// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/translations.h"
#include "support/testenvironment.h"
#include "toolkit/language.h"
#include "update/updatewindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include <optional>

namespace {

// Where a control draws its text: the room it has and the box the text takes, aligned in that
// room as the control aligns it. Both in the control's coordinates.
struct TextPlace
{
    QRectF room;
    QRectF text;
};

// Alignment is already visual: left means left.
QRectF aligned(Qt::Alignment alignment, const QSizeF &size, const QRectF &room)
{
    qreal x = room.left();
    if (alignment & Qt::AlignRight)
        x = room.right() - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = room.center().x() - size.width() / 2;
    qreal y = room.top();
    if (alignment & Qt::AlignBottom)
        y = room.bottom() - size.height();
    else if (alignment & Qt::AlignVCenter)
        y = room.center().y() - size.height() / 2;
    return QRectF(QPointF(x, y), size);
}

QSizeF textSize(const QFont &font, const QPaintDevice *device, const QString &text, bool rich,
    int flags, qreal wrapWidth)
{
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (flags & Qt::TextWordWrap)
            document.setTextWidth(wrapWidth);
        return {document.idealWidth(), document.size().height()};
    }
    const QFontMetricsF metrics(font, device);
    // Without word wrap the room's width plays no part; with it, lines break at that width.
    return metrics.boundingRect(QRectF(0, 0, wrapWidth, 1e6), flags, text).size();
}

std::optional<TextPlace> labelText(const QLabel *label)
{
    if (label->text().isEmpty())
        return std::nullopt;
    QRectF room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    // A frameless label has no indent of its own; a framed one indents by half an "x".
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const Qt::Alignment alignment
        = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent > 0) {
        if (alignment & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (alignment & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (alignment & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (alignment & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const int flags = int(alignment) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QSizeF size = textSize(label->font(), label, label->text(), rich, flags, room.width());
    return TextPlace {room, aligned(alignment, size, room)};
}

// The room the style leaves for a button's text: beside the indicator of a radio button or a
// check box, inside the bevel of a push button.
std::optional<TextPlace> buttonText(const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents;
    Qt::Alignment alignment;
    if (qobject_cast<const QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *push = qobject_cast<const QPushButton *>(button)) {
        contents = QStyle::SE_PushButtonContents;
        alignment = Qt::AlignCenter;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    } else {
        return std::nullopt; // tool buttons: the program's have arrows, not texts
    }
    QRectF room = button->style()->subElementRect(contents, &option, button);
    if (!option.icon.isNull())
        room.setLeft(room.left() + option.iconSize.width() + 4);
    alignment = QStyle::visualAlignment(button->layoutDirection(), alignment);
    const int flags = int(alignment) | Qt::TextShowMnemonic;
    const QSizeF size
        = textSize(button->font(), button, button->text(), false, flags, room.width());
    return TextPlace {room, aligned(alignment, size, room)};
}

// The part of a control its parents let show, in the window's coordinates: a control in a
// scroll area is cut off at the edges of the area's viewport.
QRectF shownPart(const QWidget *control, const QWidget *window)
{
    QRectF shown = QRectF(control->rect()).translated(control->mapTo(window, QPoint(0, 0)));
    for (const QWidget *parent = control->parentWidget(); parent && parent != window;
         parent = parent->parentWidget())
        shown &= QRectF(parent->rect()).translated(parent->mapTo(window, QPoint(0, 0)));
    return shown;
}

QString describe(const QWidget *window, const QWidget *control, const QString &text)
{
    return QStringLiteral("%1/%2 \"%3\"").arg(window->objectName(), control->objectName(), text);
}

QString size(const QSizeF &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

// Every text of every window fits the room its control gives it, and no two texts of a window
// are drawn over each other, in the fonts this machine has and in the language the environment
// asks for (LANGUAGE), as the program would show them.
class tst_TextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextFits_data();
    void everyTextFits();

private:
    std::unique_ptr<tintara::Translations> m_translations;
    std::unique_ptr<TestEnvironment> m_env;
};

void tst_TextFit::initTestCase()
{
    m_translations = std::make_unique<tintara::Translations>();
    // A translation that failed to load would leave the test measuring the English texts.
    QCOMPARE(m_translations->language(), tintara::uiLanguage());
}

void tst_TextFit::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void tst_TextFit::cleanup()
{
    delete tintara::updateWindow::existing(); // never shown, so never closed
    m_env.reset();
}

void tst_TextFit::everyTextFits_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : TestEnvironment::windowClassNames())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_TextFit::everyTextFits()
{
    QFETCH(QString, window);
    QWidget *shown = TestEnvironment::windowNamed(window);
    shown->ensurePolished();

    QStringList faults;
    QList<QPair<QString, QRectF>> drawn;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        control->ensurePolished();
        std::optional<TextPlace> place;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control)) {
            place = labelText(label);
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            place = buttonText(button);
            text = button->text();
        }
        if (!place)
            continue;
        const QString name = describe(shown, control, text);
        if (place->text.width() > place->room.width()
            || place->text.height() > place->room.height())
            faults << QStringLiteral("%1 needs %2, has %3")
                          .arg(name, size(place->text.size()), size(place->room.size()));
        // Only texts on screen together can be drawn over each other; a text scrolled out of
        // its area's view is not on screen.
        if (!control->isVisibleTo(shown))
            continue;
        const QRectF inWindow = place->text.translated(control->mapTo(shown, QPoint(0, 0)))
            & shownPart(control, shown);
        if (inWindow.isEmpty())
            continue;
        for (const auto &[other, otherPlace] : std::as_const(drawn)) {
            if (inWindow.intersects(otherPlace))
                faults << QStringLiteral("%1 is drawn over %2").arg(name, other);
        }
        drawn.append({name, inWindow});
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
