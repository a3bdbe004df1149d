/*
 * Gives the item number under which each rule is cited, in two numberings, and builds the citation
 * line from such a number.
 */
#include "model/RuleVerdicts.h"

std::string_view ruleItem(Rule r) {
    switch (r) {
    case Rule::ConcreteClass:
        return "8.2.1";
    case Rule::NotAWall:
        return "18.4.1";
    case Rule::MinimumBarDiameter:
    case Rule::BarOneEighth:
        return "18.4.2.1";
    case Rule::LargestBar:
        return "";
    case Rule::MinimumSteel:
        return "17.3.5.3.1";
    case Rule::MaximumSteel:
        return "17.3.5.3.2";
    case Rule::ClearSpacingBase:
    case Rule::ClearSpacingHeight:
    case Rule::AxisSpacingBase:
    case Rule::AxisSpacingHeight:
        return "18.4.2.2";
    case Rule::EffectiveCover:
        return "7.4.7";
    case Rule::BarCover:
        return "7.4.7.5";
    case Rule::Aggregate:
        return "7.4.7.6";
    case Rule::StirrupDiameter:
    case Rule::ThinnerStirrup:
    case Rule::LargestStirrup:
    case Rule::StirrupSpacing:
        return "18.4.3";
    case Rule::TiesBase:
    case Rule::TiesHeight:
        return "18.2.4";
    }
    // Every enumerator returns above, so a rule added without its own case would end here with an
    // empty item.
    return "";
}

std::string_view draftItem(Rule r) {
    // Only the two steel limits differ between the numberings: MinimumSteel gives 17.3.4.3.2 here
    // and 17.3.5.3.1 from ruleItem.
    if (r == Rule::MinimumSteel || r == Rule::MaximumSteel) return "17.3.4.3.2";
    return ruleItem(r);
}

std::string itemLine(std::string_view draftNumber) {
    return "Item " + std::string(draftNumber) + " do Projeto de revisão da NB1 / 2001";
}
