// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchplatform.h"

#include <QPagedPaintDevice>

#include <cstdio>

// Hands back the starting color unchanged, so a color choice costs no dialog and leaves the color
// as it was.
QColor BenchPlatform::chooseColor(const QColor &initial, const QString &)
{
    return initial;
}

void BenchPlatform::messageBox(const QString &text, QWidget *)
{
    // A message box in a benchmark means the measured path failed: say so, never block.
    std::fprintf(stderr, "messageBox: %s\n", qPrintable(text));
}

tintara::Platform::Answer BenchPlatform::messageDialog(const MessageDialog &)
{
    // Every dialog is answered with Cancel, so any path that asks the user takes its cancel
    // branch.
    return Answer::Cancel;
}

void BenchPlatform::alertSound() { }

std::unique_ptr<QPagedPaintDevice> BenchPlatform::printDialog()
{
    // No print device: a print request gets nullptr in place of a page to draw on.
    return nullptr;
}

QString BenchPlatform::saveFileName(
    const QString &, const QString &, const QStringList &, QString *)
{
    return {};
}

void BenchPlatform::openUrl(const QUrl &) { }

bool BenchPlatform::controlKeyDown()
{
    return false;
}

QString BenchPlatform::preferencesFolder()
{
    return m_preferences.path();
}

QDateTime BenchPlatform::now()
{
    // The clock starts at one fixed moment and moves only through advanceClock, so every run sees
    // the same times.
    return QDateTime(QDate(2026, 1, 1), QTime(12, 0)).addMSecs(m_clockOffset);
}

tintara::Desktop BenchPlatform::desktop()
{
    return tintara::BuildDesktop;
}

QString BenchPlatform::openFileName(const QString &, const QStringList &)
{
    return {};
}
