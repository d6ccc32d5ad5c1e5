// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/colorimetry.h"
#include "formats/fandeck.h"
#include "scheme/check.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace tintara::paints {

/** A fan deck as kept: its name (the name of its file) and its paints. */
struct FanDeck
{
    QString name;
    std::vector<formats::Paint> paints;
    /** The paints' colors in CIELAB, in the same order: a search converts nothing. */
    std::vector<color::Lab> labs;
};

/** The paint of one deck nearest a color. */
struct DeckMatch
{
    QString deck;
    formats::Paint paint;
    double deltaE = 0;
};

/** What an import added. */
struct Imported
{
    /** The name the deck is kept under: the file's, made unique among the decks. */
    QString name;
    qsizetype paints = 0;
    /** "Line 4: ...", one translated sentence per row of the file left out. */
    QStringList skipped;
};

/**
 * The fan decks the user imported, one file each in a folder of their own: a CSV of name, hex
 * and LRV that Tintara writes itself, whatever the file imported was. Decks are read when the
 * object is made and after every change it makes; changed() tells the windows that show paints.
 */
class FanDecks : public QObject
{
    Q_OBJECT
public:
    /** The decks kept in folder, which need not exist yet. */
    explicit FanDecks(const QString &folder, QObject *parent = nullptr);

    /** The folder the decks live in: "Fan Decks" in the preferences folder. */
    static QString folderIn(const QString &preferencesFolder);

    const QString &folder() const { return m_folder; }
    /** The decks by name. */
    const std::vector<FanDeck> &decks() const { return m_decks; }
    /** A sentence for each kept file that could not be read; its deck is not listed. */
    const QStringList &problems() const { return m_problems; }

    /**
     * Reads a fan deck (CSV, GIMP palette or Adobe swatch exchange file) and keeps it under the
     * file's name. Returns what was added, or why nothing was: a translated sentence.
     */
    std::variant<Imported, QString> import(const QString &path);
    /** Forgets the deck named name and deletes its file; false when that failed. */
    bool remove(const QString &name);

    /** Each deck's paint nearest a color, in the order of the decks; empty decks give none. */
    std::vector<DeckMatch> nearest(color::Rgb color) const;
    /**
     * A maker's measured LRV for a color that is one of its paints exactly, from the first deck
     * that gives one; nothing for any other color.
     */
    std::optional<MeasuredLrv> measuredLrv(color::Rgb color) const;

signals:
    void changed();

private:
    void load();

    QString m_folder;
    std::vector<FanDeck> m_decks;
    QStringList m_problems;
};

/** "Harbour Mist (Interiors 2026), ΔE00 2.1, LRV 58 measured": a match as the check shows it. */
QString matchText(const DeckMatch &match);

/**
 * Each color's nearest paints in every deck, one line a paint ("Top: Chalk (Interiors), ΔE00
 * 1.2"), as the check pane and `--check` report them.
 */
ReportSection paintsSection(const FanDecks &decks, const SchemeCheck &check);

} // namespace tintara::paints
