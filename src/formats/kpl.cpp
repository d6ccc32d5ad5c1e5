// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/kpl.h"

#include "formats/detail.h"
#include "formats/zipping.h"

#include "color/csscolor.h"

#include <QLocale>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

namespace tintara::formats {

namespace {

using detail::Texts;

// The content of the `mimetype` entry, which writeKpl places first in the zip.
constexpr char MimeType[] = "krita/x-colorset";

// Scales an 8-bit channel to 0..1 and writes it in the shortest text that reads back as the same
// double. 255 gives "1" and 0 gives "0"; a value out of range, such as 300, is first clamped to
// 255.
QString component(int value)
{
    return QString::number(std::clamp(value, 0, 255) / 255.0, 'g', QLocale::FloatingPointShortest);
}

// Builds the XML as one string. There is one row per scheme and one column per role, which is why
// `columns` is 3. Each entry's id is the scheme's position in the document from 1 plus the
// lowercased panel name, so the Left panel of the second scheme is "2-left". Its Position uses the
// row from 0 and the role's integer value as the column. Names go through xmlAttribute before they
// enter an attribute.
QByteArray colorsetXml(const Document &document)
{
    QString xml
        = QStringLiteral(
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Colorset version=\"1.0\" name=\"")
        + detail::xmlAttribute(singleLine(document.name).trimmed())
        + QStringLiteral("\" comment=\"\" columns=\"3\" rows=\"%1\" readonly=\"false\">\n")
              .arg(document.schemes.size());
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        const NumberedScheme &scheme = document.schemes[s];
        for (Role role : Roles) {
            const color::Rgb &c = scheme.scheme.color(role);
            xml += QStringLiteral(" <ColorSetEntry name=\"")
                + detail::xmlAttribute(colorLabel(scheme, role))
                + QStringLiteral("\" id=\"%1-%2\" spot=\"false\" bitdepth=\"U8\">\n")
                      .arg(s + 1)
                      .arg(panelName(role).toLower())
                + QStringLiteral("  <RGB space=\"sRGB-elle-V2-srgbtrc.icc\" r=\"")
                + component(c.red) + QStringLiteral("\" g=\"") + component(c.green)
                + QStringLiteral("\" b=\"") + component(c.blue)
                + QStringLiteral("\"/>\n  <Position row=\"%1\" column=\"%2\"/>\n")
                      .arg(s)
                      .arg(int(role))
                + QStringLiteral(" </ColorSetEntry>\n");
        }
    }
    xml += QStringLiteral("</Colorset>\n");
    // UTF-8 matches the encoding the XML declaration states.
    return xml.toUtf8();
}

} // namespace

QByteArray writeKpl(const Document &document)
{
    return zip::zipped({{"mimetype", MimeType, true}, {"colorset.xml", colorsetXml(document)},
        {"profiles.xml", "<Profiles/>\n"}});
}

namespace {

// The inflated colorset.xml, or why it cannot be had; nothing is inflated before the limits
// are checked.
std::optional<ReadError> unzipColorset(QByteArrayView bytes, QByteArray &xml)
{
    // Filled by zip::unzipped, but only the NoModule message shows it.
    QString reason;
    // The limits are the entry count, an inflated size of MaxInputSize and the compression ratio,
    // passed in that order.
    switch (zip::unzipped(
        bytes, "colorset.xml", {KplMaxEntries, MaxInputSize, KplMaxRatio}, xml, &reason)) {
    case zip::Unzipped::Done:
        return std::nullopt;
    // A file that is no zip and a zip without colorset.xml both leave the switch and get the
    // common message below.
    case zip::Unzipped::NoZip:
    case zip::Unzipped::NoEntry:
        break;
    case zip::Unzipped::TooManyEntries:
        return ReadError::wholeFile(
            Texts::tr("the zip holds more than %1 entries, more than any palette")
                .arg(KplMaxEntries));
    case zip::Unzipped::TooLarge:
        return ReadError::wholeFile(Texts::tr("the color set would inflate to more than 16 MiB"));
    case zip::Unzipped::TooCompressed:
        return ReadError::wholeFile(
            Texts::tr("the color set would inflate to more than %1 times its size in the zip")
                .arg(KplMaxRatio));
    case zip::Unzipped::Broken:
        return ReadError::wholeFile(Texts::tr("the color set cannot be inflated"));
    case zip::Unzipped::NoModule:
        return ReadError::wholeFile(Texts::tr("Tintara cannot read zips: %1").arg(reason));
    }
    // Also reached for any result the switch does not name.
    return ReadError::wholeFile(
        Texts::tr("the file is not a Krita palette: it is no zip holding a color set"));
}

// A missing attribute reads as empty text, which fails the conversion. Infinite and NaN values are
// refused as well, so every component that comes back is finite.
std::optional<double> number(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Clamps to 0..1, scales and rounds half away from zero. For example, 0.5 gives 127.5 and then
// 128, -0.2 gives 0, and 1.3 gives 255.
int fraction255(double value)
{
    return int(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

} // namespace

ReadResult readKpl(QByteArrayView bytes)
{
    // Checked before anything is unzipped, so an oversized input costs no inflation.
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    QByteArray data;
    if (const auto error = unzipColorset(bytes, data))
        return *error;

    // Reads as a stream. `group` holds the enclosing Group's name until its end tag, and `name`
    // carries the entry's name to its color. `inEntry` and `entryHasColor` let only the first
    // color element of each ColorSetEntry count.
    QXmlStreamReader xml(data);
    Palette palette;
    detail::Remarks remarks;
    QStringList groups;
    QString group;
    QString name;
    bool inEntry = false;
    bool entryHasColor = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"Group")
                group.clear();
            else if (xml.name() == u"ColorSetEntry")
                inEntry = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView element = xml.name();
        // The first Colorset with a non-blank name gives the palette its name; later ones are
        // ignored.
        if (element == u"Colorset") {
            const QString title = attributes.value(QLatin1StringView("name")).toString().trimmed();
            if (!title.isEmpty() && !palette.name)
                palette.name = title;
            continue;
        }
        if (element == u"Group") {
            group = attributes.value(QLatin1StringView("name")).toString();
            continue;
        }
        if (element == u"ColorSetEntry") {
            inEntry = true;
            entryHasColor = false;
            name = attributes.value(QLatin1StringView("name")).toString();
            continue;
        }
        // An entry's first color definition counts; Krita writes one.
        if (!inEntry || entryHasColor || element == u"Position")
            continue;
        // The index this color will take, which is the one the remarks cite.
        const qsizetype index = palette.colors.size();
        // Reads all the named attributes or nothing. One missing or non-numeric component empties
        // the result, and that becomes the error below.
        const auto values = [&](std::initializer_list<QLatin1StringView> names) {
            std::vector<double> read;
            for (QLatin1StringView n : names) {
                const std::optional<double> v = number(attributes, n);
                if (!v)
                    return std::vector<double>();
                read.push_back(*v);
            }
            return read;
        };
        std::optional<color::CssColor> css;
        std::vector<double> v;
        bool known = true;
        const QString space = attributes.value(QLatin1StringView("space")).toString();
        // A space name containing "g10", in any case, is read as linear sRGB; anything else is
        // read as sRGB.
        if (element == u"sRGB" || element == u"RGB") {
            v = values({QLatin1StringView("r"), QLatin1StringView("g"), QLatin1StringView("b")});
            // Krita's g10 profiles are linear light.
            const bool linear = space.contains(QStringLiteral("g10"), Qt::CaseInsensitive);
            css = color::CssColor {linear ? color::CssSpace::SrgbLinear : color::CssSpace::Srgb};
        } else if (element == u"Gray") {
            v = values({QLatin1StringView("g")});
        } else if (element == u"CMYK") {
            v = values({QLatin1StringView("c"), QLatin1StringView("m"), QLatin1StringView("y"),
                QLatin1StringView("k")});
        } else if (element == u"Lab") {
            v = values({QLatin1StringView("L"), QLatin1StringView("a"), QLatin1StringView("b")});
            css = color::CssColor {color::CssSpace::Lab};
        } else if (element == u"XYZ") {
            v = values({QLatin1StringView("x"), QLatin1StringView("y"), QLatin1StringView("z")});
            css = color::CssColor {color::CssSpace::XyzD50};
        } else {
            // An unknown element inside an entry is skipped without marking the entry, so a later
            // known color in the same entry can still count.
            known = false;
        }
        if (!known)
            continue;
        // Every known branch asks for at least one component, so empty here means a component
        // failed.
        if (v.empty())
            return ReadError::atLine(xml.lineNumber(),
                Texts::tr("a component of the color \u201c%1\u201d is not a number")
                    .arg(name.left(64)));
        // Tested before the append, so at most MaxColors colors are kept and the error comes at
        // the first extra one.
        if (palette.colors.size() == MaxColors)
            return ReadError::atLine(
                xml.lineNumber(), Texts::tr("the file holds more than %L1 colors").arg(MaxColors));
        entryHasColor = true;
        color::Rgb rgb;
        if (element == u"Gray") {
            const int gray = fraction255(v[0]);
            rgb = {gray, gray, gray};
        } else if (element == u"CMYK") {
            // A naive conversion with no profile. For example, c 0, m 0.5, y 1 and k 0.2 give a
            // black factor of 0.8, and so RGB 204, 102 and 0.
            const double black = 1 - std::clamp(v[3], 0.0, 1.0);
            rgb = {fraction255((1 - std::clamp(v[0], 0.0, 1.0)) * black),
                fraction255((1 - std::clamp(v[1], 0.0, 1.0)) * black),
                fraction255((1 - std::clamp(v[2], 0.0, 1.0)) * black)};
            remarks.add(detail::approximatedCmyk(name, index));
        } else {
            // `css` was set in the RGB, Lab or XYZ branch, each of which asked for three
            // components. Plain sRGB that needs no gamut mapping gets no remark.
            css->components = {v[0], v[1], v[2]};
            const color::ScreenColor shown = color::toScreen(*css);
            rgb = shown.rgb;
            if (!color::isSrgbForm(css->space) || shown.mapped)
                remarks.add(detail::converted(name, index, css->space, shown.mapped));
        }
        palette.colors.append({name, rgb});
        // Kept parallel to palette.colors, so each color's group has the same index.
        groups.append(group);
    }
    // Reports the line where the reader stopped. Trailing full stops are removed because a reason
    // is a clause without one.
    if (xml.hasError()) {
        QString why = xml.errorString().trimmed();
        while (why.endsWith(u'.'))
            why.chop(1);
        return ReadError::atLine(
            xml.lineNumber(), Texts::tr("the file is not well-formed XML: %1").arg(why));
    }
    palette.remarks = remarks.finished();
    // Runs once all colors are read, because a scheme spans three consecutive colors and their
    // groups.
    recogniseSchemes(palette.colors, groups);
    return palette;
}

} // namespace tintara::formats
