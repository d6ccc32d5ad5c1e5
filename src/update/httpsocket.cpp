// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "update/httpsocket.h"

#include "toolkit/services.h"

#include <QMetaObject>

namespace tintara {

namespace {
// QNetworkReply::UnknownNetworkError: the transfer could not even start.
constexpr int OtherConnectionFailure = 99;
} // namespace

HTTPSocket::HTTPSocket(QObject *parent)
    : QObject(parent)
{ }

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Get(const QUrl &url)
{
    // One GET at a time: the request in flight is stopped, without a report, before the new one
    // starts.
    Abort();
    // The transfer object is made on the first Get that finds the module and is reused by every
    // later one.
    if (!m_get) {
        const auto create = reinterpret_cast<services::CreateHttpGetFunction>(
            serviceFunction(services::CreateHttpGetSymbol));
        if (!create) {
            // Reported as a transfer's failure is: later, from the event loop.
            QMetaObject::invokeMethod(
                this, [this] { emit Error(OtherConnectionFailure); }, Qt::QueuedConnection);
            return;
        }
        m_get.reset(create());
    }
    services::HttpGet::Handlers handlers;
    // The url is captured so that each page names the address that was asked for.
    handlers.page
        = [this, url](int status, const services::HttpGet::Headers &headers,
              const QByteArray &content) { emit PageReceived(url, status, headers, content); };
    handlers.error = [this](int code) { emit Error(code); };
    handlers.tooLarge = [this] { emit ContentTooLarge(); };
    // MaximumContentSize caps the body at 1024 × 1024 bytes; a longer one runs tooLarge instead of
    // page.
    m_get->get(url, MaximumContentSize, std::move(handlers));
}

void HTTPSocket::Abort()
{
    // Before the first successful Get there is no transfer, so there is nothing to stop.
    if (m_get)
        m_get->abort();
}

} // namespace tintara
