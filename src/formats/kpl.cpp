// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/kpl.h"

#include "formats/detail.h"

#include "color/csscolor.h"

#include <QLocale>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>

namespace tintara::formats {

namespace {

using detail::Texts;

constexpr char MimeType[] = "krita/x-colorset";
// 1980-01-01 00:00, the first day a zip can date.
constexpr zip_uint16_t FirstDosDate = (0 << 9) | (1 << 5) | 1;
// A regular file, readable by all and written by its owner.
constexpr zip_uint32_t FileAttributes = 0100644u << 16;

QString component(int value)
{
    return QString::number(std::clamp(value, 0, 255) / 255.0, 'g', QLocale::FloatingPointShortest);
}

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
    return xml.toUtf8();
}

struct ZipDeleter
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct SourceDeleter
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
struct FileDeleter
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// Adds an entry of `bytes` (which must outlive the archive's close), stored or deflated.
bool addEntry(zip_t *archive, const char *name, const QByteArray &bytes, bool stored)
{
    zip_source_t *source
        = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const auto at = zip_uint64_t(index);
    return zip_set_file_compression(archive, at, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) == 0
        && zip_file_set_dostime(archive, at, 0, FirstDosDate, 0) == 0
        && zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, FileAttributes) == 0;
}

} // namespace

QByteArray writeKpl(const Document &document)
{
    const QByteArray mimeType(MimeType);
    const QByteArray colorset = colorsetXml(document);
    const QByteArray profiles("<Profiles/>\n");

    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceDeleter> target(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!target)
        return {};
    zip_t *archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        return {};
    // The archive takes the source; it is kept to read the bytes written to it after the close.
    zip_source_keep(target.get());
    if (!addEntry(archive, "mimetype", mimeType, true)
        || !addEntry(archive, "colorset.xml", colorset, false)
        || !addEntry(archive, "profiles.xml", profiles, false) || zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    zip_stat_t stat;
    if (zip_source_stat(target.get(), &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || zip_source_open(target.get()) != 0)
        return {};
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(target.get(), bytes.data(), stat.size);
    zip_source_close(target.get());
    return read == zip_int64_t(stat.size) ? bytes : QByteArray();
}

namespace {

// The inflated colorset.xml, or why it cannot be had; nothing is inflated before the limits
// are checked.
std::optional<ReadError> unzipColorset(QByteArrayView bytes, QByteArray &xml)
{
    const ReadError notZip = ReadError::wholeFile(
        Texts::tr("the file is not a Krita palette: it is no zip holding a color set"));
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is only read; libzip takes a non-const pointer for sources it may write.
    std::unique_ptr<zip_source_t, SourceDeleter> source(
        zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error));
    if (!source) {
        zip_error_fini(&error);
        return notZip;
    }
    std::unique_ptr<zip_t, ZipDeleter> archive(
        zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive)
        return notZip;
    // The archive owns the source now.
    source.release();
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries < 0 || entries > KplMaxEntries)
        return ReadError::wholeFile(
            Texts::tr("the zip holds more than %1 entries, more than any palette")
                .arg(KplMaxEntries));
    const zip_int64_t index = zip_name_locate(archive.get(), "colorset.xml", 0);
    if (index < 0)
        return notZip;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0
        || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return notZip;
    if (stat.size > zip_uint64_t(MaxInputSize))
        return ReadError::wholeFile(Texts::tr("the color set would inflate to more than 16 MiB"));
    if (stat.size > zip_uint64_t(KplMaxRatio) * std::max<zip_uint64_t>(stat.comp_size, 1))
        return ReadError::wholeFile(
            Texts::tr("the color set would inflate to more than %1 times its size in the zip")
                .arg(KplMaxRatio));
    std::unique_ptr<zip_file_t, FileDeleter> file(
        zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
    if (!file)
        return ReadError::wholeFile(Texts::tr("the color set cannot be inflated"));
    // One byte more than announced shows a size that lies; libzip checks the CRC at the end.
    xml.resize(qsizetype(stat.size) + 1);
    qsizetype total = 0;
    while (total < xml.size()) {
        const zip_int64_t got
            = zip_fread(file.get(), xml.data() + total, zip_uint64_t(xml.size() - total));
        if (got < 0)
            return ReadError::wholeFile(Texts::tr("the color set cannot be inflated"));
        if (got == 0)
            break;
        total += qsizetype(got);
    }
    if (total != qsizetype(stat.size))
        return ReadError::wholeFile(Texts::tr("the color set cannot be inflated"));
    xml.resize(total);
    return std::nullopt;
}

std::optional<double> number(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int fraction255(double value)
{
    return int(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

} // namespace

ReadResult readKpl(QByteArrayView bytes)
{
    if (bytes.size() > MaxInputSize)
        return detail::tooLarge();
    QByteArray data;
    if (const auto error = unzipColorset(bytes, data))
        return *error;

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
        const qsizetype index = palette.colors.size();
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
            known = false;
        }
        if (!known)
            continue;
        if (v.empty())
            return ReadError::atLine(xml.lineNumber(),
                Texts::tr("a component of the color \u201c%1\u201d is not a number")
                    .arg(name.left(64)));
        if (palette.colors.size() == MaxColors)
            return ReadError::atLine(
                xml.lineNumber(), Texts::tr("the file holds more than %L1 colors").arg(MaxColors));
        entryHasColor = true;
        color::Rgb rgb;
        if (element == u"Gray") {
            const int gray = fraction255(v[0]);
            rgb = {gray, gray, gray};
        } else if (element == u"CMYK") {
            const double black = 1 - std::clamp(v[3], 0.0, 1.0);
            rgb = {fraction255((1 - std::clamp(v[0], 0.0, 1.0)) * black),
                fraction255((1 - std::clamp(v[1], 0.0, 1.0)) * black),
                fraction255((1 - std::clamp(v[2], 0.0, 1.0)) * black)};
            remarks.add(detail::approximatedCmyk(name, index));
        } else {
            css->components = {v[0], v[1], v[2]};
            const color::ScreenColor shown = color::toScreen(*css);
            rgb = shown.rgb;
            if (!color::isSrgbForm(css->space) || shown.mapped)
                remarks.add(detail::converted(name, index, css->space, shown.mapped));
        }
        palette.colors.append({name, rgb});
        groups.append(group);
    }
    if (xml.hasError()) {
        QString why = xml.errorString().trimmed();
        while (why.endsWith(u'.'))
            why.chop(1);
        return ReadError::atLine(
            xml.lineNumber(), Texts::tr("the file is not well-formed XML: %1").arg(why));
    }
    palette.remarks = remarks.finished();
    recogniseSchemes(palette.colors, groups);
    return palette;
}

} // namespace tintara::formats
