#include "ui/MessageDialog.h"

#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kClientWidth = 9960, kClientHeight = 4890;
constexpr int kLabel1Left = 600, kLabel1Top = 480, kLabel1Width = 8775, kLabel1Height = 2175;
} // namespace

MessageDialog::MessageDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Mensagem de erro"));
    setFont(programFont());
    setModal(true);
    label1_ = new QLabel(this);
    QFont big = programFont();
    big.setPointSizeF(13.5);
    label1_->setFont(big);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setTextFormat(Qt::PlainText);
    nameControl(label1_, QStringLiteral("Label1"), QStringLiteral("Mensagem"));
    label2_ = new QLabel(this);
    label2_->setTextFormat(Qt::PlainText);
    // The item line is as wide as the message, so that the longest item text
    // ("Item 18.4.1 do Projeto de revisão da NB1 / 2001") is never cut.
    nameControl(label2_, QStringLiteral("Label2"), QStringLiteral("Item da norma"));
    command1_ = new QPushButton(QStringLiteral("Continuar"), this);
    command1_->setDefault(true);
    nameControl(command1_, QStringLiteral("Command1"), QStringLiteral("Continuar"));
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    layoutForMessage();
}

// The message box keeps its place; a message longer than it pushes the item
// line and the button down and the dialog grows, so nothing is cut.
void MessageDialog::layoutForMessage() {
    const int w = twips::px(kLabel1Width);
    const int needed = label1_->heightForWidth(w);
    const int base = twips::px(kLabel1Height);
    const int extra = needed > base ? needed - base : 0;
    label1_->setGeometry(twips::px(kLabel1Left), twips::px(kLabel1Top), w, base + extra);
    QRect r2 = twips::rect(600, 3120, kLabel1Width, 375);
    label2_->setGeometry(r2.translated(0, extra));
    command1_->setGeometry(twips::rect(4680, 3960, 1335, 615).translated(0, extra));
    setFixedSize(twips::px(kClientWidth), twips::px(kClientHeight) + extra);
}

void MessageDialog::showMessage(const QString& text, const QString& item) {
    label1_->setText(text);
    label2_->setText(item);
    layoutForMessage();
    command1_->setFocus();
    exec();
}
