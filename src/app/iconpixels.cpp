// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// Run while building: turns the window icon's rendered PNGs into pixels compiled into the
// program, so that the first window hands its icon to the window system without decoding an
// image at start-up.
//
//   iconpixels OUTPUT.cpp PNG...

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: iconpixels OUTPUT.cpp PNG...\n");
        return 64;
    }
    QByteArray source = "// Made by iconpixels from the rendered window icons.\n"
                        "#include \"app/windowiconpixels.h\"\n\n"
                        "namespace tintara {\n\nnamespace {\n";
    QByteArray table;
    for (int n = 2; n < argc; ++n) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[n]))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "iconpixels: %s is not a square image\n", argv[n]);
            return 1;
        }
        const QByteArray name = "pixels" + QByteArray::number(n - 2);
        source += "const quint32 " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                source += (x % 8 ? " 0x" : "\n    0x") + QByteArray::number(line[x], 16) + ',';
        }
        source += "\n};\n";
        table += "    {" + QByteArray::number(image.width()) + ", " + name + "},\n";
    }
    source += "} // namespace\n\nconst IconPixels windowIconPixels[] = {\n" + table
        + "};\nconst int windowIconSizes = " + QByteArray::number(argc - 2)
        + ";\n\n} // namespace tintara\n";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size()) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
