// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/scales.h"

#include "formats/ase.h"
#include "formats/css.h"
#include "formats/detail.h"
#include "formats/gpl.h"
#include "formats/tokens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace tintara::formats {

namespace {

using color::ScaleSize;
using color::ScaleStepNames;

// Three panel scales plus the neutral one; scaleName treats indices 0 to 2 as panels and 3 as
// "Neutral", and every writer loops over all four.
constexpr int ScaleCount = 4;

// A `//` comment's text, one line; JavaScript also ends a line at U+2028 and U+2029.
QString lineComment(const QString &text)
{
    // singleLine comes first, then the two Unicode separators are blanked, so the text cannot end
    // the `//` comment early in JavaScript.
    QString safe = singleLine(text);
    for (QChar &c : safe) {
        if (c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    }
    return safe;
}

// A JSON string literal, escaped as JSON requires.
QString jsonString(const QString &text)
{
    // Wrapping the text in a one-element array lets Qt do the escaping: `a"b` becomes `["a\"b"]`,
    // and slicing off the two brackets leaves `"a\"b"` with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

QString hex(const color::Rgb &c)
{
    return detail::hexLower(c);
}

// Names a step for palettes, for example scale 0, step 0 gives "Top 50".
QString label(int scale, int step)
{
    return scaleName(scale) + u' ' + QString::number(ScaleStepNames[step]);
}

// Custom properties in `block`, each named `--<prefix><scale>-<step>`.
QByteArray writeProperties(
    const ScaleDocument &document, const QString &block, const QString &prefix)
{
    // `@charset` must be the very first line, and it ends at the first "\n"; writeWithScales
    // depends on that to drop it when joining with a scheme's CSS.
    QString text = QStringLiteral("@charset \"UTF-8\";\n/* ")
        + cssCommentText(scalesTitle(document)) + QStringLiteral(" */\n") + block
        + QStringLiteral(" {\n");
    for (int s = 0; s < ScaleCount; ++s) {
        // A blank line separates scales, but none comes before the first.
        if (s > 0)
            text += u'\n';
        text += QStringLiteral("  /* ") + scaleName(s) + QStringLiteral(" */\n");
        for (int i = 0; i < ScaleSize; ++i)
            text += QStringLiteral("  --") + prefix + stepSlug(s, i) + QStringLiteral(": ")
                + hex(document.scales[s].steps[i].rgb) + QStringLiteral(";\n");
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

QByteArray writeScss(const ScaleDocument &document)
{
    // Each step becomes a variable named by stepSlug, such as `$top-50`.
    QString text = QStringLiteral("// ") + lineComment(scalesTitle(document)) + u'\n';
    for (int s = 0; s < ScaleCount; ++s) {
        text += QStringLiteral("\n// ") + scaleName(s) + u'\n';
        for (int i = 0; i < ScaleSize; ++i)
            text += u'$' + stepSlug(s, i) + QStringLiteral(": ")
                + hex(document.scales[s].steps[i].rgb) + QStringLiteral(";\n");
    }
    return text.toUtf8();
}

QByteArray writeTailwindConfig(const ScaleDocument &document)
{
    // The opening must end with `      colors: {\n`, because writeWithScales cuts there to splice
    // these entries into a scheme's configuration.
    QString text = QStringLiteral("// ") + lineComment(scalesTitle(document))
        + QStringLiteral("\n/** @type {import('tailwindcss').Config} */\n"
                         "module.exports = {\n  theme: {\n    extend: {\n      colors: {\n");
    for (int s = 0; s < ScaleCount; ++s) {
        text += QStringLiteral("        ") + scaleName(s).toLower() + QStringLiteral(": {\n");
        for (int i = 0; i < ScaleSize; ++i)
            text += QStringLiteral("          ") + QString::number(ScaleStepNames[i])
                + QStringLiteral(": '") + hex(document.scales[s].steps[i].rgb)
                + QStringLiteral("',\n");
        text += QStringLiteral("        },\n");
    }
    // This closing must stay byte-for-byte equal to TailwindColorsEnd, or the splice in
    // writeWithScales finds no marker.
    text += QStringLiteral("      },\n    },\n  },\n};\n");
    return text.toUtf8();
}

QString component(int value)
{
    // Each channel is clamped to 0–255 and scaled to 0–1 in its shortest round-trip form, so 255
    // gives "1" and 51 gives "0.2".
    return QString::number(std::clamp(value, 0, 255) / 255.0, 'g', QLocale::FloatingPointShortest);
}

QByteArray writeTokens(const ScaleDocument &document, TokenColorForm form)
{
    // The root's description comes first, and each scale member is opened with `,\n  "`.
    // writeWithScales slices at the first such sequence to drop this description, which jsonString
    // keeps free of raw line ends.
    QString json
        = QStringLiteral("{\n  \"$description\": ") + jsonString(tokenText(scalesTitle(document)));
    for (int s = 0; s < ScaleCount; ++s) {
        json += QStringLiteral(",\n  \"") + scaleName(s).toLower()
            + QStringLiteral("\": {\n    \"$description\": \"") + scaleName(s) + u'"';
        for (int i = 0; i < ScaleSize; ++i) {
            const color::Rgb &c = document.scales[s].steps[i].rgb;
            json += QStringLiteral(",\n    \"") + QString::number(ScaleStepNames[i])
                + QStringLiteral("\": {\n      \"$type\": \"color\",\n      \"$value\": ");
            // The hex form gives a plain string. The object form gives sRGB components plus a hex
            // fallback.
            if (form == TokenColorForm::Hex) {
                json += u'"' + hex(c) + u'"';
            } else {
                json += QStringLiteral("{\n        \"colorSpace\": \"srgb\",\n"
                                       "        \"components\": [")
                    + component(c.red) + QStringLiteral(", ") + component(c.green)
                    + QStringLiteral(", ") + component(c.blue)
                    + QStringLiteral("],\n        \"hex\": \"") + hex(c)
                    + QStringLiteral("\"\n      }");
            }
            // Closes one step's token. The comma before the next member is written when that
            // member opens, so no trailing comma appears.
            json += QStringLiteral("\n    }");
        }
        json += QStringLiteral("\n  }");
    }
    // The root closes with `\n}\n`; writeWithScales strips exactly this closing from a scheme's
    // tokens before appending.
    json += QStringLiteral("\n}\n");
    return json.toUtf8();
}

QByteArray writeGpl(const ScaleDocument &document)
{
    // The title is the only text of any length: cut to the line GIMP's readers take.
    QString text = QStringLiteral("GIMP Palette\nName: ")
        + detail::fittedUtf8(scalesTitle(document), GplLineLimit - 7)
        + QStringLiteral("\nColumns: 11\n#\n");
    for (int s = 0; s < ScaleCount; ++s) {
        for (int i = 0; i < ScaleSize; ++i) {
            const color::Rgb &c = document.scales[s].steps[i].rgb;
            // Right-aligns each channel in three columns, so 5 becomes "  5".
            const auto decimal3 = [](int v) { return QString::number(v).rightJustified(3, u' '); };
            text += decimal3(c.red) + u' ' + decimal3(c.green) + u' ' + decimal3(c.blue) + u'\t'
                + label(s, i) + u'\n';
        }
    }
    return text.toUtf8();
}

QList<AseGroup> scaleGroups(const ScaleDocument &document)
{
    QList<AseGroup> groups;
    for (int s = 0; s < ScaleCount; ++s) {
        // Each scale becomes one ASE group named like the scale, with its steps labelled as in
        // "Top 50".
        AseGroup group {scaleName(s), {}};
        for (int i = 0; i < ScaleSize; ++i)
            group.colors.append({label(s, i), document.scales[s].steps[i].rgb});
        groups.append(group);
    }
    return groups;
}

QByteArray writeAse(const ScaleDocument &document)
{
    // ASE is binary, so scales become groups handed to the shared group writer, not text.
    return formats::writeAse(scaleGroups(document));
}

QByteArray writeHexList(const ScaleDocument &document)
{
    QString text;
    for (int s = 0; s < ScaleCount; ++s) {
        for (int i = 0; i < ScaleSize; ++i)
            text += hex(document.scales[s].steps[i].rgb).toUpper() + u'\t' + label(s, i) + u'\n';
    }
    return text.toUtf8();
}

// The bytes after the first `marker`; before the last.
QByteArray after(const QByteArray &bytes, QByteArrayView marker)
{
    const qsizetype at = bytes.indexOf(marker);
    // Callers pass only markers that the writers above always emit.
    Q_ASSERT(at >= 0);
    return bytes.sliced(at + marker.size());
}

QByteArray before(const QByteArray &bytes, QByteArrayView marker)
{
    const qsizetype at = bytes.lastIndexOf(marker);
    Q_ASSERT(at >= 0);
    return bytes.first(at);
}

// A scheme whose group would clash with a scale's group, renamed.
Document apartFromScales(Document document)
{
    // The document is a copy, so renaming here leaves the caller's document as it was.
    for (NumberedScheme &scheme : document.schemes) {
        for (int s = 0; s < ScaleCount; ++s) {
            // A scheme whose CSS name is "top", "left", "right" or "neutral" would share a group
            // key with a scale. Its title gains " scheme", and checking stops at the first match.
            if (cssName(scheme) == scaleName(s).toLower()) {
                scheme.scheme.name = schemeTitle(scheme) + QStringLiteral(" scheme");
                break;
            }
        }
    }
    return document;
}

// Used with before(), which finds the last occurrence: the configuration's closing after the
// colors object.
constexpr QByteArrayView TailwindColorsEnd = "      },\n    },\n  },\n};\n";

} // namespace

QString scalesFilter(Format format)
{
    // formatForScalesFilter compares against this same text, so both always agree under any
    // translation.
    return detail::Texts::tr("%1 with color scales (*%2)").arg(formatTitle(format), suffix(format));
}

QStringList scalesFilters()
{
    QStringList filters;
    // Filters follow the order of Formats, skipping formats without scales.
    for (Format format : Formats) {
        if (takesScales(format))
            filters.append(scalesFilter(format));
    }
    return filters;
}

std::optional<Format> formatForScalesFilter(QStringView filter)
{
    for (Format format : Formats) {
        if (takesScales(format) && filter == scalesFilter(format))
            return format;
    }
    return std::nullopt;
}

std::optional<QByteArray> writeWithScales(
    Format format, const Document &document, const ScaleDocument &scales, int *shortened)
{
    // Formats without scales return nothing before the scheme is written at all.
    const std::optional<QByteArray> scaleBytes = writeScales(format, scales);
    if (!scaleBytes)
        return std::nullopt;
    // Only these formats key groups by name, so only they need the renaming.
    const bool grouped
        = format == Format::Tokens || format == Format::TokensHex || format == Format::TailwindJs;
    const QByteArray scheme
        = write(format, grouped ? apartFromScales(document) : document, shortened);
    switch (format) {
    case Format::Css:
    case Format::TailwindCss:
        // One `@charset`, at the very start, as CSS allows.
        return scheme + '\n' + after(*scaleBytes, "\n");
    case Format::Scss:
        return scheme + '\n' + *scaleBytes;
    case Format::Hex:
        // Both parts are plain lines with no header, so they join as they are.
        return scheme + *scaleBytes;
    case Format::Gpl:
        // The scheme's header, then the steps' lines.
        return scheme + after(*scaleBytes, "\n#\n");
    case Format::Ase: {
        // Rebuilt from the document: one group per scheme with a color per role, then the scale
        // groups, all in a single binary file.
        QList<AseGroup> groups;
        for (const NumberedScheme &numbered : document.schemes) {
            AseGroup group {schemeTitle(numbered), {}};
            for (Role role : Roles)
                group.colors.append({colorLabel(numbered, role), numbered.scheme.color(role)});
            groups.append(group);
        }
        return formats::writeAse(groups + scaleGroups(scales));
    }
    case Format::Tokens:
    case Format::TokensHex:
        // The scales' groups after the scheme's, in the scheme's root object; the scales' own
        // description, on the root's first line, gives way to the scheme's.
        // A JSON string holds no line end, so the first member after the description begins
        // at the first comma that ends a line.
        return before(scheme, "\n}\n") + scaleBytes->sliced(scaleBytes->indexOf(",\n  \""));
    case Format::TailwindJs:
        // The scales' entries join the scheme's in theme.extend.colors.
        return before(scheme, TailwindColorsEnd) + after(*scaleBytes, "      colors: {\n");
    case Format::Soc:
    case Format::Aco:
    case Format::Kpl:
    case Format::Svg:
    case Format::Card:
        break;
    }
    return std::nullopt;
}

ScaleDocument scaleDocument(const Scheme &scheme, int number, const color::ScaleOptions &options)
{
    // The title is built as schemeTitle gives it for a numbered scheme, so it matches the scheme's
    // other exports.
    return {schemeTitle({number, scheme}), options.background,
        color::schemeScales(scheme.colors, options)};
}

QString scaleName(int scale)
{
    // 0 to 2 name the panels in Roles order, and anything else is "Neutral".
    return scale < 3 ? panelName(Roles[scale]) : QStringLiteral("Neutral");
}

QString stepSlug(int scale, int step)
{
    // For example, stepSlug(3, 0) gives "neutral-50".
    return scaleName(scale).toLower() + u'-' + QString::number(ScaleStepNames[step]);
}

QString scalesTitle(const ScaleDocument &document)
{
    // The title is flattened to one line and trimmed before the en dash and the background's
    // lower-case hex are added.
    return singleLine(document.title).trimmed() + QStringLiteral(" \u2013 color scales on ")
        + hex(document.background);
}

bool takesScales(Format format)
{
    // This list must match the cases where writeScales returns bytes, since the filters and
    // writeWithScales rely on it.
    switch (format) {
    case Format::Gpl:
    case Format::Ase:
    case Format::Css:
    case Format::Tokens:
    case Format::TokensHex:
    case Format::Hex:
    case Format::Scss:
    case Format::TailwindJs:
    case Format::TailwindCss:
        return true;
    case Format::Soc:
    case Format::Aco:
    case Format::Kpl:
    case Format::Svg:
    case Format::Card:
        return false;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

std::optional<QByteArray> writeScales(Format format, const ScaleDocument &document)
{
    switch (format) {
    case Format::Gpl:
        return writeGpl(document);
    case Format::Ase:
        return writeAse(document);
    case Format::Css:
        // Plain custom properties give `--top-50`. Tailwind's `color-` prefix gives
        // `--color-top-50`.
        return writeProperties(document, QStringLiteral(":root"), QString());
    case Format::TailwindCss:
        return writeProperties(document, QStringLiteral("@theme"), QStringLiteral("color-"));
    case Format::Tokens:
        return writeTokens(document, TokenColorForm::Object);
    case Format::TokensHex:
        return writeTokens(document, TokenColorForm::Hex);
    case Format::Hex:
        return writeHexList(document);
    case Format::Scss:
        return writeScss(document);
    case Format::TailwindJs:
        return writeTailwindConfig(document);
    case Format::Soc:
    case Format::Aco:
    case Format::Kpl:
    case Format::Svg:
    case Format::Card:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace tintara::formats
