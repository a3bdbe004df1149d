/*
 * Looks the menu up by its object name before adding one, so repeated calls return the same menu.
 */
#include "ui/ResultsMenu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QMenu* resultsMenu(QMainWindow* window) {
    const QString name = QStringLiteral("mnuResultados");
    if (auto* m = window->menuBar()->findChild<QMenu*>(name)) return m;
    QMenu* m = window->menuBar()->addMenu(QStringLiteral("Resul&tados"));
    m->setObjectName(name);
    return m;
}
