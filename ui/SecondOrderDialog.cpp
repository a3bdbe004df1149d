/*
 * Edits the second-order inputs held in the form and shows the results beside them. User input
 * goes from a control's signal straight into form_.secondOrder, and refresh() carries the stored
 * values back to the controls, then rebuilds the heading, the result rows and the notices from
 * secondOrderDisplay(). The handlers listen to signals that Qt sends for user actions and not for
 * setText() or setChecked(), so the two directions do not feed each other. The state and the form
 * are held by reference and must outlive the dialog.
 */
#include "ui/SecondOrderDialog.h"

#include "run/SecondOrder.h"
#include "ui/KeyFilter.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {
// Returns the label so that the caller can override the alignment or add an object name. l, t, w
// and h are in twips, like the other positions here.
QLabel* label(const QString& text, QWidget* parent, int l, int t, int w, int h) {
    auto* lb = new QLabel(text, parent);
    lb->setWordWrap(true);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    twips::place(lb, l, t, w, h);
    return lb;
}

QGroupBox* frame(const QString& name, const QString& title, QWidget* parent, int l, int t, int w,
                 int h) {
    auto* g = new QGroupBox(title, parent);
    twips::place(g, l, t, w, h);
    nameControl(g, name, title);
    // The controls inside a frame are its siblings, not its children, so they keep dialog
    // coordinates. The frame goes to the bottom of the stacking order so that it neither covers
    // them nor takes their clicks.
    g->lower();
    return g;
}

// setText() moves the cursor to the end and drops the selection and undo history. Skipping equal
// text lets a refresh run while the user is editing in the middle of a box.
void mirror(QLineEdit* e, const std::string& text) {
    if (e->text() != qs(text)) e->setText(qs(text));
}

// setChecked() emits toggled but not clicked, so mirroring the store does not run the click
// handlers, which call refresh() themselves.
void mirror(QAbstractButton* b, bool checked) {
    if (b->isChecked() != checked) b->setChecked(checked);
}
} // namespace

SecondOrderDialog::SecondOrderDialog(const DesignState& s, FormState& form, NumberStyle num,
                                     std::function<void()> beep, QWidget* parent)
    : QDialog(parent), s_(s), form_(form), num_(num) {
    setWindowTitle(QStringLiteral("Efeitos de 2ª ordem"));
    setFont(programFont());
    setModal(false);
    twips::setClientSize(this, 11400, 10440);
    // The handlers below capture this reference. It refers to the caller's form, not to a local
    // copy, so it stays valid after the constructor returns.
    SecondOrderForm& g = form_.secondOrder;

    label(QStringLiteral("Admite-se estrutura de nós fixos (contraventada). Pilares em balanço "
                         "(αb do item 15.8.2 c da NBR 6118:2003) não são abrangidos. A direção da "
                         "Base é verificada com M1d,min e, além de λ1, com o Md,tot do método."),
          this, 120, 90, 11160, 420)
        ->setObjectName(QStringLiteral("Statement"));

    verify_ = new QCheckBox(QStringLiteral("&Verificar efeitos de 2ª ordem"), this);
    twips::place(verify_, 120, 600, 5100, 285);
    nameControl(verify_, QStringLiteral("VerifyCheck"),
                QStringLiteral("Verificar efeitos de 2ª ordem"));

    frame(QStringLiteral("InputsFrame"), QStringLiteral("Dados"), this, 120, 960, 5100, 2940);
    // Makes one input row: a caption on the left and a box on the right. The placeholder tells
    // which value stands in for an empty box. captionLabel may be null; it is passed for captions
    // that refresh() has to rewrite.
    auto box = [&](const QString& name, const QString& caption, const QString& accessible,
                   const QString& empty, KeyFilterKind filter, int top, QLabel** captionLabel) {
        QLabel* l = label(caption, this, 240, top, 2940, 285);
        if (captionLabel) *captionLabel = l;
        auto* e = new QLineEdit(this);
        twips::place(e, 3240, top, 1860, 285);
        e->setPlaceholderText(empty);
        e->installEventFilter(new KeyFilter(filter, beep, e));
        nameControl(e, name, accessible);
        // mid(2) drops the leading "= " of the placeholder: "= Comprimento" gives the tool tip
        // "Vazio: Comprimento". A placeholder passed to box must therefore start with those two
        // characters.
        e->setToolTip(QStringLiteral("Vazio: ") + empty.mid(2));
        return e;
    };
    using K = KeyFilterKind;
    le_ = box(QStringLiteral("LeText"), QStringLiteral("Comprimento de flambagem le (cm)"),
              QStringLiteral("Comprimento de flambagem le (cm)"), QStringLiteral("= Comprimento"),
              K::Decimal, 1260, nullptr);
    leBase_ = box(QStringLiteral("LeBaseText"), QStringLiteral("le na direção da base (cm)"),
                  QStringLiteral("le na direção da base (cm)"), QStringLiteral("= le"), K::Decimal,
                  1620, nullptr);
    // The captions of the two moments start empty because they contain the moment unit, which
    // refresh() fills in. Both boxes use the signed filter, as the sign of M1d,B relative to M1d,A
    // tells the curvature.
    m1dA_ = box(QStringLiteral("M1dAText"), QString(), QStringLiteral("M1d,A"),
                QStringLiteral("= Md"), K::SignedDecimal, 1980, &m1dALabel_);
    m1dB_ = box(QStringLiteral("M1dBText"), QString(), QStringLiteral("M1d,B"),
                QStringLiteral("= M1d,A"), K::SignedDecimal, 2340, &m1dBLabel_);
    label(QStringLiteral("Momentos de 1ª ordem de cálculo nas extremidades, na unidade do Md. "
                         "M1d,B positivo quando traciona a mesma face que M1d,A (curvatura "
                         "simples); com |M1d,B| > |M1d,A| os dois são trocados."),
          this, 240, 2700, 4860, 660)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    transverse_ = new QCheckBox(QStringLiteral("Pilar com carga &transversal (αb = 1)"), this);
    twips::place(transverse_, 240, 3480, 4860, 285);
    nameControl(transverse_, QStringLiteral("TransverseLoadCheck"),
                QStringLiteral("Pilar com carga transversal"));

    frame(QStringLiteral("MethodFrame"), QStringLiteral("Método"), this, 120, 4020, 5100, 1080);
    curvature_ = new QRadioButton(QStringLiteral("Curvatura &aproximada (item 15.8.3.3.2)"), this);
    twips::place(curvature_, 240, 4290, 4860, 285);
    nameControl(curvature_, QStringLiteral("CurvatureOption"),
                QStringLiteral("Curvatura aproximada"));
    stiffness_ = new QRadioButton(QStringLiteral("Rigidez κ apro&ximada (item 15.8.3.3.3)"), this);
    twips::place(stiffness_, 240, 4635, 4860, 285);
    nameControl(stiffness_, QStringLiteral("StiffnessOption"),
                QStringLiteral("Rigidez kappa aproximada"));
    // Radio buttons with the same parent exclude each other by default, and Qt then refuses to
    // uncheck the checked one from code. With this off, refresh() can set each button from its own
    // stored value, including both off.
    curvature_->setAutoExclusive(false);
    stiffness_->setAutoExclusive(false);

    label(QStringLiteral("O Md exigido é o maior entre γn·Md, |M1d,A|, M1d,min e o Md,tot do "
                         "método; as armaduras são dimensionadas para ele. Depois de um cálculo "
                         "em que ele passa o Md de cálculo em mais de 0,5 %, o programa pergunta "
                         "se deve usá-lo na caixa Md."),
          this, 120, 5220, 5100, 1140)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The minimum moment applies to every run, the check on or off.
    frame(QStringLiteral("MinimumMomentFrame"), QStringLiteral("Momento mínimo"), this, 120, 6480,
          5100, 1560);
    minimumMoment_ = new QCheckBox(
        QStringLiteral("Aplicar o &momento mínimo de 1ª ordem (item 11.3.3.4.3)"), this);
    twips::place(minimumMoment_, 240, 6780, 4860, 285);
    nameControl(minimumMoment_, QStringLiteral("MinimumMomentCheck"),
                QStringLiteral("Aplicar o momento mínimo de 1ª ordem"));
    label(QStringLiteral("Em todo cálculo, com a verificação ligada ou não: M1d,min = Nd (1,5 + "
                         "0,03 h) cm no plano de flexão e, com a Base no lugar de h, na direção "
                         "da Base, cada direção separadamente."),
          this, 240, 7140, 4860, 1080)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* calc = new QPushButton(QStringLiteral("&Calcula"), this);
    twips::place(calc, 120, 9720, 1695, 495);
    nameControl(calc, QStringLiteral("Command1"), QStringLiteral("Calcula"));
    auto* close = new QPushButton(QStringLiteral("&Fechar"), this);
    twips::place(close, 3525, 9720, 1695, 495);
    nameControl(close, QStringLiteral("Command2"), QStringLiteral("Fechar"));

    frame(QStringLiteral("ResultsFrame"),
          QStringLiteral("Resultados do último cálculo (itens da NBR 6118:2003)"), this, 5400, 600,
          5880, 9720);
    heading_ = label(QString(), this, 5520, 870, 5640, 420);
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading_->setTextFormat(Qt::PlainText);
    heading_->setObjectName(QStringLiteral("Heading"));
    results_ = new QTreeWidget(this);
    results_->setColumnCount(3);
    results_->setHeaderLabels(
        {QStringLiteral("Grandeza"), QStringLiteral("Valor"), QStringLiteral("Item")});
    results_->setRootIsDecorated(false);
    // Lets the tree measure a single row for the height of them all. This needs rows of equal
    // height, which is why word wrap is turned off below.
    results_->setUniformRowHeights(true);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setWordWrap(false);
    twips::place(results_, 5520, 1350, 5640, 5100);
    // The item column takes the rest: no scrolling.
    results_->header()->setMinimumSectionSize(twips::px(900));
    results_->header()->setStretchLastSection(false);
    results_->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The first two columns take 2400 + 1800 = 4200 of the 5640 twips, which leaves about 1440,
    // less the border, for the item column.
    results_->setColumnWidth(0, twips::px(2400));
    results_->setColumnWidth(1, twips::px(1800));
    nameControl(results_, QStringLiteral("ResultsTable"),
                QStringLiteral("Resultados dos efeitos de 2ª ordem"));
    label(QStringLiteral("Avisos"), this, 5520, 6510, 1500, 240);
    notices_ = new QPlainTextEdit(this);
    notices_->setReadOnly(true);
    twips::place(notices_, 5520, 6780, 5640, 3420);
    nameControl(notices_, QStringLiteral("NoticesText"),
                QStringLiteral("Avisos dos efeitos de 2ª ordem"));

    // textEdited, unlike textChanged, is not sent for setText(), so mirroring never writes back to
    // the form. Typing stores the raw text and does not refresh; the results stay as they are
    // until the next refresh().
    connect(le_, &QLineEdit::textEdited, this, [&g](const QString& t) { g.le.text = us(t); });
    connect(leBase_, &QLineEdit::textEdited, this,
            [&g](const QString& t) { g.leBase.text = us(t); });
    connect(m1dA_, &QLineEdit::textEdited, this, [&g](const QString& t) { g.m1dA.text = us(t); });
    connect(m1dB_, &QLineEdit::textEdited, this, [&g](const QString& t) { g.m1dB.text = us(t); });
    connect(verify_, &QCheckBox::clicked, this, [this, &g](bool on) {
        g.verify.value = on ? 1 : 0;
        refresh();
    });
    connect(minimumMoment_, &QCheckBox::clicked, this, [this, &g](bool on) {
        g.minimumMoment.value = on ? 1 : 0;
        refresh();
    });
    connect(transverse_, &QCheckBox::clicked, this, [this, &g](bool on) {
        g.transverseLoad.value = on ? 1 : 0;
        refresh();
    });
    // Without auto-exclusion, a click on the checked button unchecks it. The handler still selects
    // this method in the form, and refresh() then sets both buttons to what the form holds.
    connect(curvature_, &QRadioButton::clicked, this, [this, &g] {
        g.setCurvature(true);
        refresh();
    });
    connect(stiffness_, &QRadioButton::clicked, this, [this, &g] {
        g.setStiffness(true);
        refresh();
    });
    connect(calc, &QPushButton::clicked, this, [this] {
        // The callback is tested at the time of the click, so the owner may assign it after
        // construction. The refresh that follows shows the state the calculation left.
        if (calculate) calculate();
        refresh();
    });
    // Hiding keeps the dialog and its contents for the next time it is shown.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    // Must stay last: refresh() uses the controls created above, and the member pointers have no
    // value before that.
    refresh();
}

void SecondOrderDialog::refresh() {
    const SecondOrderForm& g = form_.secondOrder;
    mirror(le_, g.le.text);
    mirror(leBase_, g.leBase.text);
    mirror(m1dA_, g.m1dA.text);
    mirror(m1dB_, g.m1dB.text);
    // A stored 1 shows as checked, and other values show as unchecked.
    mirror(verify_, g.verify.value == 1);
    mirror(transverse_, g.transverseLoad.value == 1);
    mirror(minimumMoment_, g.minimumMoment.value == 1);
    mirror(curvature_, g.curvature.value);
    mirror(stiffness_, g.stiffness.value);
    const QString unit = qs(form_.momentUnit);
    m1dALabel_->setText(QStringLiteral("M1d,A (%1)").arg(unit));
    m1dBLabel_->setText(QStringLiteral("M1d,B (%1)").arg(unit));
    // The accessible names follow the unit too, so a screen reader announces the same text as the
    // caption.
    m1dA_->setAccessibleName(QStringLiteral("M1d,A (%1)").arg(unit));
    m1dB_->setAccessibleName(QStringLiteral("M1d,B (%1)").arg(unit));

    const SecondOrderDisplay d = secondOrderDisplay(s_, form_, num_);
    heading_->setText(qs(d.heading));
    heading_->setAccessibleName(qs(d.heading));
    // clear() deletes the old rows, which the tree owns. The rows are rebuilt at each refresh, so
    // no pointer to a row may be kept between calls.
    results_->clear();
    for (const SecondOrderLine& l : d.lines) {
        auto* row = new QTreeWidgetItem(results_, {qs(l.quantity), qs(l.value), qs(l.item)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    QStringList notices;
    for (const std::string& n : d.notices) notices << qs(n);
    // The double line break leaves one empty line between two notices; without notices the text is
    // empty.
    const QString text = notices.join(QStringLiteral("\n\n"));
    // Setting the text again would scroll back to the top, so an unchanged text is left alone
    // while the user reads it.
    if (notices_->toPlainText() != text) notices_->setPlainText(text);
}
