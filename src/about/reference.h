#pragma once

#include <QWidget>

namespace tintara {

class Reference : public QWidget
{
    Q_OBJECT
public:
    Reference();

    /** The open window, created and shown when there is none. */
    static Reference *instance();
    /** The open window or null. */
    static Reference *existing();
};

} // namespace tintara
