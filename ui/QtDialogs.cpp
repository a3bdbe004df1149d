/*
 * Turns the program's messages, questions and search progress into Qt dialogs and their answers
 * into plain values. Apart from beep and searchProgress, the public calls first run refreshOwner,
 * so the window behind a modal dialog shows current values, then get the dialog from an accessor
 * and wait for its answer. The accessors create a dialog on first use, with the owner window as
 * parent, and reuse it afterwards. Text arrives as std::string and is converted here.
 */
#include "ui/QtDialogs.h"

#include "ui/AlternativesDialog.h"
#include "ui/CoverDialog.h"
#include "ui/MessageDialog.h"
#include "ui/ProgressDialog.h"
#include "ui/QuestionDialog.h"
#include "ui/RequiredMomentDialog.h"
#include "ui/StirrupChoiceDialog.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QRegularExpression>

QtDialogs::QtDialogs(QWidget* owner) : owner_(owner) {}

// The dialogs are children of the owner window and go with it.
QtDialogs::~QtDialogs() = default;

void QtDialogs::refreshOwner() {
    // The hook is optional; when it is unset the dialog simply opens without a refresh.
    if (beforeModal) beforeModal();
}

MessageDialog* QtDialogs::messageDialog() {
    if (!messageDialog_) messageDialog_ = new MessageDialog(owner_);
    return messageDialog_;
}
// The same class as messageDialog() but a separate instance, so the title "Aviso" is set once and
// never has to be switched back.
MessageDialog* QtDialogs::noticeDialog() {
    if (!noticeDialog_) {
        noticeDialog_ = new MessageDialog(owner_);
        noticeDialog_->setWindowTitle(QStringLiteral("Aviso"));
    }
    return noticeDialog_;
}
CoverDialog* QtDialogs::coverDialog() {
    if (!coverDialog_) coverDialog_ = new CoverDialog(owner_);
    return coverDialog_;
}
StirrupChoiceDialog* QtDialogs::stirrupDialog() {
    if (!stirrupDialog_) stirrupDialog_ = new StirrupChoiceDialog(owner_);
    return stirrupDialog_;
}
AlternativesDialog* QtDialogs::alternativesDialog() {
    if (!alternativesDialog_) alternativesDialog_ = new AlternativesDialog(owner_);
    return alternativesDialog_;
}
ProgressDialog* QtDialogs::progress() {
    if (!progress_) progress_ = new ProgressDialog(owner_);
    return progress_;
}
RequiredMomentDialog* QtDialogs::requiredMomentDialog() {
    if (!requiredMomentDialog_) requiredMomentDialog_ = new RequiredMomentDialog(owner_);
    return requiredMomentDialog_;
}

// Visual order Salvar, Descartar, Cancelar; "Salvar" answers Enter.
QuestionDialog* QtDialogs::saveChangesDialog() {
    // The position in this list is the number that askSaveChanges switches on: 0 saves, 1
    // discards. Reordering the buttons means changing that switch too. The final 0 picks "Salvar"
    // as the default.
    if (!saveChangesDialog_)
        saveChangesDialog_ =
            new QuestionDialog(owner_, QStringLiteral("Ortelan Zureva"),
                               {{QStringLiteral("Command2"), QStringLiteral("&Salvar")},
                                {QStringLiteral("Command3"), QStringLiteral("&Descartar")},
                                {QStringLiteral("Command1"), QStringLiteral("Cancelar")}},
                               0);
    return saveChangesDialog_;
}
QuestionDialog* QtDialogs::restoreDialog() {
    // Position 0 is "Restaurar", the one answer askRestoreInitialValues takes as a yes.
    if (!restoreDialog_)
        restoreDialog_ =
            new QuestionDialog(owner_, QStringLiteral("Valores padrão"),
                               {{QStringLiteral("Command2"), QStringLiteral("&Restaurar")},
                                {QStringLiteral("Command1"), QStringLiteral("Cancelar")}},
                               0);
    return restoreDialog_;
}

void QtDialogs::showMessage(const std::string& text, const std::string& item) {
    refreshOwner();
    messageDialog()->showMessage(qs(text), qs(item));
}

namespace {
// A wrapped notice keeps each "symbol = value unit" on one line.
QString withUnbreakableValues(QString text) {
    // For example, in "d = 25 cm" this step binds "d", "=" and "25", and the pattern below then
    // binds "25" and "cm".
    text.replace(QStringLiteral(" = "), QStringLiteral("\u00A0=\u00A0"));
    // The lookahead tests for a letter without consuming it, so only the digit and the space are
    // replaced and \1 puts the digit back. A digit before an ordinary word is bound as well, while
    // "20 %" keeps its normal space.
    static const QRegularExpression numberThenUnit(QStringLiteral("(\\d) (?=[A-Za-z])"));
    text.replace(numberThenUnit, QStringLiteral("\\1\u00A0"));
    return text;
}
} // namespace

void QtDialogs::showNotice(const std::string& text) {
    refreshOwner();
    // The empty item clears the second line of the dialog, as a notice cites no item.
    noticeDialog()->showMessage(withUnbreakableValues(qs(text)), QString());
}

CoverAnswer QtDialogs::askCover(const CoverQuestion& q) {
    refreshOwner();
    return coverDialog()->ask(q);
}

int QtDialogs::askStirrup(const StirrupQuestion& q) {
    refreshOwner();
    return stirrupDialog()->ask(q);
}

void QtDialogs::beep() {
    ++beeps_;
    QApplication::beep();
}

bool QtDialogs::chooseSolution(AlternativesTable& table) {
    refreshOwner();
    return alternativesDialog()->choose(table);
}

bool QtDialogs::searchProgress(int done, int total) {
    // Called repeatedly while a search goes on, so it leaves the owner's widgets alone; false
    // tells the search to stop.
    return progress()->report(done, total);
}

bool QtDialogs::askUseRequiredMoment(const std::string& text) {
    refreshOwner();
    return requiredMomentDialog()->ask(qs(text));
}

SaveChangesAnswer QtDialogs::askSaveChanges(const std::string& fileName) {
    refreshOwner();
    // The parentheses around the conditional make the closing sentence follow both variants.
    // Without a file name the text speaks of the values alone instead of quoting an empty name.
    const QString detail =
        (fileName.empty()
             ? QStringLiteral("Os valores foram alterados desde que foram salvos ou carregados.")
             : QStringLiteral("Os valores de \"%1\" foram alterados desde que foram salvos ou "
                              "carregados.")
                   .arg(qs(fileName))) +
        QStringLiteral(" Se não forem salvos, as alterações serão perdidas.");
    switch (saveChangesDialog()->ask(QStringLiteral("Salvar as alterações?"), detail)) {
    case 0:
        return SaveChangesAnswer::Save;
    case 1:
        return SaveChangesAnswer::Discard;
    // Whatever is neither "Salvar" nor "Descartar" counts as a cancel, so an unexpected answer
    // never discards the inputs.
    default:
        return SaveChangesAnswer::Cancel;
    }
}

bool QtDialogs::askRestoreInitialValues(const std::string& folder) {
    refreshOwner();
    // Only an explicit "Restaurar" returns true; any other result leaves the values as they are.
    return restoreDialog()->ask(
               QStringLiteral("O arquivo \"Padrão.txt\" não foi encontrado na pasta atual."),
               QStringLiteral("Pasta atual: %1\n\nRestaurar os valores iniciais do programa?")
                   .arg(qs(folder))) == 0;
}
