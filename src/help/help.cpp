#include "help/help.h"

#include "toolkit/commandrouter.h"
#include "toolkit/singleinstance.h"

#include <QTextEdit>

namespace tintara {

namespace {
SingleInstance<Help> helpInstance;
}

Help::Help()
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Help"));
    CommandRouter::instance().installMenuBar(this, QStringLiteral("MenuBar2"));
    CommandRouter::instance().addWindowHandler(
        this, QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    setCentralWidget(TextArea1);
}

Help *Help::instance()
{
    return helpInstance.get();
}

Help *Help::existing()
{
    return helpInstance.existing();
}

bool Help::_FilePrintHelp_Action()
{
    return printHelp();
}

bool printHelp()
{
    // Printing is not built yet: the help window is closed as after a cancelled dialog.
    Help::instance()->close();
    return true;
}

} // namespace tintara
