#pragma once
#include "model/Dialogs.h"

#include <functional>

class QWidget;
class MessageDialog;
class CoverDialog;
class StirrupChoiceDialog;
class AlternativesDialog;
class ProgressDialog;
class RequiredMomentDialog;
class QuestionDialog;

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
    bool askUseRequiredMoment(const std::string& text) override;
    // The "Mensagem de erro" dialog under the title "Aviso":
    // the notice is no message of a rule.
    void showNotice(const std::string& text) override;
    SaveChangesAnswer askSaveChanges(const std::string& fileName) override;
    bool askRestoreInitialValues(const std::string& folder) override;

    std::function<void()> beforeModal;
    int beeps() const { return beeps_; }

    MessageDialog* messageDialog();
    MessageDialog* noticeDialog();
    CoverDialog* coverDialog();
    StirrupChoiceDialog* stirrupDialog();
    AlternativesDialog* alternativesDialog();
    ProgressDialog* progress();
    RequiredMomentDialog* requiredMomentDialog();
    QuestionDialog* saveChangesDialog();
    QuestionDialog* restoreDialog();

  private:
    void refreshOwner();
    QWidget* owner_;
    MessageDialog* messageDialog_ = nullptr;
    MessageDialog* noticeDialog_ = nullptr;
    CoverDialog* coverDialog_ = nullptr;
    StirrupChoiceDialog* stirrupDialog_ = nullptr;
    AlternativesDialog* alternativesDialog_ = nullptr;
    ProgressDialog* progress_ = nullptr;
    RequiredMomentDialog* requiredMomentDialog_ = nullptr;
    QuestionDialog* saveChangesDialog_ = nullptr;
    QuestionDialog* restoreDialog_ = nullptr;
    int beeps_ = 0;
};
