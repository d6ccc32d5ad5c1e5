#pragma once

#include <QWidget>

namespace tintara {

/** "Self Test": the running version and the button that starts an update check. */
class selfTest : public QWidget
{
    Q_OBJECT
public:
    selfTest();

    /** The open window, created and shown when there is none. */
    static selfTest *instance();
    /** The open window or null. */
    static selfTest *existing();
};

} // namespace tintara
