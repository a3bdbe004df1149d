// Numbers typed, pasted and dropped the Brazilian way: a decimal comma is
// entered as the point every reader of the program takes, a second separator
// or a foreign character is refused whole with the beep.
#include "WindowFixture.h"

#include "ui/DPrimeEstimateDialog.h"
#include "ui/KeyFilter.h"
#include "ui/OtherValuesDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

namespace {

// Each row gives the filter a kind of box, the text going in and the text the box keeps, and
// checks the verdict without any widget or window.
TEST(KeyFilterRules, InsertionsAreTakenWholeOrRefusedWhole) {
    using K = KeyFilterKind;
    struct Case {
        K kind;
        const char* inserted;
        // What stays in the box around the insertion. It decides whether a separator is the second
        // one: "," passes beside "280" but not beside "1.5".
        const char* kept;
        bool accepted;
        // Only the inserted part after conversion, not the whole content of the box: "," into
        // "280" gives ".", not "280.".
        const char* text;
    };
    const Case cases[] = {
        {K::Decimal, ",", "280", true, "."},
        {K::Decimal, "22,520", "", true, "22.520"},
        {K::Decimal, ",", "1.5", false, ""},    // a second separator
        {K::Decimal, ".", "22,5", false, ""},   // a comma a file brought counts
        {K::Decimal, "1.234,5", "", false, ""}, // thousands and decimal marks
        {K::Decimal, "1,234,5", "", false, ""}, // two separators in one paste
        {K::Decimal, "22a", "", false, ""},     // nothing half-pasted
        {K::Decimal, "-1", "", false, ""},      // only Nd takes a sign
        {K::SignedDecimal, "-12,5", "", true, "-12.5"},
        {K::WholeNumber, ",", "20", false, ""},
        {K::WholeNumber, ".", "20", false, ""},
        {K::WholeNumber, "25", "", true, "25"},
        {K::ReadOnly, "1", "", false, ""},
        {K::CommaToPoint, "0,0001", "", true, "0.0001"},
        {K::CommaToPoint, "1.234,5", "", true, "1.234.5"}, // the dialogs refuse nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inserted) + " into " + c.kept);
        const FilteredInsertion in = filterInsertion(c.kind, c.inserted, c.kept);
        EXPECT_EQ(in.accepted, c.accepted);
        // Refused rows carry "" only as a filler, so the text is compared for accepted rows alone.
        if (c.accepted) {
            EXPECT_EQ(in.text, c.text);
        }
    }
    // A copy from a spreadsheet brings a line end.
    const FilteredInsertion pasted = filterPastedText(K::Decimal, " 280,5\r\n", "");
    // The leading space and the line end must be dropped before the characters are judged, or this
    // paste would be refused as "22a" is.
    EXPECT_TRUE(pasted.accepted);
    EXPECT_EQ(pasted.text, "280.5");
}

class NumberEntry : public WindowFixture {
  protected:
    // Replaces the whole text, or (atEnd) goes to its end, as a user does.
    void place(QLineEdit* e, bool atEnd) {
        // end(false) moves the cursor without marking, so the next insertion is appended. After
        // selectAll it replaces everything, and an old separator inside the selection no longer
        // counts.
        if (atEnd)
            e->end(false);
        else
            e->selectAll();
    }
    void pasteInto(QWidget* target, const QString& clip) {
        QApplication::clipboard()->setText(clip);
        // The key event carries the control character \x16 as its text, so the filter has to let
        // the shortcut through instead of judging that character as typed input.
        sendKey(target, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    }
};

// One entry into a named box of the window. The expected value is the whole text afterwards, and
// beeps counts the refusals of that row alone.
struct EntryCase {
    const char* box;
    bool atEnd;
    const char* entered;
    const char* expected;
    int beeps;
};

TEST_F(NumberEntry, TypedCommaIsEnteredAsThePoint) {
    // The rows share one window and run in order. Text18 becomes "20.5" in its first row, so the
    // "." of the next row is a second separator and beeps. Typing is judged key by key: in
    // "1.234,5" only the comma is refused and the 5 still lands, giving "1.2345" with one beep.
    const EntryCase cases[] = {
        {"Text23", false, "280,5", "280.5", 0},
        {"Text22", false, "1,15", "1.15", 0},
        {"Text16", false, "-12,5", "-12.5", 0},
        {"Text21", false, "2,5", "2.5", 0},        // the selected point goes with the selection
        {"Text17", false, "1.234,5", "1.2345", 1}, // never 1.234: the comma is refused
        {"Text18", true, ",5", "20.5", 0},
        {"Text18", true, ".", "20.5", 1},
        {"Text1", true, ",", "20", 1}, // whole numbers take no separator
        {"Text4", true, ".", "2", 1},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.entered);
        QLineEdit* e = box(c.box);
        place(e, c.atEnd);
        const int before = beeps();
        typeText(e, QString::fromUtf8(c.entered));
        EXPECT_EQ(e->text(), c.expected);
        EXPECT_EQ(beeps() - before, c.beeps);
    }
    // The form must follow the boxes, and it holds the text with the point already in it.
    EXPECT_EQ(w->form().length.text, "280.5");
    EXPECT_EQ(w->form().gammaS.text, "1.15");
}

// "280,5" used to run its digits together into 2805 cm and report "Ok".
TEST_F(NumberEntry, LengthTypedWithACommaIsTheLengthCalculated) {
    DialogAnswerer answers;
    QLineEdit* length = box("Text23");
    length->selectAll();
    typeText(length, "280,5");
    button("Command1")->click();
    EXPECT_EQ(w->state().in.Length, 280.5);
    ASSERT_EQ(box("Text30")->text(), "Ok");

    ScratchDir other;
    MainWindow typedWithPoint;
    typedWithPoint.loadDefaultFile();
    // The second window gets the length straight in its form, past the keyboard and the filter,
    // and refresh() has to run before the calculation is started. Equal results in Text19 then
    // show that the typed comma changed nothing.
    typedWithPoint.form().length.text = "280.5";
    typedWithPoint.refresh();
    typedWithPoint.findChild<QAbstractButton*>("Command1")->click();
    EXPECT_EQ(box("Text19")->text(), typedWithPoint.findChild<QLineEdit*>("Text19")->text());
    EXPECT_TRUE(answers.seen().empty());
}

TEST_F(NumberEntry, DialogBoxesTakeACommaAsThePoint) {
    DialogAnswerer answers;
    const int before = beeps();
    // The handler is queued before the dialog is opened, since it is what fills in and closes the
    // dialog once it appears.
    answers.then([this](QDialog* d) {
        auto* precision = d->findChild<QLineEdit*>("Text1");
        precision->selectAll();
        typeText(precision, "0,0001"); // as the dialog's own note writes it
        auto* aggregate = d->findChild<QLineEdit*>("Text2");
        aggregate->selectAll();
        pasteInto(aggregate, "2,5");
        // The dialog is left by reject, yet both values are expected in the form below.
        d->reject();
    });
    trigger("mnuItemPrecisao");
    EXPECT_EQ(w->form().otherValues.precision.text, "0.0001");
    EXPECT_EQ(w->form().otherValues.largestAggregate.text, "2.5");

    child<QCheckBox>(w.get(), "Check1")->click();
    answers.then([](QDialog* d) {
        auto* cover = d->findChild<QLineEdit*>("Text1");
        cover->selectAll();
        typeText(cover, "19,5");
        d->findChild<QAbstractButton*>("Command4")->click();
        EXPECT_EQ(cover->text(), "19.5");
        // 19.5 + 5 + 10 / 2 mm, shown with the locale's comma.
        EXPECT_EQ(d->findChild<QLineEdit*>("Text2")->text(), "29,5");
        d->findChild<QAbstractButton*>("Command3")->click();
    });
    button("Command17")->click();
    // The checks inside the handlers count only if the handlers ran, so both dialogs must have
    // been seen.
    EXPECT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(beeps(), before);
}

TEST_F(NumberEntry, PastedTextGoesThroughTheFilter) {
    // Order matters here too: the first row leaves "22.520" in Text18, and the two refused pastes
    // after it must leave that text standing although it was selected. Unlike typing, a paste is
    // refused whole, so "1.234,5" changes nothing and beeps once.
    const EntryCase cases[] = {
        {"Text18", false, "22,520", "22.520", 0}, {"Text18", false, "1.234,5", "22.520", 1},
        {"Text18", false, "22 MPa", "22.520", 1}, {"Text23", false, " 280,5\r\n", "280.5", 0},
        {"Text21", true, ",5", "1.5", 1},         {"Text1", false, "2,5", "20", 1},
        {"Text1", false, "25", "25", 0},          {"Text16", false, "-3,5", "-3.5", 0},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.entered);
        QLineEdit* e = box(c.box);
        place(e, c.atEnd);
        const int before = beeps();
        pasteInto(e, QString::fromUtf8(c.entered));
        EXPECT_EQ(e->text(), c.expected);
        EXPECT_EQ(beeps() - before, c.beeps);
    }
    EXPECT_EQ(w->form().fck.text, "22.520");
    EXPECT_EQ(w->form().length.text, "280.5");

    // Shift+Insert pastes as Ctrl+V does; a result box takes nothing.
    QApplication::clipboard()->setText("7,5");
    QLineEdit* gammaC = box("Text21");
    gammaC->selectAll();
    sendKey(gammaC, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(gammaC->text(), "7.5");
    const int before = beeps();
    // Nothing has been calculated yet, so the result box is empty and must stay so, with one beep
    // for the refusal.
    pasteInto(box("Text10"), "5");
    EXPECT_EQ(box("Text10")->text(), "");
    EXPECT_EQ(beeps() - before, 1);
}

TEST_F(NumberEntry, ContextMenuPasteAndDropAreFiltered) {
    QLineEdit* fck = box("Text18");
    fck->selectAll();
    QApplication::clipboard()->setText("22,5");
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                fck->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(fck, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    // The entry is found by its translated label, and only by its beginning, because Qt may append
    // the shortcut to the text.
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) paste = a;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(fck->text(), "22.5");
    EXPECT_EQ(w->form().fck.text, "22.5");

    // Plays a whole drag by hand: enter, move, drop. The events are sent synchronously, so the
    // mime data on the stack outlives all three. The point near the right edge puts the text after
    // the last character.
    auto dropOn = [](QLineEdit* e, const QString& text) {
        QMimeData mime;
        mime.setText(text);
        const QPoint at(e->width() - 2, 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &move);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &drop);
    };
    QLineEdit* md = box("Text17");
    int before = beeps();
    dropOn(md, "5,5"); // at the end of "10000"
    EXPECT_EQ(md->text(), "100005.5");
    EXPECT_EQ(beeps(), before);
    // The box already holds the point of "100005.5", so "1,5" would bring a second one and is
    // refused whole.
    dropOn(md, "1,5");
    EXPECT_EQ(md->text(), "100005.5");
    EXPECT_EQ(beeps() - before, 1);
    EXPECT_EQ(w->form().md.text, "100005.5");
}

TEST_F(NumberEntry, EditingShortcutsWorkInFilteredAndResultBoxes) {
    DialogAnswerer answers;
    QClipboard* clip = QApplication::clipboard();
    QLineEdit* length = box("Text23");
    const int before = beeps();
    sendKey(length, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    sendKey(length, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(clip->text(), "300");
    // Cutting empties the box and the form together, and the undo below must bring "300" back to
    // both.
    sendKey(length, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    EXPECT_EQ(length->text(), "");
    EXPECT_EQ(w->form().length.text, "");
    sendKey(length, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    EXPECT_EQ(length->text(), "300");
    EXPECT_EQ(w->form().length.text, "300");
    length->end(false);
    // The clipboard still holds the "300" that was cut, so pasting at the end doubles it to
    // "300300". The length is then typed back to "300" before the calculation.
    sendKey(length, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(length->text(), "300300");
    length->selectAll();
    typeText(length, "300");

    button("Command1")->click();
    QLineEdit* steel = box("Text10");
    ASSERT_EQ(steel->text(), "6,57");
    // A result box refuses input but still allows selecting and copying, and the copy keeps the
    // comma as shown.
    sendKey(steel, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    sendKey(steel, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(clip->text(), "6,57");
    // One count spans the whole test, so no shortcut in either kind of box may have beeped.
    EXPECT_EQ(beeps(), before);
}

} // namespace
