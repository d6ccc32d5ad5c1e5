// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

/**
 * A small HTTP server on 127.0.0.1 that answers every GET with one canned reply. It can hold
 * requests unanswered, to see what the client does meanwhile, and it notices a client that
 * hangs up before its answer.
 */
class TestServer : public QObject
{
    Q_OBJECT
public:
    enum class Ending {
        Complete, // Content-Length, then the whole body
        UntilClose, // no Content-Length: the body ends when the server closes the connection
        CutShort, // announces the whole body, sends only its start, then closes
        NoAnswer, // closes the connection without a reply
    };

    int status = 200;
    QByteArray body;
    Ending ending = Ending::Complete;
    /** When true, requests wait for answerHeld(). */
    bool hold = false;

    /** Every request line received, like "GET /Updates/tintara.xml HTTP/1.1". */
    QStringList requestLines;
    /** Held requests whose client closed the connection before the answer. */
    int abandoned = 0;

    /** Listens on a free port of 127.0.0.1; false when that fails. */
    bool listen();
    /** The address of the update document on this server. */
    QUrl documentUrl() const;
    /** How many requests wait for their answer. */
    int heldCount() const;
    /** Answers every held request whose client is still connected. */
    void answerHeld();

    /** An address on 127.0.0.1 where nothing listens, so connecting is refused. */
    static QUrl refusingUrl();

private:
    void accept();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_held;
};
