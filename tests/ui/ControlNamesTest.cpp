/*
 * Checks the table kControlNames against the real widgets: a change made through a row's pointer
 * to member must show, after a refresh, on the widget that bears the row's name. The type of the
 * pointer selects how the member is changed and what is read back. The first test takes the
 * members of FormState and counts them; the second takes those of the other values and d' dialogs.
 * Each passes over the rows that belong to the other.
 */
#include "WindowFixture.h"

#include "model/ControlNames.h"
#include "ui/DPrimeEstimateDialog.h"
#include "ui/OtherValuesDialog.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

// The Base role is the background of a text box. Naming the Active group keeps the answer the same
// whether or not the test's window has the focus.
QColor baseOf(QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::Base);
}

// The widget a row of the table names shows the member of that row: each
// member is changed in the model and the window, refreshed, shows the change
// on that widget.
using ControlNamesTest = WindowFixture;

TEST_F(ControlNamesTest, EachMainWindowRowNamesTheWidgetOfItsMember) {
    FormState& f = w->form();
    // Counts the rows handled and also makes the marker texts below differ from one another.
    int rows = 0;
    for (const ControlName& c : kControlNames) {
        SCOPED_TRACE(c.name);
        // The lambda is compiled once for each pointer type the variant can hold, so the branches
        // must be if constexpr: .text, for one, does not exist on a bool member.
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                if constexpr (std::is_same_v<M, TextBox FormState::*>) {
                    // A text of its own for each row, 7000 for the first one counted, so a widget
                    // tied to another row's member would show a different number.
                    const std::string marker = std::to_string(7000 + rows);
                    (f.*m).text = marker;
                    w->refresh();
                    EXPECT_EQ(box(c.name)->text(), qs(marker));
                } else if constexpr (std::is_same_v<M, std::string FormState::*>) {
                    QComboBox* list = combo(c.name);
                    ASSERT_NE(list, nullptr);
                    // Takes an entry other than the present one, the last or, if that is already
                    // chosen, the first. The list needs two different entries for this to prove a
                    // change.
                    const QString other = list->itemText(list->count() - 1) == qs(f.*m)
                                              ? list->itemText(0)
                                              : list->itemText(list->count() - 1);
                    f.*m = other.toStdString();
                    w->refresh();
                    EXPECT_EQ(list->currentText(), other);
                } else if constexpr (std::is_same_v<M, CheckBox FormState::*>) {
                    // With all four at 0 first, a box tied to one of the other three members would
                    // stay unchecked. The model's 2 must come out as Qt::PartiallyChecked, which
                    // is 1 in Qt, so the value has to be translated and not cast.
                    for (CheckBox* b :
                         {&f.automaticDPrime, &f.searchModeFlag, &f.sameSteel, &f.automaticScale})
                        b->value = 0;
                    (f.*m).value = 2;
                    w->refresh();
                    EXPECT_EQ(child<QCheckBox>(w.get(), c.name)->checkState(),
                              Qt::PartiallyChecked);
                } else if constexpr (std::is_same_v<M, OptionButton FormState::*>) {
                    // In the model these are independent flags, while radio buttons of one group
                    // exclude each other. One left true from an earlier row could take the mark
                    // from the button under test.
                    for (OptionButton* b :
                         {&f.stirrupPreset, &f.stirrupCheapest, &f.stirrupManual, &f.hook45,
                          &f.hook90, &f.coverTolerance10mm, &f.coverTolerance5mm})
                        b->value = false;
                    (f.*m).value = true;
                    w->refresh();
                    EXPECT_TRUE(child<QRadioButton>(w.get(), c.name)->isChecked());
                } else if constexpr (std::is_same_v<M, bool FormState::*>) {
                    QWidget* widget = w->findChild<QWidget*>(c.name);
                    ASSERT_NE(widget, nullptr);
                    // A flag may govern whether its widget is enabled or whether it is shown, and
                    // a change in either is accepted. isVisibleTo answers for the widget within w
                    // even if w itself is not on screen.
                    const bool enabled = widget->isEnabled();
                    const bool shown = widget->isVisibleTo(w.get());
                    f.*m = !(f.*m);
                    w->refresh();
                    EXPECT_TRUE(widget->isEnabled() != enabled ||
                                widget->isVisibleTo(w.get()) != shown);
                } else if constexpr (std::is_same_v<M, long FormState::*>) {
                    // The member holds the colour itself: kRed in the model must give the box a
                    // background equal to Qt::red.
                    f.*m = kRed;
                    f.status.text = "erro";
                    w->refresh();
                    EXPECT_EQ(baseOf(box(c.name)), QColor(Qt::red));
                } else if constexpr (std::is_same_v<M, std::array<bool, 8> FormState::*>) {
                    (f.*m)[3] = true;
                    // Only element 3 is set, so box 3 turns blue and its neighbour 4 stays white:
                    // the index in the control's name is the index in the array.
                    w->refresh();
                    EXPECT_EQ(baseOf(box("Text7(3)")), QColor(0, 0, 192));
                    EXPECT_EQ(baseOf(box("Text7(4)")), QColor(Qt::white));
                } else {
                    // Leaves before the count, so rows holds only those that a branch above has
                    // checked.
                    return; // a row of another window
                }
                ++rows;
            },
            c.member);
    }
    // A FormState row added to or taken from the table changes this number. So does a row whose
    // member type has no branch, which would otherwise go by unchecked.
    EXPECT_EQ(rows, 54);
}

TEST_F(ControlNamesTest, OtherValuesAndDPrimeRowsNameTheirDialogsWidgets) {
    DesignState s;
    FormState& f = w->form();
    // Both dialogs are locals with the window as parent. They are destroyed at the end of the
    // test, before the fixture's window, and so are not deleted a second time by it.
    OtherValuesDialog other(s, f, w.get());
    DPrimeEstimateDialog dPrime(s, f, kPoint, w.get());
    for (const ControlName& c : kControlNames) {
        SCOPED_TRACE(c.name);
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                if constexpr (std::is_same_v<M, TextBox OtherValuesForm::*>) {
                    (f.otherValues.*m).text = "0.5";
                    other.refresh();
                    EXPECT_EQ(child<QLineEdit>(&other, c.name)->text(), "0.5");
                } else if constexpr (std::is_same_v<M, std::string OtherValuesForm::*>) {
                    QComboBox* list = child<QComboBox>(&other, c.name);
                    ASSERT_NE(list, nullptr);
                    f.otherValues.*m = list->itemText(0).toStdString();
                    other.refresh();
                    EXPECT_EQ(list->currentText(), list->itemText(0));
                } else if constexpr (std::is_same_v<M, std::string DPrimeForm::*>) {
                    // The dialog owns its model: its initial values show.
                    QWidget* widget = dPrime.findChild<QWidget*>(c.name);
                    ASSERT_NE(widget, nullptr);
                    // The member is a string for a list and for a text box alike, so the widget's
                    // own class decides where the shown text is read.
                    const QString shown = qobject_cast<QComboBox*>(widget)
                                              ? qobject_cast<QComboBox*>(widget)->currentText()
                                              : qobject_cast<QLineEdit*>(widget)->text();
                    EXPECT_EQ(shown, qs(dPrime.model().*m));
                }
            },
            c.member);
    }
}

} // namespace
