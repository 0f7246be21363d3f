#pragma once
// Level files read as strict JSON, so that a file means one thing: a key twice in one object
// (the parser would keep the last) and a NUL byte (the parser would stop there and ignore the
// rest) are refused; a UTF-8 byte-order mark before the text, as some editors write, is allowed.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vd {

struct JsonFault {
    std::string field; // the path of the fault ("track[2].kind"), "(top)" for the whole text
    std::string why;
};

std::optional<nlohmann::json> parseStrictJson(std::string_view text, JsonFault& fault);

} // namespace vd
