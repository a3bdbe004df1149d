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
    // "ortelan-zureva pilar.txt", as the desktop entry starts it for a file.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1 && !args[1].isEmpty()) w.openFromCommandLine(args[1]);
    return app.exec();
}
