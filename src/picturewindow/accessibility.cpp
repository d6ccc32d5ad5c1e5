// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturewindow/accessibility.h"

#include "picturewindow/picturewindow.h"
#include "toolkit/accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>

namespace tintara {

// Names the controls of the Colors from Picture window for assistive technology by their object
// names, which must match those set when the window builds its controls. Each entry gives an
// object name, an accessible name or nullptr, and an optional description. Each text is only
// marked with QT_TRANSLATE_NOOP, under the same context string passed as the second argument, so
// that one context serves both the marking and the translation. The Mood combo box's popup list is
// then named on its own, because the list is a separate view from the box.
void nameForAccessibility(ColorsFromPictureWindow &window)
{
    // Once there are colors, a swatch is named by its color; the window sets that.
    setAccessibleTexts(&window, "tintara::ColorsFromPictureWindow",
        {
            {"OpenPicture", nullptr,
                QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow",
                    "Chooses a picture to take three colors from")},
            {"Picture", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "Picture"),
                QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow",
                    "The picture with a marker on each color taken: 1, 2 and 3 choose a "
                    "marker, the arrow keys move it")},
            {"Hint", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "What to do")},
            {"Mood", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "Mood"),
                QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow",
                    "Which of the picture's colors are taken: the largest, or the most vivid, "
                    "muted, light or dark")},
            {"Background", nullptr,
                QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow",
                    "A white or black that holds the picture's border counts for little, as "
                    "behind a product photographed on a plain background")},
            {"Swatch1", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "Top's swatch")},
            {"Swatch2", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "Left's swatch")},
            {"Swatch3", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "Right's swatch")},
            {"Share1", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "Top's color")},
            {"Share2", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "Left's color")},
            {"Share3", QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow", "Right's color")},
            {"UseColors", nullptr,
                QT_TRANSLATE_NOOP("tintara::ColorsFromPictureWindow",
                    "Puts the three colors into the main window's panels")},
        });
    // findChild returns null when no child has this name, so a renamed combo box leaves its list
    // unnamed instead of crashing. The name is translated here at run time, which needs the same
    // context as the table above.
    if (auto *mood = window.findChild<QComboBox *>(QStringLiteral("Mood")))
        mood->view()->setAccessibleName(
            QCoreApplication::translate("tintara::ColorsFromPictureWindow", "Moods"));
}

} // namespace tintara
