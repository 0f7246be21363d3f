#pragma once
// A map keyed by names that answers a look-up by the caller's view of a name (or a literal)
// without making a string of it: for names set or read every frame.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vd {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

template <typename Value> using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

} // namespace vd
