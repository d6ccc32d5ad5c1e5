// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/soc.h"

#include "formats/detail.h"

#include <QXmlStreamReader>

namespace tintara::formats {

using detail::Texts;

// Builds the whole table as one QString and encodes it once at the end. Each label goes through
// xmlAttribute, so quotes and angle brackets in a scheme's title or note cannot end the attribute.
QByteArray writeSoc(const Document &document)
{
    // The namespaces LibreOffice declares on its own palettes; its reader looks for the table
    // and the colors by these.
    QString xml
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<ooo:color-table"
                         " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                         " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
                         " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                         " xmlns:svg=\"http://www.w3.org/2000/svg\""
                         " xmlns:ooo=\"http://openoffice.org/2004/office\">\n");
    // Scheme by scheme, and within a scheme in Roles order, so readSoc gets the panels back in the
    // same order.
    for (const NumberedScheme &scheme : document.schemes) {
        for (Role role : Roles) {
            xml += QStringLiteral("  <draw:color draw:name=\"")
                + detail::xmlAttribute(colorLabel(scheme, role))
                + QStringLiteral("\" draw:color=\"") + detail::hexLower(scheme.scheme.color(role))
                + QStringLiteral("\"/>\n");
        }
    }
    xml += QStringLiteral("</ooo:color-table>\n");
    return xml.toUtf8();
}

// Streams through the XML without building a tree, and looks only at start elements.
ReadResult readSoc(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    // fromRawData wraps the caller's bytes without copying them, which holds because the reader
    // does not outlive this call.
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), bytes.size()));
    Palette palette;
    // Only the first start element is tested. The test is by local name, so `ooo:color-table` and
    // `office:color-table` both pass.
    bool root = true;
    while (!xml.atEnd()) {
        // End elements, text, comments and processing instructions are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root) {
            root = false;
            if (xml.name() != u"color-table")
                return ReadError::atLine(xml.lineNumber(),
                    Texts::tr("the file is not a LibreOffice palette: it holds no color table"));
            continue;
        }
        // Any other element, at any depth, is passed over.
        if (xml.name() != u"color")
            continue;
        // Tested before appending, so the file fails on its MaxColors + 1st color.
        if (palette.colors.size() == MaxColors)
            return ReadError::atLine(
                xml.lineNumber(), Texts::tr("the file holds more than %L1 colors").arg(MaxColors));
        // Attributes by their local names: files differ in the prefix and namespace of draw.
        QString name;
        // An optional, so that a missing attribute ("no value") is told apart from an empty one,
        // which fails the hex test below. A missing name leaves the name empty.
        std::optional<QString> value;
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            if (attribute.name() == u"name")
                name = attribute.value().toString();
            else if (attribute.name() == u"color")
                value = attribute.value().toString();
        }
        if (!value)
            return ReadError::atLine(xml.lineNumber(), Texts::tr("a color has no value"));
        const std::optional<color::Rgb> rgb = detail::fromHexText(value->trimmed());
        // Trimmed lengths 5 and 9 are refused even when fromHexText reads them: "#ff8000" (7)
        // passes, while "#ff800080" (9) fails.
        if (!rgb || value->trimmed().size() == 5 || value->trimmed().size() == 9)
            return ReadError::atLine(xml.lineNumber(),
                Texts::tr("\u201c%1\u201d is not a color in hex").arg(value->left(24)));
        palette.colors.append({name, *rgb});
    }
    // A parse error ends the loop, since atEnd() is then true, so the error is checked only here.
    if (xml.hasError()) {
        // Qt's reason is a sentence of its own; the message has one full stop, at its end.
        QString why = xml.errorString().trimmed();
        // Turns a reason such as "reason." into "reason", so the message keeps its single full
        // stop.
        while (why.endsWith(u'.'))
            why.chop(1);
        return ReadError::atLine(
            xml.lineNumber(), Texts::tr("the file is not well-formed XML: %1").arg(why));
    }
    // Runs once over the finished list, in file order.
    recogniseSchemes(palette.colors);
    return palette;
}

} // namespace tintara::formats
