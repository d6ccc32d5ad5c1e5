// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qtplatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using tintara::Platform;
using tintara::QtPlatform;

// The real dialogs: texts that come from outside are shown as plain text, never as markup; the
// save dialog offers the suggested name and answers the chosen path.
class tst_QtPlatform : public QObject
{
    Q_OBJECT
private slots:
    void messageTextsArePlain_data();
    void messageTextsArePlain();
    void messageBoxIsPlain();
    void saveDialogOffersTheNameAndAnswersThePath_data();
    void saveDialogOffersTheNameAndAnswersThePath();
    void aNameTypedUnderAFilterKeepsItsSuffix_data();
    void aNameTypedUnderAFilterKeepsItsSuffix();
    void theRememberedFilterIsPreselected();
    void dialogsStartInAFolderThatExists_data();
    void dialogsStartInAFolderThatExists();

private:
    /** Runs check on the message box once it is up, then presses the button of that role. */
    static void whenBoxIsUp(std::function<void(QMessageBox *)> check, QMessageBox::ButtonRole role);
};

// The zero timer fires only once the box's own modal loop is running, so callers queue this first
// and then open the box. The last visible QMessageBox found is used. If no button has the role,
// check still runs but the box stays open.
void tst_QtPlatform::whenBoxIsUp(
    std::function<void(QMessageBox *)> check, QMessageBox::ButtonRole role)
{
    QTimer::singleShot(0, [check, role] {
        QMessageBox *box = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<QMessageBox *>(window); found && found->isVisible())
                box = found;
        }
        if (!box) {
            qWarning("no message box is up");
            return;
        }
        check(box);
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == role) {
                button->click();
                return;
            }
        }
    });
}

// Each row pairs the button role that is pressed with the Answer that messageDialog must return.
// Both are stored as int, so the columns need no registered enum types.
void tst_QtPlatform::messageTextsArePlain_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("answer");
    QTest::newRow("action") << int(QMessageBox::AcceptRole) << int(Platform::Answer::Action);
    QTest::newRow("cancel") << int(QMessageBox::RejectRole) << int(Platform::Answer::Cancel);
    QTest::newRow("alternate") << int(QMessageBox::ActionRole) << int(Platform::Answer::Alternate);
}

void tst_QtPlatform::messageTextsArePlain()
{
    QFETCH(int, role);
    QFETCH(int, answer);
    QStringList formats;
    // The check is queued before the call because messageDialog does not return until a button is
    // pressed.
    whenBoxIsUp(
        [&formats](QMessageBox *box) {
            for (QLabel *label : box->findChildren<QLabel *>()) {
                // Only labels whose text still holds the raw "<a" are recorded. Their format is
                // kept as a number so the result can be compared as a string list.
                if (label->text().contains("<a"))
                    formats << QString::number(label->textFormat());
            }
        },
        QMessageBox::ButtonRole(role));
    QtPlatform platform;
    // Two of the texts carry links, so two labels are expected, both in plain-text format. A label
    // set to rich text would make the comparison fail.
    const Platform::Answer got = platform.messageDialog({"New version",
        "Version <a href=\"http://x\">6</a>", "<a href=\"http://x\">click</a>", "Go to Website"});
    QCOMPARE(int(got), answer);
    QCOMPARE(
        formats, (QStringList {QString::number(Qt::PlainText), QString::number(Qt::PlainText)}));
}

void tst_QtPlatform::messageBoxIsPlain()
{
    QString format;
    whenBoxIsUp(
        [&format](QMessageBox *box) {
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().contains("<b>"))
                    format = QString::number(label->textFormat());
            }
        },
        QMessageBox::AcceptRole);
    // The call blocks until the queued handler clicks the accept-role button.
    QtPlatform().messageBox("<b>not bold</b>");
    QCOMPARE(format, QString::number(Qt::PlainText));
}

void tst_QtPlatform::saveDialogOffersTheNameAndAnswersThePath_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("a file chosen") << true;
    QTest::newRow("cancelled") << false;
}

void tst_QtPlatform::saveDialogOffersTheNameAndAnswersThePath()
{
    QFETCH(bool, accept);
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("chosen.png"));
    QString offered;
    QStringList filters;
    QString title;
    // Capturing by reference is sound because the lambda runs inside saveFileName's modal loop,
    // while these locals still exist.
    QTimer::singleShot(0, [&] {
        QFileDialog *dialog = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<QFileDialog *>(window); found && found->isVisible())
                dialog = found;
        }
        if (!dialog) {
            qWarning("no file dialog is up");
            return;
        }
        title = dialog->windowTitle();
        // Before anything is selected, selectedFiles reports the name offered at the start as a
        // full path. Its folder is checked below.
        offered = dialog->selectedFiles().value(0);
        filters = dialog->nameFilters();
        if (!accept) {
            dialog->reject();
            return;
        }
        // QFileDialog declares accept() as protected, so the cast reaches it through QDialog's
        // public accept(). Virtual dispatch still runs the file dialog's own accept.
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept();
    });
    const QString answer = QtPlatform().saveFileName(QStringLiteral("Save Picture"),
        QStringLiteral("Demo - Room.png"), {QStringLiteral("PNG image (*.png)")});
    QCOMPARE(title, QStringLiteral("Save Picture"));
    // A bare name starts in the pictures folder, or the home folder when there is none.
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("Demo - Room.png"));
    // The expected start folder follows the same rule under test: Pictures if it exists, otherwise
    // home.
    QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    QCOMPARE(QFileInfo(offered).absolutePath(), QFileInfo(start).absoluteFilePath());
    QCOMPARE(filters, QStringList {QStringLiteral("PNG image (*.png)")});
    // Cancelling answers an empty string.
    QCOMPARE(answer, accept ? chosen : QString());
}

void tst_QtPlatform::aNameTypedUnderAFilterKeepsItsSuffix_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answered");
    QTest::newRow("a name without a suffix") << 0 << "plain"
                                             << "plain.gpl";
    QTest::newRow("a dot that is part of the name") << 0 << "my.palette"
                                                    << "my.palette.gpl";
    // Filter 1 has the two-part suffix ".tokens.json". "brand.json" matches only its last part, so
    // the whole suffix is added: "brand.tokens.json".
    QTest::newRow("the last part of a suffix of two") << 1 << "brand.json"
                                                      << "brand.tokens.json";
    QTest::newRow("the filter's suffix, in capitals") << 1 << "Brand.TOKENS.JSON"
                                                      << "Brand.TOKENS.JSON";
    QTest::newRow("another filter's suffix chooses that filter") << 0 << "scheme.css"
                                                                 << "scheme.css";
    QTest::newRow("another filter's suffix, in capitals") << 1 << "Brand.GPL"
                                                          << "Brand.GPL";
    QTest::newRow("a suffix no filter offers") << 0 << "scheme.txt"
                                               << "scheme.txt.gpl";
    // Filter 2 is CSS. ".json" is only the tail of another filter's suffix, not a whole one, so
    // ".css" is appended: "brand.json.css".
    QTest::newRow("the last part of another filter's suffix of two") << 2 << "brand.json"
                                                                     << "brand.json.css";
    // The dot in "v1.2" belongs to a folder, not to a suffix, so ".gpl" is still added.
    QTest::newRow("a folder with a dot") << 0 << "v1.2/plain"
                                         << "v1.2/plain.gpl";
}

void tst_QtPlatform::aNameTypedUnderAFilterKeepsItsSuffix()
{
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, answered);
    QTemporaryDir folder;
    // Makes the folder that the "a folder with a dot" row selects a file in.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("v1.2")));
    const QStringList filters = {QStringLiteral("GIMP palette (*.gpl)"),
        QStringLiteral("Design tokens (*.tokens.json)"), QStringLiteral("CSS (*.css)")};
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(window); dialog && dialog->isVisible()) {
                // The row's filter is selected before the file, so it is the filter in force when
                // the dialog accepts.
                dialog->selectNameFilter(filters[filter]);
                dialog->selectFile(folder.filePath(typed));
                static_cast<QDialog *>(dialog)->accept();
                return;
            }
        }
        qWarning("no file dialog is up");
    });
    const QString answer = QtPlatform().saveFileName(
        QStringLiteral("Export Scheme"), folder.filePath(QStringLiteral("Demo.gpl")), filters);
    QCOMPARE(answer, folder.filePath(answered));
}

namespace {
// The file dialog that is up, or null.
QFileDialog *fileDialog()
{
    // Returns the first visible file dialog found.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}
} // namespace

void tst_QtPlatform::theRememberedFilterIsPreselected()
{
    const QStringList filters = {QStringLiteral("GIMP palette (*.gpl)"),
        QStringLiteral("CSS (*.css)"), QStringLiteral("Design tokens (*.tokens.json)")};
    QTemporaryDir folder;
    QString shown;
    QTimer::singleShot(0, [&] {
        QFileDialog *dialog = fileDialog();
        if (!dialog) {
            qWarning("no file dialog is up");
            return;
        }
        shown = dialog->selectedNameFilter();
        // "brand" has no suffix, so the answer takes ".css" from the preselected filter, as
        // checked below.
        dialog->selectFile(folder.filePath(QStringLiteral("brand")));
        static_cast<QDialog *>(dialog)->accept();
    });
    // filter goes in as the filter to preselect and comes back as the filter in force at accept.
    QString filter = filters[1];
    const QString answer = QtPlatform().saveFileName(QStringLiteral("Export Scheme"),
        folder.filePath(QStringLiteral("Demo.css")), filters, &filter);
    QCOMPARE(shown, filters[1]);
    QCOMPARE(filter, filters[1]);
    QCOMPARE(answer, folder.filePath(QStringLiteral("brand.css")));
}

void tst_QtPlatform::dialogsStartInAFolderThatExists_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("open, no Documents folder") << false << false;
    QTest::newRow("open, a Documents folder") << false << true;
    QTest::newRow("save in a folder since removed, no Pictures folder") << true << false;
    QTest::newRow("save in a folder since removed, a Pictures folder") << true << true;
}

// A start folder that does not exist would have Qt's dialog start in the process's folder with
// the missing folder's name typed in the name box.
void tst_QtPlatform::dialogsStartInAFolderThatExists()
{
    QFETCH(bool, save);
    QFETCH(bool, folderExists);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Pointing HOME and XDG_CONFIG_HOME into a temporary folder makes QStandardPaths place
    // Pictures and Documents there; the QVERIFY below checks this. The scope guard puts the old
    // values back even when a check returns early.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    const QString standard = QStandardPaths::writableLocation(
        save ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
    QVERIFY2(standard.startsWith(home.path()), qPrintable(standard));
    // In rows without the folder, the dialog is expected to start in the temporary home itself.
    if (folderExists)
        QVERIFY(QDir().mkpath(standard));
    QString startedIn;
    QString nameBox;
    QTimer::singleShot(0, [&] {
        QFileDialog *dialog = fileDialog();
        if (!dialog) {
            qWarning("no file dialog is up");
            return;
        }
        startedIn = dialog->directory().absolutePath();
        // "fileNameEdit" is the name box of Qt's widget-based dialog. If it is missing, the marker
        // text makes the comparison below fail visibly.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            nameBox = edit->text();
        else
            nameBox = QStringLiteral("(no name box)");
        dialog->reject();
    });
    if (save) {
        // The start path's folder "removed" is never created, so the dialog must fall back to an
        // existing folder and still offer "Demo.gpl" in the name box.
        QtPlatform().saveFileName(QStringLiteral("Export Scheme"),
            home.filePath(QStringLiteral("removed/Demo.gpl")),
            {QStringLiteral("GIMP palette (*.gpl)")});
    } else {
        QtPlatform().openFileName(
            QStringLiteral("Import Colors"), {QStringLiteral("GIMP palette (*.gpl)")});
    }
    // The expected folder is the standard one when it was made, otherwise home. An open dialog is
    // expected to leave the name box empty.
    QCOMPARE(startedIn, QFileInfo(folderExists ? standard : home.path()).absoluteFilePath());
    QCOMPARE(nameBox, save ? QStringLiteral("Demo.gpl") : QString());
}

// QTEST_MAIN creates a full QApplication, which the real dialogs need.
QTEST_MAIN(tst_QtPlatform)
#include "tst_qtplatform.moc"
