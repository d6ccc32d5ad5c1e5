// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cardmodule.h"

#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstring>
#include <strings.h>

namespace tintara {

namespace {

// A function of the card module, or null with the reason in error.
QFunctionPointer cardFunction(const char *symbol, QString &error)
{
    // When the module cannot be loaded, loadedModule has put the reason in error and no symbol is
    // looked up.
    QLibrary *module = loadedModule("tintara_card", &error);
    if (!module)
        return nullptr;
    const QFunctionPointer function = module->resolve(symbol);
    // A missing symbol is reported with the library's own message, and the null result tells the
    // caller to stop.
    if (!function)
        error = module->errorString();
    return function;
}

} // namespace

bool asksForCard(int argc, char **argv)
{
    // The scan starts at 1 to skip the program name. Only the value of a separate --export is
    // matched in any case, and the i + 1 < argc test keeps a trailing --export from reading past
    // argv; so "--export CARD" and "--EXPORT=card" both ask for a card.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--export") == 0 && i + 1 < argc
            && ::strcasecmp(argv[i + 1], "card") == 0)
            return true;
        if (::strcasecmp(argv[i], "--export=card") == 0)
            return true;
    }
    return false;
}

std::optional<int> runOnGuiApplication(int &argc, char **argv, int (*command)())
{
    using Run = int (*)(int &, char **, int (*)());
    QString error;
    const auto run = reinterpret_cast<Run>(cardFunction("tintara_runOnGuiApplication", error));
    // The reason in error is dropped here; drawCardPng() fetches it again when it is called.
    if (!run)
        return std::nullopt;
    return run(argc, argv, command);
}

std::optional<QString> drawCardPng(const Scheme &scheme, QByteArray &bytes)
{
    using Draw = bool (*)(const Scheme &, QByteArray &, QString &);
    QString error;
    const auto draw = reinterpret_cast<Draw>(cardFunction("tintara_cardPng", error));
    // A module or symbol that cannot be had is wrapped in a sentence, while a failure the drawing
    // reports itself comes back as it stands.
    if (!draw)
        return QCoreApplication::translate("tintara::Card", "Tintara cannot draw cards: %1")
            .arg(error);
    if (!draw(scheme, bytes, error))
        return error;
    return std::nullopt;
}

} // namespace tintara
