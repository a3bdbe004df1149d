#pragma once
#include <cstdint>

// The marks the run steers itself by: a pass that broke a rule (Yes), one that
// must be repeated after a cover fix, a tied bar position, a widened figure
// gap; Wall marks a wall column, whose largest side exceeds five times the
// smallest, so the calculation stops before the analysis. Unset is the mark
// before anything set it.
enum class Flag : std::uint8_t { Unset, No, Yes, Wall };
