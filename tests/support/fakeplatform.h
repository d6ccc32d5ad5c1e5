// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/platform.h"

#include <QList>

#include <functional>
#include <QStringList>

/**
 * Records every call to the platform's services as one readable line and answers from queues
 * the test fills. Empty queues answer like a person pressing Cancel.
 */
class FakePlatform : public tintara::Platform
{
public:
    QStringList calls;

    QList<QColor> chosenColors; // next answers of the color chooser; none: Cancel
    QList<Answer> dialogAnswers; // next answers of the three-button dialog; none: Cancel
    QString pdfOutput; // when set, the print dialog answers with a PDF printer writing here
    QStringList savePaths; // next answers of the save-file dialog; none: Cancel
    // next filters chosen in the save-file dialog; none: the first whose suffix the path has,
    // else the one preselected (logged after the filters), else the first
    QStringList saveFilters;
    QStringList openPaths; // next answers of the open-file dialog; none: Cancel
    // Whether a name typed in the save-file dialog is completed as the desktop's dialog completes
    // it (QtPlatform: a suffix of the chosen filter added unless it has one of a filter offered).
    bool completesSuffixes = false;
    bool controlKey = false;
    tintara::Desktop desktopKind = tintara::BuildDesktop; // the desktop whose events a test sends
    QString preferences;
    QDateTime clock = QDateTime(QDate(2026, 12, 13), QTime(9, 30));
    /**
     * Called as a file dialog closes, after the answer is taken: what the real dialog does to the
     * windows then (it gives the activation back to the window it was opened over).
     */
    std::function<void()> onFileDialogClosed;
    /** Called with each message box's text and the window it is about, as it would show. */
    std::function<void(const QString &text, QWidget *about)> onMessageBox;

    QColor chooseColor(const QColor &initial, const QString &prompt) override;
    void messageBox(const QString &text, QWidget *about = nullptr) override;
    Answer messageDialog(const MessageDialog &dialog) override;
    void alertSound() override;
    std::unique_ptr<QPagedPaintDevice> printDialog() override;
    QString saveFileName(const QString &title, const QString &suggestedName,
        const QStringList &filters, QString *chosenFilter = nullptr) override;
    QString openFileName(const QString &title, const QStringList &filters) override;
    void openUrl(const QUrl &url) override;
    bool controlKeyDown() override;
    tintara::Desktop desktop() override;
    QString preferencesFolder() override;
    QDateTime now() override;
};
