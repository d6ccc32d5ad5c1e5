// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace tintara {

/** The kinds of desktop whose conventions for keys and mouse buttons differ. */
enum class Desktop { Linux, MacOS, Windows };

/** The desktop the program was built for. */
#if defined(Q_OS_MACOS)
inline constexpr Desktop BuildDesktop = Desktop::MacOS;
#elif defined(Q_OS_WIN)
inline constexpr Desktop BuildDesktop = Desktop::Windows;
#else
inline constexpr Desktop BuildDesktop = Desktop::Linux;
#endif

/**
 * The platform's modal and external services. Everything that would block on a person (a
 * dialog), leave the program (a browser, a printer, the speaker) or depend on the machine (the
 * keyboard, the preferences folder, the clock) goes through here, so tests can install a
 * recording fake while every widget, file and timer stays real.
 */
class Platform
{
public:
    virtual ~Platform() = default;

    /** The system color chooser, opened on initial with a prompt; initial again after Cancel. */
    virtual QColor chooseColor(const QColor &initial, const QString &prompt) = 0;

    /**
     * A modal message box with one OK button, in front of the window it is about (the active
     * window when none is given). The text is shown as plain text.
     */
    virtual void messageBox(const QString &text, QWidget *about = nullptr) = 0;

    enum class Answer { Action, Cancel, Alternate };
    struct MessageDialog
    {
        QString title;
        QString message;
        QString explanation;
        QString alternateCaption;
    };
    /** A modal three-button question dialog (action, cancel, alternate); plain text only. */
    virtual Answer messageDialog(const MessageDialog &dialog) = 0;

    /** The system alert sound. */
    virtual void alertSound() = 0;

    /** The print dialog for a portrait page; a printer to draw on, or null after Cancel. */
    virtual std::unique_ptr<QPagedPaintDevice> printDialog() = 0;

    /**
     * The save-file dialog: the path the person chose, or an empty text after Cancel. Filters
     * are Qt's "Description (*.ext)" texts. The one `chosenFilter` holds is preselected, else the
     * first; `chosenFilter`, when given, gets the filter chosen, which tells apart two formats of
     * one suffix. A name typed with a suffix of any filter offered keeps it; any other name gets
     * the chosen filter's suffix.
     */
    virtual QString saveFileName(const QString &title, const QString &suggestedName,
        const QStringList &filters, QString *chosenFilter = nullptr)
        = 0;

    /**
     * The open-file dialog: the path of an existing file the user chose, or empty after Cancel.
     * filters: "Name (*.suffix)" entries, the first one shown first.
     */
    virtual QString openFileName(const QString &title, const QStringList &filters) = 0;

    /** Hands an address to the desktop: the web browser, or the mail program for mailto:. */
    virtual void openUrl(const QUrl &url) = 0;

    /** Whether the physical Control key is held down right now. */
    virtual bool controlKeyDown() = 0;

    /** The desktop the program runs on, whose conventions the mouse and keys follow. */
    virtual Desktop desktop() = 0;

    /** The user's preferences folder, where the data file lives. */
    virtual QString preferencesFolder() = 0;

    /** The current local date and time. */
    virtual QDateTime now() = 0;

    /** The services in use; the Qt implementation unless a test installed another. */
    static Platform &current();
    /** Installs services (not owned); null restores the Qt implementation. */
    static void install(Platform *platform);
};

} // namespace tintara
