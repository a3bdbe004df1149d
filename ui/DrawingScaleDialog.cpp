/*
 * Runs a small modal form and hands the choices back through the caller's variables.
 * askDrawingScale() keeps the dialog on the stack, and reads scale() and dpi() only after it was
 * accepted.
 */
#include "ui/DrawingScaleDialog.h"

#include "report/CadDrawing.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DrawingScaleDialog::DrawingScaleDialog(bool png, int scale, int dpi, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Escala do desenho"));
    setFont(programFont());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    layout->addLayout(fields);
    scale_ = new QComboBox(this);
    // The number travels as item data, so scale() never has to parse "1:25".
    for (int n : kCadScales) scale_->addItem(QStringLiteral("1:%1").arg(n), n);
    // A scale that isCadScale() rejects selects the default; findData() would return -1 for it and
    // leave the combo without a choice.
    const int at = scale_->findData(isCadScale(scale) ? scale : kDefaultCadScale);
    scale_->setCurrentIndex(at);
    nameControl(scale_, QStringLiteral("ComboEscala"), QStringLiteral("Escala de plotagem"));
    fields->addRow(QStringLiteral("&Escala de plotagem"), scale_);
    // Without a PNG the box is never created, dpi_ stays null and dpi() answers 300.
    if (png) {
        dpi_ = new QSpinBox(this);
        // The range goes before the value: a new spin box stops at 99, so 300 would be cut to 99.
        dpi_->setRange(30, 1200);
        dpi_->setValue(dpi);
        dpi_->setSuffix(QStringLiteral(" dpi"));
        nameControl(dpi_, QStringLiteral("SpinResolucao"), QStringLiteral("Resolução"));
        fields->addRow(QStringLiteral("&Resolução (no papel)"), dpi_);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    nameControl(ok, QStringLiteral("Command1"), QStringLiteral("Ok"));
    nameControl(cancel, QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int DrawingScaleDialog::scale() const {
    return scale_->currentData().toInt();
}

int DrawingScaleDialog::dpi() const {
    return dpi_ ? dpi_->value() : 300;
}

bool askDrawingScale(QWidget* parent, bool png, int& scale, int& dpi) {
    DrawingScaleDialog d(png, scale, dpi, parent);
    if (d.exec() != QDialog::Accepted) return false;
    scale = d.scale();
    // Without this test the fallback 300 would overwrite the caller's dpi for the other formats.
    if (png) dpi = d.dpi();
    return true;
}
