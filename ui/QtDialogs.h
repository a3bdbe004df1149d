#pragma once
#include "state/Dialogs.h"

#include <functional>

class QWidget;
class Form2;
class Form4;
class Form7;
class Form11;
class ProgressDialog;

// The real modal dialogs of a run. Each dialog is created on first use and
// hidden, never destroyed, so it keeps its contents until the program ends.
// Before a dialog opens, the owner refreshes its widgets (beforeModal), so
// the window behind the dialog shows the state the question is about.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* owner);
    ~QtDialogs() override;

    void showMessage(const std::string& text, const std::string& item) override;
    CoverAnswer askCover(const CoverQuestion& q) override;
    int askStirrup(const StirrupQuestion& q) override;
    void beep() override;
    bool chooseSolution(AlternativesTable& table) override;
    bool searchProgress(int done, int total) override;

    std::function<void()> beforeModal;
    int beeps() const { return beeps_; }

    Form2* form2();
    Form4* form4();
    Form7* form7();
    Form11* form11();
    ProgressDialog* progress();

  private:
    void refreshOwner();
    QWidget* owner_;
    Form2* form2_ = nullptr;
    Form4* form4_ = nullptr;
    Form7* form7_ = nullptr;
    Form11* form11_ = nullptr;
    ProgressDialog* progress_ = nullptr;
    int beeps_ = 0;
};
