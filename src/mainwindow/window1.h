#pragma once

#include "library/datafile.h"

#include <QMainWindow>

#include <array>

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
 * are derived from them by the handlers below, which run whenever a control changes, whether
 * the user or the code changed it. Every control's objectName is its name in the design.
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

    /** The scheme library: row r is scheme r + 1. */
    library::Table DataStore;
    /** The scheme chosen last, 1..28; 0 before any choice. */
    qint32 Scheme = 0;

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

    // Handlers. A family of like controls shares one handler that takes the member's number.
    void SliderOpen(int n);
    void SliderValueChanged(int n);
    void EditFieldTextChange(int n);
    void HexInTextChange(Panel panel);
    void Manual_Action();
    void Complement_Action();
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
    bool _FilePrintHelp_Action();

    /** The color text a Control-drag carries: "&h00RRGGBB". */
    static QByteArray colorText(const QColor &color);
    /** The drag data of a panel (0..2) or swatch (3..8): its shown color as private data. */
    QMimeData *colorDragData(int control) const;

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

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void buildSchemeList(QWidget *content);
    void setFocusOrder();
    void connectHandlers();
    void Event_Open();
    /** Writes the library and ends the program; false when the window stays open. */
    bool Event_Close();
    bool writeLibrary(const QString &advice);
    void fillPanel(int panel);
    bool loadTable(const QString &path, const QString &consequence);
    QString dataFilePath(const char *fileName) const;

    QButtonGroup *m_schemeGroup = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
    // Set when the data file exists but could not be read: it is not overwritten this session.
    bool m_dataFileUnreadable = false;
    // Set when writing the library at close failed once: the next close quits regardless.
    bool m_closeFailed = false;
    // The Hex In texts the handlers last saw.
    std::array<QString, 3> m_hexInText;
};

} // namespace tintara
