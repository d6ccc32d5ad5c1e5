// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color/harmony.h"
#include "color/rgb.h"
#include "library/schemelibrary.h"
#include "scheme/scheme.h"

#include <QMainWindow>

#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTimer;

namespace tintara {

class ColorPanel;

/**
 * The main window: three color panels with the controls that set them, the 28-scheme library
 * on four tab pages, the color modes, six swatches and "Save Scheme".
 *
 * The panel state lives in the controls. The value fields EditField1..9 are the reference; the
 * sliders, the panel fills, the hex texts, Hex Out, the Hex In backgrounds and the intensities
 * are derived from them by the handlers, which run whenever a control changes, whether the user
 * or the code changed it. Every control's objectName is its name in the design.
 *
 * The rest of the program sees the window as a Scheme: scheme() reads it, schemeChanged tells
 * when a user action has changed it, and the commands below change it.
 */
class Window1 : public QMainWindow
{
    Q_OBJECT
public:
    enum Panel { Top = 0, Left = 1, Right = 2 };

    Window1();
    ~Window1() override;

    /** The open main window, created (and opened) when there is none. */
    static Window1 *instance();
    /** The open main window or null. */
    static Window1 *existing();

    /**
     * What the window shows: the chosen scheme's name (empty before any choice), the colors the
     * three panels show and their "Used For" notes.
     */
    tintara::Scheme scheme() const;
    /** The scheme chosen last, 1..28; 0 before any choice. */
    int chosenScheme() const { return Scheme; }
    /** The library as it stands in memory. */
    const library::SchemeLibrary &library() const { return DataStore; }
    /**
     * The name of the control the last user action came from (a slider, a field, a button),
     * so that a run of steps on one control can be told apart; empty after a command.
     */
    QString actionOrigin() const;

    // Commands. Each is one user action: schemeChanged follows once if the scheme changed.
    /**
     * Swaps Top with Left or Right in Manual mode; in Automatic mode rotates the three colors
     * (clockwise for Left, counter-clockwise for Right). Either way Manual mode follows.
     */
    void swapWithTop(Role lower);
    /**
     * Puts colors into the panels as choosing a scheme does, Manual mode first; a panel without
     * a color keeps its own. The notes, the name and the library stay as they are.
     */
    void setColors(const std::array<std::optional<color::Rgb>, 3> &colors);
    /**
     * The panel a color pasted alone goes to: the one whose controls have the keyboard focus,
     * else the one under the mouse; nothing when neither is a panel's.
     */
    std::optional<Role> panelInFocus() const;
    /** Puts a scheme's colors and notes into the three panels, Manual mode first. */
    void showScheme(const tintara::Scheme &scheme);
    /**
     * Puts colors from elsewhere (an imported palette) into the panels, Manual mode first: each
     * given color and note to its panel, a name into the chosen scheme's name field. Nothing is
     * stored until Save Scheme.
     */
    void takeColors(const std::array<std::optional<color::Rgb>, 3> &colors,
        const std::array<std::optional<QString>, 3> &notes, const std::optional<QString> &name);

    /**
     * The wheel Automatic mode turns Top on. The color wheel is the mode as it always was; on
     * the artist's and the perceptual wheel a near-neutral Top has no hue to turn, and Left and
     * Right copy it. In Automatic mode Left and Right follow at once, as one user action.
     */
    void setAutomaticWheel(color::Wheel wheel);
    color::Wheel automaticWheel() const { return m_automaticWheel; }
    /**
     * Stores a scheme made elsewhere (`tintara --import`) as Save Scheme stores the panels: into
     * scheme number (1..28) of the library, its name into the list, and, when it is the chosen
     * scheme, into the panels too (one user action), so that the next Save Scheme keeps it; then
     * writes the library. The reason on one line when it did not reach the disk, or nothing; the
     * user hears of a failed write too, once the caller has had its answer.
     */
    std::optional<QString> storeScheme(int number, const tintara::Scheme::Row &row);

    // Methods, in the order the design declares them.
    void Initialize();
    /** Writes the library; false (after telling the user) when the file could not be written. */
    bool SaveData();
    void LoadData();
    void FillSchemes();
    void UpdateComplement();
    static QString DigToHex(QStringView text);
    void UpdateHexFields();
    static QString ConvertHex(QStringView text);
    void ResetKeyFields();
    void LoadNewData();
    void LoadOldData();

    /** The color text a Control-drag carries: "&h00RRGGBB". */
    static QByteArray colorText(const QColor &color);

    /**
     * Ends the program at a request from outside (a termination signal, the desktop session's
     * end), where nobody may be there to answer a question: writes the library once and exits,
     * 0 when it was written or needed no writing, 1 after saying on standard error why not.
     */
    void endNow();

signals:
    /**
     * The scheme the window shows has changed: once per user action that changed it, after its
     * whole cascade, never halfway through one.
     */
    void schemeChanged(const tintara::Scheme &scheme);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend void nameForAccessibility(Window1 &window);

    /**
     * One user action, from the handler the event loop called to the end of everything it set
     * off. Handlers nest (a slider's handler sets a field, whose handler sets the slider...);
     * only when the outermost one returns is the cascade over and the scheme whole again, and
     * only then does the window tell the rest of the program. The cascade itself runs exactly as
     * it would without.
     */
    class UserAction
    {
    public:
        /** origin: the control whose signal began the action; none for a command. */
        explicit UserAction(Window1 *window, const QObject *origin = nullptr)
            : m_window(window)
        {
            if (m_window->m_actionDepth++ == 0)
                m_window->m_actionOrigin = origin;
        }
        ~UserAction()
        {
            if (--m_window->m_actionDepth == 0)
                m_window->actionFinished();
        }
        UserAction(const UserAction &) = delete;
        UserAction &operator=(const UserAction &) = delete;

    private:
        Window1 *m_window;
    };
    /** The nine value-field texts a command writes, by panel; a panel without texts is left. */
    using PanelTexts = std::array<std::optional<std::array<QString, 3>>, 3>;

    // Building (window1controls.cpp).
    void buildControls();
    void buildSchemeList(QWidget *content);
    void setFocusOrder();
    void connectHandlers();

    // Handlers. A family of like controls shares one handler that takes the member's number.
    void SliderOpen(int n);
    void SliderValueChanged(int n);
    void EditFieldTextChange(int n);
    void HexInTextChange(Panel panel);
    void Manual_Action();
    void Complement_Action();
    /** The Automatic radio's tooltip and description name the wheel it turns on. */
    void describeAutomaticMode();
    void Blend_Action();
    void RadioButtonAction(int scheme);
    void TabPanel1_Change();
    void PageButtonAction(int page);
    void PushButton1_Action();
    void Timer1_Action();
    void Kagi_Action();
    /** Mouse down on a panel (0..2) or swatch (3..8); true after the chooser, false after a drag.
     */
    bool ColorMouseDown(int control, QPoint position);
    void ColorDropObject(int control, const QMimeData *data);
    bool FilePrintHelp_Action();
    void Event_Open();
    /** Writes the library and ends the program; false when the window stays open. */
    bool Event_Close();

    /** Sets the value fields panel by panel, each running its cascade. */
    void setPanels(const PanelTexts &texts);
    void fillPanel(int panel);
    /** White while Hex In still shows the panel's color, gray once it does not. */
    static void setHexInBackground(QLineEdit *hexIn, bool matches);
    ColorPanel *colorControl(int control) const;
    /** The scheme button (51..78) or hidden page button (1..4) of the scheme group's id. */
    QRadioButton *groupButton(int id) const;
    /**
     * Fills the library from the source, with the settings it needs, and writes it back: at
     * once, or, while the window has not been on screen yet, after its first frame and before
     * any input reaches the program.
     */
    void load(library::SchemeLibrary::Source source);
    /** The write-back a load left waiting; nothing when none waits. */
    void settleLibrary();
    /** Shows the messages that waited for the window, in their order. */
    void tellUntold();
    /** Keeps the settings' mark of the previous version's file as the library has it. */
    void rememberOldFilePending();
    bool eventFilter(QObject *watched, QEvent *event) override;
    /** Tells the user about problems with the library's files. */
    void report(const std::vector<library::Problem> &problems, const QString &advice);
    /** What to tell the user about a problem with the library's files. */
    static QString describe(const library::Problem &problem, const QString &advice);
    /** A message about this window, shown in front of it once it is on screen. */
    void tell(const QString &message);
    /** Emits schemeChanged when the outermost user action has changed the scheme. */
    void actionFinished();
    /** Whether the window shows what schemeChanged last told. */
    bool showsToldScheme() const;

    /** The scheme library: row r is scheme r + 1. */
    library::SchemeLibrary DataStore;
    /** The scheme chosen last, 1..28; 0 before any choice. */
    qint32 Scheme = 0;

    // The controls, as tables of like members (index 0 is member 1).
    std::array<ColorPanel *, 3> panels {}; // Rtop, Rleft, Rright
    std::array<ColorPanel *, 6> RoundRectangle {};
    std::array<QSlider *, 9> Slider {};
    std::array<QLineEdit *, 9> EditField {}; // the value fields EditField1..9
    std::array<QLineEdit *, 3> HexIn {}; // EditField33..35
    std::array<QLineEdit *, 3> HexOut {}; // EditField19..21
    std::array<QLineEdit *, 3> Comment {}; // EditField24..26
    std::array<QLabel *, 3> Intensity {}; // InTop, InLeft, InRight
    std::array<QRadioButton *, 28> SchemeButton {}; // RadioButton51..78
    std::array<QLabel *, 28> SchemeNumber {}; // StaticText25..52
    std::array<QLineEdit *, 28> SchemeName {}; // EditField51..78
    std::array<QRadioButton *, 4> PageButton {}; // RadioButton1..4, hidden
    QTabWidget *TabPanel1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *Manual = nullptr;
    QRadioButton *Complement = nullptr;
    QRadioButton *Blend = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *Kagi = nullptr;
    QLabel *Busy = nullptr;
    QTimer *Timer1 = nullptr;

    QButtonGroup *m_schemeGroup = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
    // Whether the scheme button being clicked was the selected one already.
    bool m_pressedWasSelected = false;
    // The Hex In texts the handlers last saw.
    std::array<QString, 3> m_hexInText;
    // Messages that came before the window was on screen, for when it is.
    QStringList m_untold;
    // Whether the window has been shown; until then a load's write waits for its first frame.
    bool m_shownOnce = false;
    // Whether the first frame has posted the write a load left waiting.
    bool m_settlePosted = false;
    // What Tintara's settings say of the previous version's file.
    bool m_oldFileMarked = false;
    // How deep the user actions running now are nested; the outermost one ends at 0.
    int m_actionDepth = 0;
    color::Wheel m_automaticWheel = color::Wheel::Color;
    // The control the outermost action running now, or the last one, came from.
    const QObject *m_actionOrigin = nullptr;
    // What schemeChanged last told.
    tintara::Scheme m_toldScheme;
};

} // namespace tintara
