// The calculation report's model: the values the window shows, in the same
// text; every rule that failed in the run, and only those, "não atende";
// every dialog of the run with its answer.
#include "ReportFixture.h"

#include "report/BarSchedule.h"
#include "report/Memorial.h"
#include "report/MemorialChecks.h"
#include "report/MemorialWording.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
const MemorialTable* table(const MemorialDocument& doc, const std::string& caption) {
    for (const auto& sec : doc.sections)
        for (const auto& b : sec.blocks)
            if (const auto* t = std::get_if<MemorialTable>(&b); t && t->caption == caption)
                return t;
    return nullptr;
}

// The row whose first cell is `first`.
const std::vector<std::string>* row(const MemorialTable& t, const std::string& first) {
    for (const auto& r : t.rows)
        if (!r.empty() && r[0] == first) return &r;
    return nullptr;
}

std::string allText(const MemorialDocument& doc) {
    std::string out;
    for (const auto& sec : doc.sections) {
        out += sec.title + "\n";
        for (const auto& b : sec.blocks) {
            if (const auto* p = std::get_if<MemorialParagraph>(&b)) out += p->text + "\n";
            if (const auto* t = std::get_if<MemorialTable>(&b))
                for (const auto& r : t->rows)
                    for (const auto& c : r) out += c + "\t";
        }
    }
    return out;
}

MemorialInput inputOf(const RecordedRun& run) {
    MemorialInput in{run.s, run.f, run.recorder.log};
    in.dateTime = "01/02/2024 10:30";
    return in;
}

// A column tied both ways whose d' was typed too small (the cover question,
// answered as given) and whose thick bars break both clear spacings.
const Column kMessagesAndTies =
    Column().base(40).height(60).bars(5, 7).dPrime(3).nd(4000).md(40000);

// The column of the manual stirrup choice.
const Column kManualStirrup =
    Column().base(30).height(60).bars(3, 6).nd(3000).md(30000).manualStirrup();
} // namespace

TEST(Memorial, ValuesAsTheWindowShowsThem) {
    const RecordedRun run;
    const MemorialDocument doc = buildMemorial(inputOf(run));
    ASSERT_EQ(doc.sections.size(), 10u);
    const char* titles[] = {"Resumo",
                            "1. Dados",
                            "2. Esforços reduzidos",
                            "3. Dimensionamento",
                            "4. Detalhamento",
                            "5. Verificação independente",
                            "6. Desenho",
                            "7. Lista de ferros",
                            "8. Escopo",
                            "9. Responsabilidade técnica"};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(doc.sections[i].title, titles[i]);

    const MemorialTable* design = table(doc, "Resultado do método das zonas de solicitação");
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(row(*design, "Zona de solicitação")->at(2), run.f.resultZone.text);
    EXPECT_EQ(row(*design, "Profundidade relativa da linha neutra")->at(2), run.f.resultBetaX.text);
    EXPECT_EQ(row(*design, "Profundidade da linha neutra")->at(2),
              run.f.resultNeutralAxisDepth.text);
    EXPECT_EQ(row(*design, "Área de aço teórica")->at(2), run.f.resultSteelTheoretical.text);
    EXPECT_EQ(row(*design, "Área de aço teórica")->at(2), "6,57");

    const MemorialTable* arrangement = table(doc, "Arranjo adotado");
    ASSERT_NE(arrangement, nullptr);
    EXPECT_EQ(row(*arrangement, "Área de aço efetiva (áreas do catálogo do programa)")->at(2),
              run.f.resultSteelEffective.text);
    // 8 φ12,5: 10,00 cm² by the catalogue, 9,82 cm² by the nominal areas.
    EXPECT_EQ(row(*arrangement, "Área de aço efetiva (áreas nominais da NBR 7480)")->at(2), "9,82");
    EXPECT_EQ(row(*arrangement, "Cobrimento efetivo")->at(2), run.f.resultEffectiveCover.text);
    EXPECT_EQ(row(*arrangement, "Massa de aço (catálogo do programa, como na janela)")->at(2),
              run.f.resultSteelWeight.text);
    EXPECT_EQ(row(*arrangement, "Barras longitudinais")->at(2), "8 Ø 12,5 mm");
    EXPECT_EQ(row(*arrangement, "Estribos")->at(2), "Ø 5 mm c/ 15 cm");

    // The forces as typed and converted: 400 KN and 10000 KN.cm.
    const MemorialTable* forces = table(doc, "Esforços de cálculo");
    ASSERT_NE(forces, nullptr);
    EXPECT_EQ(forces->rows[0][1], "400 kN");
    EXPECT_EQ(forces->rows[0][2], "400,00 kN");
    EXPECT_EQ(forces->rows[1][1], "10000 kN·cm");
    EXPECT_EQ(forces->rows[1][2], "100,00 kN·m");
    EXPECT_EQ(forces->rows[1][3], "1000000 kgf·cm");

    const MemorialTable* reduced =
        table(doc, "Esforços reduzidos do método das zonas de solicitação");
    ASSERT_NE(reduced, nullptr);
    EXPECT_EQ(reduced->rows[0][1], "ν = γn·Nd / (Ac·0,85·fcd)");
    EXPECT_EQ(reduced->rows.size(), 2u); // no second-order ν without that check

    const MemorialTable* sum = table(doc, "Resumo por aço e bitola");
    ASSERT_NE(sum, nullptr);
    // The schedule weighs with NBR 7480 and the lap of N1, and says what the
    // window's "Aço (Kg)" is.
    EXPECT_EQ(sum->rows.back()[4], "34,87");
    EXPECT_NE(sum->note.find("\"Aço (Kg)\" da janela: " + run.f.resultSteelWeight.text + " kg"),
              std::string::npos);
    const MemorialTable* lap = table(doc, "Emenda de N1 por traspasse de tração");
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(row(*lap, "Comprimento de ancoragem básico")->at(2), "58,5");
    EXPECT_EQ(row(*lap, "Comprimento de ancoragem necessário")->at(2), "38,5");
    EXPECT_EQ(row(*lap, "Comprimento do traspasse")->at(4), "9.5.2.2.1");
    EXPECT_EQ(row(*lap, "Emenda adotada em N1, em centímetros inteiros")->at(2), "77");
    EXPECT_EQ(doc.header.inputFile, "sem arquivo");
    EXPECT_EQ(doc.header.dateTime, "01/02/2024 10:30");
    EXPECT_EQ(doc.header.program, "Ortelan Zureva 1.0");
}

// The memorial writes the comma whatever the window shows.
TEST(Memorial, CommaWhateverTheWindowShows) {
    for (const Column& column :
         {Column().decimals(kPoint), Column(kMessagesAndTies).decimals(kPoint)}) {
        RecordedRun run(column);
        ASSERT_EQ(run.f.resultSteelTheoretical.text.find(','), std::string::npos);
        MemorialInput in = inputOf(run);
        in.num = kPoint;
        std::string text = allText(buildMemorial(in));
        EXPECT_NE(text.find("0,85·fcd"), std::string::npos);
        EXPECT_EQ(text.find("KN"), std::string::npos);
        // Items have two dots or more; the tables of the standard are named.
        for (const char* table :
             {"Tabelas 7.1 e 7.2", "Tabela 12.1", "Tabela 7.1", "Tabela 7.2", "Tabela 9.3"})
            for (size_t at = text.find(table); at != std::string::npos; at = text.find(table))
                text.erase(at, std::string(table).size());
        for (size_t i = 0; i < text.size();) {
            if (!isdigit((unsigned char)text[i])) {
                ++i;
                continue;
            }
            size_t j = i, dots = 0;
            while (j < text.size() && (isdigit((unsigned char)text[j]) || text[j] == '.')) {
                dots +=
                    text[j] == '.' && j + 1 < text.size() && isdigit((unsigned char)text[j + 1]);
                ++j;
            }
            EXPECT_NE(dots, 1u) << text.substr(i < 30 ? 0 : i - 30, 60);
            i = j;
        }
    }
}

struct RulesCase {
    const char* name;
    Column column;
    CoverAnswer cover;
};

// Cases print as their names in the test listing.
void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << c.name;
}

class RulesOfARun : public ::testing::TestWithParam<RulesCase> {};

// Every rule "não atende" is one the run reported with its item, and a
// rule the run reported (its item among the rules') is "não atende".
TEST_P(RulesOfARun, FailedRulesAreTheReportedOnes) {
    const RecordedRun run(GetParam().column, GetParam().cover);
    ASSERT_TRUE(hasArrangement(run.s));
    const MemorialDocument doc = buildMemorial(inputOf(run));
    const MemorialTable* rules = table(doc, "Regras de detalhamento verificadas");
    ASSERT_NE(rules, nullptr);

    std::multiset<std::string> failedItems, reportedItems;
    std::set<std::string> ruleItems;
    for (const auto& r : rules->rows) {
        ruleItems.insert(r[1]);
        if (r[4] == "não atende") failedItems.insert(r[1]);
        EXPECT_TRUE(r[4] == "atende" || r[4] == "não atende") << r[0];
    }
    // "Item 18.4.2.2 do Projeto de revisão da NB1 / 2001" names 18.4.2.2;
    // the rules cite NBR 6118:2003, where the item of the 2001 draft moved.
    for (const auto& e : run.recorder.log.entries) {
        if (e.kind == RunDialogKind::StirrupChoice) continue;
        std::string item = e.item.substr(0, e.item.find(" do "));
        if (item.rfind("Item ", 0) == 0) item = item.substr(5);
        while (!item.empty() && item.back() == ' ') item.pop_back();
        // A cover question answered with its fix is no broken rule.
        if (e.kind == RunDialogKind::Cover && e.answer != "2 - Ignorar") continue;
        if (ruleItems.count(item2003Of(item))) reportedItems.insert(item2003Of(item));
    }
    EXPECT_EQ(std::set<std::string>(failedItems.begin(), failedItems.end()),
              std::set<std::string>(reportedItems.begin(), reportedItems.end()));
    EXPECT_EQ(failedItems.empty(), run.f.status.text == "Ok");

    // The dialogs in order, with the answers given.
    const MemorialTable* dialogs =
        table(doc, "Mensagens e perguntas do cálculo, com a resposta dada");
    ASSERT_EQ(dialogs != nullptr, !run.recorder.log.entries.empty());
    if (dialogs) {
        ASSERT_EQ(dialogs->rows.size(), run.recorder.log.entries.size());
        for (size_t k = 0; k < dialogs->rows.size(); ++k) {
            const auto& e = run.recorder.log.entries[k];
            EXPECT_EQ(dialogs->rows[k][2], memorialText(e.text));
            EXPECT_EQ(dialogs->rows[k][3], itemWith2003(e.item));
            EXPECT_EQ(dialogs->rows[k][4], e.answer);
        }
    }
}

const RulesCase kRulesCases[] = {
    {"Initial", Column(), CoverAnswer::Fix},
    {"MessagesAndTies", kMessagesAndTies, CoverAnswer::Fix},
    {"CoverIgnored", kMessagesAndTies, CoverAnswer::Ignore},
    {"BarsTooThick", Column().base(25).height(30).bars(2, 2).nd(800).steel("Aço CA-50B"),
     CoverAnswer::Fix},
    {"ManualStirrup", kManualStirrup, CoverAnswer::Fix},
};

INSTANTIATE_TEST_SUITE_P(Runs, RulesOfARun, ::testing::ValuesIn(kRulesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Memorial, DialogAnswersAsGiven) {
    const RecordedRun fixed(kMessagesAndTies, CoverAnswer::Fix);
    const auto& entries = fixed.recorder.log.entries;
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, RunDialogKind::Cover);
    EXPECT_EQ(entries[0].answer, "1 - Utilizar cobrimento mínimo");
    EXPECT_EQ(entries[1].answer, "Continuar");
    const RecordedRun ignored(kMessagesAndTies, CoverAnswer::Ignore);
    EXPECT_EQ(ignored.recorder.log.entries[0].answer, "2 - Ignorar");
    const RecordedRun manual(kManualStirrup, CoverAnswer::Fix);
    bool asked = false;
    for (const auto& e : manual.recorder.log.entries)
        if (e.kind == RunDialogKind::StirrupChoice) {
            asked = true;
            EXPECT_EQ(e.answer, "OK sem opção marcada: Utilizar a solução que proporcione menos "
                                "quantidade de aço por metro");
        }
    EXPECT_TRUE(asked);
}

// The identification, the file and the outdated mark reach the header; the
// independent check and the second order only when the run made them.
TEST(Memorial, HeaderAndOptionalSections) {
    const RecordedRun run;
    MemorialInput in = inputOf(run);
    in.id = {"Edifício Aurora", "P12", "3º pavimento", "Maria Souza", "123456/D-SP", ""};
    in.inputFileName = "pilar P12.txt";
    in.outdated = true;
    const MemorialDocument plain = buildMemorial(in);
    EXPECT_EQ(plain.header.id.pilar, "P12");
    EXPECT_EQ(plain.header.inputFile, "pilar P12.txt");
    EXPECT_TRUE(plain.header.outdated);
    EXPECT_EQ(table(plain, "Capacidade do arranjo adotado"), nullptr);
    EXPECT_NE(allText(plain).find("a verificação de esbeltez não foi ativada"), std::string::npos);

    in.check = IndependentCheckValues{40000, 1e6, 1.25e6, 0.8, 0.3, 1.3e5, -4e4, false, {}};
    in.secondOrder = SecondOrderValues{0.3,
                                       {{"Índice de esbeltez", "λ", "51,96", "", "15.8.2"}},
                                       {{"λ > λ1: os efeitos de 2ª ordem devem ser considerados.",
                                         "Item 15.8.2 da NBR 6118:2003"}}};
    const MemorialDocument full = buildMemorial(in);
    const MemorialTable* check = table(full, "Capacidade do arranjo adotado");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(row(*check, "Momento resistente na força normal de cálculo")->at(2), "125,00");
    const MemorialTable* reduced =
        table(full, "Esforços reduzidos do método das zonas de solicitação");
    ASSERT_EQ(reduced->rows.size(), 3u);
    EXPECT_EQ(reduced->rows[2][1], "ν₂ = Nd / (Ac·fcd)");
    const MemorialTable* so = table(full, "Momento mínimo e efeitos locais de 2ª ordem");
    ASSERT_NE(so, nullptr);
    EXPECT_EQ(so->rows[0][2], "51,96");
    const MemorialTable* notices = table(full, "Avisos da verificação de 2ª ordem");
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(notices->rows[0][1], "Item 15.8.2 da NBR 6118:2003");
    EXPECT_NE(allText(full).find("além dos métodos aproximados"), std::string::npos);
}

// The memorial reads the verdict of the run: the ressalva of Table 7.1 with
// the final status, every design point with its η and the governing one
// emphasised, the area that holds them, the minimum steel with γn.
TEST(Memorial, VerdictOfTheRun) {
    const RecordedRun run;
    MemorialInput in = inputOf(run);
    in.check = independentCheckValuesOf(run.s);
    const MemorialDocument doc = buildMemorial(in);
    const std::string text = allText(doc);
    EXPECT_NE(text.find("Situação final: Ok — ressalva: Tabela 7.1 (classe II: concreto ≥ C25, "
                        "a/c ≤ 0,60), salvo ensaios comprobatórios (item 7.4.2)."),
              std::string::npos);
    const MemorialTable* points =
        table(doc, "Pontos de cálculo e aproveitamento do arranjo adotado");
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->rows.size(), 2u);
    EXPECT_EQ(points->rows[0][0], "Altura");
    EXPECT_EQ(points->rows[0][5], "0,84");
    EXPECT_EQ(points->rows[1][0], "Base");
    EXPECT_EQ(points->rows[1][1], "mínimo (11.3.3.4.3)");
    EXPECT_EQ(points->rows[1][3], "8,40"); // 400 kN · 2,1 cm = 840 kN·cm
    EXPECT_EQ(points->rows[1][5], "0,17");
    EXPECT_EQ(points->emphasised, (std::vector<bool>{true, false}));
    const MemorialTable* design = table(doc, "Resultado do método das zonas de solicitação");
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(
        row(*design, "Área de aço que resiste a todos os pontos de cálculo (\"Teórica\")")->at(2),
        run.f.resultSteelTheoretical.text);
    EXPECT_NE(text.find("máx(0,15·γn·Nd/fyd; 0,4%·Ac)"), std::string::npos);
    // The ressalva is in the run's log too, kept without a dialog.
    const MemorialTable* log = table(doc, "Mensagens e perguntas do cálculo, com a resposta dada");
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->rows.size(), 1u);
    EXPECT_EQ(log->rows[0][1], "Ressalva");
}

// Values an engineer can read: no neutral-axis depth for uniform
// compression, the tension ratio in tension, no ν₂ the check did not have;
// the verdict of the first page and the signature block at the end.
TEST(Memorial, MeaningfulValuesVerdictAndSignature) {
    // No moment at all (the minimum moment cleared) is uniform compression.
    const RecordedRun uniform(
        Column().nd(1400).md(0).with([](FormState& f) { f.secondOrder.minimumMoment.value = 0; }));
    ASSERT_TRUE(hasArrangement(uniform.s));
    ASSERT_EQ(uniform.f.resultZone.text, "A");
    ASSERT_GE(uniform.s.an.BetaX, 10000);
    const MemorialDocument u = buildMemorial(inputOf(uniform));
    const MemorialTable* design = table(u, "Resultado do método das zonas de solicitação");
    ASSERT_NE(design, nullptr);
    ASSERT_NE(row(*design, "Linha neutra"), nullptr);
    EXPECT_EQ(row(*design, "Linha neutra")->at(2), "compressão uniforme");
    EXPECT_EQ(row(*design, "Profundidade da linha neutra"), nullptr);
    EXPECT_EQ(row(*design, "Profundidade relativa da linha neutra"), nullptr);

    // Zone O: the concrete alone; no depth of the zone search is printed
    // as the neutral axis.
    const RecordedRun concrete(
        Column().nd(400).md(0).with([](FormState& f) { f.secondOrder.minimumMoment.value = 0; }));
    ASSERT_TRUE(hasArrangement(concrete.s));
    ASSERT_EQ(concrete.f.resultZone.text, "O");
    const MemorialDocument o = buildMemorial(inputOf(concrete));
    const MemorialTable* zoneO = table(o, "Resultado do método das zonas de solicitação");
    ASSERT_NE(zoneO, nullptr);
    EXPECT_EQ(row(*zoneO, "Profundidade da linha neutra"), nullptr);
    EXPECT_EQ(row(*zoneO, "Profundidade relativa da linha neutra"), nullptr);
    ASSERT_NE(row(*zoneO, "Linha neutra (zona O: o concreto sozinho resiste aos esforços)"),
              nullptr);

    const RecordedRun run;
    MemorialInput in = inputOf(run);
    in.id.responsavel = "Maria Souza";
    in.id.art = "SP-1";
    in.check = IndependentCheckValues{-20000, 1e5, 4e5, 0.25, -0.2, 1.3e5, -4e4, false, {}};
    in.secondOrder = SecondOrderValues{std::nullopt, {}, {}};
    const MemorialDocument doc = buildMemorial(in);
    const MemorialTable* check = table(doc, "Capacidade do arranjo adotado");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(row(*check, "Aproveitamento à força normal"), nullptr);
    EXPECT_EQ(row(*check, "Aproveitamento à força normal (tração)")->at(2), "0,500");
    EXPECT_EQ(table(doc, "Esforços reduzidos do método das zonas de solicitação")->rows.size(), 2u);

    // The summary under the identification: the design, the governing
    // point inside its sentence, no identification again.
    const MemorialTable* summary = table(doc, "Resumo do dimensionamento");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(row(*summary, "Obra"), nullptr);
    EXPECT_EQ(row(*summary, "ART nº"), nullptr);
    ASSERT_NE(row(*summary, "Aproveitamento governante"), nullptr);
    EXPECT_EQ(
        row(*summary, "Aproveitamento governante")->at(1).rfind("η = 0,84 — direção da altura", 0),
        0u)
        << row(*summary, "Aproveitamento governante")->at(1);

    const auto& first = doc.sections.front().blocks;
    const auto* verdict = std::get_if<MemorialVerdict>(&first.back());
    ASSERT_NE(verdict, nullptr);
    EXPECT_TRUE(verdict->meets);
    EXPECT_TRUE(verdict->unmet.empty());
    const auto* sign = std::get_if<MemorialSignature>(&doc.sections.back().blocks.back());
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->nome, "Maria Souza");
    EXPECT_EQ(sign->crea, "não informado");
    EXPECT_EQ(sign->art, "SP-1");

    // A rule broken: not met, and named with its item.
    const RecordedRun broken(kMessagesAndTies);
    const MemorialDocument b = buildMemorial(inputOf(broken));
    const auto* v = std::get_if<MemorialVerdict>(&b.sections.front().blocks.back());
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->meets);
    ASSERT_FALSE(v->unmet.empty());
    EXPECT_NE(v->unmet.front().find("(item 18.4.2.2)"), std::string::npos) << v->unmet.front();
}

// The memorial's comma is for values only: the numbers of items and tables
// of the standard keep their points, since "Tabela 7,1" names nothing.
TEST(MemorialWording, CommaForValuesNotForItems) {
    const struct {
        const char* text;
        const char* memorial;
    } cases[] = {
        {"As = 6.57 cm2", "As = 6,57 cm²"},
        {"ressalva: Tabela 7.1 (classe II: a/c ≤ 0.60), salvo ensaios (item 7.4.2)",
         "ressalva: Tabela 7.1 (classe II: a/c ≤ 0,60), salvo ensaios (item 7.4.2)"},
        {"Item 17.3.4.3.2: 52.8 cm2", "Item 17.3.4.3.2: 52,8 cm²"},
        {"Tabelas 7.1 e 7.2; 1.5 e 2.5", "Tabelas 7.1 e 7.2; 1,5 e 2,5"},
        {"Md = 10000.00 KN.cm", "Md = 10000,00 kN·cm"},
        {"fim da frase 3. Outra", "fim da frase 3. Outra"},
        // A unit stands apart from its number; a word that starts with a
        // unit's letters is left alone.
        {"livre = 4cm menor que 16cm; temos 100.00cm2",
         "livre = 4 cm menor que 16 cm; temos 100,00 cm²"},
        {"Nd = 400KN, cmín = 2 cm, 8mm2", "Nd = 400 kN, cmín = 2 cm, 8mm2"},
    };
    for (const auto& c : cases) EXPECT_EQ(memorialText(c.text), c.memorial) << c.text;
}

// "Combinações": every row with its forces as typed, its minimum moments and
// η of each of its points, the governing row emphasised and named, and the
// Mx–My figure after it.
TEST(Memorial, CombinationsWithEveryPointAndTheGoverningOne) {
    const RecordedRun run(Column().with([](FormState& f) {
        f.combinations.firstName = "ELU 1";
        f.combinations.more = {{"Vento", "300", "2000", "6000"}};
    }));
    ASSERT_EQ(run.f.status.text, "Ok");
    MemorialInput in = inputOf(run);
    in.check = independentCheckValuesOf(run.s);
    const MemorialDocument doc = buildMemorial(in);
    const MemorialTable* t = table(doc, "Combinações");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows.size(), 2u);
    EXPECT_EQ(t->headers[1], "Nd (kN)");
    EXPECT_EQ(t->headers[2], "Mh (kN·m)");
    const std::vector<std::string>* vento = row(*t, "Vento");
    ASSERT_NE(vento, nullptr);
    // 300 kN, 20 kN·m and 60 kN·m; M1d,mín = 300 · 0,03 = 9 kN·m, M1d,mín,b = 6,3 kN·m.
    EXPECT_EQ(std::vector<std::string>(vento->begin() + 1, vento->begin() + 6),
              (std::vector<std::string>{"300,00", "20,00", "60,00", "9,00", "6,30"}));
    EXPECT_EQ((*row(*t, "ELU 1"))[8], "—") << "row 1 bends in one plane";
    ASSERT_EQ(t->emphasised.size(), 2u);
    EXPECT_TRUE(t->emphasised[1]);
    EXPECT_EQ(t->note.rfind("Governa: Vento — flexão oblíqua, η = ", 0), 0u) << t->note;
    bool figure = false;
    for (const auto& sec : doc.sections)
        for (const auto& b : sec.blocks)
            if (const auto* fig = std::get_if<MemorialFigure>(&b))
                figure = figure || fig->kind == MemorialFigureKind::MomentDiagram;
    EXPECT_TRUE(figure);
}
