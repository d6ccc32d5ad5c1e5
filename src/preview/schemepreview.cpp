// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/schemepreview.h"

#include "preview/accessibility.h"
#include "preview/checkpane.h"
#include "preview/drawingview.h"
#include "preview/historystrip.h"
#include "preview/photoview.h"
#include "preview/picturefile.h"
#include "toolkit/atomicwrite.h"
#include "toolkit/choicebox.h"
#include "toolkit/commandrouter.h"
#include "toolkit/platform.h"
#include "toolkit/settings.h"
#include "toolkit/singleinstance.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tintara {

namespace {

SingleInstance<SchemePreview> instanceOfSchemePreview;

const QString SettingsGroup = QStringLiteral("SchemePreview");
// Used when no valid size has been saved.
constexpr QSize DefaultSize(1160, 700);
// Given in device-independent pixels; refreshBoard scales it by the screen's ratio for photo
// thumbnails.
constexpr QSize ThumbnailSize(96, 60);

// The settings file names the choices in words, so that a reordered list keeps them. Each is a
// switch, which the compiler holds to every value of its enumeration.
// The Photo view is the View control's last choice, after the drawn views.
const QLatin1String PhotoKey("Photo");

// Keep and None are both written as "Keep", as is any value outside the switch.
const char *settingsKey(preview::Mark mark)
{
    switch (mark) {
    case preview::Mark::Top:
        return "Top";
    case preview::Mark::Left:
        return "Left";
    case preview::Mark::Right:
        return "Right";
    case preview::Mark::Keep:
    case preview::Mark::None:
        break;
    }
    return "Keep";
}

const char *settingsKey(preview::View view)
{
    switch (view) {
    case preview::View::Room:
        return "Room";
    case preview::View::Interface:
        return "Interface";
    case preview::View::Proportions:
        return "Proportions";
    }
    return "";
}

const char *settingsKey(preview::Vision vision)
{
    switch (vision) {
    case preview::Vision::Normal:
        return "Normal";
    case preview::Vision::Protanopia:
        return "Protanopia";
    case preview::Vision::Deuteranopia:
        return "Deuteranopia";
    case preview::Vision::Tritanopia:
        return "Tritanopia";
    case preview::Vision::Achromatopsia:
        return "Achromatopsia";
    }
    return "";
}

const char *settingsKey(preview::Light light)
{
    switch (light) {
    case preview::Light::Daylight:
        return "Daylight";
    case preview::Light::Warm:
        return "Warm";
    case preview::Light::CoolDaylight:
        return "CoolDaylight";
    }
    return "";
}

// The place in the list (as the choice boxes show it) of the choice a key names; the first for a
// key no choice has.
template <typename Choice, size_t N>
int indexOfKey(const std::array<Choice, N> &choices, const QString &key)
{
    // Relies on each choice box listing its choices in the array's order, as buildControls fills
    // them. For example, "Warm" gives Warm's place in Lights; a missing or unknown key, as on a
    // first run, gives 0.
    for (size_t i = 0; i < N; ++i) {
        if (key == QLatin1String(settingsKey(choices[i])))
            return int(i);
    }
    return 0;
}

// A file name from a scheme's name: what the desktop's file systems refuse becomes a dash.
QString fileNameFrom(const QString &text)
{
    // simplified() trims the name and collapses runs of whitespace. Each refused character and
    // each control character then becomes a dash, so "Blue: Sea/Sky" becomes "Blue- Sea-Sky".
    QString name = text.simplified();
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : name) {
        if (refused.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    }
    return name;
}

} // namespace

SchemePreview::SchemePreview()
{
    setObjectName(QStringLiteral("SchemePreview"));
    setWindowTitle(tr("Scheme Preview"));
    setWindowFlag(Qt::Window);
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
    makeToolWindow(this);
    // The controls must exist before the saved choices are set on them, and those choices before
    // the thumbnails are drawn. The handlers are connected last, so restoring settings does not go
    // through choiceChanged and write the settings back.
    buildControls();
    restoreSettings();
    refreshBoard();
    nameForAccessibility(*this);
    connectHandlers();
}

SchemePreview::~SchemePreview() = default;

SchemePreview *SchemePreview::instance()
{
    return instanceOfSchemePreview.get();
}

SchemePreview *SchemePreview::existing()
{
    return instanceOfSchemePreview.existing();
}

void SchemePreview::buildControls()
{
    QStringList views;
    for (preview::View v : preview::Views)
        views << preview::viewName(v);
    // Photo goes after every drawn view, so its index equals Views.size(). showsPhoto, showPhoto
    // and restoreSettings depend on this.
    views << tr("Photo");
    QStringList visions;
    for (preview::Vision v : preview::Visions)
        visions << preview::visionName(v);
    QStringList lights;
    for (preview::Light l : preview::Lights)
        lights << preview::lightName(l);

    m_view = choice(this, QStringLiteral("View"), views);
    m_viewLabel = labelFor(this, QStringLiteral("ViewLabel"), tr("View"), m_view);
    // Only the Interface view has a page to draw with the scales; the box shows with it.
    m_useScales = new QCheckBox(tr("Use Color Scales"), this);
    m_useScales->setObjectName(QStringLiteral("UseScales"));
    // Its room stays while it is hidden, so that the controls after it keep their places as the
    // view changes.
    QSizePolicy keepsRoom = m_useScales->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    m_useScales->setSizePolicy(keepsRoom);
    m_vision = choice(this, QStringLiteral("Vision"), visions);
    m_visionLabel = labelFor(this, QStringLiteral("VisionLabel"), tr("Vision"), m_vision);
    m_light = choice(this, QStringLiteral("Light"), lights);
    m_lightLabel = labelFor(this, QStringLiteral("LightLabel"), tr("Light"), m_light);
    m_savePicture = new QPushButton(tr("Save Picture..."), this);
    m_savePicture->setObjectName(QStringLiteral("SavePicture"));
    m_savePicture->setAutoDefault(false);

    // The callback reads the scheme, view, mapping and options when it is called, so it always
    // draws what is current.
    m_drawing = new preview::DrawingView(
        [this](QSize size, qreal ratio) {
            return preview::drawScheme(m_scheme, view(), mapping(), size, ratio, drawingOptions());
        },
        this);
    m_drawing->setObjectName(QStringLiteral("Drawing"));
    // The Photo view joins the drawing when it is first chosen.
    m_shown = new QStackedWidget(this);
    m_shown->setObjectName(QStringLiteral("Shown"));
    m_shown->addWidget(m_drawing);

    m_boardLabel = new QLabel(tr("Arrangements"), this);
    m_boardLabel->setObjectName(QStringLiteral("ArrangementsLabel"));
    m_board = new QButtonGroup(this);
    m_board->setExclusive(true);
    // Button ids 0 to 5 are the arrangements' places, as refreshBoard and arrangementPressed use
    // them.
    for (int i = 0; i < 6; ++i) {
        auto *button = new QToolButton(this);
        const QString name = QStringLiteral("Arrangement %1").arg(i + 1);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setIconSize(ThumbnailSize);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        m_board->addButton(button, i);
        m_arrangements[size_t(i)] = button;
    }
    // Arrangement 0 is the scheme's colors as they are; with an exclusive group, checking it
    // unchecks the others.
    m_arrangements[0]->setChecked(true);

    m_checkPane = new preview::CheckPane(this);
    m_checkPane->setObjectName(QStringLiteral("CheckPane"));
    connect(m_checkPane, &preview::CheckPane::paintChosen, this, &SchemePreview::paintChosen);
    m_historyStrip = new preview::HistoryStrip(this);
    m_historyStrip->setObjectName(QStringLiteral("History"));
    m_historyLabel = new QLabel(tr("History"), this);
    m_historyLabel->setObjectName(QStringLiteral("HistoryLabel"));

    auto *choices = new QHBoxLayout;
    choices->addWidget(m_viewLabel);
    choices->addWidget(m_view);
    choices->addWidget(m_useScales);
    choices->addSpacing(12);
    choices->addWidget(m_visionLabel);
    choices->addWidget(m_vision);
    choices->addSpacing(12);
    choices->addWidget(m_lightLabel);
    choices->addWidget(m_light);
    choices->addStretch(1);
    choices->addWidget(m_savePicture);

    auto *board = new QHBoxLayout;
    for (QToolButton *button : m_arrangements)
        board->addWidget(button);
    board->addStretch(1);

    // The check stands beside the drawing, so that a change shows in both at once; the history
    // runs along the bottom, where the most chips fit.
    auto *drawingColumn = new QVBoxLayout;
    // The stretch gives the shown page the spare height.
    drawingColumn->addWidget(m_shown, 1);
    drawingColumn->addWidget(m_boardLabel);
    drawingColumn->addLayout(board);
    auto *columns = new QHBoxLayout;
    columns->addLayout(drawingColumn, 1);
    columns->addSpacing(6);
    columns->addWidget(m_checkPane);

    auto *history = new QHBoxLayout;
    history->addWidget(m_historyLabel);
    history->addWidget(m_historyStrip, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(columns, 1);
    layout->addLayout(history);
}

void SchemePreview::connectHandlers()
{
    for (QComboBox *box : {m_view, m_vision, m_light})
        connect(box, &QComboBox::currentIndexChanged, this, &SchemePreview::choiceChanged);
    connect(m_useScales, &QCheckBox::toggled, this, &SchemePreview::choiceChanged);
    // Toggled, not clicked: a screen reader's Toggle checks a button without clicking it.
    connect(m_board, &QButtonGroup::idToggled, this, [this](int arrangement, bool on) {
        // idToggled fires for the button turned off as well as the one turned on; only the one
        // turned on acts.
        if (on)
            arrangementPressed(arrangement);
    });
    connect(m_savePicture, &QPushButton::clicked, this, &SchemePreview::savePicture);
    connect(m_historyStrip, &preview::HistoryStrip::entryChosen, this,
        &SchemePreview::historyEntryChosen);
    // The main window's close ends the program without closing this one.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SchemePreview::savePlace);
}

preview::View SchemePreview::view() const
{
    const int index = m_view->currentIndex();
    // The Photo choice, or -1 from an empty box, reads as Room. The board's drawn thumbnails
    // therefore show Room while Photo is chosen.
    if (index < 0 || index >= int(preview::Views.size()))
        return preview::View::Room;
    return preview::Views[size_t(index)];
}

bool SchemePreview::showsPhoto() const
{
    return m_view->currentIndex() == int(preview::Views.size());
}

void SchemePreview::showPhoto()
{
    m_view->setCurrentIndex(int(preview::Views.size()));
}

preview::PhotoView *SchemePreview::photoPage()
{
    // The photo page is made only when first needed, and is then given the current colors,
    // captions and seeing. The saved brush is applied only if it names one of the Brushes;
    // otherwise the page keeps its own.
    if (m_photo)
        return m_photo;
    m_photo = new preview::PhotoView(this);
    m_photo->setObjectName(QStringLiteral("PhotoView"));
    m_photo->setColors(m_scheme.colors);
    m_photo->setCaptions(captions());
    m_photo->setSeeing(vision(), light());
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    const QString brush = settings->value("brush").toString();
    for (preview::Mark mark : preview::Brushes) {
        if (brush == QLatin1String(settingsKey(mark)))
            m_photo->setBrush(mark);
    }
    m_photo->setBrushSize(settings->value("brushSize", m_photo->brushSize()).toInt());
    m_shown->addWidget(m_photo);
    nameForAccessibility(*m_photo);
    connect(m_photo, &preview::PhotoView::openRequested, this, &SchemePreview::choosePhoto);
    // Marking surfaces changes both the photo thumbnails and the shares in the check pane.
    connect(m_photo, &preview::PhotoView::surfacesChanged, this, [this] {
        refreshBoard();
        refreshPhotoShares();
    });
    connect(m_photo, &preview::PhotoView::brushChanged, this, &SchemePreview::saveChoices);
    return m_photo;
}

void SchemePreview::showShownPage()
{
    // Showing Photo makes the photo page on its first showing.
    m_shown->setCurrentWidget(showsPhoto() ? static_cast<QWidget *>(photoPage()) : m_drawing);
    // The scales box shows only on the Interface view; its room is kept while it is hidden.
    m_useScales->setVisible(!showsPhoto() && view() == preview::View::Interface);
}

bool SchemePreview::choosePhoto()
{
    const QString path = Platform::current().openFileName(
        tr("Open Room Photo"), {tr("Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp)")});
    // An empty path stops before photoPage(), so cancelling the dialog makes no page. A failed
    // open leaves the page made but not shown.
    if (path.isEmpty() || !photoPage()->openPhoto(path))
        return false;
    // Changing the index fires currentIndexChanged, which refreshes through choiceChanged.
    showPhoto();
    return true;
}

preview::Vision SchemePreview::vision() const
{
    // max() turns the -1 of an empty box into the first choice.
    return preview::Visions[size_t(std::max(0, m_vision->currentIndex()))];
}

preview::Light SchemePreview::light() const
{
    return preview::Lights[size_t(std::max(0, m_light->currentIndex()))];
}

preview::ColorMapping SchemePreview::mapping() const
{
    return preview::seeing(vision(), light());
}

preview::DrawingOptions SchemePreview::drawingOptions() const
{
    preview::DrawingOptions options;
    options.scales = m_useScales->isChecked();
    return options;
}

std::array<QString, 3> SchemePreview::captions() const
{
    // The panels by the names every window gives them, the scheme's note after where it says
    // more: "Top (Main Color)".
    std::array<QString, 3> texts;
    for (Role role : Roles) {
        const QString name = roleName(role);
        const QString note = m_scheme.note(role).simplified();
        // A note that is empty, or that equals the panel's name ignoring case, is left out. A name
        // with the note "Walls" becomes "Name (Walls)".
        texts[size_t(indexOf(role))]
            = note.isEmpty() || note.compare(name, Qt::CaseInsensitive) == 0
            ? name
            : tr("%1 (%2)", "a panel and its note").arg(name, note);
    }
    return texts;
}

int SchemePreview::renderCount() const
{
    return m_drawing->renders();
}

int SchemePreview::checkCount() const
{
    return m_checkPane->checks();
}

void SchemePreview::setScheme(const tintara::Scheme &scheme)
{
    // The notes are compared before m_scheme is replaced; the photo's captions and shares are
    // rebuilt only when the notes change.
    const bool renamed = scheme.notes != m_scheme.notes;
    m_scheme = scheme;
    m_drawing->invalidate();
    if (m_photo) {
        m_photo->setColors(scheme.colors);
        if (renamed) {
            m_photo->setCaptions(captions());
            refreshPhotoShares();
        }
    }
    refreshBoard();
    m_checkPane->setScheme(scheme);
}

void SchemePreview::setAutomaticWheel(color::Wheel wheel)
{
    m_checkPane->setAutomaticWheel(wheel);
}

void SchemePreview::setFanDecks(const paints::FanDecks *decks)
{
    m_checkPane->setFanDecks(decks);
}

void SchemePreview::setHistory(const std::vector<tintara::Scheme> &entries, int current)
{
    m_historyStrip->setHistory(entries, current);
}

void SchemePreview::choiceChanged()
{
    // The shown page and the scales box are set first, so the board and the shares below follow
    // the new view. The choices are saved last.
    showShownPage();
    m_drawing->invalidate();
    if (m_photo)
        m_photo->setSeeing(vision(), light());
    refreshBoard();
    refreshPhotoShares();
    saveChoices();
}

void SchemePreview::refreshPhotoShares()
{
    // Photo shares are passed only while the photo is shown; otherwise nullopt.
    m_checkPane->setPhotoShares(
        showsPhoto() && m_photo ? m_photo->shares() : std::nullopt, captions());
}

void SchemePreview::refreshBoard()
{
    const preview::View shown = view();
    const preview::ColorMapping seen = mapping();
    const qreal ratio = devicePixelRatioF();
    // On the Photo view the board shows the photo once its surfaces are marked.
    const bool photo = showsPhoto() && m_photo && m_photo->hasSurfaces();
    preview::DrawingOptions small = drawingOptions();
    // Thumbnails are drawn without captions.
    small.captions = false;
    for (int i = 0; i < 6; ++i) {
        // Each thumbnail is the scheme with its colors rearranged by that button's arrangement.
        // The photo takes device pixels, while drawScheme takes the size and the ratio apart.
        tintara::Scheme arranged = m_scheme;
        arranged.colors = tintara::arranged(m_scheme.colors, Arrangements[size_t(i)]);
        const QImage thumbnail = photo
            ? m_photo->thumbnail(arranged.colors, ThumbnailSize * ratio)
            : preview::drawScheme(arranged, shown, seen, ThumbnailSize, ratio, small);
        QToolButton *button = m_arrangements[size_t(i)];
        button->setIcon(QIcon(QPixmap::fromImage(thumbnail)));
        // The description is built from the scheme as it stands and the button's place.
        button->setAccessibleDescription(preview::describeArrangement(m_scheme, shown, i));
    }
    m_drawing->setAccessibleDescription(
        preview::describeDrawing(m_scheme, shown, seen, drawingOptions()));
}

void SchemePreview::arrangementPressed(int arrangement)
{
    // Arrangement 0 and any place outside Arrangements do nothing.
    if (arrangement <= 0 || arrangement >= int(Arrangements.size()))
        return;
    // The board always shows the colors as they are first; the main window answers a new
    // assignment with a new scheme, and the board is laid out again from it.
    m_arrangements[0]->setChecked(true);
    emit arrangementChosen(tintara::arranged(m_scheme.colors, Arrangements[size_t(arrangement)]));
}

bool SchemePreview::savePicture()
{
    // A blank name gives "Scheme". For example, "Dusk" on the Room view suggests the file name
    // "Dusk - Room.png" once refused characters become dashes.
    const QString scheme = m_scheme.name.trimmed().isEmpty() ? tr("Scheme") : m_scheme.name;
    const QString shownName = showsPhoto() ? tr("Photo") : preview::viewName(view());
    const QString suggested
        = fileNameFrom(QStringLiteral("%1 - %2").arg(scheme, shownName)) + QStringLiteral(".png");
    QString path = Platform::current().saveFileName(
        tr("Save Picture"), suggested, {tr("PNG image (*.png)")});
    if (path.isEmpty())
        return false;
    // ".png" is added only when the chosen name has no suffix at all.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");

    QString reason;
    QImage picture;
    // The photo is saved at full resolution only while it is shown and open. Otherwise the drawing
    // is made at the view's current size and a ratio of 2.
    if (showsPhoto() && m_photo && m_photo->hasPhoto())
        picture = m_photo->fullResolution(&reason);
    else
        picture = preview::drawScheme(
            m_scheme, view(), mapping(), m_drawing->size(), 2, drawingOptions());
    // Only a failure that gave a reason stops here.
    if (picture.isNull() && !reason.isEmpty()) {
        // The photo has gone or changed since it was opened: the read names the file.
        Platform::current().messageBox(reason, this);
        return false;
    }
    // writePng answers with an empty string on success and with the reason otherwise.
    reason = preview::writePng(path, picture);
    if (reason.isEmpty())
        return true;
    Platform::current().messageBox(tr("The picture could not be saved as \"%1\": %2")
                                       .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

void SchemePreview::restoreSettings()
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    const QString shown = settings->value("view").toString();
    // The Photo key selects the place past the drawn views; any other key goes through indexOfKey.
    m_view->setCurrentIndex(
        shown == PhotoKey ? int(preview::Views.size()) : indexOfKey(preview::Views, shown));
    m_vision->setCurrentIndex(indexOfKey(preview::Visions, settings->value("vision").toString()));
    m_light->setCurrentIndex(indexOfKey(preview::Lights, settings->value("light").toString()));
    m_useScales->setChecked(settings->value("scales", false).toBool());
    // The handlers are not yet connected, so the shown page must be set here; a restored Photo
    // view makes the photo page.
    showShownPage();
    const QSize size = settings->value("size", DefaultSize).toSize();
    // A saved size is grown to at least the minimum size hint; an invalid one gives DefaultSize.
    resize(size.isValid() ? size.expandedTo(minimumSizeHint()) : DefaultSize);
    const QPoint place = settings->value("position").toPoint();
    // A place on a screen that has gone since would put the window out of sight.
    if (settings->contains("position") && QGuiApplication::screenAt(place))
        move(place);
}

void SchemePreview::saveChoices() const
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    settings->setValue("view", showsPhoto() ? PhotoKey : QLatin1String(settingsKey(view())));
    settings->setValue("vision", QLatin1String(settingsKey(vision())));
    settings->setValue("light", QLatin1String(settingsKey(light())));
    settings->setValue("scales", m_useScales->isChecked());
    // The brush is saved only once the photo page exists, so until then the brush settings already
    // saved are left as they are.
    if (m_photo) {
        settings->setValue("brush", QLatin1String(settingsKey(m_photo->brush())));
        settings->setValue("brushSize", m_photo->brushSize());
    }
}

// Called from closeEvent and on aboutToQuit, so the size and position are saved whichever ends the
// window.
void SchemePreview::savePlace() const
{
    const auto settings = openSettings();
    settings->beginGroup(SettingsGroup);
    settings->setValue("size", size());
    settings->setValue("position", pos());
}

void SchemePreview::closeEvent(QCloseEvent *event)
{
    savePlace();
    event->accept();
}

} // namespace tintara
