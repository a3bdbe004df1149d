// Writes the program's icon for installation: PNG in the hicolor sizes and
// one SVG, all painted by the window icon's own drawing.
//   zureva-render-icons DIR  ->  DIR/hicolor/NxN/apps/ortelan-zureva.png,
//                                DIR/hicolor/scalable/apps/ortelan-zureva.svg
#include "ui/paint/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: zureva-render-icons PASTA\n");
        return 2;
    }
    // Must come before the application object, which reads the variable when it loads its platform
    // plugin. Offscreen lets the tool run without a display; a value already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]) + "/hicolor";
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // One argument fills both places: size 16 gives /16x16/apps.
        const QString dir = root + QStringLiteral("/%1x%1/apps").arg(size);
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is cleared before painting.
        img.fill(Qt::transparent);
        QPainter p(&img);
        paintProgramIcon(p, size);
        p.end();
        if (!QDir().mkpath(dir) || !img.save(dir + "/ortelan-zureva.png")) {
            std::fprintf(stderr, "zureva-render-icons: não foi possível gravar %s\n",
                         qPrintable(dir));
            return 1;
        }
    }
    const QString scalable = root + "/scalable/apps";
    if (!QDir().mkpath(scalable)) return 1;
    QSvgGenerator svg;
    svg.setFileName(scalable + "/ortelan-zureva.svg");
    svg.setSize(QSize(32, 32));
    // Same extent as the size, so one drawing unit is one pixel of the 32-pixel icon.
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Ortelan Zureva"));
    svg.setDescription(QStringLiteral("Seção de pilar com estribo e barras"));
    QPainter p;
    // Fails when the SVG file cannot be opened for writing.
    if (!p.begin(&svg)) return 1;
    paintProgramIcon(p, 32);
    // The generator writes the document out when painting ends.
    p.end();
    return 0;
}
