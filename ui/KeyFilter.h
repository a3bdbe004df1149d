#pragma once
#include <QClipboard>
#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

// The typed-character filters of the input boxes. A refused character is
// discarded and the beep sounds; keys that type nothing (arrows, Delete,
// Tab, Enter, the Ctrl shortcuts) are left to the box.
//
// The number readers take only "." as the decimal point, and a Brazilian
// engineer types ",": in a decimal box a "," is entered as ".", and a second
// separator is refused, so "1.234,5" can never be read as 1.234. CommaToPoint
// is the plain number box of a dialog: a "," becomes "." and nothing is
// refused.
enum class KeyFilterKind { WholeNumber, Decimal, SignedDecimal, ReadOnly, CommaToPoint };

// Whether a box of the kind holds the character at all (a "," counts as the
// point it is entered as).
bool keyAccepted(KeyFilterKind kind, QChar c);

// What a box takes when `inserted` is typed, pasted, dropped or composed
// into it; `kept` is the text that stays around it (the box's text without
// the selection the insertion replaces). Refused whole or taken whole, never
// in part: a "," becomes "."; a text with both "." and ",", a character the
// box does not hold, or a second decimal separator is refused.
struct FilteredInsertion {
    bool accepted = false;
    QString text; // what goes into the box
};
FilteredInsertion filterInsertion(KeyFilterKind kind, const QString& inserted, const QString& kept);

// Pasted and dropped text is also freed of the blanks and line ends around
// it that a copy from a spreadsheet or a report brings, then filtered.
FilteredInsertion filterPastedText(KeyFilterKind kind, const QString& pasted, const QString& kept);

class KeyFilter : public QObject {
  public:
    KeyFilter(KeyFilterKind kind, std::function<void()> beep, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool filterKey(QObject* watched, QEvent* event);
    // Pastes the clipboard (or the X11 selection) into the box through the
    // filter; a refused text changes nothing and beeps.
    void paste(QLineEdit* box, QClipboard::Mode mode);
    void showContextMenu(QLineEdit* box, QEvent* event);
    bool drop(QLineEdit* box, QEvent* event);
    void refuse();

    KeyFilterKind kind_;
    std::function<void()> beep_;
};
