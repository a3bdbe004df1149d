/*
 * Asks for one of five stirrup options and returns its index. The constructor builds the radio
 * buttons once; ask() fills in the captions and enabled states from the question, runs the dialog,
 * reads the checked button and calls zera() to blank the first four again. The fifth option keeps
 * its fixed caption throughout.
 */
#include "ui/StirrupChoiceDialog.h"

#include "ui/Twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr const char* kLeastSteel =
    "Utilizar a solução que proporcione menos quantidade de aço por metro";
}

StirrupChoiceDialog::StirrupChoiceDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Escolha dos estribos"));
    setFont(programFont());
    setModal(true);
    twips::setClientSize(this, 9015, 7215);
    label1_ = new QLabel(this);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::place(label1_, 360, 360, 6255, 855);
    nameControl(label1_, QStringLiteral("Label1"), QStringLiteral("Estribo pela norma"));
    label2_ = new QLabel(this);
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::place(label2_, 240, 1560, 6495, 975);
    nameControl(label2_, QStringLiteral("Label2"), QStringLiteral("Mesmo tipo de aço"));
    auto* frame = new QGroupBox(QStringLiteral("Estribos"), this);
    twips::place(frame, 240, 3000, 8535, 3495);
    nameControl(frame, QStringLiteral("Frame1"), QStringLiteral("Estribos"));
    group_ = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        // The buttons are children of the frame, so their coordinates start at its corner. Option
        // 0 lies at (600, 3360) in the window and the frame at (240, 3000), which puts it at (360,
        // 360) inside the frame, in twips.
        auto* o = new QRadioButton(frame);
        // Positions are window positions; the frame's corner is subtracted.
        o->setGeometry(twips::rect(600, 3360 + 600 * i, 7455, 615).translated(-frame->pos()));
        // The button's id is its index, so checkedId() gives the answer directly.
        group_->addButton(o, i);
        nameControl(o, QStringLiteral("Option1(%1)").arg(i), QStringLiteral("Opção %1").arg(i + 1));
        option1_[i] = o;
    }
    option1_[4]->setText(QString::fromUtf8(kLeastSteel));
    option1_[4]->setAccessibleName(QString::fromUtf8(kLeastSteel));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    twips::place(ok, 480, 6600, 1935, 375);
    nameControl(ok, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    zera();
}

// Clears the captions and disables the options, but leaves the check mark alone: the option chosen
// last is still checked when the next question opens.
void StirrupChoiceDialog::zera() {
    for (int i = 0; i < 4; ++i) {
        option1_[i]->setText(QString());
        option1_[i]->setAccessibleName(QStringLiteral("Opção %1").arg(i + 1));
        option1_[i]->setEnabled(false);
    }
}

// Returns 0 to 4, or -1 when no option is checked.
int StirrupChoiceDialog::ask(const StirrupQuestion& q) {
    label1_->setText(qs(q.label1));
    label2_->setText(qs(q.label2));
    for (int i = 0; i < 5; ++i) {
        // The question supplies captions for the first four options, but an enabled state for all
        // five.
        if (i < 4) {
            option1_[i]->setText(qs(q.captions[i]));
            option1_[i]->setAccessibleName(qs(q.captions[i]));
        }
        option1_[i]->setEnabled(q.enabled[i]);
    }
    exec();
    // The close box counts as "OK": the core reads the options as they are.
    const int chosen = group_->checkedId();
    zera();
    return chosen;
}
