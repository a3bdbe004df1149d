/*
 * Draws the N-M and Mx-My diagrams of the last run and lists its load combinations. The dialog
 * owns the diagram models and its views hold only pointers to them, so showRun() rebuilds the
 * models in place and then asks for a repaint. The design state is held by reference and must
 * outlive the window. Whether the results are stale is told from outside through setOutOfDate().
 */
#include "ui/InteractionDiagramDialog.h"

#include "model/Vocabulary.h"
#include "ui/Twips.h"
#include "ui/paint/PaintInteractionDiagram.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

InteractionDiagramView::InteractionDiagramView(QWidget* parent) : QWidget(parent) {
    // Qt then does not erase the background before a paint, so the painter has to cover the whole
    // rectangle or old pixels would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps the pointer, not a copy: the diagram must live as long as the view shows it. If its
// contents change later in place, the owner has to call update() itself.
void InteractionDiagramView::setDiagram(const InteractionDiagram* diagram) {
    diagram_ = diagram;
    update();
}

// The preferred size is that of the diagram files, so the window opens with the picture at the
// proportions it is exported in.
QSize InteractionDiagramView::sizeHint() const {
    return {int(kDiagramFileWidth_px), int(kDiagramFileHeight_px)};
}

QSize InteractionDiagramView::minimumSizeHint() const {
    return {int(kDiagramMinWidth_px), int(kDiagramMinHeight_px)};
}

void InteractionDiagramView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // With no diagram set, a default-constructed one is painted, so that the opaque widget is
    // still drawn. Being static, it is built once and shared by the views.
    static const InteractionDiagram empty;
    paintInteractionDiagram(p, diagram_ ? *diagram_ : empty, QRectF(rect()));
}

InteractionDiagramDialog::InteractionDiagramDialog(const DesignState& s, NumberStyle num,
                                                   QWidget* parent)
    : QDialog(parent), s_(s), num_(num) {
    setWindowTitle(QStringLiteral("Diagrama de interação"));
    setFont(programFont());
    setModal(false);
    setSizeGripEnabled(true);

    outOfDate_ = new QLabel(
        QStringLiteral("Os dados foram alterados depois do último cálculo: o diagrama e os "
                       "resultados estão desatualizados. Calcule de novo para atualizá-los."),
        this);
    outOfDate_->setWordWrap(true);
    outOfDate_->setTextFormat(Qt::PlainText);
    QFont bold = programFont();
    bold.setBold(true);
    outOfDate_->setFont(bold);
    outOfDate_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; background: #fff4d6; "
                                             "border: 1px solid #d8b25a; padding: 4px; }"));
    nameControl(outOfDate_, QStringLiteral("Label1"), outOfDate_->text());
    // Hidden until setOutOfDate(true); a hidden widget takes no room in the layout, so the tabs
    // get its height.
    outOfDate_->hide();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("DirectionTabs"));
    view_ = new InteractionDiagramView(tabs_);
    nameControl(view_, QStringLiteral("Picture1"), QStringLiteral("Diagrama de interação"));
    // The address stays valid across runs because showRun() assigns to the member instead of
    // replacing the object.
    view_->setDiagram(&diagram_);
    baseView_ = new InteractionDiagramView(tabs_);
    nameControl(baseView_, QStringLiteral("Picture2"),
                QStringLiteral("Diagrama de interação na direção da Base"));
    baseView_->setDiagram(&baseDiagram_);
    tabs_->addTab(view_, QStringLiteral("Direção da &Altura (plano de flexão)"));
    tabs_->addTab(baseView_, QStringLiteral("Direção da &Base"));
    // Oblique bending: the Mx-My diagram over the table of the combinations.
    auto* oblique = new QWidget(tabs_);
    momentView_ = new InteractionDiagramView(oblique);
    nameControl(momentView_, QStringLiteral("Picture3"),
                QStringLiteral("Diagrama de interação Mx–My"));
    momentView_->setDiagram(&momentDiagram_.picture);
    governing_ = new QLabel(oblique);
    governing_->setTextFormat(Qt::PlainText);
    QFont large = programFont();
    large.setBold(true);
    // A 10 point program font becomes 13 points here, so the governing combination stands out from
    // the table below it.
    large.setPointSizeF(large.pointSizeF() * 1.3);
    governing_->setFont(large);
    nameControl(governing_, QStringLiteral("Label2"), QStringLiteral("Combinação que governa"));
    table_ = new QTableWidget(oblique);
    nameControl(table_, QStringLiteral("Grid1"),
                QStringLiteral("Combinações de cálculo e aproveitamento de cada ponto"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->setVisible(false);
    table_->setMinimumHeight(120);
    // The button at the corner of the headers selects every row.
    for (QAbstractButton* b : table_->findChildren<QAbstractButton*>())
        nameControl(b, QStringLiteral("Grid1Corner"),
                    QStringLiteral("Selecionar todas as combinações"));
    auto* obliqueLayout = new QVBoxLayout(oblique);
    obliqueLayout->setContentsMargins(0, 0, 0, 0);
    // The picture and the table share the height 3 to 1 where their minimum sizes allow it: 800
    // pixels give 600 and 200. The line between them keeps its own height.
    obliqueLayout->addWidget(momentView_, 3);
    obliqueLayout->addWidget(governing_);
    obliqueLayout->addWidget(table_, 1);
    tabs_->addTab(oblique, QStringLiteral("Flexão &oblíqua (Mx–My)"));
    // The tab bar's own scroll buttons are named as every control is.
    for (QToolButton* b : tabs_->tabBar()->findChildren<QToolButton*>())
        nameControl(b, b->objectName(),
                    b->objectName().contains(QStringLiteral("Left"))
                        ? QStringLiteral("Aba anterior")
                        : QStringLiteral("Próxima aba"));

    close_ = new QPushButton(QStringLiteral("Fechar"), this);
    nameControl(close_, QStringLiteral("Command1"), QStringLiteral("Fechar"));
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outOfDate_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    // Last, because it writes to the views, the table and the label, which must all exist by then.
    showRun();
}

// To be called after each run, since nothing here watches the design state. It does not touch the
// out-of-date notice, so the caller clears that with setOutOfDate(false).
void InteractionDiagramDialog::showRun() {
    diagram_ = interactionDiagramOf(s_, num_);
    baseDiagram_ = interactionDiagramOf(s_, num_, DesignDirection::Base);
    // A screen reader reads the verdict with the picture's name.
    const auto name = [](const InteractionDiagram& d, const QString& what) {
        // Without a diagram the message takes the place of the name, so the reason is read out
        // instead of a title for an empty picture.
        return d.available ? QStringLiteral("%1: %2").arg(what, QString::fromStdString(d.verdict))
                           : QString::fromStdString(d.message);
    };
    view_->setAccessibleName(name(diagram_, QStringLiteral("Diagrama de interação")));
    baseView_->setAccessibleName(
        name(baseDiagram_, QStringLiteral("Diagrama de interação na direção da Base")));
    // The views hold the same pointers as before and cannot notice the new contents, so each one
    // is told to repaint.
    view_->update();
    baseView_->update();

    momentDiagram_ = momentDiagramOfRun(s_, num_);
    momentView_->setAccessibleName(
        name(momentDiagram_.picture, QStringLiteral("Diagrama de interação Mx–My")));
    momentView_->update();
    TableUnits units;
    // The units of the check are used where it has them; an empty one keeps the default of
    // TableUnits. Force and moment are decided separately.
    units.force = s_.check.forceUnit.empty() ? units.force : s_.check.forceUnit;
    units.moment = s_.check.momentUnit.empty() ? units.moment : s_.check.momentUnit;
    // The factors are looked up after the choice above, so they belong to the units that were
    // kept.
    units.forceFactor = unitFactor(units.force);
    units.momentFactor = unitFactor(units.moment);
    const CombinationTable t = combinationTableOf(s_, num_, units);
    // clear() deletes the items and headers of the previous run but keeps the table's dimensions,
    // so both counts are set again before it is filled.
    table_->clear();
    table_->setColumnCount(int(t.headers.size()));
    table_->setRowCount(int(t.rows.size()));
    QStringList headers;
    for (const std::string& h : t.headers) headers << QString::fromStdString(h);
    table_->setHorizontalHeaderLabels(headers);
    QFont bold = table_->font();
    bold.setBold(true);
    for (int r = 0; r < int(t.rows.size()); ++r)
        for (int c = 0; c < int(t.rows[std::size_t(r)].size()); ++c) {
            auto* item = new QTableWidgetItem(
                QString::fromStdString(t.rows[std::size_t(r)][std::size_t(c)]));
            // The first column reads as text; the others are set to the right so that their digits
            // line up.
            item->setTextAlignment(c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                          : (Qt::AlignRight | Qt::AlignVCenter));
            // governingRow is an index into the rows, from 0. A value that matches no row leaves
            // the whole table in the normal font.
            if (r == t.governingRow) item->setFont(bold);
            // The table takes ownership of the item and deletes it at the next clear().
            table_->setItem(r, c, item);
        }
    // Has to follow the filling, as the widths are measured from the items, bold ones included.
    table_->resizeColumnsToContents();
    governing_->setText(QString::fromStdString(t.governing));
}

// Only shows or hides the notice. The diagrams and the table keep the last run until showRun() is
// called.
void InteractionDiagramDialog::setOutOfDate(bool outOfDate) {
    outOfDate_->setVisible(outOfDate);
}
