/*
 * Runs one column calculation from the command line: options are read, a value file is loaded,
 * option values are laid over it, the calculation or the search runs, the files asked for are
 * written and a report is printed. One run context ties state, form, dialogs, text metrics and
 * number style together for these steps, which therefore depend on their order. A refused option,
 * or a failure to load the given file or to write one, ends the run with status 2. Otherwise the
 * form's status text decides between 0 and 1.
 */
#include "app/batch/BatchMain.h"

#include "app/batch/Hooks.h"
#include "app/batch/Report.h"
#include "app/batch/ScriptedDialogs.h"
#include "files/IdentificationText.h"
#include "files/InputFile.h"
#include "model/Combinations.h"
#include "model/Numbers.h"
#include "report/BarSchedule.h"
#include "report/Memorial.h"
#include "report/MemorialChecks.h"
#include "report/RunLog.h"
#include "run/CalculationRun.h"
#include "run/InputLoading.h"
#include "ui/paint/PdfDate.h"
#include "ui/paint/QtTextMeasure.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QHashFunctions>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <utility>

#include <unistd.h>

namespace {
// Returning the status lets a caller stop with "return fail(...)". The message goes to standard
// error, so standard output carries nothing but the report or the help text.
int fail(const QString& message) {
    std::fprintf(stderr, "zureva-batch: %s\n", message.toUtf8().constData());
    return 2;
}

// Flattens nested objects into one line per value by passing the path down as prefix: {"a": {"b":
// true}} becomes "a.b: true". An empty object leaves no line.
void printPlain(const JsonObject& o, std::string& out, const std::string& prefix = {}) {
    for (std::size_t i = 0; i < o.size(); ++i) {
        const std::string key = prefix + o.keyAt(i);
        const JsonValue& v = o.valueAt(i);
        std::string value;
        if (v.type() == JsonValue::Object) {
            printPlain(v.toObject(), out, key + ".");
            continue;
        } else if (v.type() == JsonValue::Array) {
            // An array keeps to one line as compact JSON, so objects inside it are not split into
            // dotted keys.
            value = jsonCompact(v.toArray());
        } else if (v.type() == JsonValue::String) {
            value = v.toString();
        } else if (v.type() == JsonValue::Bool) {
            // Text, truth values and nulls are taken out before the number case, because the last
            // branch reads whatever is left as a double.
            value = v.toBool() ? "true" : "false";
        } else if (v.isNull() || !std::isfinite(v.toDouble())) {
            // A number that is not finite as the JSON writes it.
            value = "null";
        } else {
            value = shortestNumberText(v.toDouble());
        }
        out += key + ": " + value + "\n";
    }
}

// The report, written whole to standard output: a full disk, a size limit or
// a closed pipe there is an error of the run (2), not an "Ok".
int finished(const std::string& out, int status) {
    // Text still held in the stdio buffer has to go out first, because the raw write below
    // bypasses that buffer and would overtake it.
    std::fflush(stdout);
    std::size_t done = 0;
    // One write may take only part of the text. If 4096 of 10000 bytes are accepted, the next call
    // starts at byte 4096 and offers the remaining 5904.
    while (done < out.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, out.data() + done, out.size() - done);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        // A signal that interrupts the call before a byte is written is no failure of the output,
        // so the same piece is offered again.
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, and whatever value it held would be stale. It is treated as
        // an input/output error, which also keeps the loop from spinning.
        const int e = n < 0 ? errno : EIO;
        const char* why = e == ENOSPC || e == EDQUOT ? "não há espaço livre no disco"
                          : e == EFBIG ? "o arquivo passa do tamanho máximo permitido"
                          : e == EPIPE ? "a saída foi fechada"
                          : e == EIO   ? "erro de leitura ou gravação no disco"
                                       : nullptr;
        const QString reason =
            why ? QString::fromUtf8(why) : QStringLiteral("erro do sistema número %1").arg(e);
        // The status passed in is dropped here: even a calculation that ended with 0 reports 2
        // when its result did not get out whole.
        return fail("não foi possível escrever o resultado na saída padrão: " + reason + ".");
    }
    return status;
}
} // namespace

// Works in two halves. Most option values are checked before a file is read, so a typing error
// costs no calculation; those that override the form wait until the file is loaded, or loading
// would overwrite them. Output files come after the calculation, and the printed report comes
// last.
int runBatch(int argc, char** argv) {
    // A write past the file size limit then fails with EFBIG and is reported
    // like a full disk, instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing the sketch needs the fonts of a graphical application; the
    // batch tool needs no display for that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's hashes in the order of their keys alone, not of a per-process
    // seed: the fonts of a PDF come out in the same order in every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Qt picks its platform plugin while this object is built, so the environment variable above
    // must already be set. The application must also outlive the fonts and images used below.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("zureva-batch");
    QCommandLineParser p;
    p.setApplicationDescription("Cálculo e detalhamento de um pilar a partir de um arquivo de "
                                "valores, sem janela.");
    p.addHelpOption();
    const QCommandLineOption decimal("decimal", "Separador decimal dos números mostrados: , ou .",
                                     "sep", ".");
    const QCommandLineOption cover("cover", "Resposta às perguntas de cobrimento: fix ou ignore.",
                                   "answer", "fix");
    // This option has no default, unlike the two above: when it is absent the scripted dialogs
    // keep their own initial choice.
    const QCommandLineOption stirrup("stirrup-option",
                                     "Opção 0..4 escolhida em \"Escolha dos estribos\".", "n");
    const QCommandLineOption json("json", "Saída em JSON.");
    const QCommandLineOption fixedMetrics(
        "fixed-metrics", "Mede os textos do desenho com métricas fixas (mesmo resultado em "
                         "qualquer máquina) em vez das fontes da janela.");
    const QCommandLineOption search("search",
                                    "Calcula a melhor solução em vez do cálculo simples.");
    const QCommandLineOption svg("svg", "Grava o desenho em SVG.", "file");
    const QCommandLineOption png("png", "Grava o desenho em PNG.", "file");
    const QCommandLineOption pdf("pdf", "Grava o desenho em PDF.", "file");
    const QCommandLineOption dxf(
        "dxf", "Grava o desenho do arranjo em DXF (R12, em cm, tamanho natural).", "file");
    const QCommandLineOption drawing(
        "drawing", "Grava o desenho do arranjo (o do DXF) em SVG, PNG ou PDF, pela extensão.",
        "file");
    // The default is given as text and goes through the same conversion and check as a typed
    // value, so 25 must remain one of the accepted scales.
    const QCommandLineOption dxfScale(
        "dxf-scale", "Escala de plotagem do desenho, 1:N com N = 10, 20, 25 ou 50 (padrão: 25).",
        "N", "25");
    const QCommandLineOption drawingDpi(
        "drawing-dpi",
        "Resolução do PNG do --drawing, em pontos por polegada do papel na escala "
        "(padrão: 300).",
        "dpi", "300");
    const QCommandLineOption drawingWidth(
        "drawing-width", "Largura do PNG do --drawing em pixels, em vez da resolução.", "px");
    const QCommandLineOption report("report", "Grava o memorial de cálculo do arranjo em PDF (A4).",
                                    "file");
    const QCommandLineOption date(
        "date", "Data e hora do memorial, AAAA-MM-DDTHH:MM (padrão: agora).", "when");
    const QCommandLineOption obra("obra", "Obra, no memorial.", "text");
    const QCommandLineOption pilar("pilar", "Pilar, no memorial.", "text");
    const QCommandLineOption pavimento("pavimento", "Pavimento, no memorial.", "text");
    const QCommandLineOption responsavel("responsavel", "Responsável técnico, no memorial.",
                                         "text");
    const QCommandLineOption crea("crea", "CREA do responsável técnico, no memorial.", "text");
    const QCommandLineOption art("art", "Número da ART do pilar, no memorial.", "text");
    const QCommandLineOption save("save",
                                  "Grava os valores lidos num arquivo de valores (como "
                                  "\"Salvar como...\"), antes do cálculo.",
                                  "file");
    const QCommandLineOption diagram(
        "diagram",
        "Grava o diagrama de interação do arranjo adotado (SVG, PNG ou PDF, pela "
        "extensão).",
        "file");
    // "Efeitos de 2ª ordem": these override the optional lines of the file.
    const QCommandLineOption le(
        "le", "Comprimento de flambagem le (cm) no plano de flexão; vazio: o Comprimento.", "cm");
    const QCommandLineOption leBase("le-base", "le na direção da base (cm); vazio: o le.", "cm");
    const QCommandLineOption m1dA(
        "m1d-a", "Momento de 1ª ordem M1d,A, na unidade do Md do arquivo; vazio: o Md.", "valor");
    const QCommandLineOption m1dB("m1d-b",
                                  "Momento de 1ª ordem M1d,B, na unidade do Md do arquivo, "
                                  "positivo quando traciona a mesma face que M1d,A; vazio: M1d,A.",
                                  "valor");
    const QCommandLineOption transverse("transverse-load", "Pilar com carga transversal (αb = 1).");
    const QCommandLineOption kappa(
        "kappa", "Método da rigidez κ aproximada em vez da curvatura aproximada.");
    const QCommandLineOption secondOrder(
        "second-order", "Verifica o momento mínimo e os efeitos de 2ª ordem (nós fixos).");
    // Repeatable options are read with values(), which returns each occurrence in command-line
    // order; value() would give only the last one.
    const QCommandLineOption combination(
        "combination",
        "Mais uma combinação de cálculo, \"NOME;ND;MD;MD_BASE\" nas unidades do arquivo, com "
        "ponto decimal (repetível; depois das do arquivo).",
        "comb");
    const QCommandLineOption mdBase(
        "md-base", "Md na direção da Base da primeira combinação, na unidade do Md do arquivo.",
        "valor");
    // No default is declared, so that isSet can tell an absent option, which keeps the file's
    // setting, from an explicit 0.
    const QCommandLineOption minimumMoment(
        "minimum-moment",
        "Aplica (1) ou não (0) o momento mínimo de 1ª ordem do item 11.3.3.4.3; padrão: o do "
        "arquivo.",
        "0|1");
    // "Lista de ferros": these override the optional lines of the file.
    const QCommandLineOption stirrupSteel(
        "stirrup-steel",
        "Aço dos estribos na lista de ferros quando \"Mesmo tipo de aço\" não está marcado: "
        "CA-60 ou CA-50.",
        "aço");
    const QCommandLineOption lap("lap", "Emenda por traspasse de N1 na lista de ferros: 1 ou 0.",
                                 "0|1");
    const QCommandLineOption progress(
        "progress", "Mostra o andamento da busca (a cada 10 000 arranjos) na saída de erros; "
                    "padrão quando ela é um terminal.");
    // The parser knows only the options registered here and in the next call. A new option object
    // must be added to one of the lists, or parse refuses it as unknown.
    p.addOptions({decimal,      cover,   stirrup,      json,        fixedMetrics, search,
                  svg,          png,     pdf,          dxf,         report,       date,
                  obra,         pilar,   pavimento,    responsavel, crea,         save,
                  progress,     diagram, le,           leBase,      m1dA,         m1dB,
                  transverse,   kappa,   secondOrder,  drawing,     dxfScale,     drawingDpi,
                  drawingWidth, art,     stirrupSteel, lap,         minimumMoment});
    p.addOptions({combination, mdBase});
    p.addPositionalArgument("arquivo", "Arquivo de valores (39 linhas e as opcionais).",
                            "[arquivo]");
    // parse reports back instead of ending the process as process() would, so errors leave through
    // fail with status 2 and help is handled below.
    if (!p.parse(QCoreApplication::arguments())) {
        // Qt's own parser texts are English; the tool speaks Portuguese.
        if (!p.unknownOptionNames().isEmpty())
            return fail("opção desconhecida: " + p.unknownOptionNames().join(", "));
        return fail("falta o valor de uma opção (" + p.errorText() + ").");
    }
    // Help is answered before the values are checked, so it appears even beside a bad scale or
    // date. Its text takes the same checked path to standard output as the report.
    if (p.isSet("help")) return finished(p.helpText().toStdString(), 0);
    if (p.positionalArguments().size() > 1) return fail("apenas um arquivo pode ser dado.");

    DiagramFormat diagramFormat;
    // Only the verdict matters here: the format found is not used again, and the writer gets the
    // file name. Checking now refuses a wrong extension before the calculation instead of after
    // it.
    if (p.isSet(diagram) && !diagramFormatOf(p.value(diagram).toStdString(), diagramFormat))
        return fail("--diagram grava apenas arquivos .svg, .png ou .pdf.");

    CadSheetOptions sheet;
    {
        bool ok = false;
        sheet.scale = p.value(dxfScale).toInt(&ok);
        // toInt yields 0 for text that is no integer, so ok is tested first. A value such as 30
        // converts well but is refused by isCadScale.
        if (!ok || !isCadScale(sheet.scale))
            return fail("--dxf-scale aceita apenas 10, 20, 25 ou 50.");
    }
    DrawingPictureOptions picture;
    {
        bool ok = false;
        picture.dpi = p.value(drawingDpi).toInt(&ok);
        // The resolution is checked even without --drawing; the default of 300 lies inside the
        // range of 30 to 1200, both ends included.
        if (!ok || picture.dpi < 30 || picture.dpi > 1200)
            return fail("--drawing-dpi aceita apenas de 30 a 1200.");
        // The width is assigned only when the option is given, so that without it the initial
        // value of width_px stands and the resolution applies.
        if (p.isSet(drawingWidth)) {
            picture.width_px = p.value(drawingWidth).toInt(&ok);
            if (!ok || picture.width_px < 16 || picture.width_px > 20000)
                return fail("--drawing-width aceita apenas de 16 a 20000 pixels.");
        }
    }
    if (p.isSet(drawing)) {
        DrawingFormat format;
        // As with the diagram, the format is worked out only to refuse a bad extension early, and
        // is then discarded.
        if (!drawingFormatOf(p.value(drawing).toStdString(), format))
            return fail("--drawing grava apenas arquivos .svg, .png ou .pdf.");
    }

    NumberStyle style;
    const QString sep = p.value(decimal);
    // The style changes only for a comma. A point, which is also the option's default, leaves the
    // initial style as it is.
    if (sep == ",")
        style = kComma;
    else if (sep != ".")
        return fail("--decimal aceita apenas \",\" ou \".\".");

    ScriptedDialogs dialogs;
    const QString answer = p.value(cover);
    // "fix" needs no assignment because it leaves the initial answer in place; other words than
    // these two are refused.
    if (answer == "ignore")
        dialogs.coverAnswer = CoverAnswer::Ignore;
    else if (answer != "fix")
        return fail("--cover aceita apenas fix ou ignore.");
    if (p.isSet(stirrup)) {
        bool ok = false;
        const int n = p.value(stirrup).toInt(&ok);
        if (!ok || n < 0 || n > 4) return fail("--stirrup-option aceita apenas 0 a 4.");
        dialogs.stirrupOption = n;
    }

    // Progress goes to a person at a terminal without being asked for; with standard error
    // redirected to a file it must be requested by the option.
    dialogs.reportProgress = p.isSet(progress) || isatty(STDERR_FILENO);

    // The clock is read once, so the creation date of the PDFs and the date printed in the report
    // agree even when a long search lies between them.
    QDateTime when = QDateTime::currentDateTime();
    if (p.isSet(date)) {
        when = QDateTime::fromString(p.value(date), Qt::ISODate);
        if (!when.isValid()) return fail("--date aceita apenas AAAA-MM-DDTHH:MM.");
    }
    // Every PDF of the run is dated as the report is.
    fixPdfCreationDate(when);

    // The identification goes into the report's header and footer.
    for (const auto& [option, label] :
         {std::pair{&obra, "Obra"}, std::pair{&pilar, "Pilar"}, std::pair{&pavimento, "Pavimento"},
          std::pair{&responsavel, "Responsável técnico"}, std::pair{&crea, "CREA"}}) {
        // Only options that were given are checked. The label names the field in the message from
        // the check, while the option's own name goes in front of it.
        if (!p.isSet(*option)) continue;
        const std::string fault =
            identificationTextFault(label, p.value(*option).toStdString(), false);
        if (!fault.empty())
            return fail("--" + option->names().first() + ": " + QString::fromStdString(fault));
    }

    DesignState state;
    FormState form;
    // The sketch's labels, and so the automatic scale in the scale box, depend on the
    // text metrics: by default those of the window's fonts, so the boxes read
    // as the window shows them.
    FixedTextMeasure fixed;
    QtTextMeasure window;
    // The cast gives both branches the same base type, so the reference binds to one of the two
    // objects above and makes no copy. Both are declared before the run context because they must
    // live as long as it does.
    const TextMeasure& metrics =
        p.isSet(fixedMetrics) ? static_cast<const TextMeasure&>(fixed) : window;
    // Every dialog of the run is recorded for the report as well.
    RecordingDialogs recorder(dialogs);
    RunContext r{state, form, recorder, metrics, style};

    // As the window starts: the default file when it is there, no error when
    // not; a broken one is reported and the initial states stay.
    state.InputFileName = kDefaultInputFile;
    // The default file is loaded even when another one is named on the command line; the named
    // file is then loaded after it.
    const FileResult d = loadInputFile(r);
    if (!d.ok && !d.missing) std::fprintf(stderr, "zureva-batch: %s\n", d.message.c_str());
    // The file the inputs came from, as the report names it.
    std::string inputsFrom = d.ok ? kDefaultInputFile : "";
    if (!p.positionalArguments().isEmpty()) {
        // A file named by the user must load: a missing or broken one ends the run with 2, whereas
        // the default file may be absent.
        state.InputFileName = p.positionalArguments().first().toStdString();
        const FileResult l = loadInputFile(r);
        if (!l.ok) return fail(QString::fromStdString(l.message));
        // The name is copied because --save later puts its own target into InputFileName, and the
        // report must still name the source of the inputs.
        inputsFrom = state.InputFileName;
    }
    // The options of "Efeitos de 2ª ordem" over the file's lines; a value
    // that is no number is refused here rather than reported by the run.
    const std::pair<const QCommandLineOption*, TextBox*> texts[] = {
        {&le, &form.secondOrder.le},
        {&leBase, &form.secondOrder.leBase},
        {&m1dA, &form.secondOrder.m1dA},
        {&m1dB, &form.secondOrder.m1dB},
    };
    // Pairing options with their text boxes gives the four the same check. Spaces around the value
    // are dropped, and an empty value passes on purpose: it clears what the file had put in the
    // box.
    for (const auto& [option, box] : texts) {
        if (!p.isSet(*option)) continue;
        const std::string value = p.value(*option).trimmed().toStdString();
        if (!value.empty() && !readExactNumber(value))
            return fail("--" + option->names().first() +
                        " aceita apenas um número, com ponto decimal, ou vazio.");
        box->text = value;
    }
    // These switches can only turn a setting on. Without them the file's value stays, so a file
    // that has the setting marked can't be unmarked from here.
    if (p.isSet(transverse)) form.secondOrder.transverseLoad.value = 1;
    if (p.isSet(kappa)) form.secondOrder.setStiffness(true);
    if (p.isSet(secondOrder)) form.secondOrder.verify.value = 1;
    if (p.isSet(stirrupSteel)) {
        // Case and outer spaces are evened out before comparing, so " ca-60 " is accepted and
        // stored as "CA-60".
        const QString v = p.value(stirrupSteel).trimmed().toUpper();
        if (v != "CA-60" && v != "CA-50")
            return fail("--stirrup-steel aceita apenas CA-60 ou CA-50.");
        form.barList.stirrupSteel = v.toStdString();
    }
    if (p.isSet(lap)) {
        const QString v = p.value(lap).trimmed();
        if (v != "0" && v != "1") return fail("--lap aceita apenas 0 ou 1.");
        // An explicit 0 overrides a mark in the file, which the plain switches above can't do.
        form.barList.lap.value = v == "1" ? 1 : 0;
    }
    if (p.isSet(minimumMoment)) {
        const QString v = p.value(minimumMoment);
        if (v != "0" && v != "1") return fail("--minimum-moment aceita apenas 0 ou 1.");
        form.secondOrder.minimumMoment.value = v == "1" ? 1 : 0;
    }
    // The combinations: the Base moment of row 1 and rows after the file's.
    if (p.isSet(mdBase)) {
        const std::string value = p.value(mdBase).trimmed().toStdString();
        if (!value.empty() && !readExactNumber(value))
            return fail("--md-base aceita apenas um número, com ponto decimal, ou vazio.");
        // The first combination is not part of the list of further rows, so its Base moment has a
        // field of its own. An empty value clears it.
        form.combinations.firstMdBase = value;
    }
    for (const QString& value : p.values(combination)) {
        CombinationRow row;
        if (!parseCombinationValue(value.toStdString(), row))
            return fail("--combination aceita apenas \"NOME;ND;MD;MD_BASE\", com os três "
                        "valores em números de ponto decimal: " +
                        value);
        // The added 1 stands for the first combination, which is not in the list. A file with two
        // further rows thus counts as three, and another row is accepted only while that count is
        // below the limit.
        if (int(form.combinations.more.size()) + 1 >= kMaxCombinations)
            return fail("são aceitas no máximo " + QString::number(kMaxCombinations) +
                        " combinações de cálculo.");
        // Rows are appended as they are read, so each one counts towards the limit for the next,
        // and they follow the file's rows in command-line order.
        form.combinations.more.push_back(row);
    }
    // The inputs as the run takes them, the 39 lines and the optional ones,
    // under the name given as it is.
    if (p.isSet(save)) {
        // Saving has to come after the overrides, to include them, and before the calculation, so
        // the values are on disk even if the run ends without a result. The save takes its target
        // from InputFileName.
        state.InputFileName = p.value(save).toStdString();
        const FileResult s = saveInputFile(r);
        if (!s.ok) return fail(QString::fromStdString(s.message));
    }
    // Empties the record so that dialogs raised while loading or saving do not appear in the
    // report as part of the calculation.
    recorder.clear();
    if (p.isSet(search))
        batchSearch(r);
    else
        runCalculation(r);

    std::string error;
    // The writer runs only when its option is set, because && stops at the first false. A failure
    // ends the run before the report is printed, while files written by earlier steps stay on
    // disk.
    if (p.isSet(svg) && !writeSketchSvg(r, p.value(svg).toStdString(), error))
        return fail(QString::fromStdString(error));
    if (p.isSet(png) && !writeSketchPng(r, p.value(png).toStdString(), error))
        return fail(QString::fromStdString(error));
    if (p.isSet(pdf) && !writeSketchPdf(r, p.value(pdf).toStdString(), error))
        return fail(QString::fromStdString(error));
    // The interaction diagram is tried without the arrangement check used for the drawings below,
    // so a refusal would have to come from the writer through error.
    if (p.isSet(diagram) && !writeInteractionDiagram(r, p.value(diagram).toStdString(), error))
        return fail(QString::fromStdString(error));
    // The drawing for CAD and the report need an arrangement.
    if (p.isSet(dxf) && !hasArrangement(state))
        return fail("o cálculo terminou antes de um arranjo de armaduras: não há desenho para "
                    "gravar em " +
                    p.value(dxf) + ".");
    // The column's name in the drawing's title: the option over the file's.
    sheet.pilar = p.isSet(pilar) ? p.value(pilar).toStdString() : form.identification.pilar;
    // The drawing's marks and tables are those of the bar list's options.
    sheet.schedule = scheduleOptionsOf(form.barList);
    // The arrangement was checked above and the sheet's title and schedule options were filled in
    // just before, so this call must stay below both.
    if (p.isSet(dxf) && !writeDxf(r, sheet, p.value(dxf).toStdString(), error))
        return fail(QString::fromStdString(error));
    if (p.isSet(drawing) && !hasArrangement(state))
        return fail("o cálculo terminou antes de um arranjo de armaduras: não há desenho para "
                    "gravar em " +
                    p.value(drawing) + ".");
    // Uses the same sheet as the DXF, so scale, title and marks agree in both; the picture options
    // add the resolution or the width.
    if (p.isSet(drawing) && !writeDrawing(r, sheet, picture, p.value(drawing).toStdString(), error))
        return fail(QString::fromStdString(error));
    if (p.isSet(report) && !hasArrangement(state))
        return fail("o cálculo terminou antes de um arranjo de armaduras: não há memorial para "
                    "gravar em " +
                    p.value(report) + ".");
    if (p.isSet(report)) {
        // Built only after the calculation, since it takes the finished state and the dialogs
        // recorded since the record was emptied.
        MemorialInput in(state, form, recorder.log);
        // The options stand over the identification kept in the file.
        const auto idText = [&p](const QCommandLineOption& o, const std::string& kept) {
            // The test is whether the option was given, not whether it has text: an empty --obra
            // leaves the field blank instead of falling back to the file's value.
            return p.isSet(o) ? p.value(o).toStdString() : kept;
        };
        const IdentificationForm& kept = form.identification;
        // The technician's name and registration have no counterpart taken from the file: without
        // their options both are empty.
        in.id = {idText(obra, kept.obra),           idText(pilar, kept.pilar),
                 idText(pavimento, kept.pavimento), p.value(responsavel).toStdString(),
                 p.value(crea).toStdString(),       idText(art, kept.art)};
        in.inputFileName = inputsFrom;
        // The report shows day first and no seconds: 2024-03-05T14:30 is printed as 05/03/2024
        // 14:30.
        in.dateTime = when.toString("dd/MM/yyyy HH:mm").toStdString();
        in.num = style;
        in.check = independentCheckValuesOf(state);
        in.secondOrder = secondOrderValuesOf(state, form, style);
        in.schedule = scheduleOptionsOf(form.barList);
        if (!writeMemorialPdf(buildMemorial(in), r, p.value(report).toStdString(), error))
            return fail(QString::fromStdString(error));
    }

    // The sections are gathered in one object first, so both output forms below carry the same
    // values and differ only in layout.
    JsonObject o;
    reportRun(o, r, dialogs);
    reportDetailing(o, r);
    reportSketch(o, r);
    reportSearch(o, r);
    reportCheck(o, r);
    reportSecondOrder(o, r);
    reportSchedule(o, r);
    std::string out;
    if (p.isSet(json))
        out = jsonIndented(o) + "\n";
    else
        printPlain(o, out);
    // Files have already been written when the status is chosen, so 1 does not mean that nothing
    // was produced. A failure to print the report turns either value into 2.
    return finished(out, form.status.text == "Ok" ? 0 : 1);
}
