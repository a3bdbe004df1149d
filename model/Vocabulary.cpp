/*
 * Finds texts in the fixed lists by exact match, so case, spaces and decimal sign must agree. A
 * miss returns a null pointer, 0 or false. No listed entry gives any of these, so callers can test
 * for them.
 */
#include "model/Vocabulary.h"

namespace {
template <class List> auto findLabel(const List& list, const std::string& label) {
    for (const auto& item : list)
        if (label == item.label) return &item;
    // The cast gives both returns one pointer type, which the deduced auto needs.
    return static_cast<decltype(&list[0])>(nullptr);
}

template <class List> bool hasName(const List& list, const std::string& name) {
    for (const auto& u : list)
        if (name == u.name) return true;
    return false;
}
} // namespace

const SteelClass* findSteelClass(const std::string& label) {
    return findLabel(kSteelClasses, label);
}

const ExposureClass* findExposureClass(const std::string& label) {
    return findLabel(kExposureClasses, label);
}

double unitFactor(const std::string& name) {
    const auto in = [&name](const auto& list) {
        for (const Unit& u : list)
            if (name == u.name) return u.factor;
        return 0.0;
    };
    // No name stands in two lists, so at most one result is nonzero: "KN.m" gives 0, 10000, 0.
    for (const double f : {in(kForceUnits), in(kMomentUnits), in(kStressUnits)})
        if (f != 0) return f;
    return 0;
}

int stirrupLabelIndex(const std::string& label) {
    for (std::size_t i = 0; i < kStirrupLabels.size(); ++i)
        if (label == kStirrupLabels[i]) return int(i) + 1;
    return 0;
}

bool isForceUnit(const std::string& name) {
    return hasName(kForceUnits, name);
}

bool isMomentUnit(const std::string& name) {
    return hasName(kMomentUnits, name);
}

bool isStressUnit(const std::string& name) {
    return hasName(kStressUnits, name);
}

int largestBarLabelIndex(const std::string& label) {
    // Position 0, the 10 mm bar, becomes 4 and position 7, "40 mm", becomes 11.
    for (std::size_t i = 0; i < kLargestBarLabels.size(); ++i)
        if (label == kLargestBarLabels[i]) return int(i) + kFirstBarIndex;
    return 0;
}
