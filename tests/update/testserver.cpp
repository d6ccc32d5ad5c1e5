// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "update/testserver.h"

#include <QTcpSocket>

#include <utility>

namespace {
// Gives the phrases for the status codes the tests use; any other code gets the generic "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 410:
        return "Gone";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}
} // namespace

bool TestServer::listen()
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestServer::accept);
    // Port 0 lets the system pick a free port, which documentUrl reads back afterwards.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl TestServer::documentUrl() const
{
    return QUrl(
        QStringLiteral("http://127.0.0.1:%1/Updates/tintara.xml").arg(m_server.serverPort()));
}

int TestServer::heldCount() const
{
    return int(m_held.size());
}

QUrl TestServer::refusingUrl()
{
    // Take a free port and give it back: nothing listens there afterwards.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("cannot find a free port on 127.0.0.1");
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/tintara.xml").arg(port));
}

void TestServer::accept()
{
    // One newConnection signal can stand for several queued connections, so the loop takes all of
    // them.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TestServer::readRequest(QTcpSocket *socket)
{
    // The request is complete at the blank line that ends its head; a GET has no body.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    // Bytes are kept in a property of the socket because a request head may arrive over several
    // readyRead calls.
    socket->setProperty("received", received);
    // The "answered" flag keeps bytes that come after the head from producing a second request
    // line or a second answer.
    if (!received.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    requestLines << QString::fromLatin1(received.left(received.indexOf("\r\n")));
    if (hold) {
        m_held << socket;
        // Counts a client that hangs up while its request is still held.
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++abandoned; });
        return;
    }
    answer(socket);
}

void TestServer::answer(QTcpSocket *socket)
{
    // Closing the connection ourselves is no client hanging up.
    disconnect(socket, &QTcpSocket::disconnected, this, nullptr);
    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Content-Type: text/xml\r\nConnection: close\r\n";
    if (ending != Ending::UntilClose)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";

    switch (ending) {
    case Ending::Complete:
    case Ending::UntilClose:
        socket->write(head + body);
        break;
    case Ending::CutShort:
        // The head still announces the full length; for a 4138-byte body only the first 2069 bytes
        // are sent.
        socket->write(head + body.left(body.size() / 2));
        break;
    case Ending::NoAnswer:
        break;
    }
    // disconnectFromHost lets written data go out before closing, so the reply arrives whole; with
    // NoAnswer the client sees only the close.
    socket->disconnectFromHost();
}

void TestServer::answerHeld()
{
    // Taking the whole list leaves m_held empty, so heldCount reads 0 afterwards; a socket already
    // deleted leaves a null pointer, which the check below skips.
    const QList<QPointer<QTcpSocket>> held = std::exchange(m_held, {});
    for (const QPointer<QTcpSocket> &socket : held) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            answer(socket);
    }
}
