#include "update/selftest.h"

#include "toolkit/commandrouter.h"
#include "toolkit/singleinstance.h"

namespace tintara {

namespace {
SingleInstance<selfTest> selfTestInstance;
}

selfTest::selfTest()
{
    setObjectName(QStringLiteral("selfTest"));
    setWindowTitle(QStringLiteral("Self Test"));
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
}

selfTest *selfTest::instance()
{
    return selfTestInstance.get();
}

selfTest *selfTest::existing()
{
    return selfTestInstance.existing();
}

} // namespace tintara
