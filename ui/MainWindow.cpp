#include "ui/MainWindow.h"

#include "search/Search.h"
#include "state/InputFile.h"
#include "state/ResultsDisplay.h"
#include "state/run/Programa0.h"
#include "ui/ClickLabel.h"
#include "ui/ColumnPicture.h"
#include "ui/Form5.h"
#include "ui/Form6.h"
#include "ui/Form8.h"
#include "ui/KeyFilter.h"
#include "ui/SketchView.h"
#include "ui/Twips.h"
#include "ui/WindowIcon.h"
#include "ui/paint/QtTextMeasure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>

#include <clocale>
#include <csignal>

namespace {
const QStringList kForceUnits = {"Kgf", "Tf", "N", "KN"};
const QStringList kMomentUnits = {"Kgf.mm", "Kgf.cm", "Kgf.m", "Tf.mm", "Tf.cm", "Tf.m",
                                  "N.mm",   "N.cm",   "N.m",   "KN.mm", "KN.cm", "KN.m"};
const QStringList kStressUnits = {"MPa",    "Kgf/mm2", "Kgf/cm2", "Kgf/m2", "Tf/mm2",
                                  "Tf/cm2", "Tf/m2",   "N/mm2",   "N/cm2",  "N/m2",
                                  "KN/mm2", "KN/cm2",  "KN/m2"};
const QStringList kSteelClasses = {"Aço CA-25A", "Aço CA-50A", "Aço CA-60A",
                                   "Aço CA-25B", "Aço CA-50B", "Aço CA-60B"};
const QStringList kStirrups = {"5 mm", "6.3 mm (1/4'')", "8 mm (5/16'')", "10 mm (3/8'')"};
const QStringList kClasses = {"I", "II", "III", "IV"};
const char* const kBitolas[8] = {"10", "12,5", "16", "20", "22,5", "25", "32", "40"};
const QString kFileFilter = QStringLiteral("Text files (*.TXT *.txt)");

// The "+"/"-" buttons read their box with the locale's number conversion.
// A text that is no number (a file can bring one) reads its leading number
// instead of stopping the program.
double localeNumber(const std::string& text, NumberStyle num) {
    std::string t;
    for (char c : text) {
        if (num.decimal == ',' && c == '.') continue; // thousands separator
        t += (num.decimal == ',' && c == ',') ? '.' : c;
    }
    return readNumber(t);
}

void setBase(QWidget* w, const QColor& base, const QColor& text) {
    QPalette p = w->palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::Text, text);
    }
    w->setPalette(p);
}
} // namespace

NumberStyle systemNumberStyle() {
    const QString d = QLocale::system().decimalPoint();
    return d == QStringLiteral(",") ? kComma : kPoint;
}

MainWindow::MainWindow(NumberStyle num, QWidget* parent)
    : QMainWindow(parent), dialogs_(this), measure_(std::make_unique<QtTextMeasure>()),
      num_(num), run_{state_, form_, dialogs_, *measure_, num_} {
    // Qt gives the C library the user's locale on Unix. The calculation reads
    // and writes its numbers with "." through the C library, so a Brazilian
    // locale would read "1.15" as 1: the numeric category goes back to "C".
    // Shown numbers take their separator from QLocale::system() instead.
    std::setlocale(LC_NUMERIC, "C");
    // A save past the file size limit then fails with a message and keeps
    // the previous file, instead of killing the window with the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    setWindowTitle(QStringLiteral("Ortelan Zureva"));
    setWindowIcon(drawWindowIcon());
    dialogs_.beforeModal = [this] { refresh(); };
    chooseFile = [this](bool save) { return platformFileDialog(save); };
    build();
    refresh();
}

MainWindow::~MainWindow() = default;

void MainWindow::build() {
    setFont(programFont());
    central_ = new QWidget(this);
    setCentralWidget(central_);
    central_->setFixedSize(twips::px(11880), twips::px(8190));
    buildMenus();
    buildInputs();
    buildResults();
    buildCommands();
    buildDrawing();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// ---------------------------------------------------------------- builders

QGroupBox* MainWindow::frame(const QString& name, const QString& title, int l, int t, int w,
                             int h) {
    auto* g = new QGroupBox(title, central_);
    twips::place(g, l, t, w, h);
    nameControl(g, name, title);
    g->lower();
    return g;
}

QLabel* MainWindow::label(const QString& text, int l, int t, int w, int h, const QString& name) {
    auto* lb = new QLabel(text, central_);
    twips::place(lb, l, t, w, h);
    lb->setAccessibleName(QString(text).remove(QRegularExpression("<[^>]*>")));
    if (!name.isEmpty()) {
        lb->setObjectName(name);
        lb->setAccessibleDescription(name);
    }
    return lb;
}

// The raised "o" of an ordinal or a degree, right after the given widget's
// text (offsetPx from its left edge).
QLabel* MainWindow::raisedO(QWidget* after, int offsetPx) {
    auto* o = new QLabel(QStringLiteral("o"), central_);
    QFont serif(QStringLiteral("Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSizeF(6);
    o->setFont(serif);
    o->adjustSize();
    o->move(after->x() + offsetPx, after->y() - o->height() / 3);
    o->setAccessibleName(QString());
    o->setAttribute(Qt::WA_TransparentForMouseEvents);
    return o;
}

QLineEdit* MainWindow::textBox(const QString& name, const QString& accessible, TextBox* box,
                               KeyFilterKind filter, int l, int t, int w, int h) {
    auto* e = new QLineEdit(central_);
    twips::place(e, l, t, w, h);
    nameControl(e, name, accessible);
    e->installEventFilter(new KeyFilter(
        filter, [this] { dialogs_.beep(); }, e));
    connect(e, &QLineEdit::textEdited, this, [box](const QString& s) { box->text = us(s); });
    texts_.push_back({e, box});
    return e;
}

QLineEdit* MainWindow::resultBox(const QString& name, const QString& accessible, TextBox* box,
                                 int l, int t, int w, int h) {
    QLineEdit* e = textBox(name, accessible, box, KeyFilterKind::ReadOnly, l, t, w, h);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

QComboBox* MainWindow::combo(const QString& name, const QString& accessible, std::string* text,
                             const QStringList& items, int l, int t, int w, int h) {
    auto* c = new QComboBox(central_);
    c->addItems(items);
    // Editable so that it can show any text a file brought; typed characters
    // are refused, the text is chosen from the list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setReadOnly(true);
    // A focused combo box gets the typed keys and passes them to its line
    // edit directly, past the line edit's filters: both are filtered.
    for (QObject* target : {static_cast<QObject*>(c), static_cast<QObject*>(c->lineEdit())})
        target->installEventFilter(new KeyFilter(
            KeyFilterKind::ReadOnly, [this] { dialogs_.beep(); }, c));
    twips::place(c, l, t, w, h);
    nameControl(c, name, accessible);
    c->lineEdit()->setAccessibleName(accessible);
    c->lineEdit()->setAccessibleDescription(name);
    connect(c, &QComboBox::activated, this, [this, c, text](int i) {
        if (refreshing_) return;
        handle([&] { *text = us(c->itemText(i)); });
    });
    combos_.push_back({c, text});
    return c;
}

QPushButton* MainWindow::button(const QString& name, const QString& caption,
                                const QString& accessible, int l, int t, int w, int h,
                                std::function<void()> handler) {
    auto* b = new QPushButton(central_);
    twips::place(b, l, t, w, h);
    b->setText(wrapCaption(caption, central_->font(), b->width() - 8));
    nameControl(b, name, accessible);
    connect(b, &QPushButton::clicked, this, [this, handler] { handle(handler); });
    return b;
}

// Option buttons do not unselect each other by themselves: the controls model
// decides (Option2 is outside the group of Option1), and a click on a
// selected button keeps it selected.
QRadioButton* MainWindow::option(const QString& name, const QString& caption,
                                 const QString& accessible, OptionButton* box,
                                 std::function<void()> select, int l, int t, int w, int h) {
    auto* o = new QRadioButton(caption, central_);
    o->setAutoExclusive(false);
    twips::place(o, l, t, w, h);
    nameControl(o, name, accessible);
    connect(o, &QRadioButton::clicked, this, [this, select] { handle(select); });
    options_.push_back({o, box});
    return o;
}

QCheckBox* MainWindow::check(const QString& name, const QString& caption, const QString& accessible,
                             CheckBox* box, std::function<void(int)> set, int l, int t, int w,
                             int h) {
    auto* c = new QCheckBox(caption, central_);
    twips::place(c, l, t, w, h);
    nameControl(c, name, accessible);
    connect(c, &QCheckBox::clicked, this, [this, c, set] {
        const int v = c->checkState() == Qt::Checked ? 1 : 0;
        handle([&] { set(v); });
    });
    checks_.push_back({c, box});
    return c;
}

// ------------------------------------------------------------------ layout

void MainWindow::buildMenus() {
    QMenu* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    arquivo->setObjectName(QStringLiteral("mnuArquivo"));
    auto item = [this](QMenu* m, const QString& name, const QString& text,
                       void (MainWindow::*fn)()) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, fn] { handle([&] { (this->*fn)(); }); });
        return a;
    };
    item(arquivo, "mnuItemload", QStringLiteral("&Abrir arquivo..."),
         &MainWindow::mnuItemload_Click);
    item(arquivo, "mnuItemCarregpadr", QStringLiteral("Carre&gar valores padrões"),
         &MainWindow::mnuItemCarregpadr_Click);
    item(arquivo, "mnuItemSave", QStringLiteral("&Salvar como..."), &MainWindow::mnuItemSave_Click);
    item(arquivo, "mnuItemSaveDefault", QStringLiteral("Salvar valores como &padrão"),
         &MainWindow::mnuItemSaveDefault_Click);
    item(arquivo, "mnuItemAbout", QStringLiteral("S&obre"), &MainWindow::mnuItemAbout_Click);
    QAction* exit = arquivo->addAction(QStringLiteral("Sai&r"));
    exit->setObjectName(QStringLiteral("mnuItemExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* valores = menuBar()->addMenu(QStringLiteral("&Valores"));
    valores->setObjectName(QStringLiteral("mnuValores"));
    item(valores, "mnuItemPrecisao", QStringLiteral("Outros"), &MainWindow::mnuItemPrecisao_Click);
}

void MainWindow::buildInputs() {
    FormState& f = form_;
    using K = KeyFilterKind;

    // Dimensões
    frame("Frame6", QStringLiteral("Dimensões"), 120, 120, 3495, 1455);
    label(QStringLiteral("Comprimento (cm)"), 240, 420, 1455, 285);
    textBox("Text23", QStringLiteral("Comprimento (cm)"), &f.Text23, K::Decimal, 1740, 420, 615,
            285);
    label(QStringLiteral("Base (cm)"), 240, 780, 1455, 285);
    textBox("Text1", QStringLiteral("Base (cm)"), &f.Text1, K::WholeNumber, 1740, 780, 615, 285);
    button("Command16", "+", QStringLiteral("Aumentar a base"), 2400, 780, 375, 285,
           [this] { stepDimension(form_.Text1, form_.Text31, +1); });
    textBox("Text31", QStringLiteral("Passo da base (cm)"), &f.Text31, K::WholeNumber, 2820, 780,
            375, 285);
    button("Command13", "-", QStringLiteral("Diminuir a base"), 3240, 780, 315, 285,
           [this] { stepDimension(form_.Text1, form_.Text31, -1); });
    label(QStringLiteral("Altura (cm)"), 240, 1140, 1455, 285);
    textBox("Text2", QStringLiteral("Altura (cm)"), &f.Text2, K::WholeNumber, 1740, 1140, 615, 285);
    button("Command15", "+", QStringLiteral("Aumentar a altura"), 2400, 1140, 375, 285,
           [this] { stepDimension(form_.Text2, form_.Text32, +1); });
    textBox("Text32", QStringLiteral("Passo da altura (cm)"), &f.Text32, K::WholeNumber, 2820, 1140,
            375, 285);
    button("Command14", "-", QStringLiteral("Diminuir a altura"), 3240, 1140, 315, 285,
           [this] { stepDimension(form_.Text2, form_.Text32, -1); });

    // Arranjo
    QGroupBox* arranjo = frame("Frame7", QStringLiteral("Arranjo"), 120, 1560, 3495, 2415);
    QLabel* heading = label(QStringLiteral("n   de barras nas faces:"), 240, 1860, 2535, 255);
    heading->setAccessibleName(QStringLiteral("nº de barras nas faces:"));
    raisedO(heading, heading->fontMetrics().horizontalAdvance(QStringLiteral("n")) + 1);
    label(QStringLiteral("Base"), 240, 2220, 1455, 285);
    textBox("Text4", QStringLiteral("nº de barras nas faces: Base"), &f.Text4, K::WholeNumber, 1740,
            2220, 615, 285);
    button("Command2", "+", QStringLiteral("Mais uma barra na base"), 2400, 2220, 375, 285,
           [this] { stepCount(form_.Text4, +1); });
    button("Command3", "-", QStringLiteral("Menos uma barra na base"), 2820, 2220, 375, 285,
           [this] { stepCount(form_.Text4, -1); });
    label(QStringLiteral("Altura"), 240, 2580, 1455, 285);
    textBox("Text5", QStringLiteral("nº de barras nas faces: Altura"), &f.Text5, K::WholeNumber,
            1740, 2580, 615, 285);
    button("Command4", "+", QStringLiteral("Mais uma barra na altura"), 2400, 2580, 375, 285,
           [this] { stepCount(form_.Text5, +1); });
    button("Command5", "-", QStringLiteral("Menos uma barra na altura"), 2820, 2580, 375, 285,
           [this] { stepCount(form_.Text5, -1); });
    label(QStringLiteral("d' (cm)"), 240, 2940, 1455, 285);
    // Wide enough for the d' a cover fix writes ("4.12500").
    textBox("Text3", QStringLiteral("d' (cm)"), &f.Text3, K::Decimal, 1740, 2940, 735, 285);
    command17_ = button("Command17", QStringLiteral("estimrar &d'"), QStringLiteral("estimrar d'"),
                        2520, 2925, 1035, 315, [this] { Command17_Click(); });
    auto* label29 = new ClickLabel(QStringLiteral("d' automático f(cobrimento)"), central_);
    twips::place(label29, 240, 3420, 2055, 255);
    nameControl(label29, QStringLiteral("Label29"), QStringLiteral("d' automático f(cobrimento)"));
    label29->onClick = [this] { handle([this] { form_.clickLabel29(); }); };
    check(
        "Check1", QString(), QStringLiteral("d' automático f(cobrimento)"), &f.Check1,
        [this](int v) { form_.setCheck1(v); }, 2400, 3420, 255, 255);
    // SearchMode lives in a check box outside the visible part of the frame.
    auto* check3 = new QCheckBox(QStringLiteral("Check3"), arranjo);
    check3->setGeometry(arranjo->width() + twips::px(120), twips::px(240), twips::px(975),
                        twips::px(255));
    nameControl(check3, QStringLiteral("Check3"), QStringLiteral("Modo de busca"));
    check3->setEnabled(false);
    checks_.push_back({check3, &f.Check3});

    // Esforços e Resistências
    frame("Frame8", QStringLiteral("Esforços e Resistências"), 120, 3975, 3495, 2295);
    const int rows[7] = {4245, 4530, 4815, 5100, 5385, 5670, 5955};
    label(QStringLiteral("Nd"), 240, rows[0], 555, 285);
    textBox("Text16", QStringLiteral("Nd"), &f.Text16, K::SignedDecimal, 840, rows[0], 1095, 285);
    combo("Combo4", QStringLiteral("Unidade de Nd"), &f.Combo4, kForceUnits, 2040, rows[0] - 15,
          1455, 300);
    label(QStringLiteral("Md"), 240, rows[1], 555, 285);
    textBox("Text17", QStringLiteral("Md"), &f.Text17, K::Decimal, 840, rows[1], 1095, 285);
    combo("Combo5", QStringLiteral("Unidade de Md"), &f.Combo5, kMomentUnits, 2040, rows[1] - 15,
          1455, 300);
    label(QStringLiteral("Fck"), 240, rows[2], 555, 285);
    textBox("Text18", QStringLiteral("Fck"), &f.Text18, K::Decimal, 840, rows[2], 1095, 285);
    combo("Combo6", QStringLiteral("Unidade de Fck"), &f.Combo6, kStressUnits, 2040, rows[2] - 15,
          1455, 300);
    label(QStringLiteral("Aço"), 240, rows[3], 555, 285);
    combo("Combo1", QStringLiteral("Aço"), &f.Combo1, kSteelClasses, 840, rows[3] - 15, 1455, 300);
    label(QStringLiteral("Es"), 240, rows[4], 555, 285);
    textBox("Text20", QStringLiteral("Es"), &f.Text20, K::Decimal, 840, rows[4], 1095, 285);
    combo("Combo7", QStringLiteral("Unidade de Es"), &f.Combo7, kStressUnits, 2040, rows[4] - 15,
          1455, 300);
    label(QStringLiteral("\u03B3<sub>c</sub>"), 240, rows[5], 555, 285)
        ->setAccessibleName(QStringLiteral("gama c"));
    textBox("Text21", QStringLiteral("gama c"), &f.Text21, K::Decimal, 840, rows[5], 1095, 285);
    label(QStringLiteral("\u03B3<sub>s</sub>"), 240, rows[6], 555, 285)
        ->setAccessibleName(QStringLiteral("gama s"));
    textBox("Text22", QStringLiteral("gama s"), &f.Text22, K::Decimal, 840, rows[6], 1095, 285);

    // Estribos
    frame("Frame2", QStringLiteral("Estribos"), 120, 6270, 3495, 1815);
    option(
        "Option3", QStringLiteral("&Pré-def."), QStringLiteral("Pré-def."), &f.Option3,
        [this] { form_.setOption3(true); }, 240, 6510, 1095, 285);
    combo("Combo3", QStringLiteral("Estribo pré-definido"), &f.Combo3, kStirrups, 1380, 6495, 2115,
          300);
    option(
        "Option5", QStringLiteral("Mais econômico"), QStringLiteral("Mais econômico"), &f.Option5,
        [this] { form_.setOption5(true); }, 240, 6825, 1500, 255);
    option(
        "Option6", QStringLiteral("Definir m&anualmente"), QStringLiteral("Definir manualmente"),
        &f.Option6, [this] { form_.setOption6(true); }, 240, 7080, 2055, 255);
    check(
        "Check5", QStringLiteral("Mesmo tipo de aço"), QStringLiteral("Mesmo tipo de aço"),
        &f.Check5, [this](int v) { form_.setCheck5(v); }, 1860, 6825, 1695, 255);
    frame("Frame9", QStringLiteral("Ganchos"), 180, 7335, 3375, 705);
    QRadioButton* o45 = option(
        "Option7(0)", QStringLiteral("&45     ou semi-circ."),
        QStringLiteral("45 graus ou semi-circular"), &f.Option7[0],
        [this] { form_.setOption7(0, true); }, 300, 7680, 1935, 255);
    QRadioButton* o90 = option(
        "Option7(1)", QStringLiteral("&90"), QStringLiteral("90 graus"), &f.Option7[1],
        [this] { form_.setOption7(1, true); }, 2400, 7680, 735, 255);
    const int textStart = o45->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          o45->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    raisedO(o45, textStart + o45->fontMetrics().horizontalAdvance(QStringLiteral("45")) + 1);
    raisedO(o90, textStart + o90->fontMetrics().horizontalAdvance(QStringLiteral("90")) + 1);

    // Cobrimento
    frame("Frame1", QStringLiteral("Cobrimento"), 3675, 120, 3375, 1455);
    QLabel* cls = label(QStringLiteral("Classe de agressividade ambiental"), 3795, 330, 2295, 435);
    cls->setWordWrap(true);
    combo("Combo2", QStringLiteral("Classe de agressividade ambiental"), &f.Combo2, kClasses, 6180,
          390, 735, 300);
    option(
        "Option1", QStringLiteral("dc = 10mm (&obras decorrentes)"),
        QStringLiteral("dc = 10mm (obras decorrentes)"), &f.Option1,
        [this] { form_.setOption1(true); }, 3795, 870, 3195, 255);
    option(
        "Option2", QStringLiteral("dc = 5mm (controle &rígido)"),
        QStringLiteral("dc = 5mm (controle rígido)"), &f.Option2,
        [this] { form_.setOption2(true); }, 3795, 1170, 3195, 255);
}

void MainWindow::buildResults() {
    FormState& f = form_;
    frame("Frame3", QStringLiteral("Área de AÇO (cm2)"), 3675, 1680, 2220, 2055);
    label(QStringLiteral("da barra"), 4560, 1920, 615, 225)->setAlignment(Qt::AlignCenter);
    label(QStringLiteral("total"), 5220, 1920, 615, 225)->setAlignment(Qt::AlignCenter);
    const char* rowNames[3] = {"Mínima", "Teórica", "Efetiva"};
    TextBox* perBar[3] = {&f.Text12, &f.Text13, &f.Text14};
    TextBox* total[3] = {&f.Text9, &f.Text10, &f.Text11};
    const char* perBarNames[3] = {"Text12", "Text13", "Text14"};
    const char* totalNames[3] = {"Text9", "Text10", "Text11"};
    for (int i = 0; i < 3; ++i) {
        const int top = 2190 + 360 * i;
        const QString row = QString::fromUtf8(rowNames[i]);
        label(row, 3795, top, 735, 285);
        resultBox(perBarNames[i], QStringLiteral("Área de aço, %1, da barra").arg(row.toLower()),
                  perBar[i], 4560, top, 615, 285);
        resultBox(totalNames[i], QStringLiteral("Área de aço, %1, total").arg(row.toLower()),
                  total[i], 5220, top, 615, 285);
    }
    label(QStringLiteral("Aço (Kg)"), 3795, 3330, 735, 285);
    resultBox("Text19", QStringLiteral("Aço (Kg)"), &f.Text19, 5220, 3330, 615, 285);

    frame("Frame5", QStringLiteral("Bitola (mm)"), 3675, 3720, 2220, 1095);
    for (int i = 0; i < 8; ++i) {
        auto* e = new QLineEdit(QString::fromUtf8(kBitolas[i]), central_);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        twips::place(e, 3795 + 510 * (i % 4), 4005 + 360 * (i / 4), 465, 285);
        nameControl(e, QStringLiteral("Text7(%1)").arg(i),
                    QStringLiteral("Bitola %1 mm").arg(QString::fromUtf8(kBitolas[i])));
        text7_[i] = e;
    }

    frame("Frame4", QStringLiteral("Cobrimento (cm)"), 3675, 4800, 2220, 1095);
    label(QStringLiteral("Nominal"), 3795, 5085, 1035, 285);
    resultBox("Text25", QStringLiteral("Cobrimento nominal (cm)"), &f.Text25, 4920, 5085, 855, 285);
    label(QStringLiteral("Efetivo"), 3795, 5445, 1035, 285);
    resultBox("Text26", QStringLiteral("Cobrimento efetivo (cm)"), &f.Text26, 4920, 5445, 855, 285);

    frame("Frame11", QStringLiteral("Zonas de Solicitação"), 3675, 5880, 2220, 1455);
    label(QStringLiteral("Zona"), 3795, 6165, 1035, 285);
    resultBox("Text27", QStringLiteral("Zona"), &f.Text27, 4920, 6165, 855, 285);
    label(QStringLiteral("\u03B2<sub>x</sub>"), 3795, 6525, 1035, 285)
        ->setAccessibleName(QStringLiteral("beta x"));
    resultBox("Text28", QStringLiteral("beta x"), &f.Text28, 4920, 6525, 855, 285);
    label(QStringLiteral("Altura da L.N."), 3795, 6885, 1095, 285);
    resultBox("Text29", QStringLiteral("Altura da L.N. (cm)"), &f.Text29, 4920, 6885, 855, 285);

    frame("Frame12", QStringLiteral("Erros"), 3675, 7320, 2220, 765);
    text30_ = resultBox("Text30", QStringLiteral("Erros"), &f.Text30, 3795, 7620, 1980, 315);
    text30_->setAlignment(Qt::AlignCenter);
}

void MainWindow::buildCommands() {
    button("Command8", QStringLiteral("Calcula &melhor solução"),
           QStringLiteral("Calcula melhor solução"), 9240, 120, 1695, 615,
           [this] { Command8_Click(run_); });
    button("Command1", QStringLiteral("&Calcula"), QStringLiteral("Calcula"), 9240, 720, 1695, 660,
           [this] { Command1_Click(run_); });
    button("Command6", QStringLiteral("&Sai"), QStringLiteral("Sai"), 11040, 120, 735, 615,
           [this] { close(); });
    button("Command7", QStringLiteral("Valores &padrão"), QStringLiteral("Valores padrão"), 11040,
           720, 735, 660, [this] { loadFile(kDefaultInputFile, true); });

    frame("Frame10", QStringLiteral("Opções"), 7200, 120, 1935, 1455);
    QLineEdit* t8 =
        resultBox("Text8", QStringLiteral("Solução em uso"), &form_.Text8, 7320, 480, 615, 285);
    t8->setAlignment(Qt::AlignCenter);
    command10_ = button("Command10", "-", QStringLiteral("Solução anterior"), 8040, 480, 435, 285,
                        [this] { Command10_Click(run_); });
    command9_ = button("Command9", "+", QStringLiteral("Próxima solução"), 8580, 480, 435, 285,
                       [this] { Command9_Click(run_); });
    command11_ =
        button("Command11", QStringLiteral("&Outras soluções"), QStringLiteral("Outras soluções"),
               7320, 960, 1695, 375, [this] { Command11_Click(run_); });
}

void MainWindow::buildDrawing() {
    label(QStringLiteral("Escala"), 9240, 1500, 555, 240, QStringLiteral("Label6"));
    textBox("Text6", QStringLiteral("Escala"), &form_.Text6, KeyFilterKind::Decimal, 9840, 1485,
            735, 285);
    check(
        "Check2", QStringLiteral("Automático"), QStringLiteral("Escala automática"), &form_.Check2,
        [this](int v) { form_.setCheck2(v); }, 10680, 1500, 1140, 255);
    sketch_ = new SketchView(central_);
    twips::place(sketch_, 6000, 1800, 5850, 6300);
    nameControl(sketch_, QStringLiteral("Shape4"), QStringLiteral("Desenho do pilar"));
    sketch_->setSketch(&state_.drw.sketch);
    image1_ = new ColumnPicture(central_);
    twips::place(image1_, 6120, 1920, 5115, 5955);
    nameControl(image1_, QStringLiteral("Image1"), QStringLiteral("Pilar com Nd e Md"));
    image1_->raise();
}

// ----------------------------------------------------------------- refresh

void MainWindow::refresh() {
    refreshing_ = true;
    for (const TextBinding& b : texts_) {
        const QSignalBlocker block(b.w);
        const QString t = qs(b.box->text);
        if (b.w->text() != t) {
            b.w->setText(t);
            // A text longer than its box shows its beginning, as typed.
            if (!b.w->hasFocus()) b.w->setCursorPosition(0);
        }
        b.w->setEnabled(b.box->enabled);
        b.w->setVisible(b.box->visible);
    }
    for (const ComboBinding& b : combos_) {
        const QSignalBlocker block(b.w);
        const QString t = qs(*b.text);
        b.w->setCurrentIndex(b.w->findText(t));
        if (b.w->currentText() != t) b.w->setEditText(t);
    }
    for (const CheckBinding& b : checks_) {
        const QSignalBlocker block(b.w);
        b.w->setTristate(b.box->value == 2);
        b.w->setCheckState(b.box->value == 1   ? Qt::Checked
                           : b.box->value == 2 ? Qt::PartiallyChecked
                                               : Qt::Unchecked);
        if (b.box != &form_.Check3) b.w->setEnabled(b.box->enabled);
    }
    for (const OptionBinding& b : options_) {
        const QSignalBlocker block(b.w);
        b.w->setChecked(b.box->value);
        b.w->setEnabled(b.box->enabled);
    }
    command17_->setEnabled(form_.Command17Enabled);
    command9_->setVisible(form_.Command9Visible);
    command10_->setVisible(form_.Command10Visible);
    command11_->setVisible(form_.Command11Visible);
    setBase(text30_, colourFromValue(form_.Text30BackColour), Qt::black);
    const QColor normalText = palette().color(QPalette::Disabled, QPalette::WindowText);
    for (int i = 0; i < 8; ++i) {
        if (form_.Text7Highlighted[i])
            setBase(text7_[i], QColor(0, 0, 192), Qt::white);
        else
            setBase(text7_[i], Qt::white, normalText);
    }
    image1_->setVisible(form_.Image1Visible);
    sketch_->update();
    if (form8_) form8_->refresh();
    refreshing_ = false;
}

// ---------------------------------------------------------------- handlers

void MainWindow::handle(const std::function<void()>& f) {
    if (refreshing_) return;
    f();
    refresh();
}

void MainWindow::run() {
    Programa0(run_);
}

// Bar counts: "-" stops at 2, without a run.
void MainWindow::stepCount(TextBox& box, int delta) {
    const double n = localeNumber(box.text, num_);
    if (delta < 0 && !(n > 2)) return;
    box.text = formatGeneral(n + delta, num_);
    run();
}

void MainWindow::stepDimension(TextBox& box, const TextBox& step, int sign) {
    const double v = localeNumber(box.text, num_) + sign * readNumber(step.text);
    box.text = formatGeneral(v, num_);
    run();
}

void MainWindow::loadFile(const std::string& name, bool reportMissing) {
    state_.InputFileName = name;
    const FileResult res = Carrega33(run_);
    if (res.ok) return;
    if (res.missing && !reportMissing) {
        // The window then looks as after a load of the initial values.
        Zera31(run_);
        return;
    }
    dialogs_.showMessage(res.message, "");
}

void MainWindow::saveFile(const std::string& name) {
    state_.InputFileName = name;
    const FileResult res = Grava32(run_);
    if (!res.ok) dialogs_.showMessage(res.message, "");
}

void MainWindow::Form_Load() {
    loadFile(kDefaultInputFile, false);
    refresh();
}

QString MainWindow::platformFileDialog(bool save) {
    // Linux names are case-sensitive: offer *.txt beside *.TXT.
    if (save)
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como"), QString(),
                                            kFileFilter);
    return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(), kFileFilter);
}

// A file that cannot be read is reported and changes nothing; a cancelled
// dialog still recalculates the current inputs.
void MainWindow::mnuItemload_Click() {
    refresh();
    const QString name = chooseFile ? chooseFile(false) : QString();
    if (!name.isEmpty()) {
        state_.InputFileName = us(name);
        const FileResult res = Carrega33(run_);
        if (!res.ok) {
            dialogs_.showMessage(res.message, "");
            return;
        }
    }
    run();
}

void MainWindow::mnuItemCarregpadr_Click() {
    loadFile(kDefaultInputFile, true);
}

void MainWindow::mnuItemSave_Click() {
    refresh();
    const QString name = chooseFile ? chooseFile(true) : QString();
    if (!name.isEmpty()) saveFile(us(name));
}

void MainWindow::mnuItemSaveDefault_Click() {
    saveFile(kDefaultInputFile);
}

void MainWindow::mnuItemAbout_Click() {
    refresh();
    form6()->exec();
}

void MainWindow::mnuItemPrecisao_Click() {
    refresh();
    form8()->refresh();
    form8()->exec();
}

void MainWindow::Command17_Click() {
    refresh();
    form5()->exec();
}

Form5* MainWindow::form5() {
    if (!form5_) form5_ = new Form5(state_, form_, num_, this);
    return form5_;
}

Form6* MainWindow::form6() {
    if (!form6_) form6_ = new Form6(this);
    return form6_;
}

Form8* MainWindow::form8() {
    if (!form8_) form8_ = new Form8(state_, form_, this);
    return form8_;
}
