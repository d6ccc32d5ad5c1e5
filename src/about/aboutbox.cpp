#include "about/aboutbox.h"

#include "toolkit/commandrouter.h"
#include "toolkit/singleinstance.h"

namespace tintara {

namespace {
SingleInstance<AboutBox> instanceOfAboutBox;
}

AboutBox::AboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About..."));
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
}

AboutBox *AboutBox::instance()
{
    return instanceOfAboutBox.get();
}

AboutBox *AboutBox::existing()
{
    return instanceOfAboutBox.existing();
}

} // namespace tintara
