// Qt's own texts speak Portuguese, as the program does.
#include "UiSupport.h"

#include "ui/Translations.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// translate() returns the source text when it finds no translation, so a missing one shows up as
// the English caption. The source has to match exactly, "&" included.
TEST(QtTranslations, StandardButtonsAndMenusArePortuguese) {
    uiApp(); // installs them, as main does
    struct Case {
        const char* context;
        const char* english;
        const char* portuguese;
    };
    const Case cases[] = {
        {"QPlatformTheme", "Cancel", "Cancelar"},
        {"QPlatformTheme", "Save", "Salvar"},
        {"QPlatformTheme", "Open", "Abrir"},
        {"QLineEdit", "&Paste", "C&olar"},
        {"QLineEdit", "Select All", "Selecionar tudo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english),
                  QString::fromUtf8(c.portuguese))
            << c.english;
    // Installing again loads the same file: the translation is there.
    EXPECT_TRUE(installQtTranslations(*QCoreApplication::instance()));

    QLineEdit box;
    // The caller owns the menu this returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList captions;
    // A caption can carry its shortcut after a tab, so the test looks for the words inside the
    // joined list and not for an equal entry.
    for (QAction* a : menu->actions()) captions << a->text();
    EXPECT_TRUE(captions.join('|').contains(QString::fromUtf8("Selecionar tudo")))
        << captions.join('|').toStdString();
}

TEST(QtTranslations, FileDialogIsPortuguese) {
    uiApp();
    QFileDialog d(nullptr, QStringLiteral("Abrir arquivo"));
    // A native dialog would have no QDialogButtonBox child for the lookup below to find.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QStringList texts;
    // Mnemonic marks go first, because contains() on the list compares whole captions: "&Abrir"
    // has to become "Abrir".
    for (QAbstractButton* b : buttons->buttons()) texts << b->text().remove('&');
    EXPECT_TRUE(texts.contains("Cancelar")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Abrir")) << texts.join('|').toStdString();
}

} // namespace
