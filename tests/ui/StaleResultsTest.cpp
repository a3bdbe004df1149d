// Results that no longer match the inputs never look current.
#include "WindowFixture.h"

#include "ui/SketchView.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>

#include <functional>

namespace {

const QString kStaleTip = QString::fromUtf8("Resultados desatualizados — clique em Calcula");

class StaleResults : public WindowFixture {
  protected:
    SketchView* sketch() { return w->findChild<SketchView*>("Shape4"); }
    QColor textColour(const char* name) { return box(name)->palette().color(QPalette::Text); }
    // Checks the flag, tooltips, colours and sketch together but no numbers, so it can also follow
    // a run of edited inputs.
    void expectFresh() {
        EXPECT_FALSE(w->resultsStale());
        for (const char* name : {"Text10", "Text19", "Text30"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(box(name)->toolTip(), "");
            EXPECT_EQ(textColour(name), QColor(Qt::black));
        }
        EXPECT_EQ(box("Text30")->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_FALSE(sketch()->stale());
    }
    // Besides the signs of staleness it expects "6,57" and "Ok", so it fits only edits made after
    // a run of the default inputs.
    void expectStale() {
        EXPECT_TRUE(w->resultsStale());
        for (const char* name : {"Text10", "Text19", "Text28", "Text30"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(box(name)->toolTip(), kStaleTip);
            EXPECT_NE(textColour(name), QColor(Qt::black));
        }
        EXPECT_NE(box("Text30")->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_NE(box("Text7(1)")->palette().color(QPalette::Base), QColor(0, 0, 192));
        EXPECT_TRUE(sketch()->stale());
        EXPECT_EQ(sketch()->toolTip(), kStaleTip);
        // Nothing is computed on its own: the old numbers stay, to be read.
        EXPECT_EQ(box("Text10")->text(), "6,57");
        EXPECT_EQ(box("Text30")->text(), "Ok");
    }
};

TEST_F(StaleResults, EveryKindOfInputEditMarksTheResultsUntilTheNextRun) {
    DialogAnswerer answers;
    struct Edit {
        const char* what;
        std::function<void()> apply;
    };
    const Edit edits[] = {
        {"typed length",
         [&] {
             // end(false) puts the cursor at the end without selecting, so the digit is appended:
             // "300" becomes "3005".
             box("Text23")->end(false);
             typeText(box("Text23"), "5");
         }},
        {"unit chosen",
         [&] {
             combo("Combo4")->setCurrentIndex(0);
             // setCurrentIndex() alone emits no activated(), which Qt keeps for a choice by the
             // user, so the test emits it by hand.
             emit combo("Combo4")->activated(0);
         }},
        {"option clicked", [&] { child<QRadioButton>(w.get(), "Option2")->click(); }},
        {"check box clicked", [&] { child<QCheckBox>(w.get(), "Check5")->click(); }},
        {"Outros valores",
         [&] {
             // Queued before the menu item is triggered, since the answerer's timer runs it once
             // the dialog is open. Typing is enough: after reject() the results must still be
             // stale.
             answers.then([](QDialog* d) {
                 auto* aggregate = d->findChild<QLineEdit*>("Text2");
                 aggregate->selectAll();
                 typeText(aggregate, "1.5");
                 d->reject();
             });
             trigger("mnuItemPrecisao");
         }},
        {"from another dialog", [&] { w->markResultsStale(); }},
    };
    // Writes the start-up inputs as the default file, which the loop reloads so that no edit
    // carries over to the next case.
    trigger("mnuItemSaveDefault");
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        w->loadDefaultFile(); // the same inputs for every case
        button("Command1")->click();
        ASSERT_EQ(box("Text10")->text(), "6,57");
        expectFresh();
        e.apply();
        expectStale();
        button("Command1")->click();
        expectFresh();
    }
    // The list grows over the whole loop, so a dialog opened by a load, a run or another edit
    // would make it longer than 1.
    EXPECT_EQ(answers.seen().size(), 1u) << "only the dialog of Outros valores";
}

TEST_F(StaleResults, StaleSketchIsWashedOutAndAnErroStatusIsStaleToo) {
    DialogAnswerer answers;
    button("Command1")->click();
    QImage fresh = sketch()->grab().toImage();
    box("Text23")->end(false);
    typeText(box("Text23"), "0");
    QImage stale = sketch()->grab().toImage();
    ASSERT_EQ(fresh.size(), stale.size());
    // The darkest pixel of the drawing is lighter once stale.
    auto darkest = [](const QImage& img) {
        int d = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) d = std::min(d, qGray(img.pixel(x, y)));
        return d;
    };
    // qGray() runs from 0 for black to 255 for white. A black line blended half way to white would
    // give about 128 and fail the second check, so the fading has to be stronger than that.
    EXPECT_LT(darkest(fresh), 60);
    EXPECT_GT(darkest(stale), 150);

    // An error is a result of its inputs as well.
    w->form().fck.text = "";
    w->refresh();
    button("Command1")->click();
    ASSERT_EQ(box("Text30")->text(), "erro");
    // The run that ends in "erro" also clears the mark left by typing "0" above.
    EXPECT_FALSE(w->resultsStale());
    typeText(box("Text18"), "2");
    EXPECT_TRUE(w->resultsStale());
    EXPECT_EQ(box("Text30")->toolTip(), kStaleTip);
}

TEST_F(StaleResults, LoadingEmptiesTheResultsSoNothingIsStale) {
    DialogAnswerer answers;
    // Without this file Command7 would first offer the initial values, and that dialog would take
    // the answer queued below.
    trigger("mnuItemSaveDefault");
    button("Command1")->click();
    box("Text23")->end(false);
    typeText(box("Text23"), "5");
    ASSERT_TRUE(w->resultsStale());
    answers.then(DialogAnswerer::click("Command3")); // "Descartar"
    button("Command7")->click();
    EXPECT_EQ(box("Text10")->text(), "");
    EXPECT_FALSE(w->resultsStale());
    EXPECT_EQ(box("Text30")->toolTip(), "");
    // An edit with no results shown marks nothing.
    typeText(box("Text23"), "5");
    EXPECT_FALSE(w->resultsStale());
}

} // namespace
