#include "ui/BarScheduleDialog.h"

#include "report/Memorial.h"
#include "ui/Twips.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QTableWidget* table(const std::vector<std::string>& headers, const QString& name,
                    const QString& accessible, QWidget* parent) {
    auto* t = new QTableWidget(0, int(headers.size()), parent);
    QStringList h;
    for (const auto& s : headers) h << qs(s);
    t->setHorizontalHeaderLabels(h);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::ContiguousSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    nameControl(t, name, accessible);
    return t;
}

// The first column holds names, the others numbers.
void fill(QTableWidget* t, const std::vector<std::vector<std::string>>& rows, bool lastBold) {
    t->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i)
        for (int j = 0; j < int(rows[size_t(i)].size()); ++j) {
            auto* item = new QTableWidgetItem(qs(rows[size_t(i)][size_t(j)]));
            item->setTextAlignment(j == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            if (lastBold && i + 1 == int(rows.size())) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            t->setItem(i, j, item);
        }
    t->resizeColumnsToContents();
    int h = t->horizontalHeader()->height() + 2 * t->frameWidth();
    for (int i = 0; i < t->rowCount(); ++i) h += t->rowHeight(i);
    t->setFixedHeight(h);
}
} // namespace

BarScheduleDialog::BarScheduleDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Lista de ferros"));
    setFont(programFont());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    outdated_ = new QLabel(qs(kOutdatedResults), this);
    outdated_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    outdated_->setWordWrap(true);
    nameControl(outdated_, QStringLiteral("LabelDesatualizado"), qs(kOutdatedResults));
    layout->addWidget(outdated_);
    positions_ = table(scheduleHeaders(), QStringLiteral("TablePositions"),
                       QStringLiteral("Posições"), this);
    layout->addWidget(positions_);
    auto* resumo = new QLabel(QStringLiteral("Resumo por aço e bitola"), this);
    layout->addWidget(resumo);
    summary_ = table(scheduleSummaryHeaders(), QStringLiteral("TableSummary"),
                     QStringLiteral("Resumo por aço e bitola"), this);
    layout->addWidget(summary_);
    auto* note = new QLabel(qs(kScheduleMassNote), this);
    note->setWordWrap(true);
    layout->addWidget(note);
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
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(clipboard_); });
    setMinimumWidth(twips::px(9000));
}

void BarScheduleDialog::show(const BarSchedule& b, NumberStyle num, bool outdated) {
    outdated_->setVisible(outdated);
    fill(positions_, scheduleRowTexts(b, num), false);
    auto summary = scheduleSummaryTexts(b, num);
    summary.push_back({"Total", "", "", "", formatFixed(b.total_kg, 2, num)});
    fill(summary_, summary, true);
    totals_->setText(QStringLiteral("Volume de concreto: %1 m³    Taxa de aço: %2 kg/m³")
                         .arg(qs(formatFixed(b.concreteVolume_m3, 3, num)))
                         .arg(qs(formatFixed(b.steelRate_kgm3, 1, num))));
    clipboard_ = qs(scheduleTabSeparated(b, num));
    if (outdated) clipboard_.prepend(qs(kOutdatedResults) + "\n");
    adjustSize();
}
