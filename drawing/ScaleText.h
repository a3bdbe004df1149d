#pragma once
#include <string>

// The drawing scale as the scale box shows it: the integer part, ".", and the first
// three decimals cut (not rounded); no decimals give ".0". Always with "." so
// that the input reading takes the same number back at the next run.
std::string scaleText(double scale_twipsPerCm);
