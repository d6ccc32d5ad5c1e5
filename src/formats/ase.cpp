// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/ase.h"

#include "formats/detail.h"

#include <QtEndian>

#include <array>
#include <bit>
#include <cmath>

namespace tintara::formats {

namespace {

using detail::Texts;

constexpr quint16 GroupStart = 0xC001;
constexpr quint16 GroupEnd = 0xC002;
constexpr quint16 ColorEntry = 0x0001;
constexpr quint16 NormalColor = 2;
// A name's length is a u16 that counts its terminating 0 too.
constexpr qsizetype LongestName = 0xFFFE;

void appendU16(QByteArray &bytes, quint16 value)
{
    const quint16 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char *>(&big), 2);
}

void appendU32(QByteArray &bytes, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char *>(&big), 4);
}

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

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

Vector operator*(const Matrix &m, const Vector &v)
{
    Vector r {};
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

Matrix operator*(const Matrix &a, const Matrix &b)
{
    Matrix r {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
    return r;
}

Matrix inverse(const Matrix &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The cofactor of (j, i), from the rows and columns that are not j and i.
            const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            r[i][j] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
        }
    }
    return r;
}

constexpr Vector WhiteD50 = {0.96422, 1.0, 0.82521};
constexpr Vector WhiteD65 = {0.95047, 1.0, 1.08883};

// Lab as Adobe stores it is relative to D50; the screen's sRGB is D65. Bradford adaptation
// between the two, then XYZ to linear sRGB (IEC 61966-2-1).
const Matrix &xyzD50ToLinearSrgb()
{
    static const Matrix matrix = [] {
        const Matrix bradford
            = {{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
        const Vector source = bradford * WhiteD50;
        const Vector target = bradford * WhiteD65;
        Matrix scale {};
        for (int i = 0; i < 3; ++i)
            scale[i][i] = target[i] / source[i];
        const Matrix srgbToXyz = {{{0.4124564, 0.3575761, 0.1804375},
            {0.2126729, 0.7151522, 0.0721750}, {0.0193339, 0.1191920, 0.9503041}}};
        return inverse(srgbToXyz) * (inverse(bradford) * scale * bradford);
    }();
    return matrix;
}

int encoded(double linear)
{
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return int(std::lround(c * 255));
}

color::Rgb fromLab(double lightness, double a, double b)
{
    constexpr double Epsilon = 216.0 / 24389, Kappa = 24389.0 / 27;
    const double fy = (lightness + 16) / 116;
    const double fx = fy + a / 500;
    const double fz = fy - b / 200;
    const auto inverseF
        = [](double f) { return f * f * f > Epsilon ? f * f * f : (116 * f - 16) / Kappa; };
    const double y = lightness > Kappa * Epsilon ? fy * fy * fy : lightness / Kappa;
    const Vector xyz = {WhiteD50[0] * inverseF(fx), y, WhiteD50[2] * inverseF(fz)};
    const Vector rgb = xyzD50ToLinearSrgb() * xyz;
    return {encoded(rgb[0]), encoded(rgb[1]), encoded(rgb[2])};
}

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
        if (count == 0)
            continue;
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
        } else {
            rgb = fromLab(std::clamp(values[0], 0.0, 1.0) * 100,
                std::clamp(values[1], -128.0, 127.0), std::clamp(values[2], -128.0, 127.0));
        }
        palette.colors.append({*name, rgb});
        groups.append(group);
    }
    recogniseSchemes(palette.colors, groups);
    return palette;
}

} // namespace tintara::formats
