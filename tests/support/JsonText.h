#pragma once
// A JSON document read for comparison, not for computing: every scalar keeps
// its text (a number exactly as it was printed, a string decoded to UTF-8,
// "true", "false", "null"), so two documents compare by the texts a reader of
// the file sees, never by doubles parsed back from them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JsonMember;

struct JsonText {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    std::string text;                // scalars
    std::vector<JsonText> items;     // Array, in order
    std::vector<JsonMember> members; // Object, in document order

    // The member of that name, or nullptr (also when this is no object).
    const JsonText* member(std::string_view name) const;
};

struct JsonMember {
    std::string key;
    JsonText value;
};

// Reads one JSON document (RFC 8259) with blanks around it; nullopt when it
// is not one, with what is wrong and its byte offset in *error.
std::optional<JsonText> readJsonText(std::string_view document, std::string* error = nullptr);

// The value written compactly with the texts it was read with, shortened to
// about maxBytes (for messages).
std::string compactJson(const JsonText& value, size_t maxBytes = 80);
