#pragma once
// The controls of the main window, of "Outros valores" and of the table of
// "Soluções" as a plain value. The calculation run, the file loader, the search
// and the browsing read and write these, never a widget; the desktop program
// mirrors them. Setting a check box or an option button through its method
// raises the click behaviour exactly as a user click does.
#include <array>
#include <string>
#include <vector>

struct TextBox {
    std::string text;
    bool enabled = true;
    bool visible = true;
};

struct CheckBox {
    int value = 0; // 0 cleared, 1 ticked, 2 greyed
    bool enabled = true;
};

struct OptionButton {
    bool value = false;
    bool enabled = true;
};

constexpr long kWhite = 16777215;
constexpr long kRed = 255;

// One row of the alternatives table: the cells "Aço (Kg)", "nX", "nY",
// stirrup and bar diameter.
struct AlternativeRow {
    std::string weight, nX, nY, stirrup, bar;
    // The governing η of the arrangement and the load combination it
    // belongs to.
    std::string eta, combination;
    bool radioVisible = false;

    bool blank() const {
        return !radioVisible && (weight.size() | nX.size() | nY.size() | stirrup.size() |
                                 bar.size() | eta.size() | combination.size()) == 0;
    }
};

constexpr int kAlternativeRows = 40;

struct AlternativesTable {
    std::array<AlternativeRow, kAlternativeRows> rows{};
    int selected = 0; // 1..40, 0 when no radio button is selected

    // Every pass of every search candidate clears the table; rows already
    // blank are left alone.
    void clear() {
        for (auto& r : rows)
            if (!r.blank()) r = AlternativeRow{};
    }
};

// "Outros valores" (OtherValuesDialog).
struct OtherValuesForm {
    TextBox precision{"0.0001"};   // of the iterative section analysis
    TextBox largestAggregate{"1"}; // largest coarse aggregate, cm
    std::string largestBar = "40 mm";
    std::string largestStirrup = "10 mm (3/8'')";
};

// "Efeitos de 2ª ordem" (SecondOrderDialog). An empty box takes its default:
// le the column length ("Comprimento"), le in the direction of the base le,
// M1d,A the Md box, M1d,B M1d,A. The moments are typed in the unit of the Md
// box, signed: M1d,B positive when it tensions the same face as M1d,A.
struct SecondOrderForm {
    TextBox le;                    // cm
    TextBox leBase;                // cm
    TextBox m1dA;                  // unit of the Md box
    TextBox m1dB;                  // unit of the Md box
    CheckBox transverseLoad{0};    // "Pilar com carga transversal"
    OptionButton curvature{true};  // "Curvatura aproximada"
    OptionButton stiffness{false}; // "Rigidez κ aproximada"
    CheckBox verify{0};            // "Verificar efeitos de 2ª ordem"
    // "Aplicar o momento mínimo de 1ª ordem (item 11.3.3.4.3)": in every run,
    // whether the second-order check is on or not.
    CheckBox minimumMoment{1};

    // The two methods unselect each other.
    void setCurvature(bool value);
    void setStiffness(bool value);
};

// Identification of the column in the report: "Obra", "Pilar", "Pavimento"
// and the number of the ART (the technical responsibility record of the
// contract) the memorial is signed under.
struct IdentificationForm {
    std::string obra;
    std::string pilar;
    std::string pavimento;
    std::string art;
};

// "Lista de ferros": options of the documents, which change no result of the
// calculation. The first two are kept with the inputs; the losses column is
// a way of looking at the schedule and is not.
struct BarListForm {
    // "Aço dos estribos", taken when "Mesmo tipo de aço" is off: "CA-60" or "CA-50".
    std::string stirrupSteel = "CA-60";
    CheckBox lap{1};        // "Incluir emenda por traspasse"
    CheckBox withLosses{0}; // "Coluna com perdas (+10 %)"
};

// One load combination of "Combinações de cálculo", as its cells hold it:
// a free name, Nd, Md in the direction of the height and Md in the direction
// of the Base, in the units of the Nd and Md boxes with "." as the decimal
// point (as the boxes hold them).
struct CombinationRow {
    std::string name, nd, md, mdBase;
    bool operator==(const CombinationRow&) const = default;
};

// The rows of "Combinações de cálculo". Row 1 is the window's Nd and Md
// boxes; its name and its Base moment are kept here, with the rows after it.
struct CombinationsForm {
    std::string firstName;
    std::string firstMdBase;
    std::vector<CombinationRow> more;
};

// The main window. Each member is named after what it holds; the name of its
// control in the window (the widget, the accessible description, the key of
// the result boxes in the batch output) is in model/ControlNames.h.
struct FormState {
    // Dimensões
    TextBox length{"300"};   // "Comprimento (cm)"
    TextBox base{"20"};      // "Base (cm)"
    TextBox height{"50"};    // "Altura (cm)"
    TextBox baseStep{"1"};   // step of the Base buttons
    TextBox heightStep{"1"}; // step of the Altura buttons

    // Arranjo
    TextBox barsAlongBase{"2"};         // bars on each face along the base
    TextBox barsAlongHeight{"4"};       // bars on each face along the height
    TextBox dPrime{"3", false};         // "d' (cm)"
    bool estimateDPrimeEnabled = false; // "estimrar &d'"
    CheckBox automaticDPrime{1};        // "d' automático f(cobrimento)"
    CheckBox searchModeFlag{0};         // SearchMode, never shown to the user

    // Esforços e Resistências
    TextBox nd{"400"};   // Nd
    TextBox md{"10000"}; // Md
    TextBox fck{"20"};   // Fck
    TextBox es{"21000"}; // Es
    TextBox gammaC{"1.5"};
    TextBox gammaS{"1.15"};
    std::string forceUnit = "KN";     // of Nd
    std::string momentUnit = "KN.cm"; // of Md
    std::string fckUnit = "MPa";
    std::string steelClass = "Aço CA-50A";
    std::string esUnit = "KN/cm2";

    // Estribos
    OptionButton stirrupPreset{false};  // "&Pré-def."
    OptionButton stirrupCheapest{true}; // "Mais econômico"
    OptionButton stirrupManual{false};  // "Definir m&anualmente"
    std::string presetStirrupDiameter = "5 mm";
    CheckBox sameSteel{0};      // "Mesmo tipo de aço"
    OptionButton hook45{false}; // "Ganchos": "&45     ou semi-circ."
    OptionButton hook90{true};  // "Ganchos": "&90"

    // Cobrimento: the execution tolerance of the cover
    std::string exposureClass = "II";      // "Classe de agressividade ambiental"
    OptionButton coverTolerance10mm{true}; // "dc = 10mm (&obras decorrentes)"
    OptionButton coverTolerance5mm{false}; // "dc = 5mm (controle &rígido)"

    // Results: "Área de AÇO (cm2)", total and per bar, and "Aço (Kg)"
    TextBox resultSteelMinimum, resultSteelTheoretical, resultSteelEffective;
    TextBox resultSteelMinimumPerBar, resultSteelTheoreticalPerBar, resultSteelEffectivePerBar;
    TextBox resultSteelWeight;
    // "Cobrimento (cm)" and "Zonas de Solicitação"
    TextBox resultNominalCover, resultEffectiveCover;
    TextBox resultZone, resultBetaX, resultNeutralAxisDepth;
    TextBox status; // "Erros": "Ok" or "erro"
    long statusBackColour = kWhite;
    std::array<bool, 8> diameterHighlighted{}; // "Bitola (mm)" boxes, 10 mm to 40 mm

    // Opções (browsing)
    TextBox currentSolution{"", true, true};
    bool nextSolutionVisible = false;     // "+"
    bool previousSolutionVisible = false; // "-"
    bool otherSolutionsVisible = false;   // "&Outras soluções"

    // Drawing region
    TextBox scale{"5", false};  // "Escala"
    CheckBox automaticScale{1}; // "Automático"
    bool columnPictureVisible = true;

    OtherValuesForm otherValues;
    AlternativesTable alternatives;
    SecondOrderForm secondOrder;
    IdentificationForm identification;
    BarListForm barList;
    CombinationsForm combinations;
    // Optional lines of a loaded file after the 39 whose key the program does
    // not know, as read: saved again after the known ones.
    std::vector<std::string> extraLines;

    // Click behaviour, raised whenever code or the user changes the state.
    void setAutomaticDPrime(int value);
    void clickAutomaticDPrimeLabel();
    void setAutomaticScale(int value);
    void setSameSteel(int value);
    void setSearchModeFlag(int value) { searchModeFlag.value = value; }
    void setStirrupPreset(bool value);
    void setStirrupCheapest(bool value);
    void setStirrupManual(bool value);
    void setHook45(bool value);
    void setHook90(bool value);
    void setCoverTolerance10mm(bool value);
    void setCoverTolerance5mm(bool value);

    bool searchMode() const { return searchModeFlag.value == 1; }
};
