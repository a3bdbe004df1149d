#pragma once
// All number text of the program: the leading-number reader of the input
// boxes (only "." is a decimal point, no locale), the general form and the
// fixed patterns of shown numbers with the locale's separator, and the
// roundings the rules name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct NumberStyle {
    char decimal = '.';
};

inline constexpr NumberStyle kPoint{'.'};
inline constexpr NumberStyle kComma{','};

// Optional blanks, sign, digits and one "."; stops at the first character that
// cannot continue the number; "" reads as 0, "22,5" as 22. A number too large
// for a double reads as infinity (the input checks reject it).
double readNumber(std::string_view text);

// The stricter reader of the newer boxes: the number when the whole text is
// one (optional blanks around it, a sign, digits with at most one "."),
// nothing for any other text, so "22,5" or "12a" is refused instead of read as
// 22 or 12. An empty or blank text is no number either.
std::optional<double> readExactNumber(std::string_view text);

// Shortest text of the value with at most 15 significant digits ("15", "18,5").
std::string formatGeneral(double value, NumberStyle style);

// "##0", "##0.0", "##0.00", "##0.000": at least one integer digit, exactly
// `decimals` decimals, rounded half away from zero on the value's 15-digit
// decimal form (so 2.675 shows as 2.68, as the engineer typed it).
std::string formatFixed(double value, int decimals, NumberStyle style);

// The decimal digits of |value| to 15 significant figures: digits[k] weighs
// 10^(exponent - k). Shown numbers are cut or rounded on these digits, so no
// binary artefact (116.8 stored as 116.79999...) decides a last digit.
struct DecimalDigits {
    std::string digits; // 15 digits
    int exponent = 0;
    char at(int weight) const; // digit of 10^weight, '0' outside the 15
};
DecimalDigits decimalDigits15(double value);

// Largest integer not greater than x.
double Int(double x);
// Int(10^k x + 0.5) / 10^k.
double roundK(double x, int k);
// Conversion to a whole count: to the nearest integer, halves to even.
double roundHalfEven(double x);
// Conversion to a 16-bit whole count, saturated at the type's range so a
// number brought by a file cannot wrap around.
int16_t toInt16HalfEven(double x);
