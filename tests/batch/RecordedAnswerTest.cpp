// The comparison of a batch answer with its recording: what may change
// without a new recording (a key the recording does not hold, the layout of
// the JSON, the escaping of a string) and what fails, named by case, key path
// and both values (a missing key, a number printed otherwise, a type, an
// array's length, the exit status, a plain output).
#include "RecordedAnswer.h"

#include "support/JsonText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
// The values are picked for the cases below: a number that needs all its digits, one in exponent
// form, an escaped letter, a null and nested arrays. The blank line before "exit 0" belongs to the
// output, where the JSON reader has to accept it as trailing space.
const char* const kRecorded = "{\n"
                              "    \"as_max_cm2\": 52.800000000000004,\n"
                              "    \"boxes\": {\n"
                              "        \"Text27\": \"E\",\n"
                              "        \"Text30\": \"Ok\"\n"
                              "    },\n"
                              "    \"curve\": [[-27826.086956521744, 0], [1e-05, 2]],\n"
                              "    \"second_order\": null,\n"
                              "    \"zone\": \"Compress\\u00e3o\"\n"
                              "}\n"
                              "\n"
                              "exit 0\n";

struct AnswerCase {
    const char* name;
    std::string answer;
    // The expected messages in the order they are reported, since the vectors are compared whole.
    std::vector<std::string> differences;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

// Changes the first occurrence only, in its own copy of the text. The searched text must occur:
// otherwise find gives npos and replace throws std::out_of_range, here while kCases is still being
// initialised.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    s.replace(s.find(from), from.size(), to);
    return s;
}

// Each case is kRecorded with one aspect changed, or an answer written out. ArrayLength cuts the
// second pair of the curve: the lengths 2 and 1 give one message, and the pair left is equal, so
// no other follows. OutputNotJson expects two messages, the status first, because a differing
// status does not stop the comparison.
const AnswerCase kCases[] = {
    {"SameAnswer", kRecorded, {}},
    {"OtherLayoutAndEscapes",
     "{\"zone\":\"Compressão\",\"second_order\":null,\"curve\":[[-27826.086956521744,0],[1e-05,2]],"
     "\"boxes\":{\"Text30\":\"Ok\",\"Text27\":\"E\"},\"as_max_cm2\":52.800000000000004}\nexit 0\n",
     {}},
    {"AddedKeysAreNotCompared",
     replaced(replaced(kRecorded, "\"second_order\"", "\"new_key\": [1, 2], \"second_order\""),
              "\"Text30\"", "\"Text31\": \"novo\", \"Text30\""),
     {}},
    {"MissingKey",
     replaced(kRecorded, "\"Text27\": \"E\",", ""),
     {"case-7: boxes.Text27: recorded \"E\", missing from the output"}},
    {"NumberPrintedOtherwise",
     replaced(kRecorded, "52.800000000000004", "52.8"),
     {"case-7: as_max_cm2: recorded 52.800000000000004, output 52.8"}},
    {"SameDoubleOtherText",
     replaced(kRecorded, "1e-05", "0.00001"),
     {"case-7: curve[1][0]: recorded 1e-05, output 0.00001"}},
    {"NumberBecomesText",
     replaced(kRecorded, "[1e-05, 2]", "[1e-05, \"2\"]"),
     {"case-7: curve[1][1]: recorded 2, output \"2\""}},
    {"TextChanged",
     replaced(kRecorded, "\"Ok\"", "\"erro\\nNova linha\""),
     {"case-7: boxes.Text30: recorded \"Ok\", output \"erro\\nNova linha\""}},
    {"NullBecomesObject",
     replaced(kRecorded, "null", "{\"le_cm\": 250}"),
     {"case-7: second_order: recorded null, output {\"le_cm\":250}"}},
    {"ArrayLength",
     replaced(kRecorded, ", [1e-05, 2]]", "]"),
     {"case-7: curve: recorded 2 items, output 1 items"}},
    {"ExitStatus",
     replaced(kRecorded, "exit 0", "exit 1"),
     {"case-7: exit status: recorded 0, output 1"}},
    {"OutputNotJson",
     "Erro\nexit 2\n",
     {"case-7: exit status: recorded 0, output 2",
      "case-7: the output is not JSON (a value expected at byte 0): \"Erro \""}},
};

class RecordedAnswer : public ::testing::TestWithParam<AnswerCase> {};
} // namespace

TEST_P(RecordedAnswer, NamesEveryDifference) {
    // The name given here is the prefix of the messages expected in kCases; change both together.
    EXPECT_EQ(answerDifferences("case-7", kRecorded, GetParam().answer), GetParam().differences);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, RecordedAnswer, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An output recorded as plain text (no JSON) stays byte for byte.
TEST(RecordedPlainAnswer, StaysExact) {
    EXPECT_TRUE(
        answerDifferences("uso", "uso: zureva-batch\nexit 2\n", "uso: zureva-batch\nexit 2\n")
            .empty());
    // The output has one more space before its newline. The excerpt shows a newline as a space, so
    // the message ends in one space for the recording and two for the output.
    EXPECT_EQ(
        answerDifferences("uso", "uso: zureva-batch\nexit 2\n", "uso: zureva-batch \nexit 2\n"),
        std::vector<std::string>{"uso: standard output: recorded \"uso: zureva-batch \", "
                                 "output \"uso: zureva-batch  \""});
    EXPECT_EQ(answerDifferences("sem", "", "{}\nexit 0\n"),
              std::vector<std::string>{"sem: the recording has no \"exit N\" line"});
}

// The reader keeps each scalar's text and refuses what is not JSON.
TEST(JsonText, KeepsTextsAndRefusesMalformedDocuments) {
    // The string mixes an escaped quote, a two-byte letter, a surrogate pair that must join into
    // one four-byte UTF-8 character, and a newline.
    const auto v = readJsonText(" {\"n\": -0.5E+3, \"s\": \"a\\\"\\u00e7\\ud83d\\ude00\\n\", "
                                "\"b\": [true, false, null]} ");
    // An assertion that ends the test, since the lines below dereference v.
    ASSERT_TRUE(v);
    EXPECT_EQ(v->member("n")->text, "-0.5E+3");
    EXPECT_EQ(v->member("s")->text, "a\"\xC3\xA7\xF0\x9F\x98\x80\n");
    ASSERT_EQ(v->member("b")->items.size(), 3u);
    EXPECT_EQ(v->member("b")->items[2].kind, JsonText::Kind::Null);
    // An absent key gives a null pointer, which Comparison::values takes as missing from the
    // output.
    EXPECT_EQ(v->member("x"), nullptr);

    // Among these are a number with a leading zero, a lone surrogate, a raw newline inside a
    // string and a second document after the first. Each must also set the error text, which
    // answerDifferences puts in its message.
    for (const char* bad : {"", "{", "{\"a\" 1}", "[1,]", "01", "1.", "-", "\"\\ud800\"",
                            "\"a\nb\"", "{} {}", "tru", "[1e]"}) {
        std::string error;
        EXPECT_FALSE(readJsonText(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // The brackets balance, so the refusal has to come from the depth. Comparison::values recurses
    // once per level and relies on such documents not reaching it.
    std::string deep(100000, '[');
    EXPECT_FALSE(readJsonText(deep + std::string(100000, ']')));
}
