// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/datafile.h"
#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "support/filesizelimit.h"
#include <QTimer>

using namespace tintara;

// The library in the main window: the data file at start-up and close, the import of the old
// file, choosing a scheme, tab changes and Save Scheme.
class tst_SchemeLibrary : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStartWritesTheDefaults();
    void startUpReadsAndRewritesTheFile();
    void legacyImport_data();
    void legacyImport();
    void choosingTheDemoScheme();
    void choosingInAutomaticModeSwitchesToManualFirst();
    void choosingAFreeSlot();
    void choosingAgainRestoresTheStoredName();
    void tabChangeResetsTheKeyFieldsAndKeepsTheScheme();
    void saveSchemeBeforeAnyChoiceStoresNothing();
    void saveSchemeStoresTheWindowAndWritesAtOnce();
    void saveSchemeAfterATabChangeStoresBlack();
    void returnPressesSaveScheme();
    void busyFlashesUntilTheTimerFires();
    void closingWritesAndAFreshStartShowsTheScheme();
    void failingWriteKeepsTheOldFileAndSaysSo();
    void unreadableFileIsNeitherLostNorOverwritten_data();
    void unreadableFileIsNeitherLostNorOverwritten();

private:
    QByteArray fileBytes(const char *name) const;
    QStringList values(int panel) const;
    Window1 *restart();

    std::unique_ptr<TestEnvironment> m_env;
};

void tst_SchemeLibrary::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void tst_SchemeLibrary::cleanup()
{
    m_env.reset();
}

QByteArray tst_SchemeLibrary::fileBytes(const char *name) const
{
    QFile file(m_env->preferencesFile(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList tst_SchemeLibrary::values(int panel) const
{
    Window1 *w = Window1::existing();
    return {controls(w).EditField[3 * panel]->text(), controls(w).EditField[3 * panel + 1]->text(),
        controls(w).EditField[3 * panel + 2]->text()};
}

Window1 *tst_SchemeLibrary::restart()
{
    if (Window1 *w = Window1::existing())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_env->openMainWindow();
}

static QByteArray golden()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/defaults.golden"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_SchemeLibrary::firstStartWritesTheDefaults()
{
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), library::defaults());
    QCOMPARE(fileBytes(library::DataFileName), golden());
    QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Demo Scheme"));
    QCOMPARE(controls(w).SchemeName[27]->text(), QStringLiteral(" "));
    QCOMPARE(w->chosenScheme(), 0);
    QCOMPARE(values(Window1::Top), (QStringList {"0", "0", "0"}));
    QVERIFY(m_env->platform.calls.isEmpty());
}

void tst_SchemeLibrary::startUpReadsAndRewritesTheFile()
{
    QStringList lines = QString::fromUtf8(golden()).split('\n');
    lines.removeLast();
    lines[13] = QStringLiteral("Porch");
    for (int extra = 0; extra < 36; ++extra)
        lines << QStringLiteral("extra");
    m_env->writePreferencesFile(library::DataFileName, lines);
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(controls(w).SchemeName[1]->text(), QStringLiteral("Porch"));
    const QByteArray rewritten = fileBytes(library::DataFileName);
    QCOMPARE(rewritten.count('\n'), 364);
    QVERIFY(!rewritten.contains("extra"));
}

void tst_SchemeLibrary::legacyImport_data()
{
    QTest::addColumn<bool>("currentFile");
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("only the old file") << false << true;
    QTest::newRow("both files") << true << true;
    QTest::newRow("neither") << false << false;
}

void tst_SchemeLibrary::legacyImport()
{
    QFETCH(bool, currentFile);
    QFETCH(bool, oldFile);
    const QString oldPath = m_env->preferencesFile(library::LegacyFileName);
    if (oldFile)
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/legacy.plist"), oldPath));
    if (currentFile)
        m_env->writePreferencesFile(library::DataFileName, {"Current", "1", "2", "3"});

    Window1 *w = m_env->openMainWindow();
    if (currentFile) {
        QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Current"));
        QVERIFY2(QFile::exists(oldPath), "an old file beside a current one is left alone");
    } else if (oldFile) {
        QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Kitchen"));
        QCOMPARE(controls(w).SchemeName[6]->text(), QStringLiteral("Café terrace"));
        QCOMPARE(w->library().table()[6][12], QString());
        QCOMPARE(w->library().table()[27][9], QStringLiteral("128"));
        QVERIFY2(!QFile::exists(oldPath), "the old file goes once the new one is written");
        QCOMPARE(fileBytes(library::DataFileName), library::serialize(w->library().table()));
    } else {
        QCOMPARE(fileBytes(library::DataFileName), golden());
    }

    // The second start reads the current file only.
    if (oldFile && !currentFile)
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/legacy.plist"), oldPath));
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    controls(w).SchemeName[0]->setText(QStringLiteral("Changed since"));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    w = restart();
    QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Changed since"));
    QCOMPARE(QFile::exists(oldPath), oldFile);
}

void tst_SchemeLibrary::choosingTheDemoScheme()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    QCOMPARE(w->chosenScheme(), 1);
    QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Demo Scheme"));
    QCOMPARE(values(Window1::Top), (QStringList {"252", "254", "202"}));
    QCOMPARE(values(Window1::Left), (QStringList {"230", "218", "12"}));
    QCOMPARE(values(Window1::Right), (QStringList {"153", "78", "6"}));
    QCOMPARE(controls(w).Comment[0]->text(), QStringLiteral("Main Color"));
    QCOMPARE(controls(w).Comment[1]->text(), QStringLiteral("Accent #1"));
    QCOMPARE(controls(w).Comment[2]->text(), QStringLiteral("Accent #2"));
    QCOMPARE(controls(w).panels[Window1::Left]->fill(), QColor(230, 218, 12));
    QCOMPARE(controls(w).HexOut[Window1::Right]->text(), QStringLiteral("994E06"));
    // The Hex In texts are left as they were.
    QCOMPARE(controls(w).HexIn[0]->text(), QStringLiteral("FFFFFF"));
}

void tst_SchemeLibrary::choosingInAutomaticModeSwitchesToManualFirst()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    QVERIFY(controls(w).Manual->isChecked());
    QCOMPARE(values(Window1::Left), (QStringList {"230", "218", "12"}));
    QCOMPARE(values(Window1::Right), (QStringList {"153", "78", "6"}));
    QVERIFY(controls(w).EditField[4]->isEnabled());
}

void tst_SchemeLibrary::choosingAFreeSlot()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    QTest::mouseClick(controls(w).SchemeButton[4], Qt::LeftButton);
    QCOMPARE(w->chosenScheme(), 5);
    QVERIFY(!controls(w).SchemeButton[0]->isChecked());
    for (int panel = 0; panel < 3; ++panel) {
        QCOMPARE(values(panel), (QStringList {"0", "0", "0"}));
        QCOMPARE(controls(w).panels[panel]->fill(), QColor(Qt::black));
        QCOMPARE(controls(w).Comment[panel]->text(), QStringLiteral(" "));
    }
    QCOMPARE(controls(w).SchemeName[4]->text(), QStringLiteral(" "));
}

void tst_SchemeLibrary::choosingAgainRestoresTheStoredName()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    controls(w).SchemeName[0]->setText("Not saved");
    controls(w).SchemeName[3]->setText("Other slot");
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Demo Scheme"));
    QCOMPARE(controls(w).SchemeName[3]->text(), QStringLiteral("Other slot"));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    QCOMPARE(w->library().table()[3][0], QStringLiteral(" "));
}

void tst_SchemeLibrary::tabChangeResetsTheKeyFieldsAndKeepsTheScheme()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).SchemeButton[2], Qt::LeftButton);
    controls(w).EditField[0]->setText("99");
    controls(w).Comment[1]->setText("kept?");
    controls(w).HexIn[2]->setText("ABC");
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QTest::mouseClick(controls(w).TabPanel1->tabBar(), Qt::LeftButton, {},
        controls(w).TabPanel1->tabBar()->tabRect(1).center());
    QCOMPARE(controls(w).TabPanel1->currentIndex(), 1);
    QCOMPARE(w->chosenScheme(), 3);
    for (QRadioButton *button : controls(w).SchemeButton)
        QVERIFY(!button->isChecked());
    for (int panel = 0; panel < 3; ++panel) {
        QCOMPARE(values(panel), (QStringList {"0", "0", "0"}));
        QCOMPARE(controls(w).Comment[panel]->text(), QString());
    }
    QVERIFY(controls(w).Complement->isChecked());
    QCOMPARE(controls(w).HexIn[2]->text(), QStringLiteral("ABC"));
    QCOMPARE(controls(w).SchemeName[2]->text(), QStringLiteral(" "));
}

void tst_SchemeLibrary::saveSchemeBeforeAnyChoiceStoresNothing()
{
    Window1 *w = m_env->openMainWindow();
    controls(w).EditField[0]->setText("1");
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    QVERIFY(controls(w).Busy->isVisible());
    QCOMPARE(w->library().table(), library::defaults());
    QCOMPARE(fileBytes(library::DataFileName), golden());
}

void tst_SchemeLibrary::saveSchemeStoresTheWindowAndWritesAtOnce()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).SchemeButton[4], Qt::LeftButton);
    controls(w).SchemeName[4]->setText("Bedroom");
    controls(w).EditField[0]->setText("10");
    controls(w).EditField[4]->setText("20");
    controls(w).EditField[8]->setText("");
    controls(w).Comment[2]->setText("Rug");
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    // The emptied field is stored empty; the free slot's single-space comments stay.
    const std::array<QString, 13> stored {
        "Bedroom", "10", "0", "0", "0", "20", "0", "0", "0", "", " ", " ", "Rug"};
    QCOMPARE(w->library().table()[4], stored);
    // The file holds it at once, before any close.
    QFile file(m_env->preferencesFile(library::DataFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(library::read(file)[4], stored);

    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    QTest::mouseClick(controls(w).SchemeButton[4], Qt::LeftButton);
    QCOMPARE(controls(w).SchemeName[4]->text(), QStringLiteral("Bedroom"));
    QCOMPARE(values(Window1::Top), (QStringList {"10", "0", "0"}));
    QCOMPARE(controls(w).Comment[2]->text(), QStringLiteral("Rug"));
}

void tst_SchemeLibrary::saveSchemeAfterATabChangeStoresBlack()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    controls(w).TabPanel1->setCurrentIndex(3);
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    const std::array<QString, 13> stored {
        "Demo Scheme", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", "", ""};
    QCOMPARE(w->library().table()[0], stored);
}

void tst_SchemeLibrary::returnPressesSaveScheme()
{
    Window1 *w = m_env->openMainWindow();
    QTest::mouseClick(controls(w).SchemeButton[1], Qt::LeftButton);
    controls(w).SchemeName[1]->setFocus();
    controls(w).SchemeName[1]->selectAll();
    QTest::keyClicks(controls(w).SchemeName[1], "Hall");
    QTest::keyClick(controls(w).SchemeName[1], Qt::Key_Return);
    QCOMPARE(w->library().table()[1][0], QStringLiteral("Hall"));
    QVERIFY(controls(w).Busy->isVisible());
}

void tst_SchemeLibrary::busyFlashesUntilTheTimerFires()
{
    Window1 *w = m_env->openMainWindow();
    auto *timer = w->findChild<QTimer *>("Timer1");
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    QVERIFY(controls(w).Busy->isVisible());
    QVERIFY(timer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!controls(w).Busy->isVisible(), 2000);
    QVERIFY(!timer->isActive());
}

void tst_SchemeLibrary::closingWritesAndAFreshStartShowsTheScheme()
{
    Window1 *w = m_env->openMainWindow();
    const QByteArray before = fileBytes(library::DataFileName);
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    controls(w).Comment[0]->setText(QStringLiteral("Walls"));
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    // The file as it was before Save Scheme wrote it, to see the write at close.
    QFile file(m_env->preferencesFile(library::DataFileName));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();
    w = restart();
    QCOMPARE(w->library().table()[0][10], QStringLiteral("Walls"));
    QCOMPARE(w->chosenScheme(), 0);
    QTest::mouseClick(controls(w).SchemeButton[0], Qt::LeftButton);
    QCOMPARE(controls(w).Comment[0]->text(), QStringLiteral("Walls"));
}

void tst_SchemeLibrary::failingWriteKeepsTheOldFileAndSaysSo()
{
    Window1 *w = m_env->openMainWindow();
    const QByteArray before = fileBytes(library::DataFileName);
    QTest::mouseClick(controls(w).SchemeButton[1], Qt::LeftButton);
    controls(w).SchemeName[1]->setText("Not on disk yet");

    // The disk fills up: no file may grow past 100 bytes.
    {
        const FileSizeLimit fullDisk(100);
        QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    }

    QCOMPARE(fileBytes(library::DataFileName), before);
    QCOMPARE(w->library().table()[1][0], QStringLiteral("Not on disk yet"));
    QCOMPARE(m_env->platform.calls.size(), 1);
    const QString message = m_env->platform.calls.first();
    QVERIFY2(message.startsWith("messageBox Tintara could not save your color schemes to"),
        qPrintable(message));
    QVERIFY2(message.contains(m_env->preferencesFile(library::DataFileName)), qPrintable(message));
    QVERIFY2(message.contains(": File too large."), qPrintable(message));

    // Once the disk has room again, the next save writes it.
    QTest::mouseClick(controls(w).PushButton1, Qt::LeftButton);
    QFile file(m_env->preferencesFile(library::DataFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(library::read(file)[1][0], QStringLiteral("Not on disk yet"));
}

void tst_SchemeLibrary::unreadableFileIsNeitherLostNorOverwritten_data()
{
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<bool>("dataFileWritten");
    QTest::newRow("data file") << QString(library::DataFileName) << false;
    QTest::newRow("old file") << QString(library::LegacyFileName) << true;
}

void tst_SchemeLibrary::unreadableFileIsNeitherLostNorOverwritten()
{
    QFETCH(QString, unreadable);
    QFETCH(bool, dataFileWritten);
    // A file that cannot be opened for reading: here, a folder of that name.
    QVERIFY(QDir(m_env->preferences.path()).mkdir(unreadable));
    Window1 *w = m_env->openMainWindow();
    QCOMPARE(w->library().table(), library::defaults());
    QCOMPARE(m_env->platform.calls.size(), 1);
    QVERIFY2(m_env->platform.calls.first().startsWith(
                 "messageBox Tintara could not read your color schemes from \""
                 + m_env->preferencesFile(unreadable)),
        qPrintable(m_env->platform.calls.first()));
    w->close();
    QVERIFY(QFileInfo(m_env->preferencesFile(unreadable)).isDir());
    QCOMPARE(fileBytes(library::DataFileName) == golden(), dataFileWritten);
}

QTEST_MAIN(tst_SchemeLibrary)
#include "tst_schemelibrary.moc"
