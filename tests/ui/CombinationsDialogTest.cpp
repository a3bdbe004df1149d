// "Combinações de cálculo" in the window: row 1 is the window's Nd and Md in
// both directions, rows are added, removed and moved, a spreadsheet's
// selection is pasted whole or refused whole with the cell named.
#include "WindowFixture.h"

#include "model/Combinations.h"
#include "ui/CombinationsDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// Each helper looks its widget up by object name again on each call, so a test can go on using it
// after rows were added, removed or moved. A name that is not there gives a null pointer.
class CombinationsDialogTest : public WindowFixture {
  protected:
    // Goes through the menu action rather than showing the dialog itself, so the action's
    // connection is exercised by each test that calls it.
    CombinationsDialog* open() {
        trigger("mnuItemCombinacoes");
        return w->combinationsDialog();
    }
    QTableWidget* table(CombinationsDialog* d) {
        return d->findChild<QTableWidget*>("CombinationsTable");
    }
    QAbstractButton* in(CombinationsDialog* d, const char* name) {
        return d->findChild<QAbstractButton*>(name);
    }
    // item() is null for a cell that was never given an item, so the dialog must put one even in
    // its empty cells: the name and the last column of row 1 are read here as "".
    QStringList row(CombinationsDialog* d, int i) {
        QStringList cells;
        for (int c = 0; c < 4; ++c) cells << table(d)->item(i, c)->text();
        return cells;
    }
};

TEST_F(CombinationsDialogTest, RowOneIsTheWindowsNdAndMdBothWays) {
    QAction* a = action("mnuItemCombinacoes");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8("&Combinações de cálculo..."));
    CombinationsDialog* d = open();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Combinações de cálculo"));
    ASSERT_EQ(table(d)->rowCount(), 1);
    EXPECT_EQ(row(d, 0), (QStringList{"", "400", "10000", ""}));
    EXPECT_EQ(table(d)->horizontalHeaderItem(1)->text(), "Nd (KN)");
    EXPECT_EQ(table(d)->horizontalHeaderItem(3)->text(),
              QString::fromUtf8("Md na direção da Base (KN.cm)"));

    // From the table to the window: column 1 lands in Text16, the window's Nd. Column 3 is read
    // back from the form, where row 1 keeps it in firstMdBase.
    table(d)->item(0, 1)->setText("812.5");
    table(d)->item(0, 3)->setText("-2500");
    EXPECT_EQ(box("Text16")->text(), "812.5");
    EXPECT_EQ(w->form().combinations.firstMdBase, "-2500");

    // The other direction: what is typed in the window shows in the open table. selectAll makes
    // the typed 1200 replace the 10000 instead of joining it.
    box("Text17")->selectAll();
    typeText(box("Text17"), "1200");
    EXPECT_EQ(table(d)->item(0, 2)->text(), "1200");
    // The unit is changed in the model alone, so it reaches the column header only through
    // refresh().
    w->form().momentUnit = "KN.m";
    w->refresh();
    EXPECT_EQ(table(d)->horizontalHeaderItem(2)->text(), "Md (KN.m)");
}

TEST_F(CombinationsDialogTest, RowsAreAddedRemovedAndMovedUpTo200) {
    CombinationsDialog* d = open();
    // Adding works from the current row: the new row is put below it with its values, here 400 and
    // 10000.
    table(d)->setCurrentCell(0, 0);
    in(d, "AddButton")->click();
    ASSERT_EQ(table(d)->rowCount(), 2);
    EXPECT_EQ(row(d, 1), (QStringList{"", "400", "10000", ""})) << "a copy of the row above";
    table(d)->item(1, 0)->setText("Vento");
    table(d)->item(1, 1)->setText("300");
    // more holds the rows from the second on. Row 1 is not in it, being kept in the window's own
    // boxes, firstName and firstMdBase, so two rows give one entry here.
    EXPECT_EQ(w->form().combinations.more,
              (std::vector<CombinationRow>{{"Vento", "300", "10000", ""}}));

    // Moved up, it is the window's Nd and Md.
    table(d)->setCurrentCell(1, 0);
    // The two rows change places and the selection goes with the moved one, to row 0, where there
    // is nothing above and "Up" is disabled. "Down" therefore takes the same row back and Text16
    // returns to 400.
    in(d, "UpButton")->click();
    EXPECT_EQ(box("Text16")->text(), "300");
    EXPECT_EQ(w->form().combinations.firstName, "Vento");
    EXPECT_EQ(table(d)->currentRow(), 0);
    EXPECT_FALSE(in(d, "UpButton")->isEnabled());
    in(d, "DownButton")->click();
    EXPECT_EQ(box("Text16")->text(), "400");

    // The rows are now 400 and Vento's 300. With the first removed the second takes its place, and
    // so its 300 becomes the window's Nd.
    table(d)->setCurrentCell(0, 0);
    in(d, "RemoveButton")->click();
    ASSERT_EQ(table(d)->rowCount(), 1);
    EXPECT_EQ(box("Text16")->text(), "300");
    EXPECT_FALSE(in(d, "RemoveButton")->isEnabled()) << "row 1 alone stays";

    // Fills the model up to the limit in one step instead of clicking "Add"; the table and the
    // state of the button follow on refresh().
    setCombinationRows(w->form(),
                       std::vector<CombinationRow>(kMaxCombinations, {"C", "1", "2", "3"}));
    w->refresh();
    EXPECT_EQ(table(d)->rowCount(), kMaxCombinations);
    EXPECT_FALSE(in(d, "AddButton")->isEnabled());
}

TEST_F(CombinationsDialogTest, APasteFillsTheTableOrIsRefusedWhole) {
    CombinationsDialog* d = open();
    // Tab-separated text of three lines gives two rows: the heading line is left out, the row that
    // was there is replaced, and 12000,5 is stored with a point.
    QApplication::clipboard()->setText(QString::fromUtf8(
        "Comb.\tNd\tMd\tMd base\nELU 1\t500\t12000,5\t-300\nELU 2\t450\t0\t7000\n"));
    in(d, "PasteButton")->click();
    ASSERT_EQ(table(d)->rowCount(), 2);
    EXPECT_EQ(row(d, 0), (QStringList{"ELU 1", "500", "12000.5", "-300"}));
    EXPECT_EQ(box("Text16")->text(), "500");
    EXPECT_EQ(box("Text17")->text(), "12000.5");
    // The paste changed Nd and Md, so a check made before it may not stand as current: either it
    // is marked stale or there is none.
    EXPECT_TRUE(w->resultsStale() || !w->state().check.done);

    DialogAnswerer answerer;
    QApplication::clipboard()->setText("A\t1\t2\t3\nB\t1\tdois\t3\n");
    table(d)->setFocus();
    sendKey(table(d), Qt::Key_V, Qt::ControlModifier, "\x16");
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].label1,
              QString::fromUtf8("Linha 2 do texto colado, coluna \"Md\": \"dois\" não é um "
                                "número. Nada foi colado."));
    EXPECT_EQ(table(d)->rowCount(), 2) << "nothing pasted";
    EXPECT_EQ(row(d, 1), (QStringList{"ELU 2", "450", "0", "7000"}));
}

// A number cell takes what the window's signed decimal boxes take.
TEST_F(CombinationsDialogTest, ANumberCellTypesACommaAsThePoint) {
    CombinationsDialog* d = open();
    QTableWidget* t = table(d);
    t->setCurrentCell(0, 2);
    t->editItem(t->item(0, 2));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The focus widget is the editor only if the window system gave the window the focus. Qt makes
    // cell editors children of the viewport, so it can be found there otherwise.
    if (!editor) editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // The comma goes in as a point and the x is refused with the one beep counted below, which
    // leaves -12.5.
    typeText(editor, "-12,5x");
    sendKey(editor, Qt::Key_Return, Qt::NoModifier);
    QApplication::processEvents(); // the delegate commits in a queued call
    EXPECT_EQ(box("Text17")->text(), "-12.5");
    EXPECT_EQ(beeps(), 1);
}

} // namespace
