// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QPointer>
#include <QString>

#include <functional>

class QObject;

namespace tintara {

/**
 * One Tintara per preferences folder. A lock file in the folder says which process is first (a
 * lock left by a process that died is taken over); the first listens on a local socket in the
 * user's runtime folder, named after the preferences folder, and a later start asks it through
 * that socket to come to the front instead of opening a second window over the same files.
 *
 * QtCore and POSIX only, and usable before any application object exists, so a second start
 * costs next to nothing and needs no display.
 */
class InstanceLock
{
public:
    /** The outcome of claim(). */
    enum class Claim {
        /** This process is the first: it holds the lock (and listens) until destroyed. */
        First,
        /** The first one answered that it comes to the front; this one has nothing to do. */
        HandedOver,
        /** Another process holds the lock but did not answer in time. */
        NoAnswer,
        /**
         * The lock names another computer (a preferences folder shared over the network, or
         * one restored from a backup) and nobody here answers: whether Tintara still runs there
         * cannot be told from here, so the lock never goes stale by itself. holderHost() names
         * the computer; takeOver() takes the lock once the person has said it is free.
         */
        HeldElsewhere,
    };

    /**
     * For the preferences folder (created when missing) and the runtime folder, which must be
     * private to the user: the socket in it takes requests from whoever can reach it.
     */
    InstanceLock(const QString &preferencesFolder, const QString &runtimeFolder);
    /** Stops listening, removes the socket and then releases the lock. */
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    /**
     * Takes the lock, or asks its holder to come to the front and waits a moment for the answer,
     * trying again while the holder is still starting. A folder where no lock can be made (not
     * writable) counts as First, without a lock: the program then works as if alone.
     */
    Claim claim();

    /** The longest request serve() takes, and the longest answer claimOrSend() takes. */
    static constexpr qsizetype MaxMessage = 16384;

    /**
     * For a command that changes the library and ends at once: takes the lock without listening
     * (a start meanwhile waits for it as for one still starting), or sends request, one line
     * ending in a line feed, to the holder and puts its answer, one line, into answer. Waits for
     * the answer up to withinMs in all, trying again while the holder is still starting.
     */
    Claim claimOrSend(const QByteArray &request, QByteArray &answer, int withinMs);

    /**
     * Answers the requests of later starts, calling raise for each, from the event loop of the
     * application object, which must exist by now; context owns what listens and ends it. Any
     * other request, one line of at most MaxMessage bytes with nothing after it, goes to answer,
     * whose line is sent back; an empty one closes the connection unanswered. Without answer,
     * such requests are refused.
     */
    void serve(QObject *context, std::function<void()> raise,
        std::function<QByteArray(const QByteArray &request)> answer = {});

    /**
     * After HeldElsewhere, and only when the person has said that no Tintara runs on the other
     * computer any more: removes its lock and claims the folder as claim() does.
     */
    Claim takeOver();

    /** The lock file, for a person to remove by hand. */
    QString lockPath() const { return m_lockPath; }

    /** The computer the lock names, when another holds it; empty otherwise. */
    QString holderHost() const { return m_holderHost; }

    /** The socket's path: a short hash of the preferences folder's canonical path. */
    QString socketPath() const { return m_socketPath; }

    /**
     * The user's runtime folder ($XDG_RUNTIME_DIR), or the private one Qt makes in the
     * temporary folder when the session names none; empty when there is none to be had.
     */
    static QString runtimeFolder();

private:
    enum class Asked { Answered, NotListening, Silent };
    Claim claimWith(const QByteArray &request, QByteArray *answer, int withinMs, bool listening);
    void listen();
    Asked ask(const QByteArray &request, QByteArray *answer, int remainingMs) const;

    QString m_lockPath;
    QLockFile m_lock;
    QString m_holderHost;
    QString m_socketPath;
    int m_listener = -1;
    QPointer<QObject> m_server;
};

} // namespace tintara
