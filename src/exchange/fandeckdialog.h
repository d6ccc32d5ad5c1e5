// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tintara::paints {
class FanDecks;
}

namespace tintara::exchange {

/**
 * "Fan Decks": the decks the user imported, each with its number of paints and of measured
 * LRVs; Import... reads another (CSV, GIMP palette or Adobe swatch exchange file), Remove forgets
 * the one selected. The check shows each color's nearest paint in every deck listed here.
 */
class FanDeckDialog : public QDialog
{
    Q_OBJECT
public:
    /** The decks are not owned and outlive the dialog. */
    explicit FanDeckDialog(paints::FanDecks &decks, QWidget *parent = nullptr);

    /** Asks for a file and imports it; false after Cancel or an error, which it shows. */
    bool importDeck();
    /** Forgets the selected deck. */
    void removeDeck();

private:
    void showDecks();
    /** The line under the list: what was done last, or why a kept deck is not listed. */
    void setStatus(const QString &text);

    paints::FanDecks &m_decks;
    QListWidget *m_list = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_remove = nullptr;
};

} // namespace tintara::exchange
