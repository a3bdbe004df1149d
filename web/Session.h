#pragma once
// The browser's window: one design state and one set of controls for the
// life of the page, as the desktop window keeps them. The page sends the
// engineer's edits and clicks by control name and draws what each call
// returns: a JSON view of every control, the results, the sketch, the
// alternatives and the dialogs the handler showed.
//
// A handler that asks a question (cover, stirrup choice, "Usar este Md",
// "Soluções", the initial values) cannot wait for the answer inside the
// browser: it stops at the first question that has no answer yet, the state
// goes back to what it was before the handler, and the view carries the
// question. The page asks it and calls the handler again with the answers so
// far; the run is deterministic, so it meets the same dialogs in the same
// order up to the new one.
#include "app/batch/Json.h"
#include "model/DPrimeEstimate.h"
#include "model/DesignState.h"
#include "model/FormState.h"
#include "model/Numbers.h"
#include "model/TextMeasure.h"
#include "report/CadDrawing.h"
#include "report/RunLog.h"
#include "run/RunContext.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class WebSession {
  public:
    explicit WebSession(NumberStyle num = kComma);

    // The page's copy of "Padrão.txt" (Windows-1252 bytes), or none; loaded
    // as the window loads it at start-up. Returns the view.
    std::string start(const std::optional<std::string>& defaultFile);

    // A control changed by the engineer: the text of a box or a combo, "0"
    // or "1" for a check box, any value for an option button selected or
    // the label "d' automático f(cobrimento)" clicked.
    std::string edit(const std::string& control, const std::string& value);

    // A button or menu item, by its control name ("Command1", "Command8",
    // "mnuItemCarregpadr", "Form5_Command2", ...), with the answers given so far
    // to its questions, in order.
    std::string act(const std::string& action, const std::vector<std::string>& answers);

    // "&Abrir arquivo...": the chosen file's name and bytes, then a run.
    std::string open(const std::string& fileName, const std::string& bytes,
                     const std::vector<std::string>& answers);

    // The inputs put back in a new page module after the old one was stopped
    // (a search cancelled): the bytes of valuesFile() loaded as a file is,
    // with the name of the inputs' file and whether they were saved there.
    std::string restore(const std::string& bytes, const std::string& fileName, bool saved);

    // The inputs as "&Salvar como..." writes them (Windows-1252, CR LF).
    std::string valuesFile() const;
    // The page wrote valuesFile() to the file of that name (empty: the
    // inputs' own): nothing is left to save until the next change, and the
    // report names that file. Returns the view.
    std::string inputsSaved(const std::string& fileName);

    // "Identificação" accepted: Obra, Pilar, Pavimento and the ART are kept
    // with the inputs; the engineer's name and CREA, kept by the page, are
    // only checked. A text the window refuses is reported and nothing
    // changes. Returns the view.
    std::string identify(const std::string& obra, const std::string& pilar,
                         const std::string& pavimento, const std::string& art,
                         const std::string& responsavel, const std::string& crea);
    // "Salvar valores como &padrão": these bytes become the page's "Padrão.txt".
    void setDefaultFile(const std::string& bytes) { defaultFile_ = bytes; }

    // The documents of the last run that showed an arrangement; empty when
    // there is none. The drawing for CAD at the plot scale 1:scale as DXF or
    // SVG, the bar list with the options of "Lista de ferros" as JSON, the
    // interaction diagram and the report as JSON models.
    std::string dxf(int scale) const;
    std::string drawingSvg(int scale) const;
    std::string barList() const;
    std::string diagram() const;
    std::string memorial(const std::string& dateTime, const std::string& responsavel,
                         const std::string& crea) const;
    // The inputs changed since they were last opened, loaded or saved.
    bool inputsModified() const { return inputsFingerprint() != savedInputs_; }

    // The controls as they stand, for the tests.
    const FormState& form() const { return form_; }
    // The title of the question the last handler stopped at, empty when none.
    const std::string& pendingDialog() const { return pendingDialog_; }

    // Called during a search with the candidates done and their total.
    std::function<void(int, int)> progress;

  private:
    struct LastRun {
        DesignState state;
        FormState form;
        RunLog log;
        std::string inputFile;
    };
    std::string handle(const std::vector<std::string>& answers,
                       const std::function<void(RunContext&)>& handler);
    void keepLastRun(const RunLog& log);
    // The window's question when inputs not saved are to be replaced: true
    // when they may go.
    bool settleUnsavedInputs(RunContext& r);
    void noteChanges(unsigned long runsBefore);
    std::string inputsFingerprint() const;
    std::string calculationFingerprint() const;
    CadDrawing cadDrawing(int scale) const;
    std::string view() const;

    NumberStyle num_;
    FixedTextMeasure metrics_;
    DesignState state_;
    FormState form_;
    DPrimeForm dPrime_;
    std::optional<std::string> defaultFile_;
    std::string inputFile_; // the name the inputs came from, for the report
    std::optional<LastRun> lastRun_;
    unsigned long lastRunSerial_ = 0;
    bool resultsStale_ = false;
    std::string runInputs_;
    std::string savedInputs_;
    bool opened_ = false; // the last handler replaced the inputs (a file, the defaults)
    // The dialogs of the last handler, the last one an open question when
    // `pending_`.
    JsonArray dialogs_;
    bool pending_ = false;
    std::string pendingDialog_;
};
