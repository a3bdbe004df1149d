#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// "Mensagem de erro": the message, the item of the standard and "Continuar".
class MessageDialog : public QDialog {
    Q_OBJECT
  public:
    explicit MessageDialog(QWidget* parent);
    // Sets both captions (an empty item clears the previous one) and shows
    // the dialog modally until "Continuar" or the close box.
    void showMessage(const QString& text, const QString& item);

    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }

  private:
    void layoutForMessage();
    QLabel* label1_;
    QLabel* label2_;
    QPushButton* command1_;
};
