#pragma once
#include <QObject>

#include <functional>

// The typed-character filters of the input boxes. A refused character is
// discarded and the beep sounds; keys that type nothing (arrows, Delete,
// Tab) are left to the box.
enum class KeyFilterKind { WholeNumber, Decimal, SignedDecimal, ReadOnly };

bool keyAccepted(KeyFilterKind kind, QChar c);

class KeyFilter : public QObject {
  public:
    KeyFilter(KeyFilterKind kind, std::function<void()> beep, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KeyFilterKind kind_;
    std::function<void()> beep_;
};
