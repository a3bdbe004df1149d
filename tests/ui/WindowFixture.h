#pragma once
// A main window in a scratch current directory (no "Padrão.txt" unless the
// test writes one), with its start-up load done, and lookups by control name.
#include "UiSupport.h"

#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

class WindowFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uiApp(); }
    void SetUp() override {
        scratch = std::make_unique<ScratchDir>();
        clearSettings();
        w = std::make_unique<MainWindow>();
        w->loadDefaultFile();
    }
    void TearDown() override {
        w.reset();
        clearSettings();
        scratch.reset();
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(w.get(), name); }
    QAbstractButton* button(const char* name) { return child<QAbstractButton>(w.get(), name); }
    QComboBox* combo(const char* name) { return child<QComboBox>(w.get(), name); }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }
    void trigger(const char* name) {
        QAction* a = action(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    int beeps() const { return w->dialogs().beeps(); }

    std::unique_ptr<ScratchDir> scratch;
    std::unique_ptr<MainWindow> w;
};
