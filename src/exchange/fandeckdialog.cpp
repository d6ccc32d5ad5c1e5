// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/fandeckdialog.h"

#include "paints/fandecks.h"
#include "toolkit/platform.h"
#include "toolkit/windowplacement.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tintara::exchange {

namespace {

// The rows left out that a message lists before it says how many more there are.
constexpr qsizetype MaxSkippedShown = 8;

} // namespace

// The decks are held by reference and rebuilt into the list by showDecks() whenever FanDecks emits
// changed, so importDeck() and removeDeck() never refill the list themselves; they only pick a row
// or set the status line.
FanDeckDialog::FanDeckDialog(paints::FanDecks &decks, QWidget *parent)
    : QDialog(parent)
    , m_decks(decks)
{
    setObjectName(QStringLiteral("FanDecks"));
    setWindowTitle(tr("Fan Decks"));
    makeToolWindow(this);
    auto *about = new QLabel(tr("Import the fan decks of the paint makers you use: a CSV with "
                                "columns name, hex and LRV, a GIMP palette or an Adobe swatch "
                                "exchange file. The check then shows each color's nearest paint "
                                "in every deck, and the maker's measured LRV for a color that is "
                                "one of its paints."),
        this);
    about->setObjectName(QStringLiteral("About"));
    about->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Decks"));
    m_list->setAccessibleName(tr("Fan decks"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    // Starting from an empty text still runs setStatus(), so the label has the accessible name "No
    // message" from the first moment rather than none.
    setStatus({});

    auto *import = new QPushButton(tr("Import..."), this);
    import->setObjectName(QStringLiteral("Import"));
    m_remove = new QPushButton(tr("Remove"), this);
    m_remove->setObjectName(QStringLiteral("Remove"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(import, &QPushButton::clicked, this, &FanDeckDialog::importDeck);
    connect(m_remove, &QPushButton::clicked, this, &FanDeckDialog::removeDeck);
    // currentRowChanged gives -1 when the list is cleared or empties, which turns Remove off; any
    // real row turns it on.
    connect(m_list, &QListWidget::currentRowChanged, this,
        [this](int row) { m_remove->setEnabled(row >= 0); });
    connect(&m_decks, &paints::FanDecks::changed, this, &FanDeckDialog::showDecks);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(import);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Sized by the font, about 70 average characters wide and 22 lines tall, so a larger font
    // gives a larger dialog.
    resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 22);
    // The first fill; after this only the changed signal calls showDecks().
    showDecks();
}

void FanDeckDialog::showDecks()
{
    // The deck's name is kept in UserRole apart from the translated text with its counts, and is
    // read before clear() so that the same deck can be made current again by name, not by row,
    // after an import or a removal has shifted the rows.
    const QString selected
        = m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toString() : QString();
    m_list->clear();
    for (const paints::FanDeck &deck : m_decks.decks()) {
        // A deck of 40 paints of which 12 carry an LRV is listed as "name: 40 paints, 12 with a
        // measured LRV".
        const auto measured = std::count_if(deck.paints.begin(), deck.paints.end(),
            [](const formats::Paint &paint) { return paint.lrv.has_value(); });
        const int count = int(deck.paints.size());
        // Only a count of exactly 1 takes the singular string; 0 and every other count take the
        // plural one.
        const QString text = count == 1
            ? tr("%1: 1 paint, %2 with a measured LRV").arg(deck.name, QString::number(measured))
            : tr("%1: %2 paints, %3 with a measured LRV")
                  .arg(deck.name, QString::number(count), QString::number(measured));
        auto *item = new QListWidgetItem(text, m_list);
        item->setData(Qt::UserRole, deck.name);
        if (deck.name == selected)
            m_list->setCurrentItem(item);
    }
    // When the selected deck was the one removed, no row matches its name, nothing is current and
    // Remove is turned off; the problems then replace the status line only when there are any,
    // otherwise the last message stays.
    m_remove->setEnabled(m_list->currentItem() != nullptr);
    // A kept deck that can no longer be read is said, not silently left out.
    if (!m_decks.problems().isEmpty())
        setStatus(m_decks.problems().join(u'\n'));
}

void FanDeckDialog::setStatus(const QString &text)
{
    m_status->setText(text);
    // An empty label is read out as "No message" rather than as silence.
    m_status->setAccessibleName(text.isEmpty() ? tr("No message") : text);
}

bool FanDeckDialog::importDeck()
{
    Platform &platform = Platform::current();
    const QString path = platform.openFileName(
        tr("Import Fan Deck"), {tr("Fan decks (*.csv *.gpl *.ase)"), tr("All files (*)")});
    if (path.isEmpty())
        return false;
    // The result holds either a QString, the message to show as it stands, or an Imported.
    const auto result = m_decks.import(path);
    if (const auto *error = std::get_if<QString>(&result)) {
        platform.messageBox(*error, this);
        return false;
    }
    const paints::Imported &imported = std::get<paints::Imported>(result);
    // Makes the imported deck's row current when the list holds one by that name; with no match
    // the selection stays as it was.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toString() == imported.name)
            m_list->setCurrentRow(row);
    }
    // As in the list, exactly 1 paint has its own sentence and every other count the plural one.
    const QString done = imported.paints == 1
        ? tr("Imported 1 paint as \u201c%1\u201d.").arg(imported.name)
        : tr("Imported %1 paints as \u201c%2\u201d.")
              .arg(QString::number(imported.paints), imported.name);
    setStatus(done);
    if (!imported.skipped.isEmpty()) {
        // Rows the file holds but no paint came from are never dropped without a word.
        QStringList lines = imported.skipped.mid(0, MaxSkippedShown);
        // With 11 rows left out the message says 11, lists the first 8 and ends with "And 3
        // more.".
        if (imported.skipped.size() > MaxSkippedShown)
            lines << tr("And %1 more.").arg(imported.skipped.size() - MaxSkippedShown);
        // The message repeats the status sentence so that the box reads whole on its own.
        platform.messageBox(done + u' '
                + tr("Rows of the file left out: %1.").arg(imported.skipped.size()) + u'\n'
                + lines.join(u'\n'),
            this);
    }
    return true;
}

void FanDeckDialog::removeDeck()
{
    // Nothing current means nothing to remove, and the status line is left as it was.
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const QString name = item->data(Qt::UserRole).toString();
    // When removal fails, the status names the folder in native separators so the user can look
    // there.
    if (m_decks.remove(name)) {
        setStatus(tr("Removed \u201c%1\u201d.").arg(name));
    } else {
        setStatus(tr("\u201c%1\u201d could not be removed from \u201c%2\u201d.")
                      .arg(name, QDir::toNativeSeparators(m_decks.folder())));
    }
}

} // namespace tintara::exchange
