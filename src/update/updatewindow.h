// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/services.h"

#include <QDialog>
#include <QUrl>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tintara {

class HTTPSocket;

/**
 * "Update": fetches the version document, compares its version with the running one and tells
 * the user the result. A modal dialog that lives for one check; every check sends its own
 * request.
 */
class updateWindow : public QDialog
{
    Q_OBJECT
public:
    updateWindow();
    ~updateWindow() override;

    /** The open window, or a new one (not yet shown, deleted when it closes). */
    static updateWindow *instance();
    /** The open window or null. */
    static updateWindow *existing();

    /** Where the version document is fetched from; the build's address unless changed. */
    static QUrl documentUrl();
    /** Fetches the document from url instead, for a test server; an empty url restores it. */
    static void setDocumentUrl(const QUrl &url);

    /** When true, the message box that reports a current version is skipped. */
    bool automaticCheck = false;

    static QString startTag(const QString &name);
    static QString endTag(const QString &name);
    /**
     * The text between the first start tag of the element and the end tag that follows it; the
     * body is read as plain text, not parsed as XML. Empty when either tag is missing.
     */
    static QString returnValue(const QString &content, const QString &name);
    /** Field n (1 to 3) of a dotted version: the number its piece begins with, else 0. */
    static qint64 versionField(const QString &version, int n);
    /**
     * Whether a reply's version can be compared at all: it begins with a digit. An error page
     * or a document without the element yields none.
     */
    static bool isUsableVersion(const QString &version);
    /**
     * How version stands to major.minor.bug, field by field as numbers ("5.10" is newer than
     * "5.9"): negative when older, 0 when the same, positive when newer. Missing fields count
     * 0; pieces after the third are ignored.
     */
    static int compareVersion(const QString &version, int major, int minor, int bug);

    /**
     * The code a failed check reports when the reply holds no usable version. HTTPSocket's codes
     * are QNetworkReply::NetworkError numbers, all below 1000, so this one never stands for a
     * transfer error.
     */
    static constexpr int NoVersionInReply = 1000;

    /** Offers the new version; the action button opens downloadAddress. */
    void askUpgrade(const QString &version, const QString &description,
        const QString &downloadAddress, bool free);

    void hp_PageReceived(const QUrl &url, int httpStatus, const services::HttpGet::Headers &headers,
        const QByteArray &content);
    void hp_Error(int code);
    /** The document was longer than any version document can be: a failed check. */
    void hp_ContentTooLarge();
    void PushButton1_Action();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Event_Open();
    void connectHandlers();

    bool m_opened = false;

    QLabel *StaticText1;
    QProgressBar *ProgressBar1;
    HTTPSocket *hp;
    QPushButton *PushButton1;
};

} // namespace tintara
