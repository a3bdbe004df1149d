/*
 * Builds the main window and ties its widgets to the calculation. The builders record the widgets
 * with the form fields they show; typing writes straight into a field, while the other controls go
 * through handle(), which runs the action, keeps the finished run for the documents, settles
 * whether the results are stale and calls refresh() to copy the form back into the widgets. The
 * report, the drawing and the schedule take their results from that kept run, not from the live
 * state. Unsaved inputs and stale results are both found by comparing fingerprints, the text an
 * input file would hold.
 */
#include "ui/MainWindow.h"

#include "files/SafeFile.h"
#include "model/Vocabulary.h"
#include "report/BarSchedule.h"
#include "report/CadDrawing.h"
#include "report/DxfWriter.h"
#include "report/MemorialChecks.h"
#include "run/CalculationRun.h"
#include "run/InputLoading.h"
#include "run/ResultsDisplay.h"
#include "run/SecondOrder.h"
#include "search/AlternativeSelection.h"
#include "search/AlternativesTable.h"
#include "search/ArrangementSearch.h"
#include "search/Browsing.h"
#include "search/SolutionSort.h"
#include "ui/AboutDialog.h"
#include "ui/BarScheduleDialog.h"
#include "ui/ClickLabel.h"
#include "ui/ColumnPicture.h"
#include "ui/CombinationsDialog.h"
#include "ui/DPrimeEstimateDialog.h"
#include "ui/DrawingScaleDialog.h"
#include "ui/HelpWindow.h"
#include "ui/IdentificationDialog.h"
#include "ui/InteractionDiagramDialog.h"
#include "ui/KeyFilter.h"
#include "ui/LargeSketchWindow.h"
#include "ui/OtherValuesDialog.h"
#include "ui/ReportPrinter.h"
#include "ui/SecondOrderDialog.h"
#include "ui/SketchView.h"
#include "ui/Twips.h"
#include "ui/WindowIcon.h"
#include "ui/paint/PaintCadDrawing.h"
#include "ui/paint/PaintMemorial.h"
#include "ui/paint/QtTextMeasure.h"
#include "ui/paint/SketchFiles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QStyleOptionFrame>

#include <clocale>
#include <csignal>
#include <filesystem>

namespace {
// The combo lists, from the program's one vocabulary.
template <class List> QStringList namesOf(const List& list) {
    QStringList names;
    for (const auto& u : list) names << QString::fromUtf8(u.name);
    return names;
}
template <class List> QStringList labelsOf(const List& list) {
    QStringList labels;
    for (const auto& c : list) labels << QString::fromUtf8(c.label);
    return labels;
}
QStringList textsOf(const std::array<const char*, 4>& list) {
    QStringList texts;
    for (const char* t : list) texts << QString::fromUtf8(t);
    return texts;
}
// combo() stores the text of the chosen item in the form, not its index, so these texts are also
// the values that the form holds.
const QStringList kForceUnitNames = namesOf(kForceUnits);
const QStringList kMomentUnitNames = namesOf(kMomentUnits);
const QStringList kStressUnitNames = namesOf(kStressUnits);
const QStringList kSteelClassLabels = labelsOf(kSteelClasses);
const QStringList kStirrupNames = textsOf(kStirrupLabels);
const QStringList kExposureClassLabels = labelsOf(kExposureClasses);
// Fixed captions in the order of text7_ and form_.diameterHighlighted, so index 4 is "22,5" in all
// three. The comma is part of the text and does not follow num_.
const char* const kBitolas[8] = {"10", "12,5", "16", "20", "22,5", "25", "32", "40"};

// The "+"/"-" buttons read their box with the locale's number conversion.
// A text that is no number (a file can bring one) reads its leading number
// instead of stopping the program.
double localeNumber(const std::string& text, NumberStyle num) {
    // With a decimal comma the points are dropped and the comma becomes the point: "1.234,5" turns
    // into "1234.5". In the point style the text reaches readNumber() unchanged.
    std::string t;
    for (char c : text) {
        if (num.decimal == ',' && c == '.') continue; // thousands separator
        t += (num.decimal == ',' && c == ',') ? '.' : c;
    }
    return readNumber(t);
}

// The width a line edit gives its text: the contents less the text margins,
// the edit's own margin of 2 px each side and the cursor.
int textRoom(const QLineEdit* e) {
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    const QMargins m = e->textMargins();
    return r.width() - m.left() - m.right() - 2 * 2 - 1;
}

// Half-point steps from the box's font down to 6 points, each also a little
// narrower, until the text fits.
void fitFontToText(QLineEdit* e, const std::string& widest) {
    const QString text = QString::fromStdString(widest);
    const int room = textRoom(e);
    QFont f = e->font();
    // At each size the normal width is tried before the semi-condensed one: from 9 points the
    // order is 9, 9 narrow, 8.5, 8.5 narrow and so on. A font sized in pixels reports -1 point, so
    // the loop does not run and the font stays as it is.
    for (double pt = f.pointSizeF(); pt >= 6; pt -= 0.5)
        for (int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed)}) {
            f.setPointSizeF(pt);
            f.setStretch(stretch);
            if (QFontMetrics(f).horizontalAdvance(text) <= room) {
                e->setFont(f);
                return;
            }
        }
    // Nothing fitted: the box gets the last font tried, semi-condensed and less than half a point
    // above 6, or exactly 6.
    e->setFont(f);
}

void setBase(QWidget* w, const QColor& base, const QColor& text) {
    QPalette p = w->palette();
    // Set for the three groups alike, or the box would fall back to the theme's colours when it is
    // disabled or its window loses the focus.
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::Text, text);
    }
    w->setPalette(p);
}
} // namespace

NumberStyle systemNumberStyle() {
    // Any separator other than a comma counts as the point style.
    const QString d = QLocale::system().decimalPoint();
    return d == QStringLiteral(",") ? kComma : kPoint;
}

// Members are initialised in the order of their declaration, not of this list. measure_ is
// dereferenced for run_ here, so it has to be declared before run_, and dialogs_ before recorder_
// for the same reason.
MainWindow::MainWindow(NumberStyle num, QWidget* parent)
    : QMainWindow(parent), dialogs_(this), recorder_(dialogs_),
      measure_(std::make_unique<QtTextMeasure>()),
      num_(num), run_{state_, form_, recorder_, *measure_, num_},
      printer_(std::make_unique<QtReportPrinter>()) {
    // Qt gives the C library the user's locale on Unix. The core reads and
    // writes its numbers without the C library, so a Brazilian locale cannot
    // turn "1.15" into 1 there; the numeric category still goes back to "C"
    // for any library that formats through the C library. Shown numbers take
    // their separator from QLocale::system().
    std::setlocale(LC_NUMERIC, "C");
    // A save past the file size limit then fails with a message and keeps
    // the previous file, instead of killing the window with the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    setWindowTitle(QStringLiteral("Ortelan Zureva"));
    setWindowIcon(drawWindowIcon());
    // refresh() normally comes at the end of a handler; this hook lets dialogs_ bring the widgets
    // up to date in the middle of one.
    dialogs_.beforeModal = [this] { refresh(); };
    // The questions to the user and the clock are held as functions and called through these
    // members, so they can be replaced without touching the handlers. The ones set here are the
    // defaults.
    chooseFile = [this](bool save) { return platformFileDialog(save); };
    recent_ = std::make_unique<RecentFiles>();
    chooseDrawingScale = [this](bool png, int& scale, int& dpi) {
        return askDrawingScale(this, png, scale, dpi);
    };
    chooseOutputFile = [this](const QString& title, const QStringList& filters, QString& selected) {
        return platformOutputDialog(title, filters, selected);
    };
    now = [] { return QDateTime::currentDateTime(); };
    build();
    // Takes the fingerprint of the form as it stands now, so a new window counts as unmodified: no
    // star in the title and no question on closing.
    inputsSaved();
    refresh();
}

// Defined here because the classes held by unique_ptr must be complete where they are deleted, and
// their headers are included in this file.
MainWindow::~MainWindow() = default;

void MainWindow::build() {
    setFont(programFont());
    central_ = new QWidget(this);
    setCentralWidget(central_);
    central_->setFixedSize(twips::px(11880), twips::px(8190));
    // Fills the recent files too, so recent_ must exist by now; the constructor creates it before
    // it calls build().
    buildMenus();
    // The order of the builders and of the calls inside them is also the Tab order, since Qt by
    // default follows the order of creation.
    buildInputs();
    buildResults();
    buildCommands();
    buildDrawing();
    // The controls stand at fixed places on a central widget of fixed size; with this constraint
    // the window takes the size that the widget and the menu bar need and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// ---------------------------------------------------------------- builders

QGroupBox* MainWindow::frame(const QString& name, const QString& title, int l, int t, int w,
                             int h) {
    auto* g = new QGroupBox(title, central_);
    twips::place(g, l, t, w, h);
    nameControl(g, name, title);
    // The controls drawn on a frame are its siblings, children of central_ as well. At the bottom
    // of the stack the frame can neither cover them nor take their clicks.
    g->lower();
    return g;
}

QLabel* MainWindow::label(const QString& text, int l, int t, int w, int h, const QString& name) {
    auto* lb = new QLabel(text, central_);
    twips::place(lb, l, t, w, h);
    // The markup of subscripts is stripped, so that a screen reader gets the letters alone.
    // Callers with a Greek letter replace this by a spoken name such as "gama c".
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
    // Raised by a third of its own height. The position is read once, here, so the other widget
    // must already be placed and must not move afterwards.
    o->move(after->x() + offsetPx, after->y() - o->height() / 3);
    o->setAccessibleName(QString());
    // A click on the letter falls through to what lies under it, so the option "45" can be clicked
    // there too.
    o->setAttribute(Qt::WA_TransparentForMouseEvents);
    return o;
}

// Makes a box bound both ways to a form field: the user's typing is written into the field at
// once, and refresh() writes the field back through texts_. The field is held by address in the
// lambda and in texts_, so it must not move; the callers pass members of form_.
QLineEdit* MainWindow::textBox(const QString& name, const QString& accessible, TextBox* box,
                               KeyFilterKind filter, int l, int t, int w, int h) {
    auto* e = new QLineEdit(central_);
    twips::place(e, l, t, w, h);
    nameControl(e, name, accessible);
    e->installEventFilter(new KeyFilter(
        filter, [this] { dialogs_.beep(); }, e));
    // textEdited is sent for the user's edits and not for setText(), so the writing in refresh()
    // does not come back here.
    connect(e, &QLineEdit::textEdited, this, [this, box](const QString& s) {
        box->text = us(s);
        // Typing does not pass through handle(): nothing is calculated and the box is not
        // rewritten under the cursor. Handing over the present run count says that no run took
        // place, so just the stale flag and the title are settled.
        noteChanges(state_.run.normalRuns);
        // Row 1 of the combinations is the Nd and Md boxes.
        if (combinationsDialog_) combinationsDialog_->refresh();
    });
    // Enter in an input box is "&Calcula".
    if (filter != KeyFilterKind::ReadOnly)
        connect(e, &QLineEdit::returnPressed, this,
                [this] { handle([this] { calculate(run_); }); });
    texts_.push_back({e, box});
    return e;
}

QLineEdit* MainWindow::resultBox(const QString& name, const QString& accessible, TextBox* box,
                                 int l, int t, int w, int h) {
    QLineEdit* e = textBox(name, accessible, box, KeyFilterKind::ReadOnly, l, t, w, h);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Tab goes from input to input; a click still selects a result to copy.
    e->setFocusPolicy(Qt::ClickFocus);
    // Listed a second time, besides texts_: that list fills the box after a run, this one lets
    // showStaleness() grey it.
    resultBoxes_.push_back(e);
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
    // activated is sent for a choice made by the user, not for the index that refresh() sets.
    connect(c, &QComboBox::activated, this, [this, c, text](int i) {
        if (refreshing_) return;
        // handle() calls the lambda before it returns, so capturing the local index by reference
        // holds.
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
    // The caption is wrapped to the button's width less 8 px, so place() has to come first to give
    // the button that width.
    b->setText(wrapCaption(caption, central_->font(), b->width() - 8));
    nameControl(b, name, accessible);
    // Wrapped once here, so the handlers need not keep the run, mark stale results or refresh the
    // widgets themselves.
    connect(b, &QPushButton::clicked, this, [this, handler] { handle(handler); });
    return b;
}

// Option buttons do not unselect each other by themselves: the controls model
// decides ("dc = 5mm" is outside the group of "dc = 10mm"), and a click on a
// selected button keeps it selected.
QRadioButton* MainWindow::option(const QString& name, const QString& caption,
                                 const QString& accessible, OptionButton* box,
                                 std::function<void()> select, int l, int t, int w, int h) {
    auto* o = new QRadioButton(caption, central_);
    o->setAutoExclusive(false);
    twips::place(o, l, t, w, h);
    nameControl(o, name, accessible);
    // clicked is not sent by setChecked(), so refresh() cannot start a selection. Without
    // auto-exclusion Qt unchecks a selected button when it is clicked; select then sets the model
    // again and the refresh() at the end of handle() restores the mark.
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
        // Qt has already changed the box, so this is the new state. The model knows a third value,
        // 2, shown as partly checked; a click on such a box turns it to checked and gives 1.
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
    fileMenu_ = arquivo;
    // Menu entries are given as member functions and wrapped in handle(), as button() does for the
    // buttons.
    auto item = [this](QMenu* m, const QString& name, const QString& text,
                       void (MainWindow::*fn)()) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, fn] { handle([&] { (this->*fn)(); }); });
        return a;
    };
    item(arquivo, "mnuItemload", QStringLiteral("&Abrir arquivo..."), &MainWindow::openFile)
        ->setShortcut(QKeySequence::Open);
    item(arquivo, "mnuItemCarregpadr", QStringLiteral("Carre&gar valores padrões"),
         &MainWindow::loadDefaultValues);
    item(arquivo, "mnuItemSaveCurrent", QStringLiteral("Sal&var"), &MainWindow::save)
        ->setShortcut(QKeySequence::Save);
    item(arquivo, "mnuItemSave", QStringLiteral("&Salvar como..."), &MainWindow::saveAs)
        ->setShortcut(QKeySequence::SaveAs);
    item(arquivo, "mnuItemSaveDefault", QStringLiteral("Salvar valores como &padrão"),
         &MainWindow::saveAsDefault);
    arquivo->addSeparator();
    // This second separator is hidden by rebuildRecentMenu() while there are no recent files, so
    // that no double line is left in the menu.
    recentSeparator_ = arquivo->addSeparator();
    // F1 is the help; "S&obre" stays what it was, without a key.
    QAction* help = item(arquivo, "mnuItemAjuda", QStringLiteral("Aj&uda"), &MainWindow::showHelp);
    help->setShortcut(QKeySequence::HelpContents);
    // F1 then also works while another window of the program that is not modal, such as the large
    // drawing, has the focus.
    help->setShortcutContext(Qt::ApplicationShortcut);
    item(arquivo, "mnuItemAbout", QStringLiteral("S&obre"), &MainWindow::showAbout);
    QAction* exit = arquivo->addAction(QStringLiteral("Sai&r"));
    exit->setObjectName(QStringLiteral("mnuItemExit"));
    // Connected without handle(): closeEvent() asks about unsaved inputs and decides, and there is
    // no run to keep.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* valores = menuBar()->addMenu(QStringLiteral("&Valores"));
    valores->setObjectName(QStringLiteral("mnuValores"));
    item(valores, "mnuItemPrecisao", QStringLiteral("Outros"), &MainWindow::showOtherValues);
    item(valores, "mnuItemSegundaOrdem", QStringLiteral("Efeitos de &2ª ordem..."),
         &MainWindow::showSecondOrder);
    item(valores, "mnuItemCombinacoes", QStringLiteral("&Combinações de cálculo..."),
         &MainWindow::showCombinations);
    // The first call of resultsMenu() creates the menu, so it stands after "Valores", and these
    // two entries come before the ones that buildResultsMenu() adds. The action is kept because
    // refresh() enables it by its own condition, a completed check, and not by lastRun_.
    diagramAction_ =
        item(resultsMenu(), "mnuItemDiagrama", QStringLiteral("&Diagrama de interação..."),
             &MainWindow::showInteractionDiagram);
    item(resultsMenu(), "mnuItemLargeSketch", QStringLiteral("&Ver desenho ampliado"),
         &MainWindow::showLargeSketch);
    rebuildRecentMenu();
    buildResultsMenu();
}

// "Resul&tados": Alt+R belongs to "controle &rígido".
QMenu* MainWindow::resultsMenu() {
    // The menu is looked up by its object name, so it is made once, whichever builder asks first.
    // The name here and the one set below have to stay the same.
    if (auto* m = menuBar()->findChild<QMenu*>(QStringLiteral("mnuResultados"))) return m;
    QMenu* m = menuBar()->addMenu(QStringLiteral("Resul&tados"));
    m->setObjectName(QStringLiteral("mnuResultados"));
    return m;
}

// The recent files between the two separators, "&1" the newest; the five
// entries are made once and shown as the list fills.
void MainWindow::rebuildRecentMenu() {
    if (recentActions_.empty()) {
        for (int i = 0; i < RecentFiles::kMax; ++i) {
            auto* a = new QAction(fileMenu_);
            a->setObjectName(QStringLiteral("mnuItemRecent%1").arg(i + 1));
            // The file is read from the action when it is clicked, so this one connection serves
            // whatever file the entry shows later. It is copied first because opening it rebuilds
            // this menu and puts other data into the action.
            connect(a, &QAction::triggered, this, [this, a] {
                const QString file = a->data().toString();
                handle([&] { openRecentFile(file); });
            });
            fileMenu_->insertAction(recentSeparator_, a);
            recentActions_.push_back(a);
        }
    }
    const QStringList& files = recent_->files();
    for (int i = 0; i < RecentFiles::kMax; ++i) {
        QAction* a = recentActions_[i];
        const bool used = i < files.size();
        a->setVisible(used);
        a->setEnabled(used);
        if (!used) continue;
        QString shown = QFileInfo(files[i]).fileName();
        // A single "&" would be taken as the mark of an access key: "A&B.txt" becomes "A&&B.txt"
        // and is then shown as "A&B.txt".
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number goes in first and the name last, so a "%1" or "%2" inside a file name stays
        // plain text.
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        a->setToolTip(files[i]);
        a->setStatusTip(files[i]);
        a->setData(files[i]);
    }
    recentSeparator_->setVisible(!files.isEmpty());
}

// The report, the printout, the drawing and the schedule of the last run:
// disabled until a run has produced an arrangement.
void MainWindow::buildResultsMenu() {
    QMenu* m = resultsMenu();
    auto item = [this, m](const char* name, const QString& text, void (MainWindow::*fn)()) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, [this, fn] { handle([&] { (this->*fn)(); }); });
        return a;
    };
    // These four follow lastRun_ in refresh(). "Identificação" below is left out of the list and
    // stays available without a run, since it edits inputs.
    resultActions_ = {
        item("mnuItemMemorial", QStringLiteral("&Memorial de cálculo (PDF)..."),
             &MainWindow::saveMemorial),
        item("mnuItemImprimir", QStringLiteral("&Imprimir..."), &MainWindow::printMemorial),
        item("mnuItemExportarDesenho", QStringLiteral("Exportar &desenho..."),
             &MainWindow::exportDrawing),
        item("mnuItemListaFerros", QStringLiteral("&Lista de ferros..."),
             &MainWindow::showBarSchedule),
    };
    // Index 1 is "Imprimir", so the order of the list above matters here.
    resultActions_[1]->setShortcut(QKeySequence::Print);
    m->addSeparator();
    item("mnuItemIdentificacao", QStringLiteral("&Identificação..."),
         &MainWindow::showIdentification);
}

// Places the input controls frame by frame, in twips, and binds them to their fields in form_. The
// "+" and "-" buttons change a field and calculate at once; a typed value waits for Enter or
// "&Calcula", and a choice in a combo, option or check box only marks the results stale.
void MainWindow::buildInputs() {
    FormState& f = form_;
    using K = KeyFilterKind;

    // Dimensões
    frame("Frame6", QStringLiteral("Dimensões"), 120, 120, 3495, 1455);
    label(QStringLiteral("Comprimento (cm)"), 240, 420, 1455, 285);
    textBox("Text23", QStringLiteral("Comprimento (cm)"), &f.length, K::Decimal, 1740, 420, 615,
            285);
    label(QStringLiteral("Base (cm)"), 240, 780, 1455, 285);
    textBox("Text1", QStringLiteral("Base (cm)"), &f.base, K::WholeNumber, 1740, 780, 615, 285);
    button("Command16", "+", QStringLiteral("Aumentar a base"), 2400, 780, 375, 285,
           [this] { stepDimension(form_.base, form_.baseStep, +1); });
    textBox("Text31", QStringLiteral("Passo da base (cm)"), &f.baseStep, K::WholeNumber, 2820, 780,
            375, 285);
    button("Command13", "-", QStringLiteral("Diminuir a base"), 3240, 780, 315, 285,
           [this] { stepDimension(form_.base, form_.baseStep, -1); });
    label(QStringLiteral("Altura (cm)"), 240, 1140, 1455, 285);
    textBox("Text2", QStringLiteral("Altura (cm)"), &f.height, K::WholeNumber, 1740, 1140, 615,
            285);
    button("Command15", "+", QStringLiteral("Aumentar a altura"), 2400, 1140, 375, 285,
           [this] { stepDimension(form_.height, form_.heightStep, +1); });
    textBox("Text32", QStringLiteral("Passo da altura (cm)"), &f.heightStep, K::WholeNumber, 2820,
            1140, 375, 285);
    button("Command14", "-", QStringLiteral("Diminuir a altura"), 3240, 1140, 315, 285,
           [this] { stepDimension(form_.height, form_.heightStep, -1); });

    // Arranjo
    QGroupBox* arranjo = frame("Frame7", QStringLiteral("Arranjo"), 120, 1560, 3495, 2415);
    QLabel* heading = label(QStringLiteral("n   de barras nas faces:"), 240, 1860, 2535, 255);
    // The visible text has a gap after the "n", where raisedO() puts the small "o"; a screen
    // reader gets the whole sign instead.
    heading->setAccessibleName(QStringLiteral("nº de barras nas faces:"));
    raisedO(heading, heading->fontMetrics().horizontalAdvance(QStringLiteral("n")) + 1);
    label(QStringLiteral("Base"), 240, 2220, 1455, 285);
    textBox("Text4", QStringLiteral("nº de barras nas faces: Base"), &f.barsAlongBase,
            K::WholeNumber, 1740, 2220, 615, 285);
    button("Command2", "+", QStringLiteral("Mais uma barra na base"), 2400, 2220, 375, 285,
           [this] { stepCount(form_.barsAlongBase, +1); });
    button("Command3", "-", QStringLiteral("Menos uma barra na base"), 2820, 2220, 375, 285,
           [this] { stepCount(form_.barsAlongBase, -1); });
    label(QStringLiteral("Altura"), 240, 2580, 1455, 285);
    textBox("Text5", QStringLiteral("nº de barras nas faces: Altura"), &f.barsAlongHeight,
            K::WholeNumber, 1740, 2580, 615, 285);
    button("Command4", "+", QStringLiteral("Mais uma barra na altura"), 2400, 2580, 375, 285,
           [this] { stepCount(form_.barsAlongHeight, +1); });
    button("Command5", "-", QStringLiteral("Menos uma barra na altura"), 2820, 2580, 375, 285,
           [this] { stepCount(form_.barsAlongHeight, -1); });
    label(QStringLiteral("d' (cm)"), 240, 2940, 1455, 285);
    // Wide enough for the d' a cover fix writes ("4.12500").
    textBox("Text3", QStringLiteral("d' (cm)"), &f.dPrime, K::Decimal, 1740, 2940, 735, 285);
    command17_ = button("Command17", QStringLiteral("estimrar &d'"), QStringLiteral("estimrar d'"),
                        2520, 2925, 1035, 315, [this] { showDPrimeEstimate(); });
    auto* label29 = new ClickLabel(QStringLiteral("d' automático f(cobrimento)"), central_);
    twips::place(label29, 240, 3420, 2055, 255);
    nameControl(label29, QStringLiteral("Label29"), QStringLiteral("d' automático f(cobrimento)"));
    // The label is a widget of its own beside Check1, which has no caption. A click on either goes
    // through the form's own method for it, and refresh() then shows the outcome in the box.
    label29->onClick = [this] { handle([this] { form_.clickAutomaticDPrimeLabel(); }); };
    check(
        "Check1", QString(), QStringLiteral("d' automático f(cobrimento)"), &f.automaticDPrime,
        [this](int v) { form_.setAutomaticDPrime(v); }, 2400, 3420, 255, 255);
    // SearchMode lives in a check box outside the visible part of the frame.
    auto* check3 = new QCheckBox(QStringLiteral("Check3"), arranjo);
    check3->setGeometry(arranjo->width() + twips::px(120), twips::px(240), twips::px(975),
                        twips::px(255));
    nameControl(check3, QStringLiteral("Check3"), QStringLiteral("Modo de busca"));
    check3->setEnabled(false);
    // In checks_ so that refresh() shows the flag's value. refresh() skips this box when it sets
    // the enabled states, so it stays disabled, and it has no click handler: it displays the flag
    // and never changes it.
    checks_.push_back({check3, &f.searchModeFlag});

    // Esforços e Resistências
    frame("Frame8", QStringLiteral("Esforços e Resistências"), 120, 3975, 3495, 2295);
    // Tops of the rows, 285 apart. The combos are 15 taller than the text boxes and start 15
    // higher, so both end on one line: in the first row the box runs from 4245 to 4530 and the
    // combo from 4230 to 4530.
    const int rows[7] = {4245, 4530, 4815, 5100, 5385, 5670, 5955};
    label(QStringLiteral("Nd"), 240, rows[0], 555, 285);
    // Nd is the one box here with the signed filter; the other decimal boxes use the unsigned one.
    textBox("Text16", QStringLiteral("Nd"), &f.nd, K::SignedDecimal, 840, rows[0], 1095, 285);
    combo("Combo4", QStringLiteral("Unidade de Nd"), &f.forceUnit, kForceUnitNames, 2040,
          rows[0] - 15, 1455, 300);
    label(QStringLiteral("Md"), 240, rows[1], 555, 285);
    textBox("Text17", QStringLiteral("Md"), &f.md, K::Decimal, 840, rows[1], 1095, 285);
    combo("Combo5", QStringLiteral("Unidade de Md"), &f.momentUnit, kMomentUnitNames, 2040,
          rows[1] - 15, 1455, 300);
    label(QStringLiteral("Fck"), 240, rows[2], 555, 285);
    textBox("Text18", QStringLiteral("Fck"), &f.fck, K::Decimal, 840, rows[2], 1095, 285);
    combo("Combo6", QStringLiteral("Unidade de Fck"), &f.fckUnit, kStressUnitNames, 2040,
          rows[2] - 15, 1455, 300);
    label(QStringLiteral("Aço"), 240, rows[3], 555, 285);
    combo("Combo1", QStringLiteral("Aço"), &f.steelClass, kSteelClassLabels, 840, rows[3] - 15,
          1455, 300);
    label(QStringLiteral("Es"), 240, rows[4], 555, 285);
    textBox("Text20", QStringLiteral("Es"), &f.es, K::Decimal, 840, rows[4], 1095, 285);
    combo("Combo7", QStringLiteral("Unidade de Es"), &f.esUnit, kStressUnitNames, 2040,
          rows[4] - 15, 1455, 300);
    label(QStringLiteral("\u03B3<sub>c</sub>"), 240, rows[5], 555, 285)
        ->setAccessibleName(QStringLiteral("gama c"));
    textBox("Text21", QStringLiteral("gama c"), &f.gammaC, K::Decimal, 840, rows[5], 1095, 285);
    label(QStringLiteral("\u03B3<sub>s</sub>"), 240, rows[6], 555, 285)
        ->setAccessibleName(QStringLiteral("gama s"));
    textBox("Text22", QStringLiteral("gama s"), &f.gammaS, K::Decimal, 840, rows[6], 1095, 285);

    // Estribos
    frame("Frame2", QStringLiteral("Estribos"), 120, 6270, 3495, 1815);
    option(
        "Option3", QStringLiteral("&Pré-def."), QStringLiteral("Pré-def."), &f.stirrupPreset,
        [this] { form_.setStirrupPreset(true); }, 240, 6510, 1095, 285);
    combo("Combo3", QStringLiteral("Estribo pré-definido"), &f.presetStirrupDiameter, kStirrupNames,
          1380, 6495, 2115, 300);
    option(
        "Option5", QStringLiteral("Mais econômico"), QStringLiteral("Mais econômico"),
        &f.stirrupCheapest, [this] { form_.setStirrupCheapest(true); }, 240, 6825, 1500, 255);
    option(
        "Option6", QStringLiteral("Definir m&anualmente"), QStringLiteral("Definir manualmente"),
        &f.stirrupManual, [this] { form_.setStirrupManual(true); }, 240, 7080, 2055, 255);
    check(
        "Check5", QStringLiteral("Mesmo tipo de aço"), QStringLiteral("Mesmo tipo de aço"),
        &f.sameSteel, [this](int v) { form_.setSameSteel(v); }, 1860, 6825, 1695, 255);
    frame("Frame9", QStringLiteral("Ganchos"), 180, 7335, 3375, 705);
    QRadioButton* o45 = option(
        "Option7(0)", QStringLiteral("&45     ou semi-circ."),
        QStringLiteral("45 graus ou semi-circular"), &f.hook45, [this] { form_.setHook45(true); },
        300, 7680, 1935, 255);
    QRadioButton* o90 = option(
        "Option7(1)", QStringLiteral("&90"), QStringLiteral("90 graus"), &f.hook90,
        [this] { form_.setHook90(true); }, 2400, 7680, 735, 255);
    // A radio button's text begins after the indicator and the style's gap, so the "o" has to be
    // placed past both and the digits. With an indicator of 13 px, a gap of 6 and digits 14 wide
    // it goes to 13 + 6 + 14 + 1 = 34 px from the left edge. The spaces in the caption after "45"
    // leave room for it.
    const int textStart = o45->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          o45->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    raisedO(o45, textStart + o45->fontMetrics().horizontalAdvance(QStringLiteral("45")) + 1);
    raisedO(o90, textStart + o90->fontMetrics().horizontalAdvance(QStringLiteral("90")) + 1);

    // Cobrimento
    frame("Frame1", QStringLiteral("Cobrimento"), 3675, 120, 3375, 1455);
    QLabel* cls = label(QStringLiteral("Classe de agressividade ambiental"), 3795, 330, 2295, 435);
    cls->setWordWrap(true);
    combo("Combo2", QStringLiteral("Classe de agressividade ambiental"), &f.exposureClass,
          kExposureClassLabels, 6180, 390, 735, 300);
    option(
        "Option1", QStringLiteral("dc = 10mm (&obras decorrentes)"),
        QStringLiteral("dc = 10mm (obras decorrentes)"), &f.coverTolerance10mm,
        [this] { form_.setCoverTolerance10mm(true); }, 3795, 870, 3195, 255);
    option(
        "Option2", QStringLiteral("dc = 5mm (controle &rígido)"),
        QStringLiteral("dc = 5mm (controle rígido)"), &f.coverTolerance5mm,
        [this] { form_.setCoverTolerance5mm(true); }, 3795, 1170, 3195, 255);
}

// Places the results. Most of the boxes are bound to form_ like the inputs, so a run only has to
// write the form and refresh() shows it. The diameter boxes differ: their text is fixed, they are
// not in texts_, and only their colours and tooltips change, by form_.diameterHighlighted.
void MainWindow::buildResults() {
    FormState& f = form_;
    frame("Frame3", QStringLiteral("Área de AÇO (cm2)"), 3675, 1680, 2220, 2055);
    label(QStringLiteral("da barra"), 4560, 1920, 615, 225)->setAlignment(Qt::AlignCenter);
    label(QStringLiteral("total"), 5220, 1920, 615, 225)->setAlignment(Qt::AlignCenter);
    const char* rowNames[3] = {"Mínima", "Teórica", "Efetiva"};
    TextBox* perBar[3] = {&f.resultSteelMinimumPerBar, &f.resultSteelTheoreticalPerBar,
                          &f.resultSteelEffectivePerBar};
    TextBox* total[3] = {&f.resultSteelMinimum, &f.resultSteelTheoretical, &f.resultSteelEffective};
    const char* perBarNames[3] = {"Text12", "Text13", "Text14"};
    const char* totalNames[3] = {"Text9", "Text10", "Text11"};
    // The five arrays run in parallel and must keep one order: i = 1 is "Teórica", with Text13 for
    // one bar and Text10 for the total, at 2190 + 360 = 2550.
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
    QLineEdit* weight =
        resultBox("Text19", QStringLiteral("Aço (Kg)"), &f.resultSteelWeight, 5220, 3330, 615, 285);
    // A weight reaches 99 999,99 kg: the box keeps its place and size, and
    // its font steps down until the widest weight fits.
    fitFontToText(weight, formatFixed(99999.99, 2, num_));

    frame("Frame5", QStringLiteral("Bitola (mm)"), 3675, 3720, 2220, 1095);
    for (int i = 0; i < 8; ++i) {
        auto* e = new QLineEdit(QString::fromUtf8(kBitolas[i]), central_);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setFocusPolicy(Qt::ClickFocus);
        // Two rows of four: i = 5, the "25", is column 1 of the second row, at 3795 + 510 = 4305
        // and 4005 + 360 = 4365.
        twips::place(e, 3795 + 510 * (i % 4), 4005 + 360 * (i / 4), 465, 285);
        nameControl(e, QStringLiteral("Text7(%1)").arg(i),
                    QStringLiteral("Bitola %1 mm").arg(QString::fromUtf8(kBitolas[i])));
        text7_[i] = e;
    }

    frame("Frame4", QStringLiteral("Cobrimento (cm)"), 3675, 4800, 2220, 1095);
    label(QStringLiteral("Nominal"), 3795, 5085, 1035, 285);
    resultBox("Text25", QStringLiteral("Cobrimento nominal (cm)"), &f.resultNominalCover, 4920,
              5085, 855, 285);
    label(QStringLiteral("Efetivo"), 3795, 5445, 1035, 285);
    resultBox("Text26", QStringLiteral("Cobrimento efetivo (cm)"), &f.resultEffectiveCover, 4920,
              5445, 855, 285);

    frame("Frame11", QStringLiteral("Zonas de Solicitação"), 3675, 5880, 2220, 1455);
    label(QStringLiteral("Zona"), 3795, 6165, 1035, 285);
    resultBox("Text27", QStringLiteral("Zona"), &f.resultZone, 4920, 6165, 855, 285);
    label(QStringLiteral("\u03B2<sub>x</sub>"), 3795, 6525, 1035, 285)
        ->setAccessibleName(QStringLiteral("beta x"));
    resultBox("Text28", QStringLiteral("beta x"), &f.resultBetaX, 4920, 6525, 855, 285);
    label(QStringLiteral("Altura da L.N."), 3795, 6885, 1095, 285);
    resultBox("Text29", QStringLiteral("Altura da L.N. (cm)"), &f.resultNeutralAxisDepth, 4920,
              6885, 855, 285);

    frame("Frame12", QStringLiteral("Erros"), 3675, 7320, 2220, 765);
    // Kept in a member because showStaleness() gives this box the colour of the status, unlike the
    // other result boxes.
    text30_ = resultBox("Text30", QStringLiteral("Erros"), &f.status, 3795, 7620, 1980, 315);
    text30_->setAlignment(Qt::AlignCenter);
}

// Places the command buttons and the group that browses the alternatives. The handlers that
// calculate or change the alternative finish with finishRun(), which updates an open interaction
// diagram; the rest of the window is left to the handle() that button() puts around them.
void MainWindow::buildCommands() {
    button("Command8", QStringLiteral("Calcula &melhor solução"),
           QStringLiteral("Calcula melhor solução"), 9240, 120, 1695, 615, [this] {
               // A cancelled search skips finishRun(), so an open diagram is not told of a new
               // run.
               if (!searchBestArrangement(run_).cancelled) finishRun();
           });
    button("Command1", QStringLiteral("&Calcula"), QStringLiteral("Calcula"), 9240, 720, 1695, 660,
           [this] {
               calculate(run_);
               finishRun();
           });
    button("Command6", QStringLiteral("&Sai"), QStringLiteral("Sai"), 11040, 120, 735, 615,
           [this] { close(); });
    button("Command7", QStringLiteral("Valores &padrão"), QStringLiteral("Valores padrão"), 11040,
           720, 735, 660, [this] { loadDefaultValues(); });

    frame("Frame10", QStringLiteral("Opções"), 7200, 120, 1935, 1455);
    QLineEdit* t8 = resultBox("Text8", QStringLiteral("Solução em uso"), &form_.currentSolution,
                              7320, 480, 615, 285);
    t8->setAlignment(Qt::AlignCenter);
    // This button and the next two are kept in members because refresh() shows or hides them as
    // the form says.
    command10_ =
        button("Command10", "-", QStringLiteral("Solução anterior"), 8040, 480, 435, 285, [this] {
            showPreviousAlternative(run_);
            finishRun();
        });
    command9_ =
        button("Command9", "+", QStringLiteral("Próxima solução"), 8580, 480, 435, 285, [this] {
            showNextAlternative(run_);
            finishRun();
        });
    command11_ = button("Command11", QStringLiteral("&Outras soluções"),
                        QStringLiteral("Outras soluções"), 7320, 960, 1695, 375, [this] {
                            chooseAmongAlternatives(run_);
                            finishRun();
                        });
}

void MainWindow::buildDrawing() {
    label(QStringLiteral("Escala"), 9240, 1500, 555, 240, QStringLiteral("Label6"));
    textBox("Text6", QStringLiteral("Escala"), &form_.scale, KeyFilterKind::Decimal, 9840, 1485,
            735, 285);
    check(
        "Check2", QStringLiteral("Automático"), QStringLiteral("Escala automática"),
        &form_.automaticScale, [this](int v) { form_.setAutomaticScale(v); }, 10680, 1500, 1140,
        255);
    sketch_ = new SketchView(central_);
    twips::place(sketch_, kFrameLeft_twips, kFrameTop_twips, kFrameWidth_twips, kFrameHeight_twips);
    nameControl(sketch_, QStringLiteral("Shape4"), QStringLiteral("Desenho do pilar"));
    // The view gets the address of the sketch in state_, so after a run an update() is enough to
    // show the new drawing.
    sketch_->setSketch(&state_.drw.sketch);
    // This signal comes from the view and not from a button or menu entry, so it needs a handle()
    // of its own.
    sketch_->onDoubleClick = [this] { handle([this] { showLargeSketch(); }); };
    image1_ = new ColumnPicture(central_);
    twips::place(image1_, 6120, 1920, 5115, 5955);
    nameControl(image1_, QStringLiteral("Image1"), QStringLiteral("Pilar com Nd e Md"));
    // Above its siblings, so the sketch cannot hide it while it is shown; refresh() shows or hides
    // it by form_.columnPictureVisible.
    image1_->raise();
}

// ----------------------------------------------------------------- refresh

void MainWindow::refresh() {
    // Copies the form into the widgets, in this direction alone. While the flag is set handle()
    // returns at once, and the blockers below silence the widgets being written, so nothing set
    // here comes back as an action of the user.
    refreshing_ = true;
    for (const TextBinding& b : texts_) {
        const QSignalBlocker block(b.w);
        const QString t = qs(b.box->text);
        // Written only when it differs: setText() would move the cursor to the end and drop the
        // selection in the box the user is typing in.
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
        // A text that is not in the list gives -1, which empties the edit; the next line then puts
        // that text in, so a value brought by a file stays visible.
        b.w->setCurrentIndex(b.w->findText(t));
        if (b.w->currentText() != t) b.w->setEditText(t);
    }
    for (const CheckBinding& b : checks_) {
        const QSignalBlocker block(b.w);
        // The third state is allowed only while the value is 2. Left on, it would let the user's
        // clicks pass through the partly checked state.
        b.w->setTristate(b.box->value == 2);
        b.w->setCheckState(b.box->value == 1   ? Qt::Checked
                           : b.box->value == 2 ? Qt::PartiallyChecked
                                               : Qt::Unchecked);
        if (b.box != &form_.searchModeFlag) b.w->setEnabled(b.box->enabled);
    }
    for (const OptionBinding& b : options_) {
        const QSignalBlocker block(b.w);
        b.w->setChecked(b.box->value);
        b.w->setEnabled(b.box->enabled);
    }
    command17_->setEnabled(form_.estimateDPrimeEnabled);
    command9_->setVisible(form_.nextSolutionVisible);
    command10_->setVisible(form_.previousSolutionVisible);
    command11_->setVisible(form_.otherSolutionsVisible);
    const QColor normalText = palette().color(QPalette::Disabled, QPalette::WindowText);
    // The boxes that are not highlighted get their colours here, the highlighted ones in
    // showStaleness(), where the blue depends on the stale flag. Both loops are needed to colour
    // all eight.
    for (int i = 0; i < 8; ++i)
        if (!form_.diameterHighlighted[i]) setBase(text7_[i], Qt::white, normalText);
    image1_->setVisible(form_.columnPictureVisible);
    // Depends on lastRun_, so keepLastRun() has to come first, as it does in handle(); otherwise
    // the entries would be one action behind.
    for (QAction* a : resultActions_) a->setEnabled(lastRun_.has_value());
    sketch_->update();
    // Not a plain update(): a run can change the extent of the drawing, and a view that is still
    // fitting has to fit it again.
    if (largeSketch_) largeSketch_->view()->sketchChanged();
    showStaleness();
    // After the visibility and enabled states above, since they decide which buttons hold their
    // access keys.
    settleAccessKeys();
    if (otherValuesDialog_) otherValuesDialog_->refresh();
    if (secondOrderDialog_) secondOrderDialog_->refresh();
    if (combinationsDialog_) combinationsDialog_->refresh();
    // Every item of "Resultados" shows the arrangement of a run.
    diagramAction_->setEnabled(state_.check.done);
    if (interactionDiagramDialog_) interactionDiagramDialog_->setOutOfDate(resultsStale_);
    refreshing_ = false;
}

// Two controls on one access key make the key move the focus between them
// and run neither. The menus and the command buttons shown win their key
// and run at once; an option or check button keeps its own key only while
// no menu or shown button has it ("&Outras soluções" is often hidden, and
// Alt+O then selects "dc = 10mm (&obras decorrentes)").
void MainWindow::settleAccessKeys() {
    QList<QKeySequence> taken;
    for (QAction* m : menuBar()->actions()) taken << QKeySequence::mnemonic(m->text());
    // isVisibleTo() asks whether the button would show once the window does. isVisible() would be
    // false for all of them in the refresh() that the constructor makes before the window is
    // shown.
    for (QPushButton* b : central_->findChildren<QPushButton*>())
        if (b->isVisibleTo(this) && b->isEnabled()) taken << QKeySequence::mnemonic(b->text());
    for (QAbstractButton* b : central_->findChildren<QAbstractButton*>()) {
        // Push buttons are abstract buttons too, so they turn up again here; they keep the key
        // their caption gives them.
        if (qobject_cast<QPushButton*>(b)) continue;
        // Read from the caption each time and not from shortcut(), which may have been emptied
        // before: an option gets its key back as soon as the button that held it is hidden.
        const QKeySequence own = QKeySequence::mnemonic(b->text());
        const QKeySequence key = taken.contains(own) ? QKeySequence() : own;
        if (b->shortcut() != key) b->setShortcut(key);
    }
}

// Stale results stay readable and copyable, in grey, and say why.
void MainWindow::showStaleness() {
    const QString tip =
        resultsStale_ ? QStringLiteral("Resultados desatualizados — clique em Calcula") : QString();
    const QColor normalText = palette().color(QPalette::Active, QPalette::Text);
    const QColor grey(150, 150, 150);
    for (QLineEdit* e : resultBoxes_) {
        QPalette p = e->palette();
        // The disabled group is left out, so a disabled result box keeps the look the theme gives
        // it.
        for (auto g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::Text, resultsStale_ ? grey : normalText);
        e->setPalette(p);
        e->setToolTip(tip);
    }
    // The status colour halfway to the grey of a disabled box: "erro" stays
    // reddish, "Ok" greys.
    const QColor status = colourFromValue(form_.statusBackColour);
    // For example a status colour of 255, 0, 0 gives (255 + 224) / 2 = 239 and (0 + 224) / 2 =
    // 112, so 239, 112, 112: paler, but still red.
    const QColor dimmed((status.red() + 224) / 2, (status.green() + 224) / 2,
                        (status.blue() + 224) / 2);
    // After the loop over resultBoxes_, which includes this box and also sets its text colour; the
    // other way round the black of the status would be overwritten.
    setBase(text30_, resultsStale_ ? dimmed : status, resultsStale_ ? grey : QColor(Qt::black));
    for (int i = 0; i < 8; ++i)
        if (form_.diameterHighlighted[i]) {
            setBase(text7_[i], resultsStale_ ? QColor(150, 150, 215) : QColor(0, 0, 192),
                    Qt::white);
            text7_[i]->setToolTip(tip);
        } else {
            text7_[i]->setToolTip(QString());
        }
    sketch_->setStale(resultsStale_);
    if (interactionDiagramDialog_) interactionDiagramDialog_->setOutOfDate(resultsStale_);
    sketch_->setToolTip(tip);
    if (largeSketch_) {
        largeSketch_->view()->setStale(resultsStale_);
        largeSketch_->view()->setToolTip(tip);
    }
}

// Does its work once: results already stale are left alone, and an empty status means that there
// are no results to mark.
void MainWindow::markResultsStale() {
    if (resultsStale_ || form_.status.text.empty()) return;
    resultsStale_ = true;
    showStaleness();
}

// Settles the stale flag after an action; runsBefore is the run count from before it. If the count
// has moved, the results belong to the inputs as they are now, whose fingerprint becomes
// runInputs_. Otherwise a fingerprint unlike runInputs_ makes the results stale. They stay stale
// until a run or until they are emptied, even if the old value is typed back: 40 changed to 45 and
// then to 40 again still asks for "&Calcula".
void MainWindow::noteChanges(unsigned long runsBefore) {
    if (state_.run.normalRuns != runsBefore) {
        resultsStale_ = false;
        runInputs_ = calculationFingerprint();
    } else if (!resultsStale_ && calculationFingerprint() != runInputs_) {
        markResultsStale();
    }
    // A load empties the results: nothing is left to be stale.
    if (form_.status.text.empty()) resultsStale_ = false;
    updateTitle();
}

// ---------------------------------------------------------------- handlers

// A handler that changed an input without a run (a combo, a check or option
// box, a file loaded, a dialog) leaves the results out of date.
void MainWindow::handle(const std::function<void()>& f) {
    // Stops what a widget may still send while refresh() is writing it, which would otherwise
    // change the form halfway through the copying.
    if (refreshing_) return;
    // Emptied before the action, because keepLastRun() stores this log with the run and it should
    // hold the dialogs of this action alone.
    recorder_.clear();
    // Taken before the action: noteChanges() can tell only from a moved count that a run took
    // place.
    const unsigned long runsBefore = state_.run.normalRuns;
    f();
    // "Usar este Md" answered after a run: the moment into the Md box and
    // "&Calcula" again, which asks nothing more once the moment passes.
    while (state_.secondOrder.useOffered && useRequiredMoment(state_, form_)) calculate(run_);
    // This and noteChanges() come before refresh(), which enables the documents by lastRun_ and
    // colours the results by resultsStale_.
    keepLastRun();
    noteChanges(runsBefore);
    refresh();
}

// After a handler: a run that drew an arrangement becomes the last run, with
// the dialogs of the handler; one that stopped before, or results cleared
// without a run, leave nothing to report.
void MainWindow::keepLastRun() {
    // lastRunSerial_ is the count of the run last looked at, not of the one kept: a run without an
    // arrangement updates it too, so the next action without a run does not take it for a new one.
    // What is kept is a copy, so later typing and later runs do not alter the figures of its
    // documents.
    if (state_.run.normalRuns != lastRunSerial_) {
        lastRunSerial_ = state_.run.normalRuns;
        if (state_.run.ArrangementShown)
            lastRun_ = LastRun{state_, form_, recorder_.log, inputFile_};
        else
            lastRun_.reset();
    } else if (!state_.run.ArrangementShown) {
        lastRun_.reset();
    }
}

// The documents are out of date exactly when the window shows its results
// as stale.
bool MainWindow::resultsOutdated() const {
    // Without a kept run there is no document to be out of date, and the answer is false.
    return lastRun_ && resultsStale_;
}

// Calculates and updates an open diagram. It neither keeps the run nor refreshes the widgets; the
// callers in this file are reached through handle(), which does both afterwards.
void MainWindow::run() {
    runCalculation(run_);
    finishRun();
}

// The diagram is not modal and can stay open during a run, so it has to be told of the new
// results. The false given here lasts until the refresh() that ends the action, which sets the
// mark again from the settled flag.
void MainWindow::finishRun() {
    if (interactionDiagramDialog_) {
        interactionDiagramDialog_->showRun();
        interactionDiagramDialog_->setOutOfDate(false);
    }
}

// Bar counts: "-" stops at 2, without a run.
void MainWindow::stepCount(TextBox& box, int delta) {
    const double n = localeNumber(box.text, num_);
    // From 3 a "-" gives 2 and calculates; at 2 it does nothing, not even a run. "+" has no limit
    // here.
    if (delta < 0 && !(n > 2)) return;
    box.text = formatGeneral(n + delta, num_);
    run();
}

// Writes the field moved by one step and calculates: 20 with a step of 5 becomes 25 for a sign of
// +1 and 15 for -1. The new value goes into the form; the box shows it after the refresh() that
// ends the action.
void MainWindow::stepDimension(TextBox& box, const TextBox& step, int sign) {
    const double v = localeNumber(box.text, num_) + sign * readNumber(step.text);
    box.text = formatGeneral(v, num_);
    run();
}

// Loads the default values without calculating. It does not use handle(), so it settles the saved
// state, the stale flag and the widgets itself at the end. A missing file is no error and merely
// clears the results, while one that cannot be used is reported. inputFile_ gets the name only
// when the load succeeded, since that name goes into the documents.
void MainWindow::loadDefaultFile() {
    state_.InputFileName = kDefaultInputFile;
    const FileResult res = loadInputFile(run_);
    if (res.ok) inputFile_ = kDefaultInputFile;
    if (!res.ok) {
        // The window then looks as after a load of the initial values.
        if (res.missing)
            clearResults(run_);
        else
            dialogs_.showMessage(res.message, "");
    }
    // Default values have no file of their own, so the title shows no name and a later save asks
    // for one.
    currentFile_.clear();
    inputsSaved();
    noteChanges(state_.run.normalRuns);
    refresh();
}

// A locked box that the run writes itself (the scale when automatic, d'
// when it follows the cover) holds a result, not an input: a run alone
// changes no input.
std::string MainWindow::inputsFingerprint() const {
    // Two sets of inputs count as equal when their input files would read the same. With neither
    // value automatic the form can be used as it is, without a copy.
    if (form_.automaticScale.value != 1 && form_.automaticDPrime.value != 1)
        return inputFileLines(form_);
    // The texts are cleared in a copy, because the live form still has to show what the run wrote.
    FormState f = form_;
    if (f.automaticScale.value == 1) f.scale.text.clear();
    if (f.automaticDPrime.value == 1) f.dPrime.text.clear();
    return inputFileLines(f);
}

// The identification and the options of "Lista de ferros" are kept with the
// inputs but are read when a document is made: they change no result.
std::string MainWindow::calculationFingerprint() const {
    FormState f = form_;
    if (f.automaticScale.value == 1) f.scale.text.clear();
    if (f.automaticDPrime.value == 1) f.dPrime.text.clear();
    // These two are left out here but not in inputsFingerprint(): a new identification puts a star
    // in the title, yet the results stay current.
    f.identification = IdentificationForm{};
    f.barList = BarListForm{};
    return inputFileLines(f);
}

// Compares contents and does not count edits: 40 changed to 45 and back to 40 leaves nothing to
// save.
bool MainWindow::inputsModified() const {
    return inputsFingerprint() != savedInputs_;
}

// Whatever the form holds at this moment counts as saved, so it is called after the form has its
// final contents and, when saving, after the write has succeeded.
void MainWindow::inputsSaved() {
    savedInputs_ = inputsFingerprint();
    updateTitle();
}

// "Ortelan Zureva — pilar P1.txt *": the inputs' file, and a star while the
// inputs are not saved.
void MainWindow::updateTitle() {
    QString title = QStringLiteral("Ortelan Zureva");
    if (!currentFile_.isEmpty())
        title += QStringLiteral(" — ") + QFileInfo(currentFile_).fileName();
    if (inputsModified()) title += QStringLiteral(" *");
    if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (settleUnsavedInputs())
        e->accept();
    else
        e->ignore();
}

// True tells the caller that it may replace or drop the inputs: nothing was unsaved, they were
// saved, or the user gave them up. False comes from a cancel, and also from a save that failed or
// whose file dialog was cancelled, so a failed write cannot lose the inputs on closing or opening.
bool MainWindow::settleUnsavedInputs() {
    if (!inputsModified()) return true;
    const std::string file =
        currentFile_.isEmpty() ? std::string() : us(QFileInfo(currentFile_).fileName());
    switch (dialogs_.askSaveChanges(file)) {
    case SaveChangesAnswer::Save:
        return saveInputs();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

// The name travels to saveInputFile() in state_, which is part of run_. A failure is reported
// here, so callers only have to stop. Marking the inputs as saved and remembering the file is left
// to them, because a copy written as the default values does neither when the inputs have a file
// of their own.
bool MainWindow::writeInputs(const std::string& name) {
    state_.InputFileName = name;
    const FileResult res = saveInputFile(run_);
    if (!res.ok) dialogs_.showMessage(res.message, "");
    return res.ok;
}

void MainWindow::rememberFile(const QString& name) {
    // Made absolute, so the name still leads to the file if the current folder changes.
    currentFile_ = QFileInfo(name).absoluteFilePath();
    recent_->add(currentFile_);
    rebuildRecentMenu();
}

// Writes to the file the inputs belong to, or asks for a name when they have none. Two names are
// kept apart: currentFile_ is where this writes, inputFile_ is what the documents of the next run
// name. After default values have been loaded the first is empty while the second can be set. Both
// change only after a write that succeeded.
bool MainWindow::saveInputs() {
    if (currentFile_.isEmpty()) return saveInputsAs();
    if (!writeInputs(us(currentFile_))) return false;
    inputFile_ = us(currentFile_);
    inputsSaved();
    return true;
}

// A name without extension gets ".txt", or the file dialog, which shows
// "*.txt", would hide the file it just saved.
bool MainWindow::saveInputsAs() {
    // A save can be asked for in the middle of an action, so the widgets are brought up to date
    // before the file dialog opens over them.
    refresh();
    QString name = chooseFile ? chooseFile(true) : QString();
    if (name.isEmpty()) return false;
    // "pilar" and "pilar." both become "pilar.txt"; "pilar.dat" has an extension and stays.
    if (QFileInfo(name).suffix().isEmpty())
        name += name.endsWith(QLatin1Char('.')) ? QStringLiteral("txt") : QStringLiteral(".txt");
    if (!writeInputs(us(name))) return false;
    inputFile_ = us(name);
    rememberFile(name);
    inputsSaved();
    return true;
}

// Reads the file before it asks about unsaved inputs, so that a file that cannot be used costs the
// user no question, and changes the form only when both steps have passed. False means that
// nothing was loaded. It does not calculate; the callers do that.
bool MainWindow::openInputFile(const QString& name) {
    InputValues values;
    const FileResult res = readInputValues(us(name), values);
    if (!res.ok) {
        dialogs_.showMessage(res.message, "");
        // Only a file that is no longer there leaves the list. One that exists but is refused
        // keeps its entry.
        if (res.missing && recent_->files().contains(QFileInfo(name).absoluteFilePath())) {
            recent_->remove(name);
            rebuildRecentMenu();
        }
        return false;
    }
    if (!settleUnsavedInputs()) return false;
    // Set after the question above, since saving the old inputs there puts their file's name into
    // the same field.
    state_.InputFileName = us(name);
    applyInputValues(run_, values);
    inputFile_ = us(name);
    rememberFile(name);
    inputsSaved();
    return true;
}

// Asks for a file to open or to save; an empty answer means that the dialog was cancelled. It
// starts in the folder of the current file, and for a save it offers the present name.
QString MainWindow::platformFileDialog(bool save) {
    QFileDialog d(this, save ? QStringLiteral("Salvar como") : QStringLiteral("Abrir"));
    // Linux names are case-sensitive: offer *.txt beside *.TXT. The filter
    // keeps the program's own text.
    d.setNameFilter(QStringLiteral("Text files (*.TXT *.txt)"));
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // With the suffix added inside the dialog, its question about overwriting is asked for
    // "pilar.txt" and not for "pilar".
    if (save) d.setDefaultSuffix(QStringLiteral("txt"));
    if (!currentFile_.isEmpty()) {
        d.setDirectory(QFileInfo(currentFile_).absolutePath());
        if (save) d.selectFile(QFileInfo(currentFile_).fileName());
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().first();
}

// A file that cannot be read, or is refused, is reported and changes
// nothing; a cancelled file dialog still recalculates the current inputs.
void MainWindow::openFile() {
    refresh();
    const QString name = chooseFile ? chooseFile(false) : QString();
    // An empty name goes on to the run; a file that failed, or one given up at the question about
    // unsaved inputs, ends the action here.
    if (!name.isEmpty() && !openInputFile(name)) return;
    run();
}

// As "&Abrir arquivo..." with that file chosen.
void MainWindow::openRecentFile(const QString& name) {
    if (openInputFile(name)) run();
}

// "Padrão.txt" of the current folder, the only place it is read from; when
// it is missing the program's own initial values are offered instead. The
// default values belong to no file: "Sal&var" then asks for a name.
void MainWindow::loadDefaultValues() {
    InputValues values;
    const FileResult res = readInputValues(kDefaultInputFile, values);
    // Tested before ok, because a missing file is not ok either and would otherwise be reported as
    // an error instead of leading to the offer.
    if (res.missing) {
        if (!dialogs_.askRestoreInitialValues(std::filesystem::current_path().string())) return;
        if (!settleUnsavedInputs()) return;
        restoreInitialValues(run_);
    } else if (!res.ok) {
        dialogs_.showMessage(res.message, "");
        return;
    } else {
        // Asked as late as possible: the values are already read, and a cancel here leaves the
        // form untouched.
        if (!settleUnsavedInputs()) return;
        state_.InputFileName = kDefaultInputFile;
        applyInputValues(run_, values);
    }
    currentFile_.clear();
    inputsSaved();
}

// A failure has been reported by then and the star stays in the title, so the answer is not needed
// here; settleUnsavedInputs() is the caller that uses it.
void MainWindow::save() {
    saveInputs();
}

void MainWindow::saveAs() {
    saveInputsAs();
}

// The default values are the inputs' home only while they have no file of
// their own: saved to "Padrão.txt", inputs opened from "pilar.txt" are still
// unsaved in "pilar.txt".
// Nor does the report of the next run name "Padrão.txt" for them.
void MainWindow::saveAsDefault() {
    // The write stands first, so the file is written in either case; the second test only decides
    // whether it now counts as the place of these inputs.
    if (!writeInputs(kDefaultInputFile) || !currentFile_.isEmpty()) return;
    inputFile_ = kDefaultInputFile;
    inputsSaved();
}

void MainWindow::showAbout() {
    refresh();
    aboutDialog()->exec();
}

// Made on first use and kept for later calls; as a child of the window it is deleted with it. The
// dialog getters below work the same way, so their members stay null until the dialog is first
// asked for, and refresh() tests for that.
HelpWindow* MainWindow::helpWindow() {
    if (!helpWindow_) helpWindow_ = new HelpWindow(this);
    return helpWindow_;
}

void MainWindow::showHelp() {
    helpWindow()->present();
}

// A values file named on the command line (the desktop entry's %f) opens as
// "&Abrir arquivo..." opens it: read, loaded and calculated; one that cannot
// be read is reported and the default values stay.
void MainWindow::openFromCommandLine(const QString& name) {
    // This call does not start from a widget, so it enters handle() itself; otherwise the run
    // would not be kept and the widgets would not be refreshed.
    handle([&] {
        if (openInputFile(name)) run();
    });
}

void MainWindow::showOtherValues() {
    refresh();
    otherValuesDialog()->refresh();
    // Modal: the handle() around this call goes on when the dialog closes, and then finds whatever
    // was changed in it.
    otherValuesDialog()->exec();
}

void MainWindow::showSecondOrder() {
    refresh();
    SecondOrderDialog* d = secondOrderDialog();
    d->refresh();
    // show() returns at once, so the action ends while the dialog is still open. What is done in
    // it later comes back through the callback that secondOrderDialog() sets. raise() and
    // activateWindow() bring forward a dialog that was already open behind another window.
    d->show();
    d->raise();
    d->activateWindow();
}

void MainWindow::showCombinations() {
    refresh();
    CombinationsDialog* d = combinationsDialog();
    d->refresh();
    d->show();
    d->raise();
    d->activateWindow();
}

// Not modal: the large drawing stays open beside the window and follows
// every run.
void MainWindow::showLargeSketch() {
    if (!largeSketch_) {
        largeSketch_ = new LargeSketchWindow(&state_.drw.sketch, this);
        // The flag may have been set before this window existed, so the new view has to be told of
        // it now.
        showStaleness();
    }
    largeSketch_->present();
}

void MainWindow::showDPrimeEstimate() {
    refresh();
    dPrimeEstimateDialog()->exec();
}

void MainWindow::showInteractionDiagram() {
    // The diagram needs a completed check; refresh() disables the menu entry by the same flag.
    if (!state_.check.done) return;
    InteractionDiagramDialog* d = interactionDiagramDialog();
    // On each showing, since the dialog is kept and may have been closed during the runs made
    // since.
    d->showRun();
    d->setOutOfDate(resultsStale_);
    d->show();
    d->raise();
    d->activateWindow();
}

DPrimeEstimateDialog* MainWindow::dPrimeEstimateDialog() {
    if (!dPrimeEstimateDialog_)
        dPrimeEstimateDialog_ = new DPrimeEstimateDialog(state_, form_, num_, this);
    return dPrimeEstimateDialog_;
}

AboutDialog* MainWindow::aboutDialog() {
    if (!aboutDialog_) aboutDialog_ = new AboutDialog(this);
    return aboutDialog_;
}

SecondOrderDialog* MainWindow::secondOrderDialog() {
    if (!secondOrderDialog_) {
        secondOrderDialog_ = new SecondOrderDialog(
            state_, form_, num_, [this] { dialogs_.beep(); }, this);
        // The dialog stays open after the action that showed it, so its calculation enters through
        // handle() like one started from the main window.
        secondOrderDialog_->calculate = [this] { handle([this] { calculate(run_); }); };
    }
    return secondOrderDialog_;
}

CombinationsDialog* MainWindow::combinationsDialog() {
    if (!combinationsDialog_) {
        combinationsDialog_ = new CombinationsDialog(
            form_, [this] { dialogs_.beep(); }, this);
        // The dialog was given the form and does the edit itself. An empty action is enough to
        // make handle() settle the stale flag, the title and the widgets.
        combinationsDialog_->edited = [this] { handle([] {}); };
        combinationsDialog_->message = [this](const std::string& text) {
            dialogs_.showMessage(text, "");
        };
    }
    return combinationsDialog_;
}

InteractionDiagramDialog* MainWindow::interactionDiagramDialog() {
    if (!interactionDiagramDialog_)
        interactionDiagramDialog_ = new InteractionDiagramDialog(state_, num_, this);
    return interactionDiagramDialog_;
}

OtherValuesDialog* MainWindow::otherValuesDialog() {
    if (!otherValuesDialog_) otherValuesDialog_ = new OtherValuesDialog(state_, form_, this);
    return otherValuesDialog_;
}

// ------------------------------------------------------------ results menu

QString MainWindow::platformOutputDialog(const QString& title, const QStringList& filters,
                                         QString& selectedFilter) {
    // Qt wants the filters as one text separated by ";;". The one the user picks comes back
    // through selectedFilter, where formatOf() looks for the extension of a name typed without
    // one.
    return QFileDialog::getSaveFileName(this, title, QString(), filters.join(QStringLiteral(";;")),
                                        &selectedFilter);
}

void MainWindow::setReportPrinter(std::unique_ptr<ReportPrinter> printer) {
    // Takes ownership and deletes the printer held before. With a null printer printMemorial()
    // does nothing.
    printer_ = std::move(printer);
}

MemorialDocument MainWindow::memorialOfLastRun() const {
    // Needs a kept run; the callers test lastRun_ first. The state, the form, the dialogs and the
    // input file's name are those of that run. The signatory, the identification, the date, the
    // schedule options and the mark for outdated results are taken as they are when the document
    // is made, so correcting a name needs no new calculation.
    const LastRun& l = *lastRun_;
    MemorialInput in(l.state, l.form, l.log);
    // The engineer in charge from the settings; the column as identified now.
    in.id = signatoryFromSettings();
    in.id.obra = form_.identification.obra;
    in.id.pilar = form_.identification.pilar;
    in.id.pavimento = form_.identification.pavimento;
    in.id.art = form_.identification.art;
    in.inputFileName = l.inputFile;
    in.dateTime = us(now().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    in.outdated = resultsOutdated();
    in.num = num_;
    in.check = independentCheckValuesOf(l.state);
    in.secondOrder = secondOrderValuesOf(l.state, l.form, num_);
    in.schedule = scheduleOptionsOf(form_.barList);
    return buildMemorial(in);
}

namespace {
// The extension of a chosen name, or the filter's when the name has none
// of the offered ones; the name gets that extension.
QString formatOf(QString& name, const QStringList& extensions, const QString& filter) {
    // Compared in lower case: "P1.PDF" is a pdf and keeps its name. "P1" with the filter "SVG
    // (*.svg)" becomes "P1.svg", and "P1.v2", whose ending is not on offer, becomes "P1.v2.svg".
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (extensions.contains(suffix)) return suffix;
    for (const QString& e : extensions)
        if (filter.contains("*." + e)) {
            name += "." + e;
            return e;
        }
    // The filter names none of the extensions, for instance because it is empty: the first one on
    // offer decides.
    name += "." + extensions.front();
    return extensions.front();
}
} // namespace

void MainWindow::saveMemorial() {
    if (!lastRun_) return;
    refresh();
    QString filter = QStringLiteral("PDF (*.pdf)");
    QString name = chooseOutputFile(QStringLiteral("Salvar memorial de cálculo"), {filter}, filter);
    if (name.isEmpty()) return;
    formatOf(name, {QStringLiteral("pdf")}, filter);
    const MemorialDocument doc = memorialOfLastRun();
    QByteArray bytes;
    std::string error;
    // The report is rendered into bytes first, and the file is written only when that succeeded.
    // Whichever step fails leaves its reason in error.
    if (!renderMemorialPdf(doc, lastRun_->state, num_, us(name), bytes, error) ||
        !writePaintedFile(bytes, us(name), error))
        dialogs_.showMessage(error, "");
}

void MainWindow::printMemorial() {
    if (!lastRun_ || !printer_) return;
    refresh();
    const MemorialDocument doc = memorialOfLastRun();
    // The same run that the document was built from, so that what is painted from the state agrees
    // with the text.
    const DesignState& state = lastRun_->state;
    // The printer supplies the device and calls back to have the report painted on it. The lambda
    // holds doc and state by reference, so print() must finish painting before it returns.
    const auto outcome = printer_->print(
        this, [&](QPagedPaintDevice& device) { return paintMemorial(device, doc, state, num_); });
    if (outcome == ReportPrinter::Outcome::Failed)
        dialogs_.showMessage("Não foi possível imprimir o memorial de cálculo.", "");
}

void MainWindow::exportDrawing() {
    if (!lastRun_) return;
    refresh();
    const QStringList filters{QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
                              QStringLiteral("PNG (*.png)"), QStringLiteral("DXF (*.dxf)")};
    // Goes in as the filter shown first and comes back as the one the user picked.
    QString filter = filters.front();
    QString name = chooseOutputFile(QStringLiteral("Exportar desenho"), filters, filter);
    if (name.isEmpty()) return;
    const QString format = formatOf(name, {"pdf", "svg", "png", "dxf"}, filter);
    // After formatOf(), which may have added the extension to the name.
    const std::string path = us(name);
    // The drawing for a plot scale, the last one asked kept for the next.
    if (!chooseDrawingScale(format == "png", drawingScale_, drawingDpi_)) return;
    CadSheetOptions sheet;
    sheet.scale = drawingScale_;
    sheet.pilar = form_.identification.pilar;
    sheet.schedule = scheduleOptionsOf(form_.barList);
    // kComma and not num_: the exported drawing has decimal commas whatever the number style of
    // the system. The figures come from the kept run, while the column's name and the schedule
    // options are the present ones.
    CadDrawing d = columnCadDrawing(lastRun_->state, kComma, sheet);
    if (resultsOutdated()) addCadNote(d, kOutdatedMark);
    std::string error;
    bool ok = false;
    // The DXF is written straight from its text; the other formats are rendered into bytes first
    // and written only if that worked. Both ways leave ok and error for the one message at the
    // end.
    if (format == "dxf") {
        const WriteResult w = writeFileSafely(path, dxfOf(d));
        ok = w.ok;
        error = w.message;
    } else {
        const DrawingFormat f = format == "svg"   ? DrawingFormat::Svg
                                : format == "png" ? DrawingFormat::Png
                                                  : DrawingFormat::Pdf;
        DrawingPictureOptions picture;
        picture.dpi = drawingDpi_;
        QByteArray bytes;
        ok = renderCadDrawing(d, f, picture, path, bytes, error) &&
             writePaintedFile(bytes, path, error);
    }
    if (!ok) dialogs_.showMessage(error, "");
}

void MainWindow::showBarSchedule() {
    if (!lastRun_) return;
    refresh();
    // Gets the state of the kept run and not the live one, so the schedule agrees with the report
    // and the exported drawing.
    barScheduleDialog()->show(lastRun_->state, num_, resultsOutdated());
    barScheduleDialog()->exec();
}

void MainWindow::showIdentification() {
    refresh();
    identificationDialog()->refresh();
    identificationDialog()->exec();
}

BarScheduleDialog* MainWindow::barScheduleDialog() {
    // The options come from form_.barList, which the report and the exported drawing read as well.
    if (!barScheduleDialog_) barScheduleDialog_ = new BarScheduleDialog(form_.barList, this);
    return barScheduleDialog_;
}

IdentificationDialog* MainWindow::identificationDialog() {
    if (!identificationDialog_) {
        identificationDialog_ = new IdentificationDialog(form_, this);
        identificationDialog_->refuse = [this](const std::string& why) {
            dialogs_.showMessage(why, "");
        };
    }
    return identificationDialog_;
}
