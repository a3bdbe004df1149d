#include "files/InputFile.h"

#include "files/Cp1252.h"
#include "files/IdentificationText.h"
#include "files/InputFileLines.h"
#include "files/SafeFile.h"
#include "model/Combinations.h"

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

// "True"/"False" in any letter case; -1 for anything else.
int flagOf(const std::string& t) {
    const std::string l = lower(t);
    if (l == "true") return 1;
    if (l == "false") return 0;
    return -1;
}

// A check box state: 0, 1 or 2 with blanks around it; -1 for anything else.
int stateOf(const std::string& t) {
    std::string d;
    for (char c : t)
        if (c != ' ' && c != '\t') d += c;
    if (d == "0" || d == "1" || d == "2") return d[0] - '0';
    return -1;
}

// One checked line into its control, raising the control's click behaviour.
void readLine(const InputLine& line, const std::string& t, FormState& f) {
    switch (line.kind) {
    case InputLine::Kind::Text:
        line.text(f) = t;
        break;
    case InputLine::Kind::Flag: {
        const bool v = flagOf(t) == 1;
        if (line.setFlag)
            line.setFlag(f, v);
        else
            line.flag(f) = v;
        break;
    }
    case InputLine::Kind::State:
        line.setState(f, stateOf(t));
        break;
    }
}

// What the line should hold, when it does not: empty for a good line.
std::string lineFault(const InputLine& line, const std::string& t) {
    switch (line.kind) {
    case InputLine::Kind::Text:
        return line.inList && !line.inList(t) ? "que não é nenhuma das opções da lista" : "";
    case InputLine::Kind::Flag:
        return flagOf(t) < 0 ? "e deveria trazer True ou False" : "";
    case InputLine::Kind::State:
        return stateOf(t) < 0 ? "e deveria trazer 0, 1 ou 2" : "";
    }
    return {};
}

// A line of a foreign file as the message quotes it: its first 40
// characters, control characters shown as "?".
std::string quotedLine(const std::string& t) {
    std::string out;
    int chars = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        const bool lead = (c & 0xC0) != 0x80;
        if (lead && ++chars > 40) {
            out += "...";
            break;
        }
        out += c < 0x20 || c == 0x7F ? '?' : char(c);
    }
    return "\"" + out + "\"";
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

// Optional lines after the 39, "chave=valor": the controls of "Efeitos de 2ª
// ordem", the identification of the column, the options of "Lista de
// ferros" ("aco_estribos" CA-60 or CA-50, "emenda" 1 or 0) and the load
// combinations (see state/Combinations.h). A program that reads the 39
// lines alone never sees them, and a line is written only when its control
// is away from its initial state, so a file of the initial states is the 39
// lines alone. Flags are written "1" (ticked); "0", "True" and "False" are
// read too; the minimum moment, ticked at first, is written "momento_minimo=0"
// when cleared, so an older file applies it. The method is "curvatura" (the initial one) or
// "kappa". A known key with a value that is none of these keeps the initial state; a line of an
// unknown key is kept as read and written after the known ones. A line past the 39th that is no
// "chave=valor" is dropped, as it always was.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// A value never breaks its line.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

void readOptionalFlag(const std::string& value, CheckBox& box) {
    const std::string v = lower(value);
    if (v == "1" || v == "true") box.value = 1;
    if (v == "0" || v == "false") box.value = 0;
}

// False for a key the program does not know.
bool readOptionalLine(const std::string& key, const std::string& value, FormState& f) {
    SecondOrderForm& g = f.secondOrder;
    std::string* text = key == "le"          ? &g.le.text
                        : key == "le_base"   ? &g.leBase.text
                        : key == "m1da"      ? &g.m1dA.text
                        : key == "m1db"      ? &g.m1dB.text
                        : key == "obra"      ? &f.identification.obra
                        : key == "pilar"     ? &f.identification.pilar
                        : key == "pavimento" ? &f.identification.pavimento
                        : key == "art"       ? &f.identification.art
                                             : nullptr;
    if (text) {
        // The program writes no longer identification; a foreign file's is
        // cut to what a page header holds.
        const bool identification = key == "obra" || key == "pilar" || key == "pavimento";
        *text = identification ? firstCharacters(value, kMaxIdentificationChars) : value;
    } else if (key == "carga_transversal") {
        readOptionalFlag(value, g.transverseLoad);
    } else if (key == "verificar_2a_ordem") {
        readOptionalFlag(value, g.verify);
    } else if (key == "aco_estribos") {
        const std::string v = lower(value);
        if (v == "ca-50") f.barList.stirrupSteel = "CA-50";
        if (v == "ca-60") f.barList.stirrupSteel = "CA-60";
    } else if (key == "emenda") {
        readOptionalFlag(value, f.barList.lap);
    } else if (key == "momento_minimo") {
        readOptionalFlag(value, g.minimumMoment);
    } else if (key == "metodo") {
        const std::string v = lower(value);
        if (v == "kappa") g.setStiffness(true);
        if (v == "curvatura") g.setCurvature(true);
    } else if (!readCombinationLine(key, value, f.combinations)) {
        return false;
    }
    return true;
}

void readOptionalLines(const std::vector<std::string>& lines, FormState& f) {
    f.secondOrder = SecondOrderForm{};
    f.identification = IdentificationForm{};
    // The losses column is no option of the file: it stays as the window has it.
    const CheckBox withLosses = f.barList.withLosses;
    f.barList = BarListForm{};
    f.barList.withLosses = withLosses;
    f.combinations = CombinationsForm{};
    f.extraLines.clear();
    for (std::size_t i = kInputFileLines; i < lines.size(); ++i) {
        // Read as it would be written back: a stray carriage return inside a
        // line is a blank, so a save and a load keep the same lines.
        const std::string line = oneLine(lines[i]);
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = lower(trimmed(line.substr(0, eq)));
        if (key.empty()) continue;
        if (!readOptionalLine(key, trimmed(line.substr(eq + 1)), f)) f.extraLines.push_back(line);
    }
}

std::string optionalLines(const FormState& f) {
    std::string out;
    auto line = [&out](const char* key, const std::string& value) {
        out += std::string(key) + "=" + oneLine(value) + "\r\n";
    };
    auto text = [&line](const char* key, const std::string& value) {
        if (const std::string v = trimmed(value); !v.empty()) line(key, v);
    };
    const SecondOrderForm& g = f.secondOrder;
    text("le", g.le.text);
    text("le_base", g.leBase.text);
    text("m1da", g.m1dA.text);
    text("m1db", g.m1dB.text);
    if (g.transverseLoad.value == 1) line("carga_transversal", "1");
    if (g.verify.value == 1) line("verificar_2a_ordem", "1");
    if (g.stiffness.value) line("metodo", "kappa");
    if (g.minimumMoment.value != 1) line("momento_minimo", "0");
    text("obra", f.identification.obra);
    text("pilar", f.identification.pilar);
    text("pavimento", f.identification.pavimento);
    text("art", f.identification.art);
    if (f.barList.stirrupSteel != BarListForm{}.stirrupSteel)
        line("aco_estribos", f.barList.stirrupSteel);
    if (f.barList.lap.value != 1) line("emenda", "0");
    out += combinationLines(f.combinations);
    for (const std::string& extra : f.extraLines) out += oneLine(extra) + "\r\n";
    return out;
}
} // namespace

std::string inputFileLines(const FormState& f) {
    FormState copy = f; // the line accessors reach into a form they may change
    std::string out;
    for (const InputLine& line : inputFileLayout()) out += writeLine(line, copy) + "\r\n";
    return out + optionalLines(f);
}

FileResult saveInputFile(const std::string& fileName, const FormState& f) {
    const WriteResult w = writeFileSafely(fileName, utf8ToCp1252(inputFileLines(f)));
    FileResult res;
    if (w.ok) return res;
    res.ok = false;
    const std::string start = "Não foi possível salvar o arquivo " + inQuotes(fileName);
    const bool folderFault = w.error == ENOENT || w.error == ENOTDIR || w.error == EACCES ||
                             w.error == EPERM || w.error == EROFS;
    if (w.failure == WriteFailure::CannotCreate && folderFault)
        res.message = start + ". Verifique se a pasta existe e se há permissão de escrita.";
    else if (w.failure == WriteFailure::NotRegularTarget)
        // A folder or a pipe is not replaced: there is no previous file.
        res.message = start + ": " + w.detail + ".";
    else
        res.message = start + ": " + w.detail + "." +
                      (w.targetExisted ? " O arquivo anterior foi mantido." : "");
    return res;
}

FileResult readInputValues(const std::string& fileName, InputValues& out) {
    const ReadResult file = readRegularFile(fileName, kMaxFileBytes);
    if (file.ok) return parseInputBytes(file.bytes, fileName, out);
    FileResult res;
    res.ok = false;
    switch (file.failure) {
    case ReadFailure::Missing:
        res.missing = true;
        res.message = "O arquivo " + inQuotes(fileName) + " não foi encontrado.";
        break;
    case ReadFailure::TooLarge:
        res.message = "O arquivo " + inQuotes(fileName) +
                      " não é um arquivo de valores do programa: é grande demais.";
        break;
    default:
        res.message = "Não foi possível ler o arquivo " + inQuotes(fileName) + ".";
        break;
    }
    return res;
}

FileResult parseInputBytes(const std::string& bytes, const std::string& fileName,
                           InputValues& out) {
    FileResult res;
    const std::string text = valuesFileText(bytes);

    std::vector<std::string> v;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        v.push_back(line);
        start = end + 1;
    }
    const std::string notValues =
        "O arquivo " + inQuotes(fileName) + " não é um arquivo de valores do programa: ";
    const std::string nothing = " Nenhum valor foi carregado.";
    if (int(v.size()) < kInputFileLines) {
        res.ok = false;
        res.message = notValues + "tem " + std::to_string(v.size()) +
                      " linhas, e são necessárias 39." + nothing;
        return res;
    }
    for (int i = 0; i < kInputFileLines; ++i) {
        const InputLine& line = inputFileLayout()[i];
        const std::string fault = lineFault(line, v[i]);
        if (fault.empty()) continue;
        res.ok = false;
        res.message = notValues + "a linha " + std::to_string(i + 1) + " (" + line.what +
                      ") traz " + quotedLine(v[i]) + ", " + fault + "." + nothing;
        return res;
    }
    // A combination is a load the column must resist: a `comb=` line that
    // cannot be read refuses the file rather than drop a load unseen.
    if (const CombinationLineFault c = combinationLinesFault(v, kInputFileLines); c.index >= 0) {
        res.ok = false;
        res.message =
            notValues + "a linha " + std::to_string(c.index + 1) + " traz " +
            quotedLine(v[c.index]) +
            (c.tooMany ? ", a combinação " + std::to_string(kMaxCombinations + 1) +
                             ", e são aceitas no máximo " + std::to_string(kMaxCombinations) + "."
                       : ", que deveria ser comb=NOME;ND;MD;MD_BASE, com os três "
                         "valores em números de ponto decimal.") +
            nothing;
        return res;
    }
    out.lines = std::move(v);
    return res;
}

void setInputValues(FormState& f, const InputValues& values) {
    for (int i = 0; i < kInputFileLines; ++i) readLine(inputFileLayout()[i], values.lines[i], f);
    readOptionalLines(values.lines, f);
}

InputValues initialInputValues() {
    InputValues values;
    const std::string all = inputFileLines(FormState{});
    for (std::size_t start = 0, end; (end = all.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        values.lines.push_back(all.substr(start, end - start));
    return values;
}
