// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

using tintara::Window1;

// Manual and Automatic mode: Left and Right follow Top at a third of the color wheel.
class tst_ColorModes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void automaticRotatesTopIntoLeftAndRight_data();
    void automaticRotatesTopIntoLeftAndRight();
    void automaticFollowsEveryTopSliderMove();
    void enabledStates();
    void backToManualKeepsTheColors();
    void aTopTextThatMovesNoSliderRecomputesNothing();
    void lowerHexInStillWorksInAutomaticUntilTopMoves();

private:
    QStringList texts(int panel) const
    {
        return {controls(w).EditField[3 * panel]->text(),
            controls(w).EditField[3 * panel + 1]->text(),
            controls(w).EditField[3 * panel + 2]->text()};
    }
    void setTop(int r, int g, int b)
    {
        controls(w).EditField[0]->setText(QString::number(r));
        controls(w).EditField[1]->setText(QString::number(g));
        controls(w).EditField[2]->setText(QString::number(b));
    }

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

void tst_ColorModes::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_ColorModes::cleanup()
{
    m_env.reset();
}

void tst_ColorModes::automaticRotatesTopIntoLeftAndRight_data()
{
    QTest::addColumn<QString>("topHex");
    QTest::addColumn<QString>("leftHex");
    QTest::addColumn<QString>("rightHex");
    QTest::newRow("orange") << "FF8000"
                            << "00FF80"
                            << "8000FF";
    QTest::newRow("red gives green and blue") << "FF0000"
                                              << "00FF00"
                                              << "0000FF";
    QTest::newRow("a gray stays gray") << "C8C8C8"
                                       << "C8C8C8"
                                       << "C8C8C8";
}

void tst_ColorModes::automaticRotatesTopIntoLeftAndRight()
{
    QFETCH(QString, topHex);
    QFETCH(QString, leftHex);
    QFETCH(QString, rightHex);
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QVERIFY(controls(w).Complement->isChecked());
    QLineEdit *hexIn = controls(w).HexIn[Window1::Top];
    hexIn->setFocus();
    hexIn->selectAll();
    QTest::keyClicks(hexIn, topHex);
    QCOMPARE(controls(w).HexOut[Window1::Top]->text(), topHex);
    QCOMPARE(controls(w).HexOut[Window1::Left]->text(), leftHex);
    QCOMPARE(controls(w).HexOut[Window1::Right]->text(), rightHex);
    QCOMPARE(controls(w).panels[Window1::Left]->fill(), QColor("#" + leftHex));
    QCOMPARE(controls(w).panels[Window1::Right]->fill(), QColor("#" + rightHex));
    // Each panel holds the same three components, so the same intensity.
    QCOMPARE(
        controls(w).Intensity[Window1::Left]->text(), controls(w).Intensity[Window1::Top]->text());
    QCOMPARE(
        controls(w).Intensity[Window1::Right]->text(), controls(w).Intensity[Window1::Top]->text());
}

void tst_ColorModes::automaticFollowsEveryTopSliderMove()
{
    setTop(10, 20, 30);
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QCOMPARE(texts(Window1::Left), (QStringList {"30", "10", "20"}));
    QCOMPARE(texts(Window1::Right), (QStringList {"20", "30", "10"}));
    controls(w).Slider[1]->setFocus();
    QTest::keyClick(controls(w).Slider[1], Qt::Key_PageUp);
    QCOMPARE(texts(Window1::Left), (QStringList {"30", "10", "40"}));
    QCOMPARE(texts(Window1::Right), (QStringList {"40", "30", "10"}));
    QCOMPARE(controls(w).Slider[5]->value(), 40);
    QCOMPARE(controls(w).Slider[6]->value(), 40);
}

void tst_ColorModes::enabledStates()
{
    const auto verifyEnabled = [this](bool lowerEnabled) {
        for (int n = 0; n < 9; ++n) {
            const bool expected = n < 3 || lowerEnabled;
            QCOMPARE(controls(w).Slider[n]->isEnabled(), expected);
            QCOMPARE(controls(w).EditField[n]->isEnabled(), expected);
        }
        for (QLineEdit *hexIn : controls(w).HexIn)
            QVERIFY(hexIn->isEnabled());
    };
    verifyEnabled(true);
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    verifyEnabled(false);
    QTest::mouseClick(controls(w).Manual, Qt::LeftButton);
    verifyEnabled(true);
}

void tst_ColorModes::backToManualKeepsTheColors()
{
    controls(w).EditField[3]->setText("99");
    setTop(255, 128, 0);
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QCOMPARE(texts(Window1::Left), (QStringList {"0", "255", "128"}));
    QTest::mouseClick(controls(w).Manual, Qt::LeftButton);
    QCOMPARE(texts(Window1::Left), (QStringList {"0", "255", "128"}));
    QCOMPARE(texts(Window1::Right), (QStringList {"128", "0", "255"}));
    // Top moves alone again.
    controls(w).EditField[0]->setText("1");
    QCOMPARE(texts(Window1::Left), (QStringList {"0", "255", "128"}));
}

void tst_ColorModes::aTopTextThatMovesNoSliderRecomputesNothing()
{
    setTop(7, 0, 0);
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QCOMPARE(controls(w).EditField[4]->text(), QStringLiteral("7"));
    controls(w).EditField[4]->setText("9"); // as if typed into Left's Hex In since
    QGuiApplication::clipboard()->setText("007");
    controls(w).EditField[0]->setFocus();
    controls(w).EditField[0]->selectAll();
    QTest::keySequence(controls(w).EditField[0], QKeySequence::Paste);
    QCOMPARE(controls(w).EditField[0]->text(), QStringLiteral("007"));
    QCOMPARE(controls(w).EditField[4]->text(), QStringLiteral("9"));
}

void tst_ColorModes::lowerHexInStillWorksInAutomaticUntilTopMoves()
{
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QLineEdit *leftHexIn = controls(w).HexIn[Window1::Left];
    leftHexIn->setFocus();
    leftHexIn->selectAll();
    QTest::keyClicks(leftHexIn, "102030");
    QCOMPARE(texts(Window1::Left), (QStringList {"16", "32", "48"}));
    controls(w).EditField[0]->setText("50");
    QCOMPARE(texts(Window1::Left), (QStringList {"0", "50", "0"}));
}

QTEST_MAIN(tst_ColorModes)
#include "tst_colormodes.moc"
