// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/platform.h"

namespace tintara {

/**
 * The path a save dialog answers, given a suffix of the filter it was typed under unless it ends
 * in one already or in a suffix of another filter `offered`: the filter's first, or its remainder
 * where the name ends in the last part of a suffix of several parts.
 */
QString withSuffixOf(const QString &filter, QString path, const QStringList &offered = {});

/** The real services, through Qt's dialogs and desktop integration. */

class QtPlatform : public Platform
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
    Desktop desktop() override;
    QString preferencesFolder() override;
    QDateTime now() override;
};

} // namespace tintara
