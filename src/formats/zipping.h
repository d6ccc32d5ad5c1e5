// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Zips, for Krita's palettes, through the zip module (tintara_zip): libzip, and with it the
// crypto and compression libraries it links, is loaded at the first zip written or read, never
// at a start that only shows the windows or exports another format.
namespace tintara::formats::zip {

/** One file of a zip. */
struct Entry
{
    QByteArray name;
    QByteArray bytes;
    /** Stored as it is (Krita's `mimetype`, as ODF's), else deflated at the highest level. */
    bool stored = false;
};

/**
 * The zip of the entries, in their order, each dated 1980-01-01 with the permissions 0644, so that
 * the same entries give the same bytes; empty on a failure, with the reason in *error when the
 * module is missing.
 */
QByteArray zipped(const QList<Entry> &entries, QString *error = nullptr);

/** How unzipped() went. */
enum class Unzipped {
    Done,
    NoZip,
    TooManyEntries,
    NoEntry,
    TooLarge,
    TooCompressed,
    Broken,
    /** The zip module could not be loaded: *error says why. */
    NoModule,
};

/** What unzipped() refuses before inflating a byte. */
struct Limits
{
    qsizetype entries = 0;
    qsizetype size = 0;
    /** Inflated size over size in the zip. */
    qsizetype ratio = 0;
};

/**
 * The entry of that name, inflated into bytes, refused unread when the zip holds more entries
 * than the limit or the entry would inflate past the limits; its length and CRC are checked.
 */
Unzipped unzipped(QByteArrayView zip, const char *name, const Limits &limits, QByteArray &bytes,
    QString *error = nullptr);

// The module's entry points.
using ZipFunction = bool (*)(const QList<Entry> &entries, QByteArray &zip);
using UnzipFunction
    = Unzipped (*)(QByteArrayView zip, const char *name, const Limits &limits, QByteArray &bytes);

} // namespace tintara::formats::zip
