#pragma once

#include "library/datafile.h"

#include <QString>

#include <optional>
#include <vector>

namespace tintara::library {

/** Something that went wrong with the library's files, for the window to tell the user. */
struct Problem
{
    enum class Kind {
        /** The data file exists but cannot be read: the defaults stand in, the file is kept. */
        DataFileUnreadable,
        /** The previous version's file exists but cannot be read: it is kept where it is. */
        OldFileUnreadable,
        /** The library could not be written; the file on disk is unchanged. */
        WriteFailed,
    };
    Kind kind;
    QString path;
    /** The system's reason, as a person reads it. */
    QString reason;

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
    void setRow(int scheme, const Scheme::Row &row) { m_table[scheme - 1] = row; }

    /** Every name and note empty, every component "0": the library before it is loaded. */
    void clear();

    /**
     * Fills the library from the data file when it exists, else from the previous version's
     * file (deleted once the data file is written), else from the defaults; then writes the data
     * file. The problems met, in the order they happened.
     */
    std::vector<Problem> load();
    /** Reads the data file, or the defaults when it does not exist; then writes. */
    std::vector<Problem> loadNew();
    /** Reads the previous version's file, or the defaults; writes; then deletes the old file. */
    std::vector<Problem> loadOld();

    /**
     * Writes the whole library over the data file, atomically. Nothing is written, and nothing
     * reported, while the data file is one that could not be read.
     */
    std::optional<Problem> save();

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
    /** Reads one of the two files into the table; the defaults when it is missing. */
    std::optional<Problem> readFile(const QString &path, Problem::Kind unreadable);

    QString m_folder;
    Table m_table;
    // The data file exists but could not be read: it is not written over this session.
    bool m_dataFileUnreadable = false;
    // Writing at close failed once: the next close quits regardless.
    bool m_closeFailed = false;
};

} // namespace tintara::library
