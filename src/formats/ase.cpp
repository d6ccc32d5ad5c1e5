// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/ase.h"

#include "formats/detail.h"

#include "color/csscolor.h"

#include <QtEndian>

#include <array>
#include <bit>
#include <cctype>
#include <cmath>

namespace tintara::formats {

namespace {

// A color model's four bytes as a remark can show them: letters and digits, "?" for the rest.
QString printableModel(const QByteArray &model)
{
    QString text;
    for (const char c : model)
        text += std::isalnum(static_cast<unsigned char>(c)) ? QChar::fromLatin1(c) : QChar(u'?');
    return text.isEmpty() ? QStringLiteral("?") : text;
}

using detail::appendU16;
using detail::appendU32;
using detail::Texts;

constexpr quint16 GroupStart = 0xC001;
constexpr quint16 GroupEnd = 0xC002;
constexpr quint16 ColorEntry = 0x0001;
constexpr quint16 NormalColor = 2;
// A name's length is a u16 that counts its terminating 0 too.
constexpr qsizetype LongestName = 0xFFFE;

void appendFloat(QByteArray &bytes, float value)
{
    appendU32(bytes, std::bit_cast<quint32>(value));
}

// The name field: its length with the terminator, the UTF-16BE code units, and 0.
void appendName(QByteArray &bytes, const QString &name)
{
    qsizetype units = std::min(name.size(), LongestName);
    // A cut between the two halves of a surrogate pair would leave half a character.
    if (units < name.size() && units > 0 && name[units - 1].isHighSurrogate())
        --units;
    appendU16(bytes, quint16(units + 1));
    for (qsizetype i = 0; i < units; ++i)
        appendU16(bytes, name[i].unicode());
    appendU16(bytes, 0);
}

void appendBlock(QByteArray &bytes, quint16 type, const QByteArray &body)
{
    appendU16(bytes, type);
    appendU32(bytes, quint32(body.size()));
    bytes.append(body);
}

} // namespace

QByteArray writeAse(const QList<AseGroup> &groups)
{
    quint32 blocks = 0;
    for (const AseGroup &group : groups)
        blocks += quint32(group.colors.size()) + (group.name ? 2 : 0);
    QByteArray bytes("ASEF");
    appendU16(bytes, 1);
    appendU16(bytes, 0);
    appendU32(bytes, blocks);
    QByteArray body;
    for (const AseGroup &group : groups) {
        if (group.name) {
            body.clear();
            appendName(body, *group.name);
            appendBlock(bytes, GroupStart, body);
        }
        for (const NamedColor &color : group.colors) {
            const color::Rgb &c = color.color;
            body.clear();
            appendName(body, color.name);
            body.append("RGB ", 4);
            for (int component : {c.red, c.green, c.blue})
                appendFloat(body, float(std::clamp(component, 0, 255) / 255.0));
            appendU16(body, NormalColor);
            appendBlock(bytes, ColorEntry, body);
        }
        if (group.name)
            appendBlock(bytes, GroupEnd, {});
    }
    return bytes;
}

QByteArray writeAse(const Document &document)
{
    QList<AseGroup> groups;
    for (const NumberedScheme &scheme : document.schemes) {
        AseGroup group {schemeTitle(scheme), {}};
        for (Role role : Roles)
            group.colors.append({colorLabel(scheme, role), scheme.scheme.color(role)});
        groups.append(group);
    }
    return writeAse(groups);
}

namespace {

int fraction255(double value)
{
    return int(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// Reads big-endian fields from a block, each read checked against the block's end. A read past
// it fails and leaves the reason for the caller, with the offset in the file.
class Fields
{
public:
    Fields(QByteArrayView bytes, qsizetype begin, qsizetype end)
        : m_bytes(bytes)
        , m_position(begin)
        , m_end(end)
    { }

    qsizetype position() const { return m_position; }
    qsizetype left() const { return m_end - m_position; }

    bool has(qsizetype count) const { return count <= m_end - m_position; }
    quint16 u16()
    {
        const auto v = qFromBigEndian<quint16>(m_bytes.data() + m_position);
        m_position += 2;
        return v;
    }
    quint32 u32()
    {
        const auto v = qFromBigEndian<quint32>(m_bytes.data() + m_position);
        m_position += 4;
        return v;
    }
    float f32() { return std::bit_cast<float>(u32()); }
    QByteArrayView take(qsizetype count)
    {
        const QByteArrayView piece = m_bytes.sliced(m_position, count);
        m_position += count;
        return piece;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_position;
    qsizetype m_end;
};

ReadError cutOff(qsizetype offset, const QString &what)
{
    return ReadError::atByte(offset, Texts::tr("%1 runs past the end of its block").arg(what));
}

// A name field; its terminating 0 and anything after one are not part of the name.
std::optional<QString> readName(Fields &fields, ReadError &error)
{
    const qsizetype offset = fields.position();
    if (!fields.has(2)) {
        error = cutOff(offset, Texts::tr("the name"));
        return std::nullopt;
    }
    const qsizetype units = fields.u16();
    if (!fields.has(2 * units)) {
        error = cutOff(offset, Texts::tr("the name"));
        return std::nullopt;
    }
    const QByteArrayView raw = fields.take(2 * units);
    QString name(units, Qt::Uninitialized);
    qsizetype length = 0;
    for (; length < units; ++length) {
        const char16_t unit = qFromBigEndian<quint16>(raw.data() + 2 * length);
        if (unit == 0)
            break;
        name[length] = QChar(unit);
    }
    name.truncate(length);
    return name;
}

} // namespace

ReadResult readAse(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    if (!bytes.startsWith("ASEF"))
        return ReadError::atByte(0,
            Texts::tr("the file is not an Adobe Swatch Exchange file: it does not begin with "
                      "\u201c" // split: lupdate would take the "A" into the escape
                      "ASEF\u201d"));
    if (bytes.size() < 12)
        return ReadError::atByte(bytes.size(), Texts::tr("the file ends inside its header"));
    Fields header(bytes, 4, 12);
    const quint16 major = header.u16();
    const quint16 minor = header.u16();
    if (major != 1)
        return ReadError::atByte(4,
            Texts::tr("the file is of version %1.%2; only version 1 can be read")
                .arg(major)
                .arg(minor));
    const quint32 blocks = header.u32();

    Palette palette;
    // The colors to convert or to remark on once all are read, by their index in the palette.
    struct PendingLab
    {
        qsizetype index;
        color::Vector3 values;
    };
    QList<PendingLab> labs;
    QList<qsizetype> cmyk;
    // Colors in a model the reader does not know, said among the remarks.
    QStringList skipped;
    bool percentLightness = false;
    // The group each color is in, by name; empty outside a group.
    QStringList groups;
    QString group;
    qsizetype offset = 12;
    // Every block takes at least six bytes, so a count larger than the file is caught when the
    // bytes run out, not by trusting it.
    for (quint32 block = 0; block < blocks; ++block) {
        if (offset == bytes.size())
            return ReadError::atByte(offset,
                Texts::tr("the file ends after %1 of the %2 blocks its header announces")
                    .arg(block)
                    .arg(blocks));
        if (bytes.size() - offset < 6)
            return ReadError::atByte(offset, Texts::tr("the file ends inside a block's header"));
        Fields head(bytes, offset, offset + 6);
        const quint16 type = head.u16();
        const quint32 length = head.u32();
        const qsizetype bodyStart = offset + 6;
        if (length > quint64(bytes.size() - bodyStart))
            return ReadError::atByte(offset,
                Texts::tr("the block claims %1 bytes, but the file ends %2 bytes after its header")
                    .arg(length)
                    .arg(bytes.size() - bodyStart));
        const qsizetype bodyEnd = bodyStart + qsizetype(length);
        Fields body(bytes, bodyStart, bodyEnd);
        offset = bodyEnd;

        ReadError error;
        if (type == GroupStart) {
            const std::optional<QString> name = readName(body, error);
            if (!name)
                return error;
            group = *name;
            continue;
        }
        if (type == GroupEnd) {
            group.clear();
            continue;
        }
        if (type != ColorEntry)
            continue;
        const std::optional<QString> name = readName(body, error);
        if (!name)
            return error;
        if (!body.has(4))
            return cutOff(body.position(), Texts::tr("the color model"));
        const QByteArray model = body.take(4).toByteArray().trimmed().toLower();
        const int count = model == "rgb" ? 3
            : model == "cmyk"            ? 4
            : model == "lab"             ? 3
            : model == "gray"            ? 1
                                         : 0;
        if (count == 0) {
            // Never silently: the import dialog lists what it could not take.
            skipped << Texts::tr("\u201c%1\u201d is in a color model Tintara does not know (%2) "
                                 "and is left out.")
                           .arg(*name, printableModel(model.toUpper()));
            continue;
        }
        if (!body.has(4 * count))
            return cutOff(body.position(), Texts::tr("the color's values"));
        std::array<double, 4> values {};
        for (int v = 0; v < count; ++v) {
            const qsizetype at = body.position();
            values[v] = body.f32();
            if (!std::isfinite(values[v]))
                return ReadError::atByte(at, Texts::tr("a color value is not a number"));
        }
        // The color type (global, spot or normal) says nothing about the color itself.
        color::Rgb rgb;
        if (model == "rgb") {
            rgb = {fraction255(values[0]), fraction255(values[1]), fraction255(values[2])};
        } else if (model == "gray") {
            const int gray = fraction255(values[0]);
            rgb = {gray, gray, gray};
        } else if (model == "cmyk") {
            const auto ink = [&](double v) {
                return (1 - std::clamp(v, 0.0, 1.0)) * (1 - std::clamp(values[3], 0.0, 1.0));
            };
            rgb = {fraction255(ink(values[0])), fraction255(ink(values[1])),
                fraction255(ink(values[2]))};
            cmyk.append(palette.colors.size());
        } else {
            // Converted once the file is read: its lightness scale is the file's, not the color's.
            labs.append(PendingLab {palette.colors.size(), {values[0], values[1], values[2]}});
            percentLightness = percentLightness || values[0] > 1;
        }
        palette.colors.append({*name, rgb});
        groups.append(group);
    }

    // Adobe writes a Lab lightness from 0 to 1; some programs write it from 0 to 100, which read
    // as Adobe's would be held to white. A lightness over 1 anywhere in the file says which.
    detail::Remarks remarks;
    for (const QString &left : std::as_const(skipped))
        remarks.add(left);
    if (percentLightness && !labs.isEmpty())
        remarks.add(Texts::tr("The file gives the lightness of its Lab colors from 0 to 100, not "
                              "from 0 to 1; they are read so."));
    qsizetype nextLab = 0, nextCmyk = 0;
    for (qsizetype i = 0; i < palette.colors.size(); ++i) {
        NamedColor &named = palette.colors[i];
        if (nextCmyk < cmyk.size() && cmyk[nextCmyk] == i) {
            ++nextCmyk;
            remarks.add(detail::approximatedCmyk(named.name, i));
        } else if (nextLab < labs.size() && labs[nextLab].index == i) {
            const color::Vector3 &lab = labs[nextLab++].values;
            const double lightness = percentLightness ? std::clamp(lab[0], 0.0, 100.0)
                                                      : std::clamp(lab[0], 0.0, 1.0) * 100;
            const color::ScreenColor screen = color::toScreen({color::CssSpace::Lab,
                {lightness, std::clamp(lab[1], -128.0, 127.0), std::clamp(lab[2], -128.0, 127.0)}});
            named.color = screen.rgb;
            remarks.add(detail::converted(named.name, i, color::CssSpace::Lab, screen.mapped));
        }
    }
    palette.remarks = remarks.finished();
    recogniseSchemes(palette.colors, groups);
    return palette;
}

} // namespace tintara::formats
