/*
 * Builds a modal question from a list of answers and returns the index of the one clicked. The
 * constructor lays out two labels and a row of buttons; ask() then fills in the texts and runs the
 * dialog. Both share chosen_, which a button's handler sets just before it closes the dialog.
 */
#include "ui/QuestionDialog.h"

#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QuestionDialog::QuestionDialog(QWidget* parent, const QString& title,
                               const std::vector<Answer>& answers, int defaultAnswer)
    : QDialog(parent) {
    setWindowTitle(title);
    setFont(programFont());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    label1_ = new QLabel(this);
    QFont big = programFont();
    big.setPointSizeF(11);
    big.setBold(true);
    label1_->setFont(big);
    label1_->setWordWrap(true);
    label1_->setTextFormat(Qt::PlainText);
    nameControl(label1_, QStringLiteral("Label1"), QStringLiteral("Pergunta"));
    label2_ = new QLabel(this);
    label2_->setWordWrap(true);
    label2_->setTextFormat(Qt::PlainText);
    nameControl(label2_, QStringLiteral("Label2"), QStringLiteral("Detalhe"));
    layout->addWidget(label1_);
    layout->addWidget(label2_);
    layout->addSpacing(twips::px(120));
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        auto* b = new QPushButton(answers[i].caption, this);
        QString plain = answers[i].caption;
        plain.remove(QLatin1Char('&'));
        nameControl(b, answers[i].name, plain);
        b->setMinimumWidth(twips::px(1335));
        // The answer named Command1 is the one returned when no button is clicked; without that
        // name, index 0 stays.
        if (answers[i].name == QStringLiteral("Command1")) cancel_ = int(i);
        connect(b, &QPushButton::clicked, this, [this, i] {
            chosen_ = int(i);
            accept();
        });
        row->addWidget(b);
        buttons_.push_back(b);
    }
    layout->addLayout(row);
    // defaultAnswer is an index into answers, so the list must not be empty.
    buttons_[defaultAnswer]->setDefault(true);
    setFixedWidth(twips::px(7200));
}

int QuestionDialog::ask(const QString& question, const QString& detail) {
    label1_->setText(question);
    label2_->setText(detail);
    label2_->setVisible(!detail.isEmpty());
    // Set before exec(), so Escape or the close box returns the cancelling answer and not the
    // choice of an earlier question.
    chosen_ = cancel_;
    adjustSize();
    for (QPushButton* b : buttons_)
        if (b->isDefault()) b->setFocus();
    exec();
    return chosen_;
}
