// The engineer's work in files: the unsaved-changes question, "Sal&var",
// the recent files, the title, and the default values.
#include "WindowFixture.h"

#include "files/Cp1252.h"
#include "files/InputFile.h"
#include "ui/RecentFiles.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const QString kQuestion = QString::fromUtf8("Salvar as alterações?");
const char* const kCancel = "Command1";
const char* const kSave = "Command2";
const char* const kDiscard = "Command3";

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WorkFiles : public WindowFixture {
  protected:
    // The file dialog, answered with the name (relative to the scratch
    // folder), counting how often it is shown.
    void chooseName(const QString& name) {
        w->chooseFile = [this, name](bool) {
            ++fileDialogs;
            return name.isEmpty()
                       ? name
                       : QString::fromStdString((scratch->path() / name.toStdString()).string());
        };
    }
    void editLength(const char* text) {
        QLineEdit* e = box("Text23");
        e->selectAll();
        typeText(e, text);
    }
    // A values file of the initial inputs with another length.
    fs::path writeFile(const char* name, const char* length) {
        FormState f;
        f.length.text = length;
        const fs::path p = scratch->path() / name;
        std::ofstream(p, std::ios::binary) << utf8ToCp1252(inputFileLines(f));
        return p;
    }
    void activate() {
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    int fileDialogs = 0;
};

TEST_F(WorkFiles, ClosingWithUnsavedInputsAsksFirst) {
    struct Case {
        const char* answer;
        const char* fileName; // what the save dialog gives, "" when cancelled
        bool closes;
        const char* written; // file that holds the edit afterwards, "" for none
    };
    const Case cases[] = {
        {kCancel, "", false, ""},
        {kDiscard, "", true, ""},
        {kSave, "", false, ""},                    // the save dialog cancelled
        {kSave, "pilar P1", true, "pilar P1.txt"}, // ".txt" added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + c.fileName);
        w = std::make_unique<MainWindow>();
        w->loadDefaultFile();
        w->show();
        chooseName(QString::fromUtf8(c.fileName));
        editLength("305");
        EXPECT_EQ(w->windowTitle(), "Ortelan Zureva *");
        DialogAnswerer answers;
        answers.then(DialogAnswerer::click(c.answer));
        EXPECT_EQ(w->close(), c.closes);
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0].label1, kQuestion);
        if (*c.written) {
            EXPECT_NE(fileText(scratch->path() / c.written).find("305\r\n"), std::string::npos);
        }
        for (const auto& entry : fs::directory_iterator(scratch->path()))
            EXPECT_EQ(entry.path().filename().string(), c.written);
    }

    // Unchanged inputs, or inputs edited back to what was loaded, close at
    // once, by "&Sai" as by the close box.
    w = std::make_unique<MainWindow>();
    w->loadDefaultFile();
    w->show();
    DialogAnswerer answers;
    editLength("305");
    editLength("300");
    EXPECT_EQ(w->windowTitle(), "Ortelan Zureva");
    button("Command6")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(answers.seen().empty());
}

TEST_F(WorkFiles, EveryCommandThatReplacesTheInputsAsksFirst) {
    trigger("mnuItemSaveDefault");
    const fs::path other = writeFile("outro.txt", "250");
    struct Command {
        const char* what;
        std::function<void()> run;
        const char* loadedLength;
    };
    const Command commands[] = {
        {"Abrir arquivo",
         [&] {
             chooseName("outro.txt");
             trigger("mnuItemload");
         },
         "250"},
        {"Valores padrão", [&] { button("Command7")->click(); }, "300"},
        {"Carregar valores padrões", [&] { trigger("mnuItemCarregpadr"); }, "300"},
        {"arquivo recente", [&] { trigger("mnuItemRecent1"); }, "250"},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        DialogAnswerer answers;
        editLength("305");
        answers.then(DialogAnswerer::click(kCancel));
        c.run();
        ASSERT_GE(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0].label1, kQuestion);
        EXPECT_EQ(box("Text23")->text(), "305") << "cancelled: the inputs stay";
        EXPECT_TRUE(w->inputsModified());
        answers.then(DialogAnswerer::click(kDiscard));
        c.run();
        EXPECT_EQ(box("Text23")->text(), c.loadedLength);
        EXPECT_FALSE(w->inputsModified());
    }
    EXPECT_NE(fileText(other).find("250\r\n"), std::string::npos) << "nothing saved over it";
}

TEST_F(WorkFiles, SalvarWritesTheInputsFileWhichTheTitleNames) {
    DialogAnswerer answers;
    activate();
    chooseName("pilar P1");
    // Without a file of its own, Ctrl+S asks for a name, as "Salvar como".
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileDialogs, 1);
    const fs::path p1 = scratch->path() / "pilar P1.txt";
    ASSERT_TRUE(fs::exists(p1));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Ortelan Zureva — pilar P1.txt"));
    editLength("305");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Ortelan Zureva — pilar P1.txt *"));
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileDialogs, 1) << "the file is known now";
    EXPECT_NE(fileText(p1).find("305\r\n"), std::string::npos);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Ortelan Zureva — pilar P1.txt"));

    // Saving the default values makes "Padrão.txt" no inputs' file, and the
    // inputs of "pilar P1.txt" stay unsaved there.
    editLength("310");
    trigger("mnuItemSaveDefault");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Ortelan Zureva — pilar P1.txt *"));
    // Loading them gives inputs of no file: "Sal&var" asks for a name again
    // and never writes "Padrão.txt" or "pilar P1.txt".
    answers.then(DialogAnswerer::click(kDiscard));
    button("Command7")->click();
    EXPECT_EQ(w->windowTitle(), "Ortelan Zureva");
    EXPECT_TRUE(w->currentFile().isEmpty());
    editLength("320");
    chooseName("");
    trigger("mnuItemSaveCurrent");
    EXPECT_EQ(fileDialogs, 2);
    EXPECT_NE(fileText(p1).find("305\r\n"), std::string::npos);
    EXPECT_NE(fileText(scratch->path() / "Padrão.txt").find("310\r\n"), std::string::npos);

    // Ctrl+O opens the file dialog.
    answers.then(DialogAnswerer::click(kDiscard));
    chooseName("pilar P1.txt");
    activate(); // the question took the focus
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(fileDialogs, 3);
    EXPECT_EQ(box("Text23")->text(), "305");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Ortelan Zureva — pilar P1.txt"));
}

// Saving the defaults while the inputs have a file of their own leaves that
// file the inputs' one: still unsaved there, and named by the next report.
TEST_F(WorkFiles, SavingTheDefaultsKeepsTheInputsFile) {
    DialogAnswerer answers;
    writeFile("pilar.txt", "250");
    chooseName("pilar.txt");
    trigger("mnuItemload");
    ASSERT_EQ(box("Text23")->text(), "250");
    editLength("260");
    ASSERT_TRUE(w->inputsModified());
    trigger("mnuItemSaveDefault");
    EXPECT_TRUE(w->inputsModified());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Ortelan Zureva — pilar.txt *"));
    button("Command1")->click();
    ASSERT_TRUE(w->hasLastRun());
    EXPECT_NE(w->memorialOfLastRun().header.inputFile.find("pilar.txt"), std::string::npos)
        << w->memorialOfLastRun().header.inputFile;
    EXPECT_NE(fileText(scratch->path() / "Padrão.txt").find("260\r\n"), std::string::npos);
    EXPECT_NE(fileText(scratch->path() / "pilar.txt").find("250\r\n"), std::string::npos);
    EXPECT_TRUE(answers.seen().empty());
}

// "ortelan-zureva pilar.txt" (the desktop entry's %f): the file is opened
// and calculated as "&Abrir arquivo..." does; a missing one is reported and
// the default values stay.
TEST_F(WorkFiles, FileOnTheCommandLineIsOpenedAndCalculated) {
    DialogAnswerer answers;
    const fs::path p = writeFile("linha de comando.txt", "250");
    w->openFromCommandLine(QString::fromStdString(p.string()));
    EXPECT_EQ(box("Text23")->text(), "250");
    EXPECT_EQ(box("Text30")->text(), "Ok");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Ortelan Zureva — linha de comando.txt"));
    EXPECT_TRUE(answers.seen().empty());

    auto fresh = std::make_unique<MainWindow>();
    fresh->loadDefaultFile();
    fresh->openFromCommandLine(QString::fromStdString((scratch->path() / "nada.txt").string()));
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_TRUE(answers.seen()[0].label1.contains("nada.txt"));
    EXPECT_EQ(fresh->form().length.text, "300");
    EXPECT_TRUE(fresh->currentFile().isEmpty());
}

TEST_F(WorkFiles, RecentFilesAreTheLastFiveKeptInTheSettings) {
    DialogAnswerer answers;
    for (int i = 1; i <= 6; ++i) {
        writeFile(qPrintable(QStringLiteral("p%1.txt").arg(i)), "300");
        chooseName(QStringLiteral("p%1.txt").arg(i));
        trigger("mnuItemload");
    }
    auto shown = [](MainWindow& m) {
        QStringList texts;
        for (int i = 1; i <= 6; ++i)
            if (auto* a = m.findChild<QAction*>(QStringLiteral("mnuItemRecent%1").arg(i));
                a && a->isVisible())
                texts << a->text();
        return texts;
    };
    const QStringList expected{"&1 p6.txt", "&2 p5.txt", "&3 p4.txt", "&4 p3.txt", "&5 p2.txt"};
    EXPECT_EQ(shown(*w), expected);
    // Opening one again brings it to the top, once.
    trigger("mnuItemRecent3");
    EXPECT_EQ(w->currentFile().toStdString(), (scratch->path() / "p4.txt").string());
    EXPECT_FALSE(box("Text30")->text().isEmpty()) << "a run follows, as after Abrir arquivo";
    EXPECT_EQ(shown(*w).first(), "&1 p4.txt");
    EXPECT_EQ(shown(*w).size(), 5);

    // The next start of the program shows them; a file gone since is
    // reported and leaves the list.
    fs::remove(scratch->path() / "p6.txt");
    MainWindow next;
    next.loadDefaultFile();
    EXPECT_EQ(shown(next).first(), "&1 p4.txt");
    next.findChild<QAction*>("mnuItemRecent2")->trigger();
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_TRUE(answers.seen()[0].label1.contains(QString::fromUtf8("não foi encontrado")));
    EXPECT_EQ(shown(next).size(), 4);
    EXPECT_FALSE(shown(next).join(' ').contains("p6.txt"));
    EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
    EXPECT_EQ(RecentFiles().files().size(), 4);
}

TEST_F(WorkFiles, MissingDefaultFileOffersTheProgramsInitialValues) {
    DialogAnswerer answers;
    editLength("305");
    combo("Combo4")->setCurrentIndex(0);
    emit combo("Combo4")->activated(0);
    // "Restaurar", then the changed inputs are discarded.
    answers.then(DialogAnswerer::click("Command2"));
    answers.then(DialogAnswerer::click(kDiscard));
    button("Command7")->click();
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(answers.seen()[0].title, QString::fromUtf8("Valores padrão"));
    EXPECT_TRUE(answers.seen()[0].label1.contains(
        QString::fromUtf8("\"Padrão.txt\" não foi encontrado na pasta atual")));
    EXPECT_TRUE(
        answers.seen()[0].label2.contains(QString::fromStdString(scratch->path().string())));
    EXPECT_EQ(answers.seen()[1].label1, kQuestion);
    EXPECT_EQ(inputFileLines(w->form()), inputFileLines(FormState{}));
    EXPECT_EQ(combo("Combo4")->currentText(), "KN");
    EXPECT_FALSE(w->inputsModified());
    EXPECT_FALSE(fs::exists(scratch->path() / "Padrão.txt")) << "restoring writes nothing";
}

} // namespace
