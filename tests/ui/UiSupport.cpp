/*
 * Lets widget tests run unattended, with one shared QApplication, key events sent straight to a
 * widget, a temporary current directory and automatic answers to modal dialogs. uiApp() has to
 * come before any widget or settings access, because its first call fixes the platform, the locale
 * and the settings path. The answerer works from a timer, so it can act while a dialog's own event
 * loop holds up the test that opened it.
 */
#include "UiSupport.h"

#include "ui/RecentFiles.h"
#include "ui/Translations.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <random>

#include <unistd.h>

QApplication& uiApp() {
    // QApplication keeps references to argc and argv, so they are static and outlive this call.
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Shown numbers follow the system locale: the tests read them as an
        // engineer with a Brazilian locale does.
        setenv("LC_ALL", "pt_BR.UTF-8", 1);
        // The recent files and any other setting go to a scratch location,
        // never to the user's own; each test program has its own, as ctest
        // runs them side by side.
        QStandardPaths::setTestModeEnabled(true);
        static const std::string settingsDir =
            (std::filesystem::temp_directory_path() /
             ("zureva-ui-settings-" + std::to_string(::getpid())))
                .string();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsDir));
        // Registered after settingsDir is built, so at exit the folder is removed before the
        // string is destroyed.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(settingsDir, ec);
        });
        auto* app = new QApplication(argc, argv);
        // As the program does: Qt's dialogs and menus in Portuguese.
        installQtTranslations(*app);
        return app;
    }();
    return *app;
}

void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // Letters use the code of their capital, as Qt's key codes do: 'a' gives 0x41, Qt::Key_A,
        // while '5' stays 0x35.
        const int key = c == QChar(8)  ? int(Qt::Key_Backspace)
                        : c.isLetter() ? int(c.toUpper().unicode())
                                       : int(c.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

ScratchDir::ScratchDir() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() /
           ("zureva-ui-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The process leaves the folder before it is deleted. The error_code overloads take a failure
    // without an exception, which must not escape a destructor.
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(dir_, ec);
}

DialogAnswerer::DialogAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
}

DialogAnswerer::~DialogAnswerer() {
    timer_.stop();
}

DialogAnswerer::Answer DialogAnswerer::click(const QString& buttonName) {
    // A dialog without the button (a file dialog) is closed, so that no
    // test waits on it.
    return [buttonName](QDialog* d) {
        if (auto* b = d->findChild<QAbstractButton*>(buttonName))
            b->click();
        else
            d->reject();
    };
}

std::vector<QString> DialogAnswerer::titles() const {
    std::vector<QString> t;
    for (const auto& s : seen_) t.push_back(s.title);
    return t;
}

void DialogAnswerer::poll() {
    // An answer may run an event loop of its own, and a tick inside it would answer the same
    // dialog twice. Until the answer returns, no other dialog is answered either.
    if (busy_) return;
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    busy_ = true;
    SeenDialog s{d->windowTitle(), {}, {}, {}};
    if (auto* l = d->findChild<QLabel*>("Label1")) s.label1 = l->text();
    if (auto* l = d->findChild<QLabel*>("Label2")) s.label2 = l->text();
    if (auto* l = d->findChild<QLabel*>("Label3")) s.label3 = l->text();
    // Recorded before the answer runs, since the answer may close the dialog.
    seen_.push_back(s);
    Answer a = click("Command1");
    if (!script_.empty()) {
        // Copied and removed before it is called, so an answer can queue another with then().
        a = script_.front();
        script_.erase(script_.begin());
    }
    a(d);
    busy_ = false;
}

void sendKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

void clearSettings() {
    auto s = programSettings();
    s->clear();
    // Writes the emptied settings out at once instead of leaving that to a later flush.
    s->sync();
}
