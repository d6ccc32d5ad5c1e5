// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/fileformat.h"

#include "formats/aco.h"
#include "formats/ase.h"
#include "formats/css.h"
#include "formats/detail.h"
#include "formats/gpl.h"
#include "formats/hexlist.h"
#include "formats/kpl.h"
#include "formats/scss.h"
#include "formats/soc.h"
#include "formats/svg.h"
#include "formats/tokens.h"

#include <QLocale>

#include <algorithm>

namespace tintara::formats {

using detail::Texts;

std::optional<Format> formatForFileName(QStringView fileName)
{
    // The first format in Formats whose suffix ends the name, ignoring letter case, wins. Css and
    // TailwindCss share ".css", and Tokens and TokensHex share ".tokens.json", so the earlier one
    // in Formats is returned.
    for (Format format : Formats) {
        if (fileName.endsWith(suffix(format), Qt::CaseInsensitive))
            return format;
    }
    return std::nullopt;
}

namespace {

// Each line that says something, trimmed, until `take` returns false; blank lines and `//` or `;`
// comments say nothing.
template <typename Take> void forEachLineSaid(QByteArrayView bytes, qsizetype limit, Take take)
{
    // `limit` bounds only where a line may start; a line that starts before it is read whole. Both
    // "\n" and "\r" end a line, so "\r\n" produces an empty line that is skipped as blank.
    for (qsizetype start = 0; start < bytes.size() && start < limit;) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView line = bytes.sliced(start, end - start).trimmed();
        start = end + 1;
        // Comment markers are recognised only at the start of a trimmed line. Iteration stops as
        // soon as `take` returns false.
        if (!line.isEmpty() && !line.startsWith("//") && !line.startsWith(";") && !take(line))
            return;
    }
}

// A whole rule on one line, `#fade { color: red }`, against a color whose name holds braces.
bool isRuleOnOneLine(QByteArrayView line)
{
    // For "#fade { color: red }" the selector is "#fade" and the rest ends in '}' and holds ':',
    // so the line is a rule. For "#aabbcc kitchen {y}" the selector holds a space, so the line
    // stays a hex color with a braced name.
    const qsizetype open = line.indexOf('{');
    if (open < 0)
        return false;
    const QByteArrayView selector = line.first(open).trimmed();
    const QByteArrayView rest = line.sliced(open);
    return rest.endsWith('}') && rest.contains(':') && !selector.contains(' ')
        && !selector.contains('\t');
}

// A hex list has a color at the start of every line that says something; a brace in a name (a
// scheme named "x {y}") makes no style sheet of it.
bool isHexList(QByteArrayView bytes)
{
    // Iteration stops at the first line that is not a hex color; input with no line that says
    // anything counts as a hex list.
    bool hex = true;
    forEachLineSaid(bytes, bytes.size(), [&hex](QByteArrayView line) {
        hex = beginsWithHexColor(line) && !isRuleOnOneLine(line);
        return hex;
    });
    return hex;
}

// An object after comments of either kind: a JSON5 file often opens with a word on what it
// holds, and no style sheet, SCSS or hex list begins with a brace.
bool opensAnObject(QByteArrayView bytes)
{
    // Only the first 64 KiB are searched. An unclosed comment, or text that is nothing but
    // comments and blanks within that range, is not an object.
    const qsizetype limit = std::min(bytes.size(), qsizetype(65536));
    for (qsizetype i = 0; i < limit;) {
        const QByteArrayView rest = bytes.sliced(i);
        if (rest.startsWith("//")) {
            const qsizetype end = rest.indexOf('\n');
            if (end < 0)
                return false;
            i += end + 1;
        } else if (rest.startsWith("/*")) {
            const qsizetype end = rest.indexOf("*/", 2);
            if (end < 0)
                return false;
            i += end + 2;
        } else if (QByteArrayView(" \t\r\n").contains(rest.front())) {
            ++i;
        } else {
            return rest.front() == '{';
        }
    }
    return false;
}

} // namespace

std::optional<Format> formatForContent(QByteArrayView bytes)
{
    // The binary signatures are tested on the raw bytes, before any BOM or leading blanks are
    // removed.
    if (bytes.startsWith("ASEF"))
        return Format::Ase;
    // This is the signature of a ZIP archive, which is taken as a Krita palette.
    if (bytes.startsWith("PK\x03\x04"))
        return Format::Kpl;
    // A 16-bit version and count: a text never begins with a 0 byte.
    if (bytes.size() >= 4 && bytes[0] == 0 && (bytes[1] == 1 || bytes[1] == 2)) {
        // The two bytes are read as unsigned so that a byte of 0x80 or above cannot sign-extend
        // the count.
        const qsizetype count = (qsizetype(quint8(bytes[2])) << 8) | quint8(bytes[3]);
        if (bytes.size() >= 4 + count * (bytes[1] == 1 ? 10 : 14))
            return Format::Aco;
    }
    // The UTF-8 BOM and leading blanks are removed so that the text tests below see the first real
    // character.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    while (!bytes.isEmpty()
        && (bytes.front() == ' ' || bytes.front() == '\t' || bytes.front() == '\r'
            || bytes.front() == '\n'))
        bytes = bytes.sliced(1);
    if (bytes.startsWith("GIMP Palette"))
        return Format::Gpl;
    if (opensAnObject(bytes))
        return Format::Tokens;
    // Only the first 4 KiB are searched for "color-table"; markup without it falls through to the
    // line tests.
    if (bytes.startsWith("<")
        && bytes.first(std::min(bytes.size(), qsizetype(4096)))
               .toByteArray()
               .contains("color-table"))
        return Format::Soc;
    // The first line that says something; a file of nothing but comments says nothing.
    QByteArrayView line;
    // Returning false keeps only the first line that says something. If there is none, line stays
    // empty and every test below fails, so the result is nothing.
    forEachLineSaid(bytes, 65536, [&line](QByteArrayView said) {
        line = said;
        return false;
    });
    if (line.startsWith("$"))
        return Format::Scss;
    // "#fade {" opens a rule for an id that happens to be hex digits, and the lines after it
    // tell the two apart.
    if (beginsWithHexColor(line) && (!line.contains('{') || isHexList(bytes)))
        return Format::Hex;
    // A brace counts as CSS only on a line that neither starts with "[" nor holds "=".
    if (line.startsWith("@") || line.startsWith(":root") || line.startsWith("/*")
        || (line.contains('{') && !line.startsWith("[") && !line.contains('=')))
        return Format::Css;
    return std::nullopt;
}

std::optional<Format> formatForFilter(QStringView filter)
{
    for (Format format : Formats) {
        // The comparison is with the text fileDialogFilter builds now, translated title included,
        // so a filter only matches one made in the same language.
        if (filter == fileDialogFilter(format))
            return format;
    }
    return std::nullopt;
}

QString suffix(Format format)
{
    // The switch has no default, so a compiler can warn about an enumerator it misses; the return
    // after it is reached only for a value outside the enum.
    switch (format) {
    case Format::Gpl:
        return QStringLiteral(".gpl");
    case Format::Ase:
        return QStringLiteral(".ase");
    case Format::Css:
        return QStringLiteral(".css");
    case Format::Tokens:
    case Format::TokensHex:
        return QStringLiteral(".tokens.json");
    case Format::Soc:
        return QStringLiteral(".soc");
    case Format::Aco:
        return QStringLiteral(".aco");
    case Format::Hex:
        return QStringLiteral(".hex");
    case Format::Scss:
        return QStringLiteral(".scss");
    case Format::TailwindJs:
        return QStringLiteral(".js");
    case Format::TailwindCss:
        return QStringLiteral(".css");
    case Format::Kpl:
        return QStringLiteral(".kpl");
    case Format::Svg:
        return QStringLiteral(".svg");
    case Format::Card:
        return QStringLiteral(".png");
    }
    return {};
}

QString formatTitle(Format format)
{
    switch (format) {
    case Format::Gpl:
        return Texts::tr("GIMP palette");
    case Format::Ase:
        return Texts::tr("Adobe Swatch Exchange");
    case Format::Css:
        return Texts::tr("CSS custom properties");
    case Format::Tokens:
        return Texts::tr("Design tokens (2025)");
    case Format::TokensHex:
        return Texts::tr("Design tokens (hex)");
    case Format::Soc:
        return Texts::tr("LibreOffice palette");
    case Format::Aco:
        return Texts::tr("Adobe Color Swatch");
    case Format::Hex:
        return Texts::tr("Hex color list");
    case Format::Scss:
        return Texts::tr("SCSS variables");
    case Format::TailwindJs:
        return Texts::tr("Tailwind configuration");
    case Format::TailwindCss:
        return Texts::tr("Tailwind 4 theme");
    case Format::Kpl:
        return Texts::tr("Krita palette");
    case Format::Svg:
        return Texts::tr("SVG swatch sheet");
    case Format::Card:
        return Texts::tr("PNG scheme card");
    }
    return {};
}

QString commandName(Format format)
{
    switch (format) {
    case Format::Gpl:
        return QStringLiteral("gpl");
    case Format::Ase:
        return QStringLiteral("ase");
    case Format::Css:
        return QStringLiteral("css");
    case Format::Tokens:
        return QStringLiteral("tokens");
    case Format::TokensHex:
        return QStringLiteral("tokens-hex");
    case Format::Soc:
        return QStringLiteral("soc");
    case Format::Aco:
        return QStringLiteral("aco");
    case Format::Hex:
        return QStringLiteral("hex");
    case Format::Scss:
        return QStringLiteral("scss");
    case Format::TailwindJs:
        return QStringLiteral("tailwind-js");
    case Format::TailwindCss:
        return QStringLiteral("tailwind-css");
    case Format::Kpl:
        return QStringLiteral("kpl");
    case Format::Svg:
        return QStringLiteral("svg");
    case Format::Card:
        return QStringLiteral("card");
    }
    return {};
}

QString fileDialogFilter(Format format)
{
    // For example, "GIMP palette (*.gpl)".
    return formatTitle(format) + QStringLiteral(" (*") + suffix(format) + u')';
}

QString formatList(bool readable)
{
    QStringList kinds;
    for (Format format : Formats) {
        if (readable && !canRead(format))
            continue;
        // Both forms of design tokens are one kind of file, and a Tailwind theme is CSS.
        if (format == Format::TokensHex || (readable && format == Format::TailwindCss))
            continue;
        const QString title
            = format == Format::Tokens ? Texts::tr("design tokens") : formatTitle(format);
        kinds.append(title + QStringLiteral(" (") + suffix(format) + u')');
    }
    // The locale joins the kinds as a sentence would, with its own word for "and" before the last.
    return QLocale().createSeparatedList(kinds);
}

QStringList saveFilters(qsizetype schemes)
{
    QStringList filters;
    for (Format format : Formats) {
        // The PNG card shows one scheme (cardScheme takes the first), so it is offered only when
        // there is exactly one.
        if (format != Format::Card || schemes == 1)
            filters.append(fileDialogFilter(format));
    }
    return filters;
}

QStringList openFilters()
{
    QStringList patterns;
    QStringList filters;
    for (Format format : Formats) {
        // Both forms of design tokens are read alike, and a Tailwind theme as any style sheet:
        // each file is offered once.
        if (!canRead(format) || format == Format::TokensHex || format == Format::TailwindCss)
            continue;
        // Token files are found by what they hold, so a plain .json is offered too, and the
        // JSON5 that token sources are written in.
        const bool tokens = format == Format::Tokens;
        patterns.append(tokens ? QStringLiteral("*.json *.json5") : u'*' + suffix(format));
        filters.append(
            tokens ? Texts::tr("Design tokens (*.json *.json5)") : fileDialogFilter(format));
    }
    // The combined filter of every pattern comes first in the list.
    filters.prepend(Texts::tr("Palettes (%1)").arg(patterns.join(u' ')));
    return filters;
}

bool canRead(Format format)
{
    // These are exactly the three formats for which read() returns its "does not read" error; the
    // two functions must agree.
    return format != Format::TailwindJs && format != Format::Svg && format != Format::Card;
}

bool isBinary(Format format)
{
    return format == Format::Ase || format == Format::Aco || format == Format::Kpl
        || format == Format::Card;
}

bool isDrawn(Format format)
{
    return format == Format::Card;
}

Scheme cardScheme(const Document &document)
{
    // The document must hold a scheme; this is checked only in debug builds. The card shows the
    // first scheme under its title rather than its bare name.
    Q_ASSERT(!document.schemes.isEmpty());
    Scheme scheme = document.schemes.constFirst().scheme;
    scheme.name = schemeTitle(document.schemes.constFirst());
    return scheme;
}

QByteArray write(Format format, const Document &document, int *shortened)
{
    // The count is reset first, so callers see 0 for every format other than GIMP, the only writer
    // given the pointer.
    if (shortened)
        *shortened = 0;
    switch (format) {
    case Format::Gpl:
        return writeGpl(document, shortened);
    case Format::Ase:
        return writeAse(document);
    case Format::Css:
        return writeCss(document);
    case Format::Tokens:
        return writeTokens(document, TokenColorForm::Object);
    case Format::TokensHex:
        return writeTokens(document, TokenColorForm::Hex);
    case Format::Soc:
        return writeSoc(document);
    case Format::Aco:
        return writeAco(document);
    case Format::Hex:
        return writeHexList(document);
    case Format::Scss:
        return writeScss(document);
    case Format::TailwindJs:
        return writeTailwindConfig(document);
    case Format::TailwindCss:
        return writeTailwindTheme(document);
    case Format::Kpl:
        return writeKpl(document);
    case Format::Svg:
        return writeSvg(document);
    // A card is drawn rather than written (see isDrawn), so write returns no bytes for it.
    case Format::Card:
        break;
    }
    return {};
}

ReadResult read(Format format, QByteArrayView bytes)
{
    switch (format) {
    case Format::Gpl:
        return readGpl(bytes);
    case Format::Ase:
        return readAse(bytes);
    case Format::Tokens:
    case Format::TokensHex:
        return readTokens(bytes);
    case Format::Soc:
        return readSoc(bytes);
    case Format::Aco:
        return readAco(bytes);
    case Format::Hex:
        return readHexList(bytes);
    case Format::Scss:
        return readScss(bytes);
    case Format::Css:
    case Format::TailwindCss:
        return readCss(bytes);
    case Format::Kpl:
        return readKpl(bytes);
    case Format::TailwindJs:
    case Format::Svg:
    case Format::Card:
        break;
    }
    // TailwindJs, Svg and Card all reach this error, as does a value outside the enum.
    return ReadError::wholeFile(
        Texts::tr("Tintara writes %1 files but does not read them").arg(formatTitle(format)));
}

QString suggestedFileName(const Document &document, Format format)
{
    QString name = singleLine(document.name).trimmed();
    for (QChar &c : name) {
        // Control characters and characters that file systems reserve become '_': "Porch: 2/3"
        // becomes "Porch_ 2_3" before the suffix is added.
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    // A name of dots alone would mean the folder or its parent.
    if (name.isEmpty()
        || std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == u'.'; }))
        name = QStringLiteral("Untitled");
    return name + suffix(format);
}

} // namespace tintara::formats
