/*
 * Holds the tree of values behind the report and turns it into text. Callers fill objects and
 * arrays through operator[] and append; jsonIndented or jsonCompact then walks the tree depth
 * first, adding to one string passed down the recursion. appendValue picks the writer by the type
 * of the value, and the array and object writers call it back for their elements. Number text is
 * shared with callers that need it outside JSON.
 */
#include "app/batch/Json.h"

#include "model/FloatChars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// These bodies stand here because JsonValue is still an incomplete type where the header declares
// JsonArray and JsonObject.
JsonArray::JsonArray(std::initializer_list<JsonValue> values) : values_(values) {}

std::size_t JsonArray::size() const {
    return values_.size();
}

void JsonArray::append(JsonValue v) {
    values_.push_back(std::move(v));
}

// Keys and values are parallel vectors, so both insertions must use the same place. The index is
// taken first because inserting into keys_ invalidates the iterator. With keys a and c, asking for
// b gives index 1 and puts a null there. The returned reference holds only until another new key
// is inserted.
JsonValue& JsonObject::operator[](const std::string& key) {
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
    const auto i = static_cast<std::size_t>(it - keys_.begin());
    if (it == keys_.end() || *it != key) {
        keys_.insert(it, key);
        values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(i), JsonValue());
    }
    return values_[i];
}

const JsonValue& JsonObject::valueAt(std::size_t i) const {
    return values_[i];
}

std::string shortestNumberText(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    const float_chars::ShortestDigits s = float_chars::shortestDigits(v);
    const std::string& digits = s.digits;
    const int n = static_cast<int>(digits.size());
    const int point = s.decimalExponent; // v = 0.digits x 10^point
    // Whichever of the decimal and the exponent form is shorter, the
    // decimal one on a tie; the exponent form spends "e", its sign and at
    // least two digits, the decimal one its zeros.
    int bias = 4;
    if (n <= point && n > 1)
        ++bias; // the decimal form has no point to write, the exponent form has
    else if (n == 1 && point <= 0)
        --bias; // the exponent form has no point to write, the decimal form has
    // 1e5 has n = 1 and point = 6, and 6 > 1 + 4 gives "1e+05"; 120000 has n = 2, and 6 <= 2 + 5
    // keeps it decimal. Below one, 0.001 has point = -2 and passes with 3 <= 3, while 0.0001 fails
    // with 4 > 3.
    const bool decimal = point <= 0 ? 1 - point <= bias : point <= n ? true : point <= n + bias;
    std::string out = v < 0 ? "-" : ""; // negative zero is written "0"
    if (decimal) {
        if (point <= 0)
            out += "0." + std::string(std::size_t(-point), '0') + digits;
        else if (point >= n)
            out += digits + std::string(std::size_t(point - n), '0');
        else
            out += digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
        return out;
    }
    out += digits[0];
    if (n > 1) out += "." + digits.substr(1);
    // One digit goes before the point, so the exponent is one less than point: digits 15 with
    // point -6 give "1.5e-07".
    const int e = point - 1;
    out += e < 0 ? "e-" : "e+";
    if (std::abs(e) < 10) out += '0';
    out += std::to_string(std::abs(e));
    return out;
}

namespace {
// A whole number of at most 53 bits is kept as an integer, as QJsonValue
// does; it then prints without an exponent.
constexpr double kExactIntegerBound = 9007199254740992.0; // 2^53

// Whole numbers are caught first, so 1e5 prints as 100000 here and not as "1e+05". The bound also
// keeps the cast within the range of long long.
void appendNumber(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    if (d == std::floor(d) && std::fabs(d) <= kExactIntegerBound) {
        out += std::to_string(static_cast<long long>(d));
        return;
    }
    out += shortestNumberText(d);
}

char hexDigit(unsigned v) {
    return static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
}

void appendString(std::string& out, const std::string& s) {
    out += '"';
    std::size_t plain = 0; // start of the run of characters written as they are
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Where char is signed, the bytes of a UTF-8 sequence are negative and would count as
        // control characters without this cast.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue; // UTF-8 as it is
        out.append(s, plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hexDigit(c >> 4);
            out += hexDigit(c & 0xf);
        }
    }
    // After an escaped last character plain equals the size, which append accepts, adding nothing.
    out.append(s, plain, std::string::npos);
    out += '"';
}

void appendValue(std::string& out, const JsonValue& v, int indent, bool compact);

void appendIndent(std::string& out, int indent) {
    out.append(std::size_t(4 * indent), ' ');
}

void appendArray(std::string& out, const JsonArray& a, int indent, bool compact) {
    out += compact ? "[" : "[\n";
    const auto& values = a.values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!compact) appendIndent(out, indent + 1);
        appendValue(out, values[i], indent + 1, compact);
        if (i + 1 < values.size()) out += ',';
        if (!compact) out += '\n';
    }
    // An empty array still takes two lines in the indented form, the closing bracket at the
    // array's own level.
    if (!compact) appendIndent(out, indent);
    out += ']';
}

void appendObject(std::string& out, const JsonObject& o, int indent, bool compact) {
    out += compact ? "{" : "{\n";
    for (std::size_t i = 0; i < o.size(); ++i) {
        if (!compact) appendIndent(out, indent + 1);
        appendString(out, o.keyAt(i));
        out += compact ? ":" : ": ";
        appendValue(out, o.valueAt(i), indent + 1, compact);
        if (i + 1 < o.size()) out += ',';
        if (!compact) out += '\n';
    }
    if (!compact) appendIndent(out, indent);
    out += '}';
}

void appendValue(std::string& out, const JsonValue& v, int indent, bool compact) {
    switch (v.type()) {
    case JsonValue::Null:
        out += "null";
        break;
    case JsonValue::Bool:
        out += v.toBool() ? "true" : "false";
        break;
    case JsonValue::Integer:
        // Printed without passing through double, so integers beyond 2^53 keep all their digits.
        out += std::to_string(v.toInteger());
        break;
    case JsonValue::Double:
        appendNumber(out, v.toDouble());
        break;
    case JsonValue::String:
        appendString(out, v.toString());
        break;
    case JsonValue::Array:
        appendArray(out, v.toArray(), indent, compact);
        break;
    case JsonValue::Object:
        appendObject(out, v.toObject(), indent, compact);
        break;
    }
}
} // namespace

std::string jsonIndented(const JsonObject& o) {
    std::string out;
    appendObject(out, o, 0, false);
    out += '\n';
    return out;
}

std::string jsonCompact(const JsonArray& a) {
    std::string out;
    appendArray(out, a, 0, true);
    return out;
}
