// Screenshots of the window and its dialogs for a visual check, written to
// the folder ZUREVA_SCREENSHOT_DIR names, for example (one line)
//   ZUREVA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/screenshots/zureva-screenshots
#include "UiSupport.h"

#include "capacity/Capacity.h"
#include "model/Combinations.h"
#include "run/MomentDiagram.h"
#include "ui/CombinationsDialog.h"
#include "ui/InteractionDiagramDialog.h"
#include "ui/MainWindow.h"
#include "ui/ProgressDialog.h"
#include "ui/SecondOrderDialog.h"
#include "ui/paint/PaintInteractionDiagram.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// An unset variable gives a null string and an empty one an empty string; both count as isEmpty(),
// which is the test for skipping at the top of each case.
QString shotDir() {
    const char* d = std::getenv("ZUREVA_SCREENSHOT_DIR");
    return d ? QString::fromLocal8Bit(d) : QString();
}

// Pending events run first so that layout and repaints queued by the preceding step are in the
// grab. The folder must already exist, as saving does not create it. A failed write is an EXPECT,
// so it names the shot and the remaining ones are still taken.
void save(QWidget* w, const QString& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(shotDir() + "/" + name + ".png")) << name.toStdString();
}

// Builds an answer to be run later, when a dialog is open; name and button are captured by value
// because the caller's temporaries are gone by then. The shot comes before the click, since the
// click may close the dialog. Without a button of that name the dialog is rejected, so that it
// does not stay open and hold up the run.
DialogAnswerer::Answer shootAndClick(const QString& name, const QString& button = "Command1") {
    return [name, button](QDialog* d) {
        save(d, name);
        if (auto* b = d->findChild<QAbstractButton*>(button))
            b->click();
        else
            d->reject();
    };
}

TEST(Screenshot, WindowAndDialogs) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    save(&w, "01-main-start");
    DialogAnswerer answers;
    w.findChild<QAbstractButton*>("Command1")->click();
    save(&w, "02-main-calcula");

    // An answer has to be queued ahead of the call that opens its dialog: the call does not come
    // back until the dialog is closed.
    answers.then(shootAndClick("03-mensagem-de-erro"));
    w.dialogs().showMessage(
        "Cobrimento mínimo das barras longitudinais = 1,75 cm menor que o mínimo = 2 cm "
        "(diâmetro da barra logitudinal). O espaçamento entre as barras longitudinais é "
        "menor que o mínimo exigido e a taxa de armadura excede o máximo permitido; revise a "
        "seção, o número de barras por face e a bitola escolhida antes de continuar o "
        "detalhamento do pilar.",
        "Item 18.4.2.2 do Projeto de revisão da NB1 / 2001");

    answers.then(shootAndClick("04-cobrimento"));
    w.dialogs().askCover({"Cobrimento nominal = 2,5 cm, < 2,67 cm (dimensão máxima do argagado "
                          "graúdo / 1.2)",
                          "Item 7.4.7.6 do Projeto de revisão da NB1 / 2001",
                          "&1 - Calcular cobrimento nominal múltiplo de 0,5"});

    StirrupQuestion q;
    q.label1 = "A bitola do estribo deverá ser de 8mm2 com espaçamento de 20cm";
    q.label2 = " Porém, se os estribos e a armadura longitudinal forem do MESMO TIPO DE AÇO, "
               "poderá ser adotada uma das soluções abaixo:";
    // captions and enabled run in parallel over five choices: the first three have a text and are
    // enabled, the fourth is blank and disabled, the fifth is blank but enabled.
    q.captions = {"fi de 8mm a cada 20cm. (independe do tipo de aço do estribo).",
                  "fi de 6.3mm a cada 15cm.", "fi de 5mm a cada 9cm.", "", ""};
    q.enabled = {true, true, true, false, true};
    answers.then(shootAndClick("05-escolha-dos-estribos"));
    w.dialogs().askStirrup(q);

    answers.then(shootAndClick("06-outros-valores"));
    w.findChild<QAction*>("mnuItemPrecisao")->trigger();

    // The same box is clicked a second time before the search further down, which toggles it back.
    w.findChild<QCheckBox*>("Check1")->click();
    // Command4 is pressed inside the dialog before the shot, so the image shows what that click
    // leaves; the helper is then called on the spot with the same dialog and clicks Command3.
    answers.then([](QDialog* d) {
        d->findChild<QAbstractButton*>("Command4")->click();
        shootAndClick("07-estimativa-de-d", "Command3")(d);
    });
    w.findChild<QAbstractButton*>("Command17")->click();

    answers.then(shootAndClick("08-sobre"));
    w.findChild<QAction*>("mnuItemAbout")->trigger();

    AlternativesTable t;
    // Twenty-six rows overflow the first block of twenty and reach the second one. The remainders
    // vary the cells: i = 0 gives 30,05, 2, 4, 5, 10, 0,99 and "ELU 2 - vento"; i = 25 gives
    // 55,05, 3, 4, 6.3, 12,5, 0,74 and "ELU 1".
    for (int i = 0; i < 26; ++i)
        t.rows[i] = {std::to_string(30 + i) + ",05",
                     std::to_string(2 + i % 3),
                     std::to_string(4 + i % 5),
                     i % 2 ? "6.3" : "5",
                     i % 3 ? "12,5" : "10",
                     "0," + std::to_string(99 - i),
                     i % 4 ? "ELU 1" : "ELU 2 - vento",
                     true};
    // Counted from one: this checks the radio button of t.rows[0].
    t.selected = 1;
    answers.then(shootAndClick("09-solucoes"));
    w.dialogs().chooseSolution(t);
    // One for each answer queued so far, shots 03 to 09; a dialog that did not open would leave
    // the count short.
    EXPECT_EQ(answers.seen().size(), 7u);

    w.findChild<QCheckBox*>("Check1")->click();
    w.findChild<QAbstractButton*>("Command8")->click();
    save(&w, "10-main-busca");
    w.dialogs().searchProgress(0, 400);
    w.dialogs().searchProgress(150, 400);
    // Shown explicitly, so the grab at 150 of 400 does not depend on the progress calls having
    // brought the dialog up.
    w.dialogs().progress()->show();
    save(w.dialogs().progress(), "11-progresso");
    w.dialogs().searchProgress(400, 400);

    // An input error: the message, then "erro" on red.
    w.form().fck.text = "";
    // The field was emptied in the form and not typed in its box, so the window is refreshed
    // before the run is started.
    w.refresh();
    w.findChild<QAbstractButton*>("Command1")->click();
    save(&w, "12-main-erro");
}

// "Efeitos de 2ª ordem" with a slender column (Base 30, Altura 12, Nd 280 kN,
// le 290 cm), after "&Calcula", and its question.
TEST(Screenshot, SecondOrder) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    w.loadDefaultFile();
    // A reference into the window's own form: the assignments below change its inputs directly,
    // and the refresh after show() brings them to the controls.
    FormState& f = w.form();
    f.base.text = "30";
    f.height.text = "12";
    f.nd.text = "280";
    f.md.text = "0";
    f.secondOrder.le.text = "290";
    f.secondOrder.leBase.text = "308";
    f.secondOrder.verify.value = 1;
    w.show();
    w.refresh();
    w.findChild<QAction*>("mnuItemSegundaOrdem")->trigger();
    SecondOrderDialog* d = w.secondOrderDialog();
    save(d, "13-efeitos-de-2a-ordem");
    // The messages of the run are acknowledged; the question is shot and kept.
    DialogAnswerer answers;
    // The same answer is queued five times because the order of the messages and the question is
    // not assumed: each one looks at the title of the dialog it gets, shoots the question and
    // merely acknowledges anything else.
    for (int i = 0; i < 5; ++i)
        answers.then([](QDialog* q) {
            if (q->windowTitle() == QString::fromUtf8("Efeitos de 2ª ordem"))
                shootAndClick("14-usar-este-md")(q);
            else
                q->findChild<QAbstractButton*>("Command1")->click();
        });
    // This is the button of the dialog, not the one of the same name in the main window. The
    // answers are queued before it, as the messages open while the click is being handled.
    d->findChild<QAbstractButton*>("Command1")->click();
    save(d, "15-efeitos-de-2a-ordem-resultados");
    save(&w, "16-main-segunda-ordem");
}

// "Combinações de cálculo" with five rows, and the message of a paste with a
// bad cell.
TEST(Screenshot, Combinations) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    // Each row is a name, Nd and two moments, as text. The set mixes signs, decimals and a row
    // without a name.
    setCombinationRows(w.form(), {{"ELU 1 - topo", "400", "10000", "-2500.5"},
                                  {"ELU 2 - vento +X", "812.25", "-15000", "0"},
                                  {"", "350", "1200", "8000"},
                                  {"Pé do pilar", "1020", "0", "-750"},
                                  {"ELU 5", "600", "4500", "4500"}});
    w.refresh();
    w.findChild<QAction*>("mnuItemCombinacoes")->trigger();
    CombinationsDialog* d = w.combinationsDialog();
    save(d, "20-combinacoes");
    DialogAnswerer answers;
    answers.then(shootAndClick("21-combinacoes-colar-erro"));
    // Tabs separate the cells and line ends the rows, with a heading row first. The bad cell is
    // 1.500,5, which has both a point and a comma; the queued answer shoots the message it causes.
    d->paste("Nome\tNd\tMd\tMd base\nELU 1\t400\t10000\t0\nELU 2\t812\t1.500,5\t0\n");
    save(&w, "22-main-combinacoes");
}

// The Mx-My diagram of a corner column with three combinations at one Nd,
// painted as the interaction diagram is.
TEST(Screenshot, MomentDiagram) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    // No window is opened here, but the application object is still needed: Qt cannot draw text
    // with a painter without it.
    uiApp();
    MomentDiagramInput in;
    // A reference, so the values below are filled into the input itself.
    capacity::CapacitySection& s = in.section;
    s.b_cm = 30;
    s.h_cm = 50;
    s.dPrime_cm = 4;
    // With three bars on the base and four layers, the perimeter has 2 x 3 + 2 x (4 - 2) = 10
    // bars, the number in the subtitle. The subtitle is plain text and must be kept in step by
    // hand.
    s.layers = 4;
    s.barsOnBase = 3;
    // A 16 mm bar has an area of about 2.01 cm2, rounded here to 2.
    s.barArea_cm2 = 2;
    // 0.85 x 250 / 1.4 gives about 151.8 kgf/cm2; the steel stress on the next line is 5000 /
    // 1.15, about 4348 kgf/cm2.
    s.sigmaCd_kgfcm2 = 0.85 * 250 / 1.4;
    s.fyd_kgfcm2 = 5000 / 1.15;
    s.es_kgfcm2 = 2100000;
    in.nd_kgf = 120000;
    // The signs of the two moments put the points in three different quadrants of the diagram.
    in.points = {{"ELU 1", 1.2e6, 2e5}, {"ELU 2 - vento", 6e5, -9e5}, {"ELU 3", -2e5, 4e5}};
    in.subtitle = "Seção 30 x 50 cm, d' = 4 cm, Aço CA-50A, 10 barras de 16 mm";
    const MomentDiagram m = momentDiagramOf(in, kComma);
    QImage image(int(kDiagramFileWidth_px), int(kDiagramFileHeight_px), QImage::Format_RGB32);
    // A QImage made from a size alone has uninitialised pixels, so the background must be filled
    // before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    paintInteractionDiagram(p, m.picture, QRectF(0, 0, image.width(), image.height()));
    // The painter is ended before the image is saved, so that drawing on it is finished. There is
    // no widget to grab, which is why save() is not used.
    p.end();
    EXPECT_TRUE(image.save(shotDir() + "/23-diagrama-mx-my.png"));
}

// The oblique bending tab of "Diagrama de interação" after a run with four
// combinations, the governing one a corner row of the first one's Nd.
TEST(Screenshot, ObliqueBendingTab) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    // The first two rows share Nd = 400, so the governing second one can be seen against the first
    // at the same axial force.
    setCombinationRows(w.form(), {{"ELU 1 - topo", "400", "10000", "0"},
                                  {"ELU 2 - vento +X", "400", "6000", "4500"},
                                  {"ELU 3 - vento +Y", "520", "-2500", "-3000"},
                                  {"Pé do pilar", "610", "4000", "0"}});
    w.refresh();
    DialogAnswerer answers;
    w.findChild<QAbstractButton*>("Command1")->click();
    w.findChild<QAction*>("mnuItemDiagrama")->trigger();
    InteractionDiagramDialog* d = w.interactionDiagramDialog();
    d->resize(1100, 900);
    // Tabs count from zero, so this is the third one.
    d->tabs()->setCurrentIndex(2);
    save(d, "24-diagrama-flexao-obliqua");
    save(&w, "25-main-combinacoes-calculada");
}

// "Diagrama de interação" of the initial column, out of date after an edit,
// and of a column whose direction of the Base does not resist, with the
// guard's message before it, both tabs; the notice of the minimum moment.
TEST(Screenshot, InteractionDiagram) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    DialogAnswerer answers;
    w.findChild<QAbstractButton*>("Command1")->click();
    w.findChild<QAction*>("mnuItemDiagrama")->trigger();
    // The dialog stays open through the later edits and runs, and this pointer is used for all its
    // shots.
    InteractionDiagramDialog* d = w.interactionDiagramDialog();
    save(d, "13-diagrama-de-interacao");
    save(&w, "14-main-com-diagrama");

    auto* md = w.findChild<QLineEdit*>("Text17");
    // Moves the cursor to the end without selecting, so the 5 is appended to the moment instead of
    // replacing it. No run follows before the next shot, which therefore shows the diagram out of
    // date.
    md->end(false);
    typeText(md, "5");
    save(d, "15-diagrama-desatualizado");

    w.form().height.text = "60";
    w.form().nd.text = "1500";
    w.form().md.text = "5000";
    w.form().otherValues.largestBar = "12.5 mm (1/2'')";
    w.refresh();
    // The message opens during the run started by the next click, and the diagram is shot only
    // after it is closed.
    answers.then(shootAndClick("16-secao-nao-resiste"));
    w.findChild<QAbstractButton*>("Command1")->click();
    d->resize(1100, 820);
    save(d, "17-diagrama-nao-resiste");
    d->tabs()->setCurrentIndex(1);
    save(d, "18-diagrama-direcao-da-base");

    w.form().height.text = "50";
    w.form().nd.text = "1393";
    w.form().md.text = "275";
    w.form().otherValues.largestBar = "40 mm";
    w.refresh();
    // The notice is the last shot: it is taken by this answer while the click below is being
    // handled.
    answers.then(shootAndClick("19-aviso-momento-minimo"));
    w.findChild<QAbstractButton*>("Command1")->click();
}

// The Brazilian habits and the desktop conventions: a length typed with a
// comma, stale results, the large drawing, a file dialog and the unsaved
// question, all in Portuguese.
TEST(Screenshot, CommaStaleLargeDrawingAndFileDialog) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    uiApp();
    ScratchDir scratch;
    // Done before the window is built, so that settings kept from an earlier case do not affect
    // it.
    clearSettings();
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    DialogAnswerer answers;
    QLineEdit* length = w.findChild<QLineEdit*>("Text23");
    length->setFocus();
    // With the whole text selected, typing replaces the length instead of adding to it.
    length->selectAll();
    typeText(length, "280,5");
    save(&w, "13-main-280,5");
    w.findChild<QAbstractButton*>("Command1")->click();
    save(&w, "14-main-calcula-280.5");
    // Here the 0 is added at the end; the edit after a run is what makes the results stale. The
    // run after the shot brings them up to date before the large drawing is opened.
    length->end(false);
    typeText(length, "0");
    save(&w, "15-main-desatualizado");
    w.findChild<QAbstractButton*>("Command1")->click();

    w.findChild<QAction*>("mnuItemLargeSketch")->trigger();
    QWidget* large = w.findChild<QDialog*>();
    // The window can own several dialogs, so the large drawing is picked by its title and not by
    // being the first one found.
    for (QDialog* d : w.findChildren<QDialog*>())
        if (d->windowTitle() == QString::fromUtf8("Desenho ampliado")) large = d;
    large->resize(900, 800);
    QApplication::processEvents();
    large->findChild<QAbstractButton*>("Command2")->click();
    save(large, "16-desenho-ampliado");
    large->close();

    // The platform's file dialog, as "Salvar como..." shows it.
    answers.then([](QDialog* d) {
        d->resize(800, 500);
        save(d, "17-dialogo-de-arquivo");
        // Rejected after the shot, so no file is chosen.
        d->reject();
    });
    w.findChild<QAction*>("mnuItemSave")->trigger();

    answers.then(shootAndClick("18-salvar-alteracoes", "Command1"));
    // Closing with edited inputs brings up the question queued for. The window is a local object
    // and closing does not destroy it, so it can still be changed and grabbed below.
    w.close();

    // Written straight into the result box, with no run behind it, to see how an eight-character
    // weight fits.
    w.form().resultSteelWeight.text = "99999,99";
    w.refresh();
    save(&w, "19-aco-kg-99999,99");
}

// "Identificação" with the ART and "Escala do desenho" of "Exportar desenho".
TEST(Screenshot, IdentificationAndDrawingScale) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    w.findChild<QAbstractButton*>("Command1")->click();
    DialogAnswerer answers;
    answers.then(shootAndClick("20-identificacao", "Command2"));
    w.findChild<QAction*>("mnuItemIdentificacao")->trigger();
    // Takes the place of the file dialog and returns a path in the scratch folder, so the export
    // leads straight to the scale question. The folder is captured by reference, which holds
    // because scratch is declared before the window and outlives it.
    w.chooseOutputFile = [&](const QString&, const QStringList&, QString&) {
        return QString::fromStdString(scratch.path().string()) + "/d.png";
    };
    answers.then(shootAndClick("21-escala-do-desenho", "Command2"));
    w.findChild<QAction*>("mnuItemExportarDesenho")->trigger();
}

} // namespace

namespace {
// "Lista de ferros" with its options, for a short column and for one past a
// commercial bar with the losses column; the help window (F1).
TEST(Screenshot, BarListAndHelp) {
    if (shotDir().isEmpty()) GTEST_SKIP() << "ZUREVA_SCREENSHOT_DIR not set";
    uiApp();
    ScratchDir scratch;
    MainWindow w;
    w.loadDefaultFile();
    w.show();
    DialogAnswerer answers;
    w.findChild<QAbstractButton*>("Command1")->click();
    answers.then(shootAndClick("20-lista-de-ferros"));
    w.findChild<QAction*>("mnuItemListaFerros")->trigger();

    w.form().length.text = "1500";
    w.refresh();
    // The new length needs a run of its own before the list is opened again.
    w.findChild<QAbstractButton*>("Command1")->click();
    answers.then([](QDialog* d) {
        d->findChild<QCheckBox*>("CheckPerdas")->click();
        auto* steel = d->findChild<QComboBox*>("ComboAcoEstribos");
        steel->setCurrentIndex(1);
        // Setting the index from code does not emit activated, which Qt sends only for a choice by
        // the user, so it is emitted by hand for the dialog to react.
        emit steel->activated(1);
        save(d, "21-lista-de-ferros-15m-perdas-ca50");
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    w.findChild<QAction*>("mnuItemListaFerros")->trigger();

    w.findChild<QAction*>("mnuItemAjuda")->trigger();
    QDialog* help = nullptr;
    // Matched by the start of the title, whatever follows it.
    for (QDialog* d : w.findChildren<QDialog*>())
        if (d->windowTitle().startsWith(QStringLiteral("Ajuda"))) help = d;
    // An ASSERT and not an EXPECT: the lines below use the pointer, so the case must stop if no
    // help window was found.
    ASSERT_NE(help, nullptr);
    save(help, "22-ajuda");
    help->close();
}
} // namespace
