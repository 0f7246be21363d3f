/*
 * Reads a number strictly against a range and words the refusal when it fails. checkNumber decides
 * through parseNumber, so message and verdict cannot disagree, and it passes the rejected text
 * through quotedText before quoting it. No state is kept between calls.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace vd {
namespace {

std::string shortest(double value) {
    std::ostringstream out;
    // Fifteen significant digits keep a bound such as 0.1 from printing as 0.10000000000000001.
    out.precision(15);
    out << value;
    return out.str();
}

} // namespace

std::string NumberRange::describe() const {
    return std::string(whole ? "a whole number" : "a number") + " from " + shortest(min) + " to " + shortest(max);
}

std::optional<double> parseNumber(std::string_view text, const NumberRange& range) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading '+' nor spaces; it does take "nan" and "inf", refused below.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "5x" parses as 5 but stops short of the end, and "1e999" comes back as a range error.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    if (value < range.min || value > range.max) return std::nullopt;
    if (range.whole && value != std::floor(value)) return std::nullopt;
    return value;
}

std::string checkNumber(std::string_view text, const NumberRange& range) {
    if (parseNumber(text, range)) return {};
    return "must be " + range.describe() + ", not '" + quotedText(text) + "'";
}

std::string quotedText(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuation = (byte & 0xC0) == 0x80; // inside a UTF-8 character: never cut there
        // The count is compared before it grows: with limit 2, "ab" stays whole and "abc" becomes
        // "ab...". An escaped control character counts as one, though it adds more to the output.
        if (!continuation && characters++ == limit) {
            out += "...";
            return out;
        }
        if (byte == '\n') out += "\\n";
        else if (byte == '\r') out += "\\r";
        else if (byte == '\t') out += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

} // namespace vd
