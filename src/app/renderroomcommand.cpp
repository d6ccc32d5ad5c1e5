// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commands.h"

#include "color/vision.h"
#include "picture/imaging.h"
#include "picture/recolor.h"
#include "picture/refining.h"
#include "picture/segmenting.h"
#include "picture/surfaces.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <unistd.h>

namespace tintara::commandline {

namespace {

QString lightKey(color::Light light)
{
    switch (light) {
    case color::Light::Warm:
        return QStringLiteral("warm");
    case color::Light::CoolDaylight:
        return QStringLiteral("cool-daylight");
    case color::Light::Daylight:
        break;
    }
    return QStringLiteral("daylight");
}

} // namespace

void addRenderRoomOptions(QCommandLineParser &parser)
{
    const QCommandLineOption options[] = {
        // --render was its first name.
        {QStringList {QStringLiteral("render-room"), QStringLiteral("render")},
            CommandLine::tr("Write a room PHOTO recolored with a scheme (--scheme N or --colors), "
                            "its light and shade kept, as a PNG picture of the photo's size."),
            CommandLine::tr("PHOTO")},
        {QStringLiteral("vision"),
            CommandLine::tr("Show the room as seen with a color-vision deficiency (--render-room): "
                            "normal, protanopia, deuteranopia, tritanopia or achromatopsia."),
            CommandLine::tr("NAME")},
        {QStringLiteral("light"),
            CommandLine::tr("Show the room under a light (--render-room): daylight, warm or "
                            "cool-daylight."),
            CommandLine::tr("NAME")},
        {QStringLiteral("marks"),
            CommandLine::tr(
                "The strokes that mark the photo's surfaces for --render-room: a picture "
                "in which pure red marks Top, green Left, blue Right, any other "
                "opaque color what is kept, and transparency nothing."),
            CommandLine::tr("MARKS")},
    };
    parser.addOptions({std::begin(options), std::end(options)});
}

int renderPhoto(const QCommandLineParser &parser)
{
    const bool byNumber = parser.isSet(QStringLiteral("scheme"));
    if (byNumber == parser.isSet(QStringLiteral("colors")))
        return usageError(CommandLine::tr("give one of --scheme N or --colors HEX,HEX,HEX"));
    if (!parser.isSet(QStringLiteral("marks")))
        return usageError(
            CommandLine::tr("--render-room needs --marks MARKS, a picture of the strokes"));
    const QString output = parser.value(QStringLiteral("output"));
    const bool toStandardOutput = output.isEmpty() || output == u"-";
    if (parser.isSet(QStringLiteral("output")) && output.isEmpty())
        return usageError(CommandLine::tr("--output needs a file name"));
    if (toStandardOutput && ::isatty(STDOUT_FILENO))
        return usageError(CommandLine::tr("a PNG picture is binary and is not written to a "
                                          "terminal: give --output FILE or redirect standard "
                                          "output"));
    color::Vision vision = color::Vision::Normal;
    if (parser.isSet(QStringLiteral("vision"))) {
        const QString name = parser.value(QStringLiteral("vision"));
        const auto named = std::find_if(color::Visions.begin(), color::Visions.end(),
            [&name](color::Vision v) { return visionKey(v) == name; });
        if (named == color::Visions.end())
            return usageError(CommandLine::tr("unknown vision \"%1\": use normal, protanopia, "
                                              "deuteranopia, tritanopia or achromatopsia")
                                  .arg(name));
        vision = *named;
    }
    color::Light light = color::Light::Daylight;
    if (parser.isSet(QStringLiteral("light"))) {
        const QString name = parser.value(QStringLiteral("light"));
        const auto named = std::find_if(color::Lights.begin(), color::Lights.end(),
            [&name](color::Light l) { return lightKey(l) == name; });
        if (named == color::Lights.end())
            return usageError(
                CommandLine::tr("unknown light \"%1\": use daylight, warm or cool-daylight")
                    .arg(name));
        light = *named;
    }
    Scheme scheme;
    if (const int status = givenScheme(parser, scheme); status != Success)
        return status;

    // The photo twice, a working copy and in full, and the marks at the working copy's size.
    const QString photoPath = parser.value(QStringLiteral("render"));
    picture::Pixels working;
    picture::Pixels full;
    picture::Pixels marksPicture;
    const std::tuple<QString, picture::Pixels *, qint64> reads[]
        = {{photoPath, &working, picture::RoomWorkingPixels}, {photoPath, &full, 0},
            {parser.value(QStringLiteral("marks")), &marksPicture, picture::RoomWorkingPixels}};
    for (const auto &[path, pixels, size] : reads) {
        if (const std::optional<QString> failure = picture::readPicturePixels(path, size, *pixels))
            return fail(FileFailure, *failure);
    }
    const QString marksPath = parser.value(QStringLiteral("marks"));
    if (picture::looksLikeAPhoto(marksPicture))
        return fail(FileFailure,
            CommandLine::tr("\"%1\" is a photo, not a picture of marks: give the strokes, drawn "
                            "in pure red, green, blue and another color on a transparent picture "
                            "(the window's Save Marks... writes one)")
                .arg(QFileInfo(marksPath).fileName()));
    if (picture::ofAnotherShape(marksPicture, working.width, working.height))
        std::fprintf(stderr, "tintara: %s\n",
            qPrintable(
                CommandLine::tr("the marks (%1 x %2) are of another shape than the photo "
                                "(%3 x %4): they are stretched to it")
                    .arg(QString::number(marksPicture.width), QString::number(marksPicture.height),
                        QString::number(full.width), QString::number(full.height))));
    const std::vector<picture::Mark> marks
        = picture::marksFromPicture(marksPicture, working.width, working.height);
    if (std::all_of(marks.begin(), marks.end(),
            [](picture::Mark mark) { return mark == picture::Mark::None; }))
        std::fprintf(stderr, "tintara: %s\n",
            qPrintable(CommandLine::tr("the marks hold no stroke: the photo is written as it is")));
    // As the window settles them after the last stroke; live, should that fail.
    const picture::SurfaceFinder finder(working);
    picture::RoomSurfaces settled = picture::roomSurfaces(finder, marks);
    if (settled.outcome != picture::Refinement::Outcome::Done)
        std::fprintf(stderr, "tintara: %s\n", qPrintable(settled.error));
    const picture::SurfaceWeights weights = settled.outcome == picture::Refinement::Outcome::Done
        ? std::move(settled.weights)
        : finder.weights(finder.flooded(finder.smallMarks(marks)));
    const picture::Recoloring recoloring(working, weights);
    picture::Pixels recolored = recoloring.recoloredAt(
        full, weights, {scheme.colors[0], scheme.colors[1], scheme.colors[2]});
    // Seen as the window shows it: after the recoloring, every pixel.
    const color::ColorTransform seeing(vision, light);
    if (!seeing.isIdentity())
        seeing.mapPixels(recolored.argb.data(), recolored.argb.data(), recolored.argb.size());
    QByteArray bytes;
    if (const std::optional<QString> failure = picture::encodePng(recolored, bytes))
        return fail(FileFailure, *failure);
    return writeOutputTo(output, bytes);
}

} // namespace tintara::commandline
