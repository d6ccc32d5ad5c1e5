// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The views of the drawing, one file each, and the one table that lists them. A new view is its
// file (in CMakeLists.txt too), its layout's declaration and its row here, and its enumerator in
// drawing.h.

#include "preview/drawing.h"
#include "preview/scene.h"

#include <QSize>

#include <array>

namespace tintara::preview::drawing {

// A view's layout: the scene of a scheme at a size in pixels, tuned to the shares.
using Layout = Scene (*)(const Scheme &scheme, QSize pixels, const Captions &captions);

Scene roomScene(const Scheme &scheme, QSize pixels, const Captions &captions);
Scene interfaceScene(const Scheme &scheme, QSize pixels, const Captions &captions);
Scene proportionsScene(const Scheme &scheme, QSize pixels, const Captions &captions);
// The Interface view's page painted with the scales' steps (DrawingOptions::scales).
Scene interfaceScalesScene(QSize pixels, const Captions &captions);

struct ViewEntry
{
    View view;
    // The view's name and what its areas are, marked for translation and translated where
    // they are shown.
    const char *name;
    std::array<const char *, AreaCount> areas;
    Layout layout;
};

// Every view, in the order of View.
inline constexpr std::array<ViewEntry, ViewCount> ViewTable = {{
    {View::Room, QT_TRANSLATE_NOOP("tintara::preview", "Room"),
        {QT_TRANSLATE_NOOP("tintara::preview", "walls"),
            QT_TRANSLATE_NOOP("tintara::preview", "trim"),
            QT_TRANSLATE_NOOP("tintara::preview", "accents")},
        roomScene},
    {View::Interface, QT_TRANSLATE_NOOP("tintara::preview", "Interface"),
        {QT_TRANSLATE_NOOP("tintara::preview", "background"),
            QT_TRANSLATE_NOOP("tintara::preview", "surfaces"),
            QT_TRANSLATE_NOOP("tintara::preview", "accents")},
        interfaceScene},
    {View::Proportions, QT_TRANSLATE_NOOP("tintara::preview", "Proportions"),
        {QT_TRANSLATE_NOOP("tintara::preview", "main color"),
            QT_TRANSLATE_NOOP("tintara::preview", "secondary color"),
            QT_TRANSLATE_NOOP("tintara::preview", "accent color")},
        proportionsScene},
}};

// A row left out of the table would be read as an empty one: every view has its own, filled in.
// (Its layout is asked of entryOf: with the address sanitizer, GCC does not take a function's
// address as a constant.)
static_assert(
    [] {
        for (size_t row = 0; row < ViewTable.size(); ++row) {
            const ViewEntry &entry = ViewTable[row];
            if (entry.view != Views[row] || !entry.name)
                return false;
            for (const char *area : entry.areas) {
                if (!area)
                    return false;
            }
        }
        return true;
    }(),
    "ViewTable has one full row per view, in the order of View");

inline const ViewEntry &entryOf(View view)
{
    Q_ASSERT(size_t(view) < ViewTable.size() && ViewTable[size_t(view)].layout);
    return ViewTable[size_t(view)];
}

} // namespace tintara::preview::drawing
