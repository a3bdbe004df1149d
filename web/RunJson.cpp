/*
 * Runs one calculation from a list of command-line arguments and returns the JSON report, the
 * error text and an exit status. The arguments are split first, and most options that do not
 * depend on the input are checked before anything is loaded. Then the default input, the given
 * file and the remaining options are applied in that order, each over the one before. The
 * calculation or the search works on the resulting state, and the report functions add their parts
 * to one JSON object. Refusals go through one helper, which sets status 2 and drops the output.
 */
#include "web/RunJson.h"

#include "app/batch/Report.h"
#include "app/batch/ScriptedDialogs.h"
#include "files/IdentificationText.h"
#include "files/InputFile.h"
#include "model/Combinations.h"
#include "model/Numbers.h"
#include "report/CadDrawing.h"
#include "report/RunLog.h"
#include "run/CalculationRun.h"
#include "run/InputLoading.h"
#include "search/ArrangementSearch.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
// Tells the parser whether an option takes the argument after it, so a wrong entry in the table
// shifts the reading of everything that follows.
enum class Takes { Flag, Value };

// The tool's options: the ones that change the report, the ones only the
// PDF report reads, and the ones that write files.
const std::map<std::string, Takes>& optionTable() {
    // Options that are refused or merely checked later are listed as well. A name missing here is
    // reported as unknown, and in "--name value" its value would land among the positional
    // arguments.
    static const std::map<std::string, Takes> table = {
        {"decimal", Takes::Value},
        {"cover", Takes::Value},
        {"stirrup-option", Takes::Value},
        {"json", Takes::Flag},
        {"fixed-metrics", Takes::Flag},
        {"search", Takes::Flag},
        {"progress", Takes::Flag},
        {"le", Takes::Value},
        {"le-base", Takes::Value},
        {"m1d-a", Takes::Value},
        {"m1d-b", Takes::Value},
        {"transverse-load", Takes::Flag},
        {"kappa", Takes::Flag},
        {"second-order", Takes::Flag},
        {"minimum-moment", Takes::Value},
        {"combination", Takes::Value},
        {"md-base", Takes::Value},
        {"stirrup-steel", Takes::Value},
        {"lap", Takes::Value},
        {"dxf-scale", Takes::Value},
        {"drawing-dpi", Takes::Value},
        {"drawing-width", Takes::Value},
        {"date", Takes::Value},
        {"obra", Takes::Value},
        {"pilar", Takes::Value},
        {"pavimento", Takes::Value},
        {"responsavel", Takes::Value},
        {"crea", Takes::Value},
        {"art", Takes::Value},
        {"svg", Takes::Value},
        {"png", Takes::Value},
        {"pdf", Takes::Value},
        {"diagram", Takes::Value},
        {"dxf", Takes::Value},
        {"drawing", Takes::Value},
        {"report", Takes::Value},
        {"save", Takes::Value},
        {"help", Takes::Flag},
        {"help-all", Takes::Flag},
        {"h", Takes::Flag},
        {"?", Takes::Flag},
    };
    return table;
}

// These names must also stand in the option table as taking a value; otherwise they are reported
// as unknown before the refusal meant for them is reached.
const char* const kFileOptions[] = {"svg", "png",     "pdf",    "diagram",
                                    "dxf", "drawing", "report", "save"};

// The command line as the tool's parser reads it: "--name value",
// "--name=value", short flags after one "-", "--" before positional
// arguments only; the last value of an option given twice counts.
struct CommandLine {
    // Holds the last value of each option, which is what single-valued options read; `every`
    // serves the ones that may be repeated.
    std::map<std::string, std::string> values;
    std::map<std::string, std::vector<std::string>> every; // each value, in order
    std::vector<std::string> positional;
    std::vector<std::string> unknown;
    // The first text set here ends the parsing loop, whereas unknown options are collected and
    // parsing goes on.
    std::string error; // the parser's own text, as the tool quotes it

    // Flags are stored with an empty value, so presence has to be asked by key and not by
    // comparing the value.
    bool isSet(const std::string& name) const { return values.count(name) > 0; }
    // The fallback stands in only for an absent option: "--decimal=" gives an empty text, not the
    // default.
    std::string value(const std::string& name, const std::string& fallback = {}) const {
        const auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    std::vector<std::string> valuesOf(const std::string& name) const {
        const auto it = every.find(name);
        return it == every.end() ? std::vector<std::string>() : it->second;
    }
    void set(const std::string& name, const std::string& value) {
        values[name] = value;
        every[name].push_back(value);
    }
};

CommandLine parse(const std::vector<std::string>& args) {
    CommandLine c;
    const auto& table = optionTable();
    bool onlyPositional = false;
    for (std::size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and an empty argument count as positional. Something like "-5" standing by
        // itself does not; it is read as short options.
        if (onlyPositional || a.size() < 2 || a[0] != '-') {
            c.positional.push_back(a);
        } else if (a == "--") {
            onlyPositional = true;
        } else if (a.compare(0, 2, "--") == 0) {
            const std::size_t equals = a.find('=');
            // For "--le=300" the equals sign is at index 4, so the name is the 2 characters from
            // index 2.
            const std::string name = a.substr(2, equals == std::string::npos ? a.npos : equals - 2);
            const auto it = table.find(name);
            // The table holds "h" and "?", but names of one character are accepted only after a
            // single dash, so "--h" is unknown.
            if (it == table.end() || name.size() < 2) {
                c.unknown.push_back(name);
            } else if (it->second == Takes::Flag) {
                if (equals != std::string::npos)
                    c.error = "Unexpected value after '" + a.substr(0, equals) + "'.";
                else
                    c.set(name, "");
            } else if (equals != std::string::npos) {
                // Only the first equals sign separates, so the value may contain others, and
                // "--le=" sets an empty value.
                c.set(name, a.substr(equals + 1));
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it begins with. This lets "--m1d-a -5" pass
                // a negative number.
                c.set(name, args[++i]);
            } else {
                c.error = "Missing value after '" + a + "'.";
            }
        } else {
            // Short options, several after one "-": only the help has one.
            for (std::size_t k = 1; k < a.size(); ++k) {
                const std::string name(1, a[k]);
                if (name == "h" || name == "?")
                    c.set("help", "");
                else
                    c.unknown.push_back(name);
            }
        }
    }
    return c;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

// The length of the white space character (as QString::trimmed takes it)
// that starts at `at`, or 0.
std::size_t blankAt(const std::string& s, std::size_t at) {
    // The result is a length in bytes of UTF-8: 1 for a space, 2 for U+00A0, 3 for U+2003. Near
    // the end of the text the comparison covers fewer bytes and fails, so no blank reaches past
    // the end.
    const auto c = static_cast<unsigned char>(s[at]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    static const char* const kBlanks[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001",
                                          "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                          "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                          "\u2029", "\u202F", "\u205F", "\u3000"};
    for (const char* b : kBlanks) {
        const std::size_t n = std::char_traits<char>::length(b);
        if (s.compare(at, n, b) == 0) return n;
    }
    return 0;
}

// The last character of UTF-8 text before `end` starts here.
std::size_t characterBefore(const std::string& s, std::size_t end) {
    // `end` must be greater than 0. UTF-8 continuation bytes have the form 10xxxxxx, so stepping
    // back over them stops at the byte that opens the character.
    std::size_t i = end - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

// The front advances by the byte length of each blank, while the back first has to find where its
// last character starts. Text made up only of blanks gives an empty result.
std::string trimmed(const std::string& s) {
    std::size_t first = 0, last = s.size();
    while (first < last) {
        const std::size_t n = blankAt(s, first);
        if (n == 0) break;
        first += n;
    }
    while (last > first) {
        const std::size_t at = characterBefore(s, last);
        // The blank must end exactly at `last`; a match of another length would cut a character in
        // two.
        if (at < first || blankAt(s, at) != last - at) break;
        last = at;
    }
    return s.substr(first, last - first);
}

// A whole number as the tool reads one: blanks around it, a sign, digits
// (leading zeros too), within an int.
bool readWholeNumber(const std::string& text, int& n) {
    // `n` is written only on success, so a caller's initial value survives a refusal. For example,
    // " +025 " gives 25, while "2 5" is refused at the inner blank.
    const std::string t = trimmed(text);
    const bool negative = !t.empty() && t[0] == '-';
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    // Refuses empty text and a sign without digits.
    if (i == t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        v = v * 10 + (t[i] - '0');
        // Checking after each digit keeps `v` far from overflow however long the text is. The
        // limit is one above the largest int because -2147483648 is still valid; the positive
        // 2147483648 is refused after the loop.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > 2147483647LL) return false;
    n = static_cast<int>(v);
    return true;
}

bool digitsAt(const std::string& s, std::size_t at, std::size_t count) {
    if (s.size() < at + count) return false;
    for (std::size_t k = at; k < at + count; ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    return true;
}

// AAAA-MM-DD, then optionally THH:MM and :SS, with a plausible calendar.
bool readIsoDate(const std::string& s) {
    // Each digitsAt call proves the text long enough for the separator tested next. At exactly
    // that length, indexing a const string gives a null character, which matches no separator.
    if (!digitsAt(s, 0, 4) || s[4] != '-' || !digitsAt(s, 5, 2) || s[7] != '-' ||
        !digitsAt(s, 8, 2))
        return false;
    const int month = std::stoi(s.substr(5, 2)), day = std::stoi(s.substr(8, 2));
    // The day limit is the same for every month: 2024-02-31 passes, 2024-13-01 does not.
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    // The accepted lengths are exactly 10, 16 and 19 characters, so trailing text of any kind is
    // refused.
    if (s.size() == 10) return true;
    if (s[10] != 'T' || !digitsAt(s, 11, 2) || s[13] != ':' || !digitsAt(s, 14, 2)) return false;
    if (std::stoi(s.substr(11, 2)) > 23 || std::stoi(s.substr(14, 2)) > 59) return false;
    if (s.size() == 16) return true;
    return s.size() == 19 && s[16] == ':' && digitsAt(s, 17, 2) && std::stoi(s.substr(17, 2)) < 60;
}

// Takes the output by value and adds to `err`, so a warning already gathered, such as one about
// the default file, is still returned ahead of the refusal.
RunJsonOutput failed(RunJsonOutput out, const std::string& message) {
    out.err += "zureva-batch: " + message + "\n";
    out.out.clear();
    out.exitStatus = 2;
    return out;
}

const char* const kHelp =
    "Uso: run-json.mjs [opções] [arquivo]\n"
    "Cálculo e detalhamento de um pilar a partir de um arquivo de valores, sem janela;\n"
    "escreve o relatório em JSON, como zureva-batch --json --fixed-metrics.\n\n"
    "Opções:\n"
    "  --decimal <sep>         Separador decimal dos números mostrados: , ou .\n"
    "  --cover <answer>        Resposta às perguntas de cobrimento: fix ou ignore.\n"
    "  --stirrup-option <n>    Opção 0..4 escolhida em \"Escolha dos estribos\".\n"
    "  --search                Calcula a melhor solução em vez do cálculo simples.\n"
    "  --progress              Mostra o andamento da busca na saída de erros.\n"
    "  --second-order          Verifica o momento mínimo e os efeitos de 2ª ordem.\n"
    "  --le <cm>, --le-base <cm>, --m1d-a <valor>, --m1d-b <valor>,\n"
    "  --transverse-load, --kappa   Os valores de \"Efeitos de 2ª ordem\".\n"
    "  --minimum-moment <0|1>  Aplica ou não o momento mínimo de 1ª ordem (11.3.3.4.3).\n"
    "  --stirrup-steel <aço>, --lap <0|1>   As opções de \"Lista de ferros\".\n"
    "  --combination <comb>    Mais uma combinação de cálculo, \"NOME;ND;MD;MD_BASE\" "
    "(repetível).\n"
    "  --md-base <valor>       Md na direção da Base da primeira combinação.\n"
    "  --obra, --pilar, --pavimento, --responsavel, --crea, --art <texto>, --date <quando>,\n"
    "  --dxf-scale <N>, --drawing-dpi <dpi>, --drawing-width <px>   Aceitos e conferidos\n"
    "                          como o zureva-batch os confere; não mudam o JSON.\n";
} // namespace

RunJsonOutput runJson(const std::vector<std::string>& args,
                      const std::optional<std::string>& fileBytes) {
    RunJsonOutput out;
    // Unknown options are reported before a parser error. One misspelt name can cause both, and
    // the name is the more useful message.
    const CommandLine p = parse(args);
    if (!p.unknown.empty()) return failed(out, "opção desconhecida: " + joined(p.unknown));
    if (!p.error.empty()) return failed(out, "falta o valor de uma opção (" + p.error + ").");
    // Help is answered before the positional arguments are counted or any value is checked, so it
    // works beside other options with bad values.
    if (p.isSet("help") || p.isSet("help-all")) {
        out.out = kHelp;
        return out;
    }
    if (p.positional.size() > 1) return failed(out, "apenas um arquivo pode ser dado.");
    for (const char* name : kFileOptions)
        if (p.isSet(name))
            return failed(out, std::string("--") + name +
                                   " grava um arquivo, o que só o zureva-batch faz.");

    // The drawing's options are checked as the tool checks them, though
    // only a file they would shape is refused.
    int scale = 0;
    if (!readWholeNumber(p.value("dxf-scale", "25"), scale) || !isCadScale(scale))
        return failed(out, "--dxf-scale aceita apenas 10, 20, 25 ou 50.");
    int dpi = 0;
    if (!readWholeNumber(p.value("drawing-dpi", "300"), dpi) || dpi < 30 || dpi > 1200)
        return failed(out, "--drawing-dpi aceita apenas de 30 a 1200.");
    int width = 0;
    // This option has no default to check, so an absent one is passed over; an empty value given
    // explicitly is refused.
    if (p.isSet("drawing-width") &&
        (!readWholeNumber(p.value("drawing-width"), width) || width < 16 || width > 20000))
        return failed(out, "--drawing-width aceita apenas de 16 a 20000 pixels.");

    // With "." the style stays as constructed; only the comma replaces it.
    NumberStyle style;
    const std::string sep = p.value("decimal", ".");
    if (sep == ",")
        style = kComma;
    else if (sep != ".")
        return failed(out, "--decimal aceita apenas \",\" ou \".\".");

    ScriptedDialogs dialogs;
    const std::string answer = p.value("cover", "fix");
    if (answer == "ignore")
        dialogs.coverAnswer = CoverAnswer::Ignore;
    else if (answer != "fix")
        return failed(out, "--cover aceita apenas fix ou ignore.");
    if (p.isSet("stirrup-option")) {
        int n = -1;
        if (!readWholeNumber(p.value("stirrup-option"), n) || n < 0 || n > 4)
            return failed(out, "--stirrup-option aceita apenas 0 a 4.");
        dialogs.stirrupOption = n;
    }
    dialogs.reportProgress = p.isSet("progress");
    if (p.isSet("date") && !readIsoDate(p.value("date")))
        return failed(out, "--date aceita apenas AAAA-MM-DDTHH:MM.");
    // The identification the report would carry.
    const std::pair<const char*, const char*> identification[] = {
        {"obra", "Obra"},
        {"pilar", "Pilar"},
        {"pavimento", "Pavimento"},
        {"responsavel", "Responsável técnico"},
        {"crea", "CREA"}};
    // The texts are only checked here and are not kept; the first one with a fault ends the run.
    for (const auto& [option, label] : identification) {
        if (!p.isSet(option)) continue;
        const std::string fault = identificationTextFault(label, p.value(option), false);
        if (!fault.empty()) return failed(out, std::string("--") + option + ": " + fault);
    }

    DesignState state;
    FormState form;
    FixedTextMeasure fixed;
    RecordingDialogs recorder(dialogs);
    // The loaders and the run take `r`, while the options below write straight to `state` and
    // `form`, so those objects must stay in place until the report is finished.
    RunContext r{state, form, recorder, fixed, style};

    // As the window starts: the default file when it is there.
    state.InputFileName = kDefaultInputFile;
    // A missing default file passes silently. Any other failure to load it only leaves a warning,
    // and the run continues.
    const FileResult d = loadInputFile(r);
    if (!d.ok && !d.missing) out.err += "zureva-batch: " + d.message + "\n";
    if (!p.positional.empty()) {
        state.InputFileName = p.positional.front();
        // The bytes replace reading from disk, but only when a file name was given too; without a
        // positional argument they are not used. Unlike the default file, a named file that fails
        // to load ends the run.
        const FileResult l = fileBytes ? loadInputBytes(r, *fileBytes) : loadInputFile(r);
        if (!l.ok) return failed(out, l.message);
    }
    // The options of "Efeitos de 2ª ordem" over the file's lines.
    const std::pair<const char*, TextBox*> texts[] = {
        {"le", &form.secondOrder.le},
        {"le-base", &form.secondOrder.leBase},
        {"m1d-a", &form.secondOrder.m1dA},
        {"m1d-b", &form.secondOrder.m1dB},
    };
    // This has to follow the loading, or the file's values would replace the ones given as
    // options. An empty value is accepted and clears the box, while an absent option leaves the
    // file's value standing.
    for (const auto& [option, box] : texts) {
        if (!p.isSet(option)) continue;
        const std::string value = trimmed(p.value(option));
        if (!value.empty() && !readExactNumber(value))
            return failed(out, std::string("--") + option +
                                   " aceita apenas um número, com ponto decimal, ou vazio.");
        box->text = value;
    }
    if (p.isSet("transverse-load")) form.secondOrder.transverseLoad.value = 1;
    if (p.isSet("kappa")) form.secondOrder.setStiffness(true);
    if (p.isSet("second-order")) form.secondOrder.verify.value = 1;
    // "Lista de ferros" and the minimum moment over the file's lines.
    if (p.isSet("stirrup-steel")) {
        std::string v = trimmed(p.value("stirrup-steel"));
        // Upper case is applied before the comparison, so "ca-60" is accepted and stored as
        // "CA-60".
        for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (v != "CA-60" && v != "CA-50")
            return failed(out, "--stirrup-steel aceita apenas CA-60 ou CA-50.");
        form.barList.stirrupSteel = v;
    }
    if (p.isSet("lap")) {
        const std::string v = trimmed(p.value("lap"));
        if (v != "0" && v != "1") return failed(out, "--lap aceita apenas 0 ou 1.");
        form.barList.lap.value = v == "1" ? 1 : 0;
    }
    if (p.isSet("minimum-moment")) {
        const std::string v = p.value("minimum-moment");
        if (v != "0" && v != "1") return failed(out, "--minimum-moment aceita apenas 0 ou 1.");
        form.secondOrder.minimumMoment.value = v == "1" ? 1 : 0;
    }
    // The combinations: the Base moment of row 1 and rows after the file's.
    if (p.isSet("md-base")) {
        const std::string value = trimmed(p.value("md-base"));
        if (!value.empty() && !readExactNumber(value))
            return failed(out, "--md-base aceita apenas um número, com ponto decimal, ou vazio.");
        // An empty value is stored as well, which blanks whatever the file gave for this moment.
        form.combinations.firstMdBase = value;
    }
    // Reads every occurrence in the order given, since the last value alone would lose the earlier
    // combinations.
    for (const std::string& value : p.valuesOf("combination")) {
        CombinationRow row;
        if (!parseCombinationValue(value, row))
            return failed(out, "--combination aceita apenas \"NOME;ND;MD;MD_BASE\", com os três "
                               "valores em números de ponto decimal: " +
                                   value);
        // The 1 counts the first combination, which is not held in `more`. Once `more` has
        // kMaxCombinations - 1 rows, the next one is refused, and rows loaded from the file count
        // towards the limit.
        if (int(form.combinations.more.size()) + 1 >= kMaxCombinations)
            return failed(out, "são aceitas no máximo " + std::to_string(kMaxCombinations) +
                                   " combinações de cálculo.");
        form.combinations.more.push_back(row);
    }
    // Cleared after the loading and the options, so the recorder starts the calculation or the
    // search empty.
    recorder.clear();
    if (p.isSet("search"))
        searchBestArrangement(r);
    else
        runCalculation(r);

    JsonObject o;
    // The report functions read the context as the run left it, so they must come after it. All of
    // them fill the same object.
    reportRun(o, r, dialogs);
    reportDetailing(o, r);
    reportSketch(o, r);
    reportSearch(o, r);
    reportCheck(o, r);
    reportSecondOrder(o, r);
    reportSchedule(o, r);
    out.out = jsonIndented(o) + "\n";
    // Status 1 still comes with a full JSON report, unlike the 2 of a refusal, whose output is
    // empty. The test is on the exact status text, so changing that text changes the exit status.
    out.exitStatus = form.status.text == "Ok" ? 0 : 1;
    return out;
}
