/*
 * Finds vocabulary entries by exact label, with a linear search that returns a null pointer or 0
 * when nothing matches, so callers must test the result before using it.
 */
#include "state/Vocabulary.h"

namespace {
template <class List> auto findLabel(const List& list, const std::string& label) {
    for (const auto& item : list)
        if (label == item.label) return &item;
    // The cast gives the null pointer the same type as &item, which the deduced return type
    // requires; list[0] is not evaluated.
    return static_cast<decltype(&list[0])>(nullptr);
}
} // namespace

const SteelClass* findSteelClass(const std::string& label) {
    return findLabel(kSteelClasses, label);
}

const ExposureClass* findExposureClass(const std::string& label) {
    return findLabel(kExposureClasses, label);
}

double unitFactor(const std::string& name) {
    for (const auto* list : {kForceUnits.data(), kMomentUnits.data(), kStressUnits.data()}) {
        // The loop variable is a bare pointer without a length, so its address selects the
        // matching size.
        const std::size_t n = list == kForceUnits.data()    ? kForceUnits.size()
                              : list == kMomentUnits.data() ? kMomentUnits.size()
                                                            : kStressUnits.size();
        for (std::size_t i = 0; i < n; ++i)
            if (name == list[i].name) return list[i].factor;
    }
    return 0;
}

int stirrupLabelIndex(const std::string& label) {
    for (std::size_t i = 0; i < kStirrupLabels.size(); ++i)
        if (label == kStirrupLabels[i]) return int(i) + 1;
    return 0;
}
