// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/schemelibrary.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <unistd.h>

namespace tintara::library {

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A slot nobody has used: no name, no notes, black panels; what the defaults leave in 2 to 28.
bool isFree(const Scheme::Row &row)
{
    for (int column = 1; column <= 9; ++column) {
        if (row[column] != QLatin1String("0") && !row[column].isEmpty())
            return false;
    }
    return blank(row[0]) && blank(row[10]) && blank(row[11]) && blank(row[12]);
}

} // namespace

SchemeLibrary::SchemeLibrary(QString folder)
    : m_folder(std::move(folder))
{
    clear();
}

QString SchemeLibrary::dataFilePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(DataFileName));
}

QString SchemeLibrary::oldFilePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(LegacyFileName));
}

void SchemeLibrary::clear()
{
    for (auto &row : m_table) {
        row[0] = QString();
        for (int column = 1; column <= 9; ++column)
            row[column] = QStringLiteral("0");
        for (int column = 10; column <= 12; ++column)
            row[column] = QString();
    }
}

void SchemeLibrary::setRow(int scheme, const Scheme::Row &row)
{
    m_table[scheme - 1] = row;
    m_changed = true;
}

std::vector<Problem> SchemeLibrary::fill(Source source)
{
    if (source == Source::Either)
        source = QFile::exists(dataFilePath()) ? Source::DataFile : Source::OldFile;
    Settle settle {source};
    std::vector<Problem> problems;
    bool overflow = false;
    if (source == Source::DataFile) {
        // Writing over a file that could not be read would lose it: it is left for the user to
        // mend.
        const std::optional<Problem> unreadable
            = readFile(dataFilePath(), Problem::Kind::DataFileUnreadable, &overflow);
        m_dataFileUnreadable = unreadable.has_value();
        m_changed = false;
        if (unreadable)
            problems.push_back(*unreadable);
        // A file made elsewhere can hold more than Tintara keeps: what the write would leave
        // out stays in a copy, and without one the file is not written at all.
        if (overflow) {
            const std::optional<Problem> copy = keepCopy();
            problems.push_back(*copy);
            m_dataFileUnreadable = copy->kind == Problem::Kind::CopyFailed;
        }
        if (m_oldFilePending && !QFile::exists(oldFilePath()))
            m_oldFilePending = false; // the user moved it away: nothing waits any more
        if (!m_dataFileUnreadable && m_oldFilePending) {
            if (std::optional<Problem> takenOver = takeOverOldFile()) {
                settle.oldFileTakenOver = takenOver->kind == Problem::Kind::OldFileTakenOver;
                problems.push_back(*takenOver);
            }
        }
    } else {
        const std::optional<Problem> unreadable
            = readFile(oldFilePath(), Problem::Kind::OldFileUnreadable, &overflow);
        m_changed = false;
        settle.oldFileUnreadable = unreadable.has_value();
        settle.oldFileOverflow = overflow;
        if (unreadable)
            problems.push_back(*unreadable);
        // On an unreadable old file the defaults go to the data file so the user can work; the
        // old file waits, and every start tries it again.
        m_oldFilePending = unreadable.has_value();
    }
    m_settle = settle;
    return problems;
}

std::vector<Problem> SchemeLibrary::settle()
{
    if (!m_settle)
        return {};
    const Settle settle = *std::exchange(m_settle, std::nullopt);
    std::vector<Problem> problems;
    const std::optional<Problem> failed = save();
    if (failed)
        problems.push_back(*failed);
    const QString old = oldFilePath();
    if (settle.source == Source::DataFile) {
        if (settle.oldFileTakenOver && !failed) {
            m_oldFilePending = false;
            if (m_keepOldFile)
                problems.push_back({Problem::Kind::OldFileKept, old});
            else
                QFile::remove(old);
        }
    } else if (!failed && !settle.oldFileUnreadable && QFile::exists(old)) {
        // The old file goes only once the new one is safely written, never unread, and never
        // while it holds more than the new one could take.
        if (settle.oldFileOverflow)
            problems.push_back({Problem::Kind::OldFileKept, old});
        else
            QFile::remove(old);
    }
    return problems;
}

std::optional<Problem> SchemeLibrary::readFile(
    const QString &path, Problem::Kind unreadable, bool *overflow)
{
    if (!QFile::exists(path)) {
        m_table = defaults();
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_table = defaults();
        return Problem {unreadable, path, file.errorString()};
    }
    Overflow found;
    m_table = read(file, &found);
    if (overflow)
        *overflow = found.any();
    return std::nullopt;
}

std::optional<Problem> SchemeLibrary::takeOverOldFile()
{
    const QString old = oldFilePath();
    QFile file(old);
    if (!file.open(QIODevice::ReadOnly))
        return Problem {Problem::Kind::OldFileUnreadable, old, file.errorString()};
    Overflow overflow;
    const Table oldTable = read(file, &overflow);
    // The slots the user has not touched since the defaults were written take the old schemes
    // in their own places; an old scheme whose place is taken goes to the first free slot.
    const Table fresh = defaults();
    std::vector<int> homeless;
    for (int row = 0; row < Rows; ++row) {
        if (m_table[row] == fresh[row])
            m_table[row] = oldTable[row];
        else if (!isFree(oldTable[row]) && oldTable[row] != m_table[row])
            homeless.push_back(row);
    }
    QStringList left;
    for (int row : homeless) {
        const auto free = std::find_if(m_table.begin(), m_table.end(), isFree);
        if (free == m_table.end()) {
            left << (blank(oldTable[row][0]) ? QString::number(row + 1) : oldTable[row][0]);
            continue;
        }
        *free = oldTable[row];
    }
    m_changed = true;
    // Schemes that found no slot, or more than the file could give, keep the old file.
    m_keepOldFile = overflow.any() || !left.isEmpty();
    return Problem {Problem::Kind::OldFileTakenOver, old, {}, {}, left};
}

std::optional<Problem> SchemeLibrary::keepCopy()
{
    const QString path = dataFilePath();
    QString copy = path + QStringLiteral(".bak");
    for (int n = 2; QFile::exists(copy); ++n)
        copy = path + QStringLiteral(".bak.%1").arg(n);
    // A second name for the file as it is costs nothing whatever its size (the write that follows
    // puts a new file under the first name); where the file system has no such names, a copy.
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(copy).constData()) == 0)
        return Problem {Problem::Kind::CopyKept, path, {}, copy};
    QFile file(path);
    if (!file.copy(copy))
        return Problem {Problem::Kind::CopyFailed, path, file.errorString()};
    return Problem {Problem::Kind::CopyKept, path, {}, copy};
}

std::optional<Problem> SchemeLibrary::write()
{
    const QString path = dataFilePath();
    const QString failure = writeFile(path, m_table);
    if (!failure.isEmpty())
        return Problem {Problem::Kind::WriteFailed, path, failure};
    m_changed = false;
    return std::nullopt;
}

std::optional<Problem> SchemeLibrary::save()
{
    if (!m_dataFileUnreadable)
        return write();
    // Nothing reaches the disk, which the user hears once, when it first matters.
    if (!m_changed || m_notSavedTold)
        return std::nullopt;
    m_notSavedTold = true;
    return Problem {Problem::Kind::NotSaved, dataFilePath()};
}

std::optional<Problem> SchemeLibrary::saveBeforeEnding()
{
    if (!m_dataFileUnreadable)
        return write();
    if (!m_changed)
        return std::nullopt;
    return Problem {Problem::Kind::NotSaved, dataFilePath()};
}

SchemeLibrary::Closing SchemeLibrary::close()
{
    // Quitting after a failed write would lose every change since the last good one: the first
    // time, the window stays open for the user to make room. The next close quits regardless,
    // still trying once, quietly: the user was told that it quits without saving.
    if (m_closeFailed) {
        save();
        return {true, std::nullopt};
    }
    const std::optional<Problem> failed = save();
    if (failed && failed->kind == Problem::Kind::WriteFailed) {
        m_closeFailed = true;
        return {false, failed};
    }
    return {true, std::nullopt};
}

} // namespace tintara::library
