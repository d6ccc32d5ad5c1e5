// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QMenuBar;
class QWidget;

namespace tintara {

/**
 * What assistive technology says for one control, found by its objectName: a name that says what
 * the control is and, where the name is not enough, a description of what it does. A null name
 * keeps the name Qt reads from the control itself (a button's caption, a label's text), for
 * controls whose own text already says it, or whose text is the value to be read.
 */
struct AccessibleText
{
    const char *control;
    const char *name;
    const char *description = nullptr;
};

/**
 * Gives the controls of window their accessible texts. The texts are source texts, translated in
 * context (mark them with QT_TRANSLATE_NOOP).
 */
void setAccessibleTexts(
    QWidget *window, const char *context, std::initializer_list<AccessibleText> table);

/** Names a menu bar and each of its menus after the menu's title. */
void nameMenus(QMenuBar *menuBar);

} // namespace tintara
