// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// Room photos whose surfaces are known: rendered from tests/picture/rooms/room.pov with global
// illumination, an area light and daylight through a window, in two schemes (only the walls',
// trim's and cabinet's pigments differ) and once as a flat mask of what each pixel is. A few
// strokes such as a user draws (a line through each piece, clipped to it) are recolored as the
// window and the command line settle them, and measured against the mask and the other render.

#include "color/colorimetry.h"
#include "picture/palette.h"
#include "picture/reading.h"
#include "picture/segmenting.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <deque>

using namespace tintara;
using namespace tintara::picture;

namespace {

QString roomFile(const char *name)
{
    return QStringLiteral(ROOMS_DIR "/%1").arg(QLatin1String(name));
}

Pixels readRoom(const char *name)
{
    const PictureRead read = readPicture(roomFile(name), 0);
    return pixelsOf(read.image);
}

// The mask's colors: Top red, Left green, Right blue, the ceiling yellow, the rest white.
struct Truth
{
    int width = 0;
    int height = 0;
    std::vector<Mark> labels;
    std::vector<bool> ceiling;
    // Each piece its own color in the mask (a wall's planes, say).
    std::vector<std::uint32_t> piece;
    // The distance of each pixel to the nearest pixel of another surface (chessboard).
    std::vector<int> fromEdge;

    explicit Truth(const Pixels &mask)
        : width(mask.width)
        , height(mask.height)
    {
        for (const std::uint32_t argb : mask.argb) {
            const bool r = (argb >> 16 & 0xFF) > 127;
            const bool g = (argb >> 8 & 0xFF) > 127;
            const bool b = (argb & 0xFF) > 127;
            labels.push_back(r && !g && !b ? Mark::Top
                    : !r && g && !b        ? Mark::Left
                    : !r && !g && b        ? Mark::Right
                                           : Mark::Keep);
            ceiling.push_back(r && g && !b);
            piece.push_back(argb);
        }
        const int far = width + height;
        fromEdge.assign(labels.size(), far);
        std::deque<size_t> queue;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t p = index(x, y);
                for (const auto &[dx, dy] : {std::pair {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height
                        && labels[index(nx, ny)] != labels[p]) {
                        fromEdge[p] = 0;
                        queue.push_back(p);
                        break;
                    }
                }
            }
        }
        while (!queue.empty()) {
            const size_t p = queue.front();
            queue.pop_front();
            const int x = int(p % size_t(width));
            const int y = int(p / size_t(width));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const size_t n = index(nx, ny);
                    if (fromEdge[n] > fromEdge[p] + 1) {
                        fromEdge[n] = fromEdge[p] + 1;
                        queue.push_back(n);
                    }
                }
            }
        }
    }
    size_t index(int x, int y) const { return size_t(y) * size_t(width) + size_t(x); }
    // Each piece of each surface (each of the mask's colors apart), as pixel lists.
    std::vector<std::vector<size_t>> pieces() const
    {
        std::vector<int> piece(labels.size(), -1);
        std::vector<std::vector<size_t>> result;
        for (size_t start = 0; start < labels.size(); ++start) {
            if (piece[start] >= 0)
                continue;
            result.emplace_back();
            std::deque<size_t> queue {start};
            piece[start] = int(result.size() - 1);
            while (!queue.empty()) {
                const size_t p = queue.front();
                queue.pop_front();
                result.back().push_back(p);
                const int x = int(p % size_t(width));
                const int y = int(p / size_t(width));
                for (const auto &[dx, dy] : {std::pair {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const size_t n = index(nx, ny);
                    if (piece[n] < 0 && this->piece[n] == this->piece[p]) {
                        piece[n] = piece[start];
                        queue.push_back(n);
                    }
                }
            }
        }
        return result;
    }
};

// Strokes as a user draws them: through each piece that is large enough to aim at, a line
// across its middle and one down it, each over the middle of the piece's run there and three
// pixels wide, clipped to the piece; along a thin piece (trim, a rail), spans of its middle line.
std::vector<Mark> userStrokes(const Truth &truth)
{
    std::vector<Mark> strokes(truth.labels.size(), Mark::None);
    for (const std::vector<size_t> &piece : truth.pieces()) {
        if (piece.size() < 60)
            continue;
        const Mark mark = truth.labels[piece.front()];
        std::vector<bool> inside(truth.labels.size(), false);
        for (const size_t p : piece)
            inside[p] = true;
        // Through the middle of the piece: the run of its middle row (and column) that holds the
        // most of it.
        double sumX = 0, sumY = 0;
        for (const size_t p : piece) {
            sumX += double(p % size_t(truth.width));
            sumY += double(p / size_t(truth.width));
        }
        const int middleX = int(sumX / double(piece.size()));
        const int middleY = int(sumY / double(piece.size()));
        struct Run
        {
            int at = 0, from = 0, length = 0;
        };
        const auto longest = [&](bool rows) {
            Run best;
            const int along = rows ? truth.width : truth.height;
            // The middle line, or the nearest line that crosses the piece.
            for (int offset = 0; offset < along && best.length == 0; ++offset) {
                for (const int line :
                    {(rows ? middleY : middleX) - offset, (rows ? middleY : middleX) + offset}) {
                    if (line < 0 || line >= (rows ? truth.height : truth.width))
                        continue;
                    int start = -1;
                    for (int i = 0; i <= along; ++i) {
                        const bool in = i < along
                            && inside[rows ? truth.index(i, line) : truth.index(line, i)];
                        if (in && start < 0)
                            start = i;
                        if (!in && start >= 0) {
                            if (i - start > best.length)
                                best = {line, start, i - start};
                            start = -1;
                        }
                    }
                }
            }
            return best;
        };
        // A thin piece (trim, a rail) is stroked along its middle line, every other span of it.
        std::vector<int> depth(truth.labels.size(), 0);
        int deepest = 0;
        for (const size_t p : piece) {
            const int x = int(p % size_t(truth.width));
            const int y = int(p / size_t(truth.width));
            int d = 1;
            while (d < 8) {
                bool all = true;
                for (int k = -d; k <= d && all; ++k) {
                    for (const auto &[dx, dy] : {std::pair {k, -d}, {k, d}, {-d, k}, {d, k}}) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        all = all && nx >= 0 && ny >= 0 && nx < truth.width && ny < truth.height
                            && inside[truth.index(nx, ny)];
                    }
                }
                if (!all)
                    break;
                ++d;
            }
            depth[p] = d;
            deepest = std::max(deepest, d);
        }
        if (deepest < 8) {
            // Along its middle line (where it is deepest across), a span in every three.
            for (const size_t p : piece) {
                const int x = int(p % size_t(truth.width));
                const int y = int(p / size_t(truth.width));
                bool ridge = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (x + dx >= 0 && y + dy >= 0 && x + dx < truth.width
                            && y + dy < truth.height)
                            ridge = ridge && depth[truth.index(x + dx, y + dy)] <= depth[p];
                if (ridge && ((x + y) / 40) % 3 == 1)
                    strokes[p] = mark;
            }
            continue;
        }
        for (const bool rows : {true, false}) {
            const Run run = longest(rows);
            if (run.length < 12)
                continue;
            for (int i = run.from + run.length / 5; i < run.from + run.length * 4 / 5; ++i) {
                for (int across = run.at - 1; across <= run.at + 1; ++across) {
                    const int x = rows ? i : across;
                    const int y = rows ? across : i;
                    if (x >= 0 && y >= 0 && x < truth.width && y < truth.height
                        && inside[truth.index(x, y)])
                        strokes[truth.index(x, y)] = mark;
                }
            }
        }
    }
    return strokes;
}

// The median sRGB of each surface of a render, inside it: what a repaint's lit part shows.
std::array<color::Rgb, MarkedSurfaces> surfaceColors(const Pixels &render, const Truth &truth)
{
    std::array<color::Rgb, MarkedSurfaces> colors {};
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
        std::array<std::vector<int>, 3> channels;
        for (size_t p = 0; p < truth.labels.size(); ++p) {
            if (size_t(truth.labels[p]) == s && truth.fromEdge[p] >= 3) {
                for (int c = 0; c < 3; ++c)
                    channels[size_t(c)].push_back(int(render.argb[p] >> (16 - 8 * c) & 0xFF));
            }
        }
        std::array<int, 3> median {};
        for (int c = 0; c < 3; ++c) {
            std::vector<int> &values = channels[size_t(c)];
            std::nth_element(
                values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
            median[size_t(c)] = values[values.size() / 2];
        }
        colors[s] = {median[0], median[1], median[2]};
    }
    return colors;
}

color::Lab labOf(std::uint32_t argb)
{
    return color::toLab({int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)});
}

struct Figures
{
    double keepChanged = 0; // of the kept pixels 4 px from an edge, the share with ΔE00 > 5
    double halo = 0; // of the wall pixels 2 to 10 px from an edge, the share > 10 L* off
    std::array<double, MarkedSurfaces> iou {};
};

// The photo as the window and the command line take it: a working copy of a quarter of its
// pixels, on which the surfaces are found (from a small copy of a quarter of those again), and
// the picture saved at the photo's full size.
Figures measure(const Pixels &photo, const Pixels &repaint, const Truth &truth,
    const std::vector<Mark> &strokes)
{
    const QImage full(reinterpret_cast<const uchar *>(photo.argb.data()), photo.width, photo.height,
        QImage::Format_ARGB32);
    const Pixels working = pixelsOf(full.scaled(
        photo.width / 2, photo.height / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    std::vector<Mark> marks(working.argb.size(), Mark::None);
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x)
            if (const Mark mark = strokes[truth.index(x, y)]; mark != Mark::None)
                marks[size_t(y / 2) * size_t(working.width) + size_t(x / 2)] = mark;
    const SurfaceFinder finder(working, (long long)(working.argb.size() / 4));
    const RoomSurfaces surfaces = roomSurfaces(finder, marks);
    Figures figures;
    if (surfaces.outcome != Refinement::Outcome::Done)
        return figures;
    const Recoloring recoloring(working, surfaces.weights);
    const Pixels recolored
        = recoloring.recoloredAt(photo, surfaces.weights, surfaceColors(repaint, truth));
    // Each pixel of the photo belongs to the surface the most of its weight is on.
    std::vector<Mark> labels(truth.labels.size());
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            const auto &w
                = surfaces.weights.weights[size_t(y / 2) * size_t(working.width) + size_t(x / 2)];
            const float kept = 1 - w[0] - w[1] - w[2];
            const auto most = std::max_element(w.begin(), w.end());
            labels[truth.index(x, y)] = *most > kept ? Mark(most - w.begin()) : Mark::Keep;
        }
    }
    double kept = 0, changed = 0, wall = 0, haloed = 0;
    for (size_t p = 0; p < truth.labels.size(); ++p) {
        if (truth.labels[p] == Mark::Keep && truth.fromEdge[p] >= 4) {
            ++kept;
            changed += color::deltaE2000(labOf(photo.argb[p]), labOf(recolored.argb[p])) > 5;
        }
        if (truth.labels[p] == Mark::Top && truth.fromEdge[p] >= 2 && truth.fromEdge[p] <= 10) {
            ++wall;
            haloed += std::abs(labOf(recolored.argb[p]).l - labOf(repaint.argb[p]).l) > 10;
        }
    }
    figures.keepChanged = kept > 0 ? changed / kept : 1;
    figures.halo = wall > 0 ? haloed / wall : 1;
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s) {
        double both = 0, either = 0;
        for (size_t p = 0; p < truth.labels.size(); ++p) {
            const bool found = labels[p] == Mark(s);
            const bool wanted = truth.labels[p] == Mark(s);
            both += found && wanted;
            either += found || wanted;
        }
        figures.iou[s] = either > 0 ? both / either : 1;
    }
    return figures;
}

Pixels asJpeg(const Pixels &photo, int quality)
{
    const QImage image(reinterpret_cast<const uchar *>(photo.argb.data()), photo.width,
        photo.height, QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return pixelsOf(QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_ARGB32));
}

QString described(const Figures &figures)
{
    return QStringLiteral("kept changed %1 %, halo %2 %, IoU top %3 left %4 right %5")
        .arg(figures.keepChanged * 100, 0, 'f', 2)
        .arg(figures.halo * 100, 0, 'f', 2)
        .arg(figures.iou[0], 0, 'f', 3)
        .arg(figures.iou[1], 0, 'f', 3)
        .arg(figures.iou[2], 0, 'f', 3);
}

} // namespace

class tst_Rooms : public QObject
{
    Q_OBJECT
private slots:
    void repaintedAsARealRepaint_data();
    void repaintedAsARealRepaint();
    void theSameSurfacesWhateverTheFile_data();
    void theSameSurfacesWhateverTheFile();
    void whatNoStrokeReachesIsUndecided();
    void theSameColorsFromPngAndJpeg_data();
    void theSameColorsFromPngAndJpeg();
};

void tst_Rooms::repaintedAsARealRepaint_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("repaint");
    QTest::newRow("white walls painted navy") << "light.png"
                                              << "dark.png";
    QTest::newRow("navy walls painted white") << "dark.png"
                                              << "light.png";
    QTest::newRow("beige walls and cream trim, painted navy") << "beige.png"
                                                              << "dark.png";
}

void tst_Rooms::repaintedAsARealRepaint()
{
    QFETCH(QString, photo);
    QFETCH(QString, repaint);
    const Truth truth(readRoom("mask.png"));
    const Pixels original = readRoom(qPrintable(photo));
    const Pixels real = readRoom(qPrintable(repaint));
    QCOMPARE(original.width, truth.width);
    const Figures figures = measure(original, real, truth, userStrokes(truth));
    // What stays as photographed stays, the walls show no fringe of their old color, and the
    // walls and the cabinets are found from a few strokes. The trim (a few pixels wide, and in the
    // white room barely lighter than the walls) is found along most of its length.
    QVERIFY2(figures.keepChanged <= 0.01, qPrintable(described(figures)));
    QVERIFY2(figures.halo <= 0.10, qPrintable(described(figures)));
    QVERIFY2(figures.iou[0] >= 0.9 && figures.iou[2] >= 0.9, qPrintable(described(figures)));
    QVERIFY2(figures.iou[1] >= 0.4, qPrintable(described(figures)));
}

void tst_Rooms::theSameSurfacesWhateverTheFile_data()
{
    QTest::addColumn<QString>("photo");
    QTest::newRow("white walls") << "light.png";
    QTest::newRow("beige walls and cream trim") << "beige.png";
}

void tst_Rooms::theSameSurfacesWhateverTheFile()
{
    QFETCH(QString, photo);
    const Truth truth(readRoom("mask.png"));
    const Pixels png = readRoom(qPrintable(photo));
    const Pixels real = readRoom("dark.png");
    const std::vector<Mark> strokes = userStrokes(truth);
    const Figures fromPng = measure(png, real, truth, strokes);
    const Figures fromJpeg = measure(asJpeg(png, 90), real, truth, strokes);
    const QString both = described(fromPng) + QStringLiteral(" / JPEG: ") + described(fromJpeg);
    QVERIFY2(std::abs(fromPng.keepChanged - fromJpeg.keepChanged) <= 0.01, qPrintable(both));
    for (size_t s = 0; s < size_t(MarkedSurfaces); ++s)
        QVERIFY2(std::abs(fromPng.iou[s] - fromJpeg.iou[s]) <= 0.03, qPrintable(both));
}

// A wall with one stroke, and beyond a clear edge a surface that no stroke marks: the wall is
// the stroke's, and what lies beyond is not claimed by it but kept as photographed and said to
// be undecided, however far the stroke's own surface reaches.
void tst_Rooms::whatNoStrokeReachesIsUndecided()
{
    Pixels photo {240, 160, {}};
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x)
            photo.argb.push_back(
                x < 150 ? 0xFFD8D0C4U - 0x010101U * std::uint32_t(x / 30) : 0xFF2A3A66U);
    std::vector<Mark> strokes(photo.argb.size(), Mark::None);
    for (int x = 20; x < 60; ++x)
        strokes[size_t(80) * size_t(photo.width) + size_t(x)] = Mark::Top;
    const SurfaceFinder finder(photo, (long long)(photo.argb.size() / 4));
    const RoomSurfaces surfaces = roomSurfaces(finder, strokes);
    QCOMPARE(surfaces.outcome, Refinement::Outcome::Done);
    for (const auto &[x, mark, undecided] : {std::tuple {5, Mark::Top, false},
             {140, Mark::Top, false}, {160, Mark::Keep, true}, {235, Mark::Keep, true}}) {
        const size_t p = size_t(40) * size_t(photo.width) + size_t(x);
        QCOMPARE(surfaces.labels[p], mark);
        QCOMPARE(bool(surfaces.undecided[p]), undecided);
        QCOMPARE(surfaces.weights.weights[p][0], mark == Mark::Top ? 1.0F : 0.0F);
    }
}

void tst_Rooms::theSameColorsFromPngAndJpeg_data()
{
    QTest::addColumn<QString>("photo");
    QTest::newRow("white walls") << "light.png";
    QTest::newRow("navy walls") << "dark.png";
    QTest::newRow("beige walls and cream trim") << "beige.png";
}

// Colors from Picture finds the same three colors and shares in a photo saved either way, each
// read as the window and the command line read it.
void tst_Rooms::theSameColorsFromPngAndJpeg()
{
    QFETCH(QString, photo);
    QTemporaryDir folder;
    const QImage image(roomFile(qPrintable(photo)));
    const QString pngPath = folder.filePath(QStringLiteral("room.png"));
    const QString jpegPath = folder.filePath(QStringLiteral("room.jpg"));
    QVERIFY(image.save(pngPath) && image.save(jpegPath, "JPEG", 90));
    const auto colorsOf = [](const QString &path) {
        return PictureColors(pixelsOf(readPicture(path, PalettePixels).image))
            .chosen(PaletteMood::AsFound);
    };
    const std::vector<Surface> fromPng = colorsOf(pngPath);
    const std::vector<Surface> fromJpeg = colorsOf(jpegPath);
    QCOMPARE(fromJpeg.size(), fromPng.size());
    for (size_t i = 0; i < fromPng.size(); ++i) {
        const auto lab = [](color::Rgb rgb) { return color::toLab(rgb); };
        const double difference = color::deltaE2000(lab(fromPng[i].color), lab(fromJpeg[i].color));
        QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
        QVERIFY2(std::abs(fromPng[i].share - fromJpeg[i].share) <= 0.03,
            qPrintable(
                QStringLiteral("%1 against %2").arg(fromPng[i].share).arg(fromJpeg[i].share)));
    }
}

QTEST_GUILESS_MAIN(tst_Rooms)
#include "tst_rooms.moc"
