/*
 * Drives the dialogs of QtDialogs through the same calls a calculation makes, and checks both the
 * answer returned and what the user was shown. A modal call returns only once its dialog is
 * closed, so DialogAnswerer must exist, and a special answer be queued with then(), before the
 * call; seen() afterwards holds the texts of each showing. QtDialogs shows the same dialog objects
 * again and again, so several tests look at what one showing leaves for the next. The progress
 * window is the exception: it does not block and is driven directly.
 */
#include "UiSupport.h"

#include "ui/AlternativesDialog.h"
#include "ui/CoverDialog.h"
#include "ui/MessageDialog.h"
#include "ui/ProgressDialog.h"
#include "ui/QtDialogs.h"
#include "ui/RequiredMomentDialog.h"
#include "ui/StirrupChoiceDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class DialogWindows : public ::testing::Test {
  protected:
    // Runs before the first fixture object is built. Qt needs the application to exist before any
    // widget, and owner is one.
    static void SetUpTestSuite() { uiApp(); }
    // Declared before dialogs, which takes its address: it is built first and destroyed last.
    QWidget owner;
    QtDialogs dialogs{&owner};
};

TEST_F(DialogWindows, MessageShowsTextAndItemAndClearsAnEmptyItem) {
    DialogAnswerer answers;
    int refreshed = 0;
    // The hook runs once before each modal dialog, so two messages must give a count of 2.
    dialogs.beforeModal = [&] { ++refreshed; };
    dialogs.showMessage("Bitola maior que 1/8 da menor dimensão.",
                        "Item 18.4.2.1 do Projeto de revisão da NB1 / 2001");
    dialogs.showMessage("Segunda mensagem", "");
    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(answers.seen()[0].title, "Mensagem de erro");
    EXPECT_EQ(answers.seen()[0].label1, "Bitola maior que 1/8 da menor dimensão.");
    EXPECT_EQ(answers.seen()[0].label2, "Item 18.4.2.1 do Projeto de revisão da NB1 / 2001");
    EXPECT_EQ(answers.seen()[1].label2, "");
    EXPECT_EQ(refreshed, 2);
    // One instance, hidden after "Continuar".
    EXPECT_FALSE(dialogs.messageDialog()->isVisible());
}

TEST_F(DialogWindows, LongMessageGrowsTheDialogInsteadOfCuttingIt) {
    DialogAnswerer answers;
    dialogs.showMessage("curta", "");
    // The baseline, read from the hidden dialog after the short message. The long text goes to the
    // same object, so the two heights can be compared.
    const int shortHeight = dialogs.messageDialog()->height();
    QString longText;
    // 40 times a sentence of 40 characters, 1600 in all, which has to wrap over many lines.
    for (int i = 0; i < 40; ++i) longText += "Cobrimento efetivo menor que o nominal. ";
    dialogs.showMessage(longText.toStdString(), "Item 7.4.7");
    QLabel* l1 = dialogs.messageDialog()->label1();
    // heightForWidth is the height the wrapped text needs at the label's actual width; a smaller
    // label would cut it. Further down, the item's label must start at or below the end of this
    // one, so that the two do not overlap.
    EXPECT_GE(l1->height(), l1->heightForWidth(l1->width()));
    EXPECT_GT(dialogs.messageDialog()->height(), shortHeight);
    EXPECT_GE(dialogs.messageDialog()->label2()->y(), l1->y() + l1->height());
}

TEST_F(DialogWindows, CoverQuestionFixIgnoreAndCloseBox) {
    DialogAnswerer answers;
    CoverQuestion q{"Cobrimento efetivo = 2 cm menor que o combrimento nominal = 3 cm.",
                    "Item 7.4.7 ", "&1 - Utilizar cobrimento mínimo"};
    // The names run against the order one might expect: Command2 is the "&1" button, which fixes
    // the cover, and Command1 the one that ignores the rule.
    answers.then(DialogAnswerer::click("Command2"));
    EXPECT_EQ(dialogs.askCover(q), CoverAnswer::Fix);
    answers.then(DialogAnswerer::click("Command1"));
    EXPECT_EQ(dialogs.askCover(q), CoverAnswer::Ignore);
    // The close box leaves the rule broken, like "&2 - Ignorar".
    answers.then([](QDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.askCover(q), CoverAnswer::Ignore);
    ASSERT_EQ(answers.seen().size(), 3u);
    EXPECT_EQ(answers.seen()[0].title, "Cobrimento");
    EXPECT_EQ(answers.seen()[0].label1, QString::fromStdString(q.message));
    EXPECT_EQ(answers.seen()[0].label2, "Opções:");
    EXPECT_EQ(answers.seen()[0].label3, "Item 7.4.7 ");
    auto* fix = dialogs.coverDialog()->findChild<QAbstractButton*>("Command2");
    // The dialog may break the caption into lines to fit the button, so breaks and spaces are
    // taken out before comparing. The "&" of the access key stays.
    EXPECT_EQ(fix->text().remove('\n').remove(' '), QString("&1-Utilizarcobrimentomínimo"));
}

TEST_F(DialogWindows, StirrupQuestionKeepsSelectionAndResetsCaptions) {
    DialogAnswerer answers;
    StirrupQuestion q;
    q.label1 = "A bitola do estribo deverá ser de 8mm2 com espaçamento de 20cm";
    q.label2 = " Porém, se os estribos ...";
    q.captions = {"fi de 8mm a cada 20cm. (independe do tipo de aço do estribo).",
                  "fi de 6.3mm a cada 20cm.", "fi de 5mm a cada 12cm.", "", ""};
    // Option 3 is the one disabled. Option 4 is enabled with an empty caption, since the dialog
    // has a text of its own for it, compared at the end of the test.
    q.enabled = {true, true, true, false, true};
    // "OK" with nothing selected.
    EXPECT_EQ(dialogs.askStirrup(q), -1);
    answers.then([](QDialog* d) {
        auto* o = d->findChild<QRadioButton*>("Option1(2)");
        EXPECT_EQ(o->text(), "fi de 5mm a cada 12cm.");
        EXPECT_TRUE(o->isEnabled());
        EXPECT_FALSE(d->findChild<QRadioButton*>("Option1(3)")->isEnabled());
        o->click();
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    // The answer is the index in the button's name, so Option1(2) gives 2.
    EXPECT_EQ(dialogs.askStirrup(q), 2);
    // After "OK" the captions are cleared and disabled; the selection
    // stays for the next showing.
    auto* o0 = dialogs.stirrupDialog()->findChild<QRadioButton*>("Option1(0)");
    EXPECT_EQ(o0->text(), "");
    EXPECT_FALSE(o0->isEnabled());
    // Nothing is queued, so this showing is only confirmed with "OK": the 2 comes from the
    // selection kept from the showing before.
    EXPECT_EQ(dialogs.askStirrup(q), 2);
    EXPECT_EQ(answers.seen()[0].title, "Escolha dos estribos");
    EXPECT_EQ(answers.seen()[0].label1, QString::fromStdString(q.label1));
    EXPECT_EQ(dialogs.stirrupDialog()->findChild<QRadioButton*>("Option1(4)")->text(),
              "Utilizar a solução que proporcione menos quantidade de aço por metro");
}

TEST_F(DialogWindows, SolutionsTableMirrorsSelectionAndEdits) {
    DialogAnswerer answers;
    AlternativesTable t;
    // Fills three rows and leaves the others as they are by default. The third field differs by
    // row, 3, 4 and 5, so that a box showing the wrong row is noticed.
    for (int i = 0; i < 3; ++i) {
        t.rows[i] = {"1" + std::to_string(i) + ",50",
                     "2",
                     std::to_string(3 + i),
                     "5",
                     "12,5",
                     "0,9" + std::to_string(i),
                     i == 2 ? "Vento" : "C1",
                     true};
    }
    // selected counts from 1, with 0 for no row, while the buttons count from 0: 1 is Option1(0),
    // and the click on Option1(2) comes back as 3.
    t.selected = 1;
    answers.then([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Soluções");
        EXPECT_TRUE(d->findChild<QRadioButton*>("Option1(0)")->isChecked());
        EXPECT_FALSE(d->findChild<QRadioButton*>("Option1(2)")->isHidden());
        EXPECT_TRUE(d->findChild<QRadioButton*>("Option1(3)")->isHidden());
        EXPECT_EQ(d->findChild<QLineEdit*>("Text2(1)")->text(), "4");
        d->findChild<QRadioButton*>("Option1(2)")->click();
        // An edit in the dialog must reach the caller's table, here the stirrup of rows[2], when
        // the dialog is confirmed.
        d->findChild<QLineEdit*>("Text3(2)")->setText("7");
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    EXPECT_TRUE(dialogs.chooseSolution(t));
    EXPECT_EQ(t.selected, 3);
    EXPECT_EQ(t.rows[2].stirrup, "7");
    // Row 3 was hidden, and nothing may be written into it on the way back.
    EXPECT_EQ(t.rows[3].nX, "");

    // The close box: false, the table keeps what the dialog shows.
    answers.then([](QDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs.chooseSolution(t));
    EXPECT_EQ(t.selected, 3);

    // No row selected: the dialog shows none selected.
    t.selected = 0;
    answers.then([](QDialog* d) {
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(d->findChild<QRadioButton*>(QString("Option1(%1)").arg(i))->isChecked());
        d->reject();
    });
    dialogs.chooseSolution(t);
    EXPECT_EQ(t.selected, 0);
}

TEST_F(DialogWindows, SearchProgressReportsCancel) {
    EXPECT_TRUE(dialogs.searchProgress(0, 10));
    EXPECT_TRUE(dialogs.searchProgress(3, 10));
    // The cancel does not interrupt anything by itself. It is told to the search by the false that
    // the next searchProgress returns, and that call also hides the window.
    dialogs.progress()->cancel();
    EXPECT_FALSE(dialogs.searchProgress(4, 10));
    EXPECT_FALSE(dialogs.progress()->isVisible());
    // A new search starts afresh.
    EXPECT_TRUE(dialogs.searchProgress(0, 5));
    // done equal to total ends the search: the answer is still true, as nobody cancelled, and the
    // window closes by itself.
    EXPECT_TRUE(dialogs.searchProgress(5, 5));
    EXPECT_FALSE(dialogs.progress()->isVisible());
    EXPECT_EQ(dialogs.progress()->findChild<QAbstractButton*>()->text(), "Cancelar");
}

} // namespace

// Stands after the unnamed namespace and can still use DialogWindows, since its names are visible
// in the rest of the same source file.
TEST_F(DialogWindows, RequiredMomentQuestionUseKeepAndCloseBox) {
    DialogAnswerer answers;
    int refreshed = 0;
    dialogs.beforeModal = [&] { ++refreshed; };
    const std::string text = "O momento de cálculo exigido pela norma é Md = 1282,87 KN.cm "
                             "(curvatura aproximada, item 15.8.3.3.2), maior que o Md informado "
                             "= 0,00 KN.cm.";
    // As in the cover dialog, Command2 is the button that accepts, here the required moment, and
    // Command1 keeps the one entered.
    answers.then(DialogAnswerer::click("Command2"));
    EXPECT_TRUE(dialogs.askUseRequiredMoment(text));
    answers.then(DialogAnswerer::click("Command1"));
    EXPECT_FALSE(dialogs.askUseRequiredMoment(text));
    answers.then([](QDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs.askUseRequiredMoment(text)) << "the close box keeps the moment";
    ASSERT_EQ(answers.seen().size(), 3u);
    EXPECT_EQ(answers.seen()[0].title, QString::fromUtf8("Efeitos de 2ª ordem"));
    EXPECT_EQ(answers.seen()[0].label1, QString::fromStdString(text));
    // One run of the hook for each question, however it was closed.
    EXPECT_EQ(refreshed, 3);
    auto* use = dialogs.requiredMomentDialog()->findChild<QAbstractButton*>("Command2");
    EXPECT_EQ(use->text(), "&Usar este Md");
}
