// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/services.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

namespace tintara {

/**
 * An HTTP client socket: one asynchronous GET at a time, reported as a page (the reply event) or
 * an error with an integer code (the error event).
 *
 * The error code is the QNetworkReply::NetworkError number of the failed transfer:
 *   1 to 99     the connection: 1 refused, 2 closed by the server before the reply was complete,
 *               3 host not found, 4 timed out, 6 TLS handshake failed, 7 network temporarily
 *               unreachable, 10 too many redirects, 11 redirect to a less safe scheme,
 *               99 other connection failure;
 *   101 to 199  a proxy: 101 refused, 102 closed the connection, 103 not found, 104 timed out,
 *               105 wants authentication, 199 other proxy failure;
 *   301, 399    301 the scheme of the address is not supported, 399 the reply broke the
 *               HTTP protocol.
 * A reply that carries an HTTP status is a page even when the status is an error (404, 500 and
 * so on): Qt reports those as errors 201 to 299 and 401 to 499, but the server did answer, and
 * its body is handed on like any other. Every code is below 1000; the update window numbers its
 * own failures from 1000 on. A program whose services module is missing reports 99.
 */
class HTTPSocket : public QObject
{
    Q_OBJECT
public:
    /** A body longer than this is not read: the transfer stops and ContentTooLarge follows. */
    static constexpr qint64 MaximumContentSize = 1024 * 1024;

    explicit HTTPSocket(QObject *parent = nullptr);
    /** Aborts a request still in flight; nothing is reported for it. */
    ~HTTPSocket() override;

    /** Sends a GET of url; any request still in flight is aborted first. */
    void Get(const QUrl &url);
    /** Stops the request in flight without reporting anything; nothing when there is none. */
    void Abort();
    /** Whether a request is in flight. */
    bool isBusy() const { return m_get && m_get->isBusy(); }

signals:
    /** The server answered: the address asked for, the HTTP status, the headers and the body. */
    void PageReceived(const QUrl &url, int httpStatus,
        const tintara::services::HttpGet::Headers &headers, const QByteArray &content);
    /** The transfer failed before a complete answer arrived; code as in the class comment. */
    void Error(int code);
    /** The server announced or sent a body longer than MaximumContentSize. */
    void ContentTooLarge();

private:
    // The transfer itself, in the services module, which carries Qt's network library.
    std::unique_ptr<services::HttpGet> m_get;
};

} // namespace tintara
