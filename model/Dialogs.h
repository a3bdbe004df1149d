#pragma once
// What the engineer sees and answers during a run reaches the core through
// this interface: the desktop program shows real modal dialogs, the batch tool
// and the tests answer from a script.
#include "model/FormState.h"

#include <array>
#include <string>

// "Cobrimento" (CoverDialog): the message, the item of the standard and the caption
// of the fix button; "&2 - Ignorar" is the other answer.
// The fix "&1" applies, by the rule that asks.
enum class CoverFix {
    NominalCoverForAggregate, // nominal cover up to a multiple of 0.5 that passes the aggregate
    DPrimeForNominalCover,    // d' moved so the effective cover reaches the nominal one
    DPrimeForBarCover,        // d' moved so the bars are covered by their diameter
};

struct CoverQuestion {
    std::string message;    // the question text
    std::string item;       // the item of the standard
    std::string fixCaption; // caption of the button that applies the fix
    CoverFix fix = CoverFix::NominalCoverForAggregate;
};

enum class CoverAnswer { Fix, Ignore };

// "Escolha dos estribos" (StirrupChoiceDialog): captions and enabled states of
// its five options.
struct StirrupQuestion {
    std::string label1; // the rule's answer
    std::string label2; // the same-steel offer
    std::array<std::string, 5> captions;
    std::array<bool, 5> enabled{true, true, true, true, true};
};

// "Salvar as alterações?": asked before inputs that were changed since they
// were last saved or loaded are closed or replaced.
enum class SaveChangesAnswer { Save, Discard, Cancel };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // "Mensagem de erro": message line and item line, acknowledged with "Continuar".
    virtual void showMessage(const std::string& text, const std::string& item) = 0;
    virtual CoverAnswer askCover(const CoverQuestion& q) = 0;
    // Returns the selected option 0..4, or -1 when "OK" is pressed with none.
    virtual int askStirrup(const StirrupQuestion& q) = 0;
    virtual void beep() = 0;

    // "Soluções" (AlternativesDialog), modal: the user may select a row and edit cells of
    // the table; true when closed with "&Ok", false with the close box.
    virtual bool chooseSolution(AlternativesTable& table) {
        (void)table;
        return false;
    }

    // "Efeitos de 2ª ordem": the question that offers the moment the standard
    // requires, after a run; true for "Usar este Md", false for "Manter".
    virtual bool askUseRequiredMoment(const std::string& text) {
        (void)text;
        return false;
    }
    // "Aviso": a notice of the run that is no broken rule (the minimum moment
    // that governs the design). Its own call, apart from the messages of the
    // rules; by default nobody is told.
    virtual void showNotice(const std::string& text) { (void)text; }
    // A ressalva of the final status (durability): no dialog opens for it; it
    // is kept with what the run told, for the report.
    virtual void recordNote(const std::string& text, const std::string& item) {
        (void)text;
        (void)item;
    }
    // The unsaved-changes question; fileName is the name of the inputs'
    // file, empty when they have none. Whoever cannot ask keeps the inputs.
    virtual SaveChangesAnswer askSaveChanges(const std::string& fileName) {
        (void)fileName;
        return SaveChangesAnswer::Cancel;
    }

    // "Valores padrão" without "Padrão.txt" in the folder: true to load the
    // program's own initial values instead.
    virtual bool askRestoreInitialValues(const std::string& folder) {
        (void)folder;
        return false;
    }

    // Progress of a long search; false when the user pressed "Cancelar".
    virtual bool searchProgress(int done, int total) {
        (void)done;
        (void)total;
        return true;
    }
};

// A set of dialogs that passes every call on to another; a decorator
// overrides only the calls it changes, so a dialog added later reaches the
// engineer through every decorator without each one having to forward it.
class ForwardingDialogs : public Dialogs {
  public:
    explicit ForwardingDialogs(Dialogs& inner) : inner_(inner) {}
    void showMessage(const std::string& t, const std::string& i) override {
        inner_.showMessage(t, i);
    }
    CoverAnswer askCover(const CoverQuestion& q) override { return inner_.askCover(q); }
    int askStirrup(const StirrupQuestion& q) override { return inner_.askStirrup(q); }
    void beep() override { inner_.beep(); }
    bool chooseSolution(AlternativesTable& t) override { return inner_.chooseSolution(t); }
    bool askUseRequiredMoment(const std::string& t) override {
        return inner_.askUseRequiredMoment(t);
    }
    void showNotice(const std::string& t) override { inner_.showNotice(t); }
    void recordNote(const std::string& t, const std::string& i) override {
        inner_.recordNote(t, i);
    }
    SaveChangesAnswer askSaveChanges(const std::string& f) override {
        return inner_.askSaveChanges(f);
    }
    bool askRestoreInitialValues(const std::string& f) override {
        return inner_.askRestoreInitialValues(f);
    }
    bool searchProgress(int done, int total) override { return inner_.searchProgress(done, total); }

  protected:
    Dialogs& inner() { return inner_; }

  private:
    Dialogs& inner_;
};

// Dialogs nobody sees: messages are dropped, every cover question gets one
// answer, the stirrup dialog "OK" with nothing selected. For runs the engineer
// does not watch (search candidates, the scratch runs of the report).
class SilentDialogs : public Dialogs {
  public:
    explicit SilentDialogs(CoverAnswer coverAnswer) : cover_(coverAnswer) {}
    void showMessage(const std::string&, const std::string&) override {}
    CoverAnswer askCover(const CoverQuestion&) override { return cover_; }
    int askStirrup(const StirrupQuestion&) override { return -1; }
    void beep() override {}

  private:
    CoverAnswer cover_;
};
