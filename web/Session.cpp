/*
 * Keeps the page's state of the calculation and answers each call with JSON text. A call edits the
 * form directly, or runs a handler through handle, which gives the handler a Dialogs object fed
 * from the page's answers. When the answers run out, the handler is abandoned, its changes are
 * rolled back and the open question is reported; the page then repeats the call with one answer
 * more. A finished run with an arrangement is copied into lastRun_, and the drawing, bar list,
 * diagram and memorial are made from that copy, not from the form being edited. Fingerprints of
 * the inputs tell whether those results are out of date.
 */
#include "web/Session.h"

#include "files/Cp1252.h"
#include "files/IdentificationText.h"
#include "files/InputFile.h"
#include "model/ControlNames.h"
#include "model/Vocabulary.h"
#include "report/BarSchedule.h"
#include "report/CadDrawing.h"
#include "report/CadSvg.h"
#include "report/DxfWriter.h"
#include "report/Memorial.h"
#include "report/MemorialChecks.h"
#include "report/MemorialWording.h"
#include "report/SketchAtScale.h"
#include "run/CalculationRun.h"
#include "run/InputLoading.h"
#include "run/InteractionDiagram.h"
#include "run/OtherValues.h"
#include "run/ResultsDisplay.h"
#include "run/SecondOrder.h"
#include "search/ArrangementSearch.h"
#include "search/Browsing.h"

#include <array>
#include <stdexcept>

namespace {
// The handler met a question the page has not answered yet.
struct QuestionPending {
    // The title of the open dialog, which handle keeps in pendingDialog_. The struct is not
    // derived from std::exception, so a handler of std::exception between the dialog and handle
    // does not stop it; a catch of everything would, and the question would be lost.
    std::string dialog;
};

// The dialogs of one handler: each one recorded for the page, the questions
// answered from the page's answers in order until they run out.
class ReplayDialogs : public Dialogs {
  public:
    // The log is held by reference, so entries reach the session's list as they are made and are
    // still there after a question throws and the handler is left.
    ReplayDialogs(const std::vector<std::string>& answers, JsonArray& log,
                  const std::function<void(int, int)>& progress)
        : answers_(answers), log_(log), progress_(progress) {}

    void showMessage(const std::string& text, const std::string& item) override {
        // Messages and notices are logged in sequence with the questions but take no answer: two
        // questions with a message between them use answers 0 and 1.
        log_.append(entry("Mensagem de erro", text, item));
    }
    void showNotice(const std::string& text) override {
        log_.append(entry("Verificação independente", text, ""));
    }
    void beep() override {}

    CoverAnswer askCover(const CoverQuestion& q) override {
        JsonObject e = entry("Cobrimento", q.message, q.item);
        e["captions"] = JsonArray{q.fixCaption, "&2 - Ignorar"};
        // Answers to questions with captions are the index of the button as text, so the order of
        // the captions is part of the contract with the page. Here "0" is the fix button and any
        // other text counts as "Ignorar".
        return answer(e) == "0" ? CoverAnswer::Fix : CoverAnswer::Ignore;
    }
    int askStirrup(const StirrupQuestion& q) override {
        JsonObject e = entry("Escolha dos estribos", q.label1, q.label2);
        JsonArray captions, enabled;
        for (int i = 0; i < 5; ++i) {
            captions.append(q.captions[i]);
            enabled.append(bool(q.enabled[i]));
        }
        e["captions"] = captions;
        e["enabled"] = enabled;
        const std::string a = answer(e);
        // One digit from 0 to 4 is accepted, which keeps the index inside the five captions; "",
        // "7" or "12" give -1.
        const int n = a.size() == 1 && a[0] >= '0' && a[0] <= '4' ? a[0] - '0' : -1;
        // The page's answer is checked again against the enabled options: "3" while option 3 is
        // disabled gives -1, as closing the dialog without a choice would.
        return n >= 0 && q.enabled[n] ? n : -1;
    }
    bool askUseRequiredMoment(const std::string& text) override {
        JsonObject e = entry("Efeitos de 2ª ordem", text, "");
        e["captions"] = JsonArray{"Usar este Md", "Manter"};
        // Index 0 is "Usar este Md"; any other answer keeps the present moment.
        return answer(e) == "0";
    }
    bool chooseSolution(AlternativesTable& table) override {
        JsonObject e = entry("Soluções", "", "");
        e["captions"] = JsonArray{"&Ok"};
        const std::string a = answer(e);
        // "1".."40": the row chosen and "&Ok"; anything else the close box.
        int row = 0;
        // Digits build the number, and anything else sets 1000, which then stays since it is not
        // below 100. "12" goes 1, 12; "1x2" goes 1, 1000, 1000; "1234" goes 1, 12, 123, 1000. The
        // limit also keeps a long text of digits from overflowing the int.
        for (char c : a) row = c >= '0' && c <= '9' && row < 100 ? row * 10 + (c - '0') : 1000;
        // An empty answer leaves row at 0 and is refused here with the numbers past the last row.
        // The selection in the table is untouched in that case.
        if (row < 1 || row > kAlternativeRows) return false;
        table.selected = row;
        return true;
    }
    // The window's question before inputs not saved are replaced. "&Salvar"
    // is the page's to carry out (it writes the file, then calls the
    // handler again, which then has nothing to ask): reaching the core it
    // stops as "Cancelar" does, so nothing is lost.
    SaveChangesAnswer askSaveChanges(const std::string& fileName) override {
        // With no file name the wording speaks of the values in general; settleUnsavedInputs
        // passes an empty name when the inputs came from the default file.
        const std::string detail =
            (fileName.empty() ? std::string("Os valores foram alterados desde que foram salvos ou "
                                            "carregados.")
                              : "Os valores de \"" + fileName +
                                    "\" foram alterados desde que foram salvos ou carregados.") +
            " Se não forem salvos, as alterações serão perdidas.";
        JsonObject e = entry("Ortelan Zureva", "Salvar as alterações?", detail);
        e["captions"] = JsonArray{"&Salvar", "&Descartar", "Cancelar"};
        // Marks this entry for the page, which has to carry out "&Salvar" itself, so that it need
        // not recognise the question by its text.
        e["saveChanges"] = true;
        // Only index 1 discards. "0", "2" and unexpected texts all cancel, so a wrong answer keeps
        // the user's inputs.
        return answer(e) == "1" ? SaveChangesAnswer::Discard : SaveChangesAnswer::Cancel;
    }
    bool askRestoreInitialValues(const std::string&) override {
        JsonObject e = entry("Valores padrão", "O arquivo \"Padrão.txt\" não foi encontrado.",
                             "Restaurar os valores iniciais do programa?");
        e["captions"] = JsonArray{"Restaurar", "Cancelar"};
        return answer(e) == "0";
    }
    bool searchProgress(int done, int total) override {
        // The progress function may be empty, and calling an empty std::function throws
        // std::bad_function_call.
        if (progress_) progress_(done, total);
        return true;
    }

  private:
    static JsonObject entry(const std::string& dialog, const std::string& text,
                            const std::string& item) {
        JsonObject e;
        e["dialog"] = dialog;
        e["text"] = text;
        e["item"] = item;
        return e;
    }
    // The next answer, or the question left open for the page.
    std::string answer(JsonObject& e) {
        // Answers are matched by position alone. With answers {"0"} and two questions, the first
        // takes "0" and the second is left pending; the page then sends {"0", "1"} and the handler
        // runs again from its start. This needs the handler to ask the same questions in the same
        // order when it is repeated from the same state.
        if (next_ >= answers_.size()) {
            e["pending"] = true;
            const std::string dialog = e["dialog"].toString();
            // The entry is logged before the throw, since it is what shows the page which question
            // to put and with which captions.
            log_.append(e);
            throw QuestionPending{dialog};
        }
        // next_ moves on by one for each question, and answers beyond the last question asked are
        // left unread.
        const std::string a = answers_[next_++];
        e["answer"] = a;
        log_.append(e);
        return a;
    }

    const std::vector<std::string>& answers_;
    std::size_t next_ = 0;
    JsonArray& log_;
    const std::function<void(int, int)>& progress_;
};

// The "+"/"-" buttons read their box as the locale reads a number.
double localeNumber(const std::string& text, NumberStyle num) {
    // With a decimal comma, "1.234,5" loses its point and has its comma turned into a point, so
    // readNumber gets "1234.5". With a decimal point the text goes through unchanged.
    std::string t;
    for (char c : text) {
        if (num.decimal == ',' && c == '.') continue; // thousands separator
        t += (num.decimal == ',' && c == ',') ? '.' : c;
    }
    return readNumber(t);
}

// The controls by their names in the window: boxes, combos, check boxes and
// option buttons of the main window, of "Outros valores" (Form8_), of
// "Efeitos de 2ª ordem" and of the identification.
// The boxes and combos of the main window, named as in the window by the
// table of control names.
TextBox FormState::*const kTextBoxes[] = {
    &FormState::length,
    &FormState::base,
    &FormState::height,
    &FormState::baseStep,
    &FormState::heightStep,
    &FormState::barsAlongBase,
    &FormState::barsAlongHeight,
    &FormState::dPrime,
    &FormState::nd,
    &FormState::md,
    &FormState::fck,
    &FormState::es,
    &FormState::gammaC,
    &FormState::gammaS,
    &FormState::scale,
    &FormState::currentSolution,
    &FormState::resultSteelMinimum,
    &FormState::resultSteelTheoretical,
    &FormState::resultSteelEffective,
    &FormState::resultSteelMinimumPerBar,
    &FormState::resultSteelTheoreticalPerBar,
    &FormState::resultSteelEffectivePerBar,
    &FormState::resultSteelWeight,
    &FormState::resultNominalCover,
    &FormState::resultEffectiveCover,
    &FormState::resultZone,
    &FormState::resultBetaX,
    &FormState::resultNeutralAxisDepth,
    &FormState::status,
};
// The result boxes and the solution number take no edit from the page.
TextBox FormState::*const kShownOnly[] = {
    &FormState::currentSolution,
    &FormState::resultSteelMinimum,
    &FormState::resultSteelTheoretical,
    &FormState::resultSteelEffective,
    &FormState::resultSteelMinimumPerBar,
    &FormState::resultSteelTheoreticalPerBar,
    &FormState::resultSteelEffectivePerBar,
    &FormState::resultSteelWeight,
    &FormState::resultNominalCover,
    &FormState::resultEffectiveCover,
    &FormState::resultZone,
    &FormState::resultBetaX,
    &FormState::resultNeutralAxisDepth,
    &FormState::status,
};
// The boxes are compared as pointers to members, so the test does not depend on control names. A
// new result box has to be put in kShownOnly as well as in kTextBoxes, or edit will let the page
// write over it.
bool isShownOnly(TextBox FormState::*box) {
    for (TextBox FormState::*r : kShownOnly)
        if (r == box) return true;
    return false;
}

// These members are plain strings with no enabled or visible flag, which is why they have a table
// of their own and are sent as text alone.
std::string FormState::*const kCombos[] = {
    &FormState::forceUnit,     &FormState::momentUnit, &FormState::fckUnit,
    &FormState::steelClass,    &FormState::esUnit,     &FormState::presetStirrupDiameter,
    &FormState::exposureClass,
};

JsonObject textJson(const TextBox& b) {
    JsonObject o;
    o["text"] = b.text;
    o["enabled"] = b.enabled;
    o["visible"] = b.visible;
    return o;
}
JsonObject checkJson(const CheckBox& c) {
    JsonObject o;
    o["value"] = c.value;
    o["enabled"] = c.enabled;
    return o;
}
JsonObject optionJson(const OptionButton& b) {
    JsonObject o;
    o["value"] = b.value;
    o["enabled"] = b.enabled;
    return o;
}
// Serves for any control the form keeps as a bare string, among them the identification texts and
// the boxes of the d' form, and not just for combos.
JsonObject comboJson(const std::string& text) {
    JsonObject o;
    o["text"] = text;
    return o;
}

// Builds one object keyed by control name. The names written out here are the ones edit compares
// with, so a control renamed in one place must be renamed in the other, or the page's edits of it
// are ignored.
JsonObject controlsJson(const FormState& f, const DPrimeForm& d) {
    JsonObject c;
    for (TextBox FormState::*box : kTextBoxes) c[controlName(box)] = textJson(f.*box);
    for (std::string FormState::*combo : kCombos) c[controlName(combo)] = comboJson(f.*combo);
    c["Check1"] = checkJson(f.automaticDPrime);
    c["Check2"] = checkJson(f.automaticScale);
    c["Check3"] = checkJson(f.searchModeFlag);
    c["Check5"] = checkJson(f.sameSteel);
    c["Option3"] = optionJson(f.stirrupPreset);
    c["Option5"] = optionJson(f.stirrupCheapest);
    c["Option6"] = optionJson(f.stirrupManual);
    c["Option7_0"] = optionJson(f.hook45);
    c["Option7_1"] = optionJson(f.hook90);
    c["Option1"] = optionJson(f.coverTolerance10mm);
    c["Option2"] = optionJson(f.coverTolerance5mm);
    JsonObject enabled;
    enabled["enabled"] = f.estimateDPrimeEnabled;
    c["Command17"] = enabled;
    const std::pair<const char*, bool> visible[] = {
        {"Command9", f.nextSolutionVisible},
        {"Command10", f.previousSolutionVisible},
        {"Command11", f.otherSolutionsVisible},
        {"Image1", f.columnPictureVisible},
    };
    for (const auto& [name, v] : visible) {
        JsonObject o;
        o["visible"] = v;
        c[name] = o;
    }
    // The status box is written once more under this name because it needs its background colour
    // beside the fields of a plain text box.
    JsonObject status = textJson(f.status);
    status["background"] = static_cast<long long>(f.statusBackColour);
    c["Text30"] = status;
    for (int i = 0; i < 8; ++i) {
        JsonObject o;
        // The eight diameters send their highlight alone; their key carries the index, from
        // Text7_0 to Text7_7.
        o["highlighted"] = bool(f.diameterHighlighted[i]);
        c["Text7_" + std::to_string(i)] = o;
    }
    c["Form8_Text1"] = textJson(f.otherValues.precision);
    c["Form8_Text2"] = textJson(f.otherValues.largestAggregate);
    c["Form8_Combo3"] = comboJson(f.otherValues.largestBar);
    c["Form8_Combo1"] = comboJson(f.otherValues.largestStirrup);
    const SecondOrderForm& g = f.secondOrder;
    c["LeText"] = textJson(g.le);
    c["LeBaseText"] = textJson(g.leBase);
    c["M1dAText"] = textJson(g.m1dA);
    c["M1dBText"] = textJson(g.m1dB);
    c["TransverseLoadCheck"] = checkJson(g.transverseLoad);
    c["VerifyCheck"] = checkJson(g.verify);
    c["CurvatureOption"] = optionJson(g.curvature);
    c["StiffnessOption"] = optionJson(g.stiffness);
    c["MinimumMomentCheck"] = checkJson(g.minimumMoment);
    c["TextObra"] = comboJson(f.identification.obra);
    c["TextPilar"] = comboJson(f.identification.pilar);
    c["TextPavimento"] = comboJson(f.identification.pavimento);
    c["TextArt"] = comboJson(f.identification.art);
    c["ComboAcoEstribos"] = comboJson(f.barList.stirrupSteel);
    c["CheckEmenda"] = checkJson(f.barList.lap);
    c["CheckPerdas"] = checkJson(f.barList.withLosses);
    c["Form5_Combo1"] = comboJson(d.stirrup);
    c["Form5_Combo2"] = comboJson(d.bar);
    c["Form5_Text1"] = comboJson(d.cover);
    c["Form5_Text2"] = comboJson(d.estimate);
    return c;
}

JsonObject sketchJson(const Sketch& k) {
    JsonObject o;
    JsonArray lines, circles, labels;
    // Lines go as [x1, y1, x2, y2, colour] and circles as [cx, cy, r]. The page reads them by
    // position, so the order of the values is fixed.
    for (const SketchLine& l : k.lines) lines.append(JsonArray{l.x1, l.y1, l.x2, l.y2, l.colour});
    for (const SketchCircle& c : k.circles) circles.append(JsonArray{c.cx, c.cy, c.r});
    for (const SketchLabel& l : k.labels) {
        // Hidden labels are left out altogether, so a label's place in the array is not its index
        // in the sketch.
        if (!l.visible) continue;
        JsonObject e;
        e["caption"] = l.caption;
        e["symbol"] = l.font == SketchFont::Symbol;
        e["left"] = l.left;
        e["top"] = l.top;
        e["width"] = l.width;
        e["height"] = l.height;
        labels.append(e);
    }
    o["lines"] = lines;
    o["circles"] = circles;
    o["labels"] = labels;
    o["scaleText"] = k.scaleText;
    return o;
}

JsonObject axisJson(const DiagramAxis& a) {
    JsonObject o;
    o["title"] = a.title;
    o["min"] = a.min;
    o["max"] = a.max;
    JsonArray ticks;
    // A tick is the pair of its position on the axis and the text already formatted for it, so the
    // page need not know the number style.
    for (const DiagramTick& t : a.ticks) ticks.append(JsonArray{t.value, t.text});
    o["ticks"] = ticks;
    return o;
}

JsonObject diagramJson(const InteractionDiagram& d) {
    JsonObject o;
    o["available"] = d.available;
    o["message"] = d.message;
    o["title"] = d.title;
    o["subtitle"] = d.subtitle;
    o["m"] = axisJson(d.m);
    o["n"] = axisJson(d.n);
    JsonArray curves, markers;
    for (const DiagramCurve& c : d.curves) {
        JsonObject e;
        e["kind"] = c.kind == DiagramCurveKind::Adopted ? "adopted" : "theoretical";
        e["legend"] = c.legend;
        JsonArray points;
        for (const DiagramPoint& p : c.points) points.append(JsonArray{p.m, p.n});
        e["points"] = points;
        curves.append(e);
    }
    // Indexed by the numeric value of the marker's kind, so the names must stay in the order of
    // that enumeration. A kind added there needs its name here, or the lookup reads past the
    // array.
    static const char* const kinds[] = {"design", "capacity", "compression", "tension", "balanced"};
    for (const DiagramMarker& m : d.markers) {
        JsonObject e;
        e["kind"] = kinds[static_cast<int>(m.kind)];
        e["m"] = m.at.m;
        e["n"] = m.at.n;
        e["label"] = m.label;
        e["legend"] = m.legend;
        markers.append(e);
    }
    o["curves"] = curves;
    o["markers"] = markers;
    o["verdict"] = d.verdict;
    o["resists"] = d.resists;
    return o;
}

JsonArray textsJson(const std::vector<std::string>& v) {
    JsonArray a;
    for (const std::string& s : v) a.append(s);
    return a;
}

JsonObject blockJson(const MemorialBlock& b) {
    JsonObject o;
    // The block is a variant, and the first alternative that matches sets "type", by which the
    // page chooses how to draw it. A new kind of block needs a branch here, otherwise it goes out
    // as an empty object without a type.
    if (const auto* p = std::get_if<MemorialParagraph>(&b)) {
        o["type"] = "paragraph";
        o["text"] = p->text;
    } else if (const auto* t = std::get_if<MemorialTable>(&b)) {
        o["type"] = "table";
        o["caption"] = t->caption;
        o["headers"] = textsJson(t->headers);
        JsonArray widths, align, rows, emphasised;
        for (double w : t->widths) widths.append(w);
        for (CellAlign a : t->align)
            align.append(a == CellAlign::Left    ? "left"
                         : a == CellAlign::Right ? "right"
                                                 : "center");
        for (const auto& r : t->rows) rows.append(textsJson(r));
        for (bool e : t->emphasised) emphasised.append(e);
        o["widths"] = widths;
        o["align"] = align;
        o["rows"] = rows;
        o["emphasised"] = emphasised;
        o["note"] = t->note;
    } else if (const auto* f = std::get_if<MemorialFigure>(&b)) {
        o["type"] = "figure";
        // A figure block carries no picture, just which one belongs there; memorial sends the
        // pictures once, under "drawing" and "diagram".
        o["kind"] = f->kind == MemorialFigureKind::CadDrawing ? "drawing" : "diagram";
        o["caption"] = f->caption;
    } else if (const auto* v = std::get_if<MemorialVerdict>(&b)) {
        o["type"] = "verdict";
        o["meets"] = v->meets;
        o["unmet"] = textsJson(v->unmet);
        o["notices"] = textsJson(v->notices);
    } else if (const auto* g = std::get_if<MemorialSignature>(&b)) {
        o["type"] = "signature";
        o["nome"] = g->nome;
        o["crea"] = g->crea;
        o["art"] = g->art;
    }
    return o;
}

// The window's diagram with the memorial's units and decimal comma.
InteractionDiagram memorialDiagram(InteractionDiagram d) {
    // The parameter is a copy, so its texts can be rewritten in place through the pointers without
    // touching the caller's diagram.
    for (std::string* t : {&d.message, &d.title, &d.subtitle, &d.m.title, &d.n.title, &d.verdict})
        *t = memorialText(*t);
    for (auto& c : d.curves) c.legend = memorialText(c.legend);
    for (auto& k : d.markers) {
        k.label = memorialText(k.label);
        k.legend = memorialText(k.legend);
    }
    return d;
}

// The fixed lists of the combo boxes, as the core names them.
JsonObject listsJson() {
    JsonObject o;
    JsonArray force, moment, stress, steel, exposure, stirrup, largestBar, dprimeStirrup, dprimeBar;
    for (const Unit& u : kForceUnits) force.append(u.name);
    for (const Unit& u : kMomentUnits) moment.append(u.name);
    for (const Unit& u : kStressUnits) stress.append(u.name);
    for (const SteelClass& c : kSteelClasses) steel.append(c.label);
    for (const ExposureClass& c : kExposureClasses) exposure.append(c.label);
    for (const char* t : kStirrupLabels) stirrup.append(t);
    for (const char* t : kLargestBarLabels) largestBar.append(t);
    for (const char* t : kDPrimeStirrupLabels) dprimeStirrup.append(t);
    for (const char* t : kDPrimeBarLabels) dprimeBar.append(t);
    o["force"] = force;
    o["moment"] = moment;
    o["stress"] = stress;
    o["steel"] = steel;
    o["exposure"] = exposure;
    o["stirrup"] = stirrup;
    // The largest stirrup is chosen from the same labels as the preset stirrup, so one array
    // serves both keys.
    o["largestStirrup"] = stirrup;
    o["largestBar"] = largestBar;
    o["dprimeStirrup"] = dprimeStirrup;
    o["dprimeBar"] = dprimeBar;
    return o;
}

// Latin-1 as text: each byte of the file one character, so the page gets the
// Windows-1252 bytes back exactly.
std::string bytesAsText(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        // Bytes below 0x80 are the same in UTF-8; the others become two bytes. For 0xE3 the first
        // is 0xC0 | 3 = 0xC3 and the second is 0x80 | 0x23 = 0xA3, the UTF-8 form of character
        // U+00E3, so the character code equals the byte.
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}
} // namespace

WebSession::WebSession(NumberStyle num) : num_(num) {}

std::string WebSession::start(const std::optional<std::string>& defaultFile) {
    // The contents are kept as well as loaded, because "Command7" and "mnuItemCarregpadr" load the
    // same defaults again later in the session.
    defaultFile_ = defaultFile;
    dialogs_ = JsonArray();
    pending_ = false;
    pendingDialog_.clear();
    ReplayDialogs dialogs({}, dialogs_, progress);
    RunContext r{state_, form_, dialogs, metrics_, num_};
    state_.InputFileName = kDefaultInputFile;
    if (defaultFile_) {
        const FileResult res = loadInputBytes(r, *defaultFile_);
        if (res.ok)
            inputFile_ = kDefaultInputFile;
        else
            dialogs.showMessage(res.message, "");
    } else {
        clearResults(r);
    }
    // Both reference fingerprints are taken after the load, so the values the session opens with
    // are the ones later edits are measured against. Taken earlier, they would describe the form
    // before the file was read.
    runInputs_ = calculationFingerprint();
    savedInputs_ = inputsFingerprint();
    return view();
}

std::string WebSession::edit(const std::string& control, const std::string& value) {
    // The log holds the dialogs of one call, so that of the call before is dropped, and with it
    // any question left open.
    dialogs_ = JsonArray();
    pending_ = false;
    pendingDialog_.clear();
    FormState& f = form_;
    SecondOrderForm& g = f.secondOrder;
    // A check box has the states 0, 1 and 2, and any other text counts as 0. The option buttons
    // below ignore the value: naming one selects it.
    const int v = value == "1" ? 1 : value == "2" ? 2 : 0;
    bool known = true;
    if (control == "Check1") {
        f.setAutomaticDPrime(v);
    } else if (control == "Check2") {
        f.setAutomaticScale(v);
    } else if (control == "Check5") {
        f.setSameSteel(v);
    } else if (control == "Label29") {
        f.clickAutomaticDPrimeLabel();
    } else if (control == "Option3") {
        f.setStirrupPreset(true);
    } else if (control == "Option5") {
        f.setStirrupCheapest(true);
    } else if (control == "Option6") {
        f.setStirrupManual(true);
    } else if (control == "Option7_0") {
        f.setHook45(true);
    } else if (control == "Option7_1") {
        f.setHook90(true);
    } else if (control == "Option1") {
        f.setCoverTolerance10mm(true);
    } else if (control == "Option2") {
        f.setCoverTolerance5mm(true);
    } else if (control == "Form8_Text1") {
        f.otherValues.precision.text = value;
    } else if (control == "Form8_Text2") {
        f.otherValues.largestAggregate.text = value;
    } else if (control == "Form8_Combo3") {
        f.otherValues.largestBar = value;
    } else if (control == "Form8_Combo1") {
        f.otherValues.largestStirrup = value;
    } else if (control == "LeText") {
        g.le.text = value;
    } else if (control == "LeBaseText") {
        g.leBase.text = value;
    } else if (control == "M1dAText") {
        g.m1dA.text = value;
    } else if (control == "M1dBText") {
        g.m1dB.text = value;
    } else if (control == "TransverseLoadCheck") {
        g.transverseLoad.value = v;
    } else if (control == "VerifyCheck") {
        g.verify.value = v;
    } else if (control == "CurvatureOption") {
        g.setCurvature(true);
    } else if (control == "StiffnessOption") {
        g.setStiffness(true);
    } else if (control == "MinimumMomentCheck") {
        g.minimumMoment.value = v;
    } else if (control == "ComboAcoEstribos") {
        // The list has the two; a text outside it keeps the steel as it was.
        if (value == "CA-60" || value == "CA-50") f.barList.stirrupSteel = value;
    } else if (control == "CheckEmenda") {
        f.barList.lap.value = v;
    } else if (control == "CheckPerdas") {
        f.barList.withLosses.value = v;
    } else if (control == "Form5_Combo1") {
        dPrime_.stirrup = value;
        // The two combos of the d' form renew the estimate at once, while its cover text is just
        // stored and waits for "Form5_Command4" or "Form5_Command2".
        estimateDPrime(state_, dPrime_, num_);
    } else if (control == "Form5_Combo2") {
        dPrime_.bar = value;
        estimateDPrime(state_, dPrime_, num_);
    } else if (control == "Form5_Text1") {
        dPrime_.cover = value;
    } else {
        // What is left is looked up by name in the tables. An unknown name or a result box leaves
        // known false: the form stays as it was and the page still gets the view, which shows it
        // the true contents.
        known = false;
        for (TextBox FormState::*box : kTextBoxes)
            if (control == controlName(box) && !isShownOnly(box)) {
                (f.*box).text = value;
                known = true;
            }
        for (std::string FormState::*combo : kCombos)
            if (control == controlName(combo)) {
                f.*combo = value;
                known = true;
            }
    }
    // The present run count is passed as the count before, so noteChanges sees no new run and
    // compares the inputs instead.
    if (known) noteChanges(state_.run.normalRuns);
    return view();
}

// Runs one handler as a transaction: either it ends and its effects stay, or it stops at a
// question and the session goes back to where it was. The page then calls again with the longer
// list of answers, and the work before the question is done anew.
std::string WebSession::handle(const std::vector<std::string>& answers,
                               const std::function<void(RunContext&)>& handler) {
    dialogs_ = JsonArray();
    pending_ = false;
    pendingDialog_.clear();
    // What the handler may change, put back when it stops at a question.
    const DesignState stateBefore = state_;
    // The state, the form, the d' form, the file name and the saved fingerprint are copied because
    // handlers write to them before or between questions. A new session member that a handler
    // changes must be copied here and put back in the catch.
    const FormState formBefore = form_;
    const DPrimeForm dPrimeBefore = dPrime_;
    const std::string inputFileBefore = inputFile_;
    const std::string savedBefore = savedInputs_;
    opened_ = false;
    ReplayDialogs replay(answers, dialogs_, progress);
    // The recorder stands between the handler and the replay; its log is kept with the run and
    // later goes into the memorial.
    RecordingDialogs recorder(replay);
    RunContext r{state_, form_, recorder, metrics_, num_};
    const unsigned long runsBefore = state_.run.normalRuns;
    try {
        handler(r);
        // "Usar este Md" answered: the moment into the Md box and "&Calcula"
        // again, as the window does.
        while (state_.secondOrder.useOffered && useRequiredMoment(state_, form_)) calculate(r);
    } catch (const QuestionPending& q) {
        pendingDialog_ = q.dialog;
        // Assigned in place, so the form and its boxes keep their addresses. The run count inside
        // the state goes back too, so an abandoned run does not count as a new one.
        state_ = stateBefore;
        form_ = formBefore;
        dPrime_ = dPrimeBefore;
        inputFile_ = inputFileBefore;
        savedInputs_ = savedBefore;
        opened_ = false;
        pending_ = true;
        return view();
    }
    // Reached only when the handler has ended. A stop at a question returns earlier, so the
    // documents of the previous run remain available while the question is open.
    keepLastRun(recorder.log);
    noteChanges(runsBefore);
    return view();
}

// Picks a handler by the name of the button or menu item and lets handle run it. While a question
// is open the page repeats the same action with the answers so far, so the choice made here must
// depend on the action alone.
std::string WebSession::act(const std::string& action, const std::vector<std::string>& answers) {
    const auto run = [](RunContext& r) { runCalculation(r); };
    const auto stepCount = [this, run](TextBox& box, int delta) {
        return [this, run, &box, delta](RunContext& r) {
            const double n = localeNumber(box.text, num_);
            // Decreasing stops at 2 bars: "3" becomes "2" and the calculation runs, while "2"
            // returns with the box unchanged and no run. The negated test also stops a value that
            // is not a number.
            if (delta < 0 && !(n > 2)) return;
            box.text = formatGeneral(n + delta, num_);
            run(r);
        };
    };
    const auto stepDimension = [this, run](TextBox& box, TextBox& step, int sign) {
        return [this, run, &box, &step, sign](RunContext& r) {
            // The new size is the box plus or minus its step, written back in the session's number
            // style: 20 with a step of 5 gives 25 for +1 and 15 for -1.
            box.text =
                formatGeneral(localeNumber(box.text, num_) + sign * readNumber(step.text), num_);
            run(r);
        };
    };
    FormState& f = form_;
    std::function<void(RunContext&)> h;
    if (action == "mnuItemload") // "&Abrir arquivo..." cancelled: a run all the same
        h = run;
    else if (action == "Command1" || action == "SecondOrder_Command1")
        h = [](RunContext& r) { calculate(r); };
    else if (action == "Command8")
        h = [](RunContext& r) { searchBestArrangement(r); };
    else if (action == "Command2")
        h = stepCount(f.barsAlongBase, +1);
    else if (action == "Command3")
        h = stepCount(f.barsAlongBase, -1);
    else if (action == "Command4")
        h = stepCount(f.barsAlongHeight, +1);
    else if (action == "Command5")
        h = stepCount(f.barsAlongHeight, -1);
    else if (action == "Command16")
        h = stepDimension(f.base, f.baseStep, +1);
    else if (action == "Command13")
        h = stepDimension(f.base, f.baseStep, -1);
    else if (action == "Command15")
        h = stepDimension(f.height, f.heightStep, +1);
    else if (action == "Command14")
        h = stepDimension(f.height, f.heightStep, -1);
    else if (action == "Command9")
        h = [](RunContext& r) { showNextAlternative(r); };
    else if (action == "Command10")
        h = [](RunContext& r) { showPreviousAlternative(r); };
    else if (action == "Command11")
        h = [](RunContext& r) { chooseAmongAlternatives(r); };
    else if (action == "Command7" || action == "mnuItemCarregpadr")
        // The page's "Padrão.txt"; without one, the initial values are
        // offered. Inputs not saved are settled first, as the window does.
        h = [this](RunContext& r) {
            if (!defaultFile_) {
                // Two questions can follow one another here, so the answers {"0", "1"} mean
                // restore the initial values, then discard the unsaved inputs. With {"0"} alone
                // the second question is left open.
                if (!r.ui.askRestoreInitialValues("")) return;
                if (!settleUnsavedInputs(r)) return;
                restoreInitialValues(r);
                inputFile_.clear();
            } else {
                InputValues values;
                // The file is parsed into a separate set of values first. A file that cannot be
                // read is thus reported before the user is asked to give up unsaved inputs, and
                // the form is not touched.
                const FileResult res = parseInputBytes(*defaultFile_, kDefaultInputFile, values);
                if (!res.ok) {
                    r.ui.showMessage(res.message, "");
                    return;
                }
                if (!settleUnsavedInputs(r)) return;
                r.s.InputFileName = kDefaultInputFile;
                applyInputValues(r, values);
            }
            // Taken once the new values are in the form, so they become the saved reference. Both
            // ways of getting the defaults reach this line; the early returns above skip it and
            // leave the old reference standing.
            savedInputs_ = inputsFingerprint();
            opened_ = true;
        };
    else if (action == "Form5_Command4")
        h = [this](RunContext& r) { estimateDPrime(r.s, dPrime_, num_); };
    else if (action == "Form5_Command2")
        h = [this](RunContext& r) {
            // Estimated again before it is accepted, so that a cover typed in the d' form since
            // the last estimate is taken into account, as edit does not renew the estimate for it.
            estimateDPrime(r.s, dPrime_, num_);
            acceptDPrimeEstimate(r.s, r.form);
        };
    else if (action == "Form8_Command1")
        h = [](RunContext& r) {
            readLargestStirrup(r.s, r.form);
            readLargestBar(r.s, r.form);
        };
    // An action with no handler changes nothing, and the view still carries the dialogs of the
    // call before, since those are cleared in handle.
    if (!h) return view();
    return handle(answers, h);
}

std::string WebSession::open(const std::string& fileName, const std::string& bytes,
                             const std::vector<std::string>& answers) {
    return handle(answers, [&](RunContext& r) {
        // A refused file is reported and changes nothing; no run follows.
        InputValues values;
        const FileResult res = parseInputBytes(bytes, fileName, values);
        if (!res.ok) {
            r.ui.showMessage(res.message, "");
            return;
        }
        // Asked after the file has proved readable and before anything is overwritten. On
        // "Cancelar" the form, the file name and the saved reference all stay as they were.
        if (!settleUnsavedInputs(r)) return;
        r.s.InputFileName = fileName;
        applyInputValues(r, values);
        inputFile_ = fileName;
        // The reference is taken before the run. The run may write the scale and d' when they are
        // automatic, but the fingerprint blanks them in that case, so the file just opened does
        // not look edited.
        savedInputs_ = inputsFingerprint();
        opened_ = true;
        runCalculation(r);
    });
}

std::string WebSession::restore(const std::string& bytes, const std::string& fileName, bool saved) {
    // Puts back values the page kept, through handle with no answers. No calculation is started
    // here, and a refused text is reported like a refused file.
    return handle({}, [&](RunContext& r) {
        const FileResult res = loadInputBytes(r, bytes);
        if (!res.ok) {
            r.ui.showMessage(res.message, "");
            return;
        }
        // An empty name leaves the session's present file name in place.
        if (!fileName.empty()) inputFile_ = fileName;
        savedInputs_ = saved ? inputsFingerprint() : std::string();
    });
}

std::string WebSession::valuesFile() const {
    // The text is turned into Windows-1252 bytes and then each byte into one character, so the
    // page has to write character codes as bytes. Writing this string as UTF-8 would spoil the
    // accented letters.
    return bytesAsText(utf8ToCp1252(inputFileLines(form_)));
}

std::string WebSession::inputsSaved(const std::string& fileName) {
    dialogs_ = JsonArray();
    pending_ = false;
    pendingDialog_.clear();
    if (!fileName.empty()) inputFile_ = fileName;
    // The page calls this after it has written the file. The present inputs become the reference,
    // so repeating the action that asked about unsaved changes goes on without the question.
    savedInputs_ = inputsFingerprint();
    return view();
}

bool WebSession::settleUnsavedInputs(RunContext& r) {
    if (!inputsModified()) return true;
    // True means the caller may replace the inputs. The default file's name is not shown as a file
    // of the user's, so it is passed as empty. Callers must ask before they apply new values,
    // since afterwards the form no longer holds the edits.
    return r.ui.askSaveChanges(inputFile_ == kDefaultInputFile ? std::string() : inputFile_) ==
           SaveChangesAnswer::Discard;
}

std::string WebSession::identify(const std::string& obra, const std::string& pilar,
                                 const std::string& pavimento, const std::string& art,
                                 const std::string& responsavel, const std::string& crea) {
    dialogs_ = JsonArray();
    pending_ = false;
    pendingDialog_.clear();
    // Obra, Pilar, Pavimento and the ART go into the values file
    // (Windows-1252); every text goes into the report's header and footer.
    const struct {
        const std::string& text;
        const char* label;
        bool keptInFile;
    } fields[] = {{obra, "Obra", true},
                  {pilar, "Pilar", true},
                  {pavimento, "Pavimento", true},
                  {art, "ART nº", true},
                  {responsavel, "Responsável técnico", false},
                  {crea, "CREA", false}};
    for (const auto& f : fields) {
        // The fields are tested in order and the first fault ends the call with nothing stored, so
        // the identification is replaced whole or not at all. The flag tells the check whether the
        // text must also fit the values file.
        const std::string fault = identificationTextFault(f.label, f.text, f.keptInFile);
        if (fault.empty()) continue;
        JsonObject e;
        e["dialog"] = "Mensagem de erro";
        e["text"] = fault;
        e["item"] = "";
        e["field"] = f.label;
        dialogs_.append(e);
        return view();
    }
    // The responsible person and the CREA are checked above but not kept in the form; memorial is
    // given them again by the page.
    form_.identification = IdentificationForm{obra, pilar, pavimento, art};
    noteChanges(state_.run.normalRuns);
    return view();
}

void WebSession::keepLastRun(const RunLog& log) {
    // The run counter tells a new run from a handler that did not calculate. A new run replaces
    // the copy, or removes it when it showed no arrangement; without a new run, the copy is
    // dropped once the arrangement is no longer shown, as after a load.
    if (state_.run.normalRuns != lastRunSerial_) {
        lastRunSerial_ = state_.run.normalRuns;
        if (state_.run.ArrangementShown)
            lastRun_ = LastRun{state_, form_, log, inputFile_};
        else
            lastRun_.reset();
    } else if (!state_.run.ArrangementShown) {
        lastRun_.reset();
    }
}

// A locked box the run writes itself (the scale when automatic, d' when it
// follows the cover) holds a result, not an input.
std::string WebSession::inputsFingerprint() const {
    // A copy is blanked, so the form keeps its texts. The fingerprint is the text of the values
    // file itself, hence a change counts as unsaved exactly when it would alter that text.
    FormState f = form_;
    if (f.automaticScale.value == 1) f.scale.text.clear();
    if (f.automaticDPrime.value == 1) f.dPrime.text.clear();
    return inputFileLines(f);
}

// The identification and the options of "Lista de ferros" are kept with the
// inputs but are read when a document is made: they change no result.
std::string WebSession::calculationFingerprint() const {
    FormState f = form_;
    if (f.automaticScale.value == 1) f.scale.text.clear();
    if (f.automaticDPrime.value == 1) f.dPrime.text.clear();
    // Emptying these two makes a new "Obra" or another lap option alter inputsFingerprint but not
    // this one: the inputs become modified while the results stay valid.
    f.identification = IdentificationForm{};
    f.barList = BarListForm{};
    return inputFileLines(f);
}

void WebSession::noteChanges(unsigned long runsBefore) {
    // A new run makes the present inputs the ones the results belong to. Otherwise the first
    // difference marks the results as stale, and the mark stays even when the value is typed back:
    // 25 to 30 and again to 25 still needs a new run.
    if (state_.run.normalRuns != runsBefore) {
        resultsStale_ = false;
        runInputs_ = calculationFingerprint();
    } else if (!resultsStale_ && calculationFingerprint() != runInputs_) {
        resultsStale_ = true;
    }
    // A load empties the results: nothing is left to be stale.
    if (form_.status.text.empty()) resultsStale_ = false;
}

std::string WebSession::view() const {
    // The whole picture is sent after each change, so the page can redraw from it and need not
    // track what a handler touched.
    JsonObject o;
    o["controls"] = controlsJson(form_, dPrime_);
    JsonArray rows;
    for (const AlternativeRow& row : form_.alternatives.rows) {
        JsonObject e;
        e["weight"] = row.weight;
        e["nx"] = row.nX;
        e["ny"] = row.nY;
        e["stirrup"] = row.stirrup;
        e["bar"] = row.bar;
        e["visible"] = row.radioVisible;
        rows.append(e);
    }
    o["alternatives"] = rows;
    o["sketch"] = sketchJson(state_.drw.sketch);
    o["dialogs"] = dialogs_;
    o["pending"] = pending_;
    o["stale"] = resultsStale_;
    o["hasArrangement"] = lastRun_.has_value();
    // Having a last run is not enough for the diagram: the check of that run must have been done
    // as well.
    o["diagramAvailable"] = lastRun_ && lastRun_->state.check.done;
    o["valuesFile"] = valuesFile();
    o["modified"] = inputsModified();
    o["opened"] = opened_;
    o["lists"] = listsJson();
    return jsonIndented(o);
}

// The drawing for CAD of the last run at the plot scale asked (the default
// one for a scale that is none of the list), with the column's name in the
// title, as "Exportar desenho" makes it.
CadDrawing WebSession::cadDrawing(int scale) const {
    // Reads lastRun_ without testing it, so callers must first make sure there is one, as dxf and
    // drawingSvg do. The geometry is that of the run, while the column's name and the schedule
    // options are those of the form now.
    CadSheetOptions sheet;
    sheet.scale = isCadScale(scale) ? scale : kDefaultCadScale;
    sheet.pilar = form_.identification.pilar;
    // The marks and tables are those of the bar list's options.
    sheet.schedule = scheduleOptionsOf(form_.barList);
    CadDrawing d = columnCadDrawing(lastRun_->state, kComma, sheet);
    // The note is added to the finished drawing, so an exported file says by itself that the
    // inputs changed after the run.
    if (resultsStale_) addCadNote(d, kOutdatedMark);
    return d;
}

std::string WebSession::dxf(int scale) const {
    if (!lastRun_) return {};
    // The DXF goes out by the same one character per byte as the values file, while the SVG is
    // handed over as plain text.
    return bytesAsText(dxfOf(cadDrawing(scale)));
}

std::string WebSession::drawingSvg(int scale) const {
    if (!lastRun_) return {};
    return cadSvgOf(cadDrawing(scale));
}

// "Lista de ferros" as its dialog shows it: the tables, the lap of N1, the
// masses, the run's weight and the totals, for the options as they stand.
std::string WebSession::barList() const {
    if (!lastRun_) return {};
    // The bars come from the last run and the options from the form as it stands, so changing the
    // lap, the losses or the stirrup steel is answered with new tables and no new calculation.
    const BarSchedule b = barSchedule(lastRun_->state, scheduleOptionsOf(form_.barList));
    const auto rowsJson = [](const std::vector<std::vector<std::string>>& rows) {
        JsonArray a;
        for (const auto& r : rows) a.append(textsJson(r));
        return a;
    };
    JsonObject o;
    o["outdated"] = resultsStale_;
    o["outdatedText"] = kOutdatedResults;
    // The stirrups take the bars' class when the run had "Mesmo tipo de aço".
    o["stirrupSteelEnabled"] = !lastRun_->state.in.choices.SameSteel;
    o["headers"] = textsJson(scheduleHeaders(b.options));
    o["rows"] = rowsJson(scheduleRowTexts(b, num_));
    o["summaryHeaders"] = textsJson(scheduleSummaryHeaders(b.options));
    o["summary"] = rowsJson(scheduleSummaryTexts(b, num_));
    o["lap"] = scheduleLapLine(b, num_);
    o["masses"] = scheduleMassNote(b, num_);
    o["runWeight"] = scheduleRunWeightLine(b, num_);
    o["totals"] = "Volume de concreto: " + formatFixed(b.concreteVolume_m3, 3, num_) +
                  " m³    Taxa de aço: " + formatFixed(b.steelRate_kgm3, 1, num_) + " kg/m³";
    std::string clipboard = scheduleTabSeparated(b, num_);
    // Text pasted elsewhere loses the page's warning, so the clipboard text starts with the
    // warning in a line of its own.
    if (resultsStale_) clipboard = kOutdatedResults + "\n" + clipboard;
    o["clipboard"] = clipboard;
    return jsonIndented(o);
}

// The two directions, as the tabs of "Diagrama de interação": the bending
// plane and the same bars about the other axis with the base's point.
std::string WebSession::diagram() const {
    if (!lastRun_) return {};
    JsonObject o;
    o["height"] = diagramJson(interactionDiagramOf(lastRun_->state, num_));
    o["base"] = diagramJson(interactionDiagramOf(lastRun_->state, num_, DesignDirection::Base));
    o["outdated"] = resultsStale_;
    o["outdatedText"] = kOutdatedResults;
    return jsonIndented(o);
}

std::string WebSession::memorial(const std::string& dateTime, const std::string& responsavel,
                                 const std::string& crea) const {
    if (!lastRun_) return {};
    const LastRun& l = *lastRun_;
    // The results, the form and the dialogs are those of the run. The identification and the bar
    // list options are read from the present form, so they can be filled in after the calculation.
    MemorialInput in(l.state, l.form, l.log);
    in.id.responsavel = responsavel;
    in.id.crea = crea;
    in.id.obra = form_.identification.obra;
    in.id.pilar = form_.identification.pilar;
    in.id.pavimento = form_.identification.pavimento;
    in.id.art = form_.identification.art;
    in.inputFileName = l.inputFile;
    in.dateTime = dateTime;
    in.outdated = resultsStale_;
    in.num = num_;
    in.check = independentCheckValuesOf(l.state);
    in.secondOrder = secondOrderValuesOf(l.state, l.form, num_);
    in.schedule = scheduleOptionsOf(form_.barList);
    const MemorialDocument doc = buildMemorial(in);

    JsonObject o;
    JsonObject h;
    h["program"] = doc.header.program;
    h["title"] = doc.header.title;
    h["subtitle"] = doc.header.subtitle;
    h["inputFile"] = doc.header.inputFile;
    h["dateTime"] = doc.header.dateTime;
    h["obra"] = doc.header.id.obra;
    h["pilar"] = doc.header.id.pilar;
    h["pavimento"] = doc.header.id.pavimento;
    h["responsavel"] = doc.header.id.responsavel;
    h["crea"] = doc.header.id.crea;
    h["art"] = doc.header.id.art;
    h["outdated"] = doc.header.outdated;
    h["outdatedText"] = kOutdatedResults;
    o["header"] = h;
    JsonArray sections;
    for (const MemorialSection& s : doc.sections) {
        JsonObject e;
        e["title"] = s.title;
        JsonArray blocks;
        for (const MemorialBlock& b : s.blocks) blocks.append(blockJson(b));
        e["blocks"] = blocks;
        sections.append(e);
    }
    o["sections"] = sections;
    // The section's drawing for CAD at the largest plot scale that fits the
    // body of an A4 page (175 mm wide) and 62 % of its height (247 mm), as
    // the PDF draws it; reduced at 1:50 when even that does not fit.
    constexpr double kBodyWidth_mm = 175, kBodyHeight_mm = 247 * 0.62;
    CadDrawing d;
    int denominator = 0;
    // Takes the first scale of the list at which both sides fit; the height limit is 247 × 0.62 =
    // 153.14 mm. A drawing 4000 units wide at 25 units per paper millimetre is 160 mm and fits the
    // width, while at 20 it would be 200 mm and would not. This relies on the list running from
    // the largest scale to the smallest.
    for (int n : kCadScales) {
        CadSheetOptions sheet;
        sheet.scale = n;
        // Drawn without the sheet, so that the extents measure the drawing to be placed in the
        // memorial's page.
        sheet.sheet = false;
        sheet.schedule = in.schedule;
        d = columnCadDrawing(l.state, kComma, sheet);
        const CadBox e = cadExtents(d);
        denominator = n;
        if ((e.x1 - e.x0) / d.modelPerPaperMm() <= kBodyWidth_mm &&
            (e.y1 - e.y0) / d.modelPerPaperMm() <= kBodyHeight_mm)
            break;
        // Reached when this scale did not fit. After the last one, d still holds the drawing made
        // at that scale and 0 tells the scale statement that none applies.
        denominator = 0;
    }
    JsonObject figure;
    figure["svg"] = cadSvgOf(d);
    figure["scale"] = drawingScaleStatement(denominator);
    // Out of scale: the picture is shrunk to the body.
    figure["maxWidth_mm"] = kBodyWidth_mm;
    figure["maxHeight_mm"] = kBodyHeight_mm;
    o["drawing"] = figure;
    // Null when the document has no independent check, so the page can tell a missing diagram from
    // an empty one. The drawing and this diagram use the decimal comma whatever the session's
    // number style.
    o["diagram"] =
        doc.check ? JsonValue(diagramJson(memorialDiagram(interactionDiagramOf(l.state, kComma))))
                  : JsonValue(JsonValue::Null);
    return jsonIndented(o);
}
