// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// The scheme library as the window shows it: opening and closing, choosing a scheme, tab changes
// and Save Scheme. The rules of the files themselves live in library::SchemeLibrary; this file
// decides what the user sees and is told.
#include "mainwindow/window1.h"

#include "help/help.h"
#include "toolkit/buildsettings.h"
#include "toolkit/platform.h"
#include "toolkit/settings.h"

#include <QCloseEvent>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <utility>

namespace tintara {

void Window1::Event_Open()
{
    Initialize();
    LoadData();
    FillSchemes();
}

void Window1::Initialize()
{
    for (QLineEdit *field : EditField)
        field->setText(QStringLiteral("0"));
    for (QLineEdit *field : Comment)
        field->setText(QString());
    for (QLineEdit *field : SchemeName)
        field->setText(QString());
    DataStore.clear();
    UpdateHexFields();
}

QString Window1::describe(const library::Problem &problem, const QString &advice)
{
    using Kind = library::Problem::Kind;
    const QString path = QDir::toNativeSeparators(problem.path);
    switch (problem.kind) {
    case Kind::WriteFailed:
        return tr("Tintara could not save your color schemes to \"%1\": %2.\n\nThe file on disk "
                  "is unchanged and your schemes are still open. %3")
            .arg(path, problem.reason, advice);
    case Kind::DataFileUnreadable:
        return tr("Tintara could not read your color schemes from \"%1\": %2.\n\nThe default "
                  "schemes are shown instead, and %3")
            .arg(path, problem.reason, tr("the file will not be changed while Tintara runs."));
    case Kind::OldFileUnreadable:
        return tr("Tintara could not read your color schemes from \"%1\": %2.\n\nThe default "
                  "schemes are shown instead, and %3")
            .arg(path, problem.reason,
                tr("the file is left where it is. Tintara tries again to take its schemes over "
                   "each time it starts, into the schemes you have not used by then."));
    case Kind::NotSaved:
        return tr("Your color schemes are not saved: Tintara could not read \"%1\" when it "
                  "started, and it does not write over a file it has not read.\n\nNothing you "
                  "save in this session reaches the disk. Note what you want to keep, quit, make "
                  "the file readable (or move it away to start afresh) and start Tintara again.")
            .arg(path);
    case Kind::CopyKept:
        return tr("\"%1\" held more than Tintara keeps (names and notes of up to %3 characters, "
                  "28 schemes), so it was made or changed elsewhere. A copy of it as it was is "
                  "kept in \"%2\".")
            .arg(
                path, QDir::toNativeSeparators(problem.copy), QString::number(library::ValueLimit));
    case Kind::CopyFailed:
        return tr("\"%1\" holds more than Tintara keeps, and no copy of it could be made: "
                  "%2.\n\nSo that nothing in it is lost, the file will not be changed while "
                  "Tintara runs.")
            .arg(path, problem.reason);
    case Kind::OldFileTakenOver:
        if (problem.schemes.isEmpty())
            return tr("Tintara could read \"%1\" at last and took its color schemes over into "
                      "the schemes you had not used.")
                .arg(path);
        return tr("Tintara could read \"%1\" at last and took its color schemes over into the "
                  "schemes you had not used. These found no free place and stay in that file: "
                  "%2.")
            .arg(path, problem.schemes.join(QStringLiteral(", ")));
    case Kind::OldFileKept:
        return tr("\"%1\" holds more than Tintara could take over, so it is kept where it is.")
            .arg(path);
    }
    return {};
}

void Window1::report(const std::vector<library::Problem> &problems, const QString &advice)
{
    for (const library::Problem &problem : problems)
        tell(describe(problem, advice));
}

void Window1::tell(const QString &message)
{
    // A message about the library at start-up comes before the window exists on screen; alone
    // it would stand for nothing. It waits for the window and then shows in front of it.
    // Messages wait their turn behind those still waiting.
    if (!isVisible() || !m_untold.isEmpty()) {
        m_untold << message;
        return;
    }
    Platform::current().messageBox(message, this);
}

void Window1::tellUntold()
{
    const QStringList untold = std::exchange(m_untold, {});
    for (const QString &message : untold)
        Platform::current().messageBox(message, this);
}

void Window1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_shownOnce = true;
    // At start-up the first frame tells them, after the write-back (eventFilter).
    if (!m_untold.isEmpty() && !DataStore.settlePending())
        QTimer::singleShot(0, this, &Window1::tellUntold);
}

namespace {
QString saveAdvice()
{
    return Window1::tr("Free some disk space or fix the folder's permissions, then press Save "
                       "Scheme to try again.");
}
} // namespace

namespace {
// Tintara's settings remember whether the previous version's file still waits to be taken over.
const QString OldFilePendingKey = QStringLiteral("library/takeOverOldFile");
} // namespace

void Window1::load(library::SchemeLibrary::Source source)
{
    settleLibrary();
    DataStore.setFolder(Platform::current().preferencesFolder());
    // The mark matters only while that file is there: most starts never open the settings.
    m_oldFileMarked = false;
    if (QFile::exists(DataStore.oldFilePath()))
        m_oldFileMarked = openSettings()->value(OldFilePendingKey, false).toBool();
    DataStore.setOldFilePending(m_oldFileMarked);
    report(DataStore.fill(source), saveAdvice());
    rememberOldFilePending();
    if (m_shownOnce) {
        settleLibrary();
        return;
    }
    // A start puts its window on screen first. The first frame posts the write; input that
    // comes before it waits for it (eventFilter).
    m_settlePosted = false;
    qApp->installEventFilter(this);
}

void Window1::settleLibrary()
{
    if (!DataStore.settlePending())
        return;
    qApp->removeEventFilter(this);
    report(DataStore.settle(), saveAdvice());
    rememberOldFilePending();
}

void Window1::rememberOldFilePending()
{
    if (DataStore.oldFilePending() == m_oldFileMarked)
        return;
    m_oldFileMarked = DataStore.oldFilePending();
    const std::unique_ptr<QSettings> settings = openSettings();
    if (m_oldFileMarked)
        settings->setValue(OldFilePendingKey, true);
    else
        settings->remove(OldFilePendingKey);
}

bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        if (!m_settlePosted
            && (watched == this || isAncestorOf(qobject_cast<QWidget *>(watched)))) {
            m_settlePosted = true;
            // After the frame: the write, then the messages of the start, in front of a
            // window that is on screen.
            QTimer::singleShot(0, this, [this] {
                settleLibrary();
                tellUntold();
            });
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::Close:
        settleLibrary();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window1::LoadData()
{
    load(library::SchemeLibrary::Source::Either);
}

void Window1::LoadNewData()
{
    load(library::SchemeLibrary::Source::DataFile);
}

void Window1::LoadOldData()
{
    load(library::SchemeLibrary::Source::OldFile);
}

bool Window1::SaveData()
{
    settleLibrary();
    const std::optional<library::Problem> failed = DataStore.save();
    if (failed)
        report({*failed}, saveAdvice());
    return !failed;
}

std::optional<QString> Window1::storeScheme(int number, const tintara::Scheme::Row &row)
{
    settleLibrary();
    // A library that could not be read is never written: nothing is stored that would be lost.
    if (!DataStore.savesToDisk())
        return describe({library::Problem::Kind::NotSaved, DataStore.dataFilePath()}, {})
            .simplified();
    DataStore.setRow(number, row);
    {
        // The chosen scheme's name and panels change as one action.
        UserAction action(this);
        SchemeName[number - 1]->setText(row[0]);
        // Save Scheme writes the panels into the chosen scheme: left on its old colors, they
        // would go back over the import.
        if (number == Scheme)
            RadioButtonAction(number);
    }
    const std::optional<library::Problem> failed = DataStore.save();
    if (!failed)
        return std::nullopt;
    // A message box waits for the user; the command that asked need not.
    QTimer::singleShot(0, this, [this, problem = *failed] { report({problem}, saveAdvice()); });
    return describe(*failed, {}).simplified();
}

void Window1::FillSchemes()
{
    for (int row = 0; row < library::Rows; ++row)
        SchemeName[row]->setText(DataStore.table()[row][0]);
}

void Window1::RadioButtonAction(int scheme)
{
    // Manual first, so that Automatic mode cannot replace the stored Left and Right colors.
    Manual->setChecked(true);
    Scheme = scheme;
    const tintara::Scheme::Row &row = DataStore.row(scheme);
    SchemeName[scheme - 1]->setText(row[0]);
    // The stored texts go to the fields as they stand; the fields' handlers read them.
    PanelTexts texts;
    for (int p = 0; p < 3; ++p)
        texts[p] = std::array<QString, 3> {row[1 + 3 * p], row[2 + 3 * p], row[3 + 3 * p]};
    setPanels(texts);
    for (int p = 0; p < 3; ++p)
        Comment[p]->setText(row[10 + p]);
}

void Window1::TabPanel1_Change()
{
    const int page = TabPanel1->currentIndex();
    for (int n = 1; n <= 28; ++n) {
        const bool shown = (n - 1) / 7 == page;
        SchemeButton[n - 1]->setVisible(shown);
        SchemeNumber[n - 1]->setVisible(shown);
        SchemeName[n - 1]->setVisible(shown);
    }
    // The hidden buttons share the scheme buttons' group: afterwards no scheme is selected.
    for (QRadioButton *button : PageButton)
        button->setChecked(true);
}

void Window1::PageButtonAction(int)
{
    ResetKeyFields();
}

void Window1::ResetKeyFields()
{
    for (QLineEdit *field : EditField)
        field->setText(QStringLiteral("0"));
    for (QLineEdit *field : Comment)
        field->setText(QString());
}

void Window1::PushButton1_Action()
{
    Timer1->start();
    Busy->show();
    if (Scheme < 1 || Scheme > library::Rows)
        return;
    tintara::Scheme::Row row;
    row[0] = SchemeName[Scheme - 1]->text();
    for (int n = 1; n <= 9; ++n)
        row[n] = EditField[n - 1]->text();
    for (int p = 0; p < 3; ++p)
        row[10 + p] = Comment[p]->text();
    DataStore.setRow(Scheme, row);
    // What the user saved is on disk at once, not only when the window closes.
    SaveData();
}

void Window1::Timer1_Action()
{
    Busy->hide();
}

void Window1::Kagi_Action()
{
    Platform::current().openUrl(QUrl(QString::fromLatin1(build::OrderUrl)));
}

bool Window1::FilePrintHelp_Action()
{
    printHelp();
    return true;
}

bool Window1::Event_Close()
{
    settleLibrary();
    const library::SchemeLibrary::Closing closing = DataStore.close();
    if (!closing.quit) {
        report({*closing.problem},
            tr("Tintara stays open: free some disk space or fix the folder's permissions and "
               "close the window again. Closing it again without that quits without saving."));
        return false;
    }
    QCoreApplication::exit(0);
    return true;
}

void Window1::endNow()
{
    settleLibrary();
    const std::optional<library::Problem> failed = DataStore.saveBeforeEnding();
    if (failed) {
        // One line, for the log of whatever sent the request.
        const QString line = describe(*failed, {}).simplified();
        std::fprintf(stderr, "tintara: %s\n", qPrintable(line));
    }
    QCoreApplication::exit(failed ? 1 : 0);
}

void Window1::closeEvent(QCloseEvent *event)
{
    if (Event_Close())
        event->accept();
    else
        event->ignore();
}

} // namespace tintara
