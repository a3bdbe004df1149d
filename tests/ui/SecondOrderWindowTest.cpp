// "Efeitos de 2ª ordem" in the window: the modeless dialog mirrors the
// controls model, the question after "&Calcula" and "Usar este Md" done by
// the window.
#include "UiSupport.h"

#include "ui/MainWindow.h"
#include "ui/RequiredMomentDialog.h"
#include "ui/SecondOrderDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class SecondOrderWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uiApp(); }
    void SetUp() override {
        scratch = std::make_unique<ScratchDir>();
        w = std::make_unique<MainWindow>();
        w->loadDefaultFile();
    }
    void TearDown() override {
        w.reset();
        scratch.reset();
    }
    // A slender column that calculates without any message, its steel sized
    // for the second-order moment: 30 × 16 cm (γn 1,15), 290 cm, 2 × 2 bars,
    // Nd 280 kN, Md 600 KN.cm (above its minimum 637,56 / 1,15), C25.
    void slenderColumn() {
        // Writes the model directly, not through the boxes; the refresh at the end brings the
        // controls into line with it. A test must call this before it calculates.
        FormState& f = w->form();
        f.length.text = "290";
        f.base.text = "30";
        f.height.text = "16";
        f.barsAlongBase.text = "2";
        f.barsAlongHeight.text = "2";
        f.nd.text = "280";
        f.md.text = "600";
        f.fck.text = "25";
        w->refresh();
    }
    // Goes through the menu as a user would. The dialog is modeless, so trigger() returns while it
    // is open and the test can work on both windows.
    SecondOrderDialog* open() {
        w->findChild<QAction*>("mnuItemSegundaOrdem")->trigger();
        return w->secondOrderDialog();
    }
    // A missing child is recorded under its name, but the test goes on; callers use the result at
    // once, so the name and the type must match the dialog.
    template <class T> T* in(QWidget* d, const char* name) {
        T* c = d->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Finds a result by the exact caption in column 0 and returns its value from column 1. An
    // unknown caption gives a text that no expectation matches, so a renamed line fails visibly.
    QString cell(QWidget* d, const QString& quantity) {
        auto* t = in<QTreeWidget>(d, "ResultsTable");
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->text(0) == quantity) return t->topLevelItem(i)->text(1);
        return QStringLiteral("(no such line)");
    }

    std::unique_ptr<ScratchDir> scratch;
    std::unique_ptr<MainWindow> w;
};

// Checks both directions of the mirror: each click or keystroke in the dialog must appear in the
// form at once, and a change made in the form must appear in the dialog after refresh().
TEST_F(SecondOrderWindowTest, MenuOpensAModelessDialogWhoseControlsAreTheModel) {
    QAction* a = w->findChild<QAction*>("mnuItemSegundaOrdem");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8("Efeitos de &2ª ordem..."));
    SecondOrderDialog* d = open();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Efeitos de 2ª ordem"));

    auto* verify = in<QCheckBox>(d, "VerifyCheck");
    EXPECT_FALSE(verify->isChecked()) << "off until the engineer turns it on";
    verify->click();
    EXPECT_EQ(w->form().secondOrder.verify.value, 1);
    // The x is dropped with one beep and the digits around it are kept, which leaves 290.
    typeText(in<QLineEdit>(d, "LeText"), "29x0");
    EXPECT_EQ(w->form().secondOrder.le.text, "290");
    EXPECT_EQ(w->dialogs().beeps(), 1) << "a letter is refused";
    // Moments at the ends may be negative, so the sign is accepted, and the decimal point stays as
    // typed.
    typeText(in<QLineEdit>(d, "M1dBText"), "-12.5");
    EXPECT_EQ(w->form().secondOrder.m1dB.text, "-12.5");
    in<QRadioButton>(d, "StiffnessOption")->click();
    EXPECT_TRUE(w->form().secondOrder.stiffness.value);
    EXPECT_FALSE(in<QRadioButton>(d, "CurvatureOption")->isChecked());
    in<QCheckBox>(d, "TransverseLoadCheck")->click();
    EXPECT_EQ(w->form().secondOrder.transverseLoad.value, 1);
    // The minimum moment, ticked at first, in a group of its own.
    auto* minimum = in<QCheckBox>(d, "MinimumMomentCheck");
    EXPECT_TRUE(minimum->isChecked());
    // The '&' only marks the keyboard shortcut; removing it leaves the wording to compare.
    EXPECT_EQ(QString(minimum->text()).remove('&'),
              QString::fromUtf8("Aplicar o momento mínimo de 1ª ordem (item 11.3.3.4.3)"));
    minimum->click();
    EXPECT_EQ(w->form().secondOrder.minimumMoment.value, 0);
    // Set back in the model this time, to show that refresh() ticks the box without a click.
    w->form().secondOrder.minimumMoment.value = 1;
    w->refresh();
    EXPECT_TRUE(minimum->isChecked());

    // The window's model reaches the dialog at the next refresh: a loaded
    // file, the unit of Md.
    w->form().secondOrder.m1dA.text = "75";
    w->form().momentUnit = "KN.m";
    w->refresh();
    EXPECT_EQ(in<QLineEdit>(d, "M1dAText")->text(), "75");
    EXPECT_EQ(in<QLineEdit>(d, "M1dAText")->accessibleName(), "M1d,A (KN.m)");
    // The caption is searched among all labels by its text; it must follow the new unit just as
    // the accessible name of the box does.
    bool unitShown = false;
    for (QLabel* l : d->findChildren<QLabel*>()) unitShown |= l->text() == "M1d,B (KN.m)";
    EXPECT_TRUE(unitShown);
}

TEST_F(SecondOrderWindowTest, UseThisMdWritesTheBoxesAndCalculatesAgain) {
    slenderColumn();
    SecondOrderDialog* d = open();
    in<QCheckBox>(d, "VerifyCheck")->click();
    DialogAnswerer answers;
    // Queued before the click, because the question appears during the run and the click returns
    // only after it is answered.
    answers.then(DialogAnswerer::click("Command2")); // "Usar este Md"
    in<QAbstractButton>(d, "Command1")->click();     // "&Calcula" of the dialog
    const QString title = QString::fromUtf8("Efeitos de 2ª ordem");
    const auto titles = answers.titles();
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles[0], title);
    // "Usar este Md" starts a second run by itself. Were the question asked again with the new
    // moment, the title would be counted twice.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), title), 1)
        << "the run after \"Usar este Md\" asks nothing more";
    EXPECT_TRUE(answers.seen()[0].label1.startsWith(
        QString::fromUtf8("O momento de cálculo exigido pela norma é Md = ")));
    EXPECT_EQ(in<QLineEdit>(d, "M1dAText")->text(), "600") << "the first-order moment kept";
    // Md,tot = γn·Md + Nd le²/10 · 1/r = 69000 + 84626 kgf·cm, over γn 1,15.
    EXPECT_EQ(child<QLineEdit>(w.get(), "Text17")->text(), "1335.88");
    EXPECT_EQ(cell(d, QString::fromUtf8("Md exigido / γn (na caixa Md)")), "1335,88 KN.cm");
}

TEST_F(SecondOrderWindowTest, KeepLeavesTheMomentAndTheResultsShowTheCheck) {
    slenderColumn();
    SecondOrderDialog* d = open();
    in<QCheckBox>(d, "VerifyCheck")->click();
    DialogAnswerer answers;                               // "Manter"
    child<QAbstractButton>(w.get(), "Command1")->click(); // "&Calcula" of the window
    EXPECT_EQ(answers.titles().size(), 1u);
    // "Manter" must leave both the Md box and the empty M1d,A as they were, as nothing was taken
    // over from the check.
    EXPECT_EQ(child<QLineEdit>(w.get(), "Text17")->text(), "600");
    EXPECT_EQ(w->form().secondOrder.m1dA.text, "");
    // Refreshed by the run: the locale's separator, the unit and the item.
    EXPECT_EQ(cell(d, QString::fromUtf8("λ")), "62,79");
    EXPECT_EQ(cell(d, QString::fromUtf8("Efeitos locais de 2ª ordem")),
              QString::fromUtf8("necessários (λ > λ1)"));
    EXPECT_TRUE(cell(d, "M1d,min").endsWith(" KN.cm"));
    EXPECT_TRUE(in<QPlainTextEdit>(d, "NoticesText")->toPlainText().contains("15.8.2"));
    EXPECT_TRUE(cell(d, QString::fromUtf8("Direção da Base: M1d,min")).endsWith(" KN.cm"));
    in<QAbstractButton>(d, "Command2")->click(); // "&Fechar"
    EXPECT_FALSE(d->isVisible());
}

// Every caption of the dialogs fits its place at the program's font.
TEST_F(SecondOrderWindowTest, NoCaptionIsCut) {
    slenderColumn();
    SecondOrderDialog* d = open();
    in<QCheckBox>(d, "VerifyCheck")->click();
    DialogAnswerer answers;
    // The run fills the results table and raises the question, so both dialogs hold their real
    // texts when they are measured.
    child<QAbstractButton>(w.get(), "Command1")->click();
    QWidget* question = w->dialogs().requiredMomentDialog();
    // The cast gives both entries the same pointer type, which the braced list needs.
    for (QWidget* root : {static_cast<QWidget*>(d), question}) {
        for (QLabel* l : root->findChildren<QLabel*>()) {
            SCOPED_TRACE(l->text().toStdString());
            if (l->text().isEmpty()) continue;
            // A wrapping label is limited by its height at the given width, a single-line label by
            // the width of its text.
            if (l->wordWrap())
                EXPECT_LE(l->heightForWidth(l->width()), l->height());
            else
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        }
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(b->text().toStdString());
            // Names beginning with "qt_" belong to buttons that Qt creates inside its own widgets,
            // not to the dialog's captions.
            if (b->objectName().startsWith("qt_")) continue;
            EXPECT_LE(b->sizeHint().width(), b->width());
        }
    }
    auto* t = in<QTreeWidget>(d, "ResultsTable");
    // Also guarantees that the last item taken below exists.
    ASSERT_GT(t->topLevelItemCount(), 0);
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(t->topLevelItem(i)->text(c).toStdString());
            // The 8 pixels allow for the space a cell keeps around its text.
            EXPECT_LE(t->fontMetrics().horizontalAdvance(t->topLevelItem(i)->text(c)) + 8,
                      t->columnWidth(c));
        }
    const QRect last = t->visualItemRect(t->topLevelItem(t->topLevelItemCount() - 1));
    EXPECT_LE(last.bottom(), t->viewport()->height()) << "every line seen without scrolling";
}

} // namespace
