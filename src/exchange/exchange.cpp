// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/exchange.h"

#include "exchange/importdialog.h"
#include "formats/cliptext.h"
#include "formats/fileformat.h"
#include "formats/tokens.h"
#include "preview/card.h"
#include "scheme/text.h"
#include "toolkit/atomicwrite.h"
#include "toolkit/platform.h"
#include "toolkit/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>

namespace tintara::exchange {

namespace {

// Free functions have no Texts::tr() of their own; this gives them the context lupdate files them
// under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tintara::exchange)
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The exports' own: a picture saved or opened elsewhere moves neither.
const QString ExportFolderKey = QStringLiteral("Export/Folder");
const QString ExportFormatKey = QStringLiteral("Export/Format");

std::optional<formats::Format> lastExportFormat(const QStringList &offered)
{
    const QString name = openSettings()->value(ExportFormatKey).toString();
    for (formats::Format format : formats::Formats) {
        if (formats::commandName(format) == name
            && offered.contains(formats::fileDialogFilter(format)))
            return format;
    }
    return std::nullopt;
}

QString lastExportFolder()
{
    const QString folder = openSettings()->value(ExportFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isAbsolute() && QDir(folder).exists() ? folder
                                                                                        : QString();
}

} // namespace

QMimeData *schemeMimeData(const Scheme &scheme)
{
    auto *data = new QMimeData;
    data->setText(formats::schemeText(scheme));
    const color::Rgb top = scheme.color(Role::Top);
    data->setColorData(QColor(top.red, top.green, top.blue));
    data->setData(QStringLiteral("application/design-tokens+json"),
        formats::writeTokens(formats::schemeDocument(scheme)));
    return data;
}

QMimeData *colorMimeData(color::Rgb color)
{
    auto *data = new QMimeData;
    data->setText(u'#' + color.hex().toUpper());
    data->setColorData(QColor(color.red, color.green, color.blue));
    return data;
}

bool exportDocument(const formats::Document &document, const QString &title,
    const std::optional<formats::ScaleDocument> &scales)
{
    Platform &platform = Platform::current();
    QStringList filters = formats::saveFilters(document.schemes.size());
    if (scales)
        filters += formats::scalesFilters();
    const formats::Format last = lastExportFormat(filters).value_or(formats::Format::Gpl);
    QString filter = formats::fileDialogFilter(last);
    QString name = formats::suggestedFileName(document, last);
    if (const QString folder = lastExportFolder(); !folder.isEmpty())
        name = QDir(folder).filePath(name);
    const QString path = platform.saveFileName(title, name, filters, &filter);
    if (path.isEmpty())
        return false;
    // The filter tells the two forms of design tokens apart, which share their suffix, and a
    // format with the scales from the format alone; a name typed with another format's suffix is
    // written in that format, without them.
    std::optional<formats::Format> format
        = scales ? formats::formatForScalesFilter(filter) : std::nullopt;
    bool withScales = format.has_value();
    if (!format)
        format = formats::formatForFilter(filter);
    if (!format || !path.endsWith(formats::suffix(*format), Qt::CaseInsensitive)) {
        format = formats::formatForFileName(path);
        withScales = false;
    }
    if (!format) {
        platform.messageBox(
            Texts::tr("Tintara writes a scheme as %1: \"%2\" ends in none of these.")
                .arg(formats::formatList(false), shown(path)));
        return false;
    }
    // A name typed with .png asks for a card, which a library of many schemes has not.
    if (formats::isDrawn(*format) && document.schemes.size() != 1) {
        platform.messageBox(Texts::tr("A scheme card shows one scheme: \"%1\" is not written. "
                                      "Export Scheme makes the card of the scheme shown.")
                                .arg(shown(path)));
        return false;
    }
    int shortened = 0;
    const QByteArray bytes = formats::isDrawn(*format)
        ? preview::cardPng(formats::cardScheme(document))
        : withScales ? *formats::writeWithScales(*format, document, *scales, &shortened)
                     : formats::write(*format, document, &shortened);
    // As the data file is written: the old file stays whole until the new one is. A card that
    // could not be drawn (short of memory) writes nothing.
    const QString failure = bytes.isEmpty() && formats::isDrawn(*format)
        ? Texts::tr("the card's picture could not be made")
        : writeWhole(path, bytes);
    if (!failure.isEmpty()) {
        platform.messageBox(
            Texts::tr("Tintara could not export to \"%1\": %2.").arg(shown(path), failure));
        return false;
    }
    const auto settings = openSettings();
    settings->setValue(ExportFolderKey, QFileInfo(path).absolutePath());
    settings->setValue(ExportFormatKey, formats::commandName(*format));
    if (shortened > 0) {
        platform.messageBox(Texts::tr("\"%1\" is written. Names shortened to fit the line a "
                                      "palette reader takes, each ending in \u201c\u2026\u201d: "
                                      "%n. A note is shortened before its scheme's name; no "
                                      "color changes.",
            nullptr, shortened)
                                .arg(shown(path)));
    }
    return true;
}

std::optional<Incoming> importColors(QWidget *parent)
{
    Platform &platform = Platform::current();
    const QString path = platform.openFileName(Texts::tr("Import Colors"), formats::openFilters());
    if (path.isEmpty())
        return std::nullopt;
    const formats::ReadResult read = readPaletteFile(path);
    if (!read.ok()) {
        // The reader's message is a sentence of its own, with its full stop.
        platform.messageBox(Texts::tr("Tintara could not take colors from \"%1\". %2")
                                .arg(shown(path), read.error().message()));
        return std::nullopt;
    }
    const formats::Palette &palette = read.palette();
    if (palette.colors.isEmpty()) {
        platform.messageBox(Texts::tr("\"%1\" holds no colors Tintara can take.").arg(shown(path)));
        return std::nullopt;
    }
    std::array<int, 3> picked = {0, 1, 2};
    if (palette.colors.size() > 3) {
        ImportDialog dialog(palette, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        picked = dialog.picked();
    } else if (!palette.remarks.isEmpty()) {
        // No dialog to list them in: what changed is said all the same.
        platform.messageBox(Texts::tr("Tintara changed or left out some of the colors of "
                                      "\"%1\":\n%2")
                                .arg(shown(path), palette.remarks.join(u'\n')));
    }
    return incomingFrom(palette, picked);
}

} // namespace tintara::exchange
