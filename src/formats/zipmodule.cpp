// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The zip module's entry points (see formats/zipping.h): libzip, loaded only with this module.

#include "formats/zipping.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

using namespace tintara::formats::zip;

// 1980-01-01 00:00, the first day a zip can date.
constexpr zip_uint16_t FirstDosDate = (0 << 9) | (1 << 5) | 1;
// A regular file, readable by all and written by its owner.
constexpr zip_uint32_t FileAttributes = 0100644u << 16;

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
bool addEntry(zip_t *archive, const Entry &entry)
{
    zip_source_t *source
        = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
    if (!source)
        return false;
    const zip_int64_t index
        = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const auto at = zip_uint64_t(index);
    return zip_set_file_compression(archive, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9)
        == 0
        && zip_file_set_dostime(archive, at, 0, FirstDosDate, 0) == 0
        && zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, FileAttributes) == 0;
}

} // namespace

extern "C" Q_DECL_EXPORT bool tintara_zip(const QList<Entry> &entries, QByteArray &zip)
{
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceDeleter> target(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!target)
        return false;
    zip_t *archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        return false;
    // The archive takes the source; it is kept to read the bytes written to it after the close.
    zip_source_keep(target.get());
    const bool added = std::all_of(entries.begin(), entries.end(),
        [archive](const Entry &entry) { return addEntry(archive, entry); });
    if (!added || zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    zip_stat_t stat;
    if (zip_source_stat(target.get(), &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || zip_source_open(target.get()) != 0)
        return false;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(target.get(), bytes.data(), stat.size);
    zip_source_close(target.get());
    if (read != zip_int64_t(stat.size))
        return false;
    zip = bytes;
    return true;
}

extern "C" Q_DECL_EXPORT Unzipped tintara_unzip(
    QByteArrayView zip, const char *name, const Limits &limits, QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is only read; libzip takes a non-const pointer for sources it may write.
    std::unique_ptr<zip_source_t, SourceDeleter> source(
        zip_source_buffer_create(zip.data(), zip_uint64_t(zip.size()), 0, &error));
    if (!source) {
        zip_error_fini(&error);
        return Unzipped::NoZip;
    }
    std::unique_ptr<zip_t, ZipDeleter> archive(
        zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive)
        return Unzipped::NoZip;
    // The archive owns the source now.
    source.release();
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries < 0 || entries > limits.entries)
        return Unzipped::TooManyEntries;
    const zip_int64_t index = zip_name_locate(archive.get(), name, 0);
    if (index < 0)
        return Unzipped::NoEntry;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0
        || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return Unzipped::NoEntry;
    if (stat.size > zip_uint64_t(limits.size))
        return Unzipped::TooLarge;
    if (stat.size > zip_uint64_t(limits.ratio) * std::max<zip_uint64_t>(stat.comp_size, 1))
        return Unzipped::TooCompressed;
    std::unique_ptr<zip_file_t, FileDeleter> file(
        zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
    if (!file)
        return Unzipped::Broken;
    // One byte more than announced shows a size that lies; libzip checks the CRC at the end.
    bytes.resize(qsizetype(stat.size) + 1);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const zip_int64_t got
            = zip_fread(file.get(), bytes.data() + total, zip_uint64_t(bytes.size() - total));
        if (got < 0)
            return Unzipped::Broken;
        if (got == 0)
            break;
        total += qsizetype(got);
    }
    if (total != qsizetype(stat.size))
        return Unzipped::Broken;
    bytes.resize(total);
    return Unzipped::Done;
}
