/*
 * Drives the main window through its controls, found by name, and checks the boxes, the controls
 * model behind form() and the state of the run. A user's edit reaches the model at once, while a
 * test that writes only to form() calls refresh() to bring the change to the controls before it
 * presses a button. Modal dialogs run inside the click or menu trigger that opens them, so a
 * DialogAnswerer is in place first, and a reaction queued with then() must come before that
 * trigger. Its seen() list records the dialogs in order for the checks that follow.
 */
#include "UiSupport.h"
#include "WindowFixture.h"

#include "files/InputFile.h"
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The window fixture shared by the window's tests.
using MainWindowTest = WindowFixture;

TEST_F(MainWindowTest, InitialStatesWithoutDefaultFile) {
    EXPECT_EQ(w->windowTitle(), "Ortelan Zureva");
    EXPECT_EQ(box("Text1")->text(), "20");
    EXPECT_EQ(box("Text2")->text(), "50");
    EXPECT_EQ(box("Text3")->text(), "3");
    // The d' box and its estimate button are off because automatic d' starts switched on;
    // DPrimeCheckBoxAndItsLabel shows them following that check box.
    EXPECT_FALSE(box("Text3")->isEnabled());
    EXPECT_FALSE(button("Command17")->isEnabled());
    EXPECT_EQ(combo("Combo4")->currentText(), "KN");
    EXPECT_EQ(combo("Combo5")->currentText(), "KN.cm");
    EXPECT_EQ(combo("Combo1")->currentText(), "Aço CA-50A");
    EXPECT_EQ(combo("Combo5")->count(), 12);
    EXPECT_EQ(combo("Combo6")->count(), 13);
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option5")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option7(1)")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option1")->isChecked());
    // Browsing controls stay hidden until a search succeeds; no message for
    // the missing default file.
    EXPECT_TRUE(box("Text8")->isHidden());
    EXPECT_TRUE(button("Command9")->isHidden());
    EXPECT_TRUE(button("Command11")->isHidden());
    EXPECT_EQ(w->dialogs().beeps(), 0);
    EXPECT_TRUE(w->findChild<QWidget*>("Image1")->isVisibleTo(w.get()));
}

TEST_F(MainWindowTest, EveryControlHasAccessibleNameAndDescription) {
    for (const char* name : {"Text1",  "Text2",  "Text3",    "Text4",    "Text5",      "Text6",
                             "Text8",  "Text9",  "Text10",   "Text16",   "Text21",     "Text30",
                             "Text31", "Text32", "Command1", "Command2", "Command8",   "Command17",
                             "Combo1", "Combo4", "Combo7",   "Option3",  "Option7(0)", "Option7(1)",
                             "Check1", "Check2", "Check5",   "Label29",  "Text7(3)"}) {
        SCOPED_TRACE(name);
        QWidget* c = w->findChild<QWidget*>(name);
        ASSERT_NE(c, nullptr);
        // The description holds the control's object name, so the name used in these tests can
        // also be read through the accessibility interface, while accessibleName holds the words
        // for the user.
        EXPECT_EQ(c->accessibleDescription(), name);
        EXPECT_FALSE(c->accessibleName().isEmpty());
    }
    EXPECT_EQ(box("Text10")->accessibleName(), "Área de aço, teórica, total");
}

// One typing step: typed may hold several characters, and beeps is the number expected for the
// whole string.
struct KeyCase {
    const char* box;
    const char* typed;
    const char* expected;
    int beeps;
};

// Each box starts from its initial text; the typed keys go to the end.
TEST_F(MainWindowTest, KeyFiltersRefuseAndBeep) {
    // The rows share one window and build on each other, so their order counts. Text16 goes from
    // 400 to "400-" and then to "400-.5"; Text1 refuses the point and stays 20, so the 5 after it
    // gives 205. Text30 and Text9 are result boxes that refuse what these rows type.
    const KeyCase cases[] = {
        {"Text21", ",", "1.5", 1},  {"Text21", "-", "1.5", 1},     {"Text21", "5", "1.55", 0},
        {"Text16", "-", "400-", 0}, {"Text16", ".5", "400-.5", 0}, {"Text17", "-", "10000", 1},
        {"Text1", ".", "20", 1},    {"Text1", "5", "205", 0},      {"Text4", "a", "2", 1},
        {"Text23", "\b\b", "3", 0}, {"Text30", "x", "", 1},        {"Text9", "1", "", 1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
        QLineEdit* e = box(c.box);
        ASSERT_NE(e, nullptr);
        // Moves the cursor to the end without selecting; with a selection the first accepted key
        // would replace the text instead of adding to it.
        e->end(false);
        const int before = w->dialogs().beeps();
        typeText(e, QString::fromUtf8(c.typed));
        EXPECT_EQ(e->text(), c.expected);
        EXPECT_EQ(w->dialogs().beeps() - before, c.beeps);
    }
    // The edits are in the controls model at once.
    EXPECT_EQ(w->form().nd.text, "400-.5");
    EXPECT_EQ(w->form().length.text, "3");
}

TEST_F(MainWindowTest, ComboBoxesRefuseTypedCharacters) {
    QComboBox* c = combo("Combo4");
    const int before = w->dialogs().beeps();
    typeText(c->lineEdit(), "N");
    EXPECT_EQ(c->currentText(), "KN");
    EXPECT_EQ(w->dialogs().beeps() - before, 1);
    // setCurrentIndex emits no activated signal, which Qt keeps for choices made by the user, so
    // the test emits it to have the window store the unit.
    c->setCurrentIndex(0);
    emit c->activated(0);
    EXPECT_EQ(w->form().forceUnit, "Kgf");
    // A key typed into a focused combo box reaches the combo box first,
    // which hands it to its line edit without the line edit's filters.
    for (const char* name : {"Combo1", "Combo2", "Combo3", "Combo5", "Combo6", "Combo7"}) {
        SCOPED_TRACE(name);
        QComboBox* k = combo(name);
        const QString text = k->currentText();
        const int b = w->dialogs().beeps();
        typeText(k, "1a");
        EXPECT_EQ(k->currentText(), text);
        EXPECT_EQ(w->dialogs().beeps() - b, 2);
    }
}

// Characters composed by an input method pass the same filters.
TEST_F(MainWindowTest, InputMethodCommitsAreFiltered) {
    struct Case {
        const char* box;
        const char* commit;
        const char* expected;
        int beeps;
    };
    // A commit is taken or refused as a whole, with a single beep: "5," leaves Text21 at 1.5
    // although its 5 alone would pass. In Text23 a comma goes in as a point, so ",5" makes 300
    // into 300.5, and the "5," after it is refused. Rows for the same box build on each other here
    // too.
    const Case cases[] = {{"Text1", "\u00e1", "20", 1}, {"Text1", "7", "207", 0},
                          {"Text21", "5,", "1.5", 1},   {"Text16", "-", "400-", 0},
                          {"Text23", ",5", "300.5", 0}, {"Text23", "5,", "300.5", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.commit);
        QLineEdit* e = box(c.box);
        e->end(false);
        const int before = w->dialogs().beeps();
        QInputMethodEvent im;
        im.setCommitString(QString::fromUtf8(c.commit));
        QApplication::sendEvent(e, &im);
        EXPECT_EQ(e->text(), c.expected);
        EXPECT_EQ(w->dialogs().beeps() - before, c.beeps);
    }
}

// Delete types no character: it edits the box and does not beep, in every
// filter.
TEST_F(MainWindowTest, DeleteKeyIsNoTypedCharacter) {
    for (const char* name : {"Text1", "Text21", "Text16"}) {
        SCOPED_TRACE(name);
        QLineEdit* e = box(name);
        e->setCursorPosition(0);
        // With the cursor at 0, Delete removes the first character: "20" must become "0".
        const QString rest = e->text().mid(1);
        const int before = w->dialogs().beeps();
        // X11 reports Delete with the DEL character as its text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
        QApplication::sendEvent(e, &press);
        EXPECT_EQ(e->text(), rest);
        EXPECT_EQ(w->dialogs().beeps(), before);
    }
}

TEST_F(MainWindowTest, CalculaShowsTheWholeRunExample) {
    DialogAnswerer answers;
    button("Command1")->click();
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(answers.seen().empty()) << answers.seen().front().label1.toStdString();
    EXPECT_EQ(box("Text10")->text(), "6,57");
    EXPECT_EQ(box("Text11")->text(), "10,00");
    EXPECT_EQ(box("Text9")->text(), "4,00");
    EXPECT_EQ(box("Text19")->text(), "30,05");
    EXPECT_EQ(box("Text25")->text(), "3,00");
    EXPECT_EQ(box("Text26")->text(), "3,00");
    EXPECT_EQ(box("Text27")->text(), "C");
    EXPECT_EQ(box("Text28")->text(), "0,459");
    EXPECT_EQ(box("Text30")->text(), "Ok");
    EXPECT_EQ(box("Text30")->palette().color(QPalette::Base), QColor(Qt::white));
    // 12.5 mm bars: the second diameter box is highlighted.
    EXPECT_EQ(box("Text7(1)")->palette().color(QPalette::Base), QColor(0, 0, 192));
    EXPECT_EQ(box("Text7(0)")->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(w->findChild<QWidget*>("Image1")->isVisibleTo(w.get()));
}

TEST_F(MainWindowTest, InputErrorShowsMessageAndRedStatus) {
    DialogAnswerer answers;
    QLineEdit* fck = box("Text18");
    // One backspace deletes the whole selection, and the check below makes sure the empty text
    // reached the model before the run reads it.
    fck->selectAll();
    typeText(fck, "\b");
    ASSERT_EQ(w->form().fck.text, "");
    button("Command1")->click();
    ASSERT_GE(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen().front().title, "Mensagem de erro");
    EXPECT_EQ(box("Text30")->text(), "erro");
    EXPECT_EQ(box("Text30")->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(box("Text10")->text(), "");
}

// The status box tells whether a run took place: it starts empty, and a run leaves text in it.
// Refusing the step below 2 must therefore leave both the count and the status untouched, while an
// accepted step runs at once without "&Calcula".
TEST_F(MainWindowTest, BarCountButtons) {
    DialogAnswerer answers;
    // "-" at 2: nothing happens and no run (the status box stays empty).
    button("Command3")->click();
    EXPECT_EQ(box("Text4")->text(), "2");
    EXPECT_EQ(box("Text30")->text(), "");
    EXPECT_TRUE(w->findChild<QWidget*>("Image1")->isVisibleTo(w.get()));
    // "+" of the height count: 4 -> 5 and a run.
    button("Command4")->click();
    EXPECT_EQ(box("Text5")->text(), "5");
    EXPECT_FALSE(box("Text30")->text().isEmpty());
    button("Command5")->click();
    EXPECT_EQ(box("Text5")->text(), "4");
    button("Command2")->click();
    EXPECT_EQ(box("Text4")->text(), "3");
}

TEST_F(MainWindowTest, DimensionButtonsStepByTheStepBox) {
    DialogAnswerer answers;
    w->form().base.text = "12";
    w->form().baseStep.text = "5";
    w->refresh();
    // 12 - 5 = 7; the run's input reading raises a dimension below 12 to 12.
    button("Command13")->click();
    EXPECT_EQ(box("Text1")->text(), "12");
    // The next step starts from the raised value in the box, not from 7: 12 + 5 = 17.
    button("Command16")->click();
    EXPECT_EQ(box("Text1")->text(), "17");
    // The height has a step of its own, left at its initial value: the 5 set above does not apply,
    // and 50 goes to 51 and back.
    button("Command15")->click();
    EXPECT_EQ(box("Text2")->text(), "51");
    button("Command14")->click();
    EXPECT_EQ(box("Text2")->text(), "50");
}

TEST_F(MainWindowTest, DPrimeCheckBoxAndItsLabel) {
    auto* check1 = child<QCheckBox>(w.get(), "Check1");
    auto* label29 = child<QLabel>(w.get(), "Label29");
    ASSERT_TRUE(check1->isChecked());
    // Label29 is a widget apart from the check box, so the press is sent to it directly; it must
    // toggle Check1 just as a click on the box does.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label29, &press);
    EXPECT_FALSE(check1->isChecked());
    EXPECT_EQ(w->form().automaticDPrime.value, 0);
    EXPECT_TRUE(box("Text3")->isEnabled());
    EXPECT_TRUE(button("Command17")->isEnabled());
    check1->click();
    EXPECT_TRUE(check1->isChecked());
    EXPECT_FALSE(box("Text3")->isEnabled());
    EXPECT_FALSE(button("Command17")->isEnabled());
    // Scale: clearing "Automático" enables the scale box.
    auto* check2 = child<QCheckBox>(w.get(), "Check2");
    check2->click();
    EXPECT_TRUE(box("Text6")->isEnabled());
    check2->click();
    EXPECT_FALSE(box("Text6")->isEnabled());
}

TEST_F(MainWindowTest, OptionGroups) {
    auto* option3 = child<QRadioButton>(w.get(), "Option3");
    auto* option5 = child<QRadioButton>(w.get(), "Option5");
    auto* option6 = child<QRadioButton>(w.get(), "Option6");
    auto* check5 = child<QCheckBox>(w.get(), "Check5");
    // Checked first so that its clearing can be seen: Option6 both clears and disables Check5, and
    // going back to Option3 enables it again without restoring the check.
    check5->click();
    ASSERT_TRUE(check5->isChecked());
    option6->click();
    EXPECT_TRUE(option6->isChecked());
    EXPECT_FALSE(option5->isChecked());
    EXPECT_FALSE(check5->isChecked());
    EXPECT_FALSE(check5->isEnabled());
    option3->click();
    EXPECT_TRUE(option3->isChecked());
    EXPECT_FALSE(option6->isChecked());
    EXPECT_TRUE(check5->isEnabled());
    EXPECT_FALSE(check5->isChecked());
    // A click on the selected button keeps it selected.
    option3->click();
    EXPECT_TRUE(option3->isChecked());

    auto* option1 = child<QRadioButton>(w.get(), "Option1");
    auto* option2 = child<QRadioButton>(w.get(), "Option2");
    option2->click();
    EXPECT_TRUE(option2->isChecked());
    EXPECT_FALSE(option1->isChecked());
    option1->click();
    EXPECT_TRUE(option1->isChecked());
    EXPECT_FALSE(option2->isChecked());

    auto* hook45 = child<QRadioButton>(w.get(), "Option7(0)");
    auto* hook90 = child<QRadioButton>(w.get(), "Option7(1)");
    hook45->click();
    EXPECT_TRUE(hook45->isChecked());
    EXPECT_FALSE(hook90->isChecked());
    EXPECT_TRUE(w->form().hook45.value);
    // The hooks and the tolerance are in other groups than the stirrups.
    EXPECT_TRUE(option3->isChecked());
}

TEST_F(MainWindowTest, DPrimeEstimateWritesTheDPrimeBox) {
    // Automatic d' must be off first, since Command17 is disabled while it is on and a click on a
    // disabled button does nothing.
    child<QCheckBox>(w.get(), "Check1")->click();
    DialogAnswerer answers;
    answers.then([](QDialog* d) {
        auto* cover = d->findChild<QLineEdit*>("Text1");
        cover->selectAll();
        typeText(cover, "20");
        auto* stirrup = d->findChild<QComboBox*>("Combo1");
        stirrup->setCurrentIndex(1); // "6,3 mm (1/4'')"
        emit stirrup->activated(1);
        auto* bar = d->findChild<QComboBox*>("Combo2");
        bar->setCurrentIndex(1); // "12,5 mm (1/2'')"
        emit bar->activated(1);
        // The estimate in mm is the cover plus the stirrup plus half the bar: 20 + 6.3 + 12.5 / 2
        // = 32.55.
        EXPECT_EQ(d->findChild<QLineEdit*>("Text2")->text(), "32,55");
        d->findChild<QAbstractButton*>("Command2")->click();
    });
    button("Command17")->click();
    ASSERT_EQ(answers.titles().size(), 1u);
    EXPECT_EQ(answers.titles()[0], "Estimativa de d'");
    // Command2 converts the estimate to centimetres, 32.55 mm / 10, and writes it with six
    // decimals and a point, whereas the dialog shows a comma.
    EXPECT_EQ(box("Text3")->text(), "3.255000");
    EXPECT_EQ(w->form().dPrime.text, "3.255000");

    // "&Volta" closes without touching the d' box; the dialog keeps its values.
    answers.then([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("Text2")->text(), "32,55");
        d->findChild<QAbstractButton*>("Command3")->click();
    });
    // The box and the model are both set, as setText is not a user's edit and emits no textEdited.
    // The 5 differs from the 3.255 of the estimate, so a write by "&Volta" would show.
    box("Text3")->setText("5");
    w->form().dPrime.text = "5";
    button("Command17")->click();
    EXPECT_EQ(box("Text3")->text(), "5");
}

TEST_F(MainWindowTest, OtherValuesAreReadAtTheNextRun) {
    DialogAnswerer answers;
    answers.then([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Outros valores");
        auto* agg = d->findChild<QLineEdit*>("Text2");
        agg->selectAll();
        typeText(agg, "3.2");
        // No "&Voltar": the close box; the value is read by the next run anyway.
        d->reject();
    });
    trigger("mnuItemPrecisao");
    // Typing already stored the text in the model; closing by reject undoes nothing.
    EXPECT_EQ(w->form().otherValues.largestAggregate.text, "3.2");
    // The aggregate rule now fails (3.2 > 1.2 x 2.5 with dc = 5mm); with d'
    // typed by hand the cover dialog names it.
    child<QRadioButton>(w.get(), "Option2")->click();
    child<QCheckBox>(w.get(), "Check1")->click();
    button("Command1")->click();
    // The run may open several dialogs, so the list is searched for the cover dialog rather than
    // read at a fixed place.
    bool aggregate = false;
    for (const SeenDialog& s : answers.seen())
        if (s.title == "Cobrimento" && s.label3.contains("7.4.7.6")) aggregate = true;
    EXPECT_TRUE(aggregate);
    EXPECT_EQ(w->state().in.MaxAggregate, 3.2);
}

TEST_F(MainWindowTest, SaveAndLoadRoundTripThroughTheMenus) {
    DialogAnswerer answers;
    const QString file = QString::fromStdString((scratch->path() / "pilar.TXT").string());
    w->chooseFile = [&](bool) { return file; };
    FormState& f = w->form();
    f.base.text = "25";
    f.forceUnit = "Tf";
    f.otherValues.largestBar = "25 mm (1'')";
    f.setStirrupManual(true);
    f.setAutomaticDPrime(0);
    f.dPrime.text = "4.5";
    w->refresh();
    // The file text serves as a snapshot of the inputs as a whole, so the comparison after the
    // load covers fields with no check of their own below.
    const std::string before = inputFileLines(f);
    trigger("mnuItemSave");
    ASSERT_TRUE(std::filesystem::exists(file.toStdString()));

    // Back to other values, then "&Abrir arquivo..." restores the file and runs.
    f.base.text = "40";
    f.forceUnit = "KN";
    f.setStirrupCheapest(true);
    f.setAutomaticDPrime(1);
    w->refresh();
    // The changed inputs are discarded at the question.
    answers.then(DialogAnswerer::click("Command3"));
    trigger("mnuItemload");
    ASSERT_GE(answers.seen().size(), 1u); // then the run's own stirrup choice
    EXPECT_EQ(answers.seen()[0].label1, QString::fromUtf8("Salvar as alterações?"));
    // Compared after the run that follows the load, so the run too must leave the inputs as they
    // were read.
    EXPECT_EQ(inputFileLines(w->form()), before);
    EXPECT_EQ(box("Text1")->text(), "25");
    EXPECT_EQ(combo("Combo4")->currentText(), "Tf");
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option6")->isChecked());
    // The load has to apply the rules between controls as well as the values: the manual stirrup
    // choice locks Check5, and d' not being automatic frees Text3.
    EXPECT_FALSE(child<QCheckBox>(w.get(), "Check5")->isEnabled());
    EXPECT_TRUE(box("Text3")->isEnabled());
    EXPECT_FALSE(box("Text30")->text().isEmpty()); // a run followed
}

TEST_F(MainWindowTest, CancelledOpenStillRunsAndCancelledSaveWritesNothing) {
    DialogAnswerer answers;
    // An empty name is what a cancelled file choice returns.
    w->chooseFile = [](bool) { return QString(); };
    trigger("mnuItemSave");
    EXPECT_TRUE(std::filesystem::is_empty(scratch->path()));
    // A cancelled open still calculates with the inputs as they are; a file that cannot be read
    // does not, see UnreadableFileIsReportedAndChangesNothing.
    trigger("mnuItemload");
    EXPECT_FALSE(box("Text30")->text().isEmpty());
}

TEST_F(MainWindowTest, UnreadableFileIsReportedAndChangesNothing) {
    DialogAnswerer answers;
    const auto path = scratch->path() / "curto.txt";
    // Only two lines, while an input file has more than twenty. The temporary stream is closed at
    // the end of the statement, before the load opens the file.
    std::ofstream(path) << "10\r\n20\r\n";
    w->chooseFile = [&](bool) { return QString::fromStdString(path.string()); };
    w->form().base.text = "33";
    w->refresh();
    trigger("mnuItemload");
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, "Mensagem de erro");
    EXPECT_TRUE(answers.seen()[0].label1.contains("curto.txt"));
    EXPECT_EQ(box("Text1")->text(), "33");
    EXPECT_EQ(box("Text30")->text(), "");
}

TEST_F(MainWindowTest, DefaultFileSavedAndLoadedByButtonAndMenu) {
    DialogAnswerer answers;
    w->form().length.text = "280";
    w->refresh();
    trigger("mnuItemSaveDefault");
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(kDefaultInputFile)));
    w->form().length.text = "300";
    w->refresh();
    answers.then(DialogAnswerer::click("Command3")); // "Descartar" the 300
    button("Command7")->click();
    EXPECT_EQ(box("Text23")->text(), "280");
    EXPECT_EQ(box("Text30")->text(), ""); // no calculation
    w->form().length.text = "300";
    w->refresh();
    answers.then(DialogAnswerer::click("Command3"));
    trigger("mnuItemCarregpadr");
    EXPECT_EQ(box("Text23")->text(), "280");
    // Only the two questions about the changed length.
    ASSERT_EQ(answers.seen().size(), 2u);
    for (const SeenDialog& d : answers.seen())
        EXPECT_EQ(d.label1, QString::fromUtf8("Salvar as alterações?"));

    // A new window starts from the saved defaults.
    MainWindow second;
    second.loadDefaultFile();
    EXPECT_EQ(second.findChild<QLineEdit*>("Text23")->text(), "280");
}

TEST_F(MainWindowTest, MissingDefaultFileOnRequestIsReported) {
    DialogAnswerer answers;
    // The same missing file is passed over in silence at start-up; it is reported here because the
    // user asked for it. The inputs stay as they were.
    button("Command7")->click();
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, QString::fromUtf8("Valores padrão"));
    EXPECT_TRUE(answers.seen()[0].label1.contains("Padrão.txt"));
    EXPECT_EQ(box("Text1")->text(), "20");
}

TEST_F(MainWindowTest, DefaultFileThatIsAPipeIsReportedAtStart) {
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // does here; the load has to refuse the file without waiting on it.
    ASSERT_EQ(::mkfifo(kDefaultInputFile.c_str(), 0644), 0);
    DialogAnswerer answers;
    MainWindow second;
    ::alarm(60); // a start-up that waits on the pipe ends the test program
    second.loadDefaultFile();
    ::alarm(0);
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].label1,
              QString::fromUtf8("Não foi possível ler o arquivo \"Padrão.txt\"."));
    EXPECT_EQ(second.findChild<QLineEdit*>("Text1")->text(), "20");
}

TEST_F(MainWindowTest, ReadOnlyDefaultFileIsNotReplaced) {
    // Known content, written before the permission is taken away, lets the last check tell a file
    // left alone from one rewritten or emptied.
    std::ofstream(kDefaultInputFile, std::ios::binary) << "old";
    ASSERT_EQ(::chmod(kDefaultInputFile.c_str(), 0444), 0);
    DialogAnswerer answers;
    trigger("mnuItemSaveDefault");
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, "Mensagem de erro");
    EXPECT_TRUE(answers.seen()[0].label1.contains(QString::fromUtf8("somente para leitura")));
    std::ifstream in(kDefaultInputFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST_F(MainWindowTest, AboutDialog) {
    DialogAnswerer answers;
    answers.then([](QDialog* d) {
        EXPECT_TRUE(d->findChild<QLabel*>("Label1")->text().startsWith("Programa Ortelan Zureva"));
        EXPECT_TRUE(d->findChild<QLabel*>("Label1")->text().endsWith("Versão 1.0"));
        EXPECT_EQ(d->findChild<QLabel*>("Label9")->text(), "Ano: 2002");
        EXPECT_EQ(d->findChild<QLabel*>("Label7")->text(), "Bibliografia:");
        EXPECT_EQ(d->findChild<QLabel*>("Label8(3)")->text(),
                  "4) Projeto de Revisão da NBR6118:2003");
        EXPECT_TRUE(d->findChild<QLabel*>("Label6")->text().endsWith(
            "Todos os resultados respeitam as prescrições do Projeto de Revisão da NBR6118:2003"));
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    trigger("mnuItemAbout");
    ASSERT_EQ(answers.titles().size(), 1u);
    EXPECT_EQ(answers.titles()[0], "Sobre");
    // Created once, hidden, reused.
    QDialog* first = w->aboutDialog();
    trigger("mnuItemAbout");
    EXPECT_EQ(w->aboutDialog(), first);
}

} // namespace

namespace {

TEST_F(MainWindowTest, SearchThenBrowseTheAlternatives) {
    DialogAnswerer answers;
    button("Command8")->click();
    ASSERT_EQ(box("Text30")->text(), "Ok");
    EXPECT_FALSE(box("Text8")->isHidden());
    EXPECT_FALSE(button("Command9")->isHidden());
    EXPECT_FALSE(button("Command11")->isHidden());
    EXPECT_EQ(box("Text8")->text(), "1");
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option3")->isChecked());
    const int rows = w->state().srch.SolutionCount;
    // The test picks row 5 further down, and the control names in the dialog count from 0: row 5
    // is Text1(4), Text2(4) and Option1(4).
    ASSERT_GE(rows, 5);

    button("Command9")->click();
    EXPECT_EQ(box("Text8")->text(), "2");
    button("Command10")->click();
    button("Command10")->click();
    EXPECT_EQ(box("Text8")->text(), "1"); // "-" on row 1 re-applies row 1

    // "&Outras soluções": pick row 5 and "&Ok".
    std::string nX, nY;
    // Capturing by reference works because the dialog runs inside the click on Command11: nX and
    // nY are filled before they are compared. The counts are read from the row itself, so the test
    // does not depend on which solution the search ranks fifth.
    answers.then([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Soluções");
        nX = d->findChild<QLineEdit*>("Text1(4)")->text().toStdString();
        nY = d->findChild<QLineEdit*>("Text2(4)")->text().toStdString();
        d->findChild<QRadioButton*>("Option1(4)")->click();
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    button("Command11")->click();
    // Applying a row from the dialog also moves the browsing position, and the browsing buttons
    // stay.
    EXPECT_EQ(box("Text8")->text(), "5");
    EXPECT_EQ(box("Text4")->text().toStdString(), nX);
    EXPECT_EQ(box("Text5")->text().toStdString(), nY);
    EXPECT_FALSE(button("Command9")->isHidden());

    // The close box applies nothing and hides the browsing controls.
    answers.then([](QDialog* d) { d->reject(); });
    button("Command11")->click();
    EXPECT_TRUE(button("Command9")->isHidden());
    EXPECT_TRUE(box("Text8")->isHidden());
    EXPECT_EQ(box("Text4")->text().toStdString(), nX);

    // "&Calcula" after browsing empties the table.
    button("Command1")->click();
    EXPECT_TRUE(button("Command11")->isHidden());
    EXPECT_EQ(w->form().alternatives.rows[0].weight, "");
}

} // namespace

namespace {

TEST_F(MainWindowTest, CleanRunAfterAnErrorTurnsTheStatusWhite) {
    DialogAnswerer answers;
    w->form().fck.text = "";
    w->refresh();
    button("Command1")->click();
    ASSERT_EQ(box("Text30")->text(), "erro");
    QLineEdit* fck = box("Text18");
    typeText(fck, "20");
    button("Command1")->click();
    EXPECT_EQ(box("Text30")->text(), "Ok");
    EXPECT_EQ(box("Text30")->palette().color(QPalette::Base), QColor(Qt::white));
    // The one dialog is the error of the first run; the clean run opens none.
    EXPECT_EQ(answers.seen().size(), 1u);
}

TEST_F(MainWindowTest, LoadingAfterASearchEndsBrowsingAndShowsThePicture) {
    DialogAnswerer answers;
    // A default file must exist before the search, or the load below would report a missing file
    // instead of loading.
    trigger("mnuItemSaveDefault");
    button("Command8")->click();
    ASSERT_FALSE(button("Command9")->isHidden());
    ASSERT_FALSE(w->findChild<QWidget*>("Image1")->isVisibleTo(w.get()));
    answers.then(DialogAnswerer::click("Command3")); // the search changed the inputs
    button("Command7")->click();
    // A load brings in inputs to which the old results and the table of solutions no longer
    // belong, so both are cleared, the browsing controls are hidden and the picture returns. No
    // run follows Command7, which keeps the status empty.
    EXPECT_TRUE(button("Command9")->isHidden());
    EXPECT_TRUE(box("Text8")->isHidden());
    EXPECT_EQ(box("Text10")->text(), "");
    EXPECT_EQ(box("Text30")->text(), "");
    EXPECT_EQ(w->form().alternatives.rows[0].weight, "");
    EXPECT_TRUE(w->findChild<QWidget*>("Image1")->isVisibleTo(w.get()));
}

} // namespace

namespace {

TEST_F(MainWindowTest, OtherValuesVoltarTranslatesTheLargestDiameters) {
    DialogAnswerer answers;
    answers.then([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("Text1")->text(), "0.0001");
        EXPECT_EQ(d->findChild<QComboBox*>("Combo3")->currentText(), "40 mm");
        auto* stirrup = d->findChild<QComboBox*>("Combo1");
        stirrup->setCurrentIndex(0);
        emit stirrup->activated(0);
        auto* bar = d->findChild<QComboBox*>("Combo3");
        bar->setCurrentIndex(1);
        emit bar->activated(1);
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    trigger("mnuItemPrecisao");
    EXPECT_EQ(w->form().otherValues.largestStirrup, "5 mm");
    EXPECT_EQ(w->form().otherValues.largestBar, "12.5 mm (1/2'')");
    // The indexes are not the rows of the lists: row 0 of Combo1 becomes stirrup index 1, and row
    // 1 of Combo3 becomes bar index 5. Both are set on leaving the dialog, with no run in between.
    EXPECT_EQ(w->state().det.MaxStirrupIndex, 1);
    EXPECT_EQ(w->state().det.MaxBarIndex, 5);
    // The dialog keeps its values, and shows what a file load put there.
    w->form().otherValues.largestAggregate.text = "2.5";
    // The aggregate is written to the model as a file load would do. The dialog has to take it
    // over when it opens again, while Combo1 keeps the choice made there.
    w->refresh();
    answers.then([](QDialog* d) {
        EXPECT_EQ(d->findChild<QComboBox*>("Combo1")->currentText(), "5 mm");
        EXPECT_EQ(d->findChild<QLineEdit*>("Text2")->text(), "2.5");
        d->reject();
    });
    trigger("mnuItemPrecisao");
    EXPECT_EQ(answers.seen().size(), 2u);
}

} // namespace

namespace {

// Qt hands the user's locale to the C library, whose number conversions the
// calculation uses with ".". Under a Brazilian C locale (installed, or made
// with localedef and LOCPATH) the whole-run example must still hold.
TEST(MainWindowLocale, CalculationReadsPointsUnderTheUsersCLocale) {
    // The application is created before the locale is set: on Unix its constructor takes the C
    // locale from the environment and would overwrite an earlier choice.
    uiApp();
    ScratchDir scratch;
    // setlocale returns null for a locale that is not installed. Then C.UTF-8 takes its place,
    // whose decimal sign is a point already, so the comma case is exercised only where pt_BR.UTF-8
    // can be loaded.
    if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8")) std::setlocale(LC_NUMERIC, "C.UTF-8");
    MainWindow w;
    w.loadDefaultFile();
    // A null second argument asks for the locale without changing it; the numbers must be back to
    // "C" once the window is built and loaded.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    DialogAnswerer answers;
    w.findChild<QAbstractButton*>("Command1")->click();
    EXPECT_TRUE(answers.seen().empty());
    EXPECT_EQ(w.findChild<QLineEdit*>("Text10")->text(), "6,57");
    EXPECT_EQ(w.findChild<QLineEdit*>("Text28")->text(), "0,459");
    // Under a comma locale the C conversion of "1.15" would stop at the point and give 1.
    EXPECT_DOUBLE_EQ(w.state().in.GammaS, 1.15);
}

} // namespace
