#include "ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ortelan Zureva"));
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    return app.exec();
}
