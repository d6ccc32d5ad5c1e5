// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/colorpanel.h"
#include "mainwindow/module1.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"

#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

using tintara::ColorPanel;
using tintara::Window1;

// Clicks open the color chooser; Control-drags carry colors between panels and swatches.
class tst_ColorPicking : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a new environment and a newly opened window, so every field starts at "0",
    // every panel black and every swatch white.
    void init();
    void cleanup();

    void chooserOnAPanel_data();
    void chooserOnAPanel();
    void chooserOnTopInAutomaticKeepsTheMode();
    void chooserOnASwatch_data();
    void chooserOnASwatch();
    void controlDragFollowsTheDesktop_data();
    void controlDragFollowsTheDesktop();
    void colorText_data();
    void colorText();
    void dropChangesTheFillAlone_data();
    void dropChangesTheFillAlone();
    void afterADropTheChooserStartsAtTheFields();
    void aDropWithoutTheColorTypeChangesNothing();
    void swatchesStartWhiteAtEveryLaunch();

private:
    // Indices 0 to 2 are the Top, Left and Right panels, in the order of Window1::Top, Left and
    // Right. Indices from 3 up are swatches, so control(5) is RoundRectangle[2], the third swatch.
    ColorPanel *control(int n) const
    {
        return n < 3 ? controls(w).panels[n] : controls(w).RoundRectangle[n - 3];
    }
    // A panel's three fields start at 3 * panel, so Left (1) reads EditField[3], [4] and [5]. The
    // texts are returned as they stand, unparsed.
    QStringList values(int panel) const
    {
        return {controls(w).EditField[3 * panel]->text(),
            controls(w).EditField[3 * panel + 1]->text(),
            controls(w).EditField[3 * panel + 2]->text()};
    }
    /** Delivers a drop as the platform's drag loop would: enter, then drop. */
    bool drop(ColorPanel *target, QMimeData *data);

    std::unique_ptr<TestEnvironment> m_env;
    Window1 *w = nullptr;
};

void tst_ColorPicking::init()
{
    m_env = std::make_unique<TestEnvironment>();
    w = m_env->openMainWindow();
}

void tst_ColorPicking::cleanup()
{
    m_env.reset();
}

// The helper takes ownership of data and deletes it on both paths, so a caller must not touch the
// pointer afterwards. (5, 5) is in the target's own coordinates.
bool tst_ColorPicking::drop(ColorPanel *target, QMimeData *data)
{
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The target refused the drag enter, so no drop is sent and the false result lets a test check
    // the refusal.
    if (!enter.isAccepted()) {
        delete data;
        return false;
    }
    QDropEvent dropEvent(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
    // sendEvent delivers synchronously and the events only point at data, so it can be deleted
    // once both have run.
    delete data;
    return true;
}

// Leaving chosenColors empty makes the platform's chooser come back cancelled. Every row expects
// Manual afterwards, so choosing on any panel ends in Manual mode, even a cancel in Automatic.
void tst_ColorPicking::chooserOnAPanel_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("manualAfterwards");
    QTest::newRow("Top, OK") << 0 << false << false << true;
    QTest::newRow("Top, Cancel") << 0 << false << true << true;
    QTest::newRow("Left in Automatic, OK") << 1 << true << false << true;
    QTest::newRow("Left in Automatic, Cancel stays Manual") << 1 << true << true << true;
    QTest::newRow("Right in Automatic, OK") << 2 << true << false << true;
}

// Top becomes (18, 52, 86). In the Automatic rows the click on Complement also derives Left and
// Right from it, so the chooser's start color is read from whichever panel is clicked.
void tst_ColorPicking::chooserOnAPanel()
{
    QFETCH(int, panel);
    QFETCH(bool, automatic);
    QFETCH(bool, cancel);
    QFETCH(bool, manualAfterwards);
    controls(w).EditField[0]->setText("18");
    controls(w).EditField[1]->setText("52");
    controls(w).EditField[2]->setText("86");
    if (automatic)
        QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    const QStringList before = values(panel);
    // The start color comes from the panel's fields, so the chooser must open at what the fields
    // show.
    const QColor start(before[0].toInt(), before[1].toInt(), before[2].toInt());
    if (!cancel)
        m_env->platform.chosenColors << QColor(200, 150, 100);
    QTest::mouseClick(control(panel), Qt::LeftButton);
    // Exactly one platform call: the start color as lower-case #rrggbb plus the dialog title.
    QCOMPARE(m_env->platform.calls,
        QStringList {QStringLiteral("chooseColor %1 Select a Color").arg(start.name())});
    QCOMPARE(values(panel), cancel ? before : (QStringList {"200", "150", "100"}));
    // On cancel the fill must still equal the untouched fields. On OK both fields and fill take
    // the chosen color.
    QCOMPARE(control(panel)->fill(), cancel ? start : QColor(200, 150, 100));
    QCOMPARE(controls(w).Manual->isChecked(), manualAfterwards);
}

// Unlike a chooser on Left or Right, one on Top in Automatic keeps the mode and rederives the
// sides. From Top (255, 128, 0), Left is (blue, red, green) = (0, 255, 128) and Right is (green,
// blue, red) = (128, 0, 255). Module1::C also holds the chosen color.
void tst_ColorPicking::chooserOnTopInAutomaticKeepsTheMode()
{
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    m_env->platform.chosenColors << QColor(255, 128, 0);
    QTest::mouseClick(controls(w).panels[Window1::Top], Qt::LeftButton);
    QVERIFY(controls(w).Complement->isChecked());
    QCOMPARE(values(Window1::Top), (QStringList {"255", "128", "0"}));
    QCOMPARE(values(Window1::Left), (QStringList {"0", "255", "128"}));
    QCOMPARE(values(Window1::Right), (QStringList {"128", "0", "255"}));
    QCOMPARE(tintara::Module1::C, QColor(255, 128, 0));
}

void tst_ColorPicking::chooserOnASwatch_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("OK") << false;
    QTest::newRow("Cancel") << true;
}

// The swatch's chooser starts from its white fill. Whether OK or Cancel, the mode and all nine
// fields stay as Automatic left them from an all-zero Top.
void tst_ColorPicking::chooserOnASwatch()
{
    QFETCH(bool, cancel);
    QTest::mouseClick(controls(w).Complement, Qt::LeftButton);
    if (!cancel)
        m_env->platform.chosenColors << QColor(1, 2, 3);
    ColorPanel *swatch = controls(w).RoundRectangle[3];
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(m_env->platform.calls, QStringList {"chooseColor #ffffff Select a Color"});
    QCOMPARE(swatch->fill(), cancel ? QColor(Qt::white) : QColor(1, 2, 3));
    QVERIFY2(controls(w).Complement->isChecked(), "a swatch does not touch the mode");
    for (int panel = 0; panel < 3; ++panel)
        QCOMPARE(values(panel), (QStringList {"0", "0", "0"}));
}

// controlKey is what the fake platform reports for the physical Control key, separate from the
// event's modifiers. The Linux row with Meta but no Control shows that Meta alone starts nothing
// off macOS.
void tst_ColorPicking::controlDragFollowsTheDesktop_data()
{
    QTest::addColumn<tintara::Desktop>("desktop");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("controlKey"); // what the platform says of the physical Control key
    QTest::addColumn<QString>("outcome"); // "drag", "chooser" or "nothing"
    using tintara::Desktop;
    // macOS delivers a Control-click as a right-button press, with Control called Meta.
    QTest::newRow("macOS Control-click")
        << Desktop::MacOS << Qt::RightButton << Qt::KeyboardModifiers(Qt::MetaModifier) << true
        << "drag";
    QTest::newRow("macOS click") << Desktop::MacOS << Qt::LeftButton << Qt::KeyboardModifiers()
                                 << false << "chooser";
    QTest::newRow("macOS secondary click")
        << Desktop::MacOS << Qt::RightButton << Qt::KeyboardModifiers() << false << "nothing";
    QTest::newRow("Linux Control-click")
        << Desktop::Linux << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << true
        << "drag";
    QTest::newRow("Linux click") << Desktop::Linux << Qt::LeftButton << Qt::KeyboardModifiers()
                                 << false << "chooser";
    QTest::newRow("Linux right button with Meta")
        << Desktop::Linux << Qt::RightButton << Qt::KeyboardModifiers(Qt::MetaModifier) << false
        << "nothing";
    QTest::newRow("Windows Control-click")
        << Desktop::Windows << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << true
        << "drag";
}

// Each desktop's own event sequence for a Control-click starts a color drag from a panel; a
// plain click opens the chooser, a secondary click does nothing.
void tst_ColorPicking::controlDragFollowsTheDesktop()
{
    // 171 is 0xAB, which gives the expected drag text &h00AB0000 and the chooser start #ab0000.
    QFETCH(tintara::Desktop, desktop);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, controlKey);
    QFETCH(QString, outcome);
    m_env->platform.desktopKind = desktop;
    m_env->platform.controlKey = controlKey;
    controls(w).EditField[0]->setText("171");
    ColorPanel *top = control(Window1::Top);
    QTest::mousePress(top, button, modifiers);
    QTest::mouseRelease(top, button, modifiers);

    // The drag object stays until the events after the drag have run.
    auto *drag = top->findChild<QDrag *>();
    // Only the drag rows may leave a QDrag parented to the panel.
    QCOMPARE(drag != nullptr, outcome == QLatin1String("drag"));
    if (drag)
        QCOMPARE(drag->mimeData()->data(ColorPanel::DragType), QByteArray("&h00AB0000"));
    const QStringList chooser {QStringLiteral("chooseColor #ab0000 Select a Color")};
    // The chooser rows expect one call; the drag and nothing rows expect no platform call at all.
    QCOMPARE(m_env->platform.calls, outcome == QLatin1String("chooser") ? chooser : QStringList());
}

void tst_ColorPicking::colorText_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("black") << QColor(0, 0, 0) << QByteArray("&h00000000");
    QTest::newRow("white") << QColor(255, 255, 255) << QByteArray("&h00FFFFFF");
    QTest::newRow("mixed") << QColor(1, 0xAB, 0x10) << QByteArray("&h0001AB10");
}

// The text is always ten bytes: "&h00" then red, green and blue as two upper-case hex digits each,
// so (1, 0xAB, 0x10) gives &h0001AB10.
void tst_ColorPicking::colorText()
{
    QFETCH(QColor, color);
    QFETCH(QByteArray, text);
    QCOMPARE(Window1::colorText(color), text);
    QCOMPARE(Window1::colorText(color).size(), 10);
}

// Indices go through control(), so 5 is the third swatch and 3 is the first one, which the test
// has set to (9, 8, 7). The last row drops Top onto itself.
void tst_ColorPicking::dropChangesTheFillAlone_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::newRow("Top to swatch 3") << 0 << 5;
    QTest::newRow("swatch to Left") << 3 << 1;
    QTest::newRow("Left to Top") << 1 << 0;
    QTest::newRow("Top onto itself") << 0 << 0;
}

void tst_ColorPicking::dropChangesTheFillAlone()
{
    QFETCH(int, source);
    QFETCH(int, target);
    // Top becomes (250, 100, 0) before switching to Automatic.
    controls(w).EditField[0]->setText("250");
    controls(w).EditField[1]->setText("100");
    QTest::mouseClick(
        controls(w).Complement, Qt::LeftButton); // Left (0, 250, 100), Right (100, 0, 250)
    m_env->platform.chosenColors << QColor(9, 8, 7);
    QTest::mouseClick(controls(w).RoundRectangle[0], Qt::LeftButton);
    // The chooser call for the swatch is cleared, so the check below sees only what the drop
    // caused.
    m_env->platform.calls.clear();

    const QColor carried = control(source)->fill();
    QStringList fieldsBefore;
    for (QLineEdit *field : controls(w).EditField)
        fieldsBefore << field->text();
    const QStringList hexOutBefore {controls(w).HexOut[0]->text(), controls(w).HexOut[1]->text(),
        controls(w).HexOut[2]->text()};
    // dragData() makes new mime data from the source's fill; drop() takes and deletes it.
    QVERIFY(drop(control(target), control(source)->dragData()));
    QCOMPARE(control(target)->fill(), carried);
    QStringList fieldsAfter;
    for (QLineEdit *field : controls(w).EditField)
        fieldsAfter << field->text();
    // A drop repaints only the target's fill: fields, hex-out texts, mode and platform calls all
    // stay as they were.
    QCOMPARE(fieldsAfter, fieldsBefore);
    QCOMPARE((QStringList {controls(w).HexOut[0]->text(), controls(w).HexOut[1]->text(),
                 controls(w).HexOut[2]->text()}),
        hexOutBefore);
    QVERIFY(controls(w).Complement->isChecked());
    QVERIFY(m_env->platform.calls.isEmpty());

    // The next change of Top repaints every panel from its fields again.
    if (target < 3) {
        controls(w).EditField[2]->setText("1");
        QCOMPARE(control(target)->fill(),
            QColor(controls(w).EditField[3 * target]->text().toInt(),
                controls(w).EditField[3 * target + 1]->text().toInt(),
                controls(w).EditField[3 * target + 2]->text().toInt()));
    }
}

void tst_ColorPicking::afterADropTheChooserStartsAtTheFields()
{
    // 16 is 0x10, hence the chooser's start #100000 at the end.
    controls(w).EditField[0]->setText("16");
    QVERIFY(drop(controls(w).panels[Window1::Top], control(3)->dragData())); // a white swatch
    QCOMPARE(controls(w).panels[Window1::Top]->fill(), QColor(Qt::white));
    // A Control-drag from the panel carries the color it shows.
    std::unique_ptr<QMimeData> data(control(0)->dragData());
    // After the drop, Top's fill is white while its fields still say (16, 0, 0). The drag data
    // follows the fill, but the chooser below follows the fields.
    QCOMPARE(data->data(ColorPanel::DragType), QByteArray("&h00FFFFFF"));
    QTest::mouseClick(controls(w).panels[Window1::Top], Qt::LeftButton);
    QCOMPARE(m_env->platform.calls, QStringList {"chooseColor #100000 Select a Color"});
}

void tst_ColorPicking::aDropWithoutTheColorTypeChangesNothing()
{
    // The data carries only plain text; it is built on the heap because drop() deletes it.
    auto *data = new QMimeData;
    data->setText("&h00FF0000");
    QVERIFY2(!drop(controls(w).RoundRectangle[0], data), "only the private color type is taken");
    QCOMPARE(controls(w).RoundRectangle[0]->fill(), QColor(Qt::white));
    // Even dropped without being asked first, other data changes nothing.
    QMimeData other;
    other.setText("&h00FF0000");
    QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(controls(w).panels[Window1::Top], &dropEvent);
    // Top keeps its starting black.
    QCOMPARE(controls(w).panels[Window1::Top]->fill(), QColor(Qt::black));
}

void tst_ColorPicking::swatchesStartWhiteAtEveryLaunch()
{
    m_env->platform.chosenColors << QColor(5, 5, 5);
    QTest::mouseClick(controls(w).RoundRectangle[5], Qt::LeftButton);
    QCOMPARE(controls(w).RoundRectangle[5]->fill(), QColor(5, 5, 5));
    w->close();
    // Running deferred deletes destroys the closed window before a new one opens, so its swatches
    // cannot carry over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = m_env->openMainWindow();
    for (ColorPanel *swatch : controls(w).RoundRectangle)
        QCOMPARE(swatch->fill(), QColor(Qt::white));
}

QTEST_MAIN(tst_ColorPicking)
#include "tst_colorpicking.moc"
