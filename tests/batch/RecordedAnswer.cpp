/*
 * Splits the recorded and the new answer into output and exit status, then lets the recorded side
 * choose the comparison: a walk of the tree if its output parses as JSON, exact text if not. One
 * Comparison collects the messages in the order they are found, and the recursive walk hands the
 * key path down so that a message can name its place. A recording without a status ends the work
 * at once, while a differing status is reported together with what differs in the output.
 */
#include "RecordedAnswer.h"

#include "support/JsonText.h"

#include <optional>
#include <utility>

namespace {
struct Answer {
    // A view into the text given to splitAnswer, which must outlive the Answer; it keeps the
    // newline before the exit line.
    std::string_view out;
    std::optional<std::string> exitStatus; // the N of "exit N"
};

// The last line "exit N" ends the answer; everything before it is the output.
Answer splitAnswer(std::string_view text) {
    std::string_view body = text;
    // Without this, rfind would stop at the final newline and see an empty last line. For
    // "{}\nexit 0\n" it now finds index 2, so lineStart is 3, the output "{}\n" and the status
    // "0".
    if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
    const size_t lineStart = body.rfind('\n') == std::string_view::npos ? 0 : body.rfind('\n') + 1;
    const std::string_view last = body.substr(lineStart);
    if (last.substr(0, 5) != "exit ") return {text, std::nullopt};
    return {text.substr(0, lineStart), std::string(last.substr(5))};
}

class Comparison {
  public:
    explicit Comparison(std::string_view caseName) : case_(caseName) {}

    void values(const std::string& path, const JsonText& recorded, const JsonText& output) {
        if (recorded.kind != output.kind) {
            differ(path, compactJson(recorded), compactJson(output));
            return;
        }
        switch (recorded.kind) {
        case JsonText::Kind::Object:
            for (const auto& [key, value] : recorded.members) {
                const std::string at = path.empty() ? key : path + "." + key;
                if (const JsonText* o = output.member(key)) {
                    values(at, value, *o);
                } else {
                    add(at + ": recorded " + compactJson(value) + ", missing from the output");
                }
            }
            break;
        case JsonText::Kind::Array: {
            const size_t n = recorded.items.size(), m = output.items.size();
            // A length difference does not end the walk: the leading items both arrays have are
            // still compared.
            if (n != m) differ(path, std::to_string(n) + " items", std::to_string(m) + " items");
            for (size_t i = 0; i < n && i < m; ++i)
                values(path + "[" + std::to_string(i) + "]", recorded.items[i], output.items[i]);
            break;
        }
        default:
            if (recorded.text != output.text)
                differ(path, compactJson(recorded), compactJson(output));
        }
    }

    void differ(const std::string& path, const std::string& recorded, const std::string& output) {
        add((path.empty() ? std::string("the document") : path) + ": recorded " + recorded +
            ", output " + output);
    }
    void add(const std::string& what) { found_.push_back(std::string(case_) + ": " + what); }
    // Empties the collector, so it can be called only on an rvalue, as the last use of the
    // Comparison.
    std::vector<std::string> found() && { return std::move(found_); }

  private:
    std::string_view case_;
    std::vector<std::string> found_;
};

// A short, printable view of a plain output for a message.
std::string excerpt(std::string_view s) {
    std::string e(s.substr(0, 80));
    for (char& c : e)
        if (c == '\n' || c == '\r') c = ' ';
    return "\"" + e + (s.size() > 80 ? "...\"" : "\"");
}
} // namespace

std::vector<std::string> answerDifferences(std::string_view caseName, std::string_view recorded,
                                           std::string_view answer) {
    Comparison c(caseName);
    const Answer rec = splitAnswer(recorded), out = splitAnswer(answer);
    // An empty recording stops here instead of passing as an empty plain output; the dereference
    // of rec.exitStatus below relies on this return.
    if (!rec.exitStatus) {
        c.add("the recording has no \"exit N\" line");
        return std::move(c).found();
    }
    if (rec.exitStatus != out.exitStatus)
        c.differ("exit status", *rec.exitStatus, out.exitStatus.value_or("none"));

    const auto recordedJson = readJsonText(rec.out);
    if (!recordedJson) {
        // Recorded as plain text: kept exactly.
        if (rec.out != out.out) c.differ("standard output", excerpt(rec.out), excerpt(out.out));
        return std::move(c).found();
    }
    std::string error;
    const auto outputJson = readJsonText(out.out, &error);
    if (!outputJson) {
        c.add("the output is not JSON (" + error + "): " + excerpt(out.out));
        return std::move(c).found();
    }
    c.values("", *recordedJson, *outputJson);
    return std::move(c).found();
}
