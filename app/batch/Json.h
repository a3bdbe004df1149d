#pragma once
// The JSON of the batch tool's report, without Qt, so the browser's build
// writes the same bytes: objects keep their keys sorted, the indented text
// has four spaces a level, a double that is a whole number up to 2^53 is
// written as an integer, any other in its shortest form ("1e-04",
// "52.800000000000004"), infinity and NaN as null. The names follow the Qt
// classes this replaces, so the report's code reads the same.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

class JsonValue;

class JsonArray {
  public:
    JsonArray() = default;
    JsonArray(std::initializer_list<JsonValue> values);
    void append(JsonValue v);
    std::size_t size() const;
    const std::vector<JsonValue>& values() const { return values_; }

  private:
    std::vector<JsonValue> values_;
};

class JsonObject {
  public:
    // The value of the key, inserted as null in its sorted place when absent.
    JsonValue& operator[](const std::string& key);
    std::size_t size() const { return keys_.size(); }
    const std::string& keyAt(std::size_t i) const { return keys_[i]; }
    const JsonValue& valueAt(std::size_t i) const;

  private:
    std::vector<std::string> keys_;
    std::vector<JsonValue> values_;
};

class JsonValue {
  public:
    enum Type { Null, Bool, Integer, Double, String, Array, Object };

    JsonValue() = default;
    JsonValue(Type t) : type_(t) {}
    JsonValue(bool b) : type_(Bool), bool_(b) {}
    template <typename I,
              std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    JsonValue(I i) : type_(Integer), integer_(static_cast<long long>(i)) {}
    JsonValue(double d) : type_(Double), double_(d) {}
    JsonValue(float f) : JsonValue(static_cast<double>(f)) {}
    JsonValue(std::string s) : type_(String), string_(std::move(s)) {}
    JsonValue(const char* s) : JsonValue(std::string(s)) {}
    JsonValue(JsonArray a) : type_(Array), array_(std::move(a)) {}
    JsonValue(JsonObject o) : type_(Object), object_(std::move(o)) {}

    Type type() const { return type_; }
    bool isNull() const { return type_ == Null; }
    bool toBool() const { return bool_; }
    // The number as a double, whether it was given as an integer or not.
    double toDouble() const { return type_ == Integer ? double(integer_) : double_; }
    long long toInteger() const { return integer_; }
    const std::string& toString() const { return string_; }
    const JsonArray& toArray() const { return array_; }
    const JsonObject& toObject() const { return object_; }

  private:
    Type type_ = Null;
    bool bool_ = false;
    long long integer_ = 0;
    double double_ = 0;
    std::string string_;
    JsonArray array_;
    JsonObject object_;
};

// The document as the report prints it with --json: indented, with a final
// line end.
std::string jsonIndented(const JsonObject& o);
// One line, no blanks: the arrays of the plain report.
std::string jsonCompact(const JsonArray& a);
// The shortest text of a number with two-digit exponents when that form is
// shorter ("1e+05", "0.001", "1e-04"), "inf" and "nan" as such: the numbers
// of the plain report.
std::string shortestNumberText(double v);
