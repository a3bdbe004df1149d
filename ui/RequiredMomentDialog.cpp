/*
 * Shows a text with two buttons and turns the way the dialog closes into a yes or no. Positions
 * are fixed in twips, except that ask() measures the new text and stretches the dialog when it
 * needs more room.
 */
#include "ui/RequiredMomentDialog.h"

#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kClientWidth = 7560, kClientHeight = 2520;
constexpr int kLabelLeft = 360, kLabelTop = 300, kLabelWidth = 6840, kLabelHeight = 1140;
} // namespace

RequiredMomentDialog::RequiredMomentDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Efeitos de 2ª ordem"));
    setFont(programFont());
    setModal(true);
    label1_ = new QLabel(this);
    QFont big = programFont();
    big.setPointSizeF(10);
    label1_->setFont(big);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setTextFormat(Qt::PlainText);
    nameControl(label1_, QStringLiteral("Label1"), QStringLiteral("Momento exigido pela norma"));
    use_ = new QPushButton(QStringLiteral("&Usar este Md"), this);
    nameControl(use_, QStringLiteral("Command2"), QStringLiteral("Usar este Md"));
    keep_ = new QPushButton(QStringLiteral("&Manter"), this);
    nameControl(keep_, QStringLiteral("Command1"), QStringLiteral("Manter"));
    // The required moment is the answer the standard asks for.
    use_->setDefault(true);
    connect(use_, &QPushButton::clicked, this, &QDialog::accept);
    connect(keep_, &QPushButton::clicked, this, &QDialog::reject);
    layoutForText();
}

// A longer text (a long unit name, a large moment) pushes the buttons down.
void RequiredMomentDialog::layoutForText() {
    const int w = twips::px(kLabelWidth);
    const int base = twips::px(kLabelHeight);
    // The height depends on the text and the font, so both must be set before this call. With base
    // 76 and needed 100, extra is 24 pixels: label and window grow by 24 and both buttons move
    // down by 24. A short text gives extra 0, which restores the base layout after a long one.
    const int needed = label1_->heightForWidth(w);
    const int extra = needed > base ? needed - base : 0;
    label1_->setGeometry(twips::px(kLabelLeft), twips::px(kLabelTop), w, base + extra);
    use_->setGeometry(twips::rect(3240, 1680, 1935, 495).translated(0, extra));
    keep_->setGeometry(twips::rect(5280, 1680, 1935, 495).translated(0, extra));
    setFixedSize(twips::px(kClientWidth), twips::px(kClientHeight) + extra);
}

bool RequiredMomentDialog::ask(const QString& text) {
    label1_->setText(text);
    layoutForText();
    use_->setFocus();
    // Escape and the close box reject like keep_, so they return false.
    return exec() == QDialog::Accepted;
}
