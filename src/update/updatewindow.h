#pragma once

#include <QDialog>
#include <QNetworkReply>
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
    /** Whether version names major.minor.bug; pieces after the third are ignored. */
    static bool isSameVersion(const QString &version, int major, int minor, int bug);

    /** Offers the new version; the action button opens downloadAddress. */
    void askUpgrade(const QString &version, const QString &description,
        const QString &downloadAddress, bool free);

    void hp_PageReceived(const QUrl &url, int httpStatus,
        const QList<QNetworkReply::RawHeaderPair> &headers, const QByteArray &content);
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
