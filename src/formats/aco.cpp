// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/aco.h"

#include "formats/detail.h"

#include "color/csscolor.h"

#include <QtEndian>

#include <array>
#include <cmath>

namespace tintara::formats {

namespace {

using detail::appendU16;
using detail::appendU32;
using detail::Texts;

// The color spaces of a swatch, as the format numbers them.
enum Space : quint16 {
    // Of these spaces, readAco converts Rgb, Hsb, Cmyk, WideCmyk, Lab and Grayscale; the book
    // spaces and any unlisted number fall to its default branch and are left out with a remark.
    Rgb = 0,
    Hsb = 1,
    Cmyk = 2,
    Pantone = 3,
    Focoltone = 4,
    Trumatch = 5,
    Toyo = 6,
    Lab = 7,
    Grayscale = 8,
    WideCmyk = 9,
    Hks = 10,
};

// Writes one 10-byte swatch: space 0, three components scaled by 257 so that 255 becomes 65535 and
// 128 becomes 32896, and a fourth value of 0, since every swatch carries four. Clamping first
// keeps a component out of range from wrapping the quint16.
void appendRgb(QByteArray &bytes, const color::Rgb &c)
{
    const color::Rgb held = color::Rgb::clamped(c.red, c.green, c.blue);
    appendU16(bytes, Rgb);
    for (int component : {held.red, held.green, held.blue})
        appendU16(bytes, quint16(component * 257));
    appendU16(bytes, 0);
}

} // namespace

QByteArray writeAco(const Document &document)
{
    QList<NamedColor> colors;
    for (const NumberedScheme &scheme : document.schemes) {
        for (Role role : Roles) {
            // The count is written as a quint16, so a larger document keeps its first AcoMaxColors
            // colors, in scheme order and then role order.
            if (colors.size() < AcoMaxColors)
                colors.append({colorLabel(scheme, role), scheme.scheme.color(role)});
        }
    }
    QByteArray bytes;
    // Version 1 for the readers that know no other, then the same colors with their names.
    appendU16(bytes, 1);
    appendU16(bytes, quint16(colors.size()));
    for (const NamedColor &color : colors)
        appendRgb(bytes, color.color);
    // The version 2 section repeats the same list, so both counts agree and a reader of either
    // section gets the same colors.
    appendU16(bytes, 2);
    appendU16(bytes, quint16(colors.size()));
    for (const NamedColor &color : colors) {
        appendRgb(bytes, color.color);
        // The length counts UTF-16 code units plus the terminator; QString's size is already in
        // code units, so a surrogate pair counts as two, matching the units written below.
        appendU32(bytes, quint32(color.name.size() + 1));
        for (QChar c : color.name)
            appendU16(bytes, c.unicode());
        appendU16(bytes, 0);
    }
    return bytes;
}

namespace {

quint16 u16At(QByteArrayView bytes, qsizetype offset)
{
    return qFromBigEndian<quint16>(bytes.data() + offset);
}

struct Swatch
{
    quint16 space = 0;
    std::array<quint16, 4> values {};
    QString name;
};

// One section: its colors, or why it cannot be read. `named` for version 2.
std::optional<ReadError> readSection(
    QByteArrayView bytes, qsizetype &offset, bool named, QList<Swatch> &swatches)
{
    // The section's first u16 is its version and is skipped here; both callers check that four
    // bytes remain before calling.
    const qsizetype count = u16At(bytes, offset + 2);
    offset += 4;
    for (qsizetype i = 0; i < count; ++i) {
        // Each swatch is 10 bytes: its space and four values.
        if (bytes.size() - offset < 10)
            return ReadError::atByte(offset,
                Texts::tr("the file ends inside color %1 of the %2 its section announces")
                    .arg(i + 1)
                    .arg(count));
        Swatch swatch;
        swatch.space = u16At(bytes, offset);
        for (int v = 0; v < 4; ++v)
            swatch.values[size_t(v)] = u16At(bytes, offset + 2 + 2 * v);
        offset += 10;
        if (named) {
            if (bytes.size() - offset < 4)
                return ReadError::atByte(
                    offset, Texts::tr("the file ends inside the length of a color's name"));
            const quint32 units = qFromBigEndian<quint32>(bytes.data() + offset);
            // The comparison runs in quint64 so that a huge claimed count cannot overflow; for
            // example, 20 bytes left after the length allow at most 8 units.
            if (units > quint64(bytes.size() - offset - 4) / 2)
                return ReadError::atByte(offset,
                    Texts::tr("the name claims %1 characters, but the file ends before them")
                        .arg(units));
            offset += 4;
            QString name(units, Qt::Uninitialized);
            qsizetype length = 0;
            // The terminating 0 and anything after one are not part of the name.
            for (; length < qsizetype(units); ++length) {
                const char16_t unit = u16At(bytes, offset + 2 * length);
                if (unit == 0)
                    break;
                name[length] = QChar(unit);
            }
            name.truncate(length);
            swatch.name = name;
            // The offset moves past every claimed unit, including those after an early 0, so the
            // next swatch starts where the field ends.
            offset += 2 * qsizetype(units);
        }
        swatches.append(swatch);
    }
    return std::nullopt;
}

int fraction255(double value)
{
    // Rounds a clamped fraction to 0..255: 32896 / 65535 ≈ 0.502 gives 128, the value appendRgb
    // wrote for 128.
    return int(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

QString bookName(quint16 space)
{
    switch (space) {
    case Pantone:
        return QStringLiteral("Pantone");
    case Focoltone:
        return QStringLiteral("Focoltone");
    case Trumatch:
        return QStringLiteral("Trumatch");
    case Toyo:
        return QStringLiteral("Toyo 88");
    case Hks:
        return QStringLiteral("HKS");
    default:
        // Any other space is shown in the remark by its number.
        return QString::number(space);
    }
}

} // namespace

ReadResult readAco(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    if (bytes.size() < 4 || (u16At(bytes, 0) != 1 && u16At(bytes, 0) != 2))
        return ReadError::atByte(0,
            Texts::tr("the file is not an Adobe Color Swatch file: it does not begin with "
                      "version 1 or 2"));
    QList<Swatch> swatches;
    qsizetype offset = 0;
    if (const auto error = readSection(bytes, offset, u16At(bytes, 0) == 2, swatches))
        return *error;
    // Photoshop follows the version 1 colors with the same colors named in version 2.
    if (u16At(bytes, 0) == 1 && bytes.size() - offset >= 4 && u16At(bytes, offset) == 2) {
        QList<Swatch> named;
        if (const auto error = readSection(bytes, offset, true, named))
            return *error;
        swatches = std::move(named);
    }

    Palette palette;
    detail::Remarks remarks;
    for (const Swatch &swatch : swatches) {
        const auto [w, x, y, z] = swatch.values;
        const qsizetype index = palette.colors.size();
        color::Rgb rgb;
        switch (swatch.space) {
        case Rgb:
            rgb = {fraction255(w / 65535.0), fraction255(x / 65535.0), fraction255(y / 65535.0)};
            break;
        case Hsb: {
            // HSB is HWB by other names, and as exact a form of sRGB.
            const double saturation = x / 65535.0;
            const double brightness = y / 65535.0;
            rgb = color::toScreen({color::CssSpace::Hwb,
                                      {w / 65535.0 * 360, (1 - saturation) * brightness * 100,
                                          (1 - brightness) * 100}})
                      .rgb;
            break;
        }
        case Cmyk:
        case WideCmyk: {
            // Ink from 0 to 1: CMYK keeps 65535 for no ink, wide CMYK 10000 for full ink.
            const auto ink = [&](quint16 v) {
                // For CMYK a value of 65535 is no ink and 0 is full ink; wide CMYK goes the other
                // way and caps values over 10000 at full ink.
                return swatch.space == Cmyk ? 1 - v / 65535.0 : std::min(v / 10000.0, 1.0);
            };
            // Each channel is (1 − its ink) · (1 − black ink). For example, cyan at full ink gives
            // red 0 whatever the black.
            const double black = 1 - ink(z);
            rgb = {fraction255((1 - ink(w)) * black), fraction255((1 - ink(x)) * black),
                fraction255((1 - ink(y)) * black)};
            remarks.add(detail::approximatedCmyk(swatch.name, index));
            break;
        }
        case Lab: {
            const color::ScreenColor screen = color::toScreen({color::CssSpace::Lab,
                {std::min(w / 100.0, 100.0), qint16(x) / 100.0, qint16(y) / 100.0}});
            rgb = screen.rgb;
            remarks.add(detail::converted(swatch.name, index, color::CssSpace::Lab, screen.mapped));
            break;
        }
        case Grayscale: {
            // Grayscale counts black from 0 to 10000, so 0 is white and 2500 gives 0.75 · 255,
            // which rounds to 191.
            const int gray = fraction255(1 - w / 10000.0);
            rgb = {gray, gray, gray};
            break;
        }
        default:
            remarks.add(Texts::tr("%1 is left out: Tintara does not read the color space "
                                  "\u201c%2\u201d.")
                            .arg(detail::remarkName(swatch.name, index), bookName(swatch.space)));
            // Skipping the append means a left-out color takes no index: the index in its remark,
            // and the next color's index, are the number of colors kept so far.
            continue;
        }
        palette.colors.append({swatch.name, rgb});
    }
    palette.remarks = remarks.finished();
    recogniseSchemes(palette.colors);
    return palette;
}

} // namespace tintara::formats
