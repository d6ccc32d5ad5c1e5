// The scheme library as the window shows it: opening and closing, choosing a scheme, tab changes
// and Save Scheme. The rules of the files themselves live in library::SchemeLibrary; this file
// decides what the user sees and is told.
#include "mainwindow/window1.h"

#include "help/help.h"
#include "toolkit/buildsettings.h"
#include "toolkit/platform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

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

void Window1::report(const std::vector<library::Problem> &problems, const QString &advice)
{
    using Kind = library::Problem::Kind;
    for (const library::Problem &problem : problems) {
        const QString path = QDir::toNativeSeparators(problem.path);
        if (problem.kind == Kind::WriteFailed) {
            Platform::current().messageBox(
                tr("Tintara could not save your color schemes to \"%1\": %2.\n\nThe file on disk "
                   "is unchanged and your schemes are still open. %3")
                    .arg(path, problem.reason, advice));
            continue;
        }
        const QString consequence = problem.kind == Kind::DataFileUnreadable
            ? tr("the file will not be changed while Tintara runs.")
            : tr("the file is left where it is.");
        Platform::current().messageBox(
            tr("Tintara could not read your color schemes from \"%1\": %2.\n\nThe default "
               "schemes are shown instead, and %3")
                .arg(path, problem.reason, consequence));
    }
}

namespace {
QString saveAdvice()
{
    return Window1::tr("Free some disk space or fix the folder's permissions, then press Save "
                       "Scheme to try again.");
}
} // namespace

void Window1::LoadData()
{
    DataStore.setFolder(Platform::current().preferencesFolder());
    report(DataStore.load(), saveAdvice());
}

void Window1::LoadNewData()
{
    DataStore.setFolder(Platform::current().preferencesFolder());
    report(DataStore.loadNew(), saveAdvice());
}

void Window1::LoadOldData()
{
    DataStore.setFolder(Platform::current().preferencesFolder());
    report(DataStore.loadOld(), saveAdvice());
}

bool Window1::SaveData()
{
    const std::optional<library::Problem> failed = DataStore.save();
    if (failed)
        report({*failed}, saveAdvice());
    return !failed;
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

void Window1::closeEvent(QCloseEvent *event)
{
    if (Event_Close())
        event->accept();
    else
        event->ignore();
}

} // namespace tintara
