#include "ui/KeyFilter.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace {
bool isDecimal(KeyFilterKind kind) {
    return kind == KeyFilterKind::Decimal || kind == KeyFilterKind::SignedDecimal;
}

bool isSeparator(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

int separators(const QString& s) {
    int n = 0;
    for (QChar c : s)
        if (isSeparator(c)) ++n;
    return n;
}

// The text of the box that an insertion at the cursor keeps: all of it but
// the selection.
QString keptText(const QLineEdit* box) {
    QString t = box->text();
    if (box->hasSelectedText()) t.remove(box->selectionStart(), box->selectedText().size());
    return t;
}
} // namespace

bool keyAccepted(KeyFilterKind kind, QChar c) {
    if (kind == KeyFilterKind::ReadOnly) return false;
    if (kind == KeyFilterKind::CommaToPoint) return true;
    if (c == QChar(8)) return true; // Backspace
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    if (kind == KeyFilterKind::WholeNumber) return false;
    if (isSeparator(c)) return true;
    return kind == KeyFilterKind::SignedDecimal && c == QLatin1Char('-');
}

FilteredInsertion filterInsertion(KeyFilterKind kind, const QString& inserted,
                                  const QString& kept) {
    FilteredInsertion out;
    if (kind == KeyFilterKind::ReadOnly) return out;
    out.text = inserted;
    out.text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (kind == KeyFilterKind::CommaToPoint) {
        out.accepted = true;
        return out;
    }
    for (QChar c : inserted)
        if (c == QChar(8) || !keyAccepted(kind, c)) return out;
    if (isDecimal(kind)) {
        // "1.234,5": a thousands separator and a decimal comma; whichever is
        // meant, no reading of it is safe.
        if (inserted.contains(QLatin1Char('.')) && inserted.contains(QLatin1Char(','))) return out;
        if (separators(inserted) + separators(kept) > 1) return out;
    }
    out.accepted = true;
    return out;
}

FilteredInsertion filterPastedText(KeyFilterKind kind, const QString& pasted, const QString& kept) {
    return filterInsertion(kind, pasted.trimmed(), kept);
}

KeyFilter::KeyFilter(KeyFilterKind kind, std::function<void()> beep, QObject* parent)
    : QObject(parent), kind_(kind), beep_(std::move(beep)) {}

void KeyFilter::refuse() {
    if (beep_) beep_();
}

void KeyFilter::paste(QLineEdit* box, QClipboard::Mode mode) {
    const QString clip = QApplication::clipboard()->text(mode);
    if (clip.isEmpty()) return;
    const FilteredInsertion in = filterPastedText(kind_, clip, keptText(box));
    if (!in.accepted) {
        refuse();
        return;
    }
    box->insert(in.text);
}

// The box's own menu, whose "Colar" goes through the filter.
void KeyFilter::showContextMenu(QLineEdit* box, QEvent* event) {
    QMenu* menu = box->createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* a : menu->actions()) {
        if (!a->text().startsWith(pasteCaption)) continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, box, [this, box] { paste(box, QClipboard::Clipboard); });
    }
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
}

bool KeyFilter::drop(QLineEdit* box, QEvent* event) {
    auto* d = static_cast<QDropEvent*>(event);
    // A move of text inside the box brings no new character.
    if (d->source() == box || !d->mimeData()->hasText()) return false;
    const FilteredInsertion in = filterPastedText(kind_, d->mimeData()->text(), box->text());
    if (!in.accepted) {
        refuse();
        d->ignore();
        return true;
    }
    box->setCursorPosition(box->cursorPositionAt(d->position().toPoint()));
    box->insert(in.text);
    d->acceptProposedAction();
    box->setFocus(Qt::MouseFocusReason);
    return true;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool editable = box && !box->isReadOnly();
    switch (event->type()) {
    case QEvent::InputMethod: {
        // An input method (dead keys, compose) types its characters as a
        // commit instead of key presses. A refused commit is emptied rather
        // than dropped, so the input method still ends its composition.
        auto* im = static_cast<QInputMethodEvent*>(event);
        const QString commit = im->commitString();
        if (commit.isEmpty()) return false;
        const FilteredInsertion in =
            filterInsertion(kind_, commit, box ? keptText(box) : QString());
        if (!in.accepted) {
            im->setCommitString(QString());
            refuse();
        } else if (in.text != commit) {
            im->setCommitString(in.text, im->replacementStart(), im->replacementLength());
        }
        return false;
    }
    case QEvent::KeyPress:
        return filterKey(watched, event);
    case QEvent::ContextMenu:
        if (!editable) return false;
        showContextMenu(box, event);
        return true;
    case QEvent::Drop:
        return editable && drop(box, event);
    case QEvent::MouseButtonRelease:
        // The X11 selection, pasted by the middle button.
        if (editable && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QApplication::clipboard()->supportsSelection()) {
            paste(box, QClipboard::Selection);
            return true;
        }
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool KeyFilter::filterKey(QObject* watched, QEvent* event) {
    auto* k = static_cast<QKeyEvent*>(event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (k->matches(QKeySequence::Paste)) {
        if (box && !box->isReadOnly())
            paste(box, QClipboard::Clipboard);
        else
            refuse();
        return true;
    }
    // Tab moves the focus; Delete edits the box but types no character,
    // although X11 gives it the DEL character as its text.
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Delete)
        return false;
    if (k->key() == Qt::Key_Backspace) {
        if (keyAccepted(kind_, QChar(8))) return false;
        refuse();
        return true;
    }
    if (k->text().isEmpty()) return false; // navigation, modifiers
    // Enter, Escape and the Ctrl shortcuts (copy, cut, select all, undo)
    // type no character: the box does what they say.
    if (!k->text().at(0).isPrint()) return false;
    // Shortcuts with Alt reach the window's access keys, not the box.
    if (k->modifiers() & Qt::AltModifier) return false;
    const FilteredInsertion in = filterInsertion(kind_, k->text(), box ? keptText(box) : QString());
    if (!in.accepted) {
        refuse();
        return true;
    }
    if (in.text == k->text()) return false;
    // A decimal comma, typed as the point the readers take.
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, k->modifiers(), in.text, k->isAutoRepeat(),
                    ushort(k->count()));
    QApplication::sendEvent(watched, &point);
    return true;
}
