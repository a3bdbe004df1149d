/*
 * Converts text between Windows-1252 and UTF-8, using one table in both directions for the bytes
 * 0x80 to 0x9F; the other bytes equal their code points. Characters without a byte become "?", and
 * both valuesFileText and fitsCp1252 build on that substitution.
 */
#include "files/Cp1252.h"

#include <cstdint>

namespace {
// Code points of 0x80..0x9F; 0 marks the five bytes without a character.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The lead byte carries the length and the top bits, each following byte six more: 0x20AC becomes
// E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        char32_t c = b;
        // A byte without a character becomes U+FFFD, which utf8ToCp1252 turns into "?", so it does
        // not survive a round trip.
        if (b >= 0x80 && b <= 0x9F) c = kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD;
        appendUtf8(out, c);
    }
    return out;
}

std::string utf8ToCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = text[i];
        char32_t c;
        int len;
        if (b < 0x80) {
            c = b, len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F, len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F, len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07, len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text gives a single "?" and ends the conversion.
        if (i + len > text.size()) {
            out += '?';
            break;
        }
        bool bad = false;
        for (int k = 1; k < len; ++k) {
            const unsigned char t = text[i + k];
            if ((t & 0xC0) != 0x80) bad = true;
            c = (c << 6) | (t & 0x3F);
        }
        // After a broken sequence only the lead byte is skipped, so readable bytes behind it are
        // kept: E2 41 42 gives "?AB".
        i += bad ? 1 : len;
        if (bad) {
            out += '?';
            continue;
        }
        // Code points 0x80 to 0x9F are left out because those bytes mean other characters here;
        // they end as "?".
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += char(c);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == c && c != 0) mapped = char(0x80 + k);
        out += mapped;
    }
    return out;
}

bool isValidUtf8(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = bytes[i];
        int len;
        char32_t c, min;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2, c = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, c = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, c = b & 0x07, min = 0x10000;
        } else {
            return false;
        }
        if (i + len > bytes.size()) return false;
        for (int k = 1; k < len; ++k) {
            const unsigned char t = bytes[i + k];
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        // min rejects overlong forms, such as C0 80, which decodes to 0 although two bytes start
        // at 0x80. Surrogates and values above 0x10FFFF fail too.
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

std::string valuesFileText(const std::string& bytes) {
    const std::string bom = "\xEF\xBB\xBF";
    const bool marked = bytes.rfind(bom, 0) == 0;
    const std::string body = marked ? bytes.substr(bom.size()) : bytes;
    bool high = false;
    for (unsigned char b : body) high = high || b >= 0x80;
    // Pure ASCII reads the same either way, so only a mark or a high byte calls for the test. C3
    // A7 passes as one UTF-8 character, while a lone E7 fails and is read as Windows-1252. The
    // detour through the code page reduces UTF-8 input to characters that can be written back.
    if ((marked || high) && isValidUtf8(body)) return cp1252ToUtf8(utf8ToCp1252(body));
    return cp1252ToUtf8(body);
}

bool fitsCp1252(const std::string& text) {
    // Broken input must go first, since the count below relies on each "?" of the text being
    // copied once. A text "φ?" holds one but yields two, so it does not fit.
    if (!isValidUtf8(text)) return false;
    const std::string bytes = utf8ToCp1252(text);
    // A "?" that the text did not have stands for a character without a byte.
    std::size_t questions = 0;
    for (char c : text) questions += c == '?';
    std::size_t written = 0;
    for (char c : bytes) written += c == '?';
    return written == questions;
}
