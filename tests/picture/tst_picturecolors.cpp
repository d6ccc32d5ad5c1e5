// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/colorimetry.h"
#include "picture/palette.h"
#include "picture/reading.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QImageWriter>
#include <QTest>

#include <sys/stat.h>

#include <cmath>
#include <random>

Q_DECLARE_METATYPE(tintara::color::Rgb)
Q_DECLARE_METATYPE(tintara::picture::PaletteMood)

using namespace tintara;
using namespace tintara::picture;

namespace {

double deltaE(color::Rgb a, color::Rgb b)
{
    return color::deltaE2000(color::toLab(a), color::toLab(b));
}

// A rectangle of the picture painted with a color, its light multiplied by a shading that runs
// from low to high across it (in linear light), with seeded noise of a few levels.
struct Area
{
    QRect rect;
    color::Rgb color;
    double darkest = 1;
    double lightest = 1;
};

QImage paint(QSize size, const std::vector<Area> &areas, int noise = 3)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    std::mt19937 generator(7);
    for (const Area &area : areas) {
        const color::Vector3 linear = color::toLinear(area.color);
        for (int y = area.rect.top(); y <= area.rect.bottom(); ++y) {
            for (int x = area.rect.left(); x <= area.rect.right(); ++x) {
                const double along = area.rect.width() > 1
                    ? double(x - area.rect.left()) / (area.rect.width() - 1)
                    : 0.5;
                const double shade = area.darkest + (area.lightest - area.darkest) * along;
                const color::Rgb shaded
                    = color::fromLinear({linear[0] * shade, linear[1] * shade, linear[2] * shade});
                const auto jitter
                    = [&] { return int(generator() % unsigned(2 * noise + 1)) - noise; };
                const color::Rgb noisy = color::Rgb::clamped(
                    shaded.red + jitter(), shaded.green + jitter(), shaded.blue + jitter());
                image.setPixel(x, y, qRgb(noisy.red, noisy.green, noisy.blue));
            }
        }
    }
    return image;
}

const color::Rgb Sage {0x9C, 0xAF, 0x88};
const color::Rgb Terracotta {0xC4, 0x62, 0x2D};
const color::Rgb Navy {0x2F, 0x48, 0x58};

// 60/30/10 side by side; the largest lit from 0.6 to 1.4 of its color across its width.
QImage sixtyThirtyTen()
{
    return paint({300, 200},
        {{QRect(0, 0, 180, 200), Sage, 0.6, 1.4}, {QRect(180, 0, 90, 200), Terracotta},
            {QRect(270, 0, 30, 200), Navy}});
}

QByteArray encoded(const QImage &image, const char *format, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        qFatal("the test cannot encode %s", format);
    return bytes;
}

// A JPEG whose EXIF says that it is to be shown turned a quarter clockwise (orientation 6).
QByteArray withOrientationSix(const QByteArray &jpeg)
{
    const QByteArray exif = QByteArray::fromHex("FFE10022"
                                                "457869660000" // "Exif" and two zero bytes
                                                "4D4D002A00000008" // big-endian TIFF header
                                                "0001" // one entry
                                                "011200030000000100060000" // Orientation = 6
                                                "00000000"); // no further IFD
    return jpeg.left(2) + exif + jpeg.mid(2);
}

// The CRC of a PNG chunk (ISO 3309, as zlib computes it).
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG of the image (written with no color chunk) with these chunks, type and data in hex, put
// after its header.
QByteArray pngWithChunks(const QImage &image, const QStringList &chunks)
{
    QByteArray png = encoded(image, "PNG");
    // The signature, then IHDR: its length, type, 13 bytes and CRC.
    constexpr qsizetype AfterHeader = 8 + 4 + 4 + 13 + 4;
    QByteArray added;
    for (const QString &chunk : chunks) {
        const QByteArray body = QByteArray::fromHex(chunk.toLatin1());
        const quint32 length = quint32(body.size() - 4);
        const quint32 crc = crc32(body);
        for (int shift : {24, 16, 8, 0})
            added.append(char((length >> shift) & 0xFF));
        added += body;
        for (int shift : {24, 16, 8, 0})
            added.append(char((crc >> shift) & 0xFF));
    }
    return png.insert(AfterHeader, added);
}

} // namespace

// Colors from a picture: the surfaces found, their shares and places, the moods, and reading
// pictures as they are meant to be seen, with every kind of bad file refused by name.
class tst_PictureColors : public QObject
{
    Q_OBJECT
private slots:
    void threeSurfacesInLightAndShade();
    void moodsPickTheirColors_data();
    void moodsPickTheirColors();
    void aPlainBackgroundCountsLess();
    void aMarkerTakesTheColorWhereItIs();
    void readingTurnsScalesAndConverts();
    void pngGammaAndPrimaries_data();
    void pngGammaAndPrimaries();
    void badFilesAreRefusedByName_data();
    void badFilesAreRefusedByName();
    void whatFollowsAJpegIsNotItsEnd_data();
    void whatFollowsAJpegIsNotItsEnd();

private:
    QTemporaryDir m_folder;
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("the test cannot write %s", qPrintable(path));
        return path;
    }
};

void tst_PictureColors::threeSurfacesInLightAndShade()
{
    // Through a real JPEG, as a photo comes.
    const QString path = write(QStringLiteral("603010.jpg"), encoded(sixtyThirtyTen(), "JPEG", 95));
    const PictureRead read = readPicture(path, 250'000);
    QVERIFY2(!read.image.isNull(), qPrintable(read.error));
    const PictureColors found(pixelsOf(read.image));

    // The sunlit-to-shaded wall is one surface: nothing else above a sliver.
    int noticeable = 0;
    for (const Surface &surface : found.surfaces())
        noticeable += surface.share >= 0.02 ? 1 : 0;
    QCOMPARE(noticeable, 3);

    const std::vector<Surface> chosen = found.chosen(PaletteMood::AsFound);
    QCOMPARE(chosen.size(), size_t(3));
    const color::Rgb expected[] = {Sage, Terracotta, Navy};
    const double shares[] = {0.6, 0.3, 0.1};
    for (size_t i = 0; i < 3; ++i) {
        const QString what = QStringLiteral("#%1 for #%2, %3 for %4")
                                 .arg(chosen[i].color.hex(), expected[i].hex())
                                 .arg(chosen[i].share)
                                 .arg(shares[i]);
        QVERIFY2(deltaE(chosen[i].color, expected[i]) <= 2, qPrintable(what));
        QVERIFY2(std::abs(chosen[i].share - shares[i]) <= 0.02, qPrintable(what));
    }
    // Each marker sits inside its own area.
    QVERIFY(chosen[0].place.x() < 0.6);
    QVERIFY(chosen[1].place.x() > 0.6 && chosen[1].place.x() < 0.9);
    QVERIFY(chosen[2].place.x() > 0.9);
}

void tst_PictureColors::moodsPickTheirColors_data()
{
    QTest::addColumn<PaletteMood>("mood");
    QTest::addColumn<color::Rgb>("expected");
    QTest::addColumn<color::Rgb>("notExpected");
    // A wall of warm gray, a vivid red, a deep navy, a pale cream and a dusty blue-gray.
    QTest::newRow("vivid") << PaletteMood::Vivid << color::Rgb {0xE0, 0x20, 0x28}
                           << color::Rgb {0x8A, 0x84, 0x7C};
    QTest::newRow("muted") << PaletteMood::Muted << color::Rgb {0x70, 0x80, 0x90}
                           << color::Rgb {0xE0, 0x20, 0x28};
    QTest::newRow("light") << PaletteMood::Light << color::Rgb {0xF4, 0xEC, 0xD6}
                           << color::Rgb {0x1A, 0x22, 0x40};
    QTest::newRow("dark") << PaletteMood::Dark << color::Rgb {0x1A, 0x22, 0x40}
                          << color::Rgb {0xF4, 0xEC, 0xD6};
    QTest::newRow("as found") << PaletteMood::AsFound << color::Rgb {0x8A, 0x84, 0x7C}
                              << color::Rgb {0xE0, 0x20, 0x28};
}

void tst_PictureColors::moodsPickTheirColors()
{
    QFETCH(PaletteMood, mood);
    QFETCH(color::Rgb, expected);
    QFETCH(color::Rgb, notExpected);
    const QImage image = paint({200, 100},
        {{QRect(0, 0, 80, 100), {0x8A, 0x84, 0x7C}}, {QRect(80, 0, 30, 100), {0x70, 0x80, 0x90}},
            {QRect(110, 0, 30, 100), {0xF4, 0xEC, 0xD6}},
            {QRect(140, 0, 30, 100), {0x1A, 0x22, 0x40}},
            {QRect(170, 0, 30, 100), {0xE0, 0x20, 0x28}}});
    const PictureColors found(pixelsOf(image));
    const std::vector<Surface> chosen = found.chosen(mood);
    QCOMPARE(chosen.size(), size_t(3));
    const auto has = [&chosen](color::Rgb color) {
        return std::any_of(chosen.begin(), chosen.end(),
            [color](const Surface &s) { return deltaE(s.color, color) <= 2; });
    };
    QVERIFY2(has(expected), qPrintable(expected.hex()));
    QVERIFY2(!has(notExpected), qPrintable(notExpected.hex()));
    // Top takes the largest share of those chosen.
    QVERIFY(chosen[0].share >= chosen[1].share && chosen[1].share >= chosen[2].share);
}

void tst_PictureColors::aPlainBackgroundCountsLess()
{
    // A product on white: the white holds the border and 70 % of the picture.
    const QImage image = paint({200, 200},
        {{QRect(0, 0, 200, 200), {0xFF, 0xFF, 0xFF}}, {QRect(40, 60, 40, 40), Sage},
            {QRect(80, 60, 40, 40), Terracotta}, {QRect(120, 60, 40, 40), Navy}},
        1);
    const PictureColors found(pixelsOf(image));
    const std::vector<Surface> product = found.chosen(PaletteMood::AsFound, true);
    QCOMPARE(product.size(), size_t(3));
    for (const Surface &surface : product)
        QVERIFY2(deltaE(surface.color, {0xFF, 0xFF, 0xFF}) > 10, qPrintable(surface.color.hex()));
    // Counted in full, the white is Top, with its true share.
    const std::vector<Surface> whole = found.chosen(PaletteMood::AsFound, false);
    QVERIFY(deltaE(whole[0].color, {0xFF, 0xFF, 0xFF}) <= 2);
    QVERIFY(std::abs(whole[0].share - 0.88) <= 0.01);
}

void tst_PictureColors::aMarkerTakesTheColorWhereItIs()
{
    const PictureColors found(pixelsOf(sixtyThirtyTen()));
    // On the wall's darker end: that shade, with the whole wall's share.
    const Surface shade = found.at({0.02, 0.5});
    QVERIFY(std::abs(shade.share - 0.6) <= 0.02);
    QVERIFY(color::relativeLuminance(shade.color) < 0.7 * color::relativeLuminance(Sage));
    const Surface terracotta = found.at({0.75, 0.5});
    QVERIFY(deltaE(terracotta.color, Terracotta) <= 2);
    QVERIFY(std::abs(terracotta.share - 0.3) <= 0.02);
    // A place outside the picture is kept at its edge.
    const Surface outside = found.at({3.0, -1.0});
    QVERIFY(outside.place.x() < 1 && outside.place.y() > 0);
    QVERIFY(deltaE(outside.color, Navy) <= 3);
}

void tst_PictureColors::readingTurnsScalesAndConverts()
{
    // Turned as its EXIF says: the left half of the stored picture becomes the top.
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(QColor(0, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    const QString turned
        = write(QStringLiteral("turned.jpg"), withOrientationSix(encoded(stored, "JPEG", 100)));
    const PictureRead read = readPicture(turned, 0);
    QVERIFY2(!read.image.isNull(), qPrintable(read.error));
    QCOMPARE(read.image.size(), QSize(20, 40));
    QCOMPARE(read.fullSize, QSize(20, 40));
    QVERIFY(qRed(read.image.pixel(10, 5)) > 200 && qBlue(read.image.pixel(10, 5)) < 60);
    QVERIFY(qBlue(read.image.pixel(10, 35)) > 200 && qRed(read.image.pixel(10, 35)) < 60);

    // Scaled to at most the pixels asked, the full size still known.
    const QString large
        = write(QStringLiteral("large.jpg"), encoded(sixtyThirtyTen().scaled(3000, 2000), "JPEG"));
    const PictureRead small = readPicture(large, 100'000);
    QVERIFY2(!small.image.isNull(), qPrintable(small.error));
    QVERIFY(qint64(small.image.width()) * small.image.height() <= 100'000);
    QVERIFY(small.image.width() >= 300);
    QCOMPARE(small.fullSize, QSize(3000, 2000));

    // A Display P3 picture comes in as sRGB.
    QImage p3(8, 8, QImage::Format_RGB32);
    p3.fill(QColor(200, 100, 50));
    p3.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const PictureRead converted
        = readPicture(write(QStringLiteral("p3.png"), encoded(p3, "PNG")), 0);
    QVERIFY2(!converted.image.isNull(), qPrintable(converted.error));
    const QColor expected = QColorSpace(QColorSpace::DisplayP3)
                                .transformationToColorSpace(QColorSpace(QColorSpace::SRgb))
                                .map(QColor(200, 100, 50));
    const QRgb got = converted.image.pixel(4, 4);
    QVERIFY2(std::abs(qRed(got) - expected.red()) <= 1
            && std::abs(qGreen(got) - expected.green()) <= 1
            && std::abs(qBlue(got) - expected.blue()) <= 1,
        qPrintable(QStringLiteral("%1 %2 %3").arg(qRed(got)).arg(qGreen(got)).arg(qBlue(got))));
    QVERIFY(qRed(got) > 210); // P3's red is redder than sRGB's
}

void tst_PictureColors::pngGammaAndPrimaries_data()
{
    // gAMA and cHRM as a PNG holds them: gamma and chromaticities times 100 000.
    const QString gamma22 = QStringLiteral("67414D41 0000B18F"); // 1/2.2
    const QString gamma18 = QStringLiteral("67414D41 0000D904"); // 1/1.8
    const QString srgbPrimaries = QStringLiteral("6348524D 00007A26 00008084" // white D65
                                                 "0000FA00 000080E8" // red
                                                 "00007530 0000EA60" // green
                                                 "00003A98 00001770"); // blue
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<bool>("asStored");
    QTest::newRow("no color chunk") << QStringList() << true;
    QTest::newRow("sRGB chunk") << QStringList {QStringLiteral("73524742 00")} << true;
    // What ImageMagick writes for an sRGB picture, and browsers show as sRGB.
    QTest::newRow("gAMA 1/2.2 and sRGB primaries, no sRGB chunk")
        << QStringList {gamma22, srgbPrimaries} << true;
    QTest::newRow("gAMA 1/2.2 and Display P3's primaries") << QStringList {gamma22,
        QStringLiteral("6348524D 00007A26 00008084 000109A0 00007D00 00006784 00010D88 "
                       "00003A98 00001770")} << false;
    QTest::newRow("gAMA 1/1.8 and sRGB primaries") << QStringList {gamma18, srgbPrimaries} << false;
}

void tst_PictureColors::pngGammaAndPrimaries()
{
    QFETCH(QStringList, chunks);
    QFETCH(bool, asStored);
    QImage stored(8, 8, QImage::Format_RGB32);
    stored.fill(QColor(0x20, 0x50, 0xA0));
    const PictureRead read
        = readPicture(write(QStringLiteral("gamma.png"), pngWithChunks(stored, chunks)), 0);
    QVERIFY2(!read.image.isNull(), qPrintable(read.error));
    const QRgb got = read.image.pixel(4, 4);
    QCOMPARE(got == qRgb(0x20, 0x50, 0xA0), asStored);
}

void tst_PictureColors::badFilesAreRefusedByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray jpeg = encoded(sixtyThirtyTen(), "JPEG");
    const QByteArray png = encoded(sixtyThirtyTen(), "PNG");
    QTest::newRow("empty") << "empty.jpg" << QByteArray() << "is empty";
    QTest::newRow("not a picture")
        << "notes.png" << QByteArray("Top, Left, Right\n") << "is not a picture";
    QTest::newRow("JPEG cut off") << "cut.jpg" << jpeg.left(jpeg.size() * 2 / 3) << "cut off";
    QTest::newRow("PNG cut off") << "cut.png" << png.left(png.size() / 2) << "damaged";
    // A PNG header that claims 100 000 x 100 000 pixels, and nothing after it.
    QByteArray header = QByteArray::fromHex("49484452"
                                            "000186A0"
                                            "000186A0"
                                            "08020000 00");
    QByteArray huge = QByteArray::fromHex("89504E470D0A1A0A"
                                          "0000000D")
        + header;
    // Then an empty IDAT and the end: Qt reads the size from the header alone.
    for (const QByteArray &chunk : {header, QByteArray("IDAT"), QByteArray("IEND")}) {
        if (chunk != header)
            huge += QByteArray::fromHex("00000000") + chunk;
        const quint32 crc = crc32(chunk);
        for (int shift : {24, 16, 8, 0})
            huge.append(char((crc >> shift) & 0xFF));
    }
    QTest::newRow("huge header") << "huge.png" << huge << "too large";
    // The file's name is the user's: the figures after it never land in it.
    QTest::newRow("huge header, %2 in the name") << "room %2 big.png" << huge << "100000 x 100000";
    QTest::newRow("folder") << "photos.jpg" << QByteArray("<folder>") << "is a folder";
    QTest::newRow("a pipe") << "room.jpg" << QByteArray("<pipe>") << "is not a file";
}

void tst_PictureColors::badFilesAreRefusedByName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QString path;
    if (bytes == "<folder>") {
        path = m_folder.filePath(name);
        QVERIFY(QDir().mkpath(path));
    } else if (bytes == "<pipe>") {
        path = m_folder.filePath(name);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        path = write(name, bytes);
    }
    const PictureRead read = readPicture(path, 250'000);
    QVERIFY(read.image.isNull());
    QVERIFY2(read.error.contains(QStringLiteral("\"%1\"").arg(name)), qPrintable(read.error));
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    QVERIFY(read.error.endsWith(QLatin1Char('.')) && !read.error.endsWith(QStringLiteral("..")));
}

// A JPEG ends where its last scan does: a phone's motion photo or a maker's data after it is no
// damage, and the end marker of an EXIF thumbnail inside its segment is no end.
void tst_PictureColors::whatFollowsAJpegIsNotItsEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    const QByteArray jpeg = encoded(sixtyThirtyTen(), "JPEG", 90);
    const QByteArray progressive = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        writer.write(sixtyThirtyTen());
        return bytes;
    }();
    // An APP1 segment holding a whole small JPEG, as an EXIF thumbnail is held.
    const QByteArray thumbnail = encoded(sixtyThirtyTen().scaled(16, 8), "JPEG", 50);
    QByteArray app1 = QByteArray::fromHex("FFE1");
    const int length = int(thumbnail.size()) + 2 + 6;
    app1.append(char(length >> 8)).append(char(length & 0xFF)).append("Exif\0\0", 6);
    app1 += thumbnail;
    const QByteArray withThumbnail = jpeg.left(2) + app1 + jpeg.mid(2);
    // A motion photo's video (an MP4 box) and a maker's note after the end.
    const QByteArray video = QByteArray::fromHex("0000001866747970") + QByteArray(4000, 'v');
    QTest::newRow("as written") << jpeg << true;
    QTest::newRow("progressive") << progressive << true;
    QTest::newRow("a motion photo's video after it") << jpeg + video << true;
    QTest::newRow("a maker's note after it") << jpeg + QByteArray("MakerTrailer\xFF\xD9xx") << true;
    QTest::newRow("an EXIF thumbnail, and a video after it") << withThumbnail + video << true;
    QTest::newRow("cut off, a thumbnail's end inside")
        << withThumbnail.left(withThumbnail.size() - 400) << false;
    QTest::newRow("cut off in its scan") << jpeg.left(jpeg.size() / 2) << false;
    QTest::newRow("progressive, cut off between its scans")
        << progressive.left(progressive.size() * 3 / 4) << false;
}

void tst_PictureColors::whatFollowsAJpegIsNotItsEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    const PictureRead read = readPicture(write(QStringLiteral("photo.jpg"), bytes), 0);
    QVERIFY2(read.image.isNull() != whole, qPrintable(read.error));
    if (whole)
        QCOMPARE(read.image.size(), sixtyThirtyTen().size());
    else
        QVERIFY2(read.error.contains(QStringLiteral("cut off")), qPrintable(read.error));
}

QTEST_GUILESS_MAIN(tst_PictureColors)
#include "tst_picturecolors.moc"
