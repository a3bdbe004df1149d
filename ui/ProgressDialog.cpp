/*
 * Shows how far a search has got and carries the user's cancel back to it. The caller drives it
 * through report(): a count of zero starts a new round, later counts move the bar, and the last
 * one or a cancel hides it.
 */
#include "ui/ProgressDialog.h"

#include "ui/Twips.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

ProgressDialog::ProgressDialog(QWidget* parent) : QProgressDialog(parent) {
    setWindowTitle(QStringLiteral("Calcula melhor solução"));
    setFont(programFont());
    setLabelText(QStringLiteral("Procurando o arranjo de menor peso de aço..."));
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    nameControl(cancel, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
    setCancelButton(cancel);
    auto* bar = new QProgressBar(this);
    nameControl(bar, QStringLiteral("ProgressBar"), QStringLiteral("Candidatos examinados"));
    setBar(bar);
    setWindowModality(Qt::WindowModal);
    // The search reports only once it has lasted long enough to be noticed.
    setMinimumDuration(0);
    // With both off, reaching the maximum neither resets nor hides the dialog; report() does that
    // itself.
    setAutoReset(false);
    setAutoClose(false);
    nameControl(this, QStringLiteral("ProgressDialog"), QStringLiteral("Calcula melhor solução"));
}

bool ProgressDialog::report(int done, int total) {
    if (done <= 0) {
        reset();
        // A range of 0 to 0 would show a busy bar, so an empty total gets 0 to 1.
        setRange(0, total > 0 ? total : 1);
        setValue(0);
    }
    if (total > 0 && maximum() != total) setMaximum(total);
    setValue(done < total ? done : total);
    // Read after setValue, which handles pending events in a modal dialog, and before reset(),
    // which clears the flag.
    const bool cancelled = wasCanceled();
    if (done >= total || cancelled) {
        hide();
        reset();
    } else {
        QCoreApplication::processEvents();
    }
    return !cancelled;
}
