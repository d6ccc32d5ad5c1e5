// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scaleswindow/scaleswindow.h"

#include "formats/cliptext.h"
#include "scaleswindow/accessibility.h"
#include "scaleswindow/contrastgridmodel.h"
#include "scaleswindow/scaleswatch.h"
#include "scheme/check.h"
#include "toolkit/choicebox.h"
#include "toolkit/commandrouter.h"
#include "toolkit/settings.h"
#include "toolkit/singleinstance.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace tintara {

namespace {

SingleInstance<ScalesWindow> instanceOfScalesWindow;

// Every settings method begins this group, so the window's keys stay apart from other windows'
// keys in the same settings file.
const QString SettingsGroup = QStringLiteral("ScalesWindow");
// The size used when no valid size was stored.
constexpr QSize DefaultSize(1040, 860);

// The settings name each choice in words, so that a reordered list keeps them.
constexpr auto BackgroundKeys
    = std::to_array({"White", "Dark", "Black", "Top", "Left", "Right", "Hex"});
// The index of each key is the scale's index: 0 to 2 are the panels, and 3 is the neutral scale
// (ScalesWindow::Neutral). The grid's scale setting and the object names of the swatches and
// labels both use these keys.
constexpr auto ScaleKeys = std::to_array({"Top", "Left", "Right", "Neutral"});
// Index 1 is the one that showGrid treats as the neutral scale. Any other index sets the chosen
// scale against itself.
constexpr auto AgainstKeys = std::to_array({"Itself", "Neutral"});

// Searches the list from the start and returns the first matching index. A key that is not in the
// list, as when a setting was never saved, gives 0, the first choice. For example, "Left" in
// ScaleKeys gives 1, and an unknown word gives 0.
template <size_t N> int indexOfKey(const std::array<const char *, N> &keys, const QString &key)
{
    for (size_t i = 0; i < N; ++i) {
        if (key == QLatin1String(keys[i]))
            return int(i);
    }
    return 0;
}

// The verdicts run from strongest to weakest. The legend's meanings and keys in buildControls
// follow this same order, so they must change together with it.
constexpr std::array<color::ContrastVerdict, 4> Verdicts
    = {color::ContrastVerdict::PassesAAA, color::ContrastVerdict::PassesAA,
        color::ContrastVerdict::LargeTextOnly, color::ContrastVerdict::Fails};

// "Top", "Left", "Right" as every window names the panels, and "Neutral".
QString scaleTitle(int scale)
{
    // Scales 0 to 2 take the panel names through Roles, and 3 gives the translated "Neutral".
    // Callers pass only 0 to 3.
    return scale < 3 ? roleName(Roles[size_t(scale)]) : ScalesWindow::tr("Neutral");
}

} // namespace

// The order matters. The controls must exist before restoreSettings sets their indexes. The
// handlers are connected only after that, so restoring an index does not write the settings back
// or rebuild the scales once per control. backgroundChanged then works out the background and
// builds the scales and grid a single time.
ScalesWindow::ScalesWindow()
{
    setObjectName(QStringLiteral("ScalesWindow"));
    setWindowTitle(tr("Color Scales"));
    setWindowFlag(Qt::Window);
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
    buildControls();
    restoreSettings();
    nameForAccessibility(*this);
    connectHandlers();
    backgroundChanged();
}

ScalesWindow::~ScalesWindow() = default;

ScalesWindow *ScalesWindow::instance()
{
    return instanceOfScalesWindow.get();
}

ScalesWindow *ScalesWindow::existing()
{
    return instanceOfScalesWindow.existing();
}

void ScalesWindow::buildControls()
{
    // The items must stay in the order of the Background enum and BackgroundKeys, because the
    // current index is cast to Background and used to look up the settings word.
    m_backgroundChoice = choice(this, QStringLiteral("Background"),
        {tr("White"), tr("Dark (#121212)"), tr("Black"), tr("Top's color"), tr("Left's color"),
            tr("Right's color"), tr("Hex")});
    auto *backgroundLabel
        = labelFor(this, QStringLiteral("BackgroundLabel"), tr("Background"), m_backgroundChoice);
    // The starting text matches the white that m_background starts with.
    m_backgroundHex = new QLineEdit(QStringLiteral("#FFFFFF"), this);
    m_backgroundHex->setObjectName(QStringLiteral("BackgroundHex"));
    m_backgroundHex->setMaxLength(16);
    // The field is wide enough for an eight-digit hex plus 16 pixels, and at most twice that.
    m_backgroundHex->setMinimumWidth(
        m_backgroundHex->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDDDD")) + 16);
    m_backgroundHex->setMaximumWidth(m_backgroundHex->minimumWidth() * 2);

    auto *backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(backgroundLabel);
    backgroundRow->addWidget(m_backgroundChoice);
    backgroundRow->addWidget(m_backgroundHex);
    backgroundRow->addStretch(1);

    // The steps' names over their columns, each scale's name before its row.
    auto *scales = new QGridLayout;
    scales->setHorizontalSpacing(4);
    scales->setVerticalSpacing(4);
    // Row 0 holds the step names. Column 0 is left for the scale names, so step i sits in column i
    // + 1.
    for (int i = 0; i < color::ScaleSize; ++i) {
        auto *step = new QLabel(QString::number(color::ScaleStepNames[size_t(i)]), this);
        step->setObjectName(QStringLiteral("Step %1").arg(color::ScaleStepNames[size_t(i)]));
        step->setAlignment(Qt::AlignCenter);
        scales->addWidget(step, 0, i + 1);
    }
    // Scale s fills row s + 1. Each swatch is kept at m_swatches[s][i], the same indexes as
    // m_scales[s].steps[i], which refresh relies on to pair each swatch with its step.
    for (int s = 0; s < 4; ++s) {
        m_scaleLabels[size_t(s)] = new QLabel(scaleTitle(s), this);
        m_scaleLabels[size_t(s)]->setObjectName(
            QLatin1String(ScaleKeys[size_t(s)]) + QStringLiteral("Scale"));
        scales->addWidget(m_scaleLabels[size_t(s)], s + 1, 0);
        for (int i = 0; i < color::ScaleSize; ++i) {
            auto *swatch = new ScaleSwatch(this);
            swatch->setObjectName(QStringLiteral("%1 %2")
                                      .arg(QLatin1String(ScaleKeys[size_t(s)]))
                                      .arg(color::ScaleStepNames[size_t(i)]));
            // Swatches may widen with the window, but their height stays fixed.
            swatch->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            scales->addWidget(swatch, s + 1, i + 1);
            m_swatches[size_t(s)][size_t(i)] = swatch;
        }
    }
    // Only the swatch columns stretch, so the column of scale names keeps its natural width.
    for (int i = 0; i < color::ScaleSize; ++i)
        scales->setColumnStretch(i + 1, 1);

    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("Notes"));
    // Plain text keeps Qt from reading the notes as rich text. Selection by mouse lets the user
    // copy them.
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *hint = new QLabel(tr("A framed swatch is the panel's own color. Click a swatch to copy "
                               "its hex, or drag it to another program."),
        this);
    hint->setObjectName(QStringLiteral("Hint"));
    hint->setWordWrap(true);

    auto *gridBox = new QGroupBox(tr("Contrast grid"), this);
    gridBox->setObjectName(QStringLiteral("GridBox"));
    QStringList scaleNames;
    for (int s = 0; s < 4; ++s)
        scaleNames << scaleTitle(s);
    // The items are the four scale titles in index order, so the current index doubles as the
    // scale index in showGrid and ScaleKeys.
    m_gridScale = choice(gridBox, QStringLiteral("GridScale"), scaleNames);
    auto *scaleLabel
        = labelFor(gridBox, QStringLiteral("GridScaleLabel"), tr("Scale"), m_gridScale);
    m_gridAgainst = choice(
        gridBox, QStringLiteral("GridAgainst"), {tr("Its own steps"), tr("The neutral scale")});
    auto *againstLabel
        = labelFor(gridBox, QStringLiteral("GridAgainstLabel"), tr("Against"), m_gridAgainst);
    m_gridCaption = new QLabel(gridBox);
    m_gridCaption->setObjectName(QStringLiteral("GridCaption"));
    m_gridCaption->setTextFormat(Qt::PlainText);
    m_gridCaption->setWordWrap(true);

    m_model = new ContrastGridModel(this);
    m_grid = new QTableView(gridBox);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setModel(m_model);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setCornerButtonEnabled(false);
    // Setting the view to adjust to its contents makes it take the size its fixed columns and rows
    // need, rather than a default scroll area.
    m_grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Columns of one width, that of the longest verdict, so that the areas of a verdict read as
    // shapes.
    int cellWidth = 0;
    for (color::ContrastVerdict verdict : Verdicts)
        cellWidth = std::max(cellWidth,
            m_grid->fontMetrics().horizontalAdvance(ContrastGridModel::verdictMark(verdict)));
    // A minimum section size of 1 lets narrow marks keep their computed width instead of being
    // raised to the header's default minimum. Fixed resize mode stops the user from dragging the
    // columns apart.
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->horizontalHeader()->setDefaultSectionSize(cellWidth + 12);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The legend under the grid, two verdicts a line: each verdict's cell as the grid shows it,
    // and what it allows.
    auto *legend = new QGridLayout;
    // These meanings and keys are in the order of Verdicts, and v indexes all three arrays
    // together.
    const std::array<QString, 4> meanings = {tr("7:1 or more: text of any size"),
        tr("4.5:1 or more: body text"), tr("3:1 or more: large text, icons and borders"),
        tr("under 3:1: neither text nor borders")};
    const std::array<const char *, 4> keys = {"AAA", "AA", "AALarge", "Fails"};
    // The legend has two verdicts per row. For example, v = 0 and v = 1 go to row 0 in columns 0
    // and 3, with their meanings in columns 1 and 4. v = 2 and v = 3 do the same on row 1.
    for (size_t v = 0; v < Verdicts.size(); ++v) {
        auto *mark = new QLabel(ContrastGridModel::verdictMark(Verdicts[v]), gridBox);
        mark->setObjectName(QStringLiteral("Legend") + QLatin1String(keys[v]));
        mark->setAlignment(Qt::AlignCenter);
        mark->setMargin(4);
        // Without autoFillBackground, the Window colour set in the palette below would not be
        // painted behind the mark.
        mark->setAutoFillBackground(true);
        QPalette colors = mark->palette();
        colors.setColor(QPalette::Window, ContrastGridModel::verdictFill(Verdicts[v]));
        colors.setColor(QPalette::WindowText, ContrastGridModel::verdictInk(Verdicts[v]));
        mark->setPalette(colors);
        auto *meaning = new QLabel(meanings[v], gridBox);
        meaning->setObjectName(
            QStringLiteral("Legend") + QLatin1String(keys[v]) + QStringLiteral("Meaning"));
        legend->addWidget(mark, int(v / 2), int(v % 2) * 3);
        legend->addWidget(meaning, int(v / 2), int(v % 2) * 3 + 1);
    }
    // Column 2 stays empty as a 24-pixel gap between the two pairs. Column 5 stretches, which
    // keeps the legend packed to the left.
    legend->setColumnMinimumWidth(2, 24);
    legend->setColumnStretch(5, 1);

    auto *gridChoices = new QHBoxLayout;
    gridChoices->addWidget(scaleLabel);
    gridChoices->addWidget(m_gridScale);
    gridChoices->addSpacing(12);
    gridChoices->addWidget(againstLabel);
    gridChoices->addWidget(m_gridAgainst);
    gridChoices->addStretch(1);
    auto *gridRow = new QHBoxLayout;
    // The stretch after the table keeps it at its content width, on the left.
    gridRow->addWidget(m_grid);
    gridRow->addStretch(1);
    auto *gridLayout = new QVBoxLayout(gridBox);
    gridLayout->addLayout(gridChoices);
    gridLayout->addWidget(m_gridCaption);
    gridLayout->addLayout(gridRow, 1);
    gridLayout->addLayout(legend);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(backgroundRow);
    layout->addLayout(scales);
    layout->addWidget(m_notes);
    layout->addWidget(hint);
    // The grid box takes any extra height the window has.
    layout->addWidget(gridBox, 1);
    layout->addWidget(m_status);
}

void ScalesWindow::connectHandlers()
{
    // The choice is saved before the background is recomputed. Restoring it at the next start then
    // uses the same index.
    connect(m_backgroundChoice, &QComboBox::currentIndexChanged, this, [this] {
        saveChoices();
        backgroundChanged();
    });
    // textEdited fires only on user edits, not on setText, so backgroundChanged filling in the
    // field does not come back here. Changing the choice to Hex first runs the choice's own
    // handler.
    connect(m_backgroundHex, &QLineEdit::textEdited, this, [this] {
        // Typing a color asks for it.
        if (m_backgroundChoice->currentIndex() != int(Background::Hex))
            m_backgroundChoice->setCurrentIndex(int(Background::Hex));
        saveChoices();
        backgroundChanged();
    });
    // Either grid choice changes only which scales the grid compares, so the scales are not
    // rebuilt.
    for (QComboBox *box : {m_gridScale, m_gridAgainst})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            saveChoices();
            showGrid();
        });
    // Clicking any swatch reports its colour in the status line through copied.
    for (const auto &row : m_swatches) {
        for (ScaleSwatch *swatch : row)
            connect(swatch, &ScaleSwatch::copied, this, &ScalesWindow::copied);
    }
    // The main window's close ends the program without closing this one.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ScalesWindow::savePlace);
}

void ScalesWindow::setScheme(const tintara::Scheme &scheme)
{
    // With the same colours, the scales would come out the same. Only the scheme is stored, which
    // may carry a new name, and nothing is recomputed.
    if (scheme.colors == m_scheme.colors) {
        m_scheme = scheme;
        return;
    }
    m_scheme = scheme;
    // A panel's color as the background moves with the panel.
    const auto chosen = Background(m_backgroundChoice->currentIndex());
    if (chosen == Background::Top || chosen == Background::Left || chosen == Background::Right)
        backgroundChanged();
    else
        refresh();
}

const color::ContrastGrid &ScalesWindow::grid() const
{
    return m_model->grid();
}

void ScalesWindow::backgroundChanged()
{
    // An index of -1, meaning no current item, is treated as White.
    const auto chosen = Background(std::max(0, m_backgroundChoice->currentIndex()));
    switch (chosen) {
    case Background::White:
        m_background = {255, 255, 255};
        break;
    case Background::Dark:
        m_background = DarkBackground;
        break;
    case Background::Black:
        m_background = {0, 0, 0};
        break;
    case Background::Top:
    case Background::Left:
    case Background::Right:
        // Top, Left and Right are consecutive in the enum, so subtracting Top gives the panel
        // index. For example, Right (5) minus Top (3) gives 2.
        m_background = m_scheme.colors[size_t(int(chosen) - int(Background::Top))];
        break;
    case Background::Hex:
        // Text that does not parse leaves m_background as it was, which is the last good colour.
        if (const std::optional<color::Rgb> typed = formats::colorFromText(m_backgroundHex->text()))
            m_background = *typed;
        break;
    }
    // For every other choice, the field shows the background in use. The Hex field itself is left
    // as typed.
    if (chosen != Background::Hex)
        m_backgroundHex->setText(u'#' + m_background.hex());
    refresh();
}

void ScalesWindow::refresh()
{
    color::ScaleOptions options;
    options.background = m_background;
    // The scales are rebuilt from the scheme colours measured against the current background.
    // Every swatch, note and grid below reads from m_scales.
    m_scales = color::schemeScales(m_scheme.colors, options);
    QStringList notes;
    for (int s = 0; s < 4; ++s) {
        const QString title = scaleTitle(s);
        for (int i = 0; i < color::ScaleSize; ++i) {
            const color::ScaleStep &step = m_scales[size_t(s)].steps[size_t(i)];
            // A step short of its target gets " *" after its contrast. This matches the "* " that
            // begins its note.
            const bool short_
                = step.fit == color::StepFit::Unreachable || step.fit == color::StepFit::Adjusted;
            QString contrast = contrastText(step.contrast);
            if (short_)
                contrast += QStringLiteral(" *");
            ScaleSwatch *swatch = m_swatches[size_t(s)][size_t(i)];
            // The swatch shows its hex and contrast on two lines. The last argument is true only
            // for the panel's own colour, which the hint describes as framed.
            swatch->setStep(step.rgb, u'#' + step.rgb.hex() + u'\n' + contrast,
                step.fit == color::StepFit::Own);
            QString description
                = tr("#%1, contrast %2 against #%3")
                      .arg(step.rgb.hex(), contrastText(step.contrast), m_background.hex());
            if (step.fit == color::StepFit::Own)
                description += tr("; %1's own color").arg(title);
            // Each note begins with "* ", and at most one note is added per step.
            if (step.fit == color::StepFit::Unreachable) {
                notes << tr("* %1 %2 cannot reach %3 against #%4: the farthest color has %5.")
                             .arg(title)
                             .arg(step.name)
                             .arg(contrastText(step.target), m_background.hex(),
                                 contrastText(step.contrast));
            } else if (step.fit == color::StepFit::Adjusted) {
                notes << tr("* %1 %2 stays short of %3 to keep the scale in order beside %1's "
                            "own color.")
                             .arg(title)
                             .arg(step.name)
                             .arg(contrastText(step.target));
            }
            if (short_)
                description += u' ' + notes.constLast().mid(2);
            // The description and tooltip are set only when they change, so an unchanged swatch is
            // not updated again on every refresh.
            if (swatch->accessibleDescription() != description) {
                swatch->setAccessibleDescription(description);
                swatch->setToolTip(description);
            }
        }
    }
    const QString noteText = notes.join(u'\n');
    m_notes->setText(noteText);
    // When no step is short, the notes label is hidden, so it takes no space.
    m_notes->setVisible(!noteText.isEmpty());
    // The grid is rebuilt last because it reads the m_scales just computed.
    showGrid();
}

void ScalesWindow::showGrid()
{
    // An index of -1 is read as scale 0.
    const int rows = std::max(0, m_gridScale->currentIndex());
    // For example, with scale Left (1) against the neutral scale, rows are 1 and columns are 3.
    // Against itself, both are 1.
    const int columns = m_gridAgainst->currentIndex() == 1 ? Neutral : rows;
    m_model->setGrid(color::contrastGrid(m_scales[size_t(rows)], m_scales[size_t(columns)]),
        scaleTitle(rows), scaleTitle(columns));
    m_gridCaption->setText(
        tr("Each cell judges the contrast of a step of %1 (its row) with a step of %2 (its "
           "column), as the check judges a pair of the scheme.")
            .arg(scaleTitle(rows), scaleTitle(columns)));
}

void ScalesWindow::copied(color::Rgb color)
{
    m_status->setText(tr("Copied #%1").arg(color.hex()));
}

void ScalesWindow::restoreSettings()
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    // A missing or unknown word selects the first item. The handlers are not yet connected, so
    // nothing is saved back here.
    m_backgroundChoice->setCurrentIndex(
        indexOfKey(BackgroundKeys, settings->value("background").toString()));
    const QString hex = settings->value("backgroundHex").toString();
    // Only a hex that parses replaces the field's starting "#FFFFFF".
    if (formats::colorFromText(hex))
        m_backgroundHex->setText(hex);
    m_gridScale->setCurrentIndex(indexOfKey(ScaleKeys, settings->value("gridScale").toString()));
    m_gridAgainst->setCurrentIndex(
        indexOfKey(AgainstKeys, settings->value("gridAgainst").toString()));
    const QSize size = settings->value("size", DefaultSize).toSize();
    // An invalid stored size falls back to DefaultSize. A valid size is grown to at least
    // minimumSizeHint, so the layout is never squeezed below what it needs.
    resize(size.isValid() ? size.expandedTo(minimumSizeHint()) : DefaultSize);
    const QPoint place = settings->value("position").toPoint();
    // A place on a screen that has gone since would put the window out of sight.
    if (settings->contains("position") && QGuiApplication::screenAt(place))
        move(place);
}

void ScalesWindow::saveChoices() const
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    // The choice is stored as a word from BackgroundKeys rather than as an index, and -1 is
    // clamped to 0 as elsewhere.
    settings->setValue("background",
        QLatin1String(BackgroundKeys[size_t(std::max(0, m_backgroundChoice->currentIndex()))]));
    // Text that does not parse is not saved, so the last good hex stays in the settings.
    if (formats::colorFromText(m_backgroundHex->text()))
        settings->setValue("backgroundHex", m_backgroundHex->text());
    settings->setValue(
        "gridScale", QLatin1String(ScaleKeys[size_t(std::max(0, m_gridScale->currentIndex()))]));
    settings->setValue("gridAgainst",
        QLatin1String(AgainstKeys[size_t(std::max(0, m_gridAgainst->currentIndex()))]));
}

void ScalesWindow::savePlace() const
{
    // Called both from closeEvent and on aboutToQuit, so the size and position are kept either way
    // the window goes away.
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    settings->setValue("size", size());
    settings->setValue("position", pos());
}

void ScalesWindow::closeEvent(QCloseEvent *event)
{
    savePlace();
    event->accept();
}

} // namespace tintara
