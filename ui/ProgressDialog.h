#pragma once
#include <QProgressDialog>

// Progress of the solution search, with "Cancelar". It appears only when the
// search lasts more than a moment.
class ProgressDialog : public QProgressDialog {
    Q_OBJECT
  public:
    explicit ProgressDialog(QWidget* parent);
    // False once the user pressed "Cancelar"; hides itself at the end.
    bool report(int done, int total);
};
