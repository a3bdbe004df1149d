#pragma once
// Qt under the offscreen platform for the widget tests: one application, a
// scratch current directory (the window looks for "Padrão.txt" there), typing
// into widgets, and an answerer that closes each modal dialog as it opens.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

QApplication& uiApp();

// Sends the characters as typed keys (Backspace as '\b').
void typeText(QWidget* w, const QString& text);

template <class T> T* child(QWidget* root, const QString& name) {
    return root->findChild<T*>(name);
}

// A fresh current directory for the test, removed afterwards.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    std::filesystem::path path() const { return dir_; }

  private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

struct SeenDialog {
    QString title;
    QString label1; // Label1 .. Label3 of the dialog, when it has them
    QString label2;
    QString label3;
};

// While alive, every modal dialog that opens is recorded and answered: by
// the next scripted answer when there is one, else by clicking its
// "Command1" ("Continuar", "&2 - Ignorar", "OK", "&Voltar", "&Ok",
// "Cancelar"), or closing it when it has none.
class DialogAnswerer {
  public:
    using Answer = std::function<void(QDialog*)>;
    DialogAnswerer();
    ~DialogAnswerer();
    void then(Answer a) { script_.push_back(std::move(a)); }
    static Answer click(const QString& buttonName);
    const std::vector<SeenDialog>& seen() const { return seen_; }
    std::vector<QString> titles() const;

  private:
    void poll();
    QTimer timer_;
    std::vector<Answer> script_;
    std::vector<SeenDialog> seen_;
    bool busy_ = false;
};

// Sends a key with modifiers and the text X11 gives it (Ctrl+V is "\x16").
void sendKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text = {});

// Empties the program's settings (in the test location uiApp selects).
void clearSettings();
