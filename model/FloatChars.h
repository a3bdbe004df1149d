#pragma once
// The floating-point conversions of <charconv> that the program uses, on top
// of the C library, for standard libraries that lack them (the libc++ of the
// WebAssembly build). One implementation for every build: the desktop
// program, the batch tool and the browser read and write numbers with the
// same code. Never locale-dependent: "." is the decimal point whatever the C
// library's locale says (a window in a Brazilian locale sets it to ",").
#include <string>
#include <system_error>

namespace float_chars {

struct ParseResult {
    const char* ptr;
    std::errc ec;
};

// std::from_chars(first, last, value) with chars_format::general: an optional
// "-" (no "+", no blanks), digits with at most one ".", an optional exponent
// "e"/"E" with an optional sign; "inf", "infinity" and "nan" in any case.
// A text that is no number: invalid_argument, ptr == first. A magnitude
// beyond the largest double, or a nonzero text below the least subnormal:
// result_out_of_range, ptr past the number. Either way value is untouched.
ParseResult parseDouble(const char* first, const char* last, double& value);

// std::to_chars(..., chars_format::general, precision), as "%.*g" in the C locale.
std::string toGeneral(double value, int precision);
// std::to_chars(..., chars_format::scientific, precision), as "%.*e".
std::string toScientific(double value, int precision);
// std::to_chars(..., chars_format::fixed, precision), as "%.*f".
std::string toFixed(double value, int precision);

// The shortest decimal digits that read back as the same finite double (the
// digits of std::to_chars(value) without a format): value = 0.digits x
// 10^decimalExponent, digits without leading or trailing zeros ("0" for zero).
struct ShortestDigits {
    std::string digits;
    int decimalExponent = 0;
};
ShortestDigits shortestDigits(double value);

} // namespace float_chars
