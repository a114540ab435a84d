// Build step: draws the splash picture once (Pictures::SplashImage) and
// writes it as PNG bytes into a C++ source the program is built with, so
// that start-up decodes a picture instead of loading the splash's fonts and
// drawing it. Argument: the source to write. Runs without a display.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "app/Pictures.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: welkor_mksplash OUTPUT.cpp\n");
        return 2;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Pictures::SplashImage().save(&buffer, "PNG")) return 1;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) return 1;
    std::fputs("// Made by welkor_mksplash at build time: the splash picture as PNG.\n"
               "#include \"app/SplashPicture.h\"\n\n"
               "namespace {\n\nconst unsigned char kPng[] = {",
               out);
    for (qsizetype i = 0; i < png.size(); ++i)
        std::fprintf(out, "%s%u,", i % 20 == 0 ? "\n    " : "", static_cast<unsigned>(static_cast<unsigned char>(png[i])));
    std::fputs("\n};\n\n} // namespace\n\n"
               "std::string_view SplashPicture::Png() { return {reinterpret_cast<const char*>(kPng), sizeof kPng}; }\n",
               out);
    return std::fclose(out) == 0 ? 0 : 1;
}
