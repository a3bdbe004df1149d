#include "ui/MainWindow.h"
#include "ui/Translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ortelan Zureva"));
    installQtTranslations(app);
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    return app.exec();
}
