// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scaleswindow/accessibility.h"

#include "scaleswindow/scaleswatch.h"
#include "scaleswindow/scaleswindow.h"
#include "toolkit/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>

namespace tintara {

// Works in three passes: fixed texts for children found by object name, then a name for each
// ScaleSwatch, then names for the drop-down lists of three combo boxes. Children are found by name
// when it runs, so a child made afterwards gets nothing from here, and a combo box that is absent
// is skipped.
void nameForAccessibility(ScalesWindow &window)
{
    // A swatch's hex and contrast follow the scheme; the window sets them as its description.
    setAccessibleTexts(&window, "tintara::ScalesWindow",
        {
            {"Background", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Background"),
                QT_TRANSLATE_NOOP(
                    "tintara::ScalesWindow", "What every step's contrast is measured against")},
            {"BackgroundHex", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Background hex"),
                QT_TRANSLATE_NOOP(
                    "tintara::ScalesWindow", "A background color in hex, such as #F5F5F4")},
            {"Notes", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Steps short of their contrast")},
            {"GridBox", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Contrast grid")},
            {"GridScale", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Scale of the grid's rows")},
            {"GridAgainst",
                QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Scale of the grid's columns")},
            {"Grid", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Contrast grid"),
                QT_TRANSLATE_NOOP("tintara::ScalesWindow",
                    "Each cell: AAA, AA, AA large or fails for a row's step with a column's "
                    "step")},
            {"Status", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Last copied color")},
        });

    // Swatches are read back from their object names, so the window's naming and this parsing must
    // agree.
    for (ScaleSwatch *swatch : window.findChildren<ScaleSwatch *>()) {
        // The object name is the scale's key and the step: "Top 500", "Neutral 50".
        const QString key = swatch->objectName().section(u' ', 0, 0);
        // For "Neutral 50" the key is "Neutral" and the step is "50". A name without a space
        // leaves the step empty and puts the whole name into the key.
        const QString step = swatch->objectName().section(u' ', 1, 1);
        // The phrases are only marked here and are translated just below. Each one is extracted as
        // a whole phrase with its placeholder. Any key other than Top, Left or Right falls to
        // "Neutral %1".
        const char *scale = key == u"Top" ? QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Top %1")
            : key == u"Left"              ? QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Left %1")
            : key == u"Right"             ? QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Right %1")
                              : QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Neutral %1");
        // For "Left 500", "Left %1" is translated first and then filled with "500", which reads
        // "Left 500" in English.
        swatch->setAccessibleName(
            QCoreApplication::translate("tintara::ScalesWindow", scale).arg(step));
    }

    // Each row pairs a combo box's object name with the name for its popup list. The two grid
    // boxes share "Scales" because the box names set above already tell them apart.
    const char *const lists[][2] = {
        {"Background", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Backgrounds")},
        {"GridScale", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Scales")},
        {"GridAgainst", QT_TRANSLATE_NOOP("tintara::ScalesWindow", "Scales")},
    };
    for (const auto &list : lists) {
        // view() is the popup list, a widget apart from the box, so it needs a name of its own.
        if (auto *box = window.findChild<QComboBox *>(QString::fromLatin1(list[0])))
            box->view()->setAccessibleName(
                QCoreApplication::translate("tintara::ScalesWindow", list[1]));
    }
}

} // namespace tintara
