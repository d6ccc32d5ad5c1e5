// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"

#include "about/aboutbox.h"
#include "about/reference.h"
#include "app/colorhistory.h"
#include "app/menubars.h"
#include "exchange/exchange.h"
#include "exchange/fandeckdialog.h"
#include "formats/palette.h"
#include "help/guide.h"
#include "help/help.h"
#include "mainwindow/window1.h"
#include "paints/fandecks.h"
#include "picturewindow/picturewindow.h"
#include "preview/schemepreview.h"
#include "scaleswindow/scaleswindow.h"
#include "suggest/suggestwindow.h"
#include "scheme/text.h"
#include "toolkit/buildsettings.h"
#include "toolkit/commandrouter.h"
#include "toolkit/layouttext.h"
#include "toolkit/platform.h"
#include "toolkit/settings.h"
#include "toolkit/windowplacement.h"
#include "update/selftest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMenuBar>

namespace tintara {

namespace {
App *theApp = nullptr;

// The settings name the wheels in words, so that a reordered list keeps them.
const QString WheelKey = QStringLiteral("AutomaticMode/wheel");

QString settingsKey(color::Wheel wheel)
{
    switch (wheel) {
    case color::Wheel::Artist:
        return QStringLiteral("Artist");
    case color::Wheel::Perceptual:
        return QStringLiteral("Perceptual");
    case color::Wheel::Color:
        break;
    }
    return QStringLiteral("Color");
}

color::Wheel savedWheel()
{
    const QString key = openSettings()->value(WheelKey).toString();
    for (color::Wheel wheel : color::Wheels) {
        if (key == settingsKey(wheel))
            return wheel;
    }
    return color::Wheel::Color;
}

// The Scheme menu's wheel items, one per wheel.
struct WheelItem
{
    const char *name;
    color::Wheel wheel;
};
constexpr WheelItem WheelItems[] = {
    {"AutomaticModeWheelColorWheel", color::Wheel::Color},
    {"AutomaticModeWheelArtistsWheel", color::Wheel::Artist},
    {"AutomaticModeWheelPerceptualWheel", color::Wheel::Perceptual},
};

template <class Window> void show()
{
    Window *window = Window::instance();
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

App::App()
    : m_colorHistory(new ColorHistory(this))
{
    Q_ASSERT(!theApp);
    theApp = this;
    // Before any window or menu takes its font.
    useLayoutSystemFont();
    // The tool windows open beside the main window, so that both stay in sight.
    setNewWindowPlacement([](QWidget *window) { placeToolWindow(window, Window1::existing()); });
    defineMenuBars();
    CommandRouter &router = CommandRouter::instance();
    router.addApplicationHandler(
        QStringLiteral("AppleAboutTintara"), [this] { return AppleAboutTintara_Action(); });
    router.addApplicationHandler(QStringLiteral("HelpShow"), [this] { return HelpShow_Action(); });
    router.addApplicationHandler(QStringLiteral("CheckforUpdateCheckNow"),
        [this] { return CheckforUpdateCheckNow_Action(); });
    router.addApplicationHandler(QStringLiteral("HelpInternetReferences"),
        [this] { return HelpInternetReferences_Action(); });
    router.addApplicationHandler(
        QStringLiteral("HelpGuide"), [this] { return HelpGuide_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SwapLeftwithTop"), [this] { return SwapLeftwithTop_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SwapRightwithTop"), [this] { return SwapRightwithTop_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemePreview"), [this] { return SchemePreview_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeSuggestSchemes"), [this] { return SchemeSuggestSchemes_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeColorScales"), [this] { return SchemeColorScales_Action(); });
    m_automaticWheel = savedWheel();
    for (const WheelItem &item : WheelItems) {
        router.addApplicationHandler(
            QString::fromLatin1(item.name),
            [this, wheel = item.wheel] {
                setAutomaticWheel(wheel);
                return false;
            },
            {}, [this, wheel = item.wheel] { return m_automaticWheel == wheel; });
    }
    router.addApplicationHandler(
        QStringLiteral("SchemeCopy"), [this] { return SchemeCopy_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemePasteColors"), [this] { return SchemePasteColors_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeImportColors"), [this] { return SchemeImportColors_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeImportFanDeck"), [this] { return SchemeImportFanDeck_Action(); });
    router.addApplicationHandler(QStringLiteral("SchemeColorsFromPicture"),
        [this] { return SchemeColorsFromPicture_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeOpenRoomPhoto"), [this] { return SchemeOpenRoomPhoto_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeExport"), [this] { return SchemeExport_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeExportLibrary"), [this] { return SchemeExportLibrary_Action(); });
    router.addApplicationHandler(
        QStringLiteral("SchemePreviousColors"), [this] { return SchemePreviousColors_Action(); },
        [this] { return m_colorHistory->canGoBack(); });
    router.addApplicationHandler(
        QStringLiteral("SchemeNextColors"), [this] { return SchemeNextColors_Action(); },
        [this] { return m_colorHistory->canGoForward(); });
#ifdef Q_OS_MACOS
    // The bar that shows while a window without a bar of its own is in front.
    m_applicationMenuBar = router.buildApplicationMenuBar(QStringLiteral("MenuBar1"));
#endif
}

App::~App()
{
    CommandRouter::instance().removeApplicationHandlers();
    setNewWindowPlacement({});
    delete m_applicationMenuBar;
    theApp = nullptr;
}

App *App::instance()
{
    return theApp;
}

Window1 *App::openMainWindow()
{
    Window1 *window = Window1::instance();
    m_colorHistory->attach(window);
    window->setAutomaticWheel(m_automaticWheel);
    return window;
}

void App::setAutomaticWheel(color::Wheel wheel)
{
    m_automaticWheel = wheel;
    openSettings()->setValue(WheelKey, settingsKey(wheel));
    if (Window1 *main = Window1::existing())
        main->setAutomaticWheel(wheel);
    if (SchemePreview *preview = SchemePreview::existing())
        preview->setAutomaticWheel(wheel);
    CommandRouter::instance().refreshEnabled();
}

int App::MajorVersion()
{
    return build::MajorVersion;
}

int App::MinorVersion()
{
    return build::MinorVersion;
}

int App::BugVersion()
{
    return build::BugVersion;
}

QString App::ShortVersion()
{
    return QString::fromLatin1(build::ShortVersion);
}

QString App::LongVersion()
{
    return QString::fromLatin1(build::LongVersion);
}

bool App::AppleAboutTintara_Action()
{
    show<AboutBox>();
    return false;
}

bool App::HelpShow_Action()
{
    show<Help>();
    return false;
}

bool App::CheckforUpdateCheckNow_Action()
{
    show<selfTest>();
    return false;
}

bool App::HelpInternetReferences_Action()
{
    show<Reference>();
    return false;
}

bool App::HelpGuide_Action()
{
    show<Guide>();
    return false;
}

bool App::SwapLeftwithTop_Action()
{
    Window1::instance()->swapWithTop(Role::Left);
    return false;
}

bool App::SwapRightwithTop_Action()
{
    Window1::instance()->swapWithTop(Role::Right);
    return false;
}

bool App::SchemePreview_Action()
{
    const bool open = SchemePreview::existing();
    SchemePreview *preview = SchemePreview::instance();
    if (!open) {
        // A fresh window follows the main window from the start: it shows the scheme, hears of
        // every change, and hands a new assignment of the colors back as a command.
        Window1 *main = openMainWindow();
        preview->setScheme(main->scheme());
        preview->setAutomaticWheel(m_automaticWheel);
        connect(main, &Window1::schemeChanged, preview, &SchemePreview::setScheme);
        connect(preview, &SchemePreview::arrangementChosen, main,
            [main](const SchemePreview::Colors &colors) {
                main->setColors({colors[0], colors[1], colors[2]});
            });
        // The history strip shows the color history and moves it, as Back and Forward do.
        ColorHistory *history = m_colorHistory;
        const auto showHistory = [preview, history] {
            preview->setHistory(history->history().entries(), history->history().current());
        };
        showHistory();
        connect(history, &ColorHistory::changed, preview, showHistory);
        connect(preview, &SchemePreview::historyEntryChosen, history, &ColorHistory::goTo);
        // Use Nearest Paint moves one panel, as a chosen color does.
        preview->setFanDecks(&fanDecks());
        connect(preview, &SchemePreview::paintChosen, main, [main](Role role, color::Rgb color) {
            std::array<std::optional<color::Rgb>, 3> colors;
            colors[size_t(indexOf(role))] = color;
            main->setColors(colors);
        });
    }
    show<SchemePreview>();
    return false;
}

bool App::SchemeSuggestSchemes_Action()
{
    const bool open = SuggestWindow::existing();
    SuggestWindow *suggest = SuggestWindow::instance();
    if (!open) {
        // It starts from the scheme shown now and follows it; a suggestion pressed comes back
        // as a command, as a chosen arrangement of the preview does.
        Window1 *main = openMainWindow();
        suggest->setScheme(main->scheme());
        connect(main, &Window1::schemeChanged, suggest, &SuggestWindow::setScheme);
        connect(suggest, &SuggestWindow::suggestionChosen, main,
            [main](const SuggestWindow::Colors &colors) {
                main->setColors({colors[0], colors[1], colors[2]});
            });
    }
    show<SuggestWindow>();
    return false;
}

bool App::SchemeColorScales_Action()
{
    const bool open = ScalesWindow::existing();
    ScalesWindow *scales = ScalesWindow::instance();
    if (!open) {
        // It shows the scheme of the moment and follows every change; it hands nothing back.
        Window1 *main = openMainWindow();
        scales->setScheme(main->scheme());
        connect(main, &Window1::schemeChanged, scales, &ScalesWindow::setScheme);
    }
    show<ScalesWindow>();
    return false;
}

bool App::SchemeCopy_Action()
{
    QGuiApplication::clipboard()->setMimeData(exchange::schemeMimeData(openMainWindow()->scheme()));
    return false;
}

bool App::SchemePasteColors_Action()
{
    Window1 *main = openMainWindow();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QList<color::Rgb> colors;
    if (data && data->hasText())
        colors = exchange::colorsInText(data->text());
    if (colors.isEmpty() && data && data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData()).toRgb();
        if (color.isValid())
            colors << color::Rgb {color.red(), color.green(), color.blue()};
    }
    if (colors.isEmpty()) {
        Platform::current().alertSound();
        return false;
    }
    // A color alone goes to the panel the user is at; more fill Top, Left and Right in order,
    // as one change.
    std::array<std::optional<color::Rgb>, 3> panels;
    if (colors.size() == 1) {
        panels[size_t(indexOf(main->panelInFocus().value_or(Role::Top)))] = colors.first();
    } else {
        for (qsizetype p = 0; p < colors.size() && p < 3; ++p)
            panels[size_t(p)] = colors[p];
    }
    main->setColors(panels);
    return false;
}

bool App::SchemeImportColors_Action()
{
    Window1 *main = openMainWindow();
    if (const std::optional<exchange::Incoming> incoming = exchange::importColors(main))
        main->takeColors(incoming->colors, incoming->notes, incoming->name);
    return false;
}

paints::FanDecks &App::fanDecks()
{
    if (!m_fanDecks) {
        m_fanDecks = new paints::FanDecks(
            paints::FanDecks::folderIn(Platform::current().preferencesFolder()), this);
    }
    return *m_fanDecks;
}

bool App::SchemeImportFanDeck_Action()
{
    const bool open = m_fanDeckDialog;
    if (!open) {
        // A child of the main window, so that it stays above it whichever is active.
        m_fanDeckDialog = new exchange::FanDeckDialog(fanDecks(), openMainWindow());
        m_fanDeckDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_fanDeckDialog->show();
    m_fanDeckDialog->raise();
    m_fanDeckDialog->activateWindow();
    // Opened afresh, it asks for a deck at once: that is what the command says. The file
    // dialog gives the activation back to the window it was opened over, which may be the main
    // window: the dialog the command is about comes to the front again.
    if (!open)
        m_fanDeckDialog->importDeck();
    if (m_fanDeckDialog) {
        m_fanDeckDialog->raise();
        m_fanDeckDialog->activateWindow();
    }
    return false;
}

bool App::SchemeColorsFromPicture_Action()
{
    const bool open = ColorsFromPictureWindow::existing();
    ColorsFromPictureWindow *window = ColorsFromPictureWindow::instance();
    if (!open) {
        // Use Colors puts the colors into the panels as an import does; the picture names the
        // scheme only when it has no name yet.
        Window1 *main = openMainWindow();
        connect(window, &ColorsFromPictureWindow::colorsChosen, main,
            [main](const ColorsFromPictureWindow::Colors &colors, const QString &pictureName) {
                const std::optional<QString> name = main->scheme().name.trimmed().isEmpty()
                    ? std::optional<QString>(limited(singleLine(pictureName)))
                    : std::nullopt;
                main->takeColors({colors[0], colors[1], colors[2]}, {}, name);
            });
    }
    // A window without a picture asks for one first; without an answer it stays closed.
    if (!window->hasPicture() && !window->choosePicture()) {
        if (!open)
            window->close();
        return false;
    }
    show<ColorsFromPictureWindow>();
    return false;
}

bool App::SchemeOpenRoomPhoto_Action()
{
    SchemePreview_Action();
    SchemePreview *preview = SchemePreview::existing();
    // The Photo view first, so that after Cancel the user sees where a photo would go.
    preview->showPhoto();
    preview->choosePhoto();
    // The file dialog gives the activation back to the window it was opened over: the photo,
    // which the command is about, comes to the front again.
    show<SchemePreview>();
    return false;
}

bool App::SchemeExport_Action()
{
    const Window1 *main = openMainWindow();
    // The scales offered with it are measured against the background the Color Scales window
    // shows, when it is open: what the user sees there is what is written.
    color::ScaleOptions options;
    if (const ScalesWindow *scales = ScalesWindow::existing())
        options.background = scales->background();
    exchange::exportDocument(formats::schemeDocument(main->scheme(), main->chosenScheme()),
        tr("Export Scheme"), formats::scaleDocument(main->scheme(), main->chosenScheme(), options));
    return false;
}

bool App::SchemeExportLibrary_Action()
{
    QList<Scheme> schemes;
    for (const Scheme::Row &row : openMainWindow()->library().table())
        schemes << Scheme::fromRow(row);
    exchange::exportDocument(formats::libraryDocument(schemes), tr("Export Library"));
    return false;
}

bool App::SchemePreviousColors_Action()
{
    m_colorHistory->goBack();
    return false;
}

bool App::SchemeNextColors_Action()
{
    m_colorHistory->goForward();
    return false;
}

} // namespace tintara
