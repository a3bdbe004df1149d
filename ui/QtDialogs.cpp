#include "ui/QtDialogs.h"

#include "ui/Form11.h"
#include "ui/Form2.h"
#include "ui/Form4.h"
#include "ui/Form7.h"
#include "ui/ProgressDialog.h"
#include "ui/Twips.h"

#include <QApplication>

QtDialogs::QtDialogs(QWidget* owner) : owner_(owner) {}

// The dialogs are children of the owner window and go with it.
QtDialogs::~QtDialogs() = default;

void QtDialogs::refreshOwner() {
    if (beforeModal) beforeModal();
}

Form2* QtDialogs::form2() {
    if (!form2_) form2_ = new Form2(owner_);
    return form2_;
}
Form4* QtDialogs::form4() {
    if (!form4_) form4_ = new Form4(owner_);
    return form4_;
}
Form7* QtDialogs::form7() {
    if (!form7_) form7_ = new Form7(owner_);
    return form7_;
}
Form11* QtDialogs::form11() {
    if (!form11_) form11_ = new Form11(owner_);
    return form11_;
}
ProgressDialog* QtDialogs::progress() {
    if (!progress_) progress_ = new ProgressDialog(owner_);
    return progress_;
}

void QtDialogs::showMessage(const std::string& text, const std::string& item) {
    refreshOwner();
    form2()->showMessage(qs(text), qs(item));
}

CoverAnswer QtDialogs::askCover(const CoverQuestion& q) {
    refreshOwner();
    return form4()->ask(q);
}

int QtDialogs::askStirrup(const StirrupQuestion& q) {
    refreshOwner();
    return form7()->ask(q);
}

void QtDialogs::beep() {
    ++beeps_;
    QApplication::beep();
}

bool QtDialogs::chooseSolution(AlternativesTable& table) {
    refreshOwner();
    return form11()->choose(table);
}

bool QtDialogs::searchProgress(int done, int total) {
    return progress()->report(done, total);
}
