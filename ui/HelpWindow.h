#pragma once
// "Ajuda" (F1): a short guide in Portuguese to designing a column with the
// program, its menus, its files and its documents. A window of its own,
// beside the main one, so the engineer can read it while working.
#include <QDialog>

class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent);
    // Shows the window, raised, at the top of the text.
    void present();
    QTextBrowser* browser() const { return text_; }

  private:
    QTextBrowser* text_;
};
