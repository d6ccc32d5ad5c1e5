// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qtplatform.h"

#include "services/services.h"
#include "toolkit/services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tintara {

namespace {
QStringList suffixesOf(const QString &filter)
{
    static const QRegularExpression patterns(QStringLiteral("\\*(\\.[^ ;)]+)"));
    QStringList suffixes;
    for (const QRegularExpressionMatch &match : patterns.globalMatch(filter))
        suffixes << match.captured(1);
    return suffixes;
}

bool endsInOneOf(const QString &path, const QStringList &suffixes)
{
    for (const QString &suffix : suffixes) {
        if (path.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A folder a file dialog can start in. Given one that does not exist, Qt's own dialog starts in
// the process's folder and types the missing folder's name into the name box.
QString existingFolder(const QString &folder)
{
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}
} // namespace

QString withSuffixOf(const QString &filter, QString path, const QStringList &offered)
{
    // What the file holds follows its suffix, so a name typed under a filter keeps one of that
    // filter's suffixes: "brand.json" under "(*.tokens.json)" is completed to "brand.tokens.json",
    // and "my.palette" under "(*.gpl)" becomes "my.palette.gpl". Other dots are part of the name.
    // A suffix of another filter offered is a choice of that format, as typed ("brand.css" under
    // the GIMP palette's filter is CSS); the caller tells the format by the name.
    const QStringList suffixes = suffixesOf(filter);
    if (suffixes.isEmpty() || endsInOneOf(path, suffixes))
        return path;
    for (const QString &other : offered) {
        if (endsInOneOf(path, suffixesOf(other)))
            return path;
    }
    const QString &suffix = suffixes.constFirst();
    const QString name = QFileInfo(path).fileName();
    // The last part of a suffix of several parts, typed alone, is completed rather than doubled.
    for (qsizetype dot = suffix.indexOf(u'.', 1); dot > 0; dot = suffix.indexOf(u'.', dot + 1)) {
        const QStringView tail = QStringView(suffix).mid(dot);
        if (name.size() > tail.size() && name.endsWith(tail, Qt::CaseInsensitive)) {
            path.chop(tail.size());
            break;
        }
    }
    return path + suffix;
}

namespace {
// Texts shown here may come from outside (the update document): no markup, no live links. The
// informative label does not follow QMessageBox::setTextFormat, so every label is set.
void showAsPlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel *label : box.findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
}
} // namespace

QColor QtPlatform::chooseColor(const QColor &initial, const QString &prompt)
{
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow(), prompt);
    return chosen.isValid() ? chosen : initial;
}

void QtPlatform::messageBox(const QString &text, QWidget *about)
{
    QMessageBox box(about ? about : QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    showAsPlainText(box);
    box.exec();
}

Platform::Answer QtPlatform::messageDialog(const MessageDialog &dialog)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(dialog.title);
    box.setText(dialog.message);
    box.setInformativeText(dialog.explanation);
    showAsPlainText(box);
    QPushButton *action = box.addButton(QMessageBox::Ok);
    box.addButton(QMessageBox::Cancel);
    QPushButton *alternate = box.addButton(dialog.alternateCaption, QMessageBox::ActionRole);
    box.setDefaultButton(action);
    box.exec();
    if (box.clickedButton() == action)
        return Answer::Action;
    if (box.clickedButton() == alternate)
        return Answer::Alternate;
    return Answer::Cancel;
}

void QtPlatform::alertSound()
{
    QApplication::beep();
}

std::unique_ptr<QPagedPaintDevice> QtPlatform::printDialog()
{
    QString error;
    const auto dialog = reinterpret_cast<services::PrintDialogFunction>(
        serviceFunction(services::PrintDialogSymbol, &error));
    if (!dialog) {
        // A broken installation; say so rather than seem to print.
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
            QCoreApplication::translate("tintara::QtPlatform", "Tintara cannot print: %1")
                .arg(error),
            QMessageBox::Ok, QApplication::activeWindow());
        showAsPlainText(box);
        box.exec();
        return nullptr;
    }
    return std::unique_ptr<QPagedPaintDevice>(dialog(QApplication::activeWindow()));
}

QString QtPlatform::saveFileName(const QString &title, const QString &suggestedName,
    const QStringList &filters, QString *chosenFilter)
{
    // A bare name, or one in a folder since removed, starts in the pictures folder, or the home
    // folder where there is none, rather than wherever the process was started.
    const QFileInfo suggested(suggestedName);
    QString start = suggestedName;
    if (suggested.isRelative() || !suggested.dir().exists()) {
        start = QDir(
            existingFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)))
                    .filePath(suggested.fileName());
    }
    QString chosen = chosenFilter && filters.contains(*chosenFilter) ? *chosenFilter : QString();
    QString path = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), title, start, filters.join(QStringLiteral(";;")), &chosen);
    if (chosenFilter)
        *chosenFilter = chosen;
    return path.isEmpty() ? path : withSuffixOf(chosen, path, filters);
}

QString QtPlatform::openFileName(const QString &title, const QStringList &filters)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title,
        existingFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
        filters.join(QStringLiteral(";;")));
}

void QtPlatform::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

bool QtPlatform::controlKeyDown()
{
    // Qt calls the Command key Control on macOS; the physical Control key is Meta there.
#ifdef Q_OS_MACOS
    return QApplication::queryKeyboardModifiers() & Qt::MetaModifier;
#else
    return QApplication::queryKeyboardModifiers() & Qt::ControlModifier;
#endif
}

Desktop QtPlatform::desktop()
{
    return BuildDesktop;
}

QString QtPlatform::preferencesFolder()
{
    // ~/Library/Preferences on macOS, $XDG_CONFIG_HOME or ~/.config on Linux.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}

} // namespace tintara
