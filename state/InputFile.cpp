#include "state/InputFile.h"

#include "state/Cp1252.h"
#include "state/InputFileLines.h"
#include "state/ResultsDisplay.h"
#include "state/SafeFile.h"

#include <cerrno>
#include <vector>

namespace {
constexpr std::size_t kMaxFileBytes = 1 << 20; // a values file is a few hundred bytes

std::string flagText(bool v) {
    return v ? "True" : "False";
}
std::string stateText(int v) {
    return " " + std::to_string(v) + " ";
}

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

// A check box state: 0, 1 or 2 with blanks around it; anything else keeps
// the state.
int stateOf(const std::string& t, int current) {
    std::string d;
    for (char c : t)
        if (c != ' ' && c != '\t') d += c;
    if (d == "0" || d == "1" || d == "2") return d[0] - '0';
    return current;
}

// One line into its control, raising the control's click behaviour.
void readLine(const InputLine& line, const std::string& t, FormState& f) {
    switch (line.kind) {
    case InputLine::Kind::Text:
        line.text(f) = t;
        break;
    case InputLine::Kind::Flag: {
        bool v = line.flag(f);
        applyFlag(t, v);
        if (line.setFlag)
            line.setFlag(f, v);
        else
            line.flag(f) = v;
        break;
    }
    case InputLine::Kind::State:
        line.setState(f, stateOf(t, line.state(f)));
        break;
    }
}

std::string writeLine(const InputLine& line, FormState& f) {
    switch (line.kind) {
    case InputLine::Kind::Text:
        return line.text(f);
    case InputLine::Kind::Flag:
        return flagText(line.flag(f));
    case InputLine::Kind::State:
        return stateText(line.state(f));
    }
    return {};
}

std::string inQuotes(const std::string& name) {
    return "\"" + name + "\"";
}
} // namespace

std::string inputFileLines(const FormState& f) {
    FormState copy = f; // the line accessors reach into a form they may change
    std::string out;
    for (const InputLine& line : inputFileLayout()) out += writeLine(line, copy) + "\r\n";
    return out;
}

FileResult saveInputFile(RunContext& r) {
    const WriteResult w = writeFileSafely(r.s.InputFileName, utf8ToCp1252(inputFileLines(r.form)));
    FileResult res;
    if (w.ok) return res;
    res.ok = false;
    const std::string start = "Não foi possível salvar o arquivo " + inQuotes(r.s.InputFileName);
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

FileResult loadInputFile(RunContext& r) {
    const ReadResult file = readRegularFile(r.s.InputFileName, kMaxFileBytes);
    if (file.ok) return loadInputBytes(r, file.bytes);
    FileResult res;
    res.ok = false;
    switch (file.failure) {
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

FileResult loadInputBytes(RunContext& r, const std::string& bytes) {
    FileResult res;
    const std::string text = cp1252ToUtf8(bytes);

    std::vector<std::string> v;
    std::size_t start = 0;
    while (start < text.size() && int(v.size()) < kInputFileLines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        v.push_back(line);
        start = end + 1;
    }
    if (int(v.size()) < kInputFileLines) {
        res.ok = false;
        res.message = "O arquivo " + inQuotes(r.s.InputFileName) +
                      " não é um arquivo de valores do programa: tem " + std::to_string(v.size()) +
                      " linhas, e são necessárias 39. Nenhum valor foi carregado.";
        return res;
    }

    clearResults(r);
    FormState& f = r.form;
    for (int i = 0; i < kInputFileLines; ++i) readLine(inputFileLayout()[i], v[i], f);

    r.s.drw.sketch.clearGraphics();
    f.Image1Visible = true;
    return res;
}
