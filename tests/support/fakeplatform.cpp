// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fakeplatform.h"

#include "toolkit/qtplatform.h"

#include <QPrinter>

// Logs the initial color's name and the prompt; answers come from the queue in order, and an empty
// queue returns the initial color, as Cancel does.
QColor FakePlatform::chooseColor(const QColor &initial, const QString &prompt)
{
    calls << QStringLiteral("chooseColor %1 %2").arg(initial.name(), prompt);
    return chosenColors.isEmpty() ? initial : chosenColors.takeFirst();
}

void FakePlatform::messageBox(const QString &text, QWidget *about)
{
    calls << QStringLiteral("messageBox ") + text;
    if (onMessageBox)
        onMessageBox(text, about);
}

tintara::Platform::Answer FakePlatform::messageDialog(const MessageDialog &dialog)
{
    calls << QStringLiteral("messageDialog %1 | %2 | %3 | %4")
                 .arg(dialog.title, dialog.message, dialog.explanation, dialog.alternateCaption);
    // An empty queue answers Cancel.
    return dialogAnswers.isEmpty() ? Answer::Cancel : dialogAnswers.takeFirst();
}

void FakePlatform::alertSound()
{
    calls << QStringLiteral("alertSound");
}

std::unique_ptr<QPagedPaintDevice> FakePlatform::printDialog()
{
    calls << QStringLiteral("printDialog");
    // Without pdfOutput the print dialog answers null, as when cancelled; otherwise a
    // high-resolution printer writing a PDF to that path.
    if (pdfOutput.isEmpty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfOutput);
    return printer;
}

QString FakePlatform::saveFileName(const QString &title, const QString &suggestedName,
    const QStringList &filters, QString *chosenFilter)
{
    // The first filter is preselected anyway: only another is logged.
    const QString preselected
        = chosenFilter && filters.indexOf(*chosenFilter) > 0 ? *chosenFilter : QString();
    calls << QStringLiteral("saveFileName %1 | %2 | %3")
                 .arg(title, suggestedName, filters.join(QStringLiteral(";;")))
            + (preselected.isEmpty() ? QString() : QStringLiteral(" | preselected ") + preselected);
    const QString path = savePaths.isEmpty() ? QString() : savePaths.takeFirst();
    QString chosen = saveFilters.isEmpty() ? QString() : saveFilters.takeFirst();
    // As a person who types a name with its suffix usually has that suffix's filter chosen.
    for (qsizetype i = 0; chosen.isEmpty() && i < filters.size(); ++i) {
        const QString &filter = filters[i];
        // For "PNG (*.png)" the "(*" is at 4, mid(6) gives ".png)" and chopped(1) gives ".png",
        // which "a.PNG" matches ignoring case.
        const qsizetype star = filter.lastIndexOf(QStringLiteral("(*"));
        if (star >= 0 && path.endsWith(filter.mid(star + 2).chopped(1), Qt::CaseInsensitive))
            chosen = filter;
    }
    // Runs after the path and filter are taken from the queues, before the filter is written back.
    if (onFileDialogClosed)
        onFileDialogClosed();
    // A queued or matched filter comes first, then the preselected one, then the first offered;
    // value(0) gives an empty string when none are offered.
    const QString answered = !chosen.isEmpty() ? chosen
        : !preselected.isEmpty()               ? preselected
                                               : filters.value(0);
    if (chosenFilter)
        *chosenFilter = answered;
    // Completion applies only to a chosen path; Cancel stays an empty string.
    return completesSuffixes && !path.isEmpty() ? tintara::withSuffixOf(answered, path, filters)
                                                : path;
}

void FakePlatform::openUrl(const QUrl &url)
{
    calls << QStringLiteral("openUrl ") + url.toString();
}

bool FakePlatform::controlKeyDown()
{
    return controlKey;
}

tintara::Desktop FakePlatform::desktop()
{
    return desktopKind;
}

QString FakePlatform::preferencesFolder()
{
    return preferences;
}

QDateTime FakePlatform::now()
{
    return clock;
}

QString FakePlatform::openFileName(const QString &title, const QStringList &filters)
{
    calls << QStringLiteral("openFileName %1 | %2").arg(title, filters.join(QStringLiteral(";;")));
    const QString path = openPaths.isEmpty() ? QString() : openPaths.takeFirst();
    if (onFileDialogClosed)
        onFileDialogClosed();
    return path;
}
