/*
 * Estimates d' from the stirrup, bar and cover the user picks, with f_ as the one state behind the
 * boxes. An edit goes from its widget into f_, calcula() works the estimate out from f_ and the
 * design state, and refresh() copies f_ back to the widgets. The main form is handed over only
 * when "Calcula e aceita" is clicked.
 */
#include "ui/DPrimeEstimateDialog.h"

#include "ui/KeyFilter.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLabel* label(const QString& text, QWidget* parent, int l, int t, int w, int h) {
    auto* lb = new QLabel(text, parent);
    twips::place(lb, l, t, w, h);
    return lb;
}
} // namespace

DPrimeEstimateDialog::DPrimeEstimateDialog(DesignState& s, FormState& main, NumberStyle num,
                                           QWidget* parent)
    : QDialog(parent), s_(s), main_(main), num_(num) {
    setWindowTitle(QStringLiteral("Estimativa de d'"));
    setFont(programFont());
    setModal(true);
    // Sizes here are in twips, 1440 to the inch, so the client area is about 5.6 by 2.2 inches.
    twips::setClientSize(this, 8085, 3195);

    label(QStringLiteral("Estribo"), this, 240, 240, 2055, 255);
    combo1_ = new QComboBox(this);
    for (const char* t : kDPrimeStirrupLabels) combo1_->addItem(QString::fromUtf8(t));
    twips::place(combo1_, 240, 540, 2055, 345);
    nameControl(combo1_, QStringLiteral("Combo1"), QStringLiteral("Estribo"));

    label(QStringLiteral("Barras longitudinais"), this, 2640, 240, 2295, 255);
    combo2_ = new QComboBox(this);
    for (const char* t : kDPrimeBarLabels) combo2_->addItem(QString::fromUtf8(t));
    twips::place(combo2_, 2640, 540, 2295, 345);
    nameControl(combo2_, QStringLiteral("Combo2"), QStringLiteral("Barras longitudinais"));

    label(QStringLiteral("Cobrimento (mm)"), this, 5280, 240, 1695, 255);
    text1_ = new QLineEdit(this);
    twips::place(text1_, 5280, 540, 1095, 345);
    nameControl(text1_, QStringLiteral("Text1"), QStringLiteral("Cobrimento (mm)"));
    // "19,5" is read as 19.5, not 19: a typed or pasted "," becomes ".".
    text1_->installEventFilter(new KeyFilter(KeyFilterKind::CommaToPoint, {}, text1_));

    text2_ = new QLineEdit(this);
    text2_->setReadOnly(true);
    twips::place(text2_, 240, 1380, 1095, 345);
    nameControl(text2_, QStringLiteral("Text2"), QStringLiteral("Estimativa de d' (mm)"));
    label(QStringLiteral("mm"), this, 1440, 1380, 495, 345);

    auto* c4 = new QPushButton(QStringLiteral("&Calcula"), this);
    twips::place(c4, 240, 2400, 1695, 495);
    nameControl(c4, QStringLiteral("Command4"), QStringLiteral("Calcula"));
    auto* c2 = new QPushButton(QStringLiteral("Calcula e &aceita"), this);
    twips::place(c2, 2640, 2400, 2295, 495);
    nameControl(c2, QStringLiteral("Command2"), QStringLiteral("Calcula e aceita"));
    auto* c3 = new QPushButton(QStringLiteral("&Volta"), this);
    twips::place(c3, 6120, 2400, 1695, 495);
    nameControl(c3, QStringLiteral("Command3"), QStringLiteral("Volta"));

    // activated fires only on a choice by the user, so the setCurrentText() in refresh() cannot
    // start another calculation. The item's text, not its index, is what f_ stores.
    connect(combo1_, &QComboBox::activated, this, [this] {
        f_.stirrup = us(combo1_->currentText());
        calcula();
    });
    connect(combo2_, &QComboBox::activated, this, [this] {
        f_.bar = us(combo2_->currentText());
        calcula();
    });
    // Typing stores the cover without calculating, so the estimate shown stays the previous one
    // until a button or a combo runs calcula(). textEdited is silent on setText(), which keeps
    // refresh() from writing back into f_.
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) { f_.cover = us(t); });
    connect(c4, &QPushButton::clicked, this, &DPrimeEstimateDialog::calcula);
    connect(c2, &QPushButton::clicked, this, [this] {
        // Must come first: acceptDPrimeEstimate() is not given f_, and a cover typed since the
        // last calculation has not been used yet.
        calcula();
        acceptDPrimeEstimate(s_, main_);
        accept();
    });
    connect(c3, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
}

void DPrimeEstimateDialog::calcula() {
    estimateDPrime(s_, f_, num_);
    refresh();
}

void DPrimeEstimateDialog::refresh() {
    combo1_->setCurrentText(qs(f_.stirrup));
    combo2_->setCurrentText(qs(f_.bar));
    // Setting an equal text would still move the cursor to the end and drop the selection and undo
    // history, hence the comparison.
    if (text1_->text() != qs(f_.cover)) text1_->setText(qs(f_.cover));
    text2_->setText(qs(f_.estimate));
}
