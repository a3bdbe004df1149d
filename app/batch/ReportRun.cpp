#include "app/batch/Report.h"

#include <QJsonArray>

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

void reportRun(QJsonObject& o, const RunContext& r, const ScriptedDialogs& d) {
    const auto& s = r.s;
    const auto& f = r.form;
    o["status"] = q(f.Text30.text);
    QJsonArray messages;
    for (const auto& m : d.log) {
        QJsonObject e;
        e["dialog"] = q(m.dialog);
        e["text"] = q(m.text);
        e["item"] = q(m.item);
        if (m.dialog != "Mensagem de erro") {
            QJsonArray caps, en;
            for (const auto& c : m.captions) caps.append(q(c));
            for (bool b : m.enabled) en.append(b);
            e["captions"] = caps;
            if (!m.enabled.empty()) e["enabled"] = en;
            e["answer"] = q(m.answer);
        }
        messages.append(e);
    }
    o["messages"] = messages;
    o["base_cm"] = s.in.Base;
    o["height_cm"] = s.in.Height;
    o["length_cm"] = s.in.Length;
    o["nd_kgf"] = s.in.Nd;
    o["md_kgfcm"] = s.in.Md;
    o["fck_kgfcm2"] = s.in.Fck;
    o["es_kgfcm2"] = s.in.Es;
    o["gamma_c"] = s.in.GammaC;
    o["gamma_s"] = s.in.GammaS;
    o["precision"] = s.in.Precision;
    o["steel"] = q(f.Combo1);
    o["zone"] = q(s.res.Zone);
    o["zone_code"] = static_cast<int>(s.res.ZoneCode);
    o["beta_x"] = s.an.BetaX;
    o["neutral_axis_cm"] = s.in.Height * s.an.BetaX;
    o["nu"] = s.der.Nu;
    o["mu"] = s.der.Mu;
    o["gamma_n"] = s.der.GammaN;
    o["rho"] = s.res.Rho;
    o["d_prime_cm"] = s.in.DPrime;
    o["as_theoretical_cm2"] = s.res.AsTheoretical;
    o["as_required_cm2"] = s.res.AsRequired;
    const VerdictState& v = s.verdict;
    o["minimum_moment"] = QJsonObject{{"applied", s.in.choices.MinimumMoment},
                                      {"m1d_min_kgfcm", v.m1dMin_kgfcm},
                                      {"m1d_min_base_kgfcm", v.m1dMinBase_kgfcm},
                                      {"governs", v.minimumGoverns}};
    QJsonArray notices;
    for (const VerdictNotice& n : v.notices)
        notices.append(
            QJsonObject{{"source", q(n.source)}, {"item", q(n.item)}, {"text", q(n.text)}});
    o["notices"] = notices;
    o["as_per_bar_cm2"] = s.res.AsPerBar;
    o["total_bars"] = s.lay.TotalBars;
    o["bars_on_base"] = s.in.BarsOnBase;
    o["bars_on_height"] = s.in.BarsOnHeight;
    o["passes"] = s.run.passes;
    QJsonObject boxes;
    const std::pair<const char*, const TextBox*> b[] = {
        {"Text9", &f.Text9},   {"Text10", &f.Text10}, {"Text11", &f.Text11}, {"Text12", &f.Text12},
        {"Text13", &f.Text13}, {"Text14", &f.Text14}, {"Text19", &f.Text19}, {"Text25", &f.Text25},
        {"Text26", &f.Text26}, {"Text27", &f.Text27}, {"Text28", &f.Text28}, {"Text29", &f.Text29},
        {"Text30", &f.Text30}, {"Text3", &f.Text3},   {"Text4", &f.Text4},   {"Text5", &f.Text5},
        {"Text6", &f.Text6},
    };
    for (const auto& [name, box] : b) boxes[name] = q(box->text);
    o["boxes"] = boxes;
}
