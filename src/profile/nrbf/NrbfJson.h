#pragma once
// A decoded stream as JSON, for people: each class instance as an object whose "$class" comes
// first and whose members follow in stream order; a generic list as the array of its entries,
// with "NAME._capacity" and "NAME._version" beside it; floats in the shortest form that reads
// back to the same bits, non-finite ones as their bits in hex ("0x7F800000"); an object met a
// second time as {"$ref": id}.
#include "profile/nrbf/NrbfDocument.h"

#include <nlohmann/json_fwd.hpp>

namespace vd::nrbf {

// Throws FormatError when the dump would grow far beyond the stream (a hostile file).
nlohmann::ordered_json toJson(const Document& document);

} // namespace vd::nrbf
