#include "about/reference.h"

#include "toolkit/commandrouter.h"
#include "toolkit/singleinstance.h"

namespace tintara {

namespace {
SingleInstance<Reference> instanceOfReference;
}

Reference::Reference()
{
    setObjectName(QStringLiteral("Reference"));
    setWindowTitle(QStringLiteral("Internet References"));
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
}

Reference *Reference::instance()
{
    return instanceOfReference.get();
}

Reference *Reference::existing()
{
    return instanceOfReference.existing();
}

} // namespace tintara
