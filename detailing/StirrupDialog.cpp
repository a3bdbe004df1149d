/*
 * Turns the numbers of the stirrup rule into the options of the dialog, and the selected option
 * back into a catalogue index. Option j stands for stirrup m - j, so question and acceptChoice
 * must keep the same mapping.
 */
#include "detailing/StirrupDialog.h"

#include "detailing/StirrupLimits.h"

namespace stirrupDialog {

StirrupQuestion question(const DetailingState& d, double s_cm, NumberStyle num) {
    const int m = d.StirrupIndex;
    auto g = [&](double v) { return formatGeneral(v, num); };
    StirrupQuestion q;
    // Must come before the captions are filled: the options past m - 1 then stay empty and
    // disabled.
    clearOptions(q);
    q.label1 = "A bitola do estribo deverá ser de " + g(10 * d.CatalogDiameter[m]) +
               "mm2 com espaçamento de " + g(s_cm) + "cm";
    q.label2 = " Porém, se os estribos e a armadura longitudinal forem do MESMO TIPO DE AÇO, "
               "poderá ser adotada uma das soluções abaixo:";
    q.captions[0] = "fi de " + g(10 * d.CatalogDiameter[m]) + "mm a cada " + g(s_cm) +
                    "cm. (independe do tipo de aço do estribo).";
    q.enabled[0] = true;
    for (int j = 1; j <= m - 1; ++j) {
        q.captions[j] = "fi de " + g(10 * d.CatalogDiameter[m - j]) + "mm a cada " +
                        g(d.SameSteelSpacing[m - j]) + "cm.";
        q.enabled[j] = true;
    }
    return q;
}

int acceptChoice(DetailingState& d, int selected, double s_cm) {
    const int m = d.StirrupIndex;
    // With m = 3, option 0 gives 3 and option 2 gives 1; -1 or 4 falls through to the least steel.
    if (selected >= 0 && selected <= m - 1) return m - selected;
    return leastSteelStirrup(d, s_cm);
}

void clearOptions(StirrupQuestion& q) {
    for (int j = 0; j < 4; ++j) {
        q.captions[j].clear();
        q.enabled[j] = false;
    }
    q.captions[4] = "Utilizar a solução que proporcione menos quantidade de aço por metro";
    q.enabled[4] = true;
}

} // namespace stirrupDialog
