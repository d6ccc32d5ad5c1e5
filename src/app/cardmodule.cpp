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

// Loaded once and kept, as the program's other modules are.
QLibrary &cardModule()
{
    static QLibrary *module = [] {
        auto *library = new QLibrary(modulePath("tintara_card"));
        library->load();
        return library;
    }();
    return *module;
}

} // namespace

bool asksForCard(int argc, char **argv)
{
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
    const auto run = reinterpret_cast<Run>(cardModule().resolve("tintara_runOnGuiApplication"));
    if (!run)
        return std::nullopt;
    return run(argc, argv, command);
}

std::optional<QString> drawCardPng(const Scheme &scheme, QByteArray &bytes)
{
    using Draw = bool (*)(const Scheme &, QByteArray &, QString &);
    const auto draw = reinterpret_cast<Draw>(cardModule().resolve("tintara_cardPng"));
    if (!draw)
        return QCoreApplication::translate("tintara::Card", "Tintara cannot draw cards: %1")
            .arg(cardModule().errorString());
    QString error;
    if (!draw(scheme, bytes, error))
        return error;
    return std::nullopt;
}

} // namespace tintara
