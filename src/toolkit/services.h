// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

namespace tintara {

/**
 * A function of the services module (services/services.h): the module is loaded the first time
 * one is asked for, from where the program was installed, or from the build tree for a program
 * run there. Null when the module or the function cannot be found, with the reason in *error.
 */
QFunctionPointer serviceFunction(const char *symbol, QString *error = nullptr);

} // namespace tintara
