// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QListWidget;
class QTextBrowser;

namespace tintara {

/**
 * "Tintara Guide": a short page for each window the Scheme menu opens, what it is for, its
 * controls and the command that does its work without a window, with the list of pages beside
 * it. The help text of Show Help stays as it is; the guide is about what came after it.
 */
class Guide : public QWidget
{
    Q_OBJECT
public:
    /** One page, named by the Scheme menu item that opens its window. */
    struct Page
    {
        QString item;
        QString title;
        /** The page as rich text: its title, what it is for, its controls, its command. */
        QString html;
    };

    Guide();

    /** The open guide, created when there is none. */
    static Guide *instance();
    /** The open guide or null. */
    static Guide *existing();

    /** Every page, in the order of the Scheme menu, in the language of the program. */
    static std::vector<Page> pages();

    /** Shows the page of a Scheme menu item; false when it has none. */
    bool showPage(const QString &item);

private:
    friend void nameForAccessibility(Guide &window);

    QListWidget *m_pages = nullptr;
    QTextBrowser *m_text = nullptr;
    std::vector<Page> m_content;
};

} // namespace tintara
