/*
 * Edits a list of load combinations in a table whose real store is the form, not the table. A
 * typed cell, a button or a paste changes the rows in the form with setCombinationRows and then
 * calls changed, which tells the owner through edited and redraws the table with refresh. Filling
 * the table raises the same signals as typing, so refreshing_ marks that time and the handlers
 * ignore them. The form is held by reference and has to outlive the dialog.
 */
#include "ui/CombinationsDialog.h"

#include "model/Combinations.h"
#include "ui/KeyFilter.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// The number cells take what the window's signed decimal boxes take: a ","
// typed becomes the "." the numbers are kept with.
class NumberCellDelegate : public QStyledItemDelegate {
  public:
    // The callback is copied into the delegate, which hands it to the key filter of every number
    // editor.
    NumberCellDelegate(std::function<void()> beep, QObject* parent)
        : QStyledItemDelegate(parent), beep_(std::move(beep)) {}

    // Qt asks for a new editor each time a cell is opened, so the filter is installed here again.
    // Column 0 is the name and takes free text.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(w); e && index.column() > 0)
            e->installEventFilter(new KeyFilter(KeyFilterKind::SignedDecimal, beep_, e));
        return w;
    }

  private:
    std::function<void()> beep_;
};

// Reads the table as it stands, in the column order name, Nd, Md, Md in the direction of the Base,
// which must match the order in which refresh writes the cells.
std::vector<CombinationRow> rowsOf(const QTableWidget* t) {
    std::vector<CombinationRow> rows;
    for (int i = 0; i < t->rowCount(); ++i) {
        // A cell without an item counts as empty text.
        const auto cell = [&](int c) { return t->item(i, c) ? us(t->item(i, c)->text()) : ""; };
        rows.push_back({cell(0), cell(1), cell(2), cell(3)});
    }
    return rows;
}

} // namespace

// Builds the table and buttons, then fills the table from the form. The callbacks edited and
// message are set by the owner afterwards, so they are tested before each call.
CombinationsDialog::CombinationsDialog(FormState& form, std::function<void()> beep, QWidget* parent)
    : QDialog(parent), form_(form) {
    setWindowTitle(QStringLiteral("Combinações de cálculo"));
    setFont(programFont());
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        QStringLiteral("Uma linha por combinação, com Nd e os momentos nas unidades do Nd e do Md "
                       "da janela. A linha 1 é o Nd e o Md da janela; sem nome, uma combinação é "
                       "chamada C e o seu número. Cola-se de uma planilha (colunas Nome, Nd, Md, "
                       "Md na direção da Base; vírgula decimal aceita)."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    table_ = new QTableWidget(this);
    table_->setColumnCount(4);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table does not take ownership of a delegate; the parent given here is what deletes it.
    table_->setItemDelegate(new NumberCellDelegate(beep, table_));
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table_->setMinimumSize(twips::px(9600), twips::px(4200));
    nameControl(table_, QStringLiteral("CombinationsTable"),
                QStringLiteral("Combinações de cálculo"));
    layout->addWidget(table_);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& name, const QString& caption, const QString& access) {
        auto* b = new QPushButton(caption, this);
        // In a dialog, Enter presses an auto-default button, so without this an Enter meant for
        // the table could add or remove a row.
        b->setAutoDefault(false);
        nameControl(b, name, access);
        buttons->addWidget(b);
        return b;
    };
    add_ = button(QStringLiteral("AddButton"), QStringLiteral("&Adicionar"),
                  QStringLiteral("Adicionar combinação"));
    remove_ = button(QStringLiteral("RemoveButton"), QStringLiteral("&Remover"),
                     QStringLiteral("Remover combinação"));
    up_ = button(QStringLiteral("UpButton"), QStringLiteral("Para &cima"),
                 QStringLiteral("Mover a combinação para cima"));
    down_ = button(QStringLiteral("DownButton"), QStringLiteral("Para &baixo"),
                   QStringLiteral("Mover a combinação para baixo"));
    QPushButton* pasteButton = button(QStringLiteral("PasteButton"), QStringLiteral("C&olar"),
                                      QStringLiteral("Colar de uma planilha"));
    buttons->addStretch();
    QPushButton* close =
        button(QStringLiteral("Command2"), QStringLiteral("&Fechar"), QStringLiteral("Fechar"));
    layout->addLayout(buttons);

    const auto pasteClipboard = [this] { paste(us(QApplication::clipboard()->text())); };
    connect(add_, &QPushButton::clicked, this, &CombinationsDialog::addRow);
    connect(remove_, &QPushButton::clicked, this, &CombinationsDialog::removeRow);
    connect(up_, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveRow(+1); });
    connect(pasteButton, &QPushButton::clicked, this, pasteClipboard);
    // Hiding keeps the dialog and its connections for the next time it is opened; the edits are
    // already in the form, so nothing has to be saved here.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::cellChanged, this, &CombinationsDialog::cellEdited);
    // The buttons depend on the current row, so moving to another cell needs a refresh. Changing
    // the row count inside refresh can move the current cell too, and the flag stops that from
    // starting a second refresh.
    connect(table_, &QTableWidget::currentCellChanged, this, [this] {
        if (!refreshing_) refresh();
    });
    refresh();
}

// Ctrl+V on the table (not in a cell being edited) pastes over the table.
bool CombinationsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        paste(us(QApplication::clipboard()->text()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Brings the table in line with the form. Existing items are reused, so the current cell stays
// where it is while its row exists.
void CombinationsDialog::refresh() {
    // Until this is cleared, cellEdited returns at once; otherwise the first cell written would
    // send a half-filled table back to the form.
    refreshing_ = true;
    const QString force = qs(form_.forceUnit), moment = qs(form_.momentUnit);
    table_->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Nd (%1)").arg(force),
                                       QStringLiteral("Md (%1)").arg(moment),
                                       QStringLiteral("Md na direção da Base (%1)").arg(moment)});
    const std::vector<CombinationRow> rows = combinationRows(form_);
    table_->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const std::string cells[4] = {rows[i].name, rows[i].nd, rows[i].md, rows[i].mdBase};
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem* item = table_->item(i, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(i, c, item);
            }
            if (item->text() != qs(cells[c])) item->setText(qs(cells[c]));
        }
        // An empty name shows the one the results give the row.
        table_->item(i, 0)->setToolTip(qs(combinationName(rows[i], i + 1)));
    }
    const int current = table_->currentRow();
    const int n = table_->rowCount();
    // With three rows and the last one current (index 2), up is enabled and down is not, since 2 +
    // 1 < 3 is false. A single remaining row cannot be removed.
    add_->setEnabled(n < kMaxCombinations);
    remove_->setEnabled(n > 1 && current >= 0);
    up_->setEnabled(current > 0);
    down_->setEnabled(current >= 0 && current + 1 < n);
    refreshing_ = false;
}

// One edited cell rewrites the whole list from the table; the refresh that follows shows the rows
// as the form gives them back.
void CombinationsDialog::cellEdited(int, int) {
    if (refreshing_) return;
    setCombinationRows(form_, rowsOf(table_));
    changed();
}

// The owner is told first, so whatever its handler changes in the form is already there when the
// table is redrawn.
void CombinationsDialog::changed() {
    if (edited) edited();
    refresh();
}

// Inserts a copy of the current row below it, or of the last row at the end when no row is
// current. At the maximum number of rows it does nothing.
void CombinationsDialog::addRow() {
    std::vector<CombinationRow> rows = combinationRows(form_);
    if (int(rows.size()) >= kMaxCombinations) return;
    // A new row starts from the one it follows.
    const int at = table_->currentRow() >= 0 ? table_->currentRow() + 1 : int(rows.size());
    // With row index 1 current, at is 2: rows[1] is copied and the copy becomes the third row.
    CombinationRow row = rows[std::size_t(at - 1)];
    // The copy must not repeat the name; left empty, the row goes by its number.
    row.name.clear();
    rows.insert(rows.begin() + at, row);
    setCombinationRows(form_, rows);
    changed();
    // The new row exists in the table once changed has refreshed it, so the current cell is set
    // after that call.
    table_->setCurrentCell(at, 0);
}

// Does nothing without a current row or when one row is left, so the list does not become empty
// here.
void CombinationsDialog::removeRow() {
    std::vector<CombinationRow> rows = combinationRows(form_);
    const int at = table_->currentRow();
    if (rows.size() < 2 || at < 0 || at >= int(rows.size())) return;
    rows.erase(rows.begin() + at);
    setCombinationRows(form_, rows);
    changed();
    // The row that moved up becomes current. After removing the last of three rows, at is 2 and
    // the size 2, so min(2, 1) selects index 1.
    table_->setCurrentCell(std::min(at, int(rows.size()) - 1), 0);
}

// Swaps the current row with its neighbour, by being -1 for up and +1 for down; a move past either
// end is ignored. A swap that involves the first row also changes the window's Nd and Md.
void CombinationsDialog::moveRow(int by) {
    std::vector<CombinationRow> rows = combinationRows(form_);
    const int at = table_->currentRow(), to = at + by;
    if (at < 0 || to < 0 || to >= int(rows.size())) return;
    std::swap(rows[std::size_t(at)], rows[std::size_t(to)]);
    setCombinationRows(form_, rows);
    changed();
    // The refresh rewrites texts in place and leaves the current cell behind, so it is moved along
    // with the combination, in the same column.
    table_->setCurrentCell(to, table_->currentColumn() < 0 ? 0 : table_->currentColumn());
}

// Replaces the whole list or nothing: the text is parsed before the form is touched, so a refused
// paste leaves the rows as they were and reports why.
void CombinationsDialog::paste(const std::string& text) {
    const CombinationPaste p = parseCombinationPaste(text);
    if (!p.ok) {
        if (message) message(p.message);
        return;
    }
    setCombinationRows(form_, p.rows);
    changed();
}
