/*
 * Checks that the main window and its dialogs stand where their twip coordinates put them. One
 * window is built for each test, and its dialogs are taken from it and measured without the test
 * opening them. expectPlaces turns the expected twips into pixels with twips::rect and maps each
 * control into the client area, so controls inside frames are compared on the same footing as the
 * frames. The last tests check what fits in the weight box and which labels the d' dialog has.
 */
#include "UiSupport.h"

#include "ui/AboutDialog.h"
#include "ui/AlternativesDialog.h"
#include "ui/CoverDialog.h"
#include "ui/DPrimeEstimateDialog.h"
#include "ui/MainWindow.h"
#include "ui/MessageDialog.h"
#include "ui/OtherValuesDialog.h"
#include "ui/QtDialogs.h"
#include "ui/StirrupChoiceDialog.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

namespace {

struct Place {
    const char* control;
    int left, top, width, height; // twips; width 0: only the corner is fixed
};

// Window positions in twips, whatever the parent frame of the control.
void expectPlaces(QWidget* client, std::initializer_list<Place> places) {
    for (const Place& p : places) {
        SCOPED_TRACE(p.control);
        auto* c = client->findChild<QWidget*>(p.control);
        ASSERT_NE(c, nullptr);
        // The position of c alone would be relative to its parent frame; mapTo adds up the offsets
        // of the parents between the control and client. It needs client to be an ancestor of c,
        // which findChild on client ensures.
        const QRect at(c->mapTo(client, QPoint(0, 0)), c->size());
        const QRect want = twips::rect(p.left, p.top, p.width, p.height);
        EXPECT_EQ(at.topLeft(), want.topLeft());
        // A width of 0 skips the size check, and the height is then not looked at either.
        if (p.width) {
            EXPECT_EQ(at.size(), want.size());
        }
    }
}

QStringList labelTexts(QWidget* root) {
    QStringList texts;
    for (QLabel* l : root->findChildren<QLabel*>()) texts << l->text();
    // The order of findChildren follows the object tree, so sorting makes the comparison
    // independent of the order in which the labels were created. Duplicates stay in the list.
    texts.sort();
    return texts;
}

class Layout : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uiApp(); }
    // Declared before w, so it is built before the window and destroyed after it.
    ScratchDir scratch;
    MainWindow w;
};

TEST_F(Layout, MainWindowFramesAndCommandsAtTheirTwips) {
    QWidget* client = w.centralWidget();
    EXPECT_EQ(client->size(), twips::rect(0, 0, 11880, 8190).size());
    expectPlaces(client, {
                             {"Frame6", 120, 120, 3495, 1455},
                             {"Frame7", 120, 1560, 3495, 2415},
                             {"Frame8", 120, 3975, 3495, 2295},
                             {"Frame2", 120, 6270, 3495, 1815},
                             {"Frame1", 3675, 120, 3375, 1455},
                             {"Frame3", 3675, 1680, 2220, 2055},
                             {"Frame5", 3675, 3720, 2220, 1095},
                             {"Frame4", 3675, 4800, 2220, 1095},
                             {"Frame11", 3675, 5880, 2220, 1455},
                             {"Frame12", 3675, 7320, 2220, 765},
                             {"Frame10", 7200, 120, 1935, 1455},
                             {"Command8", 9240, 120, 1695, 615},
                             {"Command1", 9240, 720, 1695, 660},
                             {"Command6", 11040, 120, 735, 615},
                             {"Command7", 11040, 720, 735, 660},
                             {"Label6", 9240, 1500, 0, 0},
                             {"Shape4", 6000, 1800, 5850, 6300},
                             {"Image1", 6120, 1920, 5115, 5955},
                         });
}

TEST_F(Layout, DialogsAtTheirTwips) {
    QWidget* messageDialog = w.dialogs().messageDialog();
    EXPECT_EQ(messageDialog->size(), twips::rect(0, 0, 9960, 4890).size());
    expectPlaces(messageDialog, {{"Label1", 600, 480, 8775, 2175},
                                 {"Label2", 600, 3120, 0, 0},
                                 {"Command1", 4680, 3960, 1335, 615}});
    expectPlaces(w.dialogs().coverDialog(), {{"Label1", 120, 240, 6015, 1455},
                                             {"Label2", 4560, 2040, 0, 0},
                                             {"Command2", 3840, 2520, 2055, 495},
                                             {"Label3", 120, 3120, 3135, 615},
                                             {"Command1", 3840, 3240, 2055, 495}});
    // Coordinates are from the dialog's corner, though the options lie within Frame1's area:
    // Option1(i) has its top at 3360 + 600 x i, so Option1(4) starts at 5760 and ends at 6375,
    // above the frame's bottom edge at 6495.
    expectPlaces(w.dialogs().stirrupDialog(), {{"Label1", 360, 360, 6255, 855},
                                               {"Label2", 240, 1560, 6495, 975},
                                               {"Frame1", 240, 3000, 8535, 3495},
                                               {"Option1(0)", 600, 3360, 7455, 615},
                                               {"Option1(1)", 600, 3960, 7455, 615},
                                               {"Option1(2)", 600, 4560, 7455, 615},
                                               {"Option1(3)", 600, 5160, 7455, 615},
                                               {"Option1(4)", 600, 5760, 7455, 615},
                                               {"Command1", 480, 6600, 1935, 375}});
    // "Outros valores": the boxes stand at left 2160.
    for (const char* name : {"Text1", "Text2", "Combo3", "Combo1"})
        EXPECT_EQ(w.otherValuesDialog()->findChild<QWidget*>(name)->x(), twips::px(2160)) << name;
    EXPECT_EQ(w.dPrimeEstimateDialog()->size(), twips::rect(0, 0, 8085, 3195).size());
    EXPECT_EQ(w.aboutDialog()->size(), twips::rect(0, 0, 9960, 7125).size());
    EXPECT_EQ(w.otherValuesDialog()->size(), twips::rect(0, 0, 5940, 4650).size());
    // "Soluções" wider by the two columns of the governing η and combination.
    EXPECT_EQ(w.dialogs().alternativesDialog()->size(), twips::rect(0, 0, 11910, 7155).size());
}

// "Aço (Kg)" keeps its place and size and shows every weight up to
// 99 999,99 kg whole ("1075,5" was cut); the other result boxes keep the
// window's font.
TEST_F(Layout, WeightBoxShowsEveryWeightWhole) {
    QWidget* client = w.centralWidget();
    expectPlaces(client, {{"Text19", 5220, 3330, 615, 285}});
    auto* weight = client->findChild<QLineEdit*>("Text19");
    // initFrom does not set the frame's line width, yet the style takes it off the contents
    // rectangle, so it is filled in before the style is asked.
    QStyleOptionFrame o;
    o.initFrom(weight);
    o.rect = weight->rect();
    o.lineWidth = weight->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, weight);
    // The contents less the line edit's margin of 2 px on each side and the
    // cursor.
    const int room =
        weight->style()->subElementRect(QStyle::SE_LineEditContents, &o, weight).width() - 5;
    for (const char* text : {"30,05", "1075,50", "99999,99"}) {
        w.form().resultSteelWeight.text = text;
        // refresh writes the model's text into the box; the width is then measured on the box's
        // own text, which is what the user sees.
        w.refresh();
        EXPECT_LE(weight->fontMetrics().horizontalAdvance(weight->text()), room) << text;
    }
    // A small enough font would make any text fit, so the size has a floor. pointSizeF gives -1
    // for a font set in pixels, which would fail here too.
    EXPECT_GE(weight->font().pointSizeF(), 6);
    EXPECT_EQ(client->findChild<QLineEdit*>("Text11")->font(), programFont());
}

// "Estimativa de d'" shows its four labels and no other text.
TEST_F(Layout, DPrimeEstimateLabels) {
    // The expected list must be in QString order, where capitals come before small letters: "mm"
    // is last.
    EXPECT_EQ(labelTexts(w.dPrimeEstimateDialog()),
              QStringList({"Barras longitudinais", "Cobrimento (mm)", "Estribo", "mm"}));
}

} // namespace
