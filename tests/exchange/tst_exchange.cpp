// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/exchange.h"
#include "color/csscolor.h"
#include "exchange/importdialog.h"
#include "formats/cliptext.h"
#include "formats/fixture.h"
#include "formats/css.h"
#include "formats/fileformat.h"
#include "preview/card.h"
#include "formats/palette.h"
#include "formats/tokens.h"
#include "library/datafile.h"
#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "scaleswindow/scaleswindow.h"
#include "support/files.h"
#include "support/mainwindowcontrols.h"
#include "support/printers.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMenuBar>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tintara;
using tintara::color::Rgb;

namespace {

// Runs a command by its name through the shared CommandRouter, as a menu item or shortcut would,
// and passes on the router's answer; each test wraps it in QVERIFY, so a false result fails the
// test.
bool choose(const char *item)
{
    return CommandRouter::instance().choose(QString::fromLatin1(item));
}

// Delivers a drop as a drag from another program would: enter, then drop. False when refused.
bool drop(QWidget *target, const QMimeData &data)
{
    // The enter event carries the same mime data and a copy action. A target that does not accept
    // it never receives the drop, which is how a refused drag ends under a window system, and the
    // caller sees false.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    // The drop is sent only after an accepted enter. Its own acceptance is not checked, so true
    // means only that the target took the enter.
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return true;
}

// Ticks or unticks a color of the import dialog as a click on its box does.
void tick(QAbstractItemModel *list, int row, Qt::CheckState state)
{
    // Setting CheckStateRole through the model's setData is the change a click on the item's check
    // box makes, so the dialog reacts to it as to a click without needing the view laid out on
    // screen.
    list->setData(list->index(row, 0), state, Qt::CheckStateRole);
}

// Acts on the import dialog once it is up, as a person would: it is modal.
void whenTheDialogShows(const std::function<void(exchange::ImportDialog *)> &act)
{
    // A zero-delay single shot runs when the event loop next turns, which is inside the modal loop
    // the import command starts. It must therefore be queued before the command is chosen. If no
    // import dialog is the active modal widget by then, qFatal ends the run instead of leaving a
    // dialog open that nobody answers.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<exchange::ImportDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("the import dialog did not show");
        act(dialog);
    });
}

// A GIMP palette with a header, a Name line that becomes the scheme name, a comment line and three
// rows of red, green and blue with an optional tab and name. The third row has no name, so the
// note already in its place stays (see importThreeColors).
const QByteArray ThreeColors = "GIMP Palette\nName: Seaside\n# three colors\n"
                               " 10  20  30\tSand\n"
                               "200 100  50\tCoral\n"
                               "  0 128 255\n";

// Five named colors whose components equal their number, #010101 up to #050505. More than three
// colors make the import open its dialog so that three can be picked.
const QByteArray FiveColors = "GIMP Palette\nName: Five\n"
                              "1 1 1\tOne\n2 2 2\tTwo\n3 3 3\tThree\n4 4 4\tFour\n5 5 5\tFive\n";

} // namespace

// Schemes out to other programs and colors in from them, through the menu, the clipboard and
// drags, with the real main window, real files and the real clipboard.
class tst_Exchange : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, as cleanup runs after each.
    void init();
    void cleanup();

    void copySchemePutsTextColorAndTokens();
    void exportWritesTheFormatOfTheSuffix_data();
    void exportWritesTheFormatOfTheSuffix();
    void exportRemembersItsFormatAndFolder();
    void exportSaysWhenNamesWereShortened();
    void exportWithScales_data();
    void exportWithScales();
    void exportFailuresAreTold_data();
    void exportFailuresAreTold();
    void exportsComeBackAsTheSameSchemes_data();
    void exportsComeBackAsTheSameSchemes();
    void importThreeColors();
    void importPicksThreeOfMore();
    void importListsWhatWasConvertedOrLeftOut();
    void importOfThreeSaysWhatWasConverted();
    void importOffersTheFirstColorsOfAHugePalette();
    void importFewerColorsLeavesTheRest();
    void importedNamesStandOnOneLine_data();
    void importedNamesStandOnOneLine();
    void filesAreKnownByWhatTheyHold_data();
    void filesAreKnownByWhatTheyHold();
    void importFailuresNameTheFileAndThePlace_data();
    void importFailuresNameTheFileAndThePlace();
    void dropsFromOtherPrograms_data();
    void dropsFromOtherPrograms();
    void aDragCarriesTheColorForOtherPrograms();
    void pastingAHexColorIntoHexIn_data();
    void pastingAHexColorIntoHexIn();
    void colorsInText_data();
    void colorsInText();
    void pasteColorsFillsThePanelsAsOneChange_data();
    void pasteColorsFillsThePanelsAsOneChange();

private:
    // The temporary directory is made once with the test object, so every test and data row writes
    // into the same folder.
    QString file(const QString &name) const { return m_files.filePath(name); }
    void addSecondScheme();

    // Owned here and reset in cleanup, so the window that w points to is destroyed after each
    // test; w is valid only between init and cleanup.
    std::unique_ptr<TestEnvironment> m_env;
    QTemporaryDir m_files;
    // Set by init from the environment's main window; the test object does not own it.
    Window1 *w = nullptr;
};

void tst_Exchange::init()
{
    // A fresh environment for each test, so settings, the library and remembered export folders
    // from one test do not reach the next.
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
    // The demo scheme's colors, FCFECA, E6DA0C and 994E06, and its notes Main Color, Accent #1 and
    // Accent #2 are what the expected values below are built from.
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton); // the demo scheme
}

void tst_Exchange::cleanup()
{
    // Destroys the environment and with it the window; w dangles until the next init sets it.
    m_env.reset();
}

void tst_Exchange::copySchemePutsTextColorAndTokens()
{
    // Copy Scheme puts three forms on the clipboard at once: text with one line per role holding
    // the hex and the labelled note, the Top color as color data, and design tokens under their
    // own MIME type.
    QVERIFY(choose("SchemeCopy"));
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(),
        QStringLiteral("#FCFECA\tTop: Main Color\n#E6DA0C\tLeft: Accent #1\n"
                       "#994E06\tRight: Accent #2"));
    // Only the Top color goes into the color data: #FCFECA is 252, 254, 202.
    QCOMPARE(qvariant_cast<QColor>(copied->colorData()), QColor(252, 254, 202));
    const QByteArray tokens = copied->data(QStringLiteral("application/design-tokens+json"));
    // The clipboard's tokens are byte for byte what writeTokens makes of the scheme's document, so
    // copying and exporting share one writer.
    QCOMPARE(tokens, formats::writeTokens(formats::schemeDocument(w->scheme())));
    // The group key is made from the scheme's name, "Demo Scheme" becoming "demo-scheme". The hex
    // inside the tokens is lower case, while the plain text above is upper case.
    const QJsonObject group
        = QJsonDocument::fromJson(tokens).object().value("demo-scheme").toObject();
    QCOMPARE(group.value("$description").toString(), QStringLiteral("Demo Scheme"));
    QCOMPARE(group.value("left").toObject().value("$value").toObject().value("hex").toString(),
        QStringLiteral("#e6da0c"));
}

// A second scheme in the library, so that the library export holds more than the demo.
void tst_Exchange::addSecondScheme()
{
    // Chooses the fourth scheme slot, names it Porch, types 12 into the first field and presses
    // PushButton1; the export tests then expect two schemes in the library and Porch as the chosen
    // scheme.
    QTest::mouseClick(controls(w).SchemeButton[3], Qt::LeftButton);
    controls(w).SchemeName[3]->setText(QStringLiteral("Porch"));
    controls(w).EditField[0]->setText(QStringLiteral("12"));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
}

// Each row gives the command, the file name typed, the filter picked in the save dialog (empty:
// none queued), whether the whole library is exported, and the format the file must hold. Suffixes
// are matched without regard to case, as .CSS and .PNG show, and a typed suffix of another format
// wins over the picked filter.
void tst_Exchange::exportWritesTheFormatOfTheSuffix_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("library");
    QTest::addColumn<int>("format");
    QTest::newRow("the scheme as a GIMP palette") << QByteArray("SchemeExport") << "demo.gpl"
                                                  << "" << false << int(formats::Format::Gpl);
    QTest::newRow("the scheme as CSS") << QByteArray("SchemeExport") << "demo.CSS"
                                       << "" << false << int(formats::Format::Css);
    QTest::newRow("the library as design tokens")
        << QByteArray("SchemeExportLibrary") << "all.tokens.json"
        << "" << true << int(formats::Format::Tokens);
    QTest::newRow("the library as swatches") << QByteArray("SchemeExportLibrary") << "all.ase"
                                             << "" << true << int(formats::Format::Ase);
    // Both forms of design tokens have one suffix: the filter chosen tells them apart.
    QTest::newRow("the library as hex design tokens")
        << QByteArray("SchemeExportLibrary") << "all.tokens.json"
        << "Design tokens (hex) (*.tokens.json)" << true << int(formats::Format::TokensHex);
    QTest::newRow("the scheme as 2025 design tokens")
        << QByteArray("SchemeExport") << "demo.tokens.json"
        << "Design tokens (2025) (*.tokens.json)" << false << int(formats::Format::Tokens);
    QTest::newRow("the library as a swatch sheet, a sheet per scheme")
        << QByteArray("SchemeExportLibrary") << "all.svg"
        << "SVG swatch sheet (*.svg)" << true << int(formats::Format::Svg);
    QTest::newRow("a name typed with another format's suffix")
        << QByteArray("SchemeExport") << "demo.gpl"
        << "Design tokens (hex) (*.tokens.json)" << false << int(formats::Format::Gpl);
    QTest::newRow("the scheme as its card") << QByteArray("SchemeExport") << "demo.PNG"
                                            << "" << false << int(formats::Format::Card);
}

void tst_Exchange::exportWritesTheFormatOfTheSuffix()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(bool, library);
    QFETCH(int, format);
    // With two schemes a library export differs from a scheme export, which the size check below
    // relies on.
    addSecondScheme();
    // Snapshot of the library's data file, compared at the end to show that exporting writes
    // nothing to it.
    const QByteArray dataFile = bytesOf(m_env->preferencesFile(library::DataFileName));

    // The platform records each dialog it is asked for in calls and answers save dialogs from the
    // queued paths and filters.
    m_env->platform.calls.clear();
    m_env->platform.savePaths << file(name);
    if (!filter.isEmpty())
        m_env->platform.saveFilters << filter;
    QVERIFY(choose(item.constData()));
    // Exactly one call, the save dialog: a successful export shows no message afterwards.
    QCOMPARE(m_env->platform.calls.size(), 1);
    QVERIFY2(m_env->platform.calls.first().startsWith(QLatin1String("saveFileName ")),
        qPrintable(m_env->platform.calls.first()));
    QList<Scheme> schemes;
    // The expected library is rebuilt from the window's library table in its order, the same
    // schemes the export reads.
    for (const Scheme::Row &row : w->library().table())
        schemes << Scheme::fromRow(row);
    // A scheme export passes the chosen scheme along with the scheme itself.
    const formats::Document expected = library
        ? formats::libraryDocument(schemes)
        : formats::schemeDocument(w->scheme(), w->chosenScheme());
    // The card is drawn from the scheme as the command line draws it; the others are written.
    QCOMPARE(bytesOf(file(name)),
        formats::isDrawn(formats::Format(format))
            ? preview::cardPng(formats::cardScheme(expected))
            : formats::write(formats::Format(format), expected));
    // Guards the test itself: the library rows hold the demo and Porch, the scheme rows only one.
    QCOMPARE(expected.schemes.size(), library ? 2 : 1);
    // A card shows one scheme: a library of two is not offered one.
    QCOMPARE(
        m_env->platform.calls.first().contains(QLatin1String("PNG scheme card (*.png)")), !library);
    // Exporting leaves the library's own file exactly as it was.
    QCOMPARE(bytesOf(m_env->preferencesFile(library::DataFileName)), dataFile);
}

// The next export offers the format and the folder of the last, whatever the filter it was typed
// under; a folder since removed is offered no more.
void tst_Exchange::exportRemembersItsFormatAndFolder()
{
    // The filter strings as the save dialog lists them; later calls are checked for which one they
    // preselect.
    const QString gimp = formats::fileDialogFilter(formats::Format::Gpl);
    const QString css = formats::fileDialogFilter(formats::Format::Css);
    const QString card = formats::fileDialogFilter(formats::Format::Card);
    addSecondScheme();
    // The brand folder must exist for the export into it to succeed and be remembered.
    QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("brand")));
    const QString brand = file(QStringLiteral("brand/brand.css"));
    m_env->platform.calls.clear();
    // brand.css typed under the GIMP filter: the suffix decides, so CSS is written.
    m_env->platform.savePaths << brand;
    m_env->platform.saveFilters << gimp;
    QVERIFY(choose("SchemeExport"));
    QCOMPARE(m_env->platform.calls.size(), 1);
    // The first dialog offers the chosen scheme's name, Porch, with a .gpl suffix, and preselects
    // nothing because nothing has been exported yet.
    QVERIFY2(m_env->platform.calls[0].contains(QStringLiteral(" | Porch.gpl | ")),
        qPrintable(m_env->platform.calls[0]));
    QVERIFY(!m_env->platform.calls[0].contains(QStringLiteral("preselected")));
    QCOMPARE(bytesOf(brand),
        formats::write(
            formats::Format::Css, formats::schemeDocument(w->scheme(), w->chosenScheme())));
    // The picked filter's suffix is not added to the typed name.
    QVERIFY(!QFile::exists(brand + QStringLiteral(".gpl")));

    // The library too: a second window of the program reads the same settings file.
    m_env->platform.calls.clear();
    // No paths are queued here. Both dialogs, for the library and for the scheme, open in the
    // brand folder with the CSS filter preselected: the format written last time, not the GIMP
    // filter it was typed under.
    QVERIFY(choose("SchemeExportLibrary"));
    QVERIFY(choose("SchemeExport"));
    QCOMPARE(m_env->platform.calls.size(), 2);
    for (const QString &call : std::as_const(m_env->platform.calls)) {
        QVERIFY2(call.contains(QStringLiteral(" | %1/").arg(file(QStringLiteral("brand"))))
                && call.endsWith(QStringLiteral(" | preselected ") + css),
            qPrintable(call));
    }

    // The card, offered for one scheme only, is not preselected for the library.
    m_env->platform.calls.clear();
    // card.png is queued for the first of the two exports, so PNG becomes the remembered format.
    m_env->platform.savePaths << file(QStringLiteral("brand/card.png"));
    QVERIFY(choose("SchemeExport"));
    QVERIFY(choose("SchemeExportLibrary"));
    QCOMPARE(m_env->platform.calls.size(), 2);
    // The library dialog after the card export still opens in the brand folder but preselects
    // nothing, since the card is not offered for a library.
    QVERIFY2(!m_env->platform.calls[1].contains(QStringLiteral("preselected"))
            && m_env->platform.calls[1].contains(QStringLiteral("/brand/")),
        qPrintable(m_env->platform.calls[1]));
    m_env->platform.calls.clear();
    // A scheme export after that preselects the card filter again, because the remembered format
    // is still the card.
    QVERIFY(choose("SchemeExport"));
    QVERIFY2(m_env->platform.calls[0].endsWith(QStringLiteral(" | preselected ") + card),
        qPrintable(m_env->platform.calls[0]));

    // Once the folder is gone the dialog offers the bare name Porch.png with no folder before it.
    QVERIFY(QDir(file(QStringLiteral("brand"))).removeRecursively());
    m_env->platform.calls.clear();
    QVERIFY(choose("SchemeExport"));
    QVERIFY2(m_env->platform.calls[0].contains(QStringLiteral(" | Porch.png | ")),
        qPrintable(m_env->platform.calls[0]));
}

// Rows: a "with color scales" filter writes the format together with the scales; a typed suffix of
// another format writes that format without scales; the plain filter writes the scheme alone.
void tst_Exchange::exportWithScales_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("background"); // the Color Scales window's choice; -1: not open
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("withScales");
    QTest::newRow("CSS with the scales on white")
        << "demo.css"
        << "CSS custom properties with color scales (*.css)" << -1 << int(formats::Format::Css)
        << true;
    QTest::newRow("hex design tokens with the scales on the scales window's dark background")
        << "demo.tokens.json"
        << "Design tokens (hex) with color scales (*.tokens.json)"
        << int(ScalesWindow::Background::Dark) << int(formats::Format::TokensHex) << true;
    QTest::newRow("a name typed with another format's suffix: that format, without the scales")
        << "demo.gpl"
        << "Tailwind 4 theme with color scales (*.css)" << -1 << int(formats::Format::Gpl) << false;
    QTest::newRow("the format's own filter: the scheme alone")
        << "demo.scss"
        << "SCSS variables (*.scss)" << -1 << int(formats::Format::Scss) << false;
}

void tst_Exchange::exportWithScales()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(int, background);
    QFETCH(int, format);
    QFETCH(bool, withScales);
    color::ScaleOptions options;
    // Opens the Color Scales window and picks its dark background; the export must then use the
    // window's background. When the window is not opened the default ScaleOptions hold.
    if (background >= 0) {
        QVERIFY(choose("SchemeColorScales"));
        ScalesWindow::existing()->findChild<QComboBox *>("Background")->setCurrentIndex(background);
        options.background = ScalesWindow::existing()->background();
        // Checks that the combo box index given in the row does map to the dark background.
        QCOMPARE(options.background, ScalesWindow::DarkBackground);
    }
    m_env->platform.calls.clear();
    m_env->platform.savePaths << file(name);
    m_env->platform.saveFilters << filter;
    QVERIFY(choose("SchemeExport"));
    QCOMPARE(m_env->platform.calls.size(), 1);
    // Every format that takes the scales is offered with them too.
    for (const QString &offered : formats::scalesFilters())
        QVERIFY2(m_env->platform.calls.first().contains(offered), qPrintable(offered));
    // The expected bytes come from the same document and scale document the export builds, for the
    // chosen scheme.
    const formats::Document document = formats::schemeDocument(w->scheme(), w->chosenScheme());
    const formats::ScaleDocument scales
        = formats::scaleDocument(w->scheme(), w->chosenScheme(), options);
    QCOMPARE(bytesOf(file(name)),
        withScales ? *formats::writeWithScales(formats::Format(format), document, scales)
                   : formats::write(formats::Format(format), document));

    // A library has no one scheme to make scales of.
    m_env->platform.calls.clear();
    // Any path is queued, since only the filters offered in the recorded call are checked.
    m_env->platform.savePaths << file(QStringLiteral("all.gpl"));
    QVERIFY(choose("SchemeExportLibrary"));
    // The library's save dialog lists no filter with color scales.
    QVERIFY(!m_env->platform.calls.first().contains(QLatin1String("with color scales")));
}

void tst_Exchange::exportSaysWhenNamesWereShortened()
{
    // A scheme whose name and notes take three bytes a character in UTF-8.
    const QString longText(255, QChar(0x6771));
    controls(w).SchemeName[0]->setText(longText);
    for (int p = 0; p < 3; ++p)
        controls(w).Comment[p]->setText(longText);
    m_env->platform.calls.clear();
    // Two paths queued: long.gpl for this export, long.tokens.json for the one further down.
    m_env->platform.savePaths << file("long.gpl") << file("long.tokens.json");
    QVERIFY(choose("SchemeExport"));
    // Two calls: the save dialog, then a message that names the file in native separators and
    // reports the shortened names.
    QCOMPARE(m_env->platform.calls.size(), 2);
    QVERIFY2(
        m_env->platform.calls[1].startsWith(QStringLiteral("messageBox \"%1\" is written. "
                                                           "Names shortened")
                                                .arg(QDir::toNativeSeparators(file("long.gpl")))),
        qPrintable(m_env->platform.calls[1]));
    QVERIFY(m_env->platform.calls[1].contains(QStringLiteral(": 3.")));
    // Each line of the GIMP file stays under 999 bytes, although a note alone is 765 bytes.
    for (const QByteArray &line : bytesOf(file("long.gpl")).split('\n'))
        QVERIFY(line.size() < 999);

    // A format that keeps every name whole says nothing more.
    m_env->platform.calls.clear();
    // This export takes long.tokens.json from the queue; one call, the save dialog, and no
    // message.
    QVERIFY(choose("SchemeExport"));
    QCOMPARE(m_env->platform.calls.size(), 1);
}

// Each row gives the command, the path typed and a phrase the error message must hold.
void tst_Exchange::exportFailuresAreTold_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("told");
    QTest::newRow("no format's suffix") << QByteArray("SchemeExport") << "scheme.txt"
                                        << "ends in none of these";
    QTest::newRow("a folder that does not exist")
        << QByteArray("SchemeExport") << "missing/scheme.gpl"
        << "Tintara could not export to";
    QTest::newRow("a card of the library") << QByteArray("SchemeExportLibrary") << "all.png"
                                           << "A scheme card shows one scheme";
}

void tst_Exchange::exportFailuresAreTold()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, path);
    QFETCH(QString, told);
    addSecondScheme();
    m_env->platform.calls.clear();
    m_env->platform.savePaths << file(path);
    QVERIFY(choose(item.constData()));
    // Two calls: the save dialog and the error message, which names the full path; no file is left
    // behind.
    QCOMPARE(m_env->platform.calls.size(), 2);
    QVERIFY2(
        m_env->platform.calls[1].contains(told) && m_env->platform.calls[1].contains(file(path)),
        qPrintable(m_env->platform.calls[1]));
    QVERIFY(!QFile::exists(file(path)));
}

// Two rows for each format that can be read back, named after the format's dialog filter.
void tst_Exchange::exportsComeBackAsTheSameSchemes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<Scheme>>("library");
    for (formats::Format format : formats::Formats) {
        if (!formats::canRead(format))
            continue;
        const QByteArray name = formats::fileDialogFilter(format).toUtf8();
        QTest::newRow(name + ", awkward names") << int(format) << fixture::awkwardLibrary();
        QTest::newRow(name + ", the library") << int(format) << fixture::library();
    }
}

void tst_Exchange::exportsComeBackAsTheSameSchemes()
{
    QFETCH(int, format);
    QFETCH(QList<Scheme>, library);
    // The round trip runs in memory: write, then read in the same format, with no file.
    const formats::Document document = formats::libraryDocument(library);
    const formats::ReadResult read
        = formats::read(formats::Format(format), formats::write(formats::Format(format), document));
    QVERIFY2(read.ok(), qPrintable(fixture::failure(read)));
    // Each scheme comes back as three consecutive palette colors, so scheme s sits at 3s, 3s+1 and
    // 3s+2; the second scheme, for example, at 3, 4 and 5.
    QCOMPARE(read.palette().colors.size(), 3 * document.schemes.size());
    for (qsizetype s = 0; s < document.schemes.size(); ++s) {
        const int first = int(3 * s);
        // incomingFrom takes the palette colors at the given indexes as Top, Left and Right.
        const exchange::Incoming incoming
            = exchange::incomingFrom(read.palette(), {first, first + 1, first + 2});
        const formats::NumberedScheme &scheme = document.schemes[s];
        // A style sheet's comment holds one line; "*/" in it comes back as it was.
        const bool styleSheet = formats::Format(format) == formats::Format::Css
            || formats::Format(format) == formats::Format::TailwindCss;
        const auto kept
            = [styleSheet](const QString &text) { return styleSheet ? singleLine(text) : text; };
        // A blank name comes back as the export names it, "Scheme N".
        QCOMPARE(incoming.name, kept(formats::schemeTitle(scheme)));
        for (Role role : Roles) {
            const size_t p = size_t(role);
            // Colors must come back exactly, in every readable format.
            QCOMPARE(incoming.colors[p], scheme.scheme.color(role));
            const QString note = kept(formats::noteText(scheme.scheme, role));
            // Every note comes back, so a role's note is never left out of a written file.
            QVERIFY(incoming.notes[p]);
            if (*incoming.notes[p] == note)
                continue;
            // Only a GIMP palette cuts a note, to keep its line under 1000 bytes.
            QCOMPARE(formats::Format(format), formats::Format::Gpl);
            QVERIFY2(incoming.notes[p]->endsWith(u'\u2026')
                    && note.startsWith(incoming.notes[p]->chopped(1)),
                qPrintable(*incoming.notes[p]));
        }
    }
}

void tst_Exchange::importThreeColors()
{
    // Leaves the window in Complement mode so the import can be seen to switch it to Manual.
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    // Snapshot of the library file, to show that importing changes only the window.
    const QByteArray dataFile = bytesOf(m_env->preferencesFile(library::DataFileName));
    writeBytes(file("seaside.gpl"), ThreeColors);
    m_env->platform.openPaths << file("seaside.gpl");
    // Exactly three colors: no dialog opens and they fill Top, Left and Right in file order.
    QVERIFY(choose("SchemeImportColors"));
    QVERIFY2(controls(w).Manual->isChecked(), "Manual mode comes first");
    QCOMPARE(w->scheme().colors,
        (std::array<Rgb, 3> {Rgb {10, 20, 30}, Rgb {200, 100, 50}, Rgb {0, 128, 255}}));
    // EditField[3] shows Left's red component: 200, from Coral, in place of the demo's 230.
    QCOMPARE(controls(w).EditField[3]->text(), QStringLiteral("200"));
    // Names become notes; a color without one leaves its note; the palette names the scheme.
    QCOMPARE(w->scheme().notes, (std::array<QString, 3> {"Sand", "Coral", "Accent #2"}));
    QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Seaside"));
    QCOMPARE(bytesOf(m_env->preferencesFile(library::DataFileName)), dataFile);
    // The library's first row still holds the demo's name; only the window's scheme was changed.
    QCOMPARE(w->library().row(1)[0], QStringLiteral("Demo Scheme"));
}

void tst_Exchange::importPicksThreeOfMore()
{
    writeBytes(file("five.gpl"), FiveColors);
    const Scheme before = w->scheme();

    // Cancel changes nothing.
    m_env->platform.openPaths << file("five.gpl");
    // Queued before the command, it answers the dialog with Cancel.
    whenTheDialogShows([](exchange::ImportDialog *dialog) { dialog->reject(); });
    QVERIFY(choose("SchemeImportColors"));
    QCOMPARE(w->scheme(), before);

    // Ticked in the order Four, One, Three: Top, Left, Right; One unticked and ticked again goes
    // last. A fourth tick takes nothing, and OK waits for three.
    QStringList seen;
    m_env->platform.openPaths << file("five.gpl");
    whenTheDialogShows([&seen](exchange::ImportDialog *dialog) {
        QAbstractItemModel *list
            = dialog->findChild<QListView *>(QStringLiteral("Colors"))->model();
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // All five colors are listed.
        seen << QString::number(list->rowCount());
        // Rows 3, 0 and 2 are Four, One and Three, taking Top, Left and Right; with three ticked,
        // OK is enabled.
        for (int row : {3, 0, 2})
            tick(list, row, Qt::Checked);
        seen << QStringLiteral("OK %1").arg(ok->isEnabled());
        // Unticking the second moves the third up to Left.
        tick(list, 0, Qt::Unchecked);
        seen << list->index(2, 0).data().toString();
        // One, ticked again, goes last, to Right. Row 4 (Five) then stays unticked, state 0,
        // because three are already taken.
        tick(list, 0, Qt::Checked);
        tick(list, 4, Qt::Checked);
        seen << QStringLiteral("fourth %1").arg(list->index(4, 0).data(Qt::CheckStateRole).toInt());
        seen << list->index(3, 0).data().toString();
        seen << QStringLiteral("OK %1").arg(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QVERIFY(choose("SchemeImportColors"));
    QCOMPARE(seen,
        (QStringList {"5", "OK 1", QStringLiteral("Three  #030303  → Left"), "fourth 0",
            QStringLiteral("Four  #040404  → Top"), "OK 1"}));
    QCOMPARE(
        w->scheme().colors, (std::array<Rgb, 3> {Rgb {4, 4, 4}, Rgb {3, 3, 3}, Rgb {1, 1, 1}}));
    QCOMPARE(w->scheme().notes, (std::array<QString, 3> {"Four", "Three", "One"}));
}

void tst_Exchange::importListsWhatWasConvertedOrLeftOut()
{
    // Of five tokens, p3 is converted, mix cannot be read, and four remain, so the dialog opens to
    // pick three.
    writeBytes(file("brand.json"),
        R"j({"$type": "color", "p3": {"$value": "color(display-p3 1 0 0)"},
            "mix": {"$value": "color-mix(in srgb, red, blue)"}, "b": {"$value": "#010203"},
            "c": {"$value": "#040506"}, "d": {"$value": "#070809"}})j");
    m_env->platform.openPaths << file("brand.json");
    QStringList remarks;
    int rows = 0;
    whenTheDialogShows([&](exchange::ImportDialog *dialog) {
        rows = dialog->findChild<QListView *>(QStringLiteral("Colors"))->model()->rowCount();
        // The remarks are shown inside the dialog in a list.
        const auto *list = dialog->findChild<QListWidget *>(QStringLiteral("Remarks"));
        for (int i = 0; list && i < list->count(); ++i)
            remarks << list->item(i)->text();
        dialog->reject();
    });
    QVERIFY(choose("SchemeImportColors"));
    QCOMPARE(rows, 4);
    QCOMPARE(remarks,
        (QStringList {QStringLiteral("\u201cp3\u201d is converted from Display P3 and brought into "
                                     "the sRGB gamut: the screen cannot show it as it is."),
            QStringLiteral("\u201cmix\u201d is left out: Tintara does not read the color "
                           "\u201ccolor-mix(in srgb, red, blue)\u201d.")}));
    // With the dialog shown, no message box follows; the remarks were its only report.
    QCOMPARE(m_env->platform.calls.filter(QStringLiteral("messageBox")), QStringList());
}

void tst_Exchange::importOfThreeSaysWhatWasConverted()
{
    // Three usable colors, so they are imported without a dialog and a message box afterwards
    // lists what changed. The named color rebeccapurple, 663399, needs no remark.
    writeBytes(file("three.tokens.json"),
        R"j({"$type": "color", "a": {"$value": "oklch(0.7 0.1 200)"},
            "b": {"$value": "#01020380"}, "c": {"$value": "rebeccapurple"}})j");
    m_env->platform.openPaths << file("three.tokens.json");
    QVERIFY(choose("SchemeImportColors"));
    QCOMPARE(w->scheme().colors,
        (std::array<Rgb, 3> {Rgb {0x40, 0xB1, 0xB7}, Rgb {1, 2, 3}, Rgb {0x66, 0x33, 0x99}}));
    // The message names the file and lists a conversion and a dropped opacity, one line each.
    QCOMPARE(m_env->platform.calls.filter(QStringLiteral("messageBox")),
        QStringList {QStringLiteral("messageBox Tintara changed or left out some of the colors of "
                                    "\"%1\":\n\u201ca\u201d is converted from Oklch to sRGB.\n"
                                    "\u201cb\u201d: its opacity of 50% is left out; Tintara takes "
                                    "the color as opaque.")
                         .arg(QDir::toNativeSeparators(file("three.tokens.json")))});
}

void tst_Exchange::importOffersTheFirstColorsOfAHugePalette()
{
    // Far more colors than anyone picks from, well inside the readers' size limit.
    const int count = exchange::ImportDialog::MaxListed * 20;
    QByteArray bytes = "GIMP Palette\n";
    // Color i has red i % 256, green i / 256 % 256 and blue i / 65536, so row 0 is 0 0 0 and row
    // 256 is 0 1 0.
    for (int i = 0; i < count; ++i)
        bytes += QByteArray::number(i % 256) + ' ' + QByteArray::number(i / 256 % 256) + ' '
            + QByteArray::number(i / 65536) + '\n';
    writeBytes(file("huge.gpl"), bytes);
    QStringList seen;
    m_env->platform.openPaths << file("huge.gpl");
    whenTheDialogShows([&seen](exchange::ImportDialog *dialog) {
        QAbstractItemModel *list
            = dialog->findChild<QListView *>(QStringLiteral("Colors"))->model();
        // Only MaxListed rows are listed, and the Limit label gives the palette's total and the
        // listed count in the locale's number format.
        seen << QString::number(list->rowCount());
        seen << dialog->findChild<QLabel *>(QStringLiteral("Limit"))->text();
        // The last listed row, row 256 and row 0 become Top, Left and Right.
        for (int row : {exchange::ImportDialog::MaxListed - 1, 256, 0})
            tick(list, row, Qt::Checked);
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QVERIFY(choose("SchemeImportColors"));
    QCOMPARE(seen,
        (QStringList {QString::number(exchange::ImportDialog::MaxListed),
            QStringLiteral("The palette holds %1 colors; its first %2 are listed.")
                .arg(QLocale().toString(count),
                    QLocale().toString(exchange::ImportDialog::MaxListed))}));
    QCOMPARE(
        w->scheme().colors, (std::array<Rgb, 3> {Rgb {15, 39, 0}, Rgb {0, 1, 0}, Rgb {0, 0, 0}}));
}

void tst_Exchange::importFewerColorsLeavesTheRest()
{
    // Two colors: Top and Left are replaced and Right keeps the demo's 994E06, which is 153, 78,
    // 6. The second color has no name, so Left's note stays Accent #1; with no Name line, the
    // scheme name stays too.
    writeBytes(file("two.gpl"), "GIMP Palette\n9 9 9\tCeiling\n8 8 8\n");
    m_env->platform.openPaths << file("two.gpl");
    QVERIFY(choose("SchemeImportColors"));
    QCOMPARE(
        w->scheme().colors, (std::array<Rgb, 3> {Rgb {9, 9, 9}, Rgb {8, 8, 8}, Rgb {153, 78, 6}}));
    QCOMPARE(w->scheme().notes, (std::array<QString, 3> {"Ceiling", "Accent #1", "Accent #2"}));
    QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Demo Scheme"));
}

void tst_Exchange::importedNamesStandOnOneLine_data()
{
    // As the rows show, a line end or control character becomes a space, except at the end of the
    // name, where the trailing delete and paragraph separator leave nothing; a tab is kept.
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a line end") << "Sea\nside"
                                << "Sea side";
    QTest::newRow("an escape, which a terminal would act on") << "Sea\x1b[2Jside"
                                                              << "Sea [2Jside";
    QTest::newRow("a bell and a delete") << "Sea\aside\x7f"
                                         << "Sea side";
    QTest::newRow("a C1 control and a paragraph separator")
        << QStringLiteral("Sea\u0085side\u2029") << "Sea side";
    QTest::newRow("a tab stays") << "Sea\tside"
                                 << "Sea\tside";
}

void tst_Exchange::importedNamesStandOnOneLine()
{
    QFETCH(QString, outside);
    QFETCH(QString, kept);
    // Every reader gives names as the file holds them (an ASE name is any UTF-16); what a scheme
    // takes of them is one line, whatever the format.
    formats::Palette palette;
    palette.name = outside;
    palette.colors = {{outside, Rgb {1, 2, 3}}, {QString(), Rgb {4, 5, 6}}};
    // Index -1 leaves Right without a color. The second color's empty name gives no note, so the
    // note already there would stay.
    const exchange::Incoming incoming = exchange::incomingFrom(palette, {0, 1, -1});
    QCOMPARE(incoming.name, std::optional<QString>(kept));
    QCOMPARE(incoming.notes[0], std::optional<QString>(kept));
    QCOMPARE(incoming.notes[1], std::nullopt);
}

void tst_Exchange::filesAreKnownByWhatTheyHold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Leading white space, keys in either order, a byte order mark, or no suffix at all: the file
    // is read by what it holds.
    const QByteArray tokens(" \n{\"a\": {\"$type\": \"color\", \"$value\": \"#0a141e\"},\n"
                            "\"b\": {\"$value\": \"#c86432\", \"$type\": \"color\"},\n"
                            "\"c\": {\"$type\": \"color\", \"$value\": \"#0080ff\"}}\n");
    QTest::newRow("design tokens named .json") << "brand.json" << tokens;
    QTest::newRow("design tokens with a byte order mark, named .txt")
        << "brand.txt" << QByteArray("\xEF\xBB\xBF") + tokens;
    QTest::newRow("design tokens without a suffix") << "tokens" << tokens;
    // A GIMP palette named .json is read as a GIMP palette, not as design tokens.
    QTest::newRow("a GIMP palette named .json")
        << "palette.json" << QByteArray("GIMP Palette\n10 20 30 a\n200 100 50 b\n0 128 255 c\n");
}

void tst_Exchange::filesAreKnownByWhatTheyHold()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    writeBytes(file(name), bytes);
    m_env->platform.calls.clear();
    m_env->platform.openPaths << file(name);
    QVERIFY(choose("SchemeImportColors"));
    // One call, the open dialog: no error and no import dialog.
    QCOMPARE(m_env->platform.calls.size(), 1);
    QCOMPARE(w->scheme().colors,
        (std::array<Rgb, 3> {Rgb {10, 20, 30}, Rgb {200, 100, 50}, Rgb {0, 128, 255}}));
    QCOMPARE(w->scheme().notes, (std::array<QString, 3> {"a", "b", "c"}));
}

void tst_Exchange::importFailuresNameTheFileAndThePlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    // Each row gives the file, its bytes and the phrase the error message must hold: a line
    // number, a byte offset, the readable suffixes, or that no colors were found.
    QTest::newRow("a component out of range")
        << "bad.gpl" << QByteArray("GIMP Palette\n1 2 3\n1 2 300\tToo much\n") << "Line 3:";
    // The length 14 is given because the bytes hold zero bytes, where a plain C string would end.
    QTest::newRow("a swatch file cut short")
        << "cut.ase" << QByteArray("ASEF\0\1\0\0\0\0\0\1\0\1", 14) << "At byte";
    QTest::newRow("a Tailwind configuration, which is not read")
        << "tailwind.config.js" << QByteArray("module.exports = {};\n") << "(.gpl)";
    QTest::newRow("a style sheet without colors")
        << "style.css" << QByteArray(":root { --gap: 4px; }") << "holds no colors";
    QTest::newRow("no colors at all")
        << "empty.gpl" << QByteArray("GIMP Palette\n") << "holds no colors";
}

void tst_Exchange::importFailuresNameTheFileAndThePlace()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    writeBytes(file(name), bytes);
    const Scheme before = w->scheme();
    m_env->platform.calls.clear();
    m_env->platform.openPaths << file(name);
    QVERIFY(choose("SchemeImportColors"));
    // Two calls: the open dialog and the error message.
    QCOMPARE(m_env->platform.calls.size(), 2);
    const QString message = m_env->platform.calls[1];
    QVERIFY2(message.contains(file(name)) && message.contains(told), qPrintable(message));
    // One full stop at the end, however many sentences the reader's reason made.
    QVERIFY2(
        message.endsWith(u'.') && !message.endsWith(QStringLiteral("..")), qPrintable(message));
    // A failed import leaves the scheme as it was.
    QCOMPARE(w->scheme(), before);
}

void tst_Exchange::dropsFromOtherPrograms_data()
{
    // Each row gives the text and the Qt color to put in the drop, and the fill expected
    // afterwards; an invalid shown color means the drop is refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("only Qt's color type") << QString() << QColor(1, 2, 3) << QColor(1, 2, 3);
    QTest::newRow("only a hex text") << "#12ab34" << QColor() << QColor(0x12, 0xAB, 0x34);
    QTest::newRow("a hex text without #, in space") << "  12AB34\n"
                                                    << QColor() << QColor(0x12, 0xAB, 0x34);
    QTest::newRow("a text that is no color") << "Walls #12ab34" << QColor() << QColor();
}

void tst_Exchange::dropsFromOtherPrograms()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(QColor, shown);
    QMimeData data;
    // An empty text or an invalid color leaves that form out of the mime data.
    if (!text.isEmpty())
        data.setText(text);
    if (color.isValid())
        data.setColorData(color);
    // Both a main panel and RoundRectangle[2] take drops the same way.
    for (tintara::ColorPanel *target :
        {controls(w).panels[Window1::Left], controls(w).RoundRectangle[2]}) {
        const QColor before = target->fill();
        QCOMPARE(drop(target, data), shown.isValid());
        // A refused drop leaves the fill as it was.
        QCOMPARE(target->fill(), shown.isValid() ? shown : before);
    }
    // As a drop from inside: the panel shows it, its fields keep theirs.
    QCOMPARE(controls(w).EditField[3]->text(), QStringLiteral("230"));
}

void tst_Exchange::aDragCarriesTheColorForOtherPrograms()
{
    // The test takes ownership of the mime data the panel builds for a drag.
    std::unique_ptr<QMimeData> data(controls(w).panels[Window1::Right]->dragData());
    // The program's own drag type carries Right's color, 994E06, in its own text form.
    QCOMPARE(data->data(tintara::ColorPanel::DragType), QByteArray("&h00994E06"));
    QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(0x99, 0x4E, 0x06));
    QCOMPARE(data->text(), QStringLiteral("#994E06"));
    // The plain text reads back through colorFromText to the same color.
    QCOMPARE(formats::colorFromText(data->text()), std::optional(Rgb {0x99, 0x4E, 0x06}));
}

void tst_Exchange::pastingAHexColorIntoHexIn_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("#RRGGBB") << "#FF8040";
    QTest::newRow("RRGGBB") << "ff8040";
}

void tst_Exchange::pastingAHexColorIntoHexIn()
{
    QFETCH(QString, pasted);
    // Top's Hex In field receives the paste.
    QLineEdit *hexIn = controls(w).HexIn[Window1::Top];
    QGuiApplication::clipboard()->setText(pasted);
    hexIn->setFocus();
    hexIn->selectAll();
    // Edit > Paste, as the menu runs it.
    auto *paste = w->menuBar()->findChild<QAction *>(QStringLiteral("EditPaste"));
    QVERIFY(paste);
    // Brings the actions' enabled state up to date with the focus and the clipboard before it is
    // checked.
    CommandRouter::instance().refreshEnabled();
    QVERIFY(paste->isEnabled());
    paste->trigger();
    // The field may keep the pasted case, so it is compared upper-cased.
    QCOMPARE(hexIn->text().toUpper(), QStringLiteral("FF8040"));
    QCOMPARE(w->scheme().color(Role::Top), (Rgb {255, 128, 64}));
    QCOMPARE(controls(w).HexOut[0]->text(), QStringLiteral("FF8040"));
    // The field's base stays white after a valid hex.
    QCOMPARE(hexIn->palette().color(QPalette::Base), QColor(255, 255, 255));
}

namespace {
// Two upper-case hex digits for each component, zero-padded: Rgb {10, 20, 30} gives "0A141E".
QString hexOf(const Rgb &color)
{
    return QStringLiteral("%1%2%3")
        .arg(color.red, 2, 16, QChar(u'0'))
        .arg(color.green, 2, 16, QChar(u'0'))
        .arg(color.blue, 2, 16, QChar(u'0'))
        .toUpper();
}

// Hex strings in the colors' order, for comparison with the rows' expected lists.
QStringList hexesOf(const QList<Rgb> &colors)
{
    QStringList hexes;
    for (const Rgb &color : colors)
        hexes << hexOf(color);
    return hexes;
}
} // namespace

// Each row gives a text and the hexes found in it, in their order and at most three.
void tst_Exchange::colorsInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("colors");
    QTest::newRow("hex with #") << "#3a7bd5" << QStringList {"3A7BD5"};
    QTest::newRow("hex without #, white space around") << "  3A7BD5\n" << QStringList {"3A7BD5"};
    QTest::newRow("CSS rgb() with commas") << "rgb(58, 123, 213)" << QStringList {"3A7BD5"};
    QTest::newRow("CSS Color 4 rgb() with spaces and alpha")
        << "rgb(58 123 213 / 50%)" << QStringList {"3A7BD5"};
    QTest::newRow("a named color alone") << "RebeccaPurple" << QStringList {"663399"};
    QTest::newRow("three hexes on a line")
        << "#ff0000, #00ff00, #0000ff" << QStringList {"FF0000", "00FF00", "0000FF"};
    QTest::newRow("of four, the first three")
        << "#111111 #222222 #333333 #444444" << QStringList {"111111", "222222", "333333"};
    QTest::newRow("mixed forms in their order")
        << "rgb(58, 123, 213)\n#ff0000\n00ff00" << QStringList {"3A7BD5", "FF0000", "00FF00"};
    QTest::newRow("bare hexes with commas")
        << "3a7bd5, ff0000, 00ff00" << QStringList {"3A7BD5", "FF0000", "00FF00"};
    // Words made only of hex letters, such as Facade, are not taken for bare hexes, so only the
    // two # colors count.
    QTest::newRow("a hex list whose names are words of hex letters")
        << "#aabbcc Facade\n#102030 Decade, a deface\n"
        << QStringList {"AABBCC", "102030"};
    QTest::newRow("prose without colors") << "a decade ago the facade was beaded" << QStringList {};
    // A five-digit hex is skipped and the search goes on.
    QTest::newRow("a broken hex is passed over") << "#12345 #3a7bd5" << QStringList {"3A7BD5"};
    QTest::newRow("CSS custom properties")
        << ":root {\n  --top: #fcfeca;\n  --left: rgb(230 218 12);\n  --right: #994e06;\n}\n"
        << QStringList {"FCFECA", "E6DA0C", "994E06"};
    // The palette's decimal rows are read as colors, 10 20 30 giving 0A141E, while its "# 2
    // colors" comment line is not.
    QTest::newRow("a GIMP palette's text")
        << "GIMP Palette\nName: Sea\n# 2 colors\n 10  20  30\tSand\n200 100  50\tCoral\n"
        << QStringList {"0A141E", "C86432"};
    QTest::newRow("Copy Scheme's own text")
        << "#FCFECA\tTop: Main Color\n#E6DA0C\tLeft: Accent #1\n#994E06\tRight: Accent #2"
        << QStringList {"FCFECA", "E6DA0C", "994E06"};
    QTest::newRow("a color function among words")
        << "Brand blue is oklch(0.6 0.1 250) on white" << QStringList {};
}

void tst_Exchange::colorsInText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, colors);
    // This row's expected color is computed at run time through parseCssColor and toScreen,
    // replacing the row's empty list.
    if (QByteArray(QTest::currentDataTag()) == "a color function among words") {
        // Mapped as CSS maps it: the same screen color the palette readers give.
        const color::CssParse parse = color::parseCssColor(u"oklch(0.6 0.1 250)");
        QCOMPARE(parse.outcome, color::CssParse::Outcome::Color);
        colors = {hexOf(color::toScreen(parse.color).rgb)};
    }
    QCOMPARE(hexesOf(exchange::colorsInText(text)), colors);
}

void tst_Exchange::pasteColorsFillsThePanelsAsOneChange_data()
{
    // Each row gives the clipboard text, the object name of the control to focus, whether
    // Ctrl+Shift+V is used instead of the menu, and the expected hexes.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus"); // the control with the keyboard focus, or none
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<QStringList>("panels"); // Top, Left, Right afterwards
    // The demo scheme: FCFECA, E6DA0C, 994E06.
    QTest::newRow("three colors, by the menu")
        << "rgb(58, 123, 213)\n#ff0000\n00ff00"
        << "" << false << QStringList {"3A7BD5", "FF0000", "00FF00"};
    QTest::newRow("three colors, by Ctrl+Shift+V")
        << "#111111 #222222 #333333"
        << "" << true << QStringList {"111111", "222222", "333333"};
    QTest::newRow("two colors: Top and Left")
        << "#111111 #222222"
        << "" << false << QStringList {"111111", "222222", "994E06"};
    QTest::newRow("one color: into Left's Hex In, in focus")
        << "#3a7bd5"
        << "EditField34" << true << QStringList {"FCFECA", "3A7BD5", "994E06"};
    QTest::newRow("one color: into Right's slider, in focus")
        << "3a7bd5"
        << "Slider8" << false << QStringList {"FCFECA", "E6DA0C", "3A7BD5"};
    QTest::newRow("one color, no panel in focus: Top")
        << "rgb(58 123 213)"
        << "EditField51" << false << QStringList {"3A7BD5", "E6DA0C", "994E06"};
    QTest::newRow("no color: nothing changes")
        << "hello"
        << "" << false << QStringList {"FCFECA", "E6DA0C", "994E06"};
}

void tst_Exchange::pasteColorsFillsThePanelsAsOneChange()
{
    QFETCH(QString, text);
    QFETCH(QString, focus);
    QFETCH(bool, byShortcut);
    QFETCH(QStringList, panels);
    // Without a focused control, the shortcut goes to the window itself.
    QWidget *target = w;
    if (!focus.isEmpty()) {
        target = w->findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        // Focus may change through the event loop, so the test waits until the target really has
        // it.
        QTRY_COMPARE(QApplication::focusWidget(), target);
    }
    QGuiApplication::clipboard()->setText(text);
    m_env->platform.calls.clear();
    // Counts schemeChanged: one emission whenever colors are pasted, however many panels change.
    QSignalSpy changed(w, &Window1::schemeChanged);
    if (byShortcut)
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QVERIFY(choose("SchemePasteColors"));
    const Scheme scheme = w->scheme();
    QCOMPARE(hexesOf({scheme.colors[0], scheme.colors[1], scheme.colors[2]}), panels);
    // The expected panels equal the demo's colors only when nothing is pasted.
    const bool none = panels == QStringList {"FCFECA", "E6DA0C", "994E06"};
    QCOMPARE(changed.size(), none ? 0 : 1);
    // A paste without colors changes nothing and only asks the platform for the alert sound.
    QCOMPARE(m_env->platform.calls, none ? QStringList {"alertSound"} : QStringList {});
    // The notes stay: the colors are pasted, not a scheme.
    QCOMPARE(scheme.notes[0], QStringLiteral("Main Color"));
}

// QTEST_MAIN makes the QApplication and runs each private slot in declaration order, with init and
// cleanup around each test.
QTEST_MAIN(tst_Exchange)
#include "tst_exchange.moc"
