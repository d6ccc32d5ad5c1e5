// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/datafile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tintara::library {

/** Something about the library's files that the window tells the user. */
struct Problem
{
    enum class Kind {
        /** The data file exists but cannot be read: the defaults stand in, the file is kept. */
        DataFileUnreadable,
        /**
         * The previous version's file exists but cannot be read: it is kept where it is, and
         * taking it over is tried again at every start until it succeeds.
         */
        OldFileUnreadable,
        /** The library could not be written; the file on disk is unchanged. */
        WriteFailed,
        /** Save Scheme wrote nothing: the data file could not be read at start-up. */
        NotSaved,
        /** The data file held more than Tintara keeps; copy is where it is kept as it was. */
        CopyKept,
        /** The data file holds more than Tintara keeps and no copy could be made: left alone. */
        CopyFailed,
        /**
         * The previous version's file was taken over at last, into the slots not used since;
         * schemes lists those that found no slot.
         */
        OldFileTakenOver,
        /** The previous version's file holds what Tintara could not take: kept where it is. */
        OldFileKept,
    };
    Kind kind;
    QString path;
    /** The system's reason, as a person reads it. */
    QString reason = {};
    QString copy = {};
    QStringList schemes = {};

    friend bool operator==(const Problem &, const Problem &) = default;
};

/**
 * The 28 schemes and the rules for the files they live in: reading the data file at start-up,
 * taking over the previous version's file, starting from the defaults, writing the whole library
 * atomically, never writing over a data file that could not be read, and letting a close whose
 * write failed keep the program open once. Failures come back as values; the window decides how
 * to tell the user.
 */
class SchemeLibrary
{
public:
    /** The library of the data file in folder (the preferences folder). */
    explicit SchemeLibrary(QString folder = {});

    QString folder() const { return m_folder; }
    void setFolder(QString folder) { m_folder = std::move(folder); }
    QString dataFilePath() const;
    QString oldFilePath() const;

    /** Row r is scheme r + 1. */
    const Table &table() const { return m_table; }
    /** The texts of scheme n (1..28), as they were stored. */
    const Scheme::Row &row(int scheme) const { return m_table[scheme - 1]; }
    /** Stores texts into scheme n (1..28) as they stand; nothing reaches the disk until save(). */
    void setRow(int scheme, const Scheme::Row &row);

    /** Every name and note empty, every component "0": the library before it is loaded. */
    void clear();

    /**
     * Whether the previous version's file waits to be taken over: it could not be read when the
     * data file was first made, and every start tries again. Remembered between runs by whoever
     * keeps Tintara's settings; a load reads it and sets it.
     */
    bool oldFilePending() const { return m_oldFilePending; }
    void setOldFilePending(bool pending) { m_oldFilePending = pending; }

    /**
     * Which file a load reads: the data file (or the defaults when it does not exist), the
     * previous version's file (or the defaults), or the data file when it exists and else the
     * previous version's.
     */
    enum class Source { Either, DataFile, OldFile };
    /**
     * A load comes in two halves. fill() fills the table from the source and takes a waiting
     * old file over; settle() writes the data file and then deletes the previous version's file
     * once it is safely taken over. A start shows the schemes between the two. Each returns the
     * problems met, in the order they happened.
     */
    std::vector<Problem> fill(Source source);
    /** Whether a fill() waits for its write. */
    bool settlePending() const { return m_settle.has_value(); }
    /** The second half of a load: writes the data file, then deals with the previous version's
     * file. Nothing when no fill() waits. */
    std::vector<Problem> settle();

    /**
     * Writes the whole library over the data file, atomically. Nothing is written while the data
     * file is one that could not be read; the first save that stores nothing says so (NotSaved).
     */
    std::optional<Problem> save();

    /** Whether save() writes at all: not while the data file is one that could not be read. */
    bool savesToDisk() const { return !m_dataFileUnreadable; }

    /**
     * The one write of a program told to end (a signal, the session's end): no second chance
     * and no one to ask. The problem when the library did not reach the disk though it changed.
     */
    std::optional<Problem> saveBeforeEnding();

    /** What closing the window comes to. */
    struct Closing
    {
        bool quit;
        /** Set when the window should stay open and the user be told why. */
        std::optional<Problem> problem;
    };
    /**
     * Writes the library as the program ends. When the write fails the first time, the window
     * stays open with the problem; the next close quits regardless, after trying once more.
     */
    Closing close();

private:
    /**
     * Reads one of the two files into the table; the defaults when it is missing. Sets
     * overflow when the file held more than Tintara keeps.
     */
    std::optional<Problem> readFile(
        const QString &path, Problem::Kind unreadable, bool *overflow = nullptr);
    /** Keeps a copy of the data file beside it, under a name no earlier copy has. */
    std::optional<Problem> keepCopy();
    /** Takes the previous version's file over into the slots still as the defaults left them. */
    std::optional<Problem> takeOverOldFile();
    std::optional<Problem> write();

    QString m_folder;
    Table m_table;
    // The data file exists but could not be read: it is not written over this session.
    bool m_dataFileUnreadable = false;
    // A save stored nothing because of that, and the user has been told once.
    bool m_notSavedTold = false;
    // The library changed since it was read.
    bool m_changed = false;
    // Writing at close failed once: the next close quits regardless.
    bool m_closeFailed = false;
    // The previous version's file was taken over late, but not all of it: it stays.
    bool m_keepOldFile = false;
    bool m_oldFilePending = false;
    // What a fill() leaves for settle().
    struct Settle
    {
        Source source;
        bool oldFileTakenOver = false;
        bool oldFileUnreadable = false;
        bool oldFileOverflow = false;
    };
    std::optional<Settle> m_settle;
};

} // namespace tintara::library
