/*
 * Builds a modal dialog with two read-only tables, some text lines and three option controls, and
 * recomputes the bar schedule whenever an option changes. The caller hands a run to show, which
 * loads the stored options into the controls and calls refill; a user's change goes through
 * optionsFromBoxes, which writes the options back and calls refill too. In refill one schedule
 * feeds the tables, the labels and the clipboard text, so they agree with one another. The options
 * live in the caller's form and the run is held by pointer, so both have to outlive their use
 * here.
 */
#include "ui/BarScheduleDialog.h"

#include "report/Memorial.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {
// Makes an empty read-only table for setHeaders and fill to complete. The scroll bars are off,
// which works because fill later sizes the table to its contents.
QTableWidget* table(const QString& name, const QString& accessible, QWidget* parent) {
    auto* t = new QTableWidget(0, 0, parent);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::ContiguousSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nameControl(t, name, accessible);
    // The corner button selects the whole table; with the row headers hidden
    // it is Qt's helper, not a control of the dialog.
    t->setCornerButtonEnabled(false);
    // Qt makes the corner button itself and leaves it unnamed; a button that already has a name
    // keeps it.
    for (QAbstractButton* b : t->findChildren<QAbstractButton*>())
        if (b->objectName().isEmpty()) b->setObjectName(QStringLiteral("qt_table_corner"));
    return t;
}

// Has to run before fill, which takes the number of cells per row from the table's column count.
void setHeaders(QTableWidget* t, const std::vector<std::string>& headers) {
    QStringList h;
    for (const auto& s : headers) h << qs(s);
    t->setColumnCount(int(h.size()));
    t->setHorizontalHeaderLabels(h);
}

// The first columns hold names, the others numbers; a row of one cell is a
// warning across the table, and the last row may be a total in bold.
void fill(QTableWidget* t, const std::vector<std::vector<std::string>>& rows,
          std::initializer_list<int> textColumns, bool lastBold) {
    // The table is reused by every refill, so the span of an earlier warning row would otherwise
    // stay and hide cells of a normal row.
    t->clearSpans();
    t->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const auto& cells = rows[size_t(i)];
        // In a table of a single column a one-cell row is an ordinary row, hence the second
        // condition.
        const bool warning = cells.size() == 1 && t->columnCount() > 1;
        for (int j = 0; j < t->columnCount(); ++j) {
            // A row shorter than the table is padded with empty items. Setting a new item makes
            // the table delete the one it replaces, so repeated fills do not pile up.
            auto* item =
                new QTableWidgetItem(j < int(cells.size()) ? qs(cells[size_t(j)]) : QString());
            // With text columns {0, 1, 5}, column 5 is aligned left and column 2 right; a warning
            // is aligned left whatever its column.
            const bool text = warning || std::find(textColumns.begin(), textColumns.end(), j) !=
                                             textColumns.end();
            item->setTextAlignment(text ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignRight | Qt::AlignVCenter);
            QFont f = item->font();
            // With four rows and lastBold set, i = 3 gives 3 + 1 == 4, so the fourth row is bold.
            if ((lastBold && i + 1 == int(rows.size())) || warning) f.setBold(true);
            item->setFont(f);
            if (warning) item->setForeground(QColor(0xb0, 0, 0));
            t->setItem(i, j, item);
        }
        // Spreads the single text of a warning over the full width; the padding items behind it
        // are covered.
        if (warning) t->setSpan(i, 0, 1, t->columnCount());
    }
    // The widths and heights summed below are valid after this call, since they depend on the
    // texts just set.
    t->resizeColumnsToContents();
    // The whole table at once, no scroll bars: the dialog grows to it.
    int w = 2 * t->frameWidth();
    for (int j = 0; j < t->columnCount(); ++j) w += t->columnWidth(j);
    // The width is a minimum, so the last column can stretch in a wider dialog, while the height
    // is fixed to the header, the rows and both frame edges.
    t->setMinimumWidth(w);
    int h = t->horizontalHeader()->height() + 2 * t->frameWidth();
    for (int i = 0; i < t->rowCount(); ++i) h += t->rowHeight(i);
    t->setFixedHeight(h);
}

QLabel* wrapped(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
} // namespace

// Creates the controls and connects them, but leaves the tables and result labels empty until show
// supplies a run.
BarScheduleDialog::BarScheduleDialog(BarListForm& options, QWidget* parent)
    : QDialog(parent), options_(options) {
    setWindowTitle(QStringLiteral("Lista de ferros"));
    setFont(programFont());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    outdatedLabel_ = new QLabel(qs(kOutdatedResults), this);
    outdatedLabel_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    outdatedLabel_->setWordWrap(true);
    nameControl(outdatedLabel_, QStringLiteral("LabelDesatualizado"), qs(kOutdatedResults));
    layout->addWidget(outdatedLabel_);

    // The options, on one line above the tables.
    auto* optionRow = new QHBoxLayout;
    auto* steelLabel = new QLabel(QStringLiteral("Aço dos &estribos"), this);
    stirrupSteel_ = new QComboBox(this);
    stirrupSteel_->addItems({QStringLiteral("CA-60"), QStringLiteral("CA-50")});
    nameControl(stirrupSteel_, QStringLiteral("ComboAcoEstribos"),
                QStringLiteral("Aço dos estribos"));
    stirrupSteel_->setToolTip(QStringLiteral("Aço dos estribos e grampos quando \"Mesmo tipo de "
                                             "aço\" não está marcado; 5 mm só existe em CA-60."));
    steelLabel->setBuddy(stirrupSteel_);
    lap_ = new QCheckBox(QStringLiteral("Incluir emenda por &traspasse"), this);
    nameControl(lap_, QStringLiteral("CheckEmenda"),
                QStringLiteral("Incluir emenda por traspasse"));
    losses_ = new QCheckBox(QStringLiteral("Coluna com &perdas (+10 %)"), this);
    nameControl(losses_, QStringLiteral("CheckPerdas"),
                QStringLiteral("Coluna com perdas (+10 %)"));
    optionRow->addWidget(steelLabel);
    optionRow->addWidget(stirrupSteel_);
    optionRow->addSpacing(twips::px(240));
    optionRow->addWidget(lap_);
    optionRow->addSpacing(twips::px(240));
    optionRow->addWidget(losses_);
    optionRow->addStretch(1);
    layout->addLayout(optionRow);
    // The activated signal comes from a choice by the user, while toggled below also fires when
    // code changes a box; show blocks the signals for that reason.
    connect(stirrupSteel_, &QComboBox::activated, this, [this] { optionsFromBoxes(); });
    connect(lap_, &QCheckBox::toggled, this, [this] { optionsFromBoxes(); });
    connect(losses_, &QCheckBox::toggled, this, [this] { optionsFromBoxes(); });

    positions_ = table(QStringLiteral("TablePositions"), QStringLiteral("Posições"), this);
    layout->addWidget(positions_);
    lapLine_ = wrapped(this);
    nameControl(lapLine_, QStringLiteral("LabelEmenda"), QStringLiteral("Emenda de N1"));
    layout->addWidget(lapLine_);
    auto* resumo = new QLabel(QStringLiteral("Resumo por aço e bitola"), this);
    layout->addWidget(resumo);
    summary_ =
        table(QStringLiteral("TableSummary"), QStringLiteral("Resumo por aço e bitola"), this);
    layout->addWidget(summary_);
    note_ = wrapped(this);
    nameControl(note_, QStringLiteral("LabelMassas"), QStringLiteral("Massas por metro"));
    layout->addWidget(note_);
    runWeight_ = wrapped(this);
    nameControl(runWeight_, QStringLiteral("LabelAcoKg"), QStringLiteral("Aço (Kg) da janela"));
    layout->addWidget(runWeight_);
    totals_ = new QLabel(this);
    nameControl(totals_, QStringLiteral("LabelTotals"), QStringLiteral("Volume e taxa"));
    layout->addWidget(totals_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(QStringLiteral("&Copiar"), QDialogButtonBox::ActionRole);
    QPushButton* close =
        buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::AcceptRole);
    nameControl(close, QStringLiteral("Command1"), QStringLiteral("Fechar"));
    nameControl(copy, QStringLiteral("Command2"), QStringLiteral("Copiar"));
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Copies the text that the last refill stored, so the clipboard matches the schedule on
    // display.
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(clipboard_); });
    setMinimumWidth(twips::px(10500));
}

// Fills the dialog but does not open it; the caller does that separately. Being named show, it
// also hides QWidget::show for calls made through this class.
void BarScheduleDialog::show(const DesignState& state, NumberStyle num, bool outdated) {
    // The pointer is kept because a later change of an option recomputes from the same run, so the
    // state must stay alive while the dialog can be used.
    state_ = &state;
    num_ = num;
    outdated_ = outdated;
    {
        // Without the blockers, setting lap_ would run optionsFromBoxes while losses_ still has
        // its old value, and that old value would overwrite the stored option before it is read.
        const QSignalBlocker b1(stirrupSteel_), b2(lap_), b3(losses_);
        // A stored text other than "CA-50" selects the first entry, CA-60.
        stirrupSteel_->setCurrentIndex(options_.stirrupSteel == "CA-50" ? 1 : 0);
        lap_->setChecked(options_.lap.value == 1);
        losses_->setChecked(options_.withLosses.value == 1);
    }
    // The stirrups take the bars' class when the run had "Mesmo tipo de aço".
    stirrupSteel_->setEnabled(!state.in.choices.SameSteel);
    refill();
}

// Reads the three controls together, whichever one changed, and stores them in the caller's form
// before refill reads them from there.
void BarScheduleDialog::optionsFromBoxes() {
    options_.stirrupSteel = us(stirrupSteel_->currentText());
    options_.lap.value = lap_->isChecked() ? 1 : 0;
    options_.withLosses.value = losses_->isChecked() ? 1 : 0;
    refill();
}

void BarScheduleDialog::refill() {
    // No run has been given before the first show, so there is nothing to compute.
    if (!state_) return;
    const BarSchedule b = barSchedule(*state_, scheduleOptionsOf(options_));
    outdatedLabel_->setVisible(outdated_);
    setHeaders(positions_, scheduleHeaders(b.options));
    fill(positions_, scheduleRowTexts(b, num_), {0, 1, 5}, false); // mark, steel, lap
    // The headers are set again at every refill because they depend on the options, and with them
    // the column count that fill uses.
    setHeaders(summary_, scheduleSummaryHeaders(b.options));
    fill(summary_, scheduleSummaryTexts(b, num_), {0}, true);
    lapLine_->setText(qs(scheduleLapLine(b, num_)));
    note_->setText(qs(scheduleMassNote(b, num_)));
    runWeight_->setText(qs(scheduleRunWeightLine(b, num_)));
    totals_->setText(QStringLiteral("Volume de concreto: %1 m³    Taxa de aço: %2 kg/m³")
                         .arg(qs(formatFixed(b.concreteVolume_m3, 3, num_)))
                         .arg(qs(formatFixed(b.steelRate_kgm3, 1, num_))));
    clipboard_ = qs(scheduleTabSeparated(b, num_));
    // The warning becomes a first line of its own, so a pasted copy of outdated results still
    // carries it.
    if (outdated_) clipboard_.prepend(qs(kOutdatedResults) + "\n");
    // The tables may have changed height or width, so the dialog is fitted to them again.
    adjustSize();
}
