// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/guide.h"

#include "help/accessibility.h"
#include "toolkit/commandrouter.h"
#include "toolkit/singleinstance.h"
#include "toolkit/windowplacement.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>

namespace tintara {

namespace {

// The holder behind instance() and existing(); both calls go through this one object.
SingleInstance<Guide> instanceOfGuide;

// One page in words: the commands are shown as typed, in no language.
struct PageText
{
    // The key that showPage looks pages up by. It stays as typed and is never translated, so it
    // matches whatever language the titles are in.
    const char *item;
    // Only marked here with QT_TRANSLATE_NOOP; pages() translates it, and the list shows the
    // translation.
    const char *title;
    // Purpose and controls become paragraphs under fixed headings. They are HTML-escaped, so they
    // must be plain text: any markup would show as written.
    const char *purpose;
    const char *controls;
    // Shown inside <code> exactly as typed, read as Latin-1 and escaped, never translated.
    const char *command;
    // Translated. It follows the command in the same paragraph, which is why each note begins in
    // lower case as the rest of a sentence.
    const char *commandNote;
};

// In the order of the Scheme menu, one page per window it opens.
constexpr PageText Pages[] = {
    {"SchemePreview", QT_TRANSLATE_NOOP("tintara::Guide", "Preview"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Shows the scheme as it will be used: in a room, on a web page or as a strip at the "
            "working proportions of 60, 30 and 10 %, under daylight, warm or cool light, and as "
            "four kinds of color vision see it."),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "View, Vision and Light choose what the drawing shows. The six arrangements put the "
            "three colors in every possible place; a click puts one in the main window. The "
            "check gives each pair's contrast, LRV difference and CIEDE2000, the harmony and "
            "each color's name; Copy Report copies it. The color history keeps the colors you "
            "had."),
        "tintara --check --colors 1F2F4F,D9D0C1,C8553D",
        QT_TRANSLATE_NOOP("tintara::Guide",
            "prints the same check; --require makes it fail when a requirement does not hold.")},
    {"SchemeSuggestSchemes", QT_TRANSLATE_NOOP("tintara::Guide", "Suggest Schemes"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Finds schemes that keep the colors you lock and meet every requirement you set, "
            "best first: the closest fit to the harmony asked, then the new colors nearest to "
            "the ones you had."),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Keep locks Top, Left or Right. Harmony, Wheel and Mood choose how the colors go "
            "together and how light and strong they are; each pair takes a contrast level and "
            "an LRV difference of 30; Distinct for color-blind eyes keeps every pair apart "
            "under each color-vision deficiency. Each card shows the three colors, each pair's "
            "contrast and least ΔE00, and whether color-blind eyes tell them apart. A click "
            "puts a card in the main window, a drag takes its colors to another program, More "
            "or the space bar draws another board. When nothing can meet the requirements, the "
            "window says why."),
        "tintara --suggest --top 3366CC --contrast top-left=AA --lrv left-right",
        QT_TRANSLATE_NOOP("tintara::Guide",
            "prints the suggestions, one a line. A panel not given is free and, having no color "
            "of its own, is ranked by its closeness to mid gray.")},
    {"SchemeColorScales", QT_TRANSLATE_NOOP("tintara::Guide", "Color Scales"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Makes each color of the scheme a scale of eleven tints and shades, 50 to 950 as "
            "design systems name them, whose contrasts against the background are fixed, so "
            "that text of 700 on 50 passes AA whatever the hue; a fourth scale is gray tinted "
            "with Top's hue."),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Background chooses what the contrasts are measured against: white, dark, black, a "
            "panel's color or any hex. Each swatch shows its hex and contrast, the panel's own "
            "color framed; a click or Ctrl+C copies the hex, a drag takes the color. The grid "
            "judges every step of a scale against its own steps or the neutral scale's: AAA, "
            "AA, AA large or fails. Export Scheme writes the scales with the scheme."),
        "tintara --scales --colors 3366CC,D9D0C1,C8553D --format css",
        QT_TRANSLATE_NOOP("tintara::Guide",
            "writes the four scales as CSS custom properties; --background measures them "
            "against another color.")},
    {"SchemeImportColors", QT_TRANSLATE_NOOP("tintara::Guide", "Import Colors"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Takes three colors of a palette file (GIMP, Adobe, CSS, design tokens, LibreOffice "
            "and others) into Top, Left and Right."),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "After the file dialog, a palette of more than three colors is listed with each "
            "color's swatch, name and hex value: tick three. The first ticked goes to Top, the "
            "second to Left, the third to Right."),
        "tintara --import palette.gpl --scheme 5",
        QT_TRANSLATE_NOOP(
            "tintara::Guide", "puts the file's first three colors into scheme 5 of the library.")},
    {"SchemeColorsFromPicture", QT_TRANSLATE_NOOP("tintara::Guide", "Colors from Picture"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Takes three colors from a picture: a photo of a room, a fabric, a painting."),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Open Picture... (or a picture dropped on the window) shows it with three markers "
            "on its colors; drag a marker to take another color. Mood chooses which colors are "
            "taken: as found, vivid, muted, light or dark. The swatches give each color's share "
            "of the picture; Use Colors puts them in the main window."),
        "tintara --colors-from photo.jpg --mood muted",
        QT_TRANSLATE_NOOP("tintara::Guide", "prints the three colors and their shares.")},
    {"SchemeImportFanDeck", QT_TRANSLATE_NOOP("tintara::Guide", "Fan Decks"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Keeps the fan decks of the paint makers you use, so that the check shows each "
            "color's nearest paint and the maker's measured LRV of a color that is one of its "
            "paints."),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Import... reads a CSV with columns name, hex and LRV, a GIMP palette or an Adobe "
            "swatch exchange file; Remove takes away the deck chosen in the list."),
        "tintara --check --scheme 5",
        QT_TRANSLATE_NOOP("tintara::Guide", "uses the fan decks imported here.")},
    {"SchemeOpenRoomPhoto", QT_TRANSLATE_NOOP("tintara::Guide", "Room Photo"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Paints the scheme on a photo of your own room in the preview's Photo view, its "
            "light and shade kept."),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Draw a few strokes on the surfaces with the Top, Left and Right brushes, and on "
            "what stays as it is with Keep; Brush size sets their width. Undo Stroke and Clear "
            "Marks take strokes back; Save Marks... and Load Marks... keep them for another "
            "time."),
        "tintara --render-room room.jpg --marks marks.png --scheme 5 --output painted.png",
        QT_TRANSLATE_NOOP("tintara::Guide", "writes the painted photo.")},
    {"SchemeExport", QT_TRANSLATE_NOOP("tintara::Guide", "Export Scheme"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Writes the scheme to a palette file for other programs: GIMP, Inkscape, Adobe, "
            "LibreOffice, Krita, CSS, SCSS, Tailwind, design tokens or an SVG swatch sheet."),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Type a file name: a suffix Tintara knows (brand.css) chooses its format, any other "
            "gets the suffix of the file type chosen. The last file type and folder are kept "
            "for the next export."),
        "tintara --export css --scheme 5 --output brand.css",
        QT_TRANSLATE_NOOP("tintara::Guide", "writes the same file.")},
    {"SchemeExportLibrary", QT_TRANSLATE_NOOP("tintara::Guide", "Export Library"),
        QT_TRANSLATE_NOOP("tintara::Guide",
            "Writes every scheme of the library that has a name or a color other than black to "
            "one palette file."),
        QT_TRANSLATE_NOOP(
            "tintara::Guide", "The same file dialog as Export Scheme, with the same file types."),
        "tintara --export gpl --all --output library.gpl",
        QT_TRANSLATE_NOOP("tintara::Guide", "writes the same file.")},
};

// Uses the "tintara::Guide" context, the one every QT_TRANSLATE_NOOP mark in Pages names. A
// different context here would find no translations and leave every page in the source language.
QString translated(const char *text)
{
    return QCoreApplication::translate("tintara::Guide", text);
}

// Escaping both parts means a heading or translation holding "<" or "&" shows as those characters
// rather than as markup.
QString paragraph(const QString &heading, const QString &text)
{
    return QStringLiteral("<h3>%1</h3><p>%2</p>")
        .arg(heading.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

// Builds the pages anew on each call, in the order of Pages, translating at that moment. The texts
// therefore follow the language in force when it runs; here the constructor calls it once. Each
// page's html is its title as h2, then the purpose and controls sections, then the command-line
// heading and the command paragraph.
std::vector<Guide::Page> Guide::pages()
{
    std::vector<Page> pages;
    for (const PageText &page : Pages) {
        const QString title = translated(page.title);
        // The command and its note share one paragraph. For example, "tintara --export css
        // --scheme 5 --output brand.css" is followed by "writes the same file."
        const QString command = QStringLiteral("<p><code>%1</code> %2</p>")
                                    .arg(QString::fromLatin1(page.command).toHtmlEscaped(),
                                        translated(page.commandNote).toHtmlEscaped());
        // The item is the lookup key, the title fills the list, and the html fills the text
        // browser.
        pages.push_back({QString::fromLatin1(page.item), title,
            QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped())
                + paragraph(tr("What it is for"), translated(page.purpose))
                + paragraph(tr("Its controls"), translated(page.controls))
                + QStringLiteral("<h3>%1</h3>").arg(tr("On the command line").toHtmlEscaped())
                + command});
    }
    return pages;
}

// m_content is filled in the initializer list, before the body, because the list items and the row
// handler both read it.
Guide::Guide()
    : m_content(pages())
{
    setObjectName(QStringLiteral("Guide"));
    setWindowTitle(tr("Tintara Guide"));
    setWindowFlag(Qt::Window);
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
    makeToolWindow(this);

    m_pages = new QListWidget(this);
    m_pages->setObjectName(QStringLiteral("GuidePages"));
    for (const Page &page : m_content)
        m_pages->addItem(page.title);
    // Caps the list at its widest title plus four frame widths plus 24 pixels. For example, a
    // widest title of 120 px with a 1 px frame gives at most 148 px; the text browser takes the
    // rest.
    m_pages->setMaximumWidth(m_pages->sizeHintForColumn(0) + 4 * m_pages->frameWidth() + 24);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("GuideText"));
    // Stops the browser from following links itself. The pages built by pages() hold none, since
    // all their text is escaped.
    m_text->setOpenLinks(false);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_pages);
    // Stretch 1 gives all the extra width to the text browser, while the list stays within its
    // cap.
    layout->addWidget(m_text, 1);
    resize(760, 480);

    // currentRowChanged can report -1 when there is no current row. The bounds check keeps
    // m_content's index in range in that case and for any row past its end.
    connect(m_pages, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && size_t(row) < m_content.size())
            m_text->setHtml(m_content[size_t(row)].html);
    });
    // Set after the connect, so the handler shows row 0's page at once. Set before it, the row
    // would change with no handler to fill the browser.
    m_pages->setCurrentRow(0);
    // Runs last, once both widgets exist under the object names it looks them up by.
    nameForAccessibility(*this);
}

// Calls get() on the shared holder; existing() beside it calls the holder's existing().
Guide *Guide::instance()
{
    return instanceOfGuide.get();
}

Guide *Guide::existing()
{
    return instanceOfGuide.existing();
}

// A linear search by item key over the pages. On a match it sets the current row, and the
// currentRowChanged handler then shows the page. If that row is already current, no change is
// signalled and the page already showing stays. An unknown item returns false and leaves the page
// as it was.
bool Guide::showPage(const QString &item)
{
    for (size_t i = 0; i < m_content.size(); ++i) {
        if (m_content[i].item == item) {
            m_pages->setCurrentRow(int(i));
            return true;
        }
    }
    return false;
}

} // namespace tintara
