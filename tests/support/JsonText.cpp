/*
 * Parses JSON by recursive descent into a tree of JsonText and writes such a tree back as short
 * text. One Reader serves one document: its methods share a single position that only moves
 * forward, and each returns false on failure, which its callers pass straight up. Scalars are
 * stored as text and never converted to numbers. Writing is a separate recursion that stops adding
 * elements once the output passes a byte limit.
 */
#include "JsonText.h"

#include <cstdint>
#include <utility>

namespace {
// Nesting deeper than this is refused rather than recursed into.
constexpr int kMaxDepth = 256;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Lead byte first, then six bits in each following byte: U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9
// (0x80 | 0x29). The string reader has already joined or refused surrogates, so none arrives here.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

class Reader {
  public:
    explicit Reader(std::string_view s) : s_(s) {}

    // A value alone is not enough: after trailing blanks the position must be at the end, so "1 2"
    // is refused although "1" was read.
    std::optional<JsonText> document() {
        JsonText v;
        if (!value(v, 0)) return std::nullopt;
        blanks();
        if (pos_ != s_.size()) return fail("text after the document");
        return v;
    }
    const std::string& error() const { return error_; }

  private:
    std::nullopt_t fail(const char* what) {
        // The first failure wins. Callers on the way up may report their own, as the surrogate
        // check does after hex4, but the innermost message and its offset stay.
        if (error_.empty()) error_ = std::string(what) + " at byte " + std::to_string(pos_);
        return std::nullopt;
    }
    bool failed(const char* what) {
        fail(what);
        return false;
    }
    void blanks() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    // Moves the position only on a match, so several words can be tried in turn. Near the end
    // substr gives a shorter piece, which simply compares unequal.
    bool literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool value(JsonText& v, int depth) {
        // The outermost value has depth 0 and each array or object adds one, so 257 nested arrays
        // are read and the 258th is refused.
        if (depth > kMaxDepth) return failed("nesting too deep");
        blanks();
        if (pos_ >= s_.size()) return failed("a value expected");
        const char c = s_[pos_];
        if (c == '{') return object(v, depth);
        if (c == '[') return array(v, depth);
        if (c == '"') {
            v.kind = JsonText::Kind::String;
            return string(v.text);
        }
        if (c == '-' || isDigit(c)) return number(v);
        for (const auto& [word, kind] :
             {std::pair{"true", JsonText::Kind::Bool}, std::pair{"false", JsonText::Kind::Bool},
              std::pair{"null", JsonText::Kind::Null}})
            if (literal(word)) {
                // Nothing checks what follows the word: in "truex" the "true" is taken, and the
                // caller fails on the "x".
                v.kind = kind;
                v.text = word;
                return true;
            }
        return failed("a value expected");
    }

    bool object(JsonText& v, int depth) {
        v.kind = JsonText::Kind::Object;
        ++pos_; // {
        blanks();
        // The empty object is handled only here. After a comma the loop insists on a key, which is
        // how {"a":1,} gets refused.
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            blanks();
            if (pos_ >= s_.size() || s_[pos_] != '"') return failed("a key expected");
            std::string key;
            if (!string(key)) return false;
            blanks();
            if (pos_ >= s_.size() || s_[pos_] != ':') return failed("':' expected");
            ++pos_;
            JsonText member;
            if (!value(member, depth + 1)) return false;
            // Duplicate keys are all kept, in document order; JsonText::member then finds the
            // first.
            v.members.push_back({std::move(key), std::move(member)});
            blanks();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return failed("',' or '}' expected");
        }
    }

    bool array(JsonText& v, int depth) {
        v.kind = JsonText::Kind::Array;
        ++pos_; // [
        blanks();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            JsonText item;
            // After a comma a closing bracket is no value, so [1,] fails here with "a value
            // expected".
            if (!value(item, depth + 1)) return false;
            v.items.push_back(std::move(item));
            blanks();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return failed("',' or ']' expected");
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
    bool number(JsonText& v) {
        const size_t start = pos_;
        // Takes as many digits as there are and tells whether there was at least one, which each
        // part of a number needs.
        auto digits = [&] {
            const size_t from = pos_;
            while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
            return pos_ > from;
        };
        if (s_[pos_] == '-') ++pos_;
        // A leading zero stands alone: of "01" only the "0" is read, and the "1" left over makes
        // the caller fail.
        if (pos_ < s_.size() && s_[pos_] == '0') {
            ++pos_;
        } else if (!digits()) {
            return failed("a digit expected");
        }
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            if (!digits()) return failed("a digit expected after '.'");
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (!digits()) return failed("a digit expected in the exponent");
        }
        v.kind = JsonText::Kind::Number;
        // The slice of the input itself, so 1.50 and 1.5 remain different texts.
        v.text = std::string(s_.substr(start, pos_ - start));
        return true;
    }

    bool hex4(uint32_t& cp) {
        // This one check covers the four unguarded reads in the loop below.
        if (pos_ + 4 > s_.size()) return failed("four hex digits expected");
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[pos_++];
            cp <<= 4;
            if (isDigit(c))
                cp |= uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                cp |= uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                cp |= uint32_t(c - 'A' + 10);
            else
                return failed("a hex digit expected");
        }
        return true;
    }

    // Entered on the opening quote, for keys and values alike. Decoded text is appended to out, so
    // callers pass an empty string; on failure it holds the part read so far.
    bool string(std::string& out) {
        ++pos_; // "
        for (;;) {
            if (pos_ >= s_.size()) return failed("unterminated string");
            const char c = s_[pos_++];
            if (c == '"') return true;
            // Where char is signed, bytes of 0x80 and above are negative; without the cast every
            // non-ASCII character would count as a control character.
            if (static_cast<unsigned char>(c) < 0x20) return failed("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) return failed("unterminated string");
            switch (s_[pos_++]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t cp = 0;
                if (!hex4(cp)) return false;
                if (cp >= 0xD800 && cp < 0xDC00) {
                    uint32_t low = 0;
                    if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000)
                        return failed("a lone surrogate in string");
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp < 0xE000) {
                    return failed("a lone surrogate in string");
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                return failed("an unknown escape in string");
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;
};

void writeString(std::string& out, const std::string& s) {
    out += '"';
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void write(std::string& out, const JsonText& v, size_t maxBytes) {
    // The limit is soft: it is tested between elements, so one long string or the closing brackets
    // can pass it. compactJson makes the exact cut.
    if (out.size() > maxBytes) return;
    switch (v.kind) {
    case JsonText::Kind::String:
        writeString(out, v.text);
        break;
    case JsonText::Kind::Array:
        out += '[';
        for (size_t i = 0; i < v.items.size() && out.size() <= maxBytes; ++i) {
            if (i) out += ',';
            write(out, v.items[i], maxBytes);
        }
        out += ']';
        break;
    case JsonText::Kind::Object:
        out += '{';
        for (size_t i = 0; i < v.members.size() && out.size() <= maxBytes; ++i) {
            if (i) out += ',';
            writeString(out, v.members[i].key);
            out += ':';
            write(out, v.members[i].value, maxBytes);
        }
        out += '}';
        break;
    default:
        out += v.text;
    }
}
} // namespace

// A linear search. The pointer refers into this value's own members and is valid only while they
// are neither changed nor destroyed.
const JsonText* JsonText::member(std::string_view name) const {
    for (const auto& m : members)
        if (m.key == name) return &m.value;
    return nullptr;
}

std::optional<JsonText> readJsonText(std::string_view document, std::string* error) {
    Reader r(document);
    auto v = r.document();
    // On success *error is left as it was, so callers should look at the returned optional first.
    if (!v && error) *error = r.error();
    return v;
}

std::string compactJson(const JsonText& value, size_t maxBytes) {
    std::string out;
    write(out, value, maxBytes);
    if (out.size() > maxBytes) {
        // Steps back while the first dropped byte is a continuation byte. With a limit of 5 and a
        // two-byte character at offsets 4 and 5, the cut moves to 4. The dots come on top, so the
        // result can be maxBytes + 3 long.
        size_t cut = maxBytes; // not inside a UTF-8 sequence
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out = out.substr(0, cut) + "...";
    }
    return out;
}
