// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/colorhistory.h"

#include "mainwindow/window1.h"
#include "toolkit/commandrouter.h"
#include "toolkit/platform.h"
#include "toolkit/settings.h"

#include <QSettings>

namespace tintara {

namespace {

const QString Group = QStringLiteral("history");

} // namespace

ColorHistory::ColorHistory(QObject *parent)
    : QObject(parent)
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(1000);
    connect(&m_writeTimer, &QTimer::timeout, this, &ColorHistory::write);
}

ColorHistory::~ColorHistory()
{
    if (m_writeTimer.isActive())
        write();
}

void ColorHistory::attach(Window1 *window)
{
    if (m_window == window)
        return;
    m_window = window;
    read();
    // A new run goes on from the newest entry, whichever was shown when the last one ended, and
    // what the window shows at start-up stands on screen too.
    if (!m_history.entries().empty())
        m_history.goTo(int(m_history.entries().size()) - 1);
    connect(window, &Window1::schemeChanged, this, &ColorHistory::record);
    // What the window shows at start-up comes from the data file again at the next start: its
    // entry is written with the next change, and a session without one writes nothing.
    const bool writePending = m_writeTimer.isActive();
    record(window->scheme());
    if (!writePending)
        m_writeTimer.stop();
}

void ColorHistory::record(const Scheme &scheme)
{
    if (m_showing || !m_window)
        return;
    const qint64 now = Platform::current().now().toMSecsSinceEpoch();
    if (!m_history.record(scheme, m_window->actionOrigin(), now))
        return;
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
    CommandRouter::instance().refreshEnabled();
    emit changed();
}

bool ColorHistory::canGoBack() const
{
    return m_window && m_history.canGoBack();
}

bool ColorHistory::canGoForward() const
{
    return m_window && m_history.canGoForward();
}

void ColorHistory::goBack()
{
    if (canGoBack())
        show(m_history.goBack());
}

void ColorHistory::goForward()
{
    if (canGoForward())
        show(m_history.goForward());
}

void ColorHistory::goTo(int index)
{
    if (m_window && index >= 0 && index < int(m_history.entries().size()))
        show(m_history.goTo(index));
}

void ColorHistory::show(const Scheme &entry)
{
    const Scheme shown = entry; // the window's signal may not touch the entry being shown
    m_showing = true;
    m_window->showScheme(shown);
    m_showing = false;
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
    CommandRouter::instance().refreshEnabled();
    emit changed();
}

void ColorHistory::read()
{
    const std::unique_ptr<QSettings> file = openSettings();
    QSettings &settings = *file;
    settings.beginGroup(Group);
    const int current = settings.value(QStringLiteral("current"), -1).toInt();
    const int count = settings.beginReadArray(QStringLiteral("entries"));
    // Damaged or foreign values make no history at all, silently: nothing of value is lost.
    std::vector<Scheme> entries;
    bool readable = count <= SchemeHistory::Capacity;
    for (int i = 0; readable && i < count; ++i) {
        settings.setArrayIndex(i);
        const QStringList colors = settings.value(QStringLiteral("colors")).toString().split(u' ');
        Scheme entry;
        readable = colors.size() == 3;
        for (int p = 0; readable && p < 3; ++p) {
            const std::optional<color::Rgb> rgb = color::Rgb::fromHex(colors[p]);
            readable = rgb.has_value();
            if (rgb)
                entry.colors[p] = *rgb;
            const QVariant note = settings.value(QStringLiteral("note%1").arg(p + 1));
            readable = readable && note.typeId() == QMetaType::QString;
            entry.notes[p] = note.toString();
        }
        entries.push_back(entry);
    }
    settings.endArray();
    if (!readable)
        return;
    if (std::optional<SchemeHistory> restored = SchemeHistory::restored(entries, current))
        m_history = std::move(*restored);
}

void ColorHistory::write()
{
    m_writeTimer.stop();
    const std::unique_ptr<QSettings> file = openSettings();
    QSettings &settings = *file;
    settings.remove(Group);
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("current"), m_history.current());
    settings.beginWriteArray(QStringLiteral("entries"), int(m_history.entries().size()));
    for (int i = 0; i < int(m_history.entries().size()); ++i) {
        const Scheme &entry = m_history.entries()[i];
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("colors"),
            QStringList {entry.colors[0].hex(), entry.colors[1].hex(), entry.colors[2].hex()}.join(
                u' '));
        for (int p = 0; p < 3; ++p)
            settings.setValue(QStringLiteral("note%1").arg(p + 1), entry.notes[p]);
    }
    settings.endArray();
    settings.endGroup();
}

} // namespace tintara
