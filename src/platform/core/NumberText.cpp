/*
 * Reads a number strictly against a range and words the refusal. checkNumber() relies on
 * parseNumber() for the verdict, so both accept exactly the same texts.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace vd {
namespace {

// Fifteen significant digits show 0.1 as "0.1", without binary rounding noise, and 3600 without
// decimals.
std::string shortest(double value) {
    std::ostringstream out;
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
    // "5x" parses as 5 but stops at the 'x', short of the end, and is refused.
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
    std::string out(text.substr(0, limit));
    for (char& c : out)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    // The dots come on top of the limit, so a cut text has limit + 3 characters.
    if (text.size() > limit) out += "...";
    return out;
}

} // namespace vd
