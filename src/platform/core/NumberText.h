#pragma once
// Numbers typed by people (command-line options, script lines), read strictly: the whole text is
// one decimal number, finite, inside the range the caller allows. "nan", "inf", "1e300" for a
// frame count, "5x" and "" are all refused, and the refusal says what would have been accepted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

struct NumberRange {
    double min;
    double max;
    bool whole = false; // only whole numbers
    // "a number from 0 to 3600", "a whole number from 1 to 5"
    std::string describe() const;
};

// The number in `text`, if it is one that `range` allows.
std::optional<double> parseNumber(std::string_view text, const NumberRange& range);
// Empty when `text` is a number that `range` allows, else "must be <range>, not 'TEXT'".
std::string checkNumber(std::string_view text, const NumberRange& range);

// Texts quoted back in messages are cut to this many characters (a pasted megabyte stays out).
constexpr std::size_t kQuotedTextLimit = 80;
// `text` as it can be quoted in a one-line message: at most `limit` characters (never half of a
// UTF-8 one), then "...", with control characters escaped as in JSON ("\n", "\u0000"), so that no
// NUL, line break or terminal escape reaches a log line.
std::string quotedText(std::string_view text, std::size_t limit = kQuotedTextLimit);

} // namespace vd
