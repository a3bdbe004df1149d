#pragma once
// Durability of reinforced concrete by the class of environmental
// aggressiveness (NBR 6118:2003, Table 7.1): the least concrete class and the
// largest water/cement ratio. The program knows fck, not the mix: a weaker
// concrete is not refused, since item 7.4.2 lets tests prove the cover and
// the concrete adequate, but the final status carries the ressalva.
#include "model/Numbers.h"
#include "model/Vocabulary.h"

#include <string>

struct DurabilityLimits {
    double minFck_kgfcm2; // C20, C25, C30, C40 for the classes I to IV
    double maxWaterCement;
};

// The limits of a class; a class outside the list has none (fck 0).
DurabilityLimits durabilityLimits(const ExposureClass& exposure);

// "ressalva: Tabela 7.1 (classe II: concreto ≥ C25, a/c ≤ 0,60), salvo ensaios
// comprobatórios (item 7.4.2)" when fck is below the class's concrete, empty
// otherwise (and for no class). fck compared at four decimals of kgf/cm².
std::string durabilityRessalva(const ExposureClass* exposure, double fck_kgfcm2, NumberStyle num);

// The notice of the ressalva, which names the concrete typed.
std::string durabilityNotice(const ExposureClass& exposure, double fck_kgfcm2,
                             const std::string& ressalva, NumberStyle num);
