// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "app/translations.h"
#include "help/help.h"
#include "mainwindow/window1.h"
#include "preview/schemepreview.h"
#include "support/testenvironment.h"
#include "update/updatewindow.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace tintara;

namespace {

// One text a person reads (or hears through a screen reader), and where it is.
struct Text
{
    QString where;
    QString text;
};

void collect(QList<Text> &texts, const QString &where, const QString &text)
{
    if (!text.isEmpty())
        texts.append({where, text});
}

void collectMenu(QList<Text> &texts, const QString &where, QMenu *menu)
{
    collect(texts, where + QStringLiteral(" accessible name"), menu->accessibleName());
    for (QAction *item : menu->actions()) {
        if (!item->isSeparator())
            collect(texts, where + QLatin1Char('/') + item->objectName(), item->text());
    }
}

// Every text of a window in the order its controls were made: the title, the captions of labels,
// buttons, group boxes, tabs and choices, the menus, and every accessible name and description.
QList<Text> textsOf(QWidget *window)
{
    QList<Text> texts;
    const QString name = window->objectName();
    collect(texts, name + QStringLiteral(" title"), window->windowTitle());
    QList<QWidget *> widgets {window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *widget : std::as_const(widgets)) {
        const QString where = name + QLatin1Char('/') + widget->objectName() + QLatin1Char(' ')
            + QString::fromLatin1(widget->metaObject()->className());
        collect(texts, where + QStringLiteral(" accessible name"), widget->accessibleName());
        collect(texts, where + QStringLiteral(" accessible description"),
            widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            collect(texts, where, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            collect(texts, where, button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            collect(texts, where, box->title());
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                collect(texts, where + QStringLiteral(" tab"), tabs->tabText(i));
        } else if (auto *choice = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < choice->count(); ++i)
                collect(texts, where + QStringLiteral(" item"), choice->itemText(i));
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *title : bar->actions()) {
                collect(texts, where + QLatin1Char('/') + title->objectName(), title->text());
                collectMenu(texts, where + QLatin1Char('/') + title->objectName(), title->menu());
            }
        }
    }
    return texts;
}

// Numbers, ranges, percentages and hex values (alone or listed) read the same in every language,
// and so do the figures in color science's own notation: CSS's oklch() and CIELAB's starred
// coordinates.
bool isValue(const QString &text)
{
    // A swatch of a scale: its hex over its contrast, a value a line (a short step marked "*").
    if (text.contains(u'\n')) {
        const QStringList lines = text.split(u'\n');
        return std::all_of(lines.begin(), lines.end(), [](const QString &line) {
            return isValue(line.endsWith(QLatin1String(" *")) ? line.chopped(2) : line);
        });
    }
    static const QRegularExpression value(QStringLiteral(
        "^(#?[0-9A-F]{6}(, #[0-9A-F]{6})*|[-0-9 .,:%/()\\x{2013}]+|oklch\\([-0-9. a-z]+\\)"
        "|L\\* [-0-9.,]+, a\\* [-0-9.,]+, b\\* [-0-9.,]+"
        // A color's nearest name as its list writes it, the list and the difference.
        "|.+ \\([^()]+\\), \\x{0394}E00 [0-9.]+)$"));
    return value.match(text).hasMatch();
}

// What stays as the English has it on purpose, beside values: the program's name, the names and
// symbols of color models and differences, which are international, and words that the
// language writes as English does.
QStringList identicalOnPurpose(const QString &language)
{
    QStringList texts {QStringLiteral("Tintara"), QStringLiteral("Hex"), QStringLiteral("Oklch"),
        QStringLiteral("CIELAB"), QStringLiteral("\u0394L*"), QStringLiteral("\u0394E00"),
        // The contrast levels' names, as the guidelines write them.
        QStringLiteral("AA (4.5:1)"), QStringLiteral("AAA (7:1)"), QStringLiteral("AA"),
        QStringLiteral("AAA")};
    if (language == u"de") {
        texts << QStringLiteral("Version:") // German for "Version:"
              << QStringLiteral("Name") // German for "Name"
              << QStringLiteral("HSV") // French writes TSV
              << QStringLiteral("Neutral"); // German for "Neutral", and its scale's steps
        for (int step : {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950})
            texts << QStringLiteral("Neutral %1").arg(step);
    }
    if (language == u"fr")
        texts << QStringLiteral("Photo"); // French for "Photo"
    return texts;
}

QString withoutSpaces(QString text)
{
    static const QRegularExpression spaces(QStringLiteral("[\\s\\x{00a0}]"));
    return text.remove(spaces);
}

// The text poppler reads from a PDF, or a null string when it cannot.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The program in German and in French: its windows, messages, help (shown and printed) and
// command line, and Qt's own dialogs, in the language the desktop asks for; English for any other.
class tst_Languages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void commandLineFollowsTheDesktop_data();
    void commandLineFollowsTheDesktop();
    void mainWindowSpeaksTheLanguage_data();
    void mainWindowSpeaksTheLanguage();
    void messagesSpeakTheLanguage_data();
    void messagesSpeakTheLanguage();
    void helpIsShownAndPrintedInTheLanguage_data();
    void helpIsShownAndPrintedInTheLanguage();
    void nothingIsLeftInEnglish_data();
    void nothingIsLeftInEnglish();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
    void checkFiguresFollowTheLocale_data();
    void checkFiguresFollowTheLocale();

private:
    QString speak(const QString &language);
    void languages();

    std::unique_ptr<Translations> m_translations;
    std::unique_ptr<TestEnvironment> m_env;
};

// As the program starts in a desktop of that language: the locale asks for it, the translations
// go in, and only then the application object builds its menus. Gives why it cannot, which the
// test must check before it goes on: a QVERIFY here would return from here alone.
QString tst_Languages::speak(const QString &language)
{
    QLocale::setDefault(QLocale(language));
    m_translations = std::make_unique<Translations>();
    if (m_translations->language() != language)
        return QStringLiteral("the program speaks %1, not %2")
            .arg(m_translations->language(), language);
    if (!m_translations->hasQtTranslation())
        return QStringLiteral(
            "Qt's own translations are missing (Debian package qt6-translations-l10n)");
    m_env = std::make_unique<TestEnvironment>();
    return {};
}

void tst_Languages::cleanup()
{
    delete updateWindow::existing();
    m_env.reset();
    m_translations.reset();
    QLocale::setDefault(QLocale::system());
}

void tst_Languages::languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

void tst_Languages::commandLineFollowsTheDesktop_data()
{
    QTest::addColumn<QString>("LANGUAGE");
    QTest::addColumn<QString>("LANG");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("usageError");
    const QString german = QStringLiteral("Tintara entwirft Schemata aus drei Farben.");
    const QString germanError = QStringLiteral(
        "tintara: --scheme gehört zu --export FORMAT oder --check oder --render-room PHOTO oder "
        "--import FILE oder --scales (siehe tintara --help)");
    const QString french = QStringLiteral("Tintara compose des schémas de trois couleurs.");
    const QString frenchError = QStringLiteral("tintara: --scheme va avec --export FORMAT ou "
                                               "--check ou --render-room PHOTO ou --import FILE "
                                               "ou --scales (voir tintara --help)");
    const QString english = QStringLiteral("Tintara designs schemes of three colors.");
    const QString englishError = QStringLiteral(
        "tintara: --scheme goes with --export FORMAT or --check or --render-room PHOTO or --import "
        "FILE or --scales (see tintara --help)");
    QTest::newRow("German") << "de"
                            << "" << german << germanError;
    QTest::newRow("German of Austria") << "de_AT"
                                       << "" << german << germanError;
    QTest::newRow("French of Canada") << "fr_CA"
                                      << "" << french << frenchError;
    QTest::newRow("French from LANG alone") << ""
                                            << "fr_FR.UTF-8" << french << frenchError;
    QTest::newRow("LANGUAGE before LANG") << "de"
                                          << "fr_FR.UTF-8" << german << germanError;
    QTest::newRow("the first language Tintara has") << "es:it:fr:de"
                                                    << "" << french << frenchError;
    QTest::newRow("English wanted before German") << "en_GB:de"
                                                  << "" << english << englishError;
    QTest::newRow("a language Tintara lacks gets English")
        << "es"
        << "es_ES.UTF-8" << english << englishError;
}

// The real program's --help and a usage error, in the language the environment asks for; the
// options Qt adds (--help, --version) in Qt's translation of it.
void tst_Languages::commandLineFollowsTheDesktop()
{
    QFETCH(QString, LANGUAGE);
    QFETCH(QString, LANG);
    QFETCH(QString, description);
    QFETCH(QString, usageError);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES", "DISPLAY",
             "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!LANGUAGE.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), LANGUAGE);
    if (!LANG.isEmpty())
        environment.insert(QStringLiteral("LANG"), LANG);
    const auto run = [&environment](const QStringList &arguments) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TINTARA_BINARY), arguments);
        if (!program.waitForFinished(30000))
            program.kill();
        return std::pair {QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError()).trimmed()};
    };

    const QString help = run({QStringLiteral("--help")}).first;
    QVERIFY2(help.contains(description), qPrintable(help));
    const bool english = description.startsWith(QLatin1String("Tintara designs"));
    QCOMPARE(help.contains(QLatin1String("Displays help on commandline options.")), english);
    QCOMPARE(run({QStringLiteral("--scheme"), QStringLiteral("3")}).second, usageError);
}

void tst_Languages::mainWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    // Save Scheme, the mode's box and its choices, the first row's label, the Swap menu.
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringList {QStringLiteral("Schema sichern"),
                                   QStringLiteral("Farbmodus"), QStringLiteral("Manuell"),
                                   QStringLiteral("Automatisch"), QStringLiteral("Oben"),
                                   QStringLiteral("Tauschen")};
    QTest::newRow("French") << QStringLiteral("fr")
                            << QStringList {QStringLiteral("Enregistrer"),
                                   QStringLiteral("Mode couleur"), QStringLiteral("Manuel"),
                                   QStringLiteral("Automatique"), QStringLiteral("Haut"),
                                   QStringLiteral("Échanger")};
}

void tst_Languages::mainWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    const QString unspoken = speak(language);
    QVERIFY2(unspoken.isEmpty(), qPrintable(unspoken));
    Window1 *window = m_env->openMainWindow();
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("PushButton1"))->text(), texts[0]);
    auto *mode = window->findChild<QGroupBox *>(QStringLiteral("GroupBox2"));
    QCOMPARE(mode->title(), texts[1]);
    QCOMPARE(window->findChild<QAbstractButton *>(QStringLiteral("Manual"))->text(), texts[2]);
    QCOMPARE(window->findChild<QAbstractButton *>(QStringLiteral("Complement"))->text(), texts[3]);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("StaticText1"))->text(), texts[4]);
    QStringList menuTitles;
    for (QAction *title : window->menuBar()->actions())
        menuTitles << title->text();
    QVERIFY2(menuTitles.contains(texts[5]), qPrintable(menuTitles.join(u", ")));
}

void tst_Languages::messagesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<QString>("message");
    // The formats as the language names them, in its own way of listing.
    QTest::newRow("German")
        << QStringLiteral("de") << QStringLiteral("Schema exportieren")
        << QStringLiteral(
               "Tintara schreibt ein Schema in diesen Formaten: GIMP-Palette (.gpl), "
               "Adobe-Swatch-Exchange (.ase), CSS Custom Properties (.css), Design-Tokens "
               "(.tokens.json), LibreOffice-Palette (.soc), Adobe-Color-Swatch (.aco), "
               "Hex-Farbliste (.hex), SCSS-Variablen (.scss), Tailwind-Konfiguration "
               "(.js), Tailwind-4-Theme (.css), Krita-Palette (.kpl), "
               "SVG-Farbmusterblatt (.svg) und PNG-Schemakarte (.png); „%1“ endet auf keine "
               "ihrer Endungen.");
    QTest::newRow("French")
        << QStringLiteral("fr") << QStringLiteral("Exporter le schéma")
        << QStringLiteral("Tintara écrit un schéma dans ces formats\u00a0: Palette GIMP (.gpl), "
                          "Adobe Swatch Exchange (.ase), Propriétés personnalisées CSS (.css), "
                          "design tokens (.tokens.json), Palette LibreOffice (.soc), Adobe Color "
                          "Swatch (.aco), Liste de couleurs hexadécimales (.hex), Variables SCSS "
                          "(.scss), Configuration Tailwind (.js), Thème Tailwind 4 (.css), "
                          "Palette Krita (.kpl), Planche d’échantillons SVG (.svg) et Carte de "
                          "schéma PNG (.png)\u00a0; "
                          "«\u00a0%1\u00a0» ne se termine par aucune de leurs extensions.");
}

// Export Scheme to a name of no known kind: the save dialog's title and the message that
// follows.
void tst_Languages::messagesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, dialogTitle);
    QFETCH(QString, message);
    const QString unspoken = speak(language);
    QVERIFY2(unspoken.isEmpty(), qPrintable(unspoken));
    m_env->openMainWindow();
    const QString path = m_env->preferencesFile(QStringLiteral("scheme.txt"));
    m_env->platform.savePaths << path;
    App::instance()->SchemeExport_Action();
    QCOMPARE(m_env->platform.calls.size(), 2);
    QVERIFY2(m_env->platform.calls[0].startsWith(QStringLiteral("saveFileName ") + dialogTitle),
        qPrintable(m_env->platform.calls[0]));
    QCOMPARE(m_env->platform.calls[1],
        QStringLiteral("messageBox ") + message.arg(QDir::toNativeSeparators(path)));
}

void tst_Languages::helpIsShownAndPrintedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("swapKeys");
    QTest::addColumn<QString>("pageFooter");
    // Qt's German names the Control key "Strg".
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringLiteral("Tintara verwaltet eine Bibliothek von bis zu "
                                              "achtundzwanzig Farbschemata")
                            << QStringLiteral("Strg+L") << QStringLiteral("Seite 1");
    QTest::newRow("French") << QStringLiteral("fr")
                            << QStringLiteral("Tintara tient une bibliothèque de vingt-huit "
                                              "schémas de couleurs")
                            << QStringLiteral("Ctrl+L") << QStringLiteral("page 1");
}

void tst_Languages::helpIsShownAndPrintedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, opening);
    QFETCH(QString, swapKeys);
    QFETCH(QString, pageFooter);
    const QString unspoken = speak(language);
    QVERIFY2(unspoken.isEmpty(), qPrintable(unspoken));
    auto *help = qobject_cast<Help *>(TestEnvironment::windowNamed(QStringLiteral("Help")));
    help->show();
    const QString shown = help->TextArea1->toPlainText();
    QVERIFY2(shown.startsWith(opening), qPrintable(shown.left(200)));
    // The same fifteen paragraphs as the English, with every key placeholder filled in.
    QCOMPARE(shown.split(QStringLiteral("\n\n")).size(), 15);
    QVERIFY2(shown.contains(swapKeys), qPrintable(shown));
    QVERIFY2(!shown.contains(QLatin1Char('{')), qPrintable(shown));

    QTemporaryDir folder;
    m_env->platform.pdfOutput = folder.filePath(QStringLiteral("help.pdf"));
    QVERIFY(printHelp());
    const QString printed = withoutSpaces(pdfText(m_env->platform.pdfOutput));
    QVERIFY2(!printed.isEmpty(), "pdftotext (poppler-utils) read nothing");
    QVERIFY2(printed.startsWith(withoutSpaces(opening)), qPrintable(printed.left(200)));
    QVERIFY2(printed.contains(withoutSpaces(pageFooter)), qPrintable(printed));
}

void tst_Languages::nothingIsLeftInEnglish_data()
{
    languages();
}

// Each window's texts in the language against the same window's in English: every one differs,
// unless it is a value or the same word on purpose.
void tst_Languages::nothingIsLeftInEnglish()
{
    QFETCH(QString, language);
    const auto textsOfEveryWindow = [] {
        QList<Text> texts;
        for (const QString &name : TestEnvironment::windowClassNames()) {
            QWidget *window = TestEnvironment::windowNamed(name);
            if (name != QLatin1String("updateWindow")) // showing it would start an update check
                window->show();
            texts += textsOf(window);
        }
        return texts;
    };
    m_env = std::make_unique<TestEnvironment>();
    const QList<Text> english = textsOfEveryWindow();
    cleanup();
    const QString unspoken = speak(language);
    QVERIFY2(unspoken.isEmpty(), qPrintable(unspoken));
    const QList<Text> translated = textsOfEveryWindow();

    QCOMPARE(translated.size(), english.size());
    QVERIFY(english.size() > 200);
    const QStringList same = identicalOnPurpose(language);
    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i) {
        QCOMPARE(translated[i].where, english[i].where);
        const QString &text = translated[i].text;
        if (text == english[i].text && !isValue(text) && !same.contains(text))
            untranslated << translated[i].where + QStringLiteral(": ") + text;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void tst_Languages::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("print");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Abbrechen")
                            << QStringLiteral("&Nein") << QStringLiteral("Drucken");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Annuler")
                            << QStringLiteral("&Non") << QStringLiteral("Imprimer");
}

// The dialogs the platform shows are Qt's own; their texts come from Qt's translations.
void tst_Languages::qtDialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, no);
    QFETCH(QString, print);
    const QString unspoken = speak(language);
    QVERIFY2(unspoken.isEmpty(), qPrintable(unspoken));

    QColorDialog chooser;
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    auto *buttons = chooser.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
    QStringList labels;
    for (QLabel *label : chooser.findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(!labels.contains(QStringLiteral("&Basic colors")), qPrintable(labels.join(u", ")));

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::No)->text(), no);

    QPrinter printer;
    QPrintDialog printDialog(&printer);
    QCOMPARE(printDialog.windowTitle(), print);

    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    QVERIFY(!files.labelText(QFileDialog::LookIn).isEmpty());
    QVERIFY2(files.labelText(QFileDialog::LookIn) != QLatin1String("Look in:"),
        qPrintable(files.labelText(QFileDialog::LookIn)));
}

void tst_Languages::checkFiguresFollowTheLocale_data()
{
    languages();
}

// German and French write a decimal comma: the check's figures and its sentences for screen
// readers follow the user's locale.
void tst_Languages::checkFiguresFollowTheLocale()
{
    QFETCH(QString, language);
    speak(language);
    Window1 *window = m_env->openMainWindow();
    QTest::mouseClick(window->findChild<QRadioButton *>(QStringLiteral("RadioButton51")),
        Qt::LeftButton); // the demo scheme
    SchemePreview *preview = m_env->openPreview();
    QVERIFY(preview);
    const QRegularExpression comma(QStringLiteral("\\d,\\d\\d"));
    const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
    for (const char *name : {"TopLeftContrast", "TopLeftLrvDifference"}) {
        auto *figure = preview->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(figure, name);
        const QString text = figure->text() + u'\n' + figure->accessibleName();
        QVERIFY2(!point.match(text).hasMatch(), qPrintable(text));
        if (QByteArrayView(name) == "TopLeftContrast")
            QVERIFY2(comma.match(figure->text()).hasMatch(), qPrintable(text));
    }
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
