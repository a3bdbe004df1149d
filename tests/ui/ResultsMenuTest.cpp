// "Resul&tados": the report, its printout, the drawing and the bar schedule
// of the last run that produced an arrangement. Disabled until there is
// one; built from that run, never from the controls; marked "Resultados
// desatualizados" while the inputs differ from it.
#include "UiSupport.h"

#include "files/InputFile.h"
#include "model/Numbers.h"
#include "report/BarSchedule.h"
#include "report/Memorial.h"
#include "support/OutsideTools.h"
#include "ui/BarScheduleDialog.h"
#include "ui/IdentificationDialog.h"
#include "ui/MainWindow.h"
#include "ui/ReportPrinter.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <variant>

namespace {
// Stands in for the printer and its dialog: "Imprimir" paints into a PDF
// in memory; "Cancelar" paints nothing.
struct ScriptedPrinter : ReportPrinter {
    // Set to false to play "Cancelar": print() then returns before painting and leaves the bytes
    // of the previous printout in place.
    bool accept = true;
    int dialogs = 0;
    QByteArray pdf;
    Outcome print(QWidget*, const std::function<bool(QPagedPaintDevice&)>& paint) override {
        ++dialogs;
        if (!accept) return Outcome::Cancelled;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Declared outside the block because the result of the painting is needed after the writer
        // is gone. The writer must be destroyed before the buffer is read, since its destructor
        // completes the PDF.
        bool ok = false;
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(300);
            ok = paint(writer);
        }
        pdf = buffer.data();
        return ok ? Outcome::Printed : Outcome::Failed;
    }
};

// Writes the bytes to one scratch file, replaced at each call, and lets pdftotext extract the
// text. Runs of white space become one space, so a phrase broken over two lines in the page still
// matches a plain search string.
QString pdfText(const QByteArray& pdf, const QString& scratch) {
    const QString path = scratch + "/texto.pdf";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(ZUREVA_PDFTOTEXT, {"-raw", "-enc", "UTF-8", path, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression("\\s+"), " ");
}

// A file that cannot be opened reads as empty, so a startsWith or contains check on an export that
// was never written fails instead of passing.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ResultsMenuTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uiApp(); }
    // Builds a window on the default file and replaces what would wait for a person or vary
    // between runs: clock, printer, scale question and file dialog. The settings path is set first
    // because it applies only to QSettings objects made afterwards.
    void SetUp() override {
        scratch = std::make_unique<ScratchDir>();
        // The engineer's settings of the test, never the user's.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(scratch->path().string()));
        w = std::make_unique<MainWindow>();
        w->loadDefaultFile();
        // A fixed clock makes the date in the report predictable, "12/03/2024 14:05", and lets the
        // saved and the printed text be compared whole.
        w->now = [] { return QDateTime(QDate(2024, 3, 12), QTime(14, 5)); };
        auto p = std::make_unique<ScriptedPrinter>();
        // The raw pointer is taken before the move, as ownership then passes to the window; the
        // tests use it to script and inspect the printer while the window lives.
        printer = p.get();
        w->setReportPrinter(std::move(p));
        // Reads drawingScale when it is called, not when it is installed, so a test can change the
        // scale between two exports. Returning true accepts the question; the last argument stays
        // as the window set it.
        w->chooseDrawingScale = [this](bool, int& scale, int&) {
            scale = drawingScale;
            return true;
        };
        // Records the filters offered and answers with chosenName. The selected filter is
        // overwritten only when the test chose one; an empty chosenFilter leaves the window's own
        // preselection.
        w->chooseOutputFile = [this](const QString&, const QStringList& filters, QString& f) {
            offered = filters;
            if (!chosenFilter.isEmpty()) f = chosenFilter;
            return chosenName;
        };
    }
    // The window goes before the directory its files are in, and while the members that its
    // callbacks reach through the captured fixture still exist.
    void TearDown() override {
        w.reset();
        scratch.reset();
    }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(w.get(), name); }
    void calculate() { child<QAbstractButton>(w.get(), "Command1")->click(); }
    QString dir() const { return QString::fromStdString(scratch->path().string()); }

    std::unique_ptr<ScratchDir> scratch;
    std::unique_ptr<MainWindow> w;
    // Not owned: it points into the window's printer and is valid only until the window is reset.
    ScriptedPrinter* printer = nullptr;
    QString chosenName, chosenFilter;
    int drawingScale = 25;
    QStringList offered;
};

// Items that need a run with an arrangement. "Identificação" is left out because it must be
// enabled from the start.
const char* const kResultItems[] = {"mnuItemMemorial", "mnuItemImprimir", "mnuItemExportarDesenho",
                                    "mnuItemListaFerros"};
} // namespace

// Follows the items through three states: disabled before a run, enabled after a good one,
// disabled again after a run that stops. The last step shows that a failed run also discards the
// earlier results rather than leaving them reportable.
TEST_F(ResultsMenuTest, ItemsWaitForARunThatProducedAnArrangement) {
    QMenu* menu = w->menuBar()->findChild<QMenu*>("mnuResultados");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Resul&tados");
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts,
              (QStringList{"&Diagrama de interação...", "&Ver desenho ampliado",
                           "&Memorial de cálculo (PDF)...", "&Imprimir...", "Exportar &desenho...",
                           "&Lista de ferros...", "&Identificação..."}));
    EXPECT_EQ(action("mnuItemImprimir")->shortcut(), QKeySequence(QKeySequence::Print));

    for (const char* a : kResultItems) EXPECT_FALSE(action(a)->isEnabled()) << a;
    EXPECT_TRUE(action("mnuItemIdentificacao")->isEnabled());
    calculate();
    for (const char* a : kResultItems) EXPECT_TRUE(action(a)->isEnabled()) << a;

    // A run that stops at its inputs (fck 0) leaves nothing to report.
    DialogAnswerer answers;
    // Selecting first makes the typed 0 replace the old value instead of being added to it.
    box("Text18")->selectAll();
    typeText(box("Text18"), "0");
    calculate();
    // Proves that the run really stopped with a message; without it the disabled items below could
    // have another cause.
    ASSERT_FALSE(answers.seen().empty());
    for (const char* a : kResultItems) EXPECT_FALSE(action(a)->isEnabled()) << a;
    // Disabled items do nothing, even when triggered from code.
    chosenName = dir() + "/nada.pdf";
    action("mnuItemMemorial")->trigger();
    EXPECT_FALSE(QFile::exists(chosenName));
    EXPECT_EQ(printer->dialogs, 0);
}

// The memorial as saved and as printed is the same document; it reports the
// last run even after the controls changed, and then says it is outdated.
TEST_F(ResultsMenuTest, MemorialOfTheLastRunSavedAndPrinted) {
    ZUREVA_NEEDS_TOOL(executableAt(ZUREVA_PDFTOTEXT), "poppler-utils");
    calculate();
    // Fixes the figure shown in the window, so that finding 6,57 in the report below ties the
    // document to this very run.
    ASSERT_EQ(box("Text10")->text(), "6,57");
    chosenName = dir() + "/memorial"; // no extension: the filter's is added
    action("mnuItemMemorial")->trigger();
    EXPECT_EQ(offered, QStringList{"PDF (*.pdf)"});
    const QByteArray saved = readAll(dir() + "/memorial.pdf");
    ASSERT_TRUE(saved.startsWith("%PDF"));
    const QString text = pdfText(saved, dir());
    // The report's number, date, file state, page count and final situation are sought as text;
    // "sem arquivo" appears because the window still works on the default values.
    for (const char* s :
         {"6,57", "30,05", "12/03/2024 14:05", "sem arquivo", "Página 1 de", "Situação final: Ok"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(text.contains("desatualizados"));

    action("mnuItemImprimir")->trigger();
    ASSERT_EQ(printer->dialogs, 1);
    // Compares extracted text, not bytes, since two PDFs with the same content may differ in
    // metadata and layout data. Standard strings make a mismatch readable in the test output.
    EXPECT_EQ(pdfText(printer->pdf, dir()).toStdString(), text.toStdString());

    // The base typed anew, not calculated: the report keeps b = 20 and says so.
    box("Text1")->selectAll();
    typeText(box("Text1"), "30");
    // Typing alone must set the mark; no run has happened since b became 30, so the next printout
    // has to show the old base together with the warning.
    EXPECT_TRUE(w->resultsOutdated());
    action("mnuItemImprimir")->trigger();
    const QString outdated = pdfText(printer->pdf, dir());
    EXPECT_TRUE(outdated.contains("Resultados desatualizados")) << outdated.left(400).toStdString();
    EXPECT_TRUE(outdated.contains("Base da seção b 20 cm"));
    // A new run takes in b = 30, so inputs and results agree again and both the window and the
    // report header drop the mark.
    calculate();
    EXPECT_FALSE(w->resultsOutdated());
    EXPECT_TRUE(w->memorialOfLastRun().header.outdated == false);

    // "Cancelar" in the print dialog: nothing printed, no message.
    printer->accept = false;
    // A cancelled print does not touch this field, so the bytes of the previous printout must be
    // cleared for the emptiness check to mean anything.
    printer->pdf.clear();
    DialogAnswerer answers;
    action("mnuItemImprimir")->trigger();
    EXPECT_TRUE(printer->pdf.isEmpty());
    EXPECT_TRUE(answers.seen().empty());
}

// The questions of the run and the answers given reach the report.
TEST_F(ResultsMenuTest, DialogsOfTheRunInTheMemorial) {
    child<QCheckBox>(w.get(), "Check1")->click(); // d' typed: 3, too small
    DialogAnswerer answers;                       // "Cobrimento": "&2 - Ignorar"
    calculate();
    ASSERT_GE(answers.seen().size(), 1u);
    ASSERT_TRUE(w->hasLastRun());
    const MemorialDocument doc = w->memorialOfLastRun();
    // Walks every block of every section, as blocks are variants and only tables have a caption.
    // rfind with position 0 tests for a prefix, so text after "Mensagens" in the caption does not
    // matter.
    const MemorialTable* dialogs = nullptr;
    for (const auto& s : doc.sections)
        for (const auto& b : s.blocks)
            if (const auto* t = std::get_if<MemorialTable>(&b);
                t && t->caption.rfind("Mensagens", 0) == 0)
                dialogs = t;
    ASSERT_NE(dialogs, nullptr);
    // In the first row, cell 1 holds the title of the question and cell 4 the answer given.
    EXPECT_EQ(dialogs->rows[0][1], "Cobrimento");
    EXPECT_EQ(dialogs->rows[0][4], "2 - Ignorar");
}

// Exports the same run once per format and recognizes each file by its first bytes, then looks
// inside the text formats for the bar label, the scale and the outdated mark.
TEST_F(ResultsMenuTest, DrawingExportedInEveryFormat) {
    calculate();
    struct Case {
        const char* name;
        const char* filter;
        const char* file;
        const char* starts;
    };
    // The first four cases take the format from the extension in the name. The last has none, so
    // the DXF filter decides both the contents and the added ".dxf". In "\x89PNG" the escape ends
    // at P, which is no hexadecimal digit.
    const Case cases[] = {
        {"d.pdf", "", "d.pdf", "%PDF"},
        {"d.svg", "", "d.svg", "<?xml"},
        {"d.png", "", "d.png", "\x89PNG"},
        {"d.dxf", "", "d.dxf", "0\r\nSECTION"},
        {"semext", "DXF (*.dxf)", "semext.dxf", "0\r\nSECTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosenName = dir() + "/" + c.name;
        // An empty string here means no choice, so the file dialog callback leaves the preselected
        // filter alone.
        chosenFilter = c.filter;
        action("mnuItemExportarDesenho")->trigger();
        EXPECT_TRUE(readAll(dir() + "/" + c.file).startsWith(c.starts));
    }
    EXPECT_EQ(offered, (QStringList{"PDF (*.pdf)", "SVG (*.svg)", "PNG (*.png)", "DXF (*.dxf)"}));
    // "%%C" is the DXF text code for the diameter sign: eight bars of 12,5 mm, each 377 cm long.
    EXPECT_TRUE(readAll(dir() + "/d.dxf").contains("N1 - 8 %%C12,5 C=377"));
    EXPECT_FALSE(readAll(dir() + "/d.svg").contains("desatualizados"));
    // The CAD drawing at the scale asked, in every format.
    EXPECT_TRUE(readAll(dir() + "/d.dxf").contains("ESC. 1:25"));
    EXPECT_TRUE(readAll(dir() + "/d.svg").contains("ESC. 1:25"));
    // Only the scale changes; the run is not repeated, so the drawing must take its scale at
    // export time.
    drawingScale = 10;
    chosenName = dir() + "/d10.dxf";
    action("mnuItemExportarDesenho")->trigger();
    EXPECT_TRUE(readAll(chosenName).contains("ESC. 1:10"));
    drawingScale = 25;

    // Outdated inputs: the files say so.
    box("Text4")->selectAll();
    // Changed without calculating, so the exports still draw the last run but must carry the mark.
    typeText(box("Text4"), "3");
    // The case table left the DXF filter chosen; cleared, the extensions of the next two names
    // decide again.
    chosenFilter.clear();
    for (const char* name : {"o.svg", "o.dxf"}) {
        chosenName = dir() + "/" + name;
        action("mnuItemExportarDesenho")->trigger();
        EXPECT_TRUE(readAll(chosenName).contains("Resultados desatualizados")) << name;
    }
}

// A file that cannot be written: a clear message, and the file in place
// keeps its bytes.
TEST_F(ResultsMenuTest, UnwritableFileIsReportedAndKept) {
    calculate();
    const QString kept = dir() + "/kept.pdf";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before its permissions become read-only.
    std::ofstream(kept.toStdString()) << "anterior";
    QFile::setPermissions(kept, QFile::ReadOwner);
    for (const char* item : {"mnuItemMemorial", "mnuItemExportarDesenho"}) {
        SCOPED_TRACE(item);
        // A fresh answerer for each item, so that exactly one message is counted per failed save.
        DialogAnswerer answers;
        chosenName = kept;
        action(item)->trigger();
        ASSERT_EQ(answers.seen().size(), 1u);
        EXPECT_EQ(answers.seen()[0].title, "Mensagem de erro");
        // The message must also tell that the existing file was kept, which the byte comparison
        // below then confirms.
        EXPECT_TRUE(answers.seen()[0].label1.contains("mantido"))
            << answers.seen()[0].label1.toStdString();
        EXPECT_EQ(readAll(kept), "anterior");
    }
}

TEST_F(ResultsMenuTest, BarScheduleWithCopyForASpreadsheet) {
    calculate();
    DialogAnswerer answers;
    QStringList cells;
    QString copied;
    // Runs while the dialog is open. The cells are read before anything is clicked, the clipboard
    // right after "Copiar", and the last click closes the dialog so that trigger() below can
    // return.
    answers.then([&](QDialog* d) {
        auto* t = d->findChild<QTableWidget*>("TablePositions");
        for (int i = 0; i < t->rowCount(); ++i)
            cells << t->item(i, 0)->text() + " " + t->item(i, 2)->text() + " " +
                         t->item(i, 7)->text();
        EXPECT_TRUE(d->findChild<QLabel*>("LabelDesatualizado")->isHidden());
        d->findChild<QAbstractButton*>("Command2")->click(); // "Copiar"
        copied = QGuiApplication::clipboard()->text();
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    action("mnuItemListaFerros")->trigger();
    EXPECT_EQ(cells, (QStringList{"N1 12,5 29,04", "N2 5 4,20", "N3 5 1,62"}));
    // The expected text is built directly from the window's state and list options, so the copy is
    // checked against the schedule itself and not against the cells of the table.
    EXPECT_EQ(copied.toStdString(),
              scheduleTabSeparated(barSchedule(w->state(), scheduleOptionsOf(w->form().barList)),
                                   kComma));
    EXPECT_TRUE(copied.startsWith("Posição\tAço\tBitola (mm)\t"));

    // Outdated: the dialog and the copy say so.
    box("Text23")->selectAll();
    // No run follows, so the schedule stays that of the earlier inputs and the second copy must
    // open with the warning line.
    typeText(box("Text23"), "400");
    answers.then([&](QDialog* d) {
        EXPECT_FALSE(d->findChild<QLabel*>("LabelDesatualizado")->isHidden());
        d->findChild<QAbstractButton*>("Command2")->click();
        copied = QGuiApplication::clipboard()->text();
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    action("mnuItemListaFerros")->trigger();
    EXPECT_TRUE(copied.startsWith("Resultados desatualizados"));
    // The old row survives under the warning. Its total length follows from count and bar length:
    // 8 × 377 cm = 30,16 m.
    EXPECT_TRUE(copied.contains("\nN1\tCA-50A\t12,5\t8\t377\ttração, 77 cm\t30,16\t29,04\n"));
}

// The options of "Lista de ferros" change the schedule at once and are kept
// with the inputs (the file is unsaved then), but leave the results fresh.
TEST_F(ResultsMenuTest, BarScheduleOptionsChangeNoResult) {
    calculate();
    ASSERT_FALSE(w->resultsStale());
    ASSERT_FALSE(w->inputsModified());
    DialogAnswerer answers;
    QStringList seen;
    // Each option is read back from the table right after it changes, with the dialog still open,
    // so a schedule refreshed only on closing would fail.
    answers.then([&](QDialog* d) {
        auto* t = d->findChild<QTableWidget*>("TablePositions");
        auto* steel = d->findChild<QComboBox*>("ComboAcoEstribos");
        EXPECT_TRUE(steel->isEnabled()) << "Mesmo tipo de aço is off";
        d->findChild<QCheckBox*>("CheckEmenda")->click();
        seen << t->item(0, 4)->text() << t->item(0, 5)->text();
        steel->setCurrentIndex(1);
        // setCurrentIndex does not emit activated(), which Qt reserves for a choice by the user,
        // so the signal is sent by hand for the dialog to react.
        emit steel->activated(1);
        seen << t->item(1, 1)->text();
        d->findChild<QCheckBox*>("CheckPerdas")->click();
        seen << QString::number(t->columnCount());
        seen << d->findChild<QLabel*>("LabelEmenda")->text();
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    action("mnuItemListaFerros")->trigger();
    // Without the lap, N1 shortens from 377 to 377 - 77 = 300 cm. "CA-50" is the stirrup steel
    // read from the row of N2, and 9 the column count once "CheckPerdas" is on.
    EXPECT_EQ(seen, (QStringList{"300", QString::fromUtf8("não incluída"), "CA-50", "9",
                                 QString::fromUtf8("Emenda de N1 não incluída na lista.")}));
    EXPECT_EQ(w->form().barList.stirrupSteel, "CA-50");
    EXPECT_EQ(w->form().barList.lap.value, 0);
    EXPECT_FALSE(w->resultsStale());
    EXPECT_TRUE(w->inputsModified()) << "kept with the inputs";
    // The two options must stand on consecutive lines with CRLF endings, the unticked lap written
    // as 0.
    EXPECT_NE(inputFileLines(w->form()).find("aco_estribos=CA-50\r\nemenda=0\r\n"),
              std::string::npos);
    // The report reads them when it is made.
    const MemorialDocument doc = w->memorialOfLastRun();
    // Looks for a row whose first cell is exactly "CA-50"; the "CA-50A" of the main bars does not
    // match. Empty rows are skipped before their first cell is read.
    bool sawCa50 = false;
    for (const auto& sec : doc.sections)
        for (const auto& b : sec.blocks)
            if (const auto* t = std::get_if<MemorialTable>(&b))
                for (const auto& r : t->rows) sawCa50 = sawCa50 || (!r.empty() && r[0] == "CA-50");
    EXPECT_TRUE(sawCa50);
}

// "Identificação" changes no result: the results stay fresh, the inputs
// become unsaved. A text the values file cannot hold, or one longer than a
// header takes, is refused with the reason and the dialog stays open.
TEST_F(ResultsMenuTest, IdentificationChangesNoResultAndRefusesWhatTheFileCannotHold) {
    calculate();
    ASSERT_FALSE(w->resultsStale());
    std::vector<std::string> refused;
    // Replaces the way a refusal is shown: the reasons are collected for comparison and no message
    // interrupts the loop that tries the texts.
    w->identificationDialog()->refuse = [&](const std::string& why) { refused.push_back(why); };
    DialogAnswerer answers;
    std::vector<bool> open;
    answers.then([&](QDialog* d) {
        auto* obra = d->findChild<QLineEdit*>("TextObra");
        auto* ok = d->findChild<QAbstractButton*>("Command1");
        // Two texts that must be refused, then one that is accepted. The order matters: the
        // accepted one closes the dialog, so it has to come last.
        for (const QString& t : {QString::fromUtf8("Torre Δ ≥ 2"), QString(201, 'x'),
                                 QString::fromUtf8("Edifício Aurora")}) {
            obra->setText(t);
            ok->click();
            open.push_back(d->isVisible());
        }
    });
    action("mnuItemIdentificacao")->trigger();
    // Visible after each of the two refusals, closed after the accepted text.
    EXPECT_EQ(open, (std::vector<bool>{true, true, false}));
    ASSERT_EQ(refused.size(), 2u);
    // The reason names the characters that do not fit, Δ and ≥, in the order they occur in the
    // text.
    EXPECT_EQ(refused[0], "O texto de \"Obra\" tem caracteres que o arquivo de valores "
                          "(Windows-1252) não grava: Δ ≥. Troque-os por letras, números ou sinais "
                          "do português.");
    EXPECT_EQ(refused[1], "O texto de \"Obra\" tem 201 caracteres: o máximo é 200.");
    EXPECT_EQ(w->form().identification.obra, "Edifício Aurora");
    EXPECT_FALSE(w->resultsStale());
    EXPECT_FALSE(w->resultsOutdated());
    EXPECT_TRUE(w->inputsModified()) << "kept with the inputs";
}

// "Identificação": obra, pilar and pavimento with the inputs, the engineer
// in charge and the CREA in the settings; all in the report.
TEST_F(ResultsMenuTest, IdentificationReachesTheReport) {
    // Types all five texts in one dialog, then checks the two places they are kept before looking
    // for them in the report. The settings read here are in the scratch directory chosen in SetUp.
    DialogAnswerer answers;
    answers.then([](QDialog* d) {
        const std::pair<const char*, const char*> typed[] = {{"TextObra", "Edifício Aurora"},
                                                             {"TextPilar", "P12"},
                                                             {"TextPavimento", "Térreo"},
                                                             {"TextResponsavel", "Maria Souza"},
                                                             {"TextCrea", "123456/D-SP"}};
        for (const auto& [name, text] : typed)
            d->findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text));
        d->findChild<QAbstractButton*>("Command1")->click();
    });
    action("mnuItemIdentificacao")->trigger();
    EXPECT_EQ(w->form().identification.pilar, "P12");
    EXPECT_EQ(w->form().identification.pavimento, "Térreo");
    EXPECT_EQ(signatoryFromSettings().responsavel, "Maria Souza");
    EXPECT_EQ(signatoryFromSettings().crea, "123456/D-SP");
    // Identifying the column is no change of the inputs.
    calculate();
    EXPECT_FALSE(w->resultsOutdated());
    const MemorialDocument doc = w->memorialOfLastRun();
    EXPECT_EQ(doc.header.id.obra, "Edifício Aurora");
    EXPECT_EQ(doc.header.id.responsavel, "Maria Souza");

    // "Cancelar" keeps what was there.
    answers.then([](QDialog* d) {
        // The changed text is thrown away by "Command2", so the form must still hold the P12
        // accepted earlier.
        d->findChild<QLineEdit*>("TextPilar")->setText("P99");
        d->findChild<QAbstractButton*>("Command2")->click();
    });
    action("mnuItemIdentificacao")->trigger();
    EXPECT_EQ(w->form().identification.pilar, "P12");
}
