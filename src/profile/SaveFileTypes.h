#pragma once
// How the save files name the game's classes and the system's generic list.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace vd {

inline constexpr std::string_view kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The element type as the generic list's full name spells it.
template <typename T> std::string listElementTypeName() {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    else
        return std::string(T::kClassName) + ", " + std::string(kGameLibrary);
}

// "System.Collections.Generic.List`1[[PlayerCar, Assembly-CSharp, ...]]"
template <typename T> const std::string& listClassName() {
    static const std::string name = "System.Collections.Generic.List`1[[" + listElementTypeName<T>() + "]]";
    return name;
}

// "PlayerCar[]": the type of a record list's backing array.
template <typename T> const std::string& arrayClassName() {
    static const std::string name = std::string(T::kClassName) + "[]";
    return name;
}

} // namespace vd
