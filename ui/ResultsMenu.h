#pragma once
class QMainWindow;
class QMenu;

// The menu "Resul&tados" of the window, made on first use: every item that
// shows or exports the results of the last run belongs to it.
QMenu* resultsMenu(QMainWindow* window);
