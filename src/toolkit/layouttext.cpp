// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/layouttext.h"

#include "toolkit/buildsettings.h"

#include <QApplication>
#include <QLabel>

namespace tintara {

QFont layoutFont(const QString &family, int points, bool bold)
{
    QFont font(family);
    // setPixelSize and not setPointSize: the layout's point count is used as pixels, so 12 stays
    // 12 pixels whatever the screen's resolution.
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

void useLayoutSystemFont()
{
#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
    // Starts from the application font so the platform's size is kept; only the family and the
    // fallback hint change.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    // Where DejaVu Sans is not installed, this hint lets font matching choose a sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
#endif
}

void showRunningVersion(QLabel *label)
{
    label->setText(QString::fromLatin1(build::ShortVersion));
    label->setToolTip(QString::fromLatin1(build::LongVersion));
    // The architecture reaches only the accessible description and tooltip, never the label's
    // visible text.
    label->setAccessibleDescription(
        QCoreApplication::translate("tintara::VersionLabel", "Version of Tintara, built for %1")
            .arg(QString::fromLatin1(build::Architecture)));
}

} // namespace tintara
