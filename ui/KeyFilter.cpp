#include "ui/KeyFilter.h"

#include <QInputMethodEvent>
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
    // An input method (dead keys, compose) types its characters as a commit
    // instead of key presses. A refused commit is emptied rather than
    // dropped, so the input method still ends its composition.
    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        const QString commit = im->commitString();
        for (QChar c : commit) {
            if (keyAccepted(kind_, c)) continue;
            im->setCommitString(QString());
            if (beep_) beep_();
            break;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    // Tab moves the focus; Delete edits the box but types no character,
    // although X11 gives it the DEL character as its text.
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Delete)
        return false;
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
