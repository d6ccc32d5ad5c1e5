// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/aboutbox.h"
#include "about/reference.h"
#include "help/help.h"
#include "mainwindow/window1.h"
#include "support/testenvironment.h"
#include "update/selftest.h"
#include "update/updatewindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

using namespace tintara;

namespace {

// Translates every text into itself in brackets, so a text that did not pass through the
// translator stands out.
class BracketingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
    bool isEmpty() const override { return false; }
};

// Every text of a window a person reads: its title, the captions of its labels, buttons, group
// boxes and tabs, and its menus.
QStringList visibleTexts(QWidget *window)
{
    QStringList texts {window->windowTitle()};
    for (auto *label : window->findChildren<QLabel *>())
        texts << label->text();
    for (auto *button : window->findChildren<QAbstractButton *>())
        texts << button->text();
    for (auto *box : window->findChildren<QGroupBox *>())
        texts << box->title();
    for (auto *tabs : window->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->menuWidget()) {
        for (QAction *title : main->menuBar()->actions()) {
            texts << title->text();
            for (QAction *item : title->menu()->actions()) {
                if (!item->isSeparator())
                    texts << item->text();
            }
        }
    }
    return texts;
}

} // namespace

// Every text a person reads in a window passes through Qt's translation, so that a translation
// can replace it.
class tst_Translation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

private:
    BracketingTranslator m_translator;
    std::unique_ptr<TestEnvironment> m_env;
};

void tst_Translation::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void tst_Translation::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void tst_Translation::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void tst_Translation::cleanup()
{
    delete updateWindow::existing();
    m_env.reset();
}

void tst_Translation::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("fewestTexts");
    QTest::newRow("main window") << QStringLiteral("Window1") << 40;
    QTest::newRow("help") << QStringLiteral("Help") << 10;
    QTest::newRow("about box") << QStringLiteral("AboutBox") << 7;
    QTest::newRow("internet references") << QStringLiteral("Reference") << 5;
    QTest::newRow("self test") << QStringLiteral("selfTest") << 3;
    QTest::newRow("update") << QStringLiteral("updateWindow") << 3;
    QTest::newRow("scheme preview") << QStringLiteral("SchemePreview") << 5;
    QTest::newRow("scheme preview with paints") << QStringLiteral("SchemePreviewPaints") << 9;
    QTest::newRow("fan decks") << QStringLiteral("FanDecks") << 4;
}

void tst_Translation::everyTextIsTranslated()
{
    QFETCH(QString, window);
    QFETCH(int, fewestTexts);
    QWidget *shown = TestEnvironment::windowNamed(window);
    if (window != QLatin1String("updateWindow")) // showing it would start an update check
        shown->show();
    // Numbers, colors written as hex or in CSS notation and the running version are values, not
    // words, and the version labels show the build's version once open; captionless buttons and
    // empty labels have nothing to translate.
    static const QRegularExpression value(
        QStringLiteral("^([0-9][0-9.]*( \\S+)?|#[0-9A-F]{6}|oklch\\([^()]*\\))$"));
    QStringList untranslated;
    int translated = 0;
    for (const QString &text : visibleTexts(shown)) {
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
            ++translated;
        else if (!text.isEmpty() && !value.match(text).hasMatch())
            untranslated << text;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
    QVERIFY2(translated >= fewestTexts, qPrintable(QString::number(translated)));
}

QTEST_MAIN(tst_Translation)
#include "tst_translation.moc"
