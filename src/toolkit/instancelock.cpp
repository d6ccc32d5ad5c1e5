// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/instancelock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace tintara {

namespace {

constexpr char Request[] = "raise\n";
constexpr char Answer[] = "ok\n";
// How long a later start waits for the first to answer, trying again meanwhile while the first
// has the lock but no socket yet. The first answers from its event loop, which runs within a
// moment of its start.
constexpr int AnswerWithinMs = 3000;
constexpr int RetryAfterMs = 50;
constexpr int UnfinishedLockMs = 2000;
// A later start writes its one line at once; a client still short of a line end after this long
// is dropped, so that it holds no descriptor of the program's.
constexpr int RequestWithinMs = 3000;

// A socket's address holds a path of about a hundred bytes; a runtime folder deeper than that is
// reached through a descriptor of it (Linux names an open folder /proc/self/fd/N).
class SocketAddress
{
public:
    explicit SocketAddress(const QString &path)
    {
        const QByteArray bytes = QFile::encodeName(path);
        if (size_t(bytes.size()) < sizeof m_address.sun_path) {
            set(bytes);
            return;
        }
#ifdef Q_OS_LINUX
        const QFileInfo info(path);
        m_folder
            = ::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_folder >= 0)
            set("/proc/self/fd/" + QByteArray::number(m_folder) + '/'
                + QFile::encodeName(info.fileName()));
#endif
    }
    ~SocketAddress()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    bool isValid() const
    {
        return m_length > 0;
    }
    const sockaddr *address() const
    {
        return reinterpret_cast<const sockaddr *>(&m_address);
    }
    socklen_t length() const
    {
        return m_length;
    }

private:
    void set(const QByteArray &path)
    {
        if (size_t(path.size()) >= sizeof m_address.sun_path)
            return;
        m_address.sun_family = AF_UNIX;
        std::memcpy(m_address.sun_path, path.constData(), size_t(path.size()));
        m_length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()) + 1);
    }

    sockaddr_un m_address = {};
    socklen_t m_length = 0;
    int m_folder = -1;
};

// The name of the computer a lock was written on, when that is not this one; nothing for a lock
// of this computer or one that cannot be read. QLockFile writes the process, the program, the
// computer's name and its machine id, a line each, and takes over a lock of this computer whose
// process has gone; whether a process runs on another computer it cannot know, so such a lock
// never goes stale. Two computers may share a name (a copy of a system), not a machine id.
std::optional<QString> otherComputer(const QString &lockPath)
{
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    if (lines.size() < 3)
        return std::nullopt;
    const QString host = QString::fromUtf8(lines[2]);
    const QByteArray id = lines.size() > 3 ? lines[3] : QByteArray();
    const QByteArray ourId = QSysInfo::machineUniqueId();
    const bool otherName = !host.isEmpty() && host != QSysInfo::machineHostName();
    const bool otherId = !id.isEmpty() && !ourId.isEmpty() && id != ourId;
    if (!otherName && !otherId)
        return std::nullopt;
    return host;
}

} // namespace

InstanceLock::InstanceLock(const QString &preferencesFolder, const QString &runtimeFolder)
    : m_lockPath(QDir(preferencesFolder).filePath(QStringLiteral("tintara.lock")))
    , m_lock(m_lockPath)
{
    // Held for the life of the process, however long: only a dead holder makes a lock stale.
    m_lock.setStaleLockTime(0);
    QDir().mkpath(preferencesFolder);
    if (runtimeFolder.isEmpty())
        return;
    // The same folder reached through a link or a relative path is the same library.
    QString canonical = QFileInfo(preferencesFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(preferencesFolder).absoluteFilePath();
    const QByteArray hash
        = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    m_socketPath
        = QDir(runtimeFolder)
              .filePath(QStringLiteral("tintara-%1").arg(QString::fromLatin1(hash.left(16))));
}

InstanceLock::~InstanceLock()
{
    delete m_server.data();
    if (m_listener >= 0) {
        ::close(m_listener);
        // Before the lock goes: a start after that one binds a socket of its own here.
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
}

QString InstanceLock::runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

InstanceLock::Claim InstanceLock::claim()
{
    return claimWith(QByteArray(Request), nullptr, AnswerWithinMs, true);
}

InstanceLock::Claim InstanceLock::claimOrSend(
    const QByteArray &request, QByteArray &answer, int withinMs)
{
    return claimWith(request, &answer, withinMs, false);
}

InstanceLock::Claim InstanceLock::claimWith(
    const QByteArray &request, QByteArray *answer, int withinMs, bool listening)
{
    const QDeadlineTimer deadline(withinMs);
    for (;;) {
        if (m_lock.tryLock(0)) {
            if (listening)
                listen();
            return Claim::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError)
            return Claim::First;
        // A holder writes its process into the lock as it makes it; a lock that says nothing
        // after a moment was left by one that died making it, and would otherwise hold forever.
        if (!m_lock.getLockInfo(nullptr, nullptr, nullptr)
            && QFileInfo(m_lockPath).lastModified().msecsTo(QDateTime::currentDateTime())
                > UnfinishedLockMs
            && m_lock.removeStaleLockFile())
            continue;
        // A holder on another computer listens on no socket of this one: waiting for it to
        // start would never end.
        const std::optional<QString> elsewhere = otherComputer(m_lockPath);
        if (!m_socketPath.isEmpty()) {
            switch (ask(request, answer, int(deadline.remainingTime()))) {
            case Asked::Answered:
                return Claim::HandedOver;
            case Asked::Silent:
                return Claim::NoAnswer;
            case Asked::NotListening:
                break;
            }
        }
        if (elsewhere) {
            m_holderHost = *elsewhere;
            return Claim::HeldElsewhere;
        }
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(RetryAfterMs);
    }
}

InstanceLock::Claim InstanceLock::takeOver()
{
    // Only ever the lock that claim() found elsewhere: one that changed since names a holder
    // that was not asked about.
    if (m_holderHost.isEmpty() || otherComputer(m_lockPath) != m_holderHost)
        return claim();
    m_lock.removeStaleLockFile();
    m_holderHost.clear();
    return claim();
}

void InstanceLock::listen()
{
    if (m_socketPath.isEmpty())
        return;
    const SocketAddress address(m_socketPath);
    if (!address.isValid())
        return;
    // Whoever had the lock before and died left the socket; the lock makes it ours now.
    ::unlink(QFile::encodeName(m_socketPath).constData());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return;
    // Only this user may connect, even in a runtime folder that others can enter.
    const mode_t previousMask = ::umask(0077);
    const bool bound = ::bind(listener, address.address(), address.length()) == 0;
    ::umask(previousMask);
    if (!bound || ::listen(listener, 8) != 0) {
        ::close(listener);
        return;
    }
    m_listener = listener;
}

InstanceLock::Asked InstanceLock::ask(
    const QByteArray &request, QByteArray *answer, int remainingMs) const
{
    const SocketAddress address(m_socketPath);
    if (!address.isValid())
        return Asked::NotListening;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Asked::NotListening;
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    // No socket yet, or one a dead holder left: the holder is still starting. (A full queue of
    // requests says the same, and is asked again.)
    if (::connect(fd, address.address(), address.length()) != 0)
        return Asked::NotListening;
    // A request fits the socket's buffer whole: it goes out in one piece or not at all.
    if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL)
        != ssize_t(request.size()))
        return Asked::NotListening;
    const QDeadlineTimer deadline(std::max(remainingMs, 0));
    QByteArray received;
    for (;;) {
        pollfd readable = {fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return Asked::Silent;
        char bytes[1024];
        const ssize_t size = ::recv(fd, bytes, sizeof bytes, 0);
        if (size < 0 && errno == EINTR)
            continue;
        // Closed unanswered: the holder is on its way out and its lock is about to go (or it
        // does not take this request, and the lock stays until it ends).
        if (size <= 0)
            return Asked::NotListening;
        received.append(bytes, size);
        if (received.size() > MaxMessage)
            return Asked::Silent;
        if (!received.contains('\n'))
            continue;
        if (!answer)
            return received == Answer ? Asked::Answered : Asked::NotListening;
        *answer = received;
        return Asked::Answered;
    }
}

void InstanceLock::serve(QObject *context, std::function<void()> raise,
    std::function<QByteArray(const QByteArray &request)> answer)
{
    if (m_listener < 0 || m_server)
        return;
    auto *listening = new QSocketNotifier(m_listener, QSocketNotifier::Read, context);
    m_server = listening;
    const int listener = m_listener;
    QObject::connect(
        listening, &QSocketNotifier::activated, listening, [listening, listener, raise, answer] {
            for (;;) {
                const int client
                    = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (client < 0)
                    return;
                // Closing the descriptor is the notifier's, on whichever way the request ends.
                auto *request = new QSocketNotifier(client, QSocketNotifier::Read, listening);
                QObject::connect(request, &QObject::destroyed, [client] { ::close(client); });
                QTimer::singleShot(RequestWithinMs, request, [request] {
                    request->setEnabled(false);
                    request->deleteLater();
                });
                auto received = std::make_shared<QByteArray>();
                QObject::connect(request, &QSocketNotifier::activated, request,
                    [request, client, received, raise, answer] {
                        char bytes[1024];
                        const ssize_t size = ::recv(client, bytes, sizeof bytes, 0);
                        if (size < 0 && (errno == EAGAIN || errno == EINTR))
                            return;
                        if (size > 0)
                            received->append(bytes, size);
                        const bool complete = received->contains('\n');
                        if (size > 0 && !complete && received->size() <= MaxMessage)
                            return;
                        // Answered, refused or abandoned: this request is over either way.
                        request->setEnabled(false);
                        request->deleteLater();
                        // One line and nothing after it: whatever else came is nobody's request.
                        if (!complete || received->size() > MaxMessage
                            || received->indexOf('\n') != received->size() - 1)
                            return;
                        if (*received == Request) {
                            // The answer first: raising a window may take a moment the asker need
                            // not wait for.
                            ::send(client, Answer, sizeof Answer - 1, MSG_NOSIGNAL);
                            raise();
                            return;
                        }
                        if (!answer)
                            return;
                        // A sender that has closed its end gave up waiting: its request is
                        // withdrawn, whatever it asked.
                        char next;
                        if (::recv(client, &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
                            return;
                        const QByteArray reply = answer(*received);
                        if (!reply.isEmpty())
                            ::send(client, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
                    });
            }
        });
}

} // namespace tintara
