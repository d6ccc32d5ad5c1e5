// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "mainwindow/window1.h"
#include "preview/schemepreview.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace tintara;

// The wheel Automatic mode turns Top on, chosen in the Scheme menu: what Left and Right become
// on each, what the window and the preview say, and that the choice is kept.
class tst_AutomaticWheel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void leftAndRightOnEachWheel_data();
    void leftAndRightOnEachWheel();
    void aNewWheelMovesLeftAndRightInOneAction();
    void thePreviewSaysWhichWheelAndWhenTopIsCopied();
    void theWheelIsKeptForTheNextStart();

private:
    QAction *item(const char *name) const
    {
        return w->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
    }
    void setTop(const QString &hex)
    {
        const std::optional<color::Rgb> rgb = color::Rgb::fromHex(hex);
        QVERIFY(rgb);
        controls(w).EditField[0]->setText(QString::number(rgb->red));
        controls(w).EditField[1]->setText(QString::number(rgb->green));
        controls(w).EditField[2]->setText(QString::number(rgb->blue));
    }

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

void tst_AutomaticWheel::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_AutomaticWheel::cleanup()
{
    m_env.reset();
}

void tst_AutomaticWheel::leftAndRightOnEachWheel_data()
{
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("tooltip");
    // The color wheel is Automatic mode as it always was: the components turned, a gray too.
    QTest::newRow("color wheel: red gives green and blue") << "AutomaticModeWheelColorWheel"
                                                           << "FF0000"
                                                           << "00FF00"
                                                           << "0000FF"
                                                           << "color wheel";
    QTest::newRow("color wheel turns a near-neutral's components") << "AutomaticModeWheelColorWheel"
                                                                   << "D9D0C1"
                                                                   << "C1D9D0"
                                                                   << "D0C1D9"
                                                                   << "color wheel";
    // The red-yellow-blue map: red 0 -> 120 (HSV 60, yellow) and 240 (HSV 204), same S and V.
    QTest::newRow("artist's wheel: red gives yellow and a sky blue")
        << "AutomaticModeWheelArtistsWheel"
        << "FF0000"
        << "FFFF00"
        << "0099FF"
        << "artist's wheel";
    QTest::newRow("artist's wheel: a near-neutral Top is copied")
        << "AutomaticModeWheelArtistsWheel"
        << "D9D0C1"
        << "D9D0C1"
        << "D9D0C1"
        << "artist's wheel";
    // Oklch hue turned by a third each way, brought into the gamut by CSS Color 4's mapping.
    QTest::newRow("perceptual wheel: red, mapped into the gamut")
        << "AutomaticModeWheelPerceptualWheel"
        << "FF0000"
        << "00A836"
        << "5577FF"
        << "perceptual wheel";
    QTest::newRow("perceptual wheel: a near-neutral Top is copied")
        << "AutomaticModeWheelPerceptualWheel"
        << "D9D0C1"
        << "D9D0C1"
        << "D9D0C1"
        << "perceptual wheel";
}

void tst_AutomaticWheel::leftAndRightOnEachWheel()
{
    QFETCH(QString, wheel);
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, tooltip);
    // Chosen before Automatic mode and after, Top moving after: both orders end the same.
    item(qPrintable(wheel))->trigger();
    QVERIFY(item(qPrintable(wheel))->isChecked());
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QVERIFY(controls(w).Complement->isChecked());
    setTop(top);
    QCOMPARE(w->scheme().colors[0].hex(), top);
    QCOMPARE(w->scheme().colors[1].hex(), left);
    QCOMPARE(w->scheme().colors[2].hex(), right);
    QVERIFY2(controls(w).Complement->toolTip().contains(tooltip),
        qPrintable(controls(w).Complement->toolTip()));
    // Every other wheel's item stands unchecked.
    int checked = 0;
    for (const char *name : {"AutomaticModeWheelColorWheel", "AutomaticModeWheelArtistsWheel",
             "AutomaticModeWheelPerceptualWheel"})
        checked += item(name)->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
}

void tst_AutomaticWheel::aNewWheelMovesLeftAndRightInOneAction()
{
    QVERIFY(item("AutomaticModeWheelColorWheel")->isChecked());
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    setTop(QStringLiteral("FF0000"));
    QCOMPARE(w->scheme().colors[1].hex(), QStringLiteral("00FF00"));
    QSignalSpy changed(w, &Window1::schemeChanged);
    item("AutomaticModeWheelPerceptualWheel")->trigger();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(w->scheme().colors[1].hex(), QStringLiteral("00A836"));
    QCOMPARE(w->scheme().colors[2].hex(), QStringLiteral("5577FF"));
    // In Manual mode the wheel waits for Automatic mode: the panels stay.
    QTest::mouseClick(controls(w).Manual, Qt::LeftButton);
    changed.clear();
    item("AutomaticModeWheelArtistsWheel")->trigger();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(w->scheme().colors[1].hex(), QStringLiteral("00A836"));
}

void tst_AutomaticWheel::thePreviewSaysWhichWheelAndWhenTopIsCopied()
{
    SchemePreview *preview = m_env->openPreview();
    QVERIFY(preview);
    auto *wheel = preview->findChild<QLabel *>("AutomaticWheel");
    auto *note = preview->findChild<QLabel *>("AutomaticWheelNote");
    QVERIFY(wheel && note);
    setTop(QStringLiteral("D9D0C1"));
    // The color wheel turns a gray's components: nothing is copied.
    QCOMPARE(wheel->text(), QStringLiteral("Color wheel"));
    QCOMPARE(note->text(), QString());
    item("AutomaticModeWheelPerceptualWheel")->trigger();
    QCOMPARE(wheel->text(), QStringLiteral("Perceptual wheel"));
    QVERIFY2(note->text().contains("copy Top"), qPrintable(note->text()));
    setTop(QStringLiteral("FF0000"));
    QCOMPARE(note->text(), QString());
    item("AutomaticModeWheelArtistsWheel")->trigger();
    QCOMPARE(wheel->text(), QStringLiteral("Artist's wheel"));
}

void tst_AutomaticWheel::theWheelIsKeptForTheNextStart()
{
    QCOMPARE(w->automaticWheel(), color::Wheel::Color);
    item("AutomaticModeWheelArtistsWheel")->trigger();
    QCOMPARE(w->automaticWheel(), color::Wheel::Artist);

    // The program ends and starts again on the same preferences folder.
    TestEnvironment::closeAllWindows();
    m_env->app.reset();
    m_env->app = std::make_unique<App>();
    w = m_env->openMainWindow();
    QCOMPARE(w->automaticWheel(), color::Wheel::Artist);
    QVERIFY(item("AutomaticModeWheelArtistsWheel")->isChecked());
    QVERIFY(!item("AutomaticModeWheelColorWheel")->isChecked());
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    setTop(QStringLiteral("FF0000"));
    QCOMPARE(w->scheme().colors[1].hex(), QStringLiteral("FFFF00"));
}

QTEST_MAIN(tst_AutomaticWheel)
#include "tst_automaticwheel.moc"
