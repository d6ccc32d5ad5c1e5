#include "preview/accessibility.h"

#include "preview/drawingview.h"
#include "preview/schemepreview.h"
#include "toolkit/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace tintara {

namespace {

// The drawing is read as a picture; its description lists the areas, their colors and shares.
QAccessibleInterface *drawingAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("tintara::preview::DrawingView"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void nameForAccessibility(SchemePreview &window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(drawingAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    // The thumbnails' and the drawing's descriptions follow the scheme; the window sets them.
    setAccessibleTexts(&window, "tintara::SchemePreview",
        {
            {"View", QT_TRANSLATE_NOOP("tintara::SchemePreview", "View"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "How the scheme is shown: in a room, in a web page or as proportions")},
            {"Vision", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Vision"),
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Shows the scheme as seen with a color-vision deficiency")},
            {"Light", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Light"),
                QT_TRANSLATE_NOOP(
                    "tintara::SchemePreview", "Shows the scheme under another light")},
            {"SavePicture", nullptr,
                QT_TRANSLATE_NOOP("tintara::SchemePreview",
                    "Saves the drawing as a PNG picture at twice its size")},
            {"Drawing", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Scheme drawing")},
            {"Arrangement 1", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 1")},
            {"Arrangement 2", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 2")},
            {"Arrangement 3", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 3")},
            {"Arrangement 4", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 4")},
            {"Arrangement 5", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 5")},
            {"Arrangement 6", QT_TRANSLATE_NOOP("tintara::SchemePreview", "Arrangement 6")},
        });
}

} // namespace tintara
