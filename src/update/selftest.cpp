// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "update/selftest.h"

#include "update/accessibility.h"
#include "toolkit/commandrouter.h"
#include "toolkit/layouttext.h"
#include "toolkit/singleinstance.h"
#include "update/updatewindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tintara {

namespace {
// Holds the one Self Test window that instance() and existing() hand out. A closed window deletes
// itself, so the next instance() builds a new one.
SingleInstance<selfTest> selfTestInstance;

QFont boldSystemFont()
{
    QFont font;
    font.setBold(true);
    return font;
}
} // namespace

// The window has a fixed 231 by 101 size and every control a fixed geometry inside it, so nothing
// reflows when a text grows.
selfTest::selfTest()
    : StaticText1(new QLabel(tr("Version:"), this))
    , StaticText2(new QLabel(QStringLiteral("5.2.0 Intel"), this))
    , PushButton1(new QPushButton(tr("Check for Updates"), this))
{
    setObjectName(QStringLiteral("selfTest"));
    setWindowTitle(tr("Self Test"));
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(231, 101);

    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFont(boldSystemFont());
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticText1->setGeometry(52, 19, 67, 20);

    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    // The text set here is only the first one; StaticText2_Open hands this label to
    // showRunningVersion when the window is first shown.
    StaticText2->setTextFormat(Qt::PlainText);
    StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText2->setGeometry(111, 19, 71, 20);

    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setFont(boldSystemFont());
    PushButton1->setGeometry(37, 60, 157, 21);
    // Outside a dialog this only marks the button as the default one; keyPressEvent is what makes
    // Return press it.
    PushButton1->setDefault(true);

    // Runs after every object name above is set, since the accessible texts are found by those
    // names.
    nameForAccessibility(*this);
    connectHandlers();
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
}

void selfTest::connectHandlers()
{
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
}

selfTest *selfTest::instance()
{
    return selfTestInstance.get();
}

selfTest *selfTest::existing()
{
    return selfTestInstance.existing();
}

void selfTest::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // showEvent comes on every show, so m_opened keeps StaticText2_Open to the first one.
    if (!m_opened) {
        m_opened = true;
        StaticText2_Open();
    }
}

void selfTest::keyPressEvent(QKeyEvent *event)
{
    // Default buttons are a dialog's business in Qt; this window presses its own on Return.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, which runs PushButton1_Action, and the key goes no further.
        PushButton1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void selfTest::StaticText2_Open()
{
    showRunningVersion(StaticText2);
}

void selfTest::PushButton1_Action()
{
    // Each press asks updateWindow::instance() for the window and runs its exec(); the check
    // itself belongs to that window.
    updateWindow *window = updateWindow::instance();
    window->exec();
}

} // namespace tintara
