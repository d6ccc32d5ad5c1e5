// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/aboutbox.h"
#include "about/reference.h"
#include "help/help.h"
#include "mainwindow/colorpanel.h"
#include "mainwindow/window1.h"
#include "support/mainwindowcontrols.h"
#include "support/testenvironment.h"
#include "update/selftest.h"
#include "update/updatewindow.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tintara;

namespace {

// One visited accessibility node, flattened: what walk reads from the node's interface, plus its
// parent's role, which isContainer needs to recognise the frame in a table's header corner.
struct Node
{
    QString path; // role and object name of each step from the window down, for messages
    QAccessible::Role role;
    QString name;
    QString description;
    int children;
    QString objectName;
    // False when the interface has no QObject behind it, as with the table header corner.
    bool hasObject;
    QAccessible::Role parentRole;
};

// The enum key of a role, such as "Graphic" for QAccessible::Graphic, looked up through Qt's
// meta-enum.
QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Depth-first and pre-order: each node is appended before its children, with its path extended by
// " > " and its own role passed down as the children's parentRole. A null or invalid interface is
// skipped along with everything under it.
void walk(QAccessibleInterface *node, const QString &path, QList<Node> &nodes,
    QAccessible::Role parentRole = QAccessible::NoRole)
{
    if (!node || !node->isValid())
        return;
    // object() can be null, so the object name joins the step, such as "PushButton PushButton1",
    // only when an object exists and its name is set.
    QObject *object = node->object();
    const QString step = roleName(node->role())
        + (object && !object->objectName().isEmpty() ? QLatin1Char(' ') + object->objectName()
                                                     : QString());
    const QString here = path.isEmpty() ? step : path + QStringLiteral(" > ") + step;
    nodes.append({here, node->role(), node->text(QAccessible::Name),
        node->text(QAccessible::Description), node->childCount(),
        object ? object->objectName() : QString(), object != nullptr, parentRole});
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), here, nodes, node->role());
}

// The window's whole accessibility tree; its menu bar's menus are children of their titles.
QList<Node> accessibilityTree(QWidget *window)
{
    QList<Node> nodes;
    walk(QAccessible::queryAccessibleInterface(window), {}, nodes);
    return nodes;
}

// What a screen reader passes over: frames that hold other controls, the frames Qt builds into
// its own widgets (a scroll area's viewport, the corner of a table's headers, which is no
// widget), and separators. A frame of ours that holds nothing
// is a control drawn by hand and needs a name like any other.
bool isContainer(const Node &node)
{
    if (node.role == QAccessible::Separator || node.role == QAccessible::Whitespace)
        return true;
    const bool frame = node.role == QAccessible::Client || node.role == QAccessible::Pane
        || node.role == QAccessible::LayeredPane;
    if (frame && node.parentRole == QAccessible::Table && !node.hasObject)
        return true;
    return frame && (node.children > 0 || node.objectName.startsWith(QLatin1String("qt_")));
}

} // namespace

// Every control of every window can be told apart by a screen reader: each has an accessible
// name that says what it is, read through Qt's accessibility interface as assistive technology
// reads it.
class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void namesSayWhatAControlIs_data();
    void namesSayWhatAControlIs();
    void valueLabelsReadTheirValue();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void tst_Accessibility::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void tst_Accessibility::cleanup()
{
    // Deleting existing() does nothing when no update window is open, since deleting a null
    // pointer is a no-op.
    delete updateWindow::existing();
    m_env.reset();
}

void tst_Accessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("fewestControls");
    // The least number of named nodes each tree must have, so that a walk that stopped early
    // cannot pass: the main window alone has 151 controls besides its menus.
    QTest::newRow("main window") << QStringLiteral("Window1") << 151;
    QTest::newRow("help") << QStringLiteral("Help") << 2;
    QTest::newRow("about box") << QStringLiteral("AboutBox") << 7;
    QTest::newRow("internet references") << QStringLiteral("Reference") << 4;
    QTest::newRow("self test") << QStringLiteral("selfTest") << 3;
    QTest::newRow("update") << QStringLiteral("updateWindow") << 3;
    QTest::newRow("scheme preview") << QStringLiteral("SchemePreview") << 14;
    QTest::newRow("scheme preview on its page") << QStringLiteral("SchemePreviewInterface") << 15;
    QTest::newRow("scheme preview on a photo") << QStringLiteral("SchemePreviewPhoto") << 22;
    QTest::newRow("suggest schemes") << QStringLiteral("SuggestWindow") << 20;
    // 44 swatches, and the grid's 121 cells and 22 headers.
    QTest::newRow("color scales") << QStringLiteral("ScalesWindow") << 190;
    QTest::newRow("colors from picture") << QStringLiteral("ColorsFromPicture") << 10;
    QTest::newRow("scheme preview with paints") << QStringLiteral("SchemePreviewPaints") << 20;
    QTest::newRow("fan decks") << QStringLiteral("FanDecks") << 4;
}

// Nodes with a non-blank name count toward the minimum. Unnamed nodes fail unless isContainer
// excuses them. A name of only spaces counts as unnamed.
void tst_Accessibility::everyControlIsNamed()
{
    QFETCH(QString, window);
    QFETCH(int, fewestControls);
    const QList<Node> nodes = accessibilityTree(TestEnvironment::windowNamed(window));
    QStringList unnamed;
    int named = 0;
    for (const Node &node : nodes) {
        if (!node.name.trimmed().isEmpty())
            ++named;
        else if (!isContainer(node))
            unnamed << node.path;
    }
    // Every unnamed path is printed before the check fails, so one run lists all of them and not
    // just the first.
    for (const QString &path : std::as_const(unnamed))
        qWarning("unnamed: %s", qPrintable(path));
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("%1 unnamed").arg(unnamed.size())));
    // A tree that is fully named but smaller than the row's minimum still fails, with the count as
    // its message.
    QVERIFY2(named >= fewestControls, qPrintable(QString::number(named)));
}

// Names are compared exactly. Rows marked described also require a non-empty accessible
// description.
void tst_Accessibility::namesSayWhatAControlIs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("described");

    // Adds a row titled by window and control, such as "Window1 Rtop"; described defaults to
    // false.
    const auto row
        = [](const char *window, const char *control, const char *name, bool described = false) {
              QTest::addRow("%s %s", window, control)
                  << QString::fromLatin1(window) << QString::fromLatin1(control)
                  << QString::fromLatin1(name) << described;
          };
    row("Window1", "Rtop", "Top color panel", true);
    row("Window1", "Rleft", "Left color panel", true);
    row("Window1", "Rright", "Right color panel", true);
    row("Window1", "RoundRectangle1", "Swatch 1", true);
    row("Window1", "RoundRectangle4", "Swatch 4", true);
    row("Window1", "Slider1", "Top red slider");
    row("Window1", "Slider5", "Left green slider");
    row("Window1", "Slider9", "Right blue slider");
    row("Window1", "EditField1", "Top red value", true);
    row("Window1", "EditField6", "Left blue value", true);
    row("Window1", "EditField8", "Right green value", true);
    row("Window1", "EditField33", "Top Hex In", true);
    row("Window1", "EditField35", "Right Hex In", true);
    row("Window1", "EditField19", "Top Hex Out", true);
    row("Window1", "EditField20", "Left Hex Out", true);
    row("Window1", "EditField24", "Top used for", true);
    row("Window1", "EditField26", "Right used for", true);
    row("Window1", "RadioButton51", "Scheme 1");
    row("Window1", "RadioButton53", "Scheme 3");
    row("Window1", "RadioButton78", "Scheme 28");
    row("Window1", "EditField53", "Scheme 3 name");
    row("Window1", "EditField78", "Scheme 28 name");
    row("Window1", "StaticText27", "Scheme 3 number");
    row("Window1", "TabPanel1", "Color scheme choices");
    row("Window1", "Manual", "Manual", true);
    row("Window1", "Complement", "Automatic", true);
    row("Window1", "Blend", "Blend L/R", true);
    row("Window1", "PushButton1", "Save Scheme", true);
    row("Window1", "Kagi", "Support Quillfen", true);
    row("Help", "TextArea1", "Help text");
    row("AboutBox", "PushButton1", "Email Author", true);
    row("Reference", "PushButton1", "Reference 1", true);
    row("Reference", "PushButton4", "Reference 3", true);
    row("selfTest", "PushButton1", "Check for Updates");
    row("updateWindow", "ProgressBar1", "Update check progress");
    row("updateWindow", "PushButton1", "Cancel", true);
    row("SchemePreview", "SavePicture", "Save Picture...", true);
    row("SchemePreview", "Drawing", "Scheme drawing", true);
    row("SchemePreview", "Arrangement 1", "Arrangement 1", true);
    row("SchemePreview", "Arrangement 6", "Arrangement 6", true);
    row("SchemePreview", "Check", "Check", true);
    // These names are computed from the current colors. The expected texts match three equal
    // colors, #000000 each, as the History 1 row shows: a contrast of 1.00 to 1 and LRV
    // differences of 0.0.
    row("SchemePreview", "TopLeftContrast",
        "Text contrast of Top and Left: 1.00 to 1, too low for text");
    row("SchemePreview", "SummarySurfaces",
        "As adjacent surfaces (LRV difference 30): too close: Top and Left (0.0), Top and Right "
        "(0.0), Left and Right (0.0)");
    row("SchemePreview", "RightOklch", "Right in Oklch: lightness 0.00, chroma 0.00, no hue");
    row("SchemePreview", "CopyReport", "Copy Report", true);
    row("SchemePreview", "History", "Color history", true);
    row("SchemePreview", "History 1", "#000000, #000000, #000000", true);
    row("SchemePreview", "AutomaticWheel", "Automatic mode: Color wheel");
    row("SchemePreviewInterface", "UseScales", "Use Color Scales", true);
    row("SchemePreviewPhoto", "OpenPhoto", "Open Photo...", true);
    row("SchemePreviewPhoto", "Photo", "Room photo", true);
    row("SchemePreviewPhoto", "BrushTop", "Top", true);
    row("SchemePreviewPhoto", "BrushKeep", "Keep", true);
    row("SchemePreviewPhoto", "BrushSize", "Brush size", true);
    row("SchemePreviewPhoto", "UndoStroke", "Undo Stroke", true);
    row("SchemePreviewPhoto", "ClearMarks", "Clear Marks", true);
    row("SuggestWindow", "LockTop", "Lock Top", true);
    // A choice reads as its current item, labelled by its label.
    row("SuggestWindow", "Harmony", "Any", true);
    row("SuggestWindow", "TopRightContrast", "None");
    row("SuggestWindow", "LeftRightLrv", "Left and Right differ by LRV 30 or more");
    row("SuggestWindow", "ColorBlindSafe", "Distinct for color-blind eyes", true);
    row("SuggestWindow", "Suggestion 1", "Suggestion 1", true);
    row("SuggestWindow", "Suggestion 12", "Suggestion 12", true);
    row("SuggestWindow", "More", "More", true);
    row("ScalesWindow", "Background", "White", true);
    row("ScalesWindow", "BackgroundHex", "Background hex", true);
    row("ScalesWindow", "Top 50", "Top 50", true);
    row("ScalesWindow", "Neutral 950", "Neutral 950", true);
    row("ScalesWindow", "Grid", "Contrast grid", true);
}

void tst_Accessibility::namesSayWhatAControlIs()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, described);
    // The control is found by object name among all the window's descendants, not only its direct
    // children.
    auto *widget = TestEnvironment::windowNamed(window)->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    QCOMPARE(node->text(QAccessible::Name), name);
    if (described)
        QVERIFY2(!node->text(QAccessible::Description).isEmpty(), "no description");
}

// A label that shows a value keeps the value as its name, so the reader reads the current value,
// and says in its description what the value is.
void tst_Accessibility::valueLabelsReadTheirValue()
{
    Window1 *window = m_env->openMainWindow();
    // Typing 255 into the top red field gives the intensity label a value other than 0. Without
    // it, the name check could pass on a label that was never updated.
    controls(window).EditField[0]->setText(QStringLiteral("255"));
    QAccessibleInterface *intensity
        = QAccessible::queryAccessibleInterface(controls(window).Intensity[0]);
    QCOMPARE(intensity->text(QAccessible::Name), controls(window).Intensity[0]->text());
    QVERIFY(intensity->text(QAccessible::Name) != QLatin1String("0"));
    QCOMPARE(intensity->text(QAccessible::Description), QStringLiteral("Top intensity in percent"));
    // A panel is read as a picture whose value is its color.
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(controls(window).panels[0]);
    QCOMPARE(panel->role(), QAccessible::Graphic);
    // The panel's value follows the red 255 typed above.
    QCOMPARE(panel->text(QAccessible::Value), QStringLiteral("#FF0000"));

    // The About box and the self test window show the version in different labels, StaticText4 and
    // StaticText2. Both must be named by the short version and described with the long version's
    // text after its first space.
    for (QWidget *versionWindow : {static_cast<QWidget *>(AboutBox::instance()),
             static_cast<QWidget *>(selfTest::instance())}) {
        versionWindow->show();
        auto *version = versionWindow->findChild<QLabel *>(
            versionWindow == AboutBox::instance() ? "StaticText4" : "StaticText2");
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(version);
        QCOMPARE(label->text(QAccessible::Name), App::ShortVersion());
        QCOMPARE(label->text(QAccessible::Description),
            QStringLiteral("Version of Tintara, built for ")
                + App::LongVersion().section(QLatin1Char(' '), 1));
    }
}

// QTEST_MAIN supplies main with a QApplication. The moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
