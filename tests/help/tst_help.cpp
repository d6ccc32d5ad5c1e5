// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/help.h"

#include "about/aboutbox.h"
#include "about/reference.h"
#include "mainwindow/window1.h"
#include "support/testenvironment.h"
#include "toolkit/commandrouter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace tintara;

namespace {

// Runs one of poppler's tools on a file and returns what it wrote, or a null string on failure.
QString runPoppler(const QString &tool, const QStringList &arguments)
{
    // Failure covers a tool that cannot start, one still running after 60000 ms, a crash and a
    // non-zero exit. In each case the tool's standard error is logged.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo's output. The result is -1 when the tool failed or the line
// is absent, which makes print's comparison with the pdftotext page count fail.
int pdfPageCount(const QString &pdf)
{
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {pdf});
    // MultilineOption lets ^ and $ match at each line of the output. For example, "Pages:
    // 3" yields 3.
    const QRegularExpressionMatch pages = QRegularExpression(
        QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                                              .match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The text of each page as a reader lays it out; pdftotext ends every page with a form feed.
QStringList pdfPageTexts(const QString &pdf)
{
    // The "-" output name sends the text to standard output. If the tool fails, the null string
    // splits into a single empty piece, which the check below removes, leaving an empty list.
    QStringList pages = runPoppler(QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
            QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // The piece after the final form feed is blank. For example, "p1\fp2\fp3\f" splits into four
    // pieces and ends as three pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Removes every whitespace character, so comparisons ignore how pdftotext -layout spaces out and
// wraps the text.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("line %1").arg(n, 3, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

// Makes 8 paragraphs of 120 words each, numbered w0001 to w0960 and separated by blank lines.
// Inserting the long word makes it the fourth of 9 paragraphs, and its page count is left open in
// print_data.
QString longText()
{
    QStringList paragraphs;
    int word = 0;
    for (int p = 0; p < 8; ++p) {
        QStringList words;
        for (int w = 0; w < 120; ++w)
            words << QStringLiteral("w%1").arg(++word, 4, 10, QLatin1Char('0'));
        paragraphs << words.join(QLatin1Char(' '));
    }
    // A word far longer than a line of the page.
    paragraphs.insert(3, QString(200, QLatin1Char('M')) + QStringLiteral("END"));
    return paragraphs.join(QStringLiteral("\n\n"));
}

// Searches the window's whole descendant tree by object name and yields null when nothing matches.
QAction *menuItem(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

// A failed QVERIFY here records the failure and returns from this helper only. The calling test
// carries on after that.
void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    void helpText();
    void keyNamesAreThoseOfTheDesktop_data();
    void keyNamesAreThoseOfTheDesktop();
    void tabMovesFocus();
    void menuBar();
    void singleInstance();
    void printHelpEnabled_data();
    void printHelpEnabled();
    void print_data();
    void print();
    void printEditedTextFromMainWindow();
    void printFonts();
    void cancel_data();
    void cancel();

private:
    // "Help" gives the window from Help::instance(). Any other name opens the main window.
    QWidget *sourceWindow(const QString &source);
    QString expectedTimeStamp() const;

    // The environment, the temporary directory and the PDF path inside it are all made afresh in
    // init for each test function.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> output;
    // The PDF path inside the temporary directory. cancel expects that directory to stay empty.
    QString pdf;
};

void TestHelp::initTestCase()
{
    // A fixed locale, so the time stamp is the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestHelp::init()
{
    env = std::make_unique<TestEnvironment>();
    output = std::make_unique<QTemporaryDir>();
    QVERIFY(output->isValid());
    pdf = output->filePath(QStringLiteral("help.pdf"));
}

void TestHelp::cleanup()
{
    env.reset();
    output.reset();
}

QWidget *TestHelp::sourceWindow(const QString &source)
{
    if (source == QLatin1String("Help"))
        return Help::instance();
    return env->openMainWindow();
}

// This is the footer format that clock gives under the US English locale set in initTestCase: hour
// without a leading zero, AM or PM, then month/day/two-digit year.
QString TestHelp::expectedTimeStamp() const
{
    // The fake clock says 9:30 on 13 December 2026.
    return QStringLiteral("9:30 AM, 12/13/26");
}

void TestHelp::window()
{
    Help *help = Help::instance();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    // With the client area fixed at 523 by 551 and the minimum size equal to the maximum, the
    // window cannot be resized.
    QCOMPARE(help->centralWidget()->size(), QSize(523, 551));
    QCOMPARE(help->minimumSize(), help->maximumSize());
    const Qt::WindowFlags flags = help->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    auto *text = help->findChild<QTextEdit *>(QStringLiteral("TextArea1"));
    QVERIFY(text);
    QCOMPARE(text, help->TextArea1);
    // The area is inset 20 on the left and right (20+483+20=523), 15 at the top and 20 at the
    // bottom (15+516+20=551).
    QCOMPARE(text->geometry(), QRect(20, 15, 483, 516));
    // The text stays editable but takes plain text only. Whatever the user types there is what
    // Print Help prints.
    QVERIFY(!text->isReadOnly());
    QVERIFY(!text->acceptRichText());
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->toPlainText(), Help::helpText());
}

void TestHelp::helpText()
{
    const QString text = Help::helpText();
    // The help text has more than 3000 characters, contains no leftover '{', and has exactly 15
    // paragraphs. A doubled blank line would create a blank paragraph and fail the loop below.
    QVERIFY2(text.size() > 3000, "the help text is shipped with the program");
    QVERIFY2(!text.contains(QLatin1Char('{')), "a command named in the text has no shortcut");
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 15);
    for (const QString &paragraph : paragraphs)
        QVERIFY2(!paragraph.trimmed().isEmpty(), "paragraphs are separated by one empty line");
    QVERIFY(paragraphs[3].contains(
        QLatin1String("Swatch window color information is not stored between sessions.")));
    QVERIFY(paragraphs[5].contains(QLatin1String(
        "Values of color components are rescaled as necessary to prevent saturation.")));
    QVERIFY(paragraphs[10].contains(QLatin1String("\"Save Scheme\" saves the data.")));
    QVERIFY(paragraphs[13].startsWith(QLatin1Char('*')));
    QVERIFY(paragraphs[2].contains(QLatin1Char('*')));
    // Paragraph 11 is a lead line followed by five steps, each indented five spaces and lettered.
    // steps[1] starts "     a. " and steps[5] starts "     e. ".
    const QStringList steps = paragraphs[11].split(QLatin1Char('\n'));
    QCOMPARE(steps.size(), 6);
    for (int s = 0; s < 5; ++s)
        QVERIFY(steps[s + 1].startsWith(QStringLiteral("     %1. ").arg(QChar(u'a' + s))));
    // The last paragraph must be a single line.
    QVERIFY(!paragraphs[14].contains(QLatin1Char('\n')));
}

void TestHelp::keyNamesAreThoseOfTheDesktop_data()
{
    // The Swap shortcuts as a menu bar table writes them; none: the application's own bar.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("sentence");
#ifdef Q_OS_MACOS
    // The same table entries must come out in the macOS symbols, e.g. "Cmd+Shift+J" as ⇧⌘J.
    QTest::newRow("the application's bar")
        << QString() << QString()
        << QString::fromUtf8("⌘L swaps Left with Top and ⌘R swaps Right with Top.");
    QTest::newRow("changed shortcuts")
        << "Cmd+K"
        << "Cmd+Shift+J"
        << QString::fromUtf8("⌘K swaps Left with Top and ⇧⌘J swaps Right with Top.");
#else
    QTest::newRow("the application's bar")
        << QString() << QString()
        << QStringLiteral("Ctrl+L swaps Left with Top and Ctrl+R swaps Right with Top.");
    // Off macOS, the same "Cmd+K" entry in the table must read Ctrl+K in the text.
    QTest::newRow("changed shortcuts")
        << "Cmd+K"
        << "Cmd+Shift+J"
        << QStringLiteral("Ctrl+K swaps Left with Top and Ctrl+Shift+J swaps Right with Top.");
#endif
}

// The help text names the Swap commands' keys as this desktop writes them, from the shortcuts
// the menu bar really has, on screen and on paper.
void TestHelp::keyNamesAreThoseOfTheDesktop()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, sentence);
    // These byte arrays last to the end of the test, so the character pointers placed in swapMenu
    // stay valid while it is used.
    const QByteArray leftKeys = left.toLatin1();
    const QByteArray rightKeys = right.toLatin1();
    const MenuItem swapMenu[] = {
        {"SwapMenu", "Swap", "", MenuItem::Kind::Title},
        {"SwapLeftwithTop", "Left", leftKeys.constData(), MenuItem::Kind::Ordinary},
        {"SwapRightwithTop", "Right", rightKeys.constData(), MenuItem::Kind::Ordinary},
    };
    // For the first row, with empty shortcuts, the menu bar keeps the application's own
    // definition.
    if (!left.isEmpty())
        CommandRouter::instance().defineMenuBar(QStringLiteral("MenuBar1"), swapMenu);

    Help *help = Help::instance();
    // Section 6 of the blank-line split is the seventh paragraph, the one about Swap.
    const QString swapParagraph
        = help->TextArea1->toPlainText().section(QStringLiteral("\n\n"), 6, 6);
    QVERIFY2(swapParagraph.startsWith(QStringLiteral("The Swap menu exchanges colors. In Manual "
                                                     "mode, ")
                 + sentence),
        qPrintable(swapParagraph));

    // Printing then writes into this test's temporary help.pdf.
    env->platform.pdfOutput = pdf;
    bringToFront(help);
    // Ctrl+P in the active help window runs Print Help. The help window closes afterwards, and
    // QTRY_VERIFY waits for that.
    QTest::keyClick(help, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!Help::existing());
    // The pages are joined and stripped of whitespace, so the sentence is found even where the
    // layout wraps it across lines or pages.
    const QString printed = withoutSpaces(pdfPageTexts(pdf).join(QString()));
    QVERIFY2(printed.contains(withoutSpaces(sentence)), qPrintable(printed));
}

void TestHelp::tabMovesFocus()
{
    Help *help = Help::instance();
    bringToFront(help);
    help->TextArea1->setFocus();
    QTRY_VERIFY(help->TextArea1->hasFocus());
    const QString before = help->TextArea1->toPlainText();
    // Tab must not insert a tab character, so the text is unchanged. The typed word sent
    // afterwards shows the area still accepts input.
    QTest::keyClick(help->TextArea1, Qt::Key_Tab);
    QCOMPARE(help->TextArea1->toPlainText(), before);
    QTest::keyClicks(help->TextArea1, QStringLiteral("typed"));
    QVERIFY(help->TextArea1->toPlainText().contains(QLatin1String("typed")));
}

void TestHelp::menuBar()
{
    Help *help = Help::instance();
    QMenuBar *bar = help->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MenuBar2"));
    QStringList titles;
    for (QAction *title : bar->actions())
        titles << title->objectName();
    // The help window's bar has only the File and Edit menus, in that order. The main window's
    // Swap and About items must not appear in it.
    QCOMPARE(titles, (QStringList {QStringLiteral("FileMenu"), QStringLiteral("EditMenu")}));

    QAction *quit = menuItem(help, "FileQuit");
    QVERIFY(quit);
    QCOMPARE(quit->text(), QStringLiteral("&Quit"));
    QVERIFY(quit->shortcut().isEmpty());
    QAction *print = menuItem(help, "FilePrintHelp");
    QVERIFY(print);
    // Qt::CTRL is the Command key on macOS, so this is Command+P there.
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(!menuItem(help, "AppleAboutTintara"));
    QVERIFY(!menuItem(help, "SwapLeftwithTop"));
}

void TestHelp::singleInstance()
{
    QVERIFY(!Help::existing());
    QVERIFY(CommandRouter::instance().choose(QStringLiteral("HelpShow")));
    // A QPointer turns null once the window is destroyed, which is how the close below is
    // detected.
    QPointer<Help> first = Help::existing();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // The edit marks this window, so the comparisons after the second HelpShow can tell whether it
    // was reused.
    first->TextArea1->setPlainText(QStringLiteral("edited"));

    QVERIFY(CommandRouter::instance().choose(QStringLiteral("HelpShow")));
    QCOMPARE(Help::existing(), first.data());
    QCOMPARE(Help::instance(), first.data());
    int helpWindows = 0;
    // Counts every top-level Help widget, so a hidden second instance would also be caught.
    for (QWidget *window : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<Help *>(window) ? 1 : 0;
    QCOMPARE(helpWindows, 1);

    first->close();
    // The window is destroyed after closing, not during close(), so QTRY_VERIFY waits until the
    // pointer clears.
    QTRY_VERIFY(!first);
    QVERIFY(!Help::existing());
    QVERIFY(CommandRouter::instance().choose(QStringLiteral("HelpShow")));
    QVERIFY(Help::existing());
    // A new help window starts with the fixed text again.
    QCOMPARE(Help::existing()->TextArea1->toPlainText(), Help::helpText());
}

void TestHelp::printHelpEnabled_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<bool>("enabled");

    // Print Help is expected to be enabled only while the main window or the help window is
    // frontmost.
    QTest::newRow("main window in front") << QStringLiteral("Window1") << true;
    QTest::newRow("help window in front") << QStringLiteral("Help") << true;
    QTest::newRow("About box in front") << QStringLiteral("AboutBox") << false;
    QTest::newRow("references in front") << QStringLiteral("Reference") << false;
}

void TestHelp::printHelpEnabled()
{
    QFETCH(QString, front);
    QFETCH(bool, enabled);

    Window1 *main = env->openMainWindow();
    QWidget *window = main;
    if (front == QLatin1String("Help"))
        window = Help::instance();
    else if (front == QLatin1String("AboutBox"))
        window = AboutBox::instance();
    else if (front == QLatin1String("Reference"))
        window = Reference::instance();
    bringToFront(window);

    // The router's reachability and the menu items' enabled state must agree. The menu state is
    // retried until it catches up with the change of active window.
    QCOMPARE(CommandRouter::instance().isReachable(QStringLiteral("FilePrintHelp")), enabled);
    QTRY_COMPARE(menuItem(main, "FilePrintHelp")->isEnabled(), enabled);
    if (Help *help = Help::existing())
        QTRY_COMPARE(menuItem(help, "FilePrintHelp")->isEnabled(), enabled);
    // Choosing the command where it is disabled does nothing.
    CommandRouter::instance().choose(QStringLiteral("FilePrintHelp"));
    // platform.calls records each platform request. An enabled choice opens the print dialog once,
    // and a disabled one records nothing.
    QCOMPARE(env->platform.calls.size(), enabled ? 1 : 0);
}

void TestHelp::print_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pages"); // 0: more than one

    const QString shortText = QStringLiteral("A short help text.\n\nIt fits on one page.");
    // Two and a half pages of lines of bold Courier 10 in a block 672 points high.
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(10);
    courier.setBold(true);
    const QFontMetricsF metrics(courier);
    // The line height is ascent plus descent, and the division is truncated. For example, a height
    // of 12 gives 56 lines per page and 140 lines in threePages, which is two and a half pages.
    const int linesPerPage = int(672 / (metrics.ascent() + metrics.descent()));
    const QString threePages = numberedLines(linesPerPage * 5 / 2);

    QTest::newRow("one page, from the help window") << QStringLiteral("Help") << shortText << 1;
    // Even an empty text prints one page, holding only its footer.
    QTest::newRow("empty text, from the help window") << QStringLiteral("Help") << QString() << 1;
    QTest::newRow("three pages, from the help window") << QStringLiteral("Help") << threePages << 3;
    QTest::newRow("one page, from the main window") << QStringLiteral("Window1") << shortText << 1;
    QTest::newRow("three pages, from the main window")
        << QStringLiteral("Window1") << threePages << 3;
    QTest::newRow("long text with a word longer than a line")
        << QStringLiteral("Help") << longText() << 0;
}

// Print Help prints the help window's text on numbered pages, each with exactly one footer,
// and closes the help window.
void TestHelp::print()
{
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(int, pages);

    env->platform.pdfOutput = pdf;
    Help::instance()->TextArea1->setPlainText(text);
    QWidget *window = sourceWindow(source);
    bringToFront(window);
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);

    // The only platform request is the print dialog.
    QCOMPARE(env->platform.calls, QStringList {QStringLiteral("printDialog")});
    QTRY_VERIFY(!Help::existing());
    QVERIFY(QFileInfo::exists(pdf));

    const QStringList pageTexts = pdfPageTexts(pdf);
    // The pages pdftotext splits out must agree with the count pdfinfo reports.
    QCOMPARE(pageTexts.size(), pdfPageCount(pdf));
    // For the long-text row, any page count is accepted, but every page's footer and the full body
    // are still checked.
    if (pages == 0)
        pages = pageTexts.size();
    QCOMPARE(pageTexts.size(), pages);
    QVERIFY(pages > 0);

    // Captures the page number and everything after it up to the last non-space as the time stamp.
    // For example, "  page 2     9:30 AM, 12/13/26" yields 2, and simplified() collapses the
    // layout spaces in the stamp.
    const QRegularExpression footer(QStringLiteral("^\\s*page\\s+(\\d+)\\s+(.*\\S)\\s*$"));
    QString body;
    for (int p = 0; p < pages; ++p) {
        QStringList lines = pageTexts[p].split(QLatin1Char('\n'));
        // Trailing blank lines are dropped so that the last remaining line is the footer.
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        QVERIFY(!lines.isEmpty());
        const QRegularExpressionMatch match = footer.match(lines.takeLast());
        QVERIFY2(match.hasMatch(), qPrintable(pageTexts[p]));
        QCOMPARE(match.captured(1).toInt(), p + 1);
        QCOMPARE(match.captured(2).simplified(), expectedTimeStamp());
        // Once the footer is taken off, no other line of the page may look like a footer or hold
        // the time stamp.
        for (const QString &line : std::as_const(lines)) {
            QVERIFY2(!footer.match(line).hasMatch() && !line.contains(expectedTimeStamp()),
                qPrintable(QStringLiteral("a second footer on page %1").arg(p + 1)));
        }
        body += lines.join(QLatin1Char('\n'));
    }
    // Every character of the text, in order, and nothing else.
    QCOMPARE(withoutSpaces(body), withoutSpaces(text));
}

void TestHelp::printEditedTextFromMainWindow()
{
    env->platform.pdfOutput = pdf;
    Window1 *main = env->openMainWindow();
    Help *help = Help::instance();
    bringToFront(help);
    help->TextArea1->setFocus();
    // Ctrl+A selects the whole text, so the typed words replace it entirely.
    QTest::keyClick(help->TextArea1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(help->TextArea1, QStringLiteral("Edited by hand"));
    QCOMPARE(help->TextArea1->toPlainText(), QStringLiteral("Edited by hand"));

    bringToFront(main);
    // Choosing the command with the main window in front must print the help window's edited
    // contents, not Help::helpText().
    QVERIFY(tintara::CommandRouter::instance().choose(QStringLiteral("FilePrintHelp")));

    QTRY_VERIFY(!Help::existing());
    const QStringList pageTexts = pdfPageTexts(pdf);
    QCOMPARE(pageTexts.size(), 1);
    QVERIFY2(pageTexts[0].contains(QLatin1String("Edited by hand")), qPrintable(pageTexts[0]));
    QVERIFY(!pageTexts[0].contains(QLatin1String("Tintara")));
}

void TestHelp::printFonts()
{
    env->platform.pdfOutput = pdf;
    Help::instance();
    // printHelp is called directly here, without the print dialog path through a key press, and
    // reports success as true.
    QVERIFY(printHelp());
    // The body in bold Courier, the footer in plain Arial, as this machine's fonts stand in for
    // them.
    QFont courier(QStringLiteral("Courier"));
    courier.setBold(true);
    // Family names may carry their foundry: "Nimbus Mono PS [urw]".
    const auto postScriptName = [](const QFont &font) {
        // QFontInfo gives the family this machine actually matched. The foundry suffix and the
        // spaces are removed to match pdffonts' names, e.g. "Nimbus Mono PS [urw]" becomes
        // "NimbusMonoPS".
        return withoutSpaces(QFontInfo(font).family().section(QLatin1String(" ["), 0, 0));
    };
    const QString bodyFamily = postScriptName(courier);
    const QString footerFamily = postScriptName(QFont(QStringLiteral("Arial")));
    const QString fonts = runPoppler(QStringLiteral("pdffonts"), {pdf});
    QStringList names;
    // pdffonts prints a title line and a dashed rule before one line per font, so mid(2) skips
    // those two. Taking the part after the last '+' drops an embedded subset's prefix tag.
    for (const QString &line : fonts.split(QLatin1Char('\n')).mid(2)) {
        if (!line.trimmed().isEmpty())
            names << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    }
    // Exactly two fonts are allowed, one for the body and one for the footer.
    QCOMPARE(names.size(), 2);
    // Fonts name their bold face either with "-Bold" or with "Bold" run on, so both spellings are
    // accepted.
    QVERIFY2(names.contains(bodyFamily + QStringLiteral("-Bold"))
            || names.contains(bodyFamily + QStringLiteral("Bold")),
        qPrintable(fonts));
    const bool plainFooter = std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
        return name.startsWith(footerFamily) && !name.contains(QLatin1String("Bold"));
    });
    QVERIFY2(plainFooter, qPrintable(fonts));
}

void TestHelp::cancel_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("helpOpen");

    QTest::newRow("from the help window") << QStringLiteral("Help") << true;
    QTest::newRow("from the main window, help open") << QStringLiteral("Window1") << true;
    QTest::newRow("from the main window, no help window") << QStringLiteral("Window1") << false;
}

// A cancelled print dialog prints nothing and still closes the help window.
void TestHelp::cancel()
{
    QFETCH(QString, source);
    QFETCH(bool, helpOpen);

    if (helpOpen)
        Help::instance();
    QWidget *window = sourceWindow(source);
    bringToFront(window);
    // Unlike the printing tests, pdfOutput is left unset here.
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);

    QCOMPARE(env->platform.calls, QStringList {QStringLiteral("printDialog")});
    QTRY_VERIFY(!Help::existing());
    // Delivers pending deferred deletions, so a closed help window is really gone before the
    // top-level widgets are scanned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<Help *>(widget), "no help window is left behind");
    // The temporary directory must hold no file at all, not even an empty help.pdf.
    QVERIFY(QDir(output->path()).isEmpty());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
