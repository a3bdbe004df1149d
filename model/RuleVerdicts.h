#pragma once
// The verdict of every rule of the standard the run applies to the
// arrangement, recorded once, where the rule is applied: the run's messages,
// the memorial's table of rules and the batch tool's answer read this record,
// and nothing applies a rule again to print it. The numbers are in the units
// of the rule (cm, cm², kgf/cm²); texts are made from them when shown, so a
// search candidate records its verdicts without building any text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// In the order the memorial lists them.
enum class Rule : std::uint8_t {
    ConcreteClass,      // C20 to C50 (8.2.1)
    NotAWall,           // largest side at most five times the smallest (18.4.1)
    MinimumBarDiameter, // 10 mm (18.4.2.1)
    LargestBar,         // the largest bar the engineer allows
    BarOneEighth,       // at most 1/8 of the smaller side (18.4.2.1)
    MinimumSteel,       // 17.3.4.3.2
    MaximumSteel,       // 17.3.4.3.2
    ClearSpacingBase,   // clear gap on the faces parallel to the base (18.4.2.2)
    ClearSpacingHeight, // ... parallel to the height
    AxisSpacingBase,    // axis spacing on the faces parallel to the base (18.4.2.2)
    AxisSpacingHeight,  // ... parallel to the height
    EffectiveCover,     // not below the nominal cover (7.4.7)
    BarCover,           // the bars covered by their diameter (7.4.7.5)
    Aggregate,          // the coarse aggregate passes the cover (7.4.7.6)
    StirrupDiameter,    // 18.4.3
    ThinnerStirrup,     // a stirrup thinner than the rule's, of the bars' steel (18.4.3)
    LargestStirrup,     // the largest stirrup the engineer allows (18.4.3)
    StirrupSpacing,     // 18.4.3
    TiesBase,           // supplementary ties of the faces parallel to the base (18.2.4)
    TiesHeight,         // ... parallel to the height
};
inline constexpr int kRuleCount = 20;

// Which wording a limit takes where the rule has more than one.
enum class LimitWording : std::uint8_t {
    Plain,
    AggregateGap,        // the clear gap is 2.4 aggregates, not 4 bar diameters
    TwiceSmallerSide,    // the axis spacing is twice the smaller side, not 40 cm
    BarDiametersSpacing, // the steel limits the stirrup spacing in bar diameters too
};

struct RuleVerdict {
    bool applied = false; // the last pass reached the rule
    bool met = true;
    double value = 0; // what the arrangement has
    double limit = 0; // the bound it is compared with
    // The other numbers the limit names (the smaller side, the catalogue
    // stirrup, the count of ties...), each rule's own.
    std::array<double, 3> terms{};
    LimitWording wording = LimitWording::Plain;
};

struct RuleVerdicts {
    std::array<RuleVerdict, kRuleCount> rules{};

    RuleVerdict& operator[](Rule r) { return rules[static_cast<std::size_t>(r)]; }
    const RuleVerdict& operator[](Rule r) const { return rules[static_cast<std::size_t>(r)]; }

    // The verdict of rule r for the arrangement as it now stands, replacing
    // the one an earlier step of the pass recorded.
    void record(Rule r, bool met, double value, double limit, std::array<double, 3> terms = {},
                LimitWording wording = LimitWording::Plain) {
        (*this)[r] = RuleVerdict{true, met, value, limit, terms, wording};
    }
    // Every rule of the detailing not yet reached: a pass starts so. The
    // concrete class, judged once with the inputs, is kept.
    void startPass() {
        const bool concrete = (*this)[Rule::ConcreteClass].applied;
        for (RuleVerdict& v : rules) v.applied = false;
        (*this)[Rule::ConcreteClass].applied = concrete;
    }
};

// The item of NBR 6118:2003 a rule applies, as "18.4.2.2"; empty for a limit
// of the engineer's own.
std::string_view ruleItem(Rule r);

// The same item as the program's messages cite it, by the revision project of
// NB1 (2001) the program was written to: "17.3.4.3.2" for the minimum and
// maximum steel, which NBR 6118:2003 numbers 17.3.5.3.
std::string_view draftItem(Rule r);

// The item line of a message: "Item 18.4.2.2 do Projeto de revisão da NB1 / 2001".
std::string itemLine(std::string_view draftNumber);
