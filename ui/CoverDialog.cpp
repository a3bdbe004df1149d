/*
 * Asks the user to correct a cover or to leave it, and returns the choice. The constructor lays
 * out fixed controls, and ask fills in the texts of one question, runs the dialog modally and
 * returns the answer_ that the buttons set, so one dialog can serve several questions.
 */
#include "ui/CoverDialog.h"

#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

CoverDialog::CoverDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Cobrimento"));
    setFont(programFont());
    setModal(true);
    twips::setClientSize(this, 6375, 3975);
    label1_ = new QLabel(QStringLiteral("Cobrimento"), this);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps a sign such as "<" in the message from being taken for markup.
    label1_->setTextFormat(Qt::PlainText);
    twips::place(label1_, 120, 240, 6015, 1455);
    nameControl(label1_, QStringLiteral("Label1"), QStringLiteral("Mensagem"));
    label2_ = new QLabel(QStringLiteral("Opções:"), this);
    twips::place(label2_, 4560, 2040, 900, 255);
    nameControl(label2_, QStringLiteral("Label2"), QStringLiteral("Opções:"));
    command2_ = new QPushButton(this);
    twips::place(command2_, 3840, 2520, 2055, 495);
    nameControl(command2_, QStringLiteral("Command2"), QStringLiteral("1 - Corrigir"));
    label3_ = new QLabel(this);
    label3_->setWordWrap(true);
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label3_->setTextFormat(Qt::PlainText);
    twips::place(label3_, 120, 3120, 3135, 615);
    nameControl(label3_, QStringLiteral("Label3"), QStringLiteral("Item da norma"));
    command1_ = new QPushButton(QStringLiteral("&2 - Ignorar"), this);
    twips::place(command1_, 3840, 3240, 2055, 495);
    nameControl(command1_, QStringLiteral("Command1"), QStringLiteral("2 - Ignorar"));
    // The answer is stored before accept, because accept ends the exec in ask, which then returns
    // it.
    connect(command2_, &QPushButton::clicked, this, [this] {
        answer_ = CoverAnswer::Fix;
        accept();
    });
    connect(command1_, &QPushButton::clicked, this, [this] {
        answer_ = CoverAnswer::Ignore;
        accept();
    });
}

// The close box leaves the rule broken, as "&2 - Ignorar" does, so the run
// cannot end in "Ok" with a cover it never fixed.
CoverAnswer CoverDialog::ask(const CoverQuestion& q) {
    label1_->setText(qs(q.message));
    label3_->setText(qs(q.item));
    // The width is the one command2_ was placed with, less 8 pixels so the wrapped caption stays
    // clear of the button's edges.
    const int w = twips::px(2055) - 8;
    command2_->setText(wrapCaption(qs(q.fixCaption), command2_->font(), w));
    QString plain = qs(q.fixCaption);
    // The "&" marks the shortcut key on the button and has no place in the accessible name.
    plain.remove(QLatin1Char('&'));
    nameControl(command2_, QStringLiteral("Command2"), plain);
    // Set anew for each question; otherwise a Fix from an earlier one would be returned when this
    // one is closed without a button.
    answer_ = CoverAnswer::Ignore;
    command2_->setFocus();
    exec();
    return answer_;
}
