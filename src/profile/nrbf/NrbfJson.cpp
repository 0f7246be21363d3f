/*
 * Prints a decoded document as JSON, starting at the root and following references depth first. An
 * object or array is printed in full where it is first reached and as a "$ref" with its id after
 * that, which also ends cycles. Generic lists held by a class member are folded into a plain array
 * with their capacity and version beside it, the form that JsonReader takes back. One Dumper
 * serves one dump, since its printed marks, depth and spent budget run through the whole walk.
 */
#include "profile/nrbf/NrbfJson.h"

#include "profile/nrbf/FormatError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

namespace vd::nrbf {
namespace {

using Json = nlohmann::ordered_json;

std::string hexBits(std::uint64_t bits, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(bits));
    return text;
}

// The shortest decimal that reads back as this float; as a double it prints the same way.
Json singleToJson(float value) {
    // JSON has no infinity or NaN, so those are written as their bits; positive infinity becomes
    // "0x7F800000".
    if (!std::isfinite(value)) return hexBits(std::bit_cast<std::uint32_t>(value), 8);
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    // Widening 0.1f directly would print 0.10000000149011612. Reading its shortest text "0.1" back
    // as a double prints 0.1.
    double asDouble = 0.0;
    std::from_chars(text, end, asDouble);
    return asDouble;
}

Json doubleToJson(std::uint64_t bits) {
    const double value = std::bit_cast<double>(bits);
    return std::isfinite(value) ? Json(value) : Json(hexBits(bits, 16));
}

class Dumper {
public:
    explicit Dumper(const Document& doc) : doc_(doc), printed_(doc.objectCount(), false) {}

    Json object(const Object& o) {
        const std::size_t index = doc_.indexOf(o);
        // Strings are printed in full at each reference and are not marked, so shared text is
        // repeated and does not become a "$ref".
        if (o.kind == Object::Kind::String) return text(o.data);
        // Beyond the nesting limit an object is replaced by its "$ref" without being marked, so a
        // shallower reference met later can still print it in full.
        if (printed_[index] || depth_ >= Document::kMaxNesting) return Json{{"$ref", o.id}};
        // Marked before its members are visited, so an object that refers back to itself finds the
        // mark and the recursion stops.
        printed_[index] = true;
        ++depth_;
        Json out = o.kind == Object::Kind::Class ? classObject(o) : array(o, o.length);
        --depth_;
        return out;
    }

private:
    // Large enough for any save file's dump, small enough that a hostile file cannot fill memory.
    static constexpr std::size_t kBudget = std::size_t{64} << 20;

    // The units estimate output size: 8 for a value, and its length plus 8 for a text. They are
    // charged before the text is copied or the value built, so the limit stops the work before the
    // memory is used.
    void spend(std::size_t units, std::uint32_t offset) {
        spent_ += units;
        if (spent_ > kBudget) throw FormatError(offset, "the stream would print as more than 64 MB of JSON");
    }
    Json text(std::string_view s) {
        spend(s.size() + 8, 0);
        return Json(std::string(s));
    }

    Json value(const Value& v) {
        spend(8, v.offset);
        switch (v.kind) {
        case Value::Kind::Null:
        case Value::Kind::NullRun: return nullptr;
        case Value::Kind::Boolean: return v.bits != 0;
        case Value::Kind::Integer: return v.bits;
        case Value::Kind::Unsigned: return static_cast<std::uint64_t>(v.bits);
        case Value::Kind::Single: return singleToJson(v.single());
        case Value::Kind::Double: return doubleToJson(static_cast<std::uint64_t>(v.bits));
        case Value::Kind::Text: return text(doc_.textOf(v));
        // The result of find is used unchecked: a Reference must name an object that the document
        // holds.
        case Value::Kind::Reference: return object(*doc_.find(v.objectId()));
        }
        return nullptr;
    }

    Json primitiveElement(const Object& array, std::int64_t i) {
        const int size = fixedSize(array.primitive);
        std::uint64_t raw = 0;
        // The low bytes of the zeroed number are filled, so a narrower unsigned value is already
        // right as it stands.
        std::memcpy(&raw, array.data.data() + i * size, static_cast<std::size_t>(size)); // little-endian host
        Value v;
        v.offset = array.offset;
        v.primitive = array.primitive;
        v.bits = static_cast<std::int64_t>(raw);
        switch (array.primitive) {
        case PrimitiveType::Boolean: v.kind = Value::Kind::Boolean; break;
        case PrimitiveType::Single: v.kind = Value::Kind::Single; break;
        case PrimitiveType::Double: v.kind = Value::Kind::Double; break;
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64: v.kind = Value::Kind::Unsigned; break;
        default: {
            v.kind = Value::Kind::Integer;
            // For the 16-bit value 0xFFFE, raw is 65534 and unused is 48; shifting up and back
            // down copies the sign bit and gives -2. Values of 8 bytes shift by 0.
            const int unused = 64 - 8 * size; // sign-extend the narrower integers
            v.bits = static_cast<std::int64_t>(raw << unused) >> unused;
        }
        }
        return value(v);
    }

    // The first `count` elements of an array.
    Json array(const Object& a, std::int64_t count) {
        Json out = Json::array();
        if (a.kind == Object::Kind::PrimitiveArray) {
            for (std::int64_t i = 0; i < count; ++i) out.push_back(primitiveElement(a, i));
            return out;
        }
        for (const Value& element : doc_.valuesOf(a)) {
            // A run of nulls is one stored value for many elements, so it is spread out here and
            // cut at the count. With a count of 3, one entry followed by a run of 5 prints the
            // entry and two nulls.
            const std::int64_t run = element.kind == Value::Kind::NullRun ? element.bits : 1;
            for (std::int64_t i = 0; i < run && static_cast<std::int64_t>(out.size()) < count; ++i) out.push_back(value(element));
            if (static_cast<std::int64_t>(out.size()) == count) break;
        }
        return out;
    }

    // A generic list with a sound _items and _size, as its entries; nullptr when it is anything else.
    const Object* listItems(const Object& o, std::int64_t& size, std::int64_t& version) const {
        if (o.kind != Object::Kind::Class || !doc_.layoutOf(o).name.starts_with("System.Collections.Generic.List`1")) return nullptr;
        const Value* items = nullptr;
        // Stays at -1 when there is no integer _size, which fails the range check below and leaves
        // the object unfolded.
        size = -1;
        version = 0;
        const auto members = doc_.membersOf(o);
        const auto values = doc_.valuesOf(o);
        for (std::size_t i = 0; i < members.size(); ++i) {
            const Value& v = values[i];
            if (members[i].name == "_items" && v.kind == Value::Kind::Reference) items = &v;
            if (members[i].name == "_size" && v.kind == Value::Kind::Integer) size = v.bits;
            if (members[i].name == "_version" && v.kind == Value::Kind::Integer) version = v.bits;
        }
        if (!items) return nullptr;
        const Object* array = doc_.find(items->objectId());
        const bool isArray = array->kind == Object::Kind::ObjectArray || array->kind == Object::Kind::PrimitiveArray;
        // A size above the array's length would claim entries that do not exist. An array already
        // printed elsewhere is not folded either, so that the list prints as an ordinary object
        // whose _items is a "$ref".
        return isArray && size >= 0 && size <= array->length && !printed_[doc_.indexOf(*array)] ? array : nullptr;
    }

    Json classObject(const Object& o) {
        Json out = Json::object();
        // The ordered JSON type keeps insertion order, so "$class" comes first and members follow
        // in stream order.
        out["$class"] = text(doc_.layoutOf(o).name);
        const auto members = doc_.membersOf(o);
        const auto values = doc_.valuesOf(o);
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::string name(members[i].name);
            const Value& v = values[i];
            std::int64_t size = 0, version = 0;
            const Object* list = v.kind == Value::Kind::Reference ? doc_.find(v.objectId()) : nullptr;
            // Folding happens only here, for a class member. A list that is the root or an array
            // element goes through object and shows its _items and _size as members.
            const Object* items = list && !printed_[doc_.indexOf(*list)] ? listItems(*list, size, version) : nullptr;
            if (!items) {
                out[name] = value(v);
                continue;
            }
            // Both the list and its backing array count as printed, so a later reference to either
            // gives a "$ref" and not a second copy.
            printed_[doc_.indexOf(*list)] = printed_[doc_.indexOf(*items)] = true;
            // This path bypasses object, so it counts the level itself; entries past the limit
            // then become "$ref" there.
            ++depth_;
            out[name] = array(*items, size);
            --depth_;
            // The array's full length, unused slots included: three entries in an array of four
            // print three elements and a "_capacity" of 4.
            out[name + "._capacity"] = items->length;
            out[name + "._version"] = version;
        }
        return out;
    }

    const Document& doc_;
    std::vector<bool> printed_;
    int depth_ = 0;
    std::size_t spent_ = 0;
};

} // namespace

Json toJson(const Document& document) { return Dumper(document).object(document.root()); }

} // namespace vd::nrbf
