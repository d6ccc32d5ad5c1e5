// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/aboutbox.h"

#include "about/accessibility.h"
#include "toolkit/buildsettings.h"
#include "toolkit/commandrouter.h"
#include "toolkit/layouttext.h"
#include "toolkit/platform.h"
#include "toolkit/singleinstance.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace tintara {

namespace {

SingleInstance<AboutBox> instanceOfAboutBox;

QFont systemBold()
{
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

QFont arialBold(int points)
{
    return layoutFont(QStringLiteral("Arial"), points, true);
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, QRect place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(systemBold());
    return button;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect place,
    const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void open(const char *address)
{
    Platform::current().openUrl(QUrl(QString::fromUtf8(address)));
}

} // namespace

AboutBox::AboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About..."));
    // A plain document window: close box, neither minimize nor maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(264, 258);
    CommandRouter::instance().attachShortcuts(this, QStringLiteral("MenuBar1"));
    buildControls();
    nameForAccessibility(*this);
    connectHandlers();
    StaticText4_Open();
}

void AboutBox::buildControls()
{
    PushButton1
        = pushButton(this, QStringLiteral("PushButton1"), tr("Email Author"), {72, 180, 120, 21});
    PushButton2
        = pushButton(this, QStringLiteral("PushButton2"), tr("Visit Web Site"), {72, 217, 120, 21});
    StaticText2 = label(this, QStringLiteral("StaticText2"),
        tr("Developed by\nElinor Vasquez\n\nSr. Beta Tester\nTobias Renner"), {80, 86, 104, 87},
        QApplication::font(), Qt::AlignHCenter | Qt::AlignTop);
    StaticText1 = label(this, QStringLiteral("StaticText1"), tr("Tintara"), {20, 20, 224, 45},
        arialBold(30), Qt::AlignHCenter | Qt::AlignTop);
    StaticText3 = label(this, QStringLiteral("StaticText3"), tr("Version:"), {77, 60, 56, 20},
        arialBold(12), Qt::AlignLeft | Qt::AlignVCenter);
    // The layout text; the label shows the running version once it opens.
    StaticText4 = label(this, QStringLiteral("StaticText4"), QStringLiteral("5.2.0 Intel"),
        {118, 60, 69, 20}, arialBold(12), Qt::AlignRight | Qt::AlignVCenter);
    // Out of sight on purpose: only Return presses it.
    Kagi = pushButton(this, QStringLiteral("Kagi"), tr("Support Quillfen"), {319, 254, 120, 25});
    Kagi->setDefault(true);
}

void AboutBox::connectHandlers()
{
    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
    connect(Kagi, &QPushButton::clicked, this, &AboutBox::Kagi_Action);
}

AboutBox *AboutBox::instance()
{
    return instanceOfAboutBox.get();
}

AboutBox *AboutBox::existing()
{
    return instanceOfAboutBox.existing();
}

void AboutBox::PushButton1_Action()
{
    open(build::AuthorMail);
}

void AboutBox::PushButton2_Action()
{
    open(build::WebsiteUrl);
}

void AboutBox::Kagi_Action()
{
    open(build::OrderUrl);
}

void AboutBox::StaticText4_Open()
{
    showRunningVersion(StaticText4);
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog Qt has no default button: Return and Enter come here unhandled by the
    // focused button, and press Kagi as the window's default button.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            Kagi->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace tintara
