#pragma once
// Compares an answer of the batch tool with its recording in the corpus. An
// answer is the tool's standard output followed by the line "exit N". A JSON
// output is compared key by key: every recorded key must be in the output
// with the same text (a number exactly as it was printed, a string as it
// reads); keys of the output the recording does not hold are not compared
// until they are recorded; arrays keep their length and order. An output
// that was recorded as something other than JSON stays byte for byte.
#include <string>
#include <string_view>
#include <vector>

// One message per difference, each naming the case, the key path (as in
// "check.curve[3][1]") and both values; empty when the answer keeps every
// recorded value and the exit status.
std::vector<std::string> answerDifferences(std::string_view caseName, std::string_view recorded,
                                           std::string_view answer);
