// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/aboutbox.h"

#include "about/reference.h"
#include "mainwindow/window1.h"
#include "support/testenvironment.h"
#include "toolkit/buildsettings.h"
#include "toolkit/commandrouter.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tintara;

namespace {

// Builds the string a press of a link button is expected to leave in env->platform.calls: "openUrl
// " followed by the address, read as UTF-8. links and keys compare the recorded calls against
// these strings.
QString opened(const char *address)
{
    return QStringLiteral("openUrl ") + QString::fromUtf8(address);
}

// Maps a class name from singleInstance's data rows to that class's existing() window. Any name
// other than "AboutBox" falls through to Reference, so a new row for another class needs its own
// branch here.
QWidget *existingWindow(const QString &className)
{
    if (className == QLatin1String("AboutBox"))
        return AboutBox::existing();
    return Reference::existing();
}

} // namespace

// Tests for the About box and, in singleInstance, the Internet References window. Each data-driven
// test has a _data slot that fills its table, and QTest runs the test once per row.
class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void versionLabelAfterReopen();
    void links_data();
    void links();
    void kagiOutOfSight();
    void keys_data();
    void keys();
    void singleInstance_data();
    void singleInstance();

private:
    std::unique_ptr<TestEnvironment> env;
};

// QTest calls init before each test function and before each data row, so every row starts with a
// new environment and its own recorded calls.
void TestAboutBox::init()
{
    env = std::make_unique<TestEnvironment>();
}

// Destroys the environment after each test and row, before the next init makes a new one.
void TestAboutBox::cleanup()
{
    env.reset();
}

// The size and flags are read after the window is exposed, so they are those of the shown window.
// Equal minimum and maximum sizes mean the box cannot be resized.
void TestAboutBox::window()
{
    AboutBox *about = AboutBox::instance();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
    QCOMPARE(about->size(), QSize(264, 258));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

// Each row names one child by object name and gives its geometry and font. An empty family means
// the application's font, compared by point size; otherwise family and pixel size are both
// checked. The "order button" row puts Kagi at x 319 and y 254, outside the 264 by 258 window.
void TestAboutBox::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("family"); // empty: the system font
    QTest::addColumn<int>("pixels"); // 0: the system size
    QTest::addColumn<Qt::Alignment>("alignment"); // horizontal part, labels only

    QTest::newRow("Email Author") << QStringLiteral("PushButton1") << QRect(72, 180, 120, 21)
                                  << QString() << 0 << Qt::Alignment();
    QTest::newRow("Visit Web Site") << QStringLiteral("PushButton2") << QRect(72, 217, 120, 21)
                                    << QString() << 0 << Qt::Alignment();
    QTest::newRow("credits") << QStringLiteral("StaticText2") << QRect(80, 86, 104, 87) << QString()
                             << 0 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("product name") << QStringLiteral("StaticText1") << QRect(20, 20, 224, 45)
                                  << QStringLiteral("Arial") << 30
                                  << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("version caption")
        << QStringLiteral("StaticText3") << QRect(77, 60, 56, 20) << QStringLiteral("Arial") << 12
        << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("version") << QStringLiteral("StaticText4") << QRect(118, 60, 69, 20)
                             << QStringLiteral("Arial") << 12 << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("order button") << QStringLiteral("Kagi") << QRect(319, 254, 120, 25) << QString()
                                  << 0 << Qt::Alignment();
}

void TestAboutBox::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(Qt::Alignment, alignment);

    AboutBox *about = AboutBox::instance();
    auto *control = about->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // Only the credits label, StaticText2, may use a font that is not bold; every other row must
    // be bold.
    QVERIFY(control->font().bold() || name == QLatin1String("StaticText2"));
    if (!family.isEmpty()) {
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().pixelSize(), pixels);
    } else {
        QCOMPARE(control->font().pointSize(), QApplication::font().pointSize());
    }
    // qobject_cast yields null for buttons, so alignment is compared only on labels. Masking with
    // AlignHorizontal_Mask drops any vertical part set alongside it.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, alignment);
}

// The label shows the version number; the architecture is in its tooltip and description.
void TestAboutBox::versionLabelAfterReopen()
{
    QVERIFY(CommandRouter::instance().choose(QStringLiteral("AppleAboutTintara")));
    QPointer<AboutBox> first = AboutBox::existing();
    QVERIFY(first);
    QCOMPARE(first->StaticText4->text(), QString::fromLatin1(build::ShortVersion));
    QCOMPARE(first->StaticText4->toolTip(), QString::fromLatin1(build::LongVersion));
    QCOMPARE(first->StaticText4->accessibleDescription(),
        QStringLiteral("Version of Tintara, built for ")
            + QString::fromLatin1(build::Architecture));
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("StaticText3"))->text(),
        QStringLiteral("Version:"));

    // Overwriting the label before closing shows whether the text survives a reopen: a kept window
    // would still read "5.2.0 Intel" rather than the build's short version.
    first->StaticText4->setText(QStringLiteral("5.2.0 Intel"));
    first->close();
    // QTRY_VERIFY processes events until the QPointer turns null, which means the closed box has
    // been deleted. Until then existing() could still return the old window.
    QTRY_VERIFY(!first);

    QVERIFY(CommandRouter::instance().choose(QStringLiteral("AppleAboutTintara")));
    QVERIFY(AboutBox::existing());
    QCOMPARE(AboutBox::existing()->StaticText4->text(), QString::fromLatin1(build::ShortVersion));
}

// Each row gives the window to open, the button's object name and caption, and the exact call that
// a press must record.
void TestAboutBox::links_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("call");

    QTest::newRow("Email Author mails the author")
        << QStringLiteral("AboutBox") << QStringLiteral("PushButton1")
        << QStringLiteral("Email Author") << opened(build::AuthorMail);
    QTest::newRow("Visit Web Site opens the maker's site")
        << QStringLiteral("AboutBox") << QStringLiteral("PushButton2")
        << QStringLiteral("Visit Web Site") << opened(build::WebsiteUrl);
    QTest::newRow("the main window's Kagi opens the order page")
        << QStringLiteral("Window1") << QStringLiteral("Kagi") << QStringLiteral("Support Quillfen")
        << opened(build::OrderUrl);
}

// A link button hands its address to the desktop each time it is pressed and leaves its window
// open.
void TestAboutBox::links()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, call);

    // Window1 rows open the main window through the environment, and every other row opens the
    // About box. The cast gives both arms of the conditional the same type.
    QWidget *shown = window == QLatin1String("Window1")
        ? static_cast<QWidget *>(env->openMainWindow())
        : AboutBox::instance();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto *push = shown->findChild<QPushButton *>(button);
    QVERIFY(push);
    QCOMPARE(push->text(), caption);
    // Two clicks must record two identical calls, so a button that opens its address only once
    // fails.
    QTest::mouseClick(push, Qt::LeftButton);
    QTest::mouseClick(push, Qt::LeftButton);
    QCOMPARE(env->platform.calls, (QStringList {call, call}));
    QVERIFY(shown->isVisible());
}

// Kagi lies wholly outside the box's rectangle, as its row in controls_data places it, yet it must
// stay the default button, which keys relies on.
void TestAboutBox::kagiOutOfSight()
{
    AboutBox *about = AboutBox::instance();
    QCOMPARE(about->Kagi->text(), QStringLiteral("Support Quillfen"));
    QVERIFY(!about->rect().intersects(about->Kagi->geometry()));
    QVERIFY(about->Kagi->isDefault());
}

// Return and Enter press the default button wherever focus is, so those rows expect the order
// address. Space presses only the focused button, here Email Author, and so expects the author's
// mail address.
void TestAboutBox::keys_data()
{
    QTest::addColumn<QString>("focus"); // the control with the keyboard focus
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("call");

    const QString order = opened(build::OrderUrl);
    QTest::newRow("Return with Email Author focused")
        << QStringLiteral("PushButton1") << int(Qt::Key_Return) << order;
    QTest::newRow("Return with Visit Web Site focused")
        << QStringLiteral("PushButton2") << int(Qt::Key_Return) << order;
    QTest::newRow("Return with nothing focused") << QString() << int(Qt::Key_Return) << order;
    QTest::newRow("Enter with Email Author focused")
        << QStringLiteral("PushButton1") << int(Qt::Key_Enter) << order;
    QTest::newRow("Space presses the focused button, not the default one")
        << QStringLiteral("PushButton1") << int(Qt::Key_Space) << opened(build::AuthorMail);
}

// Return presses the default button Kagi, out of sight as it is.
void TestAboutBox::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, call);

    AboutBox *about = AboutBox::instance();
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // With no focus named, the key goes to the box itself after any focused widget has lost focus,
    // so no button receives it first.
    QWidget *target = about;
    if (!focus.isEmpty()) {
        target = about->findChild<QWidget *>(focus);
        target->setFocus();
        // Focus can change through the event loop, so the check retries until the target has it.
        QTRY_VERIFY(target->hasFocus());
    } else if (QWidget *focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    QTest::keyClick(target, Qt::Key(key));
    // Exactly one call is allowed: a key that pressed both the focused button and the default one
    // would record two.
    QCOMPARE(env->platform.calls, QStringList {call});
    QVERIFY(about->isVisible());
}

// item is the command name given to CommandRouter::choose. className selects the window through
// existingWindow and, prefixed with the namespace, the class counted among the top-level widgets.
void TestAboutBox::singleInstance_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("className");

    QTest::newRow("About") << QStringLiteral("AppleAboutTintara") << QStringLiteral("AboutBox");
    QTest::newRow("Internet References")
        << QStringLiteral("HelpInternetReferences") << QStringLiteral("Reference");
}

// One window per class: the command brings the open one to the front, and after it has closed
// the next command opens a fresh one.
void TestAboutBox::singleInstance()
{
    QFETCH(QString, item);
    QFETCH(QString, className);

    env->openMainWindow();
    QVERIFY(!existingWindow(className));
    QVERIFY(CommandRouter::instance().choose(item));
    QPointer<QWidget> first = existingWindow(className);
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowActive(first));

    // The second command runs after the main window is opened again. It must return the same
    // window, which then has to become active once events are processed.
    env->openMainWindow();
    QVERIFY(CommandRouter::instance().choose(item));
    QCOMPARE(existingWindow(className), first.data());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
    // Counting by inherits() with the namespaced class name proves that no second copy exists
    // beside the one existing() returns.
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->inherits(qPrintable(QStringLiteral("tintara::") + className)) ? 1 : 0;
    QCOMPARE(count, 1);

    // Once the window is closed and deleted, existing() must be null, and the next command must
    // create and show a new window.
    first->close();
    QTRY_VERIFY(!first);
    QVERIFY(!existingWindow(className));
    QVERIFY(CommandRouter::instance().choose(item));
    QVERIFY(existingWindow(className));
    QVERIFY(existingWindow(className)->isVisible());
}

// QTEST_MAIN supplies main with a QApplication, which these widget tests need. The moc include is
// required because the Q_OBJECT test class is declared in this .cpp.
QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
