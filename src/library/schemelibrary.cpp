#include "library/schemelibrary.h"

#include <QDir>
#include <QFile>

namespace tintara::library {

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

std::vector<Problem> SchemeLibrary::load()
{
    return QFile::exists(dataFilePath()) ? loadNew() : loadOld();
}

std::optional<Problem> SchemeLibrary::readFile(const QString &path, Problem::Kind unreadable)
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
    m_table = read(file);
    return std::nullopt;
}

std::vector<Problem> SchemeLibrary::loadNew()
{
    std::vector<Problem> problems;
    // Writing over a file that could not be read would lose it: it is left for the user to mend.
    const std::optional<Problem> unreadable
        = readFile(dataFilePath(), Problem::Kind::DataFileUnreadable);
    m_dataFileUnreadable = unreadable.has_value();
    if (unreadable)
        problems.push_back(*unreadable);
    if (std::optional<Problem> failed = save())
        problems.push_back(*failed);
    return problems;
}

std::vector<Problem> SchemeLibrary::loadOld()
{
    std::vector<Problem> problems;
    const QString old = oldFilePath();
    const std::optional<Problem> unreadable = readFile(old, Problem::Kind::OldFileUnreadable);
    if (unreadable)
        problems.push_back(*unreadable);
    const std::optional<Problem> failed = save();
    if (failed)
        problems.push_back(*failed);
    // The old file goes only once the new one is safely written, and never unread.
    if (!failed && !unreadable && QFile::exists(old))
        QFile::remove(old);
    return problems;
}

std::optional<Problem> SchemeLibrary::save()
{
    if (m_dataFileUnreadable)
        return std::nullopt;
    const QString path = dataFilePath();
    const QString failure = writeFile(path, m_table);
    if (failure.isEmpty())
        return std::nullopt;
    return Problem {Problem::Kind::WriteFailed, path, failure};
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
    if (std::optional<Problem> failed = save()) {
        m_closeFailed = true;
        return {false, failed};
    }
    return {true, std::nullopt};
}

} // namespace tintara::library
