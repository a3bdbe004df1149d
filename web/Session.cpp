#include "web/Session.h"

#include "report/BarSchedule.h"
#include "report/CadDrawing.h"
#include "report/DxfWriter.h"
#include "report/Memorial.h"
#include "report/MemorialChecks.h"
#include "report/SketchAtScale.h"
#include "run/CalculationRun.h"
#include "run/InteractionDiagram.h"
#include "run/SecondOrder.h"
#include "search/ArrangementSearch.h"
#include "search/Browsing.h"
#include "state/Cp1252.h"
#include "state/InputFile.h"
#include "state/OtherValues.h"
#include "state/ResultsDisplay.h"
#include "state/Vocabulary.h"

#include <array>
#include <stdexcept>

namespace {
// The handler met a question the page has not answered yet.
struct QuestionPending {
    std::string dialog;
};

// The dialogs of one handler: each one recorded for the page, the questions
// answered from the page's answers in order until they run out.
class ReplayDialogs : public Dialogs {
  public:
    ReplayDialogs(const std::vector<std::string>& answers, JsonArray& log,
                  const std::function<void(int, int)>& progress)
        : answers_(answers), log_(log), progress_(progress) {}

    void showMessage(const std::string& text, const std::string& item) override {
        log_.append(entry("Mensagem de erro", text, item));
    }
    void showNotice(const std::string& text) override {
        log_.append(entry("Verificação independente", text, ""));
    }
    void beep() override {}

    CoverAnswer askCover(const CoverQuestion& q) override {
        JsonObject e = entry("Cobrimento", q.message, q.item);
        e["captions"] = JsonArray{q.fixCaption, "&2 - Ignorar"};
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
        const int n = a.size() == 1 && a[0] >= '0' && a[0] <= '4' ? a[0] - '0' : -1;
        return n >= 0 && q.enabled[n] ? n : -1;
    }
    bool askUseRequiredMoment(const std::string& text) override {
        JsonObject e = entry("Efeitos de 2ª ordem", text, "");
        e["captions"] = JsonArray{"Usar este Md", "Manter"};
        return answer(e) == "0";
    }
    bool chooseSolution(AlternativesTable& table) override {
        JsonObject e = entry("Soluções", "", "");
        e["captions"] = JsonArray{"&Ok"};
        const std::string a = answer(e);
        // "1".."40": the row chosen and "&Ok"; anything else the close box.
        int row = 0;
        for (char c : a) row = c >= '0' && c <= '9' && row < 100 ? row * 10 + (c - '0') : 1000;
        if (row < 1 || row > kAlternativeRows) return false;
        table.selected = row;
        return true;
    }
    bool askRestoreInitialValues(const std::string&) override {
        JsonObject e = entry("Valores padrão", "O arquivo \"Padrão.txt\" não foi encontrado.",
                             "Restaurar os valores iniciais do programa?");
        e["captions"] = JsonArray{"Restaurar", "Cancelar"};
        return answer(e) == "0";
    }
    bool searchProgress(int done, int total) override {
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
        if (next_ >= answers_.size()) {
            e["pending"] = true;
            const std::string dialog = e["dialog"].toString();
            log_.append(e);
            throw QuestionPending{dialog};
        }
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
struct TextControl {
    const char* name;
    TextBox FormState::*box;
};
const TextControl kTextBoxes[] = {
    {"Text23", &FormState::Text23}, {"Text1", &FormState::Text1},   {"Text2", &FormState::Text2},
    {"Text31", &FormState::Text31}, {"Text32", &FormState::Text32}, {"Text4", &FormState::Text4},
    {"Text5", &FormState::Text5},   {"Text3", &FormState::Text3},   {"Text16", &FormState::Text16},
    {"Text17", &FormState::Text17}, {"Text18", &FormState::Text18}, {"Text20", &FormState::Text20},
    {"Text21", &FormState::Text21}, {"Text22", &FormState::Text22}, {"Text6", &FormState::Text6},
    {"Text8", &FormState::Text8},   {"Text9", &FormState::Text9},   {"Text10", &FormState::Text10},
    {"Text11", &FormState::Text11}, {"Text12", &FormState::Text12}, {"Text13", &FormState::Text13},
    {"Text14", &FormState::Text14}, {"Text19", &FormState::Text19}, {"Text25", &FormState::Text25},
    {"Text26", &FormState::Text26}, {"Text27", &FormState::Text27}, {"Text28", &FormState::Text28},
    {"Text29", &FormState::Text29}, {"Text30", &FormState::Text30},
};
// The result boxes take no edit from the page.
bool isResultBox(const std::string& name) {
    static const char* const results[] = {"Text8",  "Text9",  "Text10", "Text11", "Text12",
                                          "Text13", "Text14", "Text19", "Text25", "Text26",
                                          "Text27", "Text28", "Text29", "Text30"};
    for (const char* r : results)
        if (name == r) return true;
    return false;
}

struct ComboControl {
    const char* name;
    std::string FormState::*text;
};
const ComboControl kCombos[] = {
    {"Combo4", &FormState::Combo4}, {"Combo5", &FormState::Combo5}, {"Combo6", &FormState::Combo6},
    {"Combo1", &FormState::Combo1}, {"Combo7", &FormState::Combo7}, {"Combo3", &FormState::Combo3},
    {"Combo2", &FormState::Combo2},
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
JsonObject comboJson(const std::string& text) {
    JsonObject o;
    o["text"] = text;
    return o;
}

JsonObject controlsJson(const FormState& f, const DPrimeForm& d) {
    JsonObject c;
    for (const TextControl& t : kTextBoxes) c[t.name] = textJson(f.*t.box);
    for (const ComboControl& k : kCombos) c[k.name] = comboJson(f.*k.text);
    c["Check1"] = checkJson(f.Check1);
    c["Check2"] = checkJson(f.Check2);
    c["Check3"] = checkJson(f.Check3);
    c["Check5"] = checkJson(f.Check5);
    c["Option3"] = optionJson(f.Option3);
    c["Option5"] = optionJson(f.Option5);
    c["Option6"] = optionJson(f.Option6);
    c["Option7_0"] = optionJson(f.Option7[0]);
    c["Option7_1"] = optionJson(f.Option7[1]);
    c["Option1"] = optionJson(f.Option1);
    c["Option2"] = optionJson(f.Option2);
    JsonObject enabled;
    enabled["enabled"] = f.Command17Enabled;
    c["Command17"] = enabled;
    const std::pair<const char*, bool> visible[] = {
        {"Command9", f.Command9Visible},
        {"Command10", f.Command10Visible},
        {"Command11", f.Command11Visible},
        {"Image1", f.Image1Visible},
    };
    for (const auto& [name, v] : visible) {
        JsonObject o;
        o["visible"] = v;
        c[name] = o;
    }
    JsonObject status = textJson(f.Text30);
    status["background"] = static_cast<long long>(f.Text30BackColour);
    c["Text30"] = status;
    for (int i = 0; i < 8; ++i) {
        JsonObject o;
        o["highlighted"] = bool(f.Text7Highlighted[i]);
        c["Text7_" + std::to_string(i)] = o;
    }
    c["Form8_Text1"] = textJson(f.otherValues.Text1);
    c["Form8_Text2"] = textJson(f.otherValues.Text2);
    c["Form8_Combo3"] = comboJson(f.otherValues.Combo3);
    c["Form8_Combo1"] = comboJson(f.otherValues.Combo1);
    const SecondOrderForm& g = f.secondOrder;
    c["LeText"] = textJson(g.le);
    c["LeBaseText"] = textJson(g.leBase);
    c["M1dAText"] = textJson(g.m1dA);
    c["M1dBText"] = textJson(g.m1dB);
    c["TransverseLoadCheck"] = checkJson(g.transverseLoad);
    c["VerifyCheck"] = checkJson(g.verify);
    c["CurvatureOption"] = optionJson(g.curvature);
    c["StiffnessOption"] = optionJson(g.stiffness);
    c["TextObra"] = comboJson(f.identification.obra);
    c["TextPilar"] = comboJson(f.identification.pilar);
    c["TextPavimento"] = comboJson(f.identification.pavimento);
    c["Form5_Combo1"] = comboJson(d.Combo1);
    c["Form5_Combo2"] = comboJson(d.Combo2);
    c["Form5_Text1"] = comboJson(d.Text1);
    c["Form5_Text2"] = comboJson(d.Text2);
    return c;
}

JsonObject sketchJson(const Sketch& k) {
    JsonObject o;
    JsonArray lines, circles, labels;
    for (const SketchLine& l : k.lines) lines.append(JsonArray{l.x1, l.y1, l.x2, l.y2, l.colour});
    for (const SketchCircle& c : k.circles) circles.append(JsonArray{c.cx, c.cy, c.r});
    for (const SketchLabel& l : k.labels) {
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
        o["kind"] = f->kind == MemorialFigureKind::DetailingSketch ? "sketch" : "diagram";
        o["caption"] = f->caption;
    }
    return o;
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
    runInputs_ = inputsFingerprint();
    return view();
}

std::string WebSession::edit(const std::string& control, const std::string& value) {
    dialogs_ = JsonArray();
    pending_ = false;
    pendingDialog_.clear();
    FormState& f = form_;
    SecondOrderForm& g = f.secondOrder;
    const int v = value == "1" ? 1 : value == "2" ? 2 : 0;
    bool known = true;
    if (control == "Check1") {
        f.setCheck1(v);
    } else if (control == "Check2") {
        f.setCheck2(v);
    } else if (control == "Check5") {
        f.setCheck5(v);
    } else if (control == "Label29") {
        f.clickLabel29();
    } else if (control == "Option3") {
        f.setOption3(true);
    } else if (control == "Option5") {
        f.setOption5(true);
    } else if (control == "Option6") {
        f.setOption6(true);
    } else if (control == "Option7_0") {
        f.setOption7(0, true);
    } else if (control == "Option7_1") {
        f.setOption7(1, true);
    } else if (control == "Option1") {
        f.setOption1(true);
    } else if (control == "Option2") {
        f.setOption2(true);
    } else if (control == "Form8_Text1") {
        f.otherValues.Text1.text = value;
    } else if (control == "Form8_Text2") {
        f.otherValues.Text2.text = value;
    } else if (control == "Form8_Combo3") {
        f.otherValues.Combo3 = value;
    } else if (control == "Form8_Combo1") {
        f.otherValues.Combo1 = value;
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
    } else if (control == "TextObra") {
        f.identification.obra = value;
    } else if (control == "TextPilar") {
        f.identification.pilar = value;
    } else if (control == "TextPavimento") {
        f.identification.pavimento = value;
    } else if (control == "Form5_Combo1") {
        dPrime_.Combo1 = value;
        estimateDPrime(state_, dPrime_, num_);
    } else if (control == "Form5_Combo2") {
        dPrime_.Combo2 = value;
        estimateDPrime(state_, dPrime_, num_);
    } else if (control == "Form5_Text1") {
        dPrime_.Text1 = value;
    } else {
        known = false;
        for (const TextControl& t : kTextBoxes)
            if (control == t.name && !isResultBox(control)) {
                (f.*t.box).text = value;
                known = true;
            }
        for (const ComboControl& k : kCombos)
            if (control == k.name) {
                f.*k.text = value;
                known = true;
            }
    }
    if (known) noteChanges(state_.run.normalRuns);
    return view();
}

std::string WebSession::handle(const std::vector<std::string>& answers,
                               const std::function<void(RunContext&)>& handler) {
    dialogs_ = JsonArray();
    pending_ = false;
    pendingDialog_.clear();
    // What the handler may change, put back when it stops at a question.
    const DesignState stateBefore = state_;
    const FormState formBefore = form_;
    const DPrimeForm dPrimeBefore = dPrime_;
    const std::string inputFileBefore = inputFile_;
    ReplayDialogs replay(answers, dialogs_, progress);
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
        state_ = stateBefore;
        form_ = formBefore;
        dPrime_ = dPrimeBefore;
        inputFile_ = inputFileBefore;
        pending_ = true;
        return view();
    }
    keepLastRun(recorder.log);
    noteChanges(runsBefore);
    return view();
}

std::string WebSession::act(const std::string& action, const std::vector<std::string>& answers) {
    const auto run = [](RunContext& r) { runCalculation(r); };
    const auto stepCount = [this, run](TextBox& box, int delta) {
        return [this, run, &box, delta](RunContext& r) {
            const double n = localeNumber(box.text, num_);
            if (delta < 0 && !(n > 2)) return;
            box.text = formatGeneral(n + delta, num_);
            run(r);
        };
    };
    const auto stepDimension = [this, run](TextBox& box, TextBox& step, int sign) {
        return [this, run, &box, &step, sign](RunContext& r) {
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
        h = stepCount(f.Text4, +1);
    else if (action == "Command3")
        h = stepCount(f.Text4, -1);
    else if (action == "Command4")
        h = stepCount(f.Text5, +1);
    else if (action == "Command5")
        h = stepCount(f.Text5, -1);
    else if (action == "Command16")
        h = stepDimension(f.Text1, f.Text31, +1);
    else if (action == "Command13")
        h = stepDimension(f.Text1, f.Text31, -1);
    else if (action == "Command15")
        h = stepDimension(f.Text2, f.Text32, +1);
    else if (action == "Command14")
        h = stepDimension(f.Text2, f.Text32, -1);
    else if (action == "Command9")
        h = [](RunContext& r) { showNextAlternative(r); };
    else if (action == "Command10")
        h = [](RunContext& r) { showPreviousAlternative(r); };
    else if (action == "Command11")
        h = [](RunContext& r) { chooseAmongAlternatives(r); };
    else if (action == "Command7" || action == "mnuItemCarregpadr")
        // The page's "Padrão.txt"; without one, the initial values are offered.
        h = [this](RunContext& r) {
            if (!defaultFile_) {
                if (r.ui.askRestoreInitialValues("")) restoreInitialValues(r);
            } else {
                r.s.InputFileName = kDefaultInputFile;
                const FileResult res = loadInputBytes(r, *defaultFile_);
                if (!res.ok) r.ui.showMessage(res.message, "");
                return;
            }
            inputFile_.clear();
        };
    else if (action == "Form5_Command4")
        h = [this](RunContext& r) { estimateDPrime(r.s, dPrime_, num_); };
    else if (action == "Form5_Command2")
        h = [this](RunContext& r) {
            estimateDPrime(r.s, dPrime_, num_);
            acceptDPrimeEstimate(r.s, r.form);
        };
    else if (action == "Form8_Command1")
        h = [](RunContext& r) {
            readLargestStirrup(r.s, r.form);
            readLargestBar(r.s, r.form);
        };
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
        r.s.InputFileName = fileName;
        applyInputValues(r, values);
        inputFile_ = fileName;
        runCalculation(r);
    });
}

std::string WebSession::restore(const std::string& bytes) {
    return handle({}, [&](RunContext& r) {
        const FileResult res = loadInputBytes(r, bytes);
        if (!res.ok) r.ui.showMessage(res.message, "");
    });
}

std::string WebSession::valuesFile() const {
    return bytesAsText(utf8ToCp1252(inputFileLines(form_)));
}

void WebSession::keepLastRun(const RunLog& log) {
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
    FormState f = form_;
    if (f.Check2.value == 1) f.Text6.text.clear();
    if (f.Check1.value == 1) f.Text3.text.clear();
    return inputFileLines(f);
}

void WebSession::noteChanges(unsigned long runsBefore) {
    if (state_.run.normalRuns != runsBefore) {
        resultsStale_ = false;
        runInputs_ = inputsFingerprint();
    } else if (!resultsStale_ && inputsFingerprint() != runInputs_) {
        resultsStale_ = true;
    }
    // A load empties the results: nothing is left to be stale.
    if (form_.Text30.text.empty()) resultsStale_ = false;
}

std::string WebSession::view() const {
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
    o["diagramAvailable"] = lastRun_ && lastRun_->state.check.done;
    o["valuesFile"] = valuesFile();
    o["lists"] = listsJson();
    return jsonIndented(o);
}

std::string WebSession::dxf() const {
    if (!lastRun_) return {};
    CadDrawing d = columnCadDrawing(lastRun_->state, num_);
    if (resultsStale_) addCadNote(d, kOutdatedMark);
    return bytesAsText(dxfOf(d));
}

std::string WebSession::barList() const {
    if (!lastRun_) return {};
    return scheduleTabSeparated(barSchedule(lastRun_->state), num_);
}

std::string WebSession::diagram() const {
    if (!lastRun_) return {};
    JsonObject o = diagramJson(interactionDiagramOf(lastRun_->state, num_));
    o["outdated"] = resultsStale_;
    return jsonIndented(o);
}

std::string WebSession::memorial(const std::string& dateTime, const std::string& responsavel,
                                 const std::string& crea) const {
    if (!lastRun_) return {};
    const LastRun& l = *lastRun_;
    MemorialInput in(l.state, l.form, l.log);
    in.id.responsavel = responsavel;
    in.id.crea = crea;
    in.id.obra = form_.identification.obra;
    in.id.pilar = form_.identification.pilar;
    in.id.pavimento = form_.identification.pavimento;
    in.inputFileName = l.inputFile;
    in.dateTime = dateTime;
    in.outdated = resultsStale_;
    in.num = num_;
    in.check = independentCheckValuesOf(l.state);
    in.secondOrder = secondOrderValuesOf(l.state, l.form, num_);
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
    // The sketch at the standard scale that fits the width of an A4 page
    // (170 mm) and a third of its height, as the PDF draws it.
    const double cm = kPaperTwipsPerCm;
    const ScaledSketch k = sketchToFit(l.state, 17 * cm, 11 * cm, metrics_, num_);
    JsonObject figure = sketchJson(k.sketch);
    figure["denominator"] = k.denominator;
    figure["scale"] = drawingScaleStatement(k.denominator);
    figure["box"] = JsonArray{k.left, k.top, k.width(), k.height()};
    o["sketch"] = figure;
    o["diagram"] = doc.check ? JsonValue(diagramJson(interactionDiagramOf(l.state, num_)))
                             : JsonValue(JsonValue::Null);
    return jsonIndented(o);
}
