/*
 * Turns the form's controls into a text of 39 fixed-position lines and back. Saving collects the
 * lines, converts them to Windows-1252 and hands them to the file writer; loading reads the bytes,
 * splits them and checks the line count before it changes a control. Values carry no key, so the
 * order of the list written and the order of the assignments on loading must stay the same. Option
 * buttons and check boxes are restored through the form's setters, which makes the order matter
 * for side effects too.
 */
#include "state/InputFile.h"

#include "state/Cp1252.h"
#include "state/ResultsDisplay.h"
#include "state/SafeFile.h"

#include <cerrno>
#include <vector>

namespace {
// Must equal both the number of entries in lines() and the number of next() calls in
// loadInputBytes.
constexpr int kLines = 39;
constexpr std::size_t kMaxFileBytes = 1 << 20; // a values file is a few hundred bytes

std::string flagText(bool v) {
    return v ? "True" : "False";
}
// Pads the number with blanks, 1 becoming " 1 "; applyState strips them again on loading.
std::string stateText(int v) {
    return " " + std::to_string(v) + " ";
}

// The position in this list is the file format: a new, removed or moved entry shifts the meaning
// of the lines after it, and loadInputBytes must change in step.
std::vector<std::string> lines(const FormState& f) {
    return {
        f.Text23.text,
        f.Text1.text,
        f.Text2.text,
        f.Text31.text,
        f.Text32.text,
        f.Text4.text,
        f.Text5.text,
        f.Text3.text,
        flagText(f.Text3.enabled),
        flagText(f.Command17Enabled),
        stateText(f.Check1.value),
        f.Text16.text,
        f.Text17.text,
        f.Text18.text,
        f.Text20.text,
        f.Text21.text,
        f.Text22.text,
        f.Combo4,
        f.Combo5,
        f.Combo6,
        f.Combo1,
        f.Combo7,
        flagText(f.Option3.value),
        stateText(f.Check5.value),
        flagText(f.Option5.value),
        flagText(f.Option6.value),
        f.Combo3,
        flagText(f.Option7[0].value),
        flagText(f.Option7[1].value),
        f.Combo2,
        flagText(f.Option1.value),
        flagText(f.Option2.value),
        f.form8.Text2.text,
        f.form8.Text1.text,
        f.Text6.text,
        flagText(f.Text6.enabled),
        stateText(f.Check2.value),
        f.form8.Combo1,
        f.form8.Combo3,
    };
}

// Changes ASCII letters only, so the bytes of accented UTF-8 characters pass through untouched.
std::string lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// "True"/"False" in any letter case; anything else keeps the control as it is.
void applyFlag(const std::string& t, bool& target) {
    const std::string l = lower(t);
    if (l == "true") target = true;
    if (l == "false") target = false;
}

// The setter runs even for unrecognised text, then with the current value, which the option
// setters ignore.
template <class Setter> void applyFlagVia(const std::string& t, bool current, Setter set) {
    bool v = current;
    applyFlag(t, v);
    set(v);
}

// A check box state: 0, 1 or 2 with blanks around it; anything else keeps
// the state.
void applyState(const std::string& t, int current, auto set) {
    std::string d;
    for (char c : t)
        if (c != ' ' && c != '\t') d += c;
    // Compares the whole remaining text, so " 2 " gives 2 while "12", "-1" or an empty line keeps
    // the current state.
    if (d == "0" || d == "1" || d == "2")
        set(d[0] - '0');
    else
        set(current);
}

std::string inQuotes(const std::string& name) {
    return "\"" + name + "\"";
}
} // namespace

std::string inputFileLines(const FormState& f) {
    std::string out;
    for (const auto& l : lines(f)) out += l + "\r\n";
    return out;
}

FileResult Grava32(Run& r) {
    const WriteResult w = writeFileSafely(r.s.InputFileName, utf8ToCp1252(inputFileLines(r.form)));
    FileResult res;
    if (w.ok) return res;
    res.ok = false;
    const std::string start = "Não foi possível salvar o arquivo " + inQuotes(r.s.InputFileName);
    // These error codes point to the path or its permissions, so the user gets advice on the
    // folder; other creation errors, such as a full disk, fall through to the message with the
    // writer's own detail.
    const bool folderFault = w.error == ENOENT || w.error == ENOTDIR || w.error == EACCES ||
                             w.error == EPERM || w.error == EROFS;
    if (w.failure == WriteFailure::CannotCreate && folderFault)
        res.message = start + ". Verifique se a pasta existe e se há permissão de escrita.";
    else if (w.failure == WriteFailure::RenameFailed || w.failure == WriteFailure::NotRegularTarget)
        res.message = start + ". O arquivo anterior foi mantido.";
    else
        res.message = start + ": " + w.detail + "." +
                      (w.targetExisted ? " O arquivo anterior foi mantido." : "");
    return res;
}

FileResult Carrega33(Run& r) {
    const ReadResult file = readRegularFile(r.s.InputFileName, kMaxFileBytes);
    if (file.ok) return loadInputBytes(r, file.bytes);
    FileResult res;
    res.ok = false;
    switch (file.failure) {
    // The one case that sets the missing flag, which lets a caller tell an absent file from an
    // unreadable one.
    case ReadFailure::Missing:
        res.missing = true;
        res.message = "O arquivo " + inQuotes(r.s.InputFileName) + " não foi encontrado.";
        break;
    case ReadFailure::TooLarge:
        res.message = "O arquivo " + inQuotes(r.s.InputFileName) +
                      " não é um arquivo de valores do programa: é grande demais.";
        break;
    default:
        res.message = "Não foi possível ler o arquivo " + inQuotes(r.s.InputFileName) + ".";
        break;
    }
    return res;
}

FileResult loadInputBytes(Run& r, const std::string& bytes) {
    FileResult res;
    const std::string text = cp1252ToUtf8(bytes);

    std::vector<std::string> v;
    std::size_t start = 0;
    // Stops once 39 lines are held, so v never grows past what next() consumes.
    while (start < text.size() && int(v.size()) < kLines) {
        std::size_t end = text.find('\n', start);
        // A last line without a line feed still counts, while a line feed at the very end adds no
        // empty line. Blank lines in between count as empty values.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Drops one carriage return, so texts with CR LF and with plain LF both load.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        v.push_back(line);
        start = end + 1;
    }
    if (int(v.size()) < kLines) {
        res.ok = false;
        res.message = "O arquivo " + inQuotes(r.s.InputFileName) +
                      " não é um arquivo de valores do programa: tem " + std::to_string(v.size()) +
                      " linhas, e são necessárias 39. Nenhum valor foi carregado.";
        return res;
    }

    // From here on the form changes; the refusal for too few lines has to stay above this call to
    // leave the current values alone.
    Zera31(r);
    FormState& f = r.form;
    int i = 0;
    // Each call moves to the next line, so the calls must stay separate statements in file order.
    // A 40th call would read past the end of v.
    auto next = [&]() -> const std::string& { return v[i++]; };
    f.Text23.text = next();
    f.Text1.text = next();
    f.Text2.text = next();
    f.Text31.text = next();
    f.Text32.text = next();
    f.Text4.text = next();
    f.Text5.text = next();
    f.Text3.text = next();
    // Both flags are read before Check1. If setCheck1 then changes the state, it recomputes them
    // from the new state; if the state is the same, the flags from the file stand.
    applyFlag(next(), f.Text3.enabled);
    applyFlag(next(), f.Command17Enabled);
    applyState(next(), f.Check1.value, [&](int s) { f.setCheck1(s); });
    f.Text16.text = next();
    f.Text17.text = next();
    f.Text18.text = next();
    f.Text20.text = next();
    f.Text21.text = next();
    f.Text22.text = next();
    f.Combo4 = next();
    f.Combo5 = next();
    f.Combo6 = next();
    f.Combo1 = next();
    f.Combo7 = next();
    // Selecting one stirrup option clears the other two, so if several lines say "True" the last
    // one wins. Check5 is restored before Option6 because newly selecting Option6 clears and
    // disables that box: a file with 1 for Check5 and "True" for Option6 then ends with Check5 at
    // 0.
    applyFlagVia(next(), f.Option3.value, [&](bool b) { f.setOption3(b); });
    applyState(next(), f.Check5.value, [&](int s) { f.setCheck5(s); });
    applyFlagVia(next(), f.Option5.value, [&](bool b) { f.setOption5(b); });
    applyFlagVia(next(), f.Option6.value, [&](bool b) { f.setOption6(b); });
    f.Combo3 = next();
    applyFlagVia(next(), f.Option7[0].value, [&](bool b) { f.setOption7(0, b); });
    applyFlagVia(next(), f.Option7[1].value, [&](bool b) { f.setOption7(1, b); });
    f.Combo2 = next();
    applyFlagVia(next(), f.Option1.value, [&](bool b) { f.setOption1(b); });
    applyFlagVia(next(), f.Option2.value, [&](bool b) { f.setOption2(b); });
    f.form8.Text2.text = next();
    f.form8.Text1.text = next();
    f.Text6.text = next();
    // Same pattern as Check1: going from 1 to 0 in setCheck2 enables the scale box even if this
    // line said "False".
    applyFlag(next(), f.Text6.enabled);
    applyState(next(), f.Check2.value, [&](int s) { f.setCheck2(s); });
    f.form8.Combo1 = next();
    f.form8.Combo3 = next();

    r.s.drw.sketch.clearGraphics();
    f.Image1Visible = true;
    return res;
}
