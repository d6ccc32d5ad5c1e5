// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/services.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT QPagedPaintDevice *tintara_printDialog(QWidget *parent)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return nullptr;
    }
    return printer;
}

// The function's type is the one the program casts the symbol to.
static_assert(
    std::is_same_v<decltype(&tintara_printDialog), tintara::services::PrintDialogFunction>);
