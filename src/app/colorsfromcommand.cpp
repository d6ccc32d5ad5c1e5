// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "formats/fileformat.h"
#include "picture/imaging.h"
#include "picture/palette.h"
#include "scheme/text.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cmath>

namespace tintara::commandline {

// Registers --colors-from, which takes a PICTURE value, and the flag --keep-background, which
// takes none.
void addColorsFromOptions(QCommandLineParser &parser)
{
    const QCommandLineOption options[] = {
        {QStringLiteral("colors-from"),
            CommandLine::tr("Print the three colors of a PICTURE (JPEG, PNG, WebP, TIFF, BMP or "
                            "GIF) and the share of the picture each stands for, the largest "
                            "first, as Top, Left and Right take them."),
            CommandLine::tr("PICTURE")},
        {QStringLiteral("keep-background"),
            CommandLine::tr("Count a white or black background in full (--colors-from); "
                            "otherwise it counts for little.")},
    };
    parser.addOptions({std::begin(options), std::end(options)});
}

// Checks come in this order: --format, then --mood, then the picture is read. A usage error
// therefore ends the run with status 2 before any file is opened. An unreadable picture gives
// FileFailure, and a picture holding too few colors gives RequirementsUnmet.
int colorsFromPicture(const QCommandLineParser &parser)
{
    std::optional<formats::Format> format;
    if (const int status = textOrPaletteFormat(parser, format); status != Success)
        return status;
    // With no --mood the colors are taken as found. A mood key that paletteMoodFromKey does not
    // know is a usage error quoting the value as typed.
    picture::PaletteMood mood = picture::PaletteMood::AsFound;
    if (parser.isSet(QStringLiteral("mood"))) {
        const std::optional<picture::PaletteMood> named
            = picture::paletteMoodFromKey(parser.value(QStringLiteral("mood")));
        if (!named)
            return usageError(
                CommandLine::tr("unknown mood \"%1\": use as-found, vivid, muted, light or dark")
                    .arg(parser.value(QStringLiteral("mood"))));
        mood = *named;
    }
    const QString path = parser.value(QStringLiteral("colors-from"));
    picture::Pixels pixels;
    if (const std::optional<QString> failure
        = picture::readPicturePixels(path, picture::PalettePixels, pixels))
        return fail(FileFailure, *failure);
    const picture::PictureColors found(pixels);
    // The second argument is true unless --keep-background is given, so by default a white or
    // black background counts for little.
    const std::vector<picture::Surface> chosen
        = found.chosen(mood, !parser.isSet(QStringLiteral("keep-background")));
    if (chosen.size() < 3)
        return fail(RequirementsUnmet,
            CommandLine::tr("\"%1\" holds fewer than three colors")
                .arg(QFileInfo(path).fileName()));
    // Without a palette format, one line is printed for each chosen surface, which may be more
    // than three. A share of 0.426 gives lround(42.6) = 43, so the line reads "#RRGGBB 43%".
    if (!format) {
        QString text;
        for (const picture::Surface &surface : chosen)
            text += QStringLiteral("#%1 %2%\n")
                        .arg(surface.color.hex())
                        .arg(std::lround(surface.share * 100));
        return writeOutput(text.toLocal8Bit());
    }
    formats::Document document;
    Scheme scheme;
    // The scheme is named after the picture's complete base name, so "photos/beach.day.jpg" gives
    // "beach.day". Only the first three chosen colors fill Top, Left and Right.
    scheme.name = limited(singleLine(QFileInfo(path).completeBaseName()).trimmed());
    for (size_t p = 0; p < 3; ++p)
        scheme.colors[p] = chosen[p].color;
    document.name = scheme.name;
    document.schemes.append({1, scheme});
    return writeOutput(formats::write(*format, document));
}

} // namespace tintara::commandline
