#include "ui/KeyFilter.h"

#include <QKeyEvent>

bool keyAccepted(KeyFilterKind kind, QChar c) {
    if (kind == KeyFilterKind::ReadOnly) return false;
    if (c == QChar(8)) return true; // Backspace
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    if (kind == KeyFilterKind::WholeNumber) return false;
    if (c == QLatin1Char('.')) return true;
    return kind == KeyFilterKind::SignedDecimal && c == QLatin1Char('-');
}

KeyFilter::KeyFilter(KeyFilterKind kind, std::function<void()> beep, QObject* parent)
    : QObject(parent), kind_(kind), beep_(std::move(beep)) {}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
    QChar c;
    if (k->key() == Qt::Key_Backspace)
        c = QChar(8);
    else if (!k->text().isEmpty())
        c = k->text().at(0);
    else
        return false; // no character: navigation, Delete, modifiers
    // Shortcuts with Alt reach the window's access keys, not the box.
    if (k->modifiers() & Qt::AltModifier) return false;
    if (keyAccepted(kind_, c)) return false;
    if (beep_) beep_();
    return true;
}
