// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/platform.h"

#include <QTemporaryDir>

/**
 * The platform's services for a benchmark run: nothing blocks, nothing leaves the process, and
 * the data file lives in a preferences folder of its own that disappears with the run.
 */
class BenchPlatform : public tintara::Platform
{
public:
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
    QString preferencesFolder() override;
    QDateTime now() override;
    tintara::Desktop desktop() override;

    /** Moves the clock on: what follows is a gesture of its own for the color history. */
    void advanceClock(qint64 milliseconds) { m_clockOffset += milliseconds; }

private:
    QTemporaryDir m_preferences;
    qint64 m_clockOffset = 0;
};
