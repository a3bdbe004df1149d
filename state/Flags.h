#pragma once
#include <string>

// The run steers itself with the text flags of the design ("s" yes, "n" no,
// "sPparede" for a wall column); keeping them as text keeps every comparison
// of the procedures literal.
namespace flag {
inline const std::string yes = "s";
inline const std::string no = "n";
inline const std::string wall = "sPparede";
} // namespace flag
