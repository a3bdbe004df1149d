// "Resultados" and "Diagrama de interação" in the window: the menu follows
// the arrangement of the last run, the modeless dialog follows the runs and
// says when the inputs changed since the one it shows, shows the direction of
// the Base in a tab of its own, and the notice of the minimum moment reaches
// the engineer in its own dialog.
#include "UiSupport.h"

#include "ui/InteractionDiagramDialog.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class InteractionDiagramDialogTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uiApp(); }
    void SetUp() override {
        scratch = std::make_unique<ScratchDir>();
        w = std::make_unique<MainWindow>(kComma);
        w->loadDefaultFile();
    }
    void TearDown() override {
        w.reset();
        scratch.reset();
    }
    QAction* diagramItem() { return w->findChild<QAction*>("mnuItemDiagrama"); }
    void click(const char* name) { child<QAbstractButton>(w.get(), name)->click(); }
    InteractionDiagramDialog* openDiagram() {
        diagramItem()->trigger();
        return w->findChild<InteractionDiagramDialog*>();
    }
    bool outOfDateShown(InteractionDiagramDialog* d) { return d->outOfDateLabel()->isVisibleTo(d); }

    std::unique_ptr<ScratchDir> scratch;
    std::unique_ptr<MainWindow> w;
    // Every modal dialog a run opens is answered at once.
    DialogAnswerer answers;
};

TEST_F(InteractionDiagramDialogTest, MenuItemFollowsTheArrangementOfTheLastRun) {
    auto* menu = w->findChild<QMenu*>("mnuResultados");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Resul&tados");
    const auto menus = w->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus.back(), menu->menuAction());
    ASSERT_NE(diagramItem(), nullptr);
    EXPECT_EQ(diagramItem()->text(), "&Diagrama de interação...");
    EXPECT_FALSE(diagramItem()->isEnabled());
    // A disabled item opens nothing.
    diagramItem()->trigger();
    EXPECT_EQ(w->findChild<InteractionDiagramDialog*>(), nullptr);

    click("Command1");
    EXPECT_TRUE(diagramItem()->isEnabled());

    // A run that stops before the bar choice takes the arrangement away.
    w->form().fck.text = "";
    w->refresh();
    click("Command1");
    EXPECT_EQ(w->form().status.text, "erro");
    EXPECT_FALSE(diagramItem()->isEnabled());
}

TEST_F(InteractionDiagramDialogTest, OpensModelessResizableOnTheLastRun) {
    click("Command1");
    InteractionDiagramDialog* d = openDiagram();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(d->windowTitle(), "Diagrama de interação");
    EXPECT_EQ(d->diagram().verdict, "η = 0,84 — a seção resiste");
    EXPECT_EQ(d->view()->accessibleName(), "Diagrama de interação: η = 0,84 — a seção resiste");
    EXPECT_FALSE(outOfDateShown(d));
    auto* close = d->findChild<QAbstractButton*>("Command1");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Fechar");

    const QSize before = d->view()->size();
    d->resize(d->width() + 300, d->height() + 200);
    QApplication::processEvents();
    EXPECT_EQ(d->view()->width(), before.width() + 300);
    EXPECT_EQ(d->view()->height(), before.height() + 200);

    close->click();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(InteractionDiagramDialogTest, OutOfDateAfterAnEditUntilTheNextRunRedrawsIt) {
    click("Command1");
    InteractionDiagramDialog* d = openDiagram();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(w->resultsStale());

    QLineEdit* md = child<QLineEdit>(w.get(), "Text17");
    md->end(false);
    typeText(md, "\b\b\b\b\b15000");
    EXPECT_TRUE(w->resultsStale());
    EXPECT_TRUE(outOfDateShown(d));
    // The picture still shows the run it is about.
    EXPECT_EQ(d->diagram().verdict, "η = 0,84 — a seção resiste");

    click("Command1");
    EXPECT_FALSE(w->resultsStale());
    EXPECT_FALSE(outOfDateShown(d));
    EXPECT_TRUE(d->isVisible());
    EXPECT_NE(d->diagram().verdict, "η = 0,84 — a seção resiste");
    EXPECT_EQ(d->diagram().verdict.rfind("η = ", 0), 0u);

    // A run with no arrangement leaves the open dialog without a diagram.
    w->form().fck.text = "";
    w->refresh();
    click("Command1");
    EXPECT_FALSE(d->diagram().available);
}

TEST_F(InteractionDiagramDialogTest, EveryKindOfInputEditMakesTheResultsOutOfDate) {
    struct Edit {
        const char* name;
        std::function<void(MainWindow&)> act;
        bool changes;
    };
    const Edit edits[] = {
        {"combo to another unit",
         [](MainWindow& m) {
             auto* c = m.findChild<QComboBox*>("Combo4");
             c->setCurrentIndex(c->findText("Tf"));
             emit c->activated(c->currentIndex());
         },
         true},
        {"combo to the same steel",
         [](MainWindow& m) {
             auto* c = m.findChild<QComboBox*>("Combo1");
             emit c->activated(c->currentIndex());
         },
         false},
        {"option button", [](MainWindow& m) { m.findChild<QRadioButton*>("Option2")->click(); },
         true},
        {"check box", [](MainWindow& m) { m.findChild<QAbstractButton*>("Check5")->click(); },
         true},
        {"\"-\" of a bar count, which runs",
         [](MainWindow& m) { m.findChild<QAbstractButton*>("Command5")->click(); }, false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        click("Command1");
        ASSERT_FALSE(w->resultsStale());
        e.act(*w);
        EXPECT_EQ(w->resultsStale(), e.changes);
    }
}

// 1393 kN with 275 kN·cm: the minimum moment governs; the run says so in a
// dialog of its own, "Aviso", and the diagram's verdict is the governing
// point's.
TEST_F(InteractionDiagramDialogTest, NoticeOfTheMinimumMomentComesInItsOwnDialog) {
    w->form().nd.text = "1393";
    w->form().md.text = "275";
    w->refresh();
    click("Command1");
    EXPECT_EQ(w->form().status.text, "Ok");
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(answers.seen()[0].title, "Aviso");
    // Shown with no-break spaces that keep each value with its symbol and unit.
    EXPECT_EQ(QString(answers.seen()[0].label1).replace(QChar(0x00A0), ' '),
              "O momento mínimo de 1ª ordem M1d,mín = 4179,00 KN.cm governa o dimensionamento "
              "(item 11.3.3.4.3 da NBR 6118:2003).");
    EXPECT_EQ(answers.seen()[0].label2, "");
    EXPECT_TRUE(diagramItem()->isEnabled());
    InteractionDiagramDialog* d = openDiagram();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->diagram().verdict, governingVerdictText(w->state(), kComma));
    EXPECT_NE(d->diagram().verdict.find("a seção resiste"), std::string::npos);
}

// The direction of the Base in its own tab: the same bars about the other
// axis with the point of M1d,mín,b; the verdict is the governing point's in
// both tabs.
TEST_F(InteractionDiagramDialogTest, DirectionOfTheBaseInItsOwnTab) {
    click("Command1");
    InteractionDiagramDialog* d = openDiagram();
    ASSERT_NE(d, nullptr);
    QTabWidget* tabs = d->tabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QString::fromUtf8("Direção da &Altura (plano de flexão)"));
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("Direção da &Base"));
    EXPECT_EQ(tabs->tabText(2), QString::fromUtf8("Flexão &oblíqua (Mx–My)"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    const InteractionDiagram& base = d->baseDiagram();
    ASSERT_TRUE(base.available);
    EXPECT_EQ(base.title, "Diagrama de interação N–M na direção da Base");
    EXPECT_EQ(base.verdict, "η = 0,84 — a seção resiste");
    EXPECT_EQ(d->diagram().verdict, base.verdict);
    EXPECT_TRUE(d->baseView()->accessibleName().endsWith(QString::fromUtf8("a seção resiste")));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(d->baseView()->isVisibleTo(d));
}

// Oblique bending in its own tab: the Mx-My diagram at the governing
// point's axial force with the points of the combinations, and the table of
// the combinations with η of each point, the governing one named.
TEST_F(InteractionDiagramDialogTest, MomentDiagramAndTableOfTheCombinations) {
    FormState& f = w->form();
    f.combinations.firstName = "ELU 1";
    f.combinations.more = {{"Vento", "400", "2000", "6000"}};
    w->refresh();
    click("Command1");
    ASSERT_EQ(w->form().status.text, "Ok");
    InteractionDiagramDialog* d = openDiagram();
    ASSERT_NE(d, nullptr);
    const MomentDiagram& m = d->momentDiagram();
    ASSERT_TRUE(m.picture.available) << m.picture.message;
    EXPECT_EQ(m.picture.title, "Diagrama de interação Mx–My em γn·Nd = 400,00 KN");
    EXPECT_EQ(m.picture.markers.size(), 5u) << "both rows have 400 kN: every point of both";
    EXPECT_NE(m.picture.verdict.find("(Vento: oblíqua)"), std::string::npos) << m.picture.verdict;
    QTableWidget* t = d->combinationsTable();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->item(0, 0)->text(), "ELU 1");
    EXPECT_EQ(t->item(1, 0)->text(), "Vento");
    EXPECT_EQ(t->horizontalHeaderItem(8)->text(), QString::fromUtf8("η flexão oblíqua"));
    EXPECT_EQ(t->item(0, 8)->text(), QString::fromUtf8("—")) << "row 1 bends in one plane";
    EXPECT_TRUE(t->item(1, 8)->font().bold()) << "the governing row";
    EXPECT_TRUE(d->governingLabel()->text().startsWith(
        QString::fromUtf8("Governa: Vento — flexão oblíqua, η = ")));
}

} // namespace
