// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/checkpane.h"

#include "color/names.h"
#include "paints/fandecks.h"
#include "preview/drawing.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tintara::preview {

namespace {

// The labels' names: what a test or a screen reader's script finds them by. A figure is named
// after its pair, color or wheel and what it is ("TopLeftContrast"); its caption and note add
// "Label" and "Note".
// Each table has one entry for each pair, color or line the check gives.
constexpr auto PairKeys = std::to_array({"TopLeft", "TopRight", "LeftRight"});
static_assert(PairKeys.size() == std::tuple_size_v<decltype(SchemeCheck::pairs)>);
constexpr auto ColorKeys = std::to_array({"Top", "Left", "Right"});
static_assert(ColorKeys.size() == std::tuple_size_v<decltype(SchemeCheck::colors)>);
constexpr auto PairLineKeys = std::to_array(
    {"Contrast", "LightnessDifference", "LrvDifference", "ColorDifference", "ColorVision"});
static_assert(PairLineKeys.size() == std::tuple_size_v<PairLines>);
constexpr auto ColorLineKeys = std::to_array({"Hex", "Name", "Hsv", "Oklch", "Lab", "Lrv"});
static_assert(ColorLineKeys.size() == std::tuple_size_v<ColorLines>);
constexpr size_t NameLine = 1;
static_assert(std::string_view(ColorLineKeys[NameLine]) == "Name");
constexpr auto HarmonyKeys = std::to_array({"ColorWheel", "ArtistWheel", "PerceptualWheel"});
static_assert(HarmonyKeys.size() == std::tuple_size_v<HarmonyLines>);
constexpr auto SummaryKeys = std::to_array({"Text", "Surfaces", "ColorBlind", "Harmony"});
static_assert(SummaryKeys.size() == std::tuple_size_v<SummaryLines>);

QLabel *plainLabel(QWidget *parent, const QString &name, bool wraps)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Notes and names come from the user: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A label whose room is fixed beforehand, not measured from its text: a new figure costs its
// painting alone, and the layout around it stays as it is.
class FigureLabel : public QLabel
{
public:
    FigureLabel(QWidget *parent, QSize room)
        : QLabel(parent)
        , m_room(room)
    { }
    QSize sizeHint() const override { return m_room; }
    QSize minimumSizeHint() const override { return m_room; }

private:
    QSize m_room;
};

// The room each short figure takes at its widest: the figures of pairs and colors at the ends
// of their ranges (black and white, the primaries and their mixtures, a near-black).
struct Rooms
{
    std::vector<QSize> pair;
    std::vector<QSize> color;
};

Rooms widestFigures(const QFont &font)
{
    constexpr color::Rgb black {0, 0, 0}, white {255, 255, 255}, red {255, 0, 0}, green {0, 255, 0},
        blue {0, 0, 255}, yellow {255, 255, 0}, cyan {0, 255, 255}, magenta {255, 0, 255},
        nearBlack {8, 8, 8};
    constexpr std::array<std::array<color::Rgb, 2>, 8> extremes
        = {{{black, white}, {red, green}, {blue, yellow}, {blue, green}, {magenta, green},
            {white, nearBlack}, {red, cyan}, {blue, white}}};
    const QFontMetricsF metrics(font);
    const auto widen = [&metrics](std::vector<QSizeF> &widest, std::span<const CheckLine> lines) {
        widest.resize(std::max(widest.size(), lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            widest[i] = widest[i].expandedTo(
                metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, lines[i].value).size());
        }
    };
    std::vector<QSizeF> pair;
    std::vector<QSizeF> color;
    for (const auto &[a, b] : extremes) {
        tintara::Scheme scheme;
        scheme.colors = {a, b, b};
        const SchemeCheck check = checkScheme(scheme);
        widen(pair, pairLines(check.pairs[0]));
        widen(color, colorLines(check.colors[0]));
        widen(color, colorLines(check.colors[1]));
    }
    // A name's room: the longest names of the lists, by characters, each with the longest list
    // label and a difference of two digits. Measuring every name would cost more than the rest
    // of the pane.
    const color::ColorNames &names = color::ColorNames::shipped();
    QString longestList;
    for (const QString &list : names.lists()) {
        if (list.size() > longestList.size())
            longestList = list;
    }
    std::vector<const QString *> byLength;
    for (const color::NamedColor &entry : names.entries())
        byLength.push_back(&entry.name);
    const size_t measured = std::min(byLength.size(), size_t(64));
    std::partial_sort(byLength.begin(), byLength.begin() + ptrdiff_t(measured), byLength.end(),
        [](const QString *a, const QString *b) { return a->size() > b->size(); });
    for (size_t i = 0; i < measured; ++i) {
        const QString text = color::colorNameText({*byLength[i], longestList, {}, 99.9});
        color[NameLine] = color[NameLine].expandedTo(
            metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text).size());
    }
    const auto rounded = [](const std::vector<QSizeF> &sizes) {
        std::vector<QSize> rooms;
        for (const QSizeF &size : sizes)
            rooms.push_back({qCeil(size.width()), qCeil(size.height())});
        return rooms;
    };
    return {rounded(pair), rounded(color)};
}

QFont bold(QFont font, qreal scale = 1)
{
    font.setBold(true);
    if (scale != 1 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace

CheckPane::CheckPane(QWidget *parent)
    : QWidget(parent)
{
    auto *figures = new QWidget;
    figures->setObjectName(QStringLiteral("CheckFigures"));
    m_grid = new QGridLayout(figures);
    m_grid->setColumnStretch(2, 1);
    m_grid->setVerticalSpacing(3);
    const Rooms rooms = widestFigures(font());

    // The captions come from the check itself, and so do the first figures: black panels.
    m_check = checkScheme(tintara::Scheme {});
    int row = 0;

    // The verdicts first, each under its rule: what the figures below come to.
    heading(QStringLiteral("SummaryHeading"), tr("Summary"), row);
    std::array<Shape, SummaryKeys.size()> summaryShapes;
    summaryShapes.fill(Shape::Verdict);
    m_summaryRows = addRows(
        QStringLiteral("Summary"), SummaryKeys, summaryLines(m_check), summaryShapes, {}, row);

    // On the Photo view the surfaces the user marked come next: what the photo shows.
    m_photoHeading = heading(QStringLiteral("PhotoHeading"), tr("Photo"), row);
    for (size_t c = 0; c < m_photoShares.size(); ++c) {
        m_photoShares[c] = plainLabel(
            figures, QStringLiteral("Photo%1Share").arg(QLatin1String(ColorKeys[c])), true);
        m_grid->addWidget(m_photoShares[c], row++, 0, 1, 3);
    }
    m_photoNote = plainLabel(figures, QStringLiteral("PhotoSharesNote"), true);
    m_grid->addWidget(m_photoNote, row++, 0, 1, 3);
    setPhotoShares(std::nullopt, {});

    heading(QStringLiteral("PairsHeading"), tr("Pairs"), row);
    constexpr auto pairShapes = std::to_array(
        {Shape::Beside, Shape::Beside, Shape::Beside, Shape::Beside, Shape::Listed});
    static_assert(pairShapes.size() == PairLineKeys.size());
    for (size_t p = 0; p < PairKeys.size(); ++p) {
        const QString key = QString::fromLatin1(PairKeys[p]);
        QLabel *title = plainLabel(figures, key + QStringLiteral("Title"), false);
        title->setText(pairTitle(m_check.pairs[p]));
        title->setFont(bold(font()));
        m_grid->addWidget(title, row++, 0, 1, 3);
        m_pairRows[p]
            = addRows(key, PairLineKeys, pairLines(m_check.pairs[p]), pairShapes, rooms.pair, row);
    }

    heading(QStringLiteral("ColorsHeading"), tr("Colors"), row);
    std::array<Shape, ColorLineKeys.size()> colorShapes;
    colorShapes.fill(Shape::Figures);
    for (size_t c = 0; c < ColorKeys.size(); ++c) {
        const QString key = QString::fromLatin1(ColorKeys[c]);
        QLabel *title = plainLabel(figures, key + QStringLiteral("Title"), false);
        title->setText(roleName(m_check.colors[c].role));
        title->setFont(bold(font()));
        m_grid->addWidget(title, row++, 0, 1, 3);
        m_colorRows[c] = addRows(
            key, ColorLineKeys, colorLines(m_check.colors[c]), colorShapes, rooms.color, row);
    }
    // What an estimated LRV above means is said once, under them.
    QLabel *lrvNote = plainLabel(figures, QStringLiteral("LrvNote"), true);
    lrvNote->setText(tr("%1: %2").arg(m_colorRows[0].back().caption->text(), lrvEstimateNote()));
    m_grid->addWidget(lrvNote, row++, 0, 1, 3);

    // The user's fan decks, when there are any: each color's nearest paints, and a button that
    // takes the nearest of them all. Their rows are made with the first deck.
    m_paintsRow = row;
    row += 1 + 2 * int(m_paintRows.size()) + 1;

    heading(QStringLiteral("HarmonyHeading"), tr("Harmony"), row);
    std::array<Shape, HarmonyKeys.size()> harmonyShapes;
    harmonyShapes.fill(Shape::Words);
    m_harmonyRows = addRows(
        QStringLiteral("Harmony"), HarmonyKeys, harmonyLines(m_check), harmonyShapes, {}, row);
    // Not a figure of the check: what the main window's Automatic mode does with this Top.
    m_automaticLabel = plainLabel(figures, QStringLiteral("AutomaticWheelLabel"), false);
    m_automaticLabel->setText(tr("Automatic mode"));
    m_automaticWheelText = plainLabel(figures, QStringLiteral("AutomaticWheel"), true);
    m_grid->addWidget(m_automaticLabel, row, 0);
    m_grid->addWidget(m_automaticWheelText, row++, 1, 1, 2);
    m_automaticNote = plainLabel(figures, QStringLiteral("AutomaticWheelNote"), true);
    m_automaticNote->setAccessibleName(tr("No warning"));
    m_grid->addWidget(m_automaticNote, row++, 0, 1, 3);
    showAutomaticWheel();
    // The figures keep to the top however tall the pane.
    m_grid->setRowStretch(row, 1);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Check"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(figures);

    m_copyReport = new QPushButton(tr("Copy Report"), this);
    m_copyReport->setObjectName(QStringLiteral("CopyReport"));
    m_copyReport->setAutoDefault(false);
    connect(m_copyReport, &QPushButton::clicked, this, &CheckPane::copyReport);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_copyReport);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(buttons);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Wide enough that a verdict seldom takes a second line; the words that wrap are the ones
    // that change with the scheme, so the pane does not follow them.
    m_minimumWidth = figures->minimumSizeHint().width();
    m_width = std::max(m_minimumWidth, 64 * fontMetrics().averageCharWidth());
}

QSize CheckPane::sizeHint() const
{
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    return {m_width + bar, QWidget::sizeHint().height()};
}

QSize CheckPane::minimumSizeHint() const
{
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    return {m_minimumWidth + bar, QWidget::minimumSizeHint().height()};
}

bool farFromProportions(const std::array<double, 3> &shares)
{
    const double painted = shares[0] + shares[1] + shares[2];
    if (painted <= 0)
        return false;
    for (size_t c = 0; c < shares.size(); ++c) {
        if (std::abs(100 * shares[c] / painted - Shares[c]) > FarFromProportions)
            return true;
    }
    return false;
}

void CheckPane::setPhotoShares(
    const std::optional<std::array<double, 3>> &shares, const std::array<QString, 3> &captions)
{
    // Hidden and empty while there is nothing to say, so that no empty line takes room.
    m_photoHeading->setVisible(shares.has_value());
    for (size_t c = 0; c < m_photoShares.size(); ++c) {
        m_photoShares[c]->setVisible(shares.has_value());
        const QString text = shares
            ? tr("%1 covers %2 % of the photo")
                  .arg(captions[c], QString::number(std::lround(100 * (*shares)[c])))
            : QString();
        m_photoShares[c]->setText(text);
        m_photoShares[c]->setAccessibleName(text.isEmpty() ? tr("No photo") : text);
    }
    QString note;
    if (shares && (*shares)[0] + (*shares)[1] + (*shares)[2] <= 0) {
        note = tr("No surface is marked to paint yet: draw a stroke with Top, Left or Right.");
    } else if (shares && farFromProportions(*shares)) {
        const double painted = (*shares)[0] + (*shares)[1] + (*shares)[2];
        const auto part
            = [&](size_t c) { return QString::number(std::lround(100 * (*shares)[c] / painted)); };
        note = tr("Of the painted surfaces, %1 takes %2 %, %3 %4 % and %5 %6 %: far from 60, 30 "
                  "and 10 %.")
                   .arg(captions[0], part(0), captions[1], part(1), captions[2], part(2));
    }
    m_photoNote->setText(note);
    m_photoNote->setVisible(!note.isEmpty());
    m_photoNote->setAccessibleName(note.isEmpty() ? tr("No warning") : note);
}

QLabel *CheckPane::heading(const QString &name, const QString &text, int &row)
{
    if (row > 0)
        m_grid->setRowMinimumHeight(row++, 10);
    QLabel *label = plainLabel(m_grid->parentWidget(), name, false);
    label->setText(text);
    label->setFont(bold(font(), 1.2));
    m_grid->addWidget(label, row++, 0, 1, 3);
    return label;
}

CheckPane::Rows CheckPane::addRows(const QString &prefix, std::span<const char *const> keys,
    std::span<const CheckLine> lines, std::span<const Shape> shapes,
    const std::vector<QSize> &rooms, int &row)
{
    Q_ASSERT(keys.size() == lines.size() && shapes.size() == lines.size());
    QWidget *figures = m_grid->parentWidget();
    // A list stands under its caption, set in by this much.
    const int indent = fontMetrics().averageCharWidth() * 2;
    Rows rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString name = prefix + QString::fromLatin1(keys[i]);
        const Shape shape = shapes[i];
        Row labels;
        // A rule may be longer than the pane is wide.
        labels.caption
            = plainLabel(figures, name + QStringLiteral("Label"), shape == Shape::Verdict);
        labels.caption->setText(lines[i].label);
        // A label measures its text again at every layout after the text changed, a wrapped one
        // several times over: the figures that change at every step take a room fixed
        // beforehand, and only words wrap.
        if (shape == Shape::Words || shape == Shape::Verdict) {
            labels.value = plainLabel(figures, name, true);
        } else {
            Q_ASSERT(i < rooms.size());
            const int setIn = shape == Shape::Listed ? indent : 0;
            labels.value = new FigureLabel(figures, rooms[i] + QSize(setIn, 0));
            labels.value->setObjectName(name);
            labels.value->setTextFormat(Qt::PlainText);
            labels.value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            labels.value->setContentsMargins(setIn, 0, 0, 0);
        }
        if (shape == Shape::Beside || shape == Shape::Listed) {
            labels.note = plainLabel(figures, name + QStringLiteral("Note"), true);
            labels.note->setAccessibleName(tr("No warning"));
        }
        switch (shape) {
        case Shape::Beside:
            m_grid->addWidget(labels.caption, row, 0);
            m_grid->addWidget(labels.value, row, 1);
            m_grid->addWidget(labels.note, row++, 2);
            break;
        case Shape::Listed:
            m_grid->addWidget(labels.caption, row++, 0, 1, 3);
            m_grid->addWidget(labels.value, row++, 0, 1, 3);
            labels.note->setContentsMargins(indent, 0, 0, 0);
            m_grid->addWidget(labels.note, row++, 0, 1, 3);
            break;
        case Shape::Verdict:
            m_grid->addWidget(labels.caption, row++, 0, 1, 3);
            labels.value->setContentsMargins(indent, 0, 0, 0);
            m_grid->addWidget(labels.value, row++, 0, 1, 3);
            break;
        case Shape::Figures:
        case Shape::Words:
            m_grid->addWidget(labels.caption, row, 0);
            m_grid->addWidget(labels.value, row++, 1, 1, 2);
            break;
        }
        rows.push_back(labels);
    }
    showLines(rows, lines);
    return rows;
}

void CheckPane::showLines(const Rows &rows, std::span<const CheckLine> lines)
{
    // Setting a label's text or name costs a layout and a repaint even when it is the same: a
    // step that moves one figure leaves the others alone.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        const CheckLine &line = lines[i];
        // Only an LRV changes its caption, between an estimate and a measured figure.
        if (row.caption->text() != line.label)
            row.caption->setText(line.label);
        if (row.value->text() != line.value)
            row.value->setText(line.value);
        if (row.value->accessibleName() != line.accessible)
            row.value->setAccessibleName(line.accessible);
        Q_ASSERT(row.note || line.note.isEmpty());
        if (row.note && row.note->text() != line.note) {
            // An empty note stays in place, taking no room: showing a hidden label lays the
            // whole pane out at once, on top of the layout every change of text asks for.
            row.note->setText(line.note);
            row.note->setAccessibleName(line.note.isEmpty() ? tr("No warning") : QString());
        }
    }
}

void CheckPane::setScheme(const tintara::Scheme &scheme)
{
    // The name only titles a report; the figures follow the colors alone.
    m_check.name = scheme.name;
    if (scheme.colors == m_shownColors)
        return;
    recheck(scheme);
}

void CheckPane::recheck(const tintara::Scheme &scheme)
{
    const std::array<color::Rgb, 3> was = m_shownColors;
    const std::array<QString, 3> wasMeasuredBy
        = {m_check.colors[0].lrvSource, m_check.colors[1].lrvSource, m_check.colors[2].lrvSource};
    m_shownColors = scheme.colors;
    MeasuredLrvs measured;
    if (m_decks && !m_decks->decks().empty())
        measured = [decks = m_decks](color::Rgb rgb) { return decks->measuredLrv(rgb); };
    m_check = checkScheme(scheme, measured);
    ++m_checks;

    // A color that moved, or whose LRV came from another deck, shows its lines and its pairs'.
    std::array<bool, 3> moved {};
    for (size_t c = 0; c < moved.size(); ++c) {
        moved[c] = scheme.colors[c] != was[c] || m_check.colors[c].lrvSource != wasMeasuredBy[c];
        if (moved[c])
            showLines(m_colorRows[c], colorLines(m_check.colors[c]));
    }
    for (size_t p = 0; p < m_check.pairs.size(); ++p) {
        const PairFigures &pair = m_check.pairs[p];
        if (moved[size_t(indexOf(pair.first))] || moved[size_t(indexOf(pair.second))])
            showLines(m_pairRows[p], pairLines(pair));
    }
    showLines(m_harmonyRows, harmonyLines(m_check));
    showLines(m_summaryRows, summaryLines(m_check));
    if (moved[size_t(indexOf(Role::Top))])
        showAutomaticWheel();
    showPaints();
}

void CheckPane::setFanDecks(const paints::FanDecks *decks)
{
    if (m_decks)
        disconnect(m_decks, nullptr, this, nullptr);
    m_decks = decks;
    const auto again = [this] {
        for (PaintRow &row : m_paintRows)
            row.shownFor.reset();
        tintara::Scheme scheme;
        scheme.name = m_check.name;
        scheme.colors = m_shownColors;
        recheck(scheme);
    };
    if (m_decks)
        connect(m_decks, &paints::FanDecks::changed, this, again);
    again();
}

void CheckPane::addPaintRows()
{
    QWidget *figures = m_grid->parentWidget();
    int row = m_paintsRow;
    m_paintsHeading = heading(QStringLiteral("PaintsHeading"), tr("Paints"), row);
    for (size_t c = 0; c < m_paintRows.size(); ++c) {
        const QString key = QString::fromLatin1(ColorKeys[c]);
        PaintRow &paint = m_paintRows[c];
        paint.caption = plainLabel(figures, key + QStringLiteral("PaintsLabel"), false);
        paint.caption->setText(roleName(Roles[c]));
        // A line for each deck, never wrapped: a wrapped label's height is not what the
        // scroll area gives it.
        paint.matches = plainLabel(figures, key + QStringLiteral("Paints"), false);
        paint.use = new QPushButton(tr("Use Nearest Paint"), figures);
        paint.use->setObjectName(key + QStringLiteral("UseNearestPaint"));
        paint.use->setAutoDefault(false);
        connect(paint.use, &QPushButton::clicked, this, [this, c] {
            if (m_paintRows[c].nearest)
                emit paintChosen(Roles[c], *m_paintRows[c].nearest);
        });
        m_grid->addWidget(paint.caption, row, 0);
        m_grid->addWidget(paint.matches, row++, 1, 1, 2);
        m_grid->addWidget(paint.use, row++, 1, 1, 2, Qt::AlignLeft);
    }
}

void CheckPane::showPaints()
{
    const bool shown = m_decks && !m_decks->decks().empty();
    if (!m_paintsHeading) {
        if (!shown)
            return;
        addPaintRows();
    }
    m_paintsHeading->setVisible(shown);
    for (size_t c = 0; c < m_paintRows.size(); ++c) {
        PaintRow &row = m_paintRows[c];
        row.caption->setVisible(shown);
        row.matches->setVisible(shown);
        row.use->setVisible(shown);
        if (!shown || row.shownFor == m_shownColors[c])
            continue;
        // A step of one slider searches the decks for the one color that moved.
        row.shownFor = m_shownColors[c];
        row.nearest.reset();
        // One line for each deck; the button takes the nearest paint of them all.
        QStringList lines;
        std::optional<paints::DeckMatch> best;
        for (const paints::DeckMatch &match : m_decks->nearest(m_shownColors[c])) {
            lines << paints::matchText(match);
            if (!best || match.deltaE < best->deltaE)
                best = match;
        }
        const QString text = lines.isEmpty() ? tr("No paint in the fan decks.") : lines.join(u'\n');
        if (row.matches->text() != text) {
            row.matches->setText(text);
            row.matches->setAccessibleName(
                tr("%1: nearest paints %2")
                    .arg(roleName(Roles[c]), lines.join(QStringLiteral("; "))));
        }
        if (best && best->paint.color != m_shownColors[c])
            row.nearest = best->paint.color;
        row.use->setEnabled(row.nearest.has_value());
        row.use->setAccessibleName(best
                ? tr("Use Nearest Paint for %1: %2").arg(roleName(Roles[c]), best->paint.name)
                : tr("Use Nearest Paint for %1").arg(roleName(Roles[c])));
    }
}

void CheckPane::setAutomaticWheel(color::Wheel wheel)
{
    m_automaticWheel = wheel;
    showAutomaticWheel();
}

void CheckPane::showAutomaticWheel()
{
    const QString wheel = color::wheelName(m_automaticWheel);
    if (m_automaticWheelText->text() != wheel) {
        m_automaticWheelText->setText(wheel);
        m_automaticWheelText->setAccessibleName(tr("Automatic mode: %1").arg(wheel));
    }
    // Only the color wheel turns a gray (into itself); the others have no hue to turn.
    const bool copies = m_automaticWheel != color::Wheel::Color
        && color::isNearNeutral(m_shownColors[size_t(indexOf(Role::Top))]);
    const QString note = copies
        ? tr("Top is near-neutral: it has no hue to turn, so Left and Right copy Top.")
        : QString();
    if (m_automaticNote->text() != note) {
        m_automaticNote->setText(note);
        m_automaticNote->setAccessibleName(note.isEmpty() ? tr("No warning") : QString());
    }
}

ReportExtras CheckPane::reportExtras() const
{
    // Every section the pane shows beside the check's own, in its words.
    ReportExtras extras;
    if (!m_photoHeading->isHidden()) {
        ReportSection photo {m_photoHeading->text(), {}};
        for (const QLabel *share : m_photoShares)
            photo.lines << share->text();
        if (!m_photoNote->text().isEmpty())
            photo.lines << m_photoNote->text();
        extras.photo = photo;
    }
    if (m_decks && !m_decks->decks().empty())
        extras.paints = paints::paintsSection(*m_decks, m_check);
    extras.harmony << tr("%1: %2").arg(m_automaticLabel->text(), m_automaticWheelText->text());
    if (!m_automaticNote->text().isEmpty())
        extras.harmony << m_automaticNote->text();
    return extras;
}

void CheckPane::copyReport() const
{
    // The reports are words made on demand: a slider step never pays for them.
    auto *data = new QMimeData;
    const ReportExtras extras = reportExtras();
    data->setText(plainTextReport(m_check, extras));
    data->setData(QStringLiteral("text/markdown"), markdownReport(m_check, extras).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace tintara::preview
