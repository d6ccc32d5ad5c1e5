// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <functional>

class QPagedPaintDevice;
class QWidget;

/**
 * What the services module offers: the print dialog and HTTP. The module carries Qt's printing
 * and network libraries, which a start never needs; the program loads it the first time one of
 * these is used (toolkit/services.h) and reaches it only through the plain functions below, so
 * nothing of it is linked into the program.
 */
namespace tintara::services {

/**
 * tintara_printDialog: the print dialog for a portrait page over parent; a printer to draw on,
 * or null after Cancel. The caller owns the printer.
 */
using PrintDialogFunction = QPagedPaintDevice *(*)(QWidget *parent);
inline constexpr char PrintDialogSymbol[] = "tintara_printDialog";

/** One HTTP GET at a time, its outcome reported through handlers. */
class HttpGet
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    struct Handlers
    {
        /** The server answered: the HTTP status, the headers and the body. */
        std::function<void(int status, const Headers &headers, const QByteArray &content)> page;
        /** The transfer failed before a complete answer; the QNetworkReply::NetworkError. */
        std::function<void(int code)> error;
        /** The body announced or sent is longer than the limit; the transfer has stopped. */
        std::function<void()> tooLarge;
    };

    virtual ~HttpGet() = default;
    /** Starts a GET of url, aborting one in flight; no body longer than maximumContentSize. */
    virtual void get(const QUrl &url, qint64 maximumContentSize, Handlers handlers) = 0;
    /** Stops the GET in flight without reporting anything. */
    virtual void abort() = 0;
    virtual bool isBusy() const = 0;
};

/** tintara_createHttpGet: a new HttpGet, owned by the caller. */
using CreateHttpGetFunction = HttpGet *(*)();
inline constexpr char CreateHttpGetSymbol[] = "tintara_createHttpGet";

} // namespace tintara::services
