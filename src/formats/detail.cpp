// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/detail.h"

#include <QtEndian>

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>

namespace tintara::formats::detail {

ReadError tooLarge()
{
    return ReadError::wholeFile(Texts::tr("the file is larger than 16 MiB"));
}

// Past MaxRemarks a remark is only counted, so finished() can sum up the rest in a single "And N
// more." line instead of growing the list.
void Remarks::add(const QString &remark)
{
    if (m_remarks.size() < MaxRemarks)
        m_remarks.append(remark);
    else
        ++m_more;
}

QStringList Remarks::finished() const
{
    QStringList remarks = m_remarks;
    // The count is held to INT_MAX because `%n` takes an int.
    if (m_more > 0)
        remarks.append(
            Texts::tr("And %n more.", nullptr, int(std::min<qsizetype>(m_more, INT_MAX))));
    return remarks;
}

// An unnamed color is numbered from one: index 0 gives "Color 1".
QString remarkName(const QString &name, qsizetype index)
{
    if (name.isEmpty())
        return Texts::tr("Color %1").arg(index + 1);
    return Texts::tr("\u201c%1\u201d", "a color's name in quotes").arg(name);
}

QString converted(const QString &name, qsizetype index, color::CssSpace space, bool mapped)
{
    const QString who = remarkName(name, index);
    if (mapped)
        return Texts::tr("%1 is converted from %2 and brought into the sRGB gamut: the screen "
                         "cannot show it as it is.")
            .arg(who, color::cssSpaceTitle(space));
    return Texts::tr("%1 is converted from %2 to sRGB.").arg(who, color::cssSpaceTitle(space));
}

QString approximatedCmyk(const QString &name, qsizetype index)
{
    return Texts::tr("%1 is a CMYK color: its sRGB is an estimate, as printed it may differ.")
        .arg(remarkName(name, index));
}

QString alphaDropped(const QString &name, qsizetype index, double alpha)
{
    // The opacity is a whole percent in the user's locale: alpha 0.5 gives "50%", and 0.994 gives
    // "99%".
    return Texts::tr("%1: its opacity of %2% is left out; Tintara takes the color as opaque.")
        .arg(remarkName(name, index), QLocale().toString(alpha * 100, 'f', 0));
}

// Names used once are kept as they are, and each repeated one is decorated until it matches no
// name yet taken. With names ["kitchen", "kitchen", "kitchen-3"] and numbers [3, 5, 2] under
// numberedName, the first becomes "kitchen-3-2" because "kitchen-3" is reserved, the second
// "kitchen-5", and the third stays "kitchen-3". A missing number reads as 0.
QStringList uniqueNames(
    const QStringList &names, const QList<int> &numbers, const Decoration &decorate)
{
    QHash<QString, int> uses;
    for (const QString &name : names)
        ++uses[name];
    // The names only one scheme has are reserved first, so a decorated name never takes them.
    QSet<QString> taken;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        if (it.value() == 1)
            taken.insert(it.key());
    }
    QStringList unique;
    unique.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (uses.value(names[i]) == 1) {
            unique.append(names[i]);
            continue;
        }
        QString candidate;
        // The loop ends only because decorate yields a different name for each attempt, as
        // numberedName does.
        for (int attempt = 1;; ++attempt) {
            candidate = decorate(names[i], numbers.value(i), attempt);
            if (!taken.contains(candidate))
                break;
        }
        // Taking the chosen name keeps two schemes with the same name and number apart: both
        // numbered 0 give "x-0", then "x-0-2".
        taken.insert(candidate);
        unique.append(candidate);
    }
    return unique;
}

// The text is returned as it is when its UTF-8 fits in `bytes`. Otherwise the longest run of whole
// graphemes that fits with the three-byte ellipsis is kept, so no character or accent is split.
QString fittedUtf8(const QString &text, qsizetype bytes)
{
    // The bytes of each UTF-16 unit in UTF-8: a surrogate pair takes four, and a lone surrogate
    // the three of the replacement character it becomes.
    const auto utf8Size = [&text](qsizetype i) -> qsizetype {
        const QChar c = text[i];
        if (c.unicode() < 0x80)
            return 1;
        if (c.unicode() < 0x800)
            return 2;
        // Each half of a valid pair counts two, so the pair adds up to its four UTF-8 bytes.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            return 2;
        if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
            return 2;
        return 3;
    };
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        size += utf8Size(i);
    if (size <= bytes)
        return text;

    const QString ellipsis = QStringLiteral("\u2026");
    // Three bytes are set aside for U+2026.
    const qsizetype room = bytes - 3;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    qsizetype used = 0;
    qsizetype position = 0;
    // toNextBoundary gives -1 past the end, which stops the loop.
    for (qsizetype next = graphemes.toNextBoundary(); next > 0 && next <= text.size();
         next = graphemes.toNextBoundary()) {
        for (qsizetype i = position; i < next; ++i)
            used += utf8Size(i);
        if (used > room)
            break;
        fits = next;
        position = next;
    }
    // A cut never leaves spaces before the ellipsis.
    QString cut = text.first(fits);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    // With "Grün Küche" (12 bytes) and bytes 8, room is 5: "Grün" uses 5, the space would make 6,
    // so the result is "Grün…". With bytes below 3, not even the ellipsis fits, and the result is
    // empty.
    return room >= 0 ? cut + ellipsis : QString();
}

QString hexLower(const color::Rgb &color)
{
    return u'#' + color::Rgb::clamped(color.red, color.green, color.blue).hex().toLower();
}

namespace {

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

} // namespace

std::optional<color::Rgb> fromHexText(QStringView text)
{
    // A leading `#` is required. The four- and eight-digit forms lose their alpha digits: "#abcd"
    // reads as aabbcc, and "#11223344" as 112233.
    if (!text.startsWith(u'#'))
        return std::nullopt;
    text = text.sliced(1);
    if (!std::all_of(text.begin(), text.end(), isHexDigit))
        return std::nullopt;
    if (text.size() == 3 || text.size() == 4) {
        const QChar doubled[6] = {text[0], text[0], text[1], text[1], text[2], text[2]};
        return color::Rgb::fromHex(QStringView(doubled, 6));
    }
    if (text.size() == 6 || text.size() == 8)
        return color::Rgb::fromHex(text.first(6));
    return std::nullopt;
}

QString tagSafe(QString text)
{
    // A `<` is replaced only when followed by `/` or `!`, so a `<` that ends the text is kept.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'<' && (text[i + 1] == u'/' || text[i + 1] == u'!'))
            text[i] = QChar(0xFF1C);
    }
    return text;
}

QString numberedName(const QString &name, int number, int attempt)
{
    // ("kitchen", 3, 1) gives "kitchen-3", and attempt 2 gives "kitchen-3-2".
    QString decorated = name + u'-' + QString::number(number);
    if (attempt > 1)
        decorated += u'-' + QString::number(attempt);
    return decorated;
}

QString commentSafe(QString text)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'/' && text[i - 1] == u'*')
            text[i] = QChar(0x2215);
    }
    return tagSafe(text);
}

QString commentPlain(QString text)
{
    // This reverses commentSafe, but only where the mark still follows a `*` or precedes `/` or
    // `!`; a U+2215 or U+FF1C anywhere else stays as it is.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0x2215) && i > 0 && text[i - 1] == u'*')
            text[i] = u'/';
        else if (text[i] == QChar(0xFF1C) && i + 1 < text.size()
            && (text[i + 1] == u'/' || text[i + 1] == u'!'))
            text[i] = u'<';
    }
    return text;
}

QString xmlAttribute(const QString &text)
{
    QString xml;
    xml.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            xml += QStringLiteral("&amp;");
            break;
        case u'<':
            xml += QStringLiteral("&lt;");
            break;
        case u'>':
            xml += QStringLiteral("&gt;");
            break;
        case u'"':
            xml += QStringLiteral("&quot;");
            break;
        // Tab, LF and CR go out as character references, since XML attribute normalisation would
        // otherwise turn them into spaces.
        case u'\t':
            xml += QStringLiteral("&#9;");
            break;
        case u'\n':
            xml += QStringLiteral("&#10;");
            break;
        case u'\r':
            xml += QStringLiteral("&#13;");
            break;
        default:
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                xml += c;
                xml += text[++i];
            } else if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() >= 0xFFFE) {
                xml += QChar(QChar::ReplacementCharacter);
            } else {
                xml += c;
            }
        }
    }
    return xml;
}

void appendU16(QByteArray &bytes, quint16 value)
{
    // Writes the most significant byte first: 0x0102 becomes the bytes 01 02.
    const quint16 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char *>(&big), 2);
}

void appendU32(QByteArray &bytes, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char *>(&big), 4);
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    // Only spaces and tabs are blanks; CR and LF are kept.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

bool namesOneScheme(const QString &top, const QString &left, const QString &right)
{
    if (!top.endsWith(u"-top"))
        return false;
    // "kitchen-top" leaves the stem "kitchen-", so left and right must be "kitchen-left" and
    // "kitchen-right"; "color-kitchen-top" works the same way.
    const QString stem = top.chopped(3);
    return left == stem + QStringLiteral("left") && right == stem + QStringLiteral("right");
}

} // namespace tintara::formats::detail
