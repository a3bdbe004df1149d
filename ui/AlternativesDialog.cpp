/*
 * Shows a table of solutions as two side-by-side blocks of rows, each with a radio button and
 * seven text boxes, and lets the user pick one. The constructor makes the controls empty; choose()
 * fills them from the caller's table, runs the dialog and copies texts and selection back into the
 * same table. One array of member pointers links box columns to row fields in both directions. The
 * selection counts from one, with zero for none.
 */
#include "ui/AlternativesDialog.h"

#include "ui/Twips.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Two blocks are laid out, so there is room for forty rows. Index 25 falls in block 1 at row 5.
constexpr int kRowsPerBlock = 20;
// Twenty rows end at 465 + 20 x 285 = 6165, just above the Ok button at 6360.
constexpr int kRowStep = 285, kFirstRow = 465;
constexpr int kBlockWidth = 5880, kBlockLeft = 75;
constexpr int kCells = 7;
// Column offsets and widths inside a block, twips: radio, Aço, nX, nY,
// stirrup, bar, the governing η and its load combination.
constexpr int kColLeft[kCells + 1] = {0, 660, 1500, 2040, 2580, 3360, 4080, 4620};
// Each width ends 30 twips before the next column's left edge. The last column ends at 4620 + 1200
// = 5820, within the block step of 5880.
constexpr int kColWidth[kCells + 1] = {630, 810, 510, 510, 750, 690, 510, 1200};
// The names, the titles and kFields share one column order and must be changed together; the names
// are not in numeric order, the weight being Text4.
const char* const kCellNames[kCells] = {"Text4", "Text1", "Text2", "Text3",
                                        "Text5", "Text6", "Text7"};
const char* const kCellTitles[kCells] = {"Aço (Kg)",   "nX", "nY",        "Estribo (mm)",
                                         "Barra (mm)", "η",  "Combinação"};
const QString kPhi = QStringLiteral("\u03C6");

std::string AlternativeRow::*const kFields[kCells] = {
    &AlternativeRow::weight,     &AlternativeRow::nX,  &AlternativeRow::nY,
    &AlternativeRow::stirrup,    &AlternativeRow::bar, &AlternativeRow::eta,
    &AlternativeRow::combination};
} // namespace

AlternativesDialog::AlternativesDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Soluções"));
    setFont(programFont());
    setModal(true);
    twips::setClientSize(this, 11910, 7155);
    group_ = new QButtonGroup(this);
    const QString headings[kCells + 1] = {QStringLiteral("Opção"),
                                          QStringLiteral("Aço (Kg)"),
                                          QStringLiteral("nX"),
                                          QStringLiteral("nY"),
                                          kPhi + QStringLiteral(" Estribo (mm)"),
                                          kPhi + QStringLiteral("\n (mm)"),
                                          QStringLiteral("η"),
                                          QStringLiteral("Combinação")};
    for (int b = 0; b < 2; ++b) {
        const int left = kBlockLeft + b * kBlockWidth;
        for (int c = 0; c < kCells + 1; ++c) {
            auto* h = new QLabel(headings[c], this);
            h->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            // Only the stirrup heading wraps by itself; the bar heading carries its own line
            // break.
            h->setWordWrap(c == 4);
            twips::place(h, left + kColLeft[c], 15, kColWidth[c], kFirstRow - 30);
        }
    }
    QFont cellFont = font();
    for (int i = 0; i < kAlternativeRows; ++i) {
        const int b = i / kRowsPerBlock;
        const int left = kBlockLeft + b * kBlockWidth;
        const int top = kFirstRow + (i % kRowsPerBlock) * kRowStep;
        Row& row = rows_[i];
        row.option = new QRadioButton(QString::number(i + 1), this);
        twips::place(row.option, left + kColLeft[0], top, kColWidth[0], kRowStep);
        nameControl(row.option, QStringLiteral("Option1(%1)").arg(i),
                    QStringLiteral("Opção %1").arg(i + 1));
        // The ids start at one to match AlternativesTable::selected, and to stay clear of the -1
        // that the group returns when nothing is checked.
        group_->addButton(row.option, i + 1);
        for (int c = 0; c < kCells; ++c) {
            auto* e = new QLineEdit(this);
            e->setFont(cellFont);
            e->setTextMargins(0, 0, 0, 0);
            // The combination is a name and reads from the left; the other cells are aligned
            // right.
            e->setAlignment((c == kCells - 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            twips::place(e, left + kColLeft[c + 1], top, kColWidth[c + 1], kRowStep);
            nameControl(
                e, QStringLiteral("%1(%2)").arg(QLatin1String(kCellNames[c])).arg(i),
                QStringLiteral("%1, opção %2").arg(QString::fromUtf8(kCellTitles[c])).arg(i + 1));
            row.cells[c] = e;
        }
    }
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setDefault(true);
    twips::place(ok, 5355, 6360, 1200, 495);
    nameControl(ok, QStringLiteral("Command1"), QStringLiteral("Ok"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AlternativesDialog::fill(const AlternativesTable& t) {
    // An exclusive group does not let its checked button be unchecked, so a table with selected =
    // 0 would keep the former choice. Exclusivity is restored once all the rows are set.
    group_->setExclusive(false);
    for (int i = 0; i < kAlternativeRows; ++i) {
        const AlternativeRow& src = t.rows[i];
        Row& row = rows_[i];
        // Only the radio button is hidden; the row's boxes stay visible.
        row.option->setVisible(src.radioVisible);
        row.option->setChecked(t.selected == i + 1);
        for (int c = 0; c < kCells; ++c) row.cells[c]->setText(qs(src.*kFields[c]));
    }
    group_->setExclusive(true);
}

void AlternativesDialog::readBack(AlternativesTable& t) const {
    for (int i = 0; i < kAlternativeRows; ++i)
        for (int c = 0; c < kCells; ++c) t.rows[i].*kFields[c] = us(rows_[i].cells[c]->text());
    const int id = group_->checkedId();
    // checkedId() is -1 with no button checked, which becomes 0 in the table.
    t.selected = id > 0 ? id : 0;
}

// The table is written back however the dialog ends: picking the third option and pressing Esc
// returns false but leaves selected at 3. A caller that wants to cancel must go by the result.
bool AlternativesDialog::choose(AlternativesTable& table) {
    fill(table);
    const bool ok = exec() == QDialog::Accepted;
    readBack(table);
    return ok;
}
