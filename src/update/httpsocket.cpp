// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "update/httpsocket.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <utility>

namespace tintara {

namespace {
// Qt buffers no more than this much of the body ahead of us, so the limit holds while reading.
constexpr qint64 ReadBufferSize = 64 * 1024;

/** Whether the transfer itself failed, as opposed to a server answering with an error status. */
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    const int code = error;
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure
        || error == QNetworkReply::ProtocolUnknownError;
}
} // namespace

HTTPSocket::HTTPSocket(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{ }

HTTPSocket::~HTTPSocket()
{
    Abort();
}

void HTTPSocket::Get(const QUrl &url)
{
    Abort();
    m_url = url;
    m_content.clear();
    m_reply = m_manager->get(QNetworkRequest(url));
    m_reply->setReadBufferSize(ReadBufferSize);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HTTPSocket::checkAnnouncedSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &HTTPSocket::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &HTTPSocket::finish);
}

void HTTPSocket::Abort()
{
    if (QNetworkReply *reply = takeReply())
        reply->abort();
    m_content.clear();
}

QNetworkReply *HTTPSocket::takeReply()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (reply) {
        // Aborting emits finished at once; it must not reach us any more.
        disconnect(reply, nullptr, this, nullptr);
        reply->deleteLater();
    }
    return reply;
}

void HTTPSocket::checkAnnouncedSize()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > MaximumContentSize)
        stopTooLarge();
}

void HTTPSocket::readAvailable()
{
    // One byte past the limit is enough to know the body is too long; never hold more.
    m_content += m_reply->read(MaximumContentSize + 1 - m_content.size());
    if (m_content.size() > MaximumContentSize)
        stopTooLarge();
}

void HTTPSocket::stopTooLarge()
{
    Abort();
    emit ContentTooLarge();
}

void HTTPSocket::finish()
{
    readAvailable();
    if (!m_reply)
        return; // stopped as too large
    const QNetworkReply::NetworkError error = m_reply->error();
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QList<QNetworkReply::RawHeaderPair> headers = m_reply->rawHeaderPairs();
    const QByteArray content = std::exchange(m_content, {});
    takeReply();

    if (error != QNetworkReply::NoError && (!status.isValid() || isTransportFailure(error)))
        emit Error(error);
    else
        emit PageReceived(m_url, status.toInt(), headers, content);
}

} // namespace tintara
