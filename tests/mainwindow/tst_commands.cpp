// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

using tintara::Window1;

using Color = std::array<int, 3>;

// "Blend L/R", and the two Swap commands that swap in Manual mode and rotate in Automatic mode.
class tst_Commands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void blend_data();
    void blend();
    void blendFromAutomaticSwitchesToManualFirst();
    void blendTwiceChangesNothingMore();
    void swapInManualMode();
    void rotateInAutomaticMode_data();
    void rotateInAutomaticMode();
    void secondSwapAfterARotationSwaps();
    void swapMovesTextsAsTheyStandAndNothingElse();

private:
    void setPanel(int panel, Color color)
    {
        for (int c = 0; c < 3; ++c)
            controls(w).EditField[3 * panel + c]->setText(QString::number(color[c]));
    }
    // Each channel is parsed with toInt, so "007" reads as 7. The {-1} and {-2} results make a
    // failing QCOMPARE show whether the slider or the fill lagged behind the field.
    Color panel(int panel) const
    {
        Color color;
        for (int c = 0; c < 3; ++c) {
            color[c] = controls(w).EditField[3 * panel + c]->text().toInt();
            if (controls(w).Slider[3 * panel + c]->value() != color[c])
                return {-1, -1, -1}; // the slider did not follow
        }
        if (controls(w).panels[panel]->fill() != QColor(color[0], color[1], color[2]))
            return {-2, -2, -2}; // the fill did not follow
        return color;
    }
    // Qt's ControlModifier is the Command key on macOS, which is why the rows speak of Cmd+L and
    // Cmd+R.
    void press(Qt::Key key) { QTest::keyClick(w, key, Qt::ControlModifier); }

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

void tst_Commands::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_Commands::cleanup()
{
    m_env.reset();
}

// Top is Left plus Right per channel. When the largest sum passes 255, every channel is scaled so
// that sum becomes 255. For example, sums (400, 100, 0) scale by 255/400 to (255, 63.75, 0), which
// rounds to (255, 64, 0). Sums (510, 254, 100) halve to (255, 127, 50).
void tst_Commands::blend_data()
{
    QTest::addColumn<Color>("left");
    QTest::addColumn<Color>("right");
    QTest::addColumn<Color>("top");
    QTest::newRow("no scaling") << Color {120, 60, 30} << Color {100, 40, 20}
                                << Color {220, 100, 50};
    QTest::newRow("largest sum exactly 255")
        << Color {200, 0, 0} << Color {55, 10, 0} << Color {255, 10, 0};
    QTest::newRow("factor 0.5") << Color {255, 127, 50} << Color {255, 127, 50}
                                << Color {255, 127, 50};
    QTest::newRow("largest sum 400 still gives 255")
        << Color {200, 100, 0} << Color {200, 0, 0} << Color {255, 64, 0};
    QTest::newRow("both white") << Color {255, 255, 255} << Color {255, 255, 255}
                                << Color {255, 255, 255};
    QTest::newRow("both black") << Color {0, 0, 0} << Color {0, 0, 0} << Color {0, 0, 0};
    QTest::newRow("red and blue make magenta")
        << Color {255, 0, 0} << Color {0, 0, 255} << Color {255, 0, 255};
}

// Top's (1, 2, 3) is overwritten. Blend ends unchecked, so it acts as a command, not a lasting
// mode, and Left and Right keep their colors.
void tst_Commands::blend()
{
    QFETCH(Color, left);
    QFETCH(Color, right);
    QFETCH(Color, top);
    setPanel(Window1::Top, {1, 2, 3});
    setPanel(Window1::Left, left);
    setPanel(Window1::Right, right);
    QTest::mouseClick(controls(w).Blend, Qt::LeftButton);
    QCOMPARE(panel(Window1::Top), top);
    QCOMPARE(panel(Window1::Left), left);
    QCOMPARE(panel(Window1::Right), right);
    QVERIFY(!controls(w).Blend->isChecked());
    QVERIFY(controls(w).Manual->isChecked());
}

void tst_Commands::blendFromAutomaticSwitchesToManualFirst()
{
    setPanel(Window1::Top, {10, 20, 30});
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    // Left (30, 10, 20) + Right (20, 30, 10)
    QTest::mouseClick(controls(w).Blend, Qt::LeftButton);
    QVERIFY(controls(w).Manual->isChecked());
    // (30, 10, 20) + (20, 30, 10) = (50, 40, 30), which needs no scaling.
    QCOMPARE(panel(Window1::Top), (Color {50, 40, 30}));
    QCOMPARE(panel(Window1::Left), (Color {30, 10, 20}));
    QCOMPARE(panel(Window1::Right), (Color {20, 30, 10}));
    // Slider[0] is Top's red. Left stays put, which shows Automatic no longer derives the sides
    // after the blend.
    controls(w).Slider[0]->setValue(200);
    QCOMPARE(panel(Window1::Left), (Color {30, 10, 20}));
}

void tst_Commands::blendTwiceChangesNothingMore()
{
    setPanel(Window1::Left, {200, 100, 0});
    setPanel(Window1::Right, {200, 0, 0});
    QTest::mouseClick(controls(w).Blend, Qt::LeftButton);
    QTest::mouseClick(controls(w).Blend, Qt::LeftButton);
    // Left and Right are unchanged by the first blend, so the second recomputes the same Top.
    QCOMPARE(panel(Window1::Top), (Color {255, 64, 0}));
    QCOMPARE(panel(Window1::Left), (Color {200, 100, 0}));
}

// In Manual mode, Ctrl+L swaps Top and Left, a second Ctrl+L swaps them back, and Ctrl+R swaps Top
// and Right. The third panel stays untouched each time.
void tst_Commands::swapInManualMode()
{
    setPanel(Window1::Top, {10, 20, 30});
    setPanel(Window1::Left, {40, 50, 60});
    setPanel(Window1::Right, {70, 80, 90});
    press(Qt::Key_L);
    QCOMPARE(panel(Window1::Top), (Color {40, 50, 60}));
    QCOMPARE(panel(Window1::Left), (Color {10, 20, 30}));
    QCOMPARE(panel(Window1::Right), (Color {70, 80, 90}));
    press(Qt::Key_L);
    QCOMPARE(panel(Window1::Top), (Color {10, 20, 30}));
    QCOMPARE(panel(Window1::Left), (Color {40, 50, 60}));
    press(Qt::Key_R);
    QCOMPARE(panel(Window1::Top), (Color {70, 80, 90}));
    QCOMPARE(panel(Window1::Right), (Color {10, 20, 30}));
    QCOMPARE(panel(Window1::Left), (Color {40, 50, 60}));
    QVERIFY(controls(w).Manual->isChecked());
}

// The start is Top (10, 20, 30), Left (30, 10, 20), Right (20, 30, 10). With L, Top takes Left's
// color, Left takes Right's and Right takes Top's. R turns the other way.
void tst_Commands::rotateInAutomaticMode_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Color>("top");
    QTest::addColumn<Color>("left");
    QTest::addColumn<Color>("right");
    QTest::newRow("Cmd+L turns clockwise")
        << Qt::Key_L << Color {30, 10, 20} << Color {20, 30, 10} << Color {10, 20, 30};
    QTest::newRow("Cmd+R turns counter-clockwise")
        << Qt::Key_R << Color {20, 30, 10} << Color {10, 20, 30} << Color {30, 10, 20};
}

void tst_Commands::rotateInAutomaticMode()
{
    QFETCH(Qt::Key, key);
    QFETCH(Color, top);
    QFETCH(Color, left);
    QFETCH(Color, right);
    setPanel(Window1::Top, {10, 20, 30});
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    QCOMPARE(panel(Window1::Left), (Color {30, 10, 20}));
    QCOMPARE(panel(Window1::Right), (Color {20, 30, 10}));
    press(key);
    QCOMPARE(panel(Window1::Top), top);
    QCOMPARE(panel(Window1::Left), left);
    QCOMPARE(panel(Window1::Right), right);
    // A rotation leaves Automatic for Manual, and Left's green field (EditField[4]) is enabled
    // then.
    QVERIFY(controls(w).Manual->isChecked());
    QVERIFY(controls(w).EditField[4]->isEnabled());
}

// The first L rotates and switches to Manual, so the second is a plain swap. Top (30, 10, 20) and
// Left (20, 30, 10) trade places, and Right keeps (10, 20, 30).
void tst_Commands::secondSwapAfterARotationSwaps()
{
    setPanel(Window1::Top, {10, 20, 30});
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    press(Qt::Key_L);
    press(Qt::Key_L);
    QCOMPARE(panel(Window1::Top), (Color {20, 30, 10}));
    QCOMPARE(panel(Window1::Left), (Color {30, 10, 20}));
    QCOMPARE(panel(Window1::Right), (Color {10, 20, 30}));
}

void tst_Commands::swapMovesTextsAsTheyStandAndNothingElse()
{
    setPanel(Window1::Left, {7, 2, 3});
    // Setting Top's hex-in to ABCDEF sets Top to (171, 205, 239). Red is then set to 7, which is
    // why Left ends as (7, 205, 239) after the swap.
    controls(w).HexIn[Window1::Top]->setText("ABCDEF");
    controls(w).Comment[0]->setText("Walls");
    controls(w).Comment[1]->setText("Trim");
    controls(w).SchemeName[0]->setText("Kept");
    // An unnormalized text: the slider already stands at 7, so "007" stays as it is, and it
    // stays so in Left, whose red slider stands at 7 too.
    controls(w).EditField[0]->setText("7");
    controls(w).EditField[0]->setText("007");
    // The swap carries the field texts verbatim. Comments, hex-in and scheme names are not
    // swapped.
    press(Qt::Key_L);
    QCOMPARE(controls(w).EditField[3]->text(), QStringLiteral("007"));
    QCOMPARE(panel(Window1::Top), (Color {7, 2, 3}));
    QCOMPARE(panel(Window1::Left), (Color {7, 205, 239}));
    QCOMPARE(controls(w).Comment[0]->text(), QStringLiteral("Walls"));
    QCOMPARE(controls(w).Comment[1]->text(), QStringLiteral("Trim"));
    QCOMPARE(controls(w).HexIn[Window1::Top]->text(), QStringLiteral("ABCDEF"));
    QCOMPARE(controls(w).SchemeName[0]->text(), QStringLiteral("Kept"));
}

QTEST_MAIN(tst_Commands)
#include "tst_commands.moc"
