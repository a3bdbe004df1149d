/*
 * Edits in one form texts that live in two places: those of the column in the caller's FormState,
 * and those of the engineer in a per-user settings file. refresh() fills the boxes from both. On
 * Ok, acceptable() has to pass before accepted() writes to either, so a cancelled or refused
 * dialog changes nothing.
 */
#include "ui/IdentificationDialog.h"

#include "files/IdentificationText.h"
#include "ui/Twips.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

namespace {
// The program's settings: an INI file in the user's configuration folder.
std::unique_ptr<QSettings> settings() {
    // The explicit INI format gives a file on Windows too, instead of the registry. The two names
    // make up its path, so changing them would leave the saved values behind. QSettings cannot be
    // copied, hence the pointer.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Ortelan"), QStringLiteral("Zureva"));
}
// The part before the slash is the group in the INI file. Renaming a key makes values already
// saved under it read as empty.
const QString kResponsavel = QStringLiteral("memorial/responsavel");
const QString kCrea = QStringLiteral("memorial/crea");

QLineEdit* box(QFormLayout* form, const QString& label, const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setMinimumWidth(twips::px(5400));
    nameControl(e, name, label);
    form->addRow(label, e);
    return e;
}
} // namespace

// A key not saved yet reads as an empty text, as on a first run. The column's fields are left at
// their defaults.
Identification signatoryFromSettings() {
    const auto s = settings();
    Identification id;
    id.responsavel = us(s->value(kResponsavel).toString());
    id.crea = us(s->value(kCrea).toString());
    return id;
}

void saveSignatory(const std::string& responsavel, const std::string& crea) {
    const auto s = settings();
    s->setValue(kResponsavel, qs(responsavel));
    s->setValue(kCrea, qs(crea));
    // Writes the file at once, so the next QSettings object reads the new values.
    s->sync();
}

IdentificationDialog::IdentificationDialog(FormState& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    setWindowTitle(QStringLiteral("Identificação"));
    setFont(programFont());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    layout->addLayout(fields);
    obra_ = box(fields, QStringLiteral("&Obra"), QStringLiteral("TextObra"), this);
    pilar_ = box(fields, QStringLiteral("&Pilar"), QStringLiteral("TextPilar"), this);
    pavimento_ = box(fields, QStringLiteral("Pa&vimento"), QStringLiteral("TextPavimento"), this);
    art_ = box(fields, QStringLiteral("&ART nº"), QStringLiteral("TextArt"), this);
    responsavel_ = box(fields, QStringLiteral("&Responsável técnico"),
                       QStringLiteral("TextResponsavel"), this);
    crea_ = box(fields, QStringLiteral("&CREA"), QStringLiteral("TextCrea"), this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    nameControl(ok, QStringLiteral("Command1"), QStringLiteral("Ok"));
    nameControl(cancel, QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    // The order matters: check, store, close. accepted() is this class's own method, which hides
    // QDialog's signal of that name; accept() emits the signal without calling the method again.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!acceptable()) return;
        accepted();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
}

// Replaces whatever is in the boxes, including typing not yet confirmed, and reads the settings
// file afresh on each call.
void IdentificationDialog::refresh() {
    obra_->setText(qs(form_.identification.obra));
    pilar_->setText(qs(form_.identification.pilar));
    pavimento_->setText(qs(form_.identification.pavimento));
    art_->setText(qs(form_.identification.art));
    const Identification id = signatoryFromSettings();
    responsavel_->setText(qs(id.responsavel));
    crea_->setText(qs(id.crea));
}

// Obra, Pilar and Pavimento go into the values file (Windows-1252); every
// text goes into the report's header and footer.
bool IdentificationDialog::acceptable() {
    const struct {
        QLineEdit* box;
        const char* label;
        bool keptInFile;
    } fields[] = {{obra_, "Obra", true},
                  {pilar_, "Pilar", true},
                  {pavimento_, "Pavimento", true},
                  {responsavel_, "Responsável técnico", false},
                  {crea_, "CREA", false}};
    for (const auto& f : fields) {
        // An empty result means the text can be taken. The first fault ends the check, so the user
        // sees one message at a time, in the order of the table.
        const std::string fault = identificationTextFault(f.label, us(f.box->text()), f.keptInFile);
        if (fault.empty()) continue;
        // The callback may be unset. It runs before the focus moves, so the box has the focus once
        // a message window has closed, with its text selected for retyping.
        if (refuse) refuse(fault);
        f.box->setFocus();
        f.box->selectAll();
        return false;
    }
    return true;
}

void IdentificationDialog::accepted() {
    form_.identification.obra = us(obra_->text());
    form_.identification.pilar = us(pilar_->text());
    form_.identification.pavimento = us(pavimento_->text());
    form_.identification.art = us(art_->text());
    saveSignatory(us(responsavel_->text()), us(crea_->text()));
}
