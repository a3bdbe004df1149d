// Files in the window: a foreign file refused whole.
#include "WindowFixture.h"

#include "files/Cp1252.h"
#include "files/InputFile.h"

#include <fstream>

namespace {

class InputFiles : public WindowFixture {
  protected:
    // A values file of the current inputs with one line changed.
    std::string writeWithLine(const char* name, int line, const std::string& value) {
        std::string all = inputFileLines(w->form());
        std::vector<std::string> lines;
        // Only text ended by CR LF becomes an element, and an empty line becomes an empty element,
        // so element positions match the file's line numbers.
        for (std::size_t start = 0, end; (end = all.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(all.substr(start, end - start));
        lines[line - 1] = value;
        std::string out;
        for (const auto& l : lines) out += l + "\r\n";
        const auto path = scratch->path() / name;
        std::ofstream(path, std::ios::binary) << utf8ToCp1252(out);
        return path.string();
    }
};

TEST_F(InputFiles, ForeignFileIsRefusedAndNothingIsLoaded) {
    DialogAnswerer answers;
    const std::string file = writeWithLine("planilha.txt", 21, "Concreto C30");
    w->chooseFile = [&](bool) { return QString::fromStdString(file); };
    w->form().base.text = "33";
    w->refresh();
    trigger("mnuItemload");
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, "Mensagem de erro");
    EXPECT_TRUE(answers.seen()[0].label1.contains("planilha.txt"));
    EXPECT_TRUE(answers.seen()[0].label1.contains(QString::fromUtf8("a linha 21 (aço)")));
    EXPECT_EQ(box("Text1")->text(), "33");
    EXPECT_EQ(combo("Combo1")->currentText(), QString::fromUtf8("Aço CA-50A"));
    EXPECT_EQ(box("Text30")->text(), ""); // no run on a refused file
}

} // namespace
