/*
 * Edits four run settings, two as free text and two picked from lists, directly in the shared
 * FormState. A user edit goes into form_.otherValues at once, so there is no separate copy to
 * apply or undo. In the other direction refresh() copies the form into the widgets; code that
 * changes those values elsewhere has to call it, or the open dialog keeps showing the old ones.
 * "Voltar" passes the design state and the form to the two readers before it closes the dialog.
 * Both objects are held by reference and must outlive the dialog.
 */
#include "ui/OtherValuesDialog.h"

#include "run/OtherValues.h"
#include "ui/KeyFilter.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLabel* label(const QString& text, QWidget* parent, int l, int t, int w, int h) {
    auto* lb = new QLabel(text, parent);
    lb->setWordWrap(true);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    twips::place(lb, l, t, w, h);
    return lb;
}

// A list choice whose text may still be any text a file brought.
QComboBox* listCombo(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    // The combo has to be editable for mirror() to show a text outside the list; the read-only
    // line edit keeps the user to the listed items.
    c->lineEdit()->setReadOnly(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// An unlisted text makes findText return -1, which clears the selection and the shown text.
// setEditText must therefore come last: it puts the text back, listed or not.
void mirror(QComboBox* c, const std::string& text) {
    const QString t = qs(text);
    c->setCurrentIndex(c->findText(t));
    c->setEditText(t);
}
} // namespace

OtherValuesDialog::OtherValuesDialog(DesignState& s, FormState& form, QWidget* parent)
    : QDialog(parent), s_(s), form_(form) {
    setWindowTitle(QStringLiteral("Outros valores"));
    setFont(programFont());
    setModal(true);
    twips::setClientSize(this, 5940, 4650);

    label(QStringLiteral("Precisão"), this, 120, 240, 1935, 375);
    text1_ = new QLineEdit(this);
    twips::place(text1_, 2160, 270, 1335, 315);
    nameControl(text1_, QStringLiteral("Text1"), QStringLiteral("Precisão"));

    label(QStringLiteral("Diâmetro máximo do agregado graúdo (cm)"), this, 120, 780, 1935, 615);
    text2_ = new QLineEdit(this);
    twips::place(text2_, 2160, 930, 1335, 315);
    nameControl(text2_, QStringLiteral("Text2"),
                QStringLiteral("Diâmetro máximo do agregado graúdo (cm)"));
    // The note below writes the precision with a comma, and so does the
    // engineer: both boxes take a typed or pasted "," as the "." they read.
    for (QLineEdit* e : {text1_, text2_})
        e->installEventFilter(new KeyFilter(KeyFilterKind::CommaToPoint, {}, e));

    label(QStringLiteral("Diâmetro máximo das barras longitudinais"), this, 120, 1560, 1935, 615);
    combo3_ = listCombo(this);
    for (const char* t : kLargestBarLabels) combo3_->addItem(QString::fromUtf8(t));
    twips::place(combo3_, 2160, 1710, 2175, 315);
    nameControl(combo3_, QStringLiteral("Combo3"),
                QStringLiteral("Diâmetro máximo das barras longitudinais"));

    label(QStringLiteral("Diâmetro máximo dos estribos"), this, 120, 2340, 1935, 615);
    combo1_ = listCombo(this);
    for (const char* t : kStirrupLabels) combo1_->addItem(QString::fromUtf8(t));
    twips::place(combo1_, 2160, 2490, 2175, 315);
    nameControl(combo1_, QStringLiteral("Combo1"), QStringLiteral("Diâmetro máximo dos estribos"));

    label(QStringLiteral("OBS: Valores muito alto ou muito baixo de precisão podem causar "
                         "travamento do programa. O valor padrão é de 0,0001"),
          this, 120, 3120, 5700, 615)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* back = new QPushButton(QStringLiteral("&Voltar"), this);
    twips::place(back, 4440, 3960, 1335, 495);
    nameControl(back, QStringLiteral("Command1"), QStringLiteral("Voltar"));

    // textEdited fires for the user's edits but not for setText, so refresh() can fill the boxes
    // without writing back into the form.
    connect(text1_, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.otherValues.precision.text = us(t); });
    connect(text2_, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.otherValues.largestAggregate.text = us(t); });
    // The form keeps the item's text, not its index, the same form in which mirror() looks it up.
    // activated, too, is not emitted when mirror() changes the index.
    connect(combo3_, &QComboBox::activated, this, [this](int i) {
        form_.otherValues.largestBar = us(combo3_->itemText(i));
        refresh();
    });
    connect(combo1_, &QComboBox::activated, this, [this](int i) {
        form_.otherValues.largestStirrup = us(combo1_->itemText(i));
        refresh();
    });
    // The chosen texts are already in the form; the two readers run only on this way out, before
    // accept() ends the modal loop.
    connect(back, &QPushButton::clicked, this, [this] {
        readLargestStirrup(s_, form_);
        readLargestBar(s_, form_);
        accept();
    });
    refresh();
}

void OtherValuesDialog::refresh() {
    const auto& f = form_.otherValues;
    // setText moves the cursor to the end and drops the undo history, so a box that already shows
    // the right text is left untouched.
    if (text1_->text() != qs(f.precision.text)) text1_->setText(qs(f.precision.text));
    if (text2_->text() != qs(f.largestAggregate.text)) text2_->setText(qs(f.largestAggregate.text));
    mirror(combo3_, f.largestBar);
    mirror(combo1_, f.largestStirrup);
}
