// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/reference.h"

#include "about/accessibility.h"
#include "toolkit/buildsettings.h"
#include "toolkit/commandrouter.h"
#include "toolkit/layouttext.h"
#include "toolkit/platform.h"
#include "toolkit/singleinstance.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace tintara {

namespace {

SingleInstance<Reference> instanceOfReference;

QPushButton *referenceButton(QWidget *parent, const QString &name, const QString &caption, int top)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(75, top, 120, 20);
    button->setFont(layoutFont(QStringLiteral("Arial"), 12, true));
    // None of these buttons is a default or cancel button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void open(const char *address)
{
    Platform::current().openUrl(QUrl(QString::fromUtf8(address)));
}

} // namespace

Reference::Reference()
{
    setObjectName(QStringLiteral("Reference"));
    setWindowTitle(tr("Internet References"));
    // A plain document window: close box, neither minimize nor maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(270, 202);
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
    buildControls();
    nameForAccessibility(*this);
    connectHandlers();
}

void Reference::buildControls()
{
    StaticText1 = new QLabel(
        tr("Here are three wonderful color scheme references available on the internet."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 19, 230, 58);
    QFont bold = QApplication::font();
    bold.setBold(true);
    StaticText1->setFont(bold);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    StaticText1->setTextFormat(Qt::PlainText);

    // The names skip PushButton2, as they always have.
    PushButton1 = referenceButton(this, QStringLiteral("PushButton1"), tr("Reference 1"), 92);
    PushButton3 = referenceButton(this, QStringLiteral("PushButton3"), tr("Reference 2"), 127);
    PushButton4 = referenceButton(this, QStringLiteral("PushButton4"), tr("Reference 3"), 162);
}

void Reference::connectHandlers()
{
    connect(PushButton1, &QPushButton::clicked, this, &Reference::PushButton1_Action);
    connect(PushButton3, &QPushButton::clicked, this, &Reference::PushButton3_Action);
    connect(PushButton4, &QPushButton::clicked, this, &Reference::PushButton4_Action);
}

Reference *Reference::instance()
{
    return instanceOfReference.get();
}

Reference *Reference::existing()
{
    return instanceOfReference.existing();
}

void Reference::PushButton1_Action()
{
    open(build::Reference1Url);
}

void Reference::PushButton3_Action()
{
    open(build::Reference2Url);
}

void Reference::PushButton4_Action()
{
    open(build::Reference3Url);
}

} // namespace tintara
