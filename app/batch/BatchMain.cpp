#include "app/batch/BatchMain.h"

#include "app/batch/Hooks.h"
#include "app/batch/Report.h"
#include "app/batch/ScriptedDialogs.h"
#include "state/InputFile.h"
#include "state/run/Programa0.h"
#include "ui/paint/QtTextMeasure.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <csignal>
#include <cstdio>

namespace {
int fail(const QString& message) {
    std::fprintf(stderr, "zureva-batch: %s\n", message.toUtf8().constData());
    return 2;
}

void printPlain(const QJsonObject& o, const QString& prefix = {}) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = prefix + it.key();
        const QJsonValue v = it.value();
        if (v.isObject()) {
            printPlain(v.toObject(), key + ".");
        } else if (v.isArray()) {
            const QByteArray a = QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
            std::printf("%s: %s\n", key.toUtf8().constData(), a.constData());
        } else if (v.isString()) {
            std::printf("%s: %s\n", key.toUtf8().constData(), v.toString().toUtf8().constData());
        } else if (v.isBool()) {
            std::printf("%s: %s\n", key.toUtf8().constData(), v.toBool() ? "true" : "false");
        } else if (v.isNull()) {
            std::printf("%s: null\n", key.toUtf8().constData());
        } else {
            const QByteArray n =
                QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
            std::printf("%s: %s\n", key.toUtf8().constData(), n.constData());
        }
    }
}
} // namespace

int runBatch(int argc, char** argv) {
    // A write past the file size limit then fails with EFBIG and is reported
    // like a full disk, instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing the sketch needs the fonts of a graphical application; the
    // batch tool needs no display for that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    const QCommandLineOption save("save",
                                  "Grava os valores lidos num arquivo de valores (como "
                                  "\"Salvar como...\"), antes do cálculo.",
                                  "file");
    p.addOptions({decimal, cover, stirrup, json, fixedMetrics, search, svg, png, pdf, save});
    p.addPositionalArgument("arquivo", "Arquivo de valores (39 linhas).", "[arquivo]");
    if (!p.parse(QCoreApplication::arguments())) {
        // Qt's own parser texts are English; the tool speaks Portuguese.
        if (!p.unknownOptionNames().isEmpty())
            return fail("opção desconhecida: " + p.unknownOptionNames().join(", "));
        return fail("falta o valor de uma opção (" + p.errorText() + ").");
    }
    if (p.isSet("help")) {
        std::printf("%s", p.helpText().toUtf8().constData());
        return 0;
    }
    if (p.positionalArguments().size() > 1) return fail("apenas um arquivo pode ser dado.");

    NumberStyle style;
    const QString sep = p.value(decimal);
    if (sep == ",")
        style = kComma;
    else if (sep != ".")
        return fail("--decimal aceita apenas \",\" ou \".\".");

    ScriptedDialogs dialogs;
    const QString answer = p.value(cover);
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

    DesignState state;
    FormState form;
    // The sketch's labels, and so the automatic scale in Text6, depend on the
    // text metrics: by default those of the window's fonts, so the boxes read
    // as the window shows them.
    FixedTextMeasure fixed;
    QtTextMeasure window;
    const TextMeasure& metrics =
        p.isSet(fixedMetrics) ? static_cast<const TextMeasure&>(fixed) : window;
    Run r{state, form, dialogs, metrics, style};

    // As the window starts: the default file when it is there, no error when
    // not; a broken one is reported and the initial states stay.
    state.InputFileName = kDefaultInputFile;
    const FileResult d = Carrega33(r);
    if (!d.ok && !d.missing) std::fprintf(stderr, "zureva-batch: %s\n", d.message.c_str());
    if (!p.positionalArguments().isEmpty()) {
        state.InputFileName = p.positionalArguments().first().toStdString();
        const FileResult l = Carrega33(r);
        if (!l.ok) return fail(QString::fromStdString(l.message));
    }
    // The inputs as read, all 39 lines, under the name given as it is.
    if (p.isSet(save)) {
        state.InputFileName = p.value(save).toStdString();
        const FileResult s = Grava32(r);
        if (!s.ok) return fail(QString::fromStdString(s.message));
    }
    if (p.isSet(search))
        batchSearch(r);
    else
        Programa0(r);

    std::string error;
    if (p.isSet(svg) && !writeSketchSvg(r, p.value(svg).toStdString(), error))
        return fail(QString::fromStdString(error));
    if (p.isSet(png) && !writeSketchPng(r, p.value(png).toStdString(), error))
        return fail(QString::fromStdString(error));
    if (p.isSet(pdf) && !writeSketchPdf(r, p.value(pdf).toStdString(), error))
        return fail(QString::fromStdString(error));

    QJsonObject o;
    reportRun(o, r, dialogs);
    reportDetailing(o, r);
    reportSketch(o, r);
    reportSearch(o, r);
    if (p.isSet(json))
        std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Indented).constData());
    else
        printPlain(o);
    return form.Text30.text == "Ok" ? 0 : 1;
}
