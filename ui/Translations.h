#pragma once
class QCoreApplication;

// Qt's own Brazilian Portuguese texts (qtbase_pt_BR: the file dialogs,
// "Cancelar", the context menus' "Colar" and "Selecionar tudo"), loaded
// whatever the user's locale, so the program speaks one language. False when
// the translation is not installed (package qt6-translations-l10n).
bool installQtTranslations(QCoreApplication& app);
