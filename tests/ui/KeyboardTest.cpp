// The window at the keyboard: access keys that run their command, Tab over
// the inputs only, Enter to calculate, F1 for the help.
#include "WindowFixture.h"

#include "ui/HelpWindow.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <functional>

namespace {

class Keyboard : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        activate();
    }
    void activate() {
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void altKey(Qt::Key key) { QTest::keyClick(w.get(), key, Qt::AltModifier); }
    // A clicked button releases after its short animation.
    static bool waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) QTest::qWait(10);
        return done();
    }
    QRadioButton* option(const char* name) { return child<QRadioButton>(w.get(), name); }
};

TEST_F(Keyboard, MenusAndCommandButtonsWinTheirAccessKeys) {
    DialogAnswerer answers;
    // Alt+A opens "&Arquivo", never "Definir m&anualmente".
    altKey(Qt::Key_A);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mnuArquivo");
    menu->close();
    QTest::qWait(20);
    EXPECT_FALSE(option("Option6")->isChecked());

    // Alt+P is "Valores &padrão" (no Padrão.txt here: its question), not "&Pré-def.".
    activate();
    altKey(Qt::Key_P);
    ASSERT_TRUE(waitFor([&] { return !answers.seen().empty(); }));
    EXPECT_EQ(answers.seen()[0].title, QString::fromUtf8("Valores padrão"));
    EXPECT_FALSE(option("Option3")->isChecked());

    // Alt+O selects "dc = 10mm (&obras decorrentes)" while "&Outras
    // soluções" is hidden, and runs "&Outras soluções" once it is shown.
    option("Option2")->click();
    activate();
    altKey(Qt::Key_O);
    EXPECT_TRUE(waitFor([&] { return option("Option1")->isChecked(); }));
    option("Option2")->click();
    button("Command8")->click();
    ASSERT_FALSE(button("Command11")->isHidden());
    answers.then([](QDialog* d) { d->reject(); });
    const std::size_t before = answers.seen().size();
    activate();
    altKey(Qt::Key_O);
    ASSERT_TRUE(waitFor([&] { return answers.seen().size() > before; }));
    EXPECT_EQ(answers.seen().back().title, QString::fromUtf8("Soluções"));
    EXPECT_TRUE(option("Option2")->isChecked());
}

TEST_F(Keyboard, TabWalksTheInputsAndSkipsTheResultBoxes) {
    DialogAnswerer answers;
    button("Command1")->click();
    activate();
    box("Text23")->setFocus();
    QStringList visited;
    for (int i = 0; i < 60; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        visited << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    for (const char* result :
         {"Text8", "Text9", "Text10", "Text14", "Text19", "Text25", "Text28", "Text30", "Text7(1)"})
        EXPECT_FALSE(visited.contains(result)) << result;
    for (const char* input : {"Text1", "Text16", "Text22", "Combo4", "Command1"})
        EXPECT_TRUE(visited.contains(input)) << input;
    // The mouse still reaches a result, to select and copy it.
    QTest::mouseClick(box("Text10"), Qt::LeftButton);
    EXPECT_TRUE(box("Text10")->hasFocus());
}

TEST_F(Keyboard, EnterCalculatesAndF1ShowsTheHelp) {
    DialogAnswerer answers;
    QLineEdit* fck = box("Text18");
    fck->setFocus();
    QTest::keyClick(fck, Qt::Key_Return);
    EXPECT_EQ(box("Text30")->text(), "Ok");
    EXPECT_EQ(box("Text10")->text(), "6,57");
    EXPECT_EQ(beeps(), 0);

    // F1: the help, in a window of its own beside the main one; "Sobre"
    // stays in "Arquivo".
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_TRUE(waitFor([&] { return w->helpWindow()->isVisible(); }));
    EXPECT_FALSE(w->helpWindow()->isModal());
    EXPECT_EQ(w->helpWindow()->windowTitle(), QString::fromUtf8("Ajuda — Ortelan Zureva"));
    const QString help = w->helpWindow()->browser()->toPlainText();
    for (const char* part : {"Como dimensionar um pilar", "Menus", "Arquivos", "Documentos",
                             "Lista de ferros", "Memorial de cálculo"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(answers.seen().empty()) << "no modal dialog";
    auto* sobre = w->findChild<QAction*>("mnuItemAbout");
    ASSERT_NE(sobre, nullptr);
    EXPECT_TRUE(sobre->shortcut().isEmpty());
    w->helpWindow()->close();
}

} // namespace
