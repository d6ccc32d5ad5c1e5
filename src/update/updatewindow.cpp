// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "update/updatewindow.h"

#include "update/accessibility.h"
#include "toolkit/buildsettings.h"
#include "toolkit/platform.h"
#include "update/httpsocket.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include <limits>

namespace tintara {

namespace {
QPointer<updateWindow> theUpdateWindow;
QUrl testDocumentUrl;
} // namespace

updateWindow::updateWindow()
    : StaticText1(new QLabel(tr("Checking for updates..."), this))
    , ProgressBar1(new QProgressBar(this))
    , hp(new HTTPSocket(this))
    , PushButton1(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("updateWindow"));
    setWindowTitle(tr("Update"));
    // A movable modal dialog: a title bar to drag it by, no close box; Cancel ends it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 120);

    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticText1->setGeometry(20, 19, 266, 20);

    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(20, 46, 260, 12);

    hp->setObjectName(QStringLiteral("hp"));

    // QDialog makes the default button answer Return and rejects on Escape, which closes the
    // window just as Cancel does.
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(208, 80, 72, 20);
    PushButton1->setDefault(true);

    nameForAccessibility(*this);
    connectHandlers();
}

updateWindow::~updateWindow() = default;

void updateWindow::connectHandlers()
{
    connect(hp, &HTTPSocket::PageReceived, this, &updateWindow::hp_PageReceived);
    connect(hp, &HTTPSocket::Error, this, &updateWindow::hp_Error);
    connect(hp, &HTTPSocket::ContentTooLarge, this, &updateWindow::hp_ContentTooLarge);
    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);
}

updateWindow *updateWindow::instance()
{
    if (!theUpdateWindow) {
        theUpdateWindow = new updateWindow;
        theUpdateWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    return theUpdateWindow;
}

updateWindow *updateWindow::existing()
{
    return theUpdateWindow;
}

QUrl updateWindow::documentUrl()
{
    if (!testDocumentUrl.isEmpty())
        return testDocumentUrl;
    return QUrl(QString::fromLatin1(build::UpdateUrl));
}

void updateWindow::setDocumentUrl(const QUrl &url)
{
    testDocumentUrl = url;
}

QString updateWindow::startTag(const QString &name)
{
    return QStringLiteral("<") + name + QStringLiteral(">");
}

QString updateWindow::endTag(const QString &name)
{
    return QStringLiteral("</") + name + QStringLiteral(">");
}

QString updateWindow::returnValue(const QString &content, const QString &name)
{
    const QString start = startTag(name);
    const qsizetype p = content.indexOf(start);
    if (p < 0)
        return {};
    const qsizetype c = p + start.size();
    const qsizetype q = content.indexOf(endTag(name), c);
    if (q < 0)
        return {};
    return content.mid(c, q - c);
}

qint64 updateWindow::versionField(const QString &version, int n)
{
    const QString piece = version.section(QLatin1Char('.'), n - 1, n - 1);
    // No field can match a running version past int's range; stop counting there.
    constexpr qint64 beyond = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (const QChar ch : piece) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            break;
        value = std::min(beyond, value * 10 + (ch.unicode() - '0'));
    }
    return value;
}

bool updateWindow::isUsableVersion(const QString &version)
{
    return !version.isEmpty() && version.front() >= QLatin1Char('0')
        && version.front() <= QLatin1Char('9');
}

int updateWindow::compareVersion(const QString &version, int major, int minor, int bug)
{
    const int running[3] = {major, minor, bug};
    for (int n = 1; n <= 3; ++n) {
        const qint64 field = versionField(version, n);
        if (field != running[n - 1])
            return field < running[n - 1] ? -1 : 1;
    }
    return 0;
}

void updateWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void updateWindow::Event_Open()
{
    // A maximum of 0 makes the bar animate without a value.
    ProgressBar1->setMaximum(0);
    hp->Get(documentUrl());
}

void updateWindow::done(int result)
{
    // Whatever closes the window ends the request, so no late answer reaches a closed window.
    hp->Abort();
    disconnect(hp, nullptr, this, nullptr);
    QDialog::done(result);
}

void updateWindow::PushButton1_Action()
{
    close();
}

void updateWindow::hp_PageReceived(const QUrl &url, int httpStatus,
    const services::HttpGet::Headers &headers, const QByteArray &content)
{
    // An error page is read like the document: only the body counts.
    Q_UNUSED(url)
    Q_UNUSED(httpStatus)
    Q_UNUSED(headers)
    if (content.isEmpty()) {
        close();
        return;
    }
    const QString text = QString::fromUtf8(content);
    const QString version = returnValue(text, QStringLiteral("CurrentVersion"));
    const QString description = returnValue(text, QStringLiteral("Description"));
    const bool free = returnValue(text, QStringLiteral("Free")) == QLatin1String("Yes");

    // An error page or a broken document names no version; offering it would announce nothing.
    if (!isUsableVersion(version)) {
        hp_Error(NoVersionInReply);
        return;
    }

    ProgressBar1->hide();

    // Only a newer version is an upgrade; an older one on the server is no reason to go back.
    if (compareVersion(version, build::MajorVersion, build::MinorVersion, build::BugVersion) <= 0) {
        StaticText1->setText(tr("This version is current."));
        StaticText1->repaint();
        if (!automaticCheck) {
            Platform::current().messageBox(
                tr("You are using the current version. No update is available."));
        }
        close();
        return;
    }
    // The document names no download address; the build's is the only one ever opened.
    askUpgrade(version, description, QString::fromLatin1(build::DownloadUrl), free);
}

void updateWindow::askUpgrade(
    const QString &version, const QString &description, const QString &downloadAddress, bool free)
{
    // One pass of arg(), so that a marker like %2 inside the fetched version stays as it is.
    QString message = tr("Version %1 is now available. (You are using version %2.) ")
                          .arg(version, QString::fromLatin1(build::ShortVersion));
    if (free) {
        message += tr("This is a free upgrade. Would you like to automatically download this "
                      "update (using your web browser)?");
    } else {
        message += tr("This is a paid upgrade. Would you like to automatically download the trial "
                      "version (using your web browser)?");
    }

    // The document's texts go to a plain-text dialog: nothing in them is markup or a link.
    Platform::MessageDialog dialog;
    dialog.title = tr("New version available!");
    dialog.message = message;
    dialog.explanation = description;
    dialog.alternateCaption = tr("Go to Website");

    switch (Platform::current().messageDialog(dialog)) {
    case Platform::Answer::Action:
        Platform::current().openUrl(QUrl(downloadAddress));
        close();
        break;
    case Platform::Answer::Cancel:
        close();
        break;
    case Platform::Answer::Alternate:
        Platform::current().openUrl(QUrl(QString::fromLatin1(build::WebsiteUrl)));
        break;
    }
}

void updateWindow::hp_Error(int code)
{
    Platform::current().alertSound();
    Platform::current().messageBox(
        tr("There was a communication error with the website. Please try again later. (Code: %1)")
            .arg(code));
    close();
}

void updateWindow::hp_ContentTooLarge()
{
    Platform::current().alertSound();
    Platform::current().messageBox(
        tr("The update information from the website is larger than 1 MiB and was not read. "
           "Please try again later."));
    close();
}

} // namespace tintara
