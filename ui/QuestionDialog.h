#pragma once
#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;

// A question of the window with its answers as buttons, left to right:
// "Salvar as alterações?" and the restoring of the initial values. The
// first button is the answer that changes nothing, as in the other dialogs
// of the program, and so is the close box.
class QuestionDialog : public QDialog {
    Q_OBJECT
  public:
    struct Answer {
        QString name;    // object name: Command1, Command2, ...
        QString caption; // with its access key
    };
    QuestionDialog(QWidget* parent, const QString& title, const std::vector<Answer>& answers,
                   int defaultAnswer);
    // Shows the question modally; the index of the answer chosen, or the
    // index of the first answer when the dialog is closed.
    int ask(const QString& question, const QString& detail);

  private:
    QLabel* label1_;
    QLabel* label2_;
    std::vector<QPushButton*> buttons_;
    int cancel_ = 0;
    int chosen_ = 0;
};
