#include "preview/checkpane.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tintara::preview {

namespace {

// The labels' names: what a test or a screen reader's script finds them by. A figure is named
// after its pair, color or wheel and what it is ("TopLeftContrast"); its caption and note add
// "Label" and "Note".
constexpr std::array<const char *, 3> PairKeys = {"TopLeft", "TopRight", "LeftRight"};
constexpr std::array<const char *, 3> ColorKeys = {"Top", "Left", "Right"};
const std::vector<const char *> PairLineKeys
    = {"Contrast", "LightnessDifference", "LrvDifference", "ColorDifference", "ColorVision"};
const std::vector<const char *> ColorLineKeys = {"Hex", "Hsv", "Oklch", "Lab", "Lrv"};
const std::vector<const char *> HarmonyKeys = {"ColorWheel", "ArtistWheel", "PerceptualWheel"};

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

// The widest text line `line` of a color's figures can take, over colors at the ends of each
// figure's range: the reddest, greenest and bluest, their mixtures, white and a dark gray.
int widestColorFigures(const QFontMetrics &metrics, size_t line)
{
    static const std::array<color::Rgb, 8> extremes = {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255},
        {255, 0, 255}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255}, {8, 8, 8}}};
    int widest = 0;
    for (const color::Rgb rgb : extremes) {
        tintara::Scheme scheme;
        scheme.colors = {rgb, rgb, rgb};
        const std::vector<CheckLine> lines = colorLines(checkScheme(scheme).colors[0]);
        widest = std::max(widest, metrics.horizontalAdvance(lines[line].value));
    }
    return widest;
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
    // The short figures' column is as wide as the widest ratio, so that the pane's width never
    // follows the figures shown.
    m_grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(contrastText(21)));
    m_grid->setVerticalSpacing(3);

    // The captions come from the check itself, and so do the first figures: black panels.
    m_check = checkScheme(tintara::Scheme {});
    int row = 0;

    heading(QStringLiteral("PairsHeading"), tr("Pairs"), row);
    const std::vector<Shape> pairShapes
        = {Shape::Beside, Shape::Beside, Shape::Beside, Shape::Beside, Shape::Listed};
    for (size_t p = 0; p < PairKeys.size(); ++p) {
        const QString key = QString::fromLatin1(PairKeys[p]);
        QLabel *title = plainLabel(figures, key + QStringLiteral("Title"), false);
        title->setText(pairTitle(m_check.pairs[p]));
        title->setFont(bold(font()));
        m_grid->addWidget(title, row++, 0, 1, 3);
        m_pairRows[p] = addRows(key, PairLineKeys, pairLines(m_check.pairs[p]), pairShapes, row);
    }

    heading(QStringLiteral("ColorsHeading"), tr("Colors"), row);
    const std::vector<Shape> colorShapes(ColorLineKeys.size(), Shape::Figures);
    for (size_t c = 0; c < ColorKeys.size(); ++c) {
        const QString key = QString::fromLatin1(ColorKeys[c]);
        QLabel *title = plainLabel(figures, key + QStringLiteral("Title"), false);
        title->setText(roleName(m_check.colors[c].role));
        title->setFont(bold(font()));
        m_grid->addWidget(title, row++, 0, 1, 3);
        m_colorRows[c]
            = addRows(key, ColorLineKeys, colorLines(m_check.colors[c]), colorShapes, row);
    }
    // Every LRV above is an estimate; what that means is said once, under them.
    QLabel *lrvNote = plainLabel(figures, QStringLiteral("LrvNote"), true);
    lrvNote->setText(tr("%1: %2").arg(m_colorRows[0].back().caption->text(), lrvEstimateNote()));
    m_grid->addWidget(lrvNote, row++, 0, 1, 3);

    heading(QStringLiteral("HarmonyHeading"), tr("Harmony"), row);
    const std::vector<Shape> harmonyShapes(HarmonyKeys.size(), Shape::Words);
    m_harmonyRows = addRows(
        QStringLiteral("Harmony"), HarmonyKeys, harmonyLines(m_check), harmonyShapes, row);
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

CheckPane::Rows CheckPane::addRows(const QString &prefix, const std::vector<const char *> &keys,
    const std::vector<CheckLine> &lines, const std::vector<Shape> &shapes, int &row)
{
    Q_ASSERT(keys.size() == lines.size() && shapes.size() == lines.size());
    QWidget *figures = m_grid->parentWidget();
    Rows rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString name = prefix + QString::fromLatin1(keys[i]);
        const Shape shape = shapes[i];
        Row labels;
        labels.caption = plainLabel(figures, name + QStringLiteral("Label"), false);
        labels.caption->setText(lines[i].label);
        m_grid->addWidget(labels.caption, row, 0);
        // A text that wraps is measured again at every layout after it changed, one that does
        // not only once: the figures that change at every step stay on one line.
        const bool wraps = shape == Shape::Listed || shape == Shape::Words;
        labels.value = plainLabel(figures, name, wraps);
        if (shape == Shape::Beside)
            m_grid->addWidget(labels.value, row, 1);
        else
            m_grid->addWidget(labels.value, row++, 1, 1, 2);
        if (shape == Shape::Figures)
            labels.value->setMinimumWidth(widestColorFigures(fontMetrics(), i));
        if (shape == Shape::Beside || shape == Shape::Listed) {
            labels.note = plainLabel(figures, name + QStringLiteral("Note"), true);
            labels.note->setAccessibleName(tr("No warning"));
            if (shape == Shape::Beside)
                m_grid->addWidget(labels.note, row++, 2);
            else
                m_grid->addWidget(labels.note, row++, 1, 1, 2);
        }
        rows.push_back(labels);
    }
    showLines(rows, lines);
    return rows;
}

void CheckPane::showLines(const Rows &rows, const std::vector<CheckLine> &lines)
{
    // Setting a label's text or name costs a layout and a repaint even when it is the same: a
    // step that moves one figure leaves the others alone.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        const CheckLine &line = lines[i];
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
    const std::array<color::Rgb, 3> was = m_shownColors;
    m_shownColors = scheme.colors;
    m_check = checkScheme(scheme);
    ++m_checks;

    std::array<bool, 3> moved {};
    for (size_t c = 0; c < moved.size(); ++c) {
        moved[c] = scheme.colors[c] != was[c];
        if (moved[c])
            showLines(m_colorRows[c], colorLines(m_check.colors[c]));
    }
    for (size_t p = 0; p < m_check.pairs.size(); ++p) {
        const PairFigures &pair = m_check.pairs[p];
        if (moved[size_t(indexOf(pair.first))] || moved[size_t(indexOf(pair.second))])
            showLines(m_pairRows[p], pairLines(pair));
    }
    showLines(m_harmonyRows, harmonyLines(m_check));
}

void CheckPane::copyReport() const
{
    // The reports are words made on demand: a slider step never pays for them.
    auto *data = new QMimeData;
    data->setText(plainTextReport(m_check));
    data->setData(QStringLiteral("text/markdown"), markdownReport(m_check).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace tintara::preview
