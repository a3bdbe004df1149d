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

// One row of the alternatives table: "Aço (Kg)", "nX", "nY", stirrup and
// bar diameter cells (Text4, Text1, Text2, Text3, Text5 of the row).
struct AlternativeRow {
    std::string weight, nX, nY, stirrup, bar;
    bool radioVisible = false;

    bool blank() const {
        return !radioVisible &&
               (weight.size() | nX.size() | nY.size() | stirrup.size() | bar.size()) == 0;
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
    TextBox Text1{"0.0001"};              // precision
    TextBox Text2{"1"};                   // largest coarse aggregate, cm
    std::string Combo3 = "40 mm";         // largest longitudinal bar
    std::string Combo1 = "10 mm (3/8'')"; // largest stirrup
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

// Identification of the column in the report: "Obra", "Pilar", "Pavimento".
struct IdentificationForm {
    std::string obra;
    std::string pilar;
    std::string pavimento;
};

struct FormState {
    // Dimensões
    TextBox Text23{"300"}; // Comprimento (cm)
    TextBox Text1{"20"};   // Base (cm)
    TextBox Text2{"50"};   // Altura (cm)
    TextBox Text31{"1"};   // step of the Base buttons
    TextBox Text32{"1"};   // step of the Altura buttons

    // Arranjo
    TextBox Text4{"2"}; // bars on each face along the base
    TextBox Text5{"4"}; // bars on each face along the height
    TextBox Text3{"3", false};
    bool Command17Enabled = false; // "estimrar &d'"
    CheckBox Check1{1};            // d' automático f(cobrimento)
    CheckBox Check3{0};            // SearchMode, never shown to the user

    // Esforços e Resistências
    TextBox Text16{"400"};   // Nd
    TextBox Text17{"10000"}; // Md
    TextBox Text18{"20"};    // Fck
    TextBox Text20{"21000"}; // Es
    TextBox Text21{"1.5"};   // gamma c
    TextBox Text22{"1.15"};  // gamma s
    std::string Combo4 = "KN";
    std::string Combo5 = "KN.cm";
    std::string Combo6 = "MPa";
    std::string Combo1 = "Aço CA-50A";
    std::string Combo7 = "KN/cm2";

    // Estribos
    OptionButton Option3{false}; // &Pré-def.
    OptionButton Option5{true};  // Mais econômico
    OptionButton Option6{false}; // Definir m&anualmente
    std::string Combo3 = "5 mm";
    CheckBox Check5{0}; // Mesmo tipo de aço
    std::array<OptionButton, 2> Option7{OptionButton{false}, OptionButton{true}}; // 45 / 90 hooks

    // Cobrimento
    std::string Combo2 = "II";
    OptionButton Option1{true};  // dc = 10mm
    OptionButton Option2{false}; // dc = 5mm

    // Results
    TextBox Text9, Text10, Text11, Text12, Text13, Text14, Text19;
    TextBox Text25, Text26, Text27, Text28, Text29;
    TextBox Text30;
    long Text30BackColour = kWhite;
    std::array<bool, 8> Text7Highlighted{}; // Bitola (mm) boxes

    // Opções (browsing)
    TextBox Text8{"", true, true};
    bool Command9Visible = false;
    bool Command10Visible = false;
    bool Command11Visible = false;

    // Drawing region
    TextBox Text6{"5", false}; // scale
    CheckBox Check2{1};        // Automático
    bool Image1Visible = true;

    OtherValuesForm otherValues;
    AlternativesTable alternatives;
    SecondOrderForm secondOrder;
    IdentificationForm identification;
    // Optional lines of a loaded file after the 39 whose key the program does
    // not know, as read: saved again after the known ones.
    std::vector<std::string> extraLines;

    // Click behaviour, raised whenever code or the user changes the state.
    void setCheck1(int value);
    void clickLabel29();
    void setCheck2(int value);
    void setCheck5(int value);
    void setCheck3(int value) { Check3.value = value; }
    void setOption3(bool value);
    void setOption5(bool value);
    void setOption6(bool value);
    void setOption7(int index, bool value);
    void setOption1(bool value);
    void setOption2(bool value);

    bool searchMode() const { return Check3.value == 1; }
};
