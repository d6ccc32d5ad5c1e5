// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suggest/suggestwindow.h"

#include "formats/cliptext.h"
#include "preview/drawing.h"
#include "suggest/accessibility.h"
#include "suggest/suggestioncard.h"
#include "toolkit/choicebox.h"
#include "toolkit/commandrouter.h"
#include "toolkit/settings.h"
#include "toolkit/singleinstance.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>

namespace tintara {

namespace {

// SuggestWindow::instance() and SuggestWindow::existing() both go through this holder.
SingleInstance<SuggestWindow> instanceOfSuggestWindow;

const QString SettingsGroup = QStringLiteral("SuggestWindow");
// Used when no saved size exists or the saved one is invalid.
constexpr QSize DefaultSize(1120, 720);
// Button i sits at row i / 3, column i % 3; for example, button 4 is at row 1, column 1.
constexpr int BoardColumns = 3;

// The settings name each choice in words, so that a reordered list keeps them; each list runs
// in the order of its choice box.
constexpr auto HarmonyKeys = std::to_array(
    {"Any", "Monochromatic", "Analogous", "Complementary", "SplitComplementary", "Triadic"});
// This list has no "Any", because box index 0 means no harmony. Box index k maps to Harmonies[k -
// 1], and the static_assert keeps the two lists one apart.
constexpr std::array<color::Harmony, 5> Harmonies
    = {color::Harmony::Monochromatic, color::Harmony::Analogous, color::Harmony::Complementary,
        color::Harmony::SplitComplementary, color::Harmony::Triadic};
static_assert(HarmonyKeys.size() == Harmonies.size() + 1);
constexpr auto WheelKeys = std::to_array({"Color", "Artist", "Perceptual"});
static_assert(WheelKeys.size() == color::Wheels.size());
// Index 0, "None", is also the first item of each contrast box, so a box index maps straight to
// ContrastLevels.
constexpr auto ContrastKeys = std::to_array({"None", "Large", "AA", "AAA"});
constexpr std::array<ContrastLevel, 4> ContrastLevels
    = {ContrastLevel::None, ContrastLevel::Large, ContrastLevel::AA, ContrastLevel::AAA};
static_assert(ContrastKeys.size() == ContrastLevels.size());
constexpr auto MoodKeys = std::to_array({"Any", "Muted", "Vivid", "Light", "Dark"});
constexpr std::array<Mood, 5> Moods
    = {Mood::Any, Mood::Muted, Mood::Vivid, Mood::Light, Mood::Dark};
static_assert(MoodKeys.size() == Moods.size());
// Pairs as the check orders them: Top and Left, Top and Right, Left and Right.
constexpr auto PairKeys = std::to_array({"TopLeft", "TopRight", "LeftRight"});
constexpr auto PanelKeys = std::to_array({"Top", "Left", "Right"});

// A key not in the list gives index 0, the first choice ("Any", "Color" or "None"). A setting that
// was never saved reads as an empty string and so also lands there.
template <size_t N> int indexOfKey(const std::array<const char *, N> &keys, const QString &key)
{
    for (size_t i = 0; i < N; ++i) {
        if (key == QLatin1String(keys[i]))
            return int(i);
    }
    return 0;
}

// A suggestion on the board. Space belongs to the window (another board); Return and Enter
// press the suggestion, as a click does.
class SuggestionButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    /** What a drag out of the button carries; none: the button is not dragged. */
    std::function<QMimeData *()> dragData;

protected:
    // A press that moves on drags the suggestion out (to another program, or to Tintara's own
    // panels); one that stays is a click.
    void mousePressEvent(QMouseEvent *event) override
    {
        // Only a left press is remembered; its position is where the drag distance is measured
        // from.
        if (event->button() == Qt::LeftButton)
            m_pressedAt = event->position().toPoint();
        QToolButton::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // The event goes to normal handling unless the left button is held, dragData is set, a
        // press was recorded, and the pointer has moved at least startDragDistance in Manhattan
        // length. For example, with a distance of 10, a move of (6, 5) totals 11 and starts a
        // drag.
        if (!(event->buttons() & Qt::LeftButton) || !dragData || !m_pressedAt
            || (event->position().toPoint() - *m_pressedAt).manhattanLength()
                < QApplication::startDragDistance()) {
            QToolButton::mouseMoveEvent(event);
            return;
        }
        // Clearing the press keeps this same press from starting a second drag. Releasing the down
        // state means the release that ends the drag is not taken as a click.
        m_pressedAt.reset();
        setDown(false);
        // The drag image is the button's icon, the drawn card, at its icon size; exec runs until
        // the drop ends.
        auto *drag = new QDrag(this);
        drag->setMimeData(dragData());
        drag->setPixmap(icon().pixmap(iconSize()));
        drag->exec(Qt::CopyAction);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_pressedAt.reset();
        QToolButton::mouseReleaseEvent(event);
    }

    // An ignored Space goes on to the window, whose keyPressEvent makes another board. Return and
    // Enter click the button directly.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Space) {
            event->ignore();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
    // The release of Space is ignored as well, so the button never completes a press of its own
    // from that key.
    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Space) {
            event->ignore();
            return;
        }
        QToolButton::keyReleaseEvent(event);
    }

private:
    // Empty when no left press is waiting to become a drag.
    std::optional<QPoint> m_pressedAt;
};

} // namespace

// The order matters. Controls exist before settings restore them and before nameForAccessibility
// looks them up by object name. Handlers are connected last, so restoring the saved choices
// neither saves them back nor starts a board.
SuggestWindow::SuggestWindow()
{
    setObjectName(QStringLiteral("SuggestWindow"));
    setWindowTitle(tr("Suggest Schemes"));
    setWindowFlag(Qt::Window);
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
    makeToolWindow(this);
    buildControls();
    restoreSettings();
    showLocks();
    nameForAccessibility(*this);
    connectHandlers();
    // The board is made when the window is told its scheme, never for the black one it starts
    // with.
    m_more->setFocus();
}

SuggestWindow::~SuggestWindow() = default;

SuggestWindow *SuggestWindow::instance()
{
    return instanceOfSuggestWindow.get();
}

SuggestWindow *SuggestWindow::existing()
{
    return instanceOfSuggestWindow.existing();
}

void SuggestWindow::buildControls()
{
    const std::array<QString, 3> lockTexts = {tr("Lock Top"), tr("Lock Left"), tr("Lock Right")};
    auto *locks = new QGroupBox(tr("Keep"), this);
    locks->setObjectName(QStringLiteral("Locks"));
    auto *lockLayout = new QVBoxLayout(locks);
    for (size_t p = 0; p < m_locks.size(); ++p) {
        m_locks[p] = new QCheckBox(lockTexts[p], locks);
        m_locks[p]->setObjectName(QStringLiteral("Lock") + QLatin1String(PanelKeys[p]));
        lockLayout->addWidget(m_locks[p]);
    }
    // Only a default; restoreSettings sets every lock again, with Top locked when nothing is
    // saved.
    m_locks[0]->setChecked(true);

    QStringList harmonies {tr("Any")};
    harmonies << tr("Monochromatic") << tr("Analogous") << tr("Complementary")
              << tr("Split-complementary") << tr("Triadic");
    m_harmony = choice(this, QStringLiteral("Harmony"), harmonies);
    m_harmonyLabel = labelFor(this, QStringLiteral("HarmonyLabel"), tr("Harmony"), m_harmony);
    QStringList wheels;
    for (color::Wheel wheel : color::Wheels)
        wheels << color::wheelName(wheel);
    m_wheel = choice(this, QStringLiteral("Wheel"), wheels);
    m_wheelLabel = labelFor(this, QStringLiteral("WheelLabel"), tr("Wheel"), m_wheel);

    QStringList levels {tr("None")};
    // The first level, "None", gets this window's own text; the rest take contrastLevelName.
    for (size_t i = 1; i < ContrastLevels.size(); ++i)
        levels << contrastLevelName(ContrastLevels[i]);
    const std::array<QString, 3> pairTitles
        = {tr("Top and Left"), tr("Top and Right"), tr("Left and Right")};
    std::array<QGroupBox *, 3> pairs {};
    for (size_t p = 0; p < pairs.size(); ++p) {
        const QString key = QLatin1String(PairKeys[p]);
        pairs[p] = new QGroupBox(pairTitles[p], this);
        pairs[p]->setObjectName(key);
        m_contrast[p] = choice(pairs[p], key + QStringLiteral("Contrast"), levels);
        m_contrastLabels[p] = labelFor(
            pairs[p], key + QStringLiteral("ContrastLabel"), tr("Contrast"), m_contrast[p]);
        m_lrv[p] = new QCheckBox(tr("Adjacent surfaces differ by LRV 30 or more"), pairs[p]);
        m_lrv[p]->setObjectName(key + QStringLiteral("Lrv"));
        auto *grid = new QGridLayout(pairs[p]);
        grid->addWidget(m_contrastLabels[p], 0, 0);
        grid->addWidget(m_contrast[p], 0, 1);
        grid->setColumnStretch(2, 1);
        grid->addWidget(m_lrv[p], 1, 0, 1, 3);
    }

    m_colorBlind = new QCheckBox(tr("Distinct for color-blind eyes"), this);
    m_colorBlind->setObjectName(QStringLiteral("ColorBlindSafe"));
    m_mood = choice(this, QStringLiteral("Mood"),
        {tr("Any"), tr("Muted"), tr("Vivid"), tr("Light"), tr("Dark")});
    m_moodLabel = labelFor(this, QStringLiteral("MoodLabel"), tr("Mood"), m_mood);

    m_board = new QWidget(this);
    m_board->setObjectName(QStringLiteral("Board"));
    auto *board = new QGridLayout(m_board);
    board->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < MaxSuggestions; ++i) {
        auto *button = new SuggestionButton(m_board);
        button->setObjectName(QStringLiteral("Suggestion %1").arg(i + 1));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(false);
        // The index is captured, and m_suggestions is read when the drag starts, so a drag carries
        // the board that is shown at that moment. It gives nullptr when the button has no
        // suggestion.
        button->dragData = [this, i]() -> QMimeData * {
            return size_t(i) < m_suggestions.size()
                ? suggestionMimeData(m_suggestions[size_t(i)].colors)
                : nullptr;
        };
        board->addWidget(button, i / BoardColumns, i % BoardColumns);
        m_buttons[size_t(i)] = button;
    }
    // The row at index MaxSuggestions / BoardColumns and the column after the last button take the
    // spare room, keeping the cards packed together.
    board->setRowStretch(MaxSuggestions / BoardColumns, 1);
    board->setColumnStretch(BoardColumns, 1);
    // Cards are as large as their text needs, which a large font or a long translation makes
    // larger than the window: the board scrolls rather than pushing the window off the screen.
    m_boardArea = new QScrollArea(this);
    m_boardArea->setObjectName(QStringLiteral("BoardArea"));
    m_boardArea->setWidget(m_board);
    // The board is resized to the area when it is smaller, and scrolls when the cards need more
    // room.
    m_boardArea->setWidgetResizable(true);
    m_boardArea->setFrameShape(QFrame::NoFrame);
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("Refusal"));
    // The reason names the user's requirements, never markup.
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    m_refusal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Selectable, so that the reason can be copied.
    m_refusal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_refusal->hide();
    m_more = new QPushButton(tr("More"), this);
    m_more->setObjectName(QStringLiteral("More"));
    m_more->setAutoDefault(false);

    auto *harmony = new QGridLayout;
    harmony->addWidget(m_harmonyLabel, 0, 0);
    harmony->addWidget(m_harmony, 0, 1);
    harmony->addWidget(m_wheelLabel, 1, 0);
    harmony->addWidget(m_wheel, 1, 1);
    harmony->addWidget(m_moodLabel, 2, 0);
    harmony->addWidget(m_mood, 2, 1);
    harmony->setColumnStretch(2, 1);

    // The requirements down the left, the board beside them where the most strips fit.
    auto *requirements = new QVBoxLayout;
    requirements->addWidget(locks);
    requirements->addLayout(harmony);
    for (QGroupBox *pair : pairs)
        requirements->addWidget(pair);
    requirements->addWidget(m_colorBlind);
    requirements->addStretch(1);

    auto *boardColumn = new QVBoxLayout;
    boardColumn->addWidget(m_boardArea, 1);
    boardColumn->addWidget(m_refusal, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_more);
    boardColumn->addLayout(buttons);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(requirements);
    layout->addSpacing(12);
    layout->addLayout(boardColumn, 1);
}

void SuggestWindow::connectHandlers()
{
    for (QCheckBox *box : m_locks)
        connect(box, &QCheckBox::toggled, this, &SuggestWindow::requirementsChanged);
    for (QCheckBox *box : m_lrv)
        connect(box, &QCheckBox::toggled, this, &SuggestWindow::requirementsChanged);
    connect(m_colorBlind, &QCheckBox::toggled, this, &SuggestWindow::requirementsChanged);
    // Any change to a choice box, including one made in code once connected, saves the choices and
    // starts the board over.
    for (QComboBox *box : {m_harmony, m_wheel, m_mood, m_contrast[0], m_contrast[1], m_contrast[2]})
        connect(box, &QComboBox::currentIndexChanged, this, &SuggestWindow::requirementsChanged);
    for (int i = 0; i < MaxSuggestions; ++i)
        connect(
            m_buttons[size_t(i)], &QToolButton::clicked, this, [this, i] { suggestionPressed(i); });
    connect(m_more, &QPushButton::clicked, this, &SuggestWindow::more);
    // Runs in the window's thread each time a worker board finishes.
    connect(&m_work, &QFutureWatcherBase::finished, this, &SuggestWindow::boardMade);
    // The main window's close ends the program without closing this one.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SuggestWindow::savePlace);
}

// The request is built from the controls' current state. max(0, …) maps an index of -1, a box with
// no current item, to the first entry. Harmony index 0 leaves requirements.harmony at its default,
// and m_seed tells boards of the same requirements apart.
SuggestRequest SuggestWindow::request() const
{
    SuggestRequest request;
    request.colors = m_scheme.colors;
    for (size_t p = 0; p < m_locks.size(); ++p)
        request.locked[p] = m_locks[p]->isChecked();
    Requirements &requirements = request.requirements;
    for (size_t p = 0; p < m_contrast.size(); ++p) {
        requirements.contrast[p]
            = ContrastLevels[size_t(std::max(0, m_contrast[p]->currentIndex()))];
        requirements.lrvDifference[p] = m_lrv[p]->isChecked();
    }
    requirements.colorBlindSafe = m_colorBlind->isChecked();
    requirements.mood = Moods[size_t(std::max(0, m_mood->currentIndex()))];
    if (m_harmony->currentIndex() > 0)
        requirements.harmony = Harmonies[size_t(m_harmony->currentIndex() - 1)];
    requirements.wheel = color::Wheels[size_t(std::max(0, m_wheel->currentIndex()))];
    request.count = MaxSuggestions;
    request.seed = m_seed;
    return request;
}

// The lock swatches always follow the new scheme. The board is kept when the colors have not
// changed and a board exists, or when they are the suggestion just chosen. Otherwise the choice
// and seed are reset and a new board is asked for.
void SuggestWindow::setScheme(const tintara::Scheme &scheme)
{
    const bool sameColors = scheme.colors == m_scheme.colors && m_boards > 0;
    m_scheme = scheme;
    showLocks();
    // The suggestion just pressed comes back as the main window's scheme: its board stays, so
    // that the next one is a press away.
    if (sameColors || (m_hasChosen && scheme.colors == m_chosen))
        return;
    m_hasChosen = false;
    m_seed = FirstSeed;
    refresh();
}

// The seed is reset too, so that new requirements start from the first board again.
void SuggestWindow::requirementsChanged()
{
    saveChoices();
    m_hasChosen = false;
    m_seed = FirstSeed;
    refresh();
}

// Each press moves to the next seed and keeps the current requirements.
void SuggestWindow::more()
{
    ++m_seed;
    refresh();
}

void SuggestWindow::refresh()
{
    // A board takes a few milliseconds, but a request that no scheme meets spends every try and
    // a slider dragged in the main window asks for one at each step: boards are made on a
    // worker, one at a time, and whatever was asked meanwhile is made next, once.
    // The first board comes with the window, which never opens empty.
    if (m_boards == 0 && !m_computing) {
        // This one board is made on the window's thread, so the window never shows an empty board.
        showBoard(suggest(request()));
        return;
    }
    // Requests that arrive while a board is being made only set this flag. For example, three
    // slider steps during one computation lead to exactly one more board.
    m_wanted = true;
    if (!m_computing)
        startBoard();
}

void SuggestWindow::startBoard()
{
    m_wanted = false;
    m_computing = true;
    // The promise is shared with the task, which keeps it alive until the worker finishes with it.
    // The request is captured by value on the window's thread, so the worker never touches a
    // widget.
    auto promise = std::make_shared<QPromise<SuggestResult>>();
    m_work.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, request = request()] {
        promise->start();
        promise->addResult(suggest(request));
        promise->finish();
    });
}

// When another request came in meanwhile, this result is dropped unshown and the newer board is
// started instead.
void SuggestWindow::boardMade()
{
    m_computing = false;
    if (m_wanted) {
        startBoard();
        return;
    }
    showBoard(m_work.result());
}

// m_boards counts the boards shown; refresh and setScheme use it. Every card is drawn at the
// shared board size, in the window's font, at the window's pixel ratio, in the palette's Text
// color on Base. Buttons past the last card are hidden.
void SuggestWindow::showBoard(const SuggestResult &result)
{
    ++m_boards;
    m_suggestions = result.suggestions;
    std::vector<SuggestionCard> cards;
    for (const Suggestion &suggestion : m_suggestions)
        cards.emplace_back(suggestion.colors, font());
    // One size for the whole board, so that its cards line up.
    const QSize size = boardCardSize(cards);
    const qreal ratio = devicePixelRatioF();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        QToolButton *button = m_buttons[i];
        if (i >= cards.size()) {
            button->hide();
            continue;
        }
        button->setIconSize(size);
        button->setIcon(QIcon(QPixmap::fromImage(cards[i].draw(
            size, ratio, palette().color(QPalette::Base), palette().color(QPalette::Text)))));
        const QString description = cards[i].description();
        button->setToolTip(description);
        button->setAccessibleDescription(description);
        button->show();
    }
    // An empty board shows the refusal label in its place and disables More, and with it the space
    // bar.
    const bool refused = m_suggestions.empty();
    m_refusal->setText(result.refusal ? result.refusal->text : QString());
    m_refusal->setVisible(refused);
    m_boardArea->setVisible(!refused);
    m_more->setEnabled(!refused);
}

// Each lock gets a 16-pixel swatch of its panel's current color, in the order Top, Left, Right.
void SuggestWindow::showLocks()
{
    for (size_t p = 0; p < m_locks.size(); ++p)
        m_locks[p]->setIcon(QIcon(swatch(
            QColor(m_scheme.colors[p].red, m_scheme.colors[p].green, m_scheme.colors[p].blue),
            16)));
}

// The caller owns the returned data; QDrag takes ownership when it is passed to setMimeData.
QMimeData *suggestionMimeData(const SuggestWindow::Colors &colors)
{
    // As Copy Scheme writes a scheme, without notes: a line a panel, which Paste Colors, the
    // main window's Hex In and other programs read; Qt's color type takes the first color.
    Scheme scheme;
    scheme.colors = colors;
    scheme.notes = {};
    auto *data = new QMimeData;
    data->setText(formats::schemeText(scheme));
    data->setColorData(QColor(colors[0].red, colors[0].green, colors[0].blue));
    return data;
}

// An index past the current board is ignored. The chosen colors are kept so that setScheme can
// recognise them when they return as the main window's scheme.
void SuggestWindow::suggestionPressed(int index)
{
    if (index < 0 || size_t(index) >= m_suggestions.size())
        return;
    m_chosen = m_suggestions[size_t(index)].colors;
    m_hasChosen = true;
    emit suggestionChosen(m_chosen);
}

// Only Space with no modifier makes a board. Space is still consumed when More is disabled.
void SuggestWindow::keyPressEvent(QKeyEvent *event)
{
    // Whatever does not take the space bar itself (a check box toggles, a choice opens) passes
    // it here: another board.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (m_more->isEnabled())
            more();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Choices are stored as words and read back through indexOfKey, so a missing or unknown word falls
// back to the first choice. A valid saved size is grown to at least minimumSizeHint so that no
// control is cut off.
void SuggestWindow::restoreSettings()
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    for (size_t p = 0; p < m_locks.size(); ++p) {
        m_locks[p]->setChecked(
            settings->value(QStringLiteral("lock") + QLatin1String(PanelKeys[p]), p == 0).toBool());
    }
    m_harmony->setCurrentIndex(indexOfKey(HarmonyKeys, settings->value("harmony").toString()));
    m_wheel->setCurrentIndex(indexOfKey(WheelKeys, settings->value("wheel").toString()));
    m_mood->setCurrentIndex(indexOfKey(MoodKeys, settings->value("mood").toString()));
    for (size_t p = 0; p < m_contrast.size(); ++p) {
        const QString key = QLatin1String(PairKeys[p]);
        m_contrast[p]->setCurrentIndex(
            indexOfKey(ContrastKeys, settings->value(QStringLiteral("contrast") + key).toString()));
        m_lrv[p]->setChecked(settings->value(QStringLiteral("lrv") + key, false).toBool());
    }
    m_colorBlind->setChecked(settings->value("colorBlindSafe", false).toBool());
    const QSize size = settings->value("size", DefaultSize).toSize();
    resize(size.isValid() ? size.expandedTo(minimumSizeHint()) : DefaultSize);
    const QPoint place = settings->value("position").toPoint();
    // A place on a screen that has gone since would put the window out of sight.
    if (settings->contains("position") && QGuiApplication::screenAt(place))
        move(place);
}

// Words, not indexes, are written, so that reordering a list does not change a saved choice. An
// index of -1 is saved as the first word.
void SuggestWindow::saveChoices() const
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    for (size_t p = 0; p < m_locks.size(); ++p)
        settings->setValue(
            QStringLiteral("lock") + QLatin1String(PanelKeys[p]), m_locks[p]->isChecked());
    settings->setValue(
        "harmony", QLatin1String(HarmonyKeys[size_t(std::max(0, m_harmony->currentIndex()))]));
    settings->setValue(
        "wheel", QLatin1String(WheelKeys[size_t(std::max(0, m_wheel->currentIndex()))]));
    settings->setValue(
        "mood", QLatin1String(MoodKeys[size_t(std::max(0, m_mood->currentIndex()))]));
    for (size_t p = 0; p < m_contrast.size(); ++p) {
        const QString key = QLatin1String(PairKeys[p]);
        settings->setValue(QStringLiteral("contrast") + key,
            QLatin1String(ContrastKeys[size_t(std::max(0, m_contrast[p]->currentIndex()))]));
        settings->setValue(QStringLiteral("lrv") + key, m_lrv[p]->isChecked());
    }
    settings->setValue("colorBlindSafe", m_colorBlind->isChecked());
}

// Called on close and when the application is about to quit, since quitting from the main window
// does not close this one.
void SuggestWindow::savePlace() const
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    settings->setValue("size", size());
    settings->setValue("position", pos());
}

void SuggestWindow::closeEvent(QCloseEvent *event)
{
    savePlace();
    event->accept();
}

} // namespace tintara
