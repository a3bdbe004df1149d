#include "UiSupport.h"

#include "ui/AboutDialog.h"
#include "ui/AlternativesDialog.h"
#include "ui/BarScheduleDialog.h"
#include "ui/CoverDialog.h"
#include "ui/DPrimeEstimateDialog.h"
#include "ui/HelpWindow.h"
#include "ui/IdentificationDialog.h"
#include "ui/InteractionDiagramDialog.h"
#include "ui/LargeSketchWindow.h"
#include "ui/MainWindow.h"
#include "ui/MessageDialog.h"
#include "ui/OtherValuesDialog.h"
#include "ui/ProgressDialog.h"
#include "ui/QuestionDialog.h"
#include "ui/RequiredMomentDialog.h"
#include "ui/SecondOrderDialog.h"
#include "ui/StirrupChoiceDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

// What a screen reader (and an end-to-end test over AT-SPI) gets for every
// control the user can operate: a Portuguese name and the control's name as
// description.
void expectNamed(QWidget* root) {
    const auto widgets = root->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* c : widgets) {
        const bool control = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                             qobject_cast<QAbstractButton*>(c) || qobject_cast<QProgressBar*>(c);
        if (!control) continue;
        // The line edit inside an editable combo box and Qt's own helper
        // buttons belong to their owner.
        if (c->objectName().startsWith("qt_") || qobject_cast<QComboBox*>(c->parentWidget()))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        ASSERT_NE(a, nullptr);
        SCOPED_TRACE(root->windowTitle().toStdString() + ": " + c->objectName().toStdString() +
                     " " + c->metaObject()->className());
        EXPECT_FALSE(c->objectName().isEmpty());
        EXPECT_EQ(a->text(QAccessible::Description), c->objectName());
        // On Linux Qt gives a combo box its text as name (screen readers take
        // the label from the relation); its own name is still set.
        if (qobject_cast<QComboBox*>(c))
            EXPECT_FALSE(c->accessibleName().isEmpty());
        else
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
        // A screen reader says the name: no access-key "&" in it.
        EXPECT_FALSE(c->accessibleName().contains('&')) << c->accessibleName().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 0) << root->windowTitle().toStdString();
}

TEST(Accessibility, EveryControlOfEveryWindowIsNamed) {
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    w.loadDefaultFile();
    expectNamed(&w);
    expectNamed(w.dPrimeEstimateDialog());
    expectNamed(w.aboutDialog());
    expectNamed(w.otherValuesDialog());
    expectNamed(w.dialogs().messageDialog());
    expectNamed(w.dialogs().coverDialog());
    expectNamed(w.dialogs().stirrupDialog());
    expectNamed(w.dialogs().alternativesDialog());
    expectNamed(w.dialogs().progress());
    expectNamed(w.secondOrderDialog());
    expectNamed(w.dialogs().requiredMomentDialog());
    expectNamed(w.dialogs().noticeDialog());
    expectNamed(w.interactionDiagramDialog());
    expectNamed(w.dialogs().saveChangesDialog());
    expectNamed(w.dialogs().restoreDialog());
    expectNamed(w.barScheduleDialog());
    expectNamed(w.identificationDialog());
    expectNamed(w.helpWindow());
    LargeSketchWindow large(&w.state().drw.sketch, &w);
    expectNamed(&large);
}

TEST(Accessibility, NamesFollowTheLabels) {
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    struct Case {
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        {"Text10", "Área de aço, teórica, total"},
        {"Text12", "Área de aço, mínima, da barra"},
        {"Text1", "Base (cm)"},
        {"Text23", "Comprimento (cm)"},
        {"Command1", "Calcula"},
        {"Option7(1)", "90 graus"},
        {"Check1", "d' automático f(cobrimento)"},
        {"Text30", "Erros"},
    };
    EXPECT_EQ(w.findChild<QWidget*>("Combo4")->accessibleName(), "Unidade de Nd");
    for (const Case& c : cases) {
        QWidget* x = w.findChild<QWidget*>(c.control);
        ASSERT_NE(x, nullptr) << c.control;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(x)->text(QAccessible::Name), c.name);
    }
}

} // namespace
