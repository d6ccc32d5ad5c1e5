#pragma once

#include <QWidget>

namespace tintara {

class AboutBox : public QWidget
{
    Q_OBJECT
public:
    AboutBox();

    /** The open window, created and shown when there is none. */
    static AboutBox *instance();
    /** The open window or null. */
    static AboutBox *existing();
};

} // namespace tintara
