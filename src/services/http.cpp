// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/services.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <utility>

namespace tintara::services {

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

class NetworkHttpGet final : public HttpGet
{
public:
    ~NetworkHttpGet() override { abort(); }

    void get(const QUrl &url, qint64 maximumContentSize, Handlers handlers) override
    {
        abort();
        m_limit = maximumContentSize;
        m_handlers = std::move(handlers);
        m_reply = m_manager.get(QNetworkRequest(url));
        m_reply->setReadBufferSize(ReadBufferSize);
        QObject::connect(m_reply, &QNetworkReply::metaDataChanged, &m_receiver,
            [this] { checkAnnouncedSize(); });
        QObject::connect(
            m_reply, &QNetworkReply::readyRead, &m_receiver, [this] { readAvailable(); });
        QObject::connect(m_reply, &QNetworkReply::finished, &m_receiver, [this] { finish(); });
    }

    void abort() override
    {
        if (QNetworkReply *reply = takeReply())
            reply->abort();
        m_content.clear();
    }

    bool isBusy() const override { return !m_reply.isNull(); }

private:
    QNetworkReply *takeReply()
    {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        if (reply) {
            // Aborting emits finished at once; it must not reach us any more.
            QObject::disconnect(reply, nullptr, &m_receiver, nullptr);
            reply->deleteLater();
        }
        return reply;
    }

    void checkAnnouncedSize()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_limit)
            stopTooLarge();
    }

    void readAvailable()
    {
        // One byte past the limit is enough to know the body is too long; never hold more.
        m_content += m_reply->read(m_limit + 1 - m_content.size());
        if (m_content.size() > m_limit)
            stopTooLarge();
    }

    void stopTooLarge()
    {
        abort();
        // The handler may start the next transfer, so it runs last.
        if (m_handlers.tooLarge)
            m_handlers.tooLarge();
    }

    void finish()
    {
        readAvailable();
        if (!m_reply)
            return; // stopped as too large
        const QNetworkReply::NetworkError error = m_reply->error();
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const Headers headers = m_reply->rawHeaderPairs();
        const QByteArray content = std::exchange(m_content, {});
        takeReply();
        if (error != QNetworkReply::NoError && (!status.isValid() || isTransportFailure(error))) {
            if (m_handlers.error)
                m_handlers.error(error);
        } else if (m_handlers.page) {
            m_handlers.page(status.toInt(), headers, content);
        }
    }

    QNetworkAccessManager m_manager;
    // What the reply's signals are connected to, so that they can be cut from us alone.
    QObject m_receiver;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_content;
    qint64 m_limit = 0;
    Handlers m_handlers;
};

} // namespace

} // namespace tintara::services

extern "C" Q_DECL_EXPORT tintara::services::HttpGet *tintara_createHttpGet()
{
    return new tintara::services::NetworkHttpGet;
}

static_assert(
    std::is_same_v<decltype(&tintara_createHttpGet), tintara::services::CreateHttpGetFunction>);
