// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/guide.h"

#include "app/translations.h"
#include "mainwindow/window1.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace tintara;

// The Tintara Guide through the running program: opened from the Help menu, a page for every
// window the Scheme menu opens, in each language.
class tst_Guide : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensFromTheHelpMenu();
    void everySchemeMenuWindowHasAPage();
    void choosingAPageShowsIt();
    void thePagesAreTranslated_data();
    void thePagesAreTranslated();

private:
    // Triggers the HelpGuide action found anywhere under the main window's menu bar and returns
    // what Guide::existing reports afterwards. It returns null when the action is not found, so a
    // caller's QVERIFY fails instead of the test dereferencing nothing.
    Guide *open()
    {
        QAction *item = m_window->menuBar()->findChild<QAction *>("HelpGuide");
        if (!item)
            return nullptr;
        item->trigger();
        return Guide::existing();
    }

    // Built in init and released in cleanup, so each test function starts with its own environment
    // and its own main window.
    std::unique_ptr<TestEnvironment> m_env;
    // Comes from m_env and is only meaningful while m_env holds that environment.
    Window1 *m_window = nullptr;
};

void tst_Guide::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_window = m_env->openMainWindow();
}

void tst_Guide::cleanup()
{
    m_env.reset();
}

void tst_Guide::opensFromTheHelpMenu()
{
    auto *help = m_window->menuBar()->findChild<QMenu *>("HelpMenu");
    QVERIFY(help);
    QAction *item = m_window->menuBar()->findChild<QAction *>("HelpGuide");
    QVERIFY(item);
    QVERIFY(help->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("Tintara Guide"));
    // The items before it stay as they were, in their order.
    const QList<QAction *> items = help->actions();
    // The guide item must sit directly after HelpInternetReferences. For example, if that item is
    // at index 4, the guide must be at index 5. If HelpInternetReferences is not found, indexOf
    // gives -1, so the guide would have to be first.
    QCOMPARE(items.indexOf(item),
        items.indexOf(m_window->menuBar()->findChild<QAction *>("HelpInternetReferences")) + 1);

    Guide *guide = open();
    QVERIFY(guide);
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    QCOMPARE(guide->windowTitle(), QStringLiteral("Tintara Guide"));
    auto *text = guide->findChild<QTextBrowser *>("GuideText");
    QVERIFY(text);
    // The text browser and the page list must both carry an accessible name for screen readers.
    QVERIFY(!text->accessibleName().isEmpty());
    QVERIFY(!guide->findChild<QListWidget *>("GuidePages")->accessibleName().isEmpty());
    // A second choice raises the same window.
    QCOMPARE(open(), guide);
}

// A window added to the Scheme menu without a page fails here: every item that is not a
// command acting at once must have its page, and the page its three parts.
void tst_Guide::everySchemeMenuWindowHasAPage()
{
    // These Scheme menu items act at once rather than open a window, so the loop skips them and
    // they get no page.
    const QStringList commands {QStringLiteral("SchemeCopy"), QStringLiteral("SchemePasteColors"),
        QStringLiteral("SchemePreviousColors"), QStringLiteral("SchemeNextColors"),
        QStringLiteral("SchemeAutomaticModeWheel")};
    Guide *guide = open();
    QVERIFY(guide);
    auto *text = guide->findChild<QTextBrowser *>("GuideText");
    auto *list = guide->findChild<QListWidget *>("GuidePages");
    auto *scheme = m_window->menuBar()->findChild<QMenu *>("SchemeMenu");
    QVERIFY(scheme);
    // Counts each remaining item, that is each item that opens a window. The total is compared
    // with the list's row count later, so the list may hold no page beyond those items.
    int windows = 0;
    for (QAction *item : scheme->actions()) {
        if (item->isSeparator() || commands.contains(item->objectName()))
            continue;
        ++windows;
        // showPage takes the menu item's object name and returns false when no page matches it.
        // The name is printed as the failure message.
        QVERIFY2(guide->showPage(item->objectName()), qPrintable(item->objectName()));
        const QString page = text->toPlainText();
        // The shown text begins with the current list entry's title, so showPage must also move
        // the list's current row to that page.
        QVERIFY2(page.startsWith(list->currentItem()->text()), qPrintable(page));
        for (const char *part : {"What it is for", "Its controls", "On the command line"})
            QVERIFY2(page.contains(QLatin1String(part)), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("tintara --")), qPrintable(page));
    }
    // A floor of eight keeps the loop from passing trivially when the menu yields few or no window
    // items.
    QVERIFY(windows >= 8);
    QCOMPARE(list->count(), windows);
    // A command item has no page, so showPage refuses it.
    QVERIFY(!guide->showPage(QStringLiteral("SchemeCopy")));
}

void tst_Guide::choosingAPageShowsIt()
{
    Guide *guide = open();
    QVERIFY(guide);
    auto *list = guide->findChild<QListWidget *>("GuidePages");
    auto *text = guide->findChild<QTextBrowser *>("GuideText");
    // On opening, the first row is current and its page, which names tintara --check, is already
    // shown.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(text->toPlainText().contains(QStringLiteral("tintara --check")));
    list->setFocus();
    // A single Down key moves to row 1. That row's page must then be displayed with no further
    // action.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY2(text->toPlainText().startsWith(QStringLiteral("Suggest Schemes")),
        qPrintable(text->toPlainText()));
    QVERIFY(text->toPlainText().contains(QStringLiteral("tintara --suggest")));
}

void tst_Guide::thePagesAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    // The heading column is the translated "What it is for", which each translated page must
    // contain.
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Wozu es dient");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("À quoi il sert");
}

// Every page in the language: each of its texts differs from the English one, and the commands
// stay as they are typed.
void tst_Guide::thePagesAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, heading);
    // The English pages are taken first, while the default locale is still the one the test
    // started with.
    const std::vector<Guide::Page> english = Guide::pages();
    // The environment is released before the locale changes. m_env is then empty, and cleanup's
    // reset on it does nothing.
    m_env.reset();
    QLocale::setDefault(QLocale(language));
    std::vector<Guide::Page> translated;
    {
        // The translations live only inside this block. The pages are built while they exist, and
        // language() must report the requested code, e.g. "de".
        const Translations translations;
        QCOMPARE(translations.language(), language);
        translated = Guide::pages();
    }
    // The default locale is restored so later tests see the system locale again.
    QLocale::setDefault(QLocale::system());
    QCOMPARE(translated.size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) {
        // The same index must hold the page for the same menu item, so the order of pages is
        // unchanged.
        QCOMPARE(translated[i].item, english[i].item);
        QVERIFY2(translated[i].html.contains(heading), qPrintable(translated[i].html));
        // Paragraph by paragraph: the headings, the purpose, the controls, the command's note.
        const QStringList ours = translated[i].html.split(QStringLiteral("<p>"));
        const QStringList theirs = english[i].html.split(QStringLiteral("<p>"));
        // Equal piece counts keep the paragraph structure. Every piece must then differ, including
        // the part before the first <p>, so any paragraph left in English fails.
        QCOMPARE(ours.size(), theirs.size());
        for (qsizetype p = 0; p < ours.size(); ++p)
            QVERIFY2(ours[p] != theirs[p], qPrintable(ours[p]));
        // Returns the text between the first <code> and the next </code>. Without a <code> it
        // returns an empty string, which then fails the "tintara --" check.
        const auto command = [](const QString &html) {
            return html.section(QStringLiteral("<code>"), 1)
                .section(QStringLiteral("</code>"), 0, 0);
        };
        QVERIFY(command(translated[i].html).startsWith(QStringLiteral("tintara --")));
        QCOMPARE(command(translated[i].html), command(english[i].html));
    }
}

QTEST_MAIN(tst_Guide)
#include "tst_guide.moc"
