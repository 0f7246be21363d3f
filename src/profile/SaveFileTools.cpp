/*
 * Turns save files into JSON and back, and rewrites a file by decoding and encoding it again.
 * Going to JSON, the bytes are parsed into a document and dumped. Coming back, "$class" picks the
 * record type, JsonReader fills the record through the type's own describe function, and the
 * result is encoded only if saveFileFault finds nothing wrong. Lists of records are read by
 * recursion, with the path growing on the way down so that an error can name the exact key.
 */
#include "profile/SaveFileTools.h"

#include "profile/ProfileCodec.h"
#include "profile/nrbf/FormatError.h"
#include "profile/nrbf/NrbfDocument.h"
#include "profile/nrbf/NrbfJson.h"

#include <bit>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <type_traits>

namespace vd {
namespace {

using Json = nlohmann::ordered_json;

// Being noreturn, it lets callers such as singleFrom end in a call to it without returning a
// value.
[[noreturn]] void wrong(const std::string& member, const char* expected) {
    throw std::runtime_error("\"" + member + "\" must be " + expected);
}

std::int32_t int32From(const Json& value, const std::string& member) {
    // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
    if (!value.is_number_integer()) wrong(member, "a whole number");
    // Compared as 64 bits before narrowing, so 2147483648 is refused instead of turning into
    // -2147483648.
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        wrong(member, "a 32-bit whole number");
    return static_cast<std::int32_t>(number);
}

float singleFrom(const Json& value, const std::string& member) {
    if (value.is_number()) return static_cast<float>(value.get<double>());
    // Non-finite floats are dumped as their bits: "0x7F800000".
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::uint32_t bits = 0;
        const char* end = text.data() + text.size();
        // from_chars takes no "0x" prefix in base 16, hence the skip of two characters. Stopping
        // exactly at the end proves that all eight digits were hexadecimal: "0x7F80000G" stops one
        // character early and is refused.
        if (text.size() == 10 && text.starts_with("0x") && std::from_chars(text.data() + 2, end, bits, 16).ptr == end)
            return std::bit_cast<float>(bits);
    }
    wrong(member, "a number or the bits of a float as \"0x7F800000\"");
}

// Fills a record from a dump object by member name, strictly: a repair tool must not guess, so
// every member must be there with a value of its type (null only for a list or a string), and a
// key the record does not know is refused, with the path of the key in the message.
class JsonReader {
public:
    // The type's describe calls field once for each member, and the overload for the member's type
    // checks and stores the value. A list field calls back here for each record it holds.
    template <typename T> static T read(const Json& json, const std::string& path) {
        T record;
        JsonReader reader(json, path, T::kClassName);
        reader.refuseUnknownKeys(record); // first: a misspelt key is why its member is missing
        T::describe(reader, record);
        return record;
    }

    JsonReader(const Json& object, std::string path, std::string_view className) : object_(object), path_(std::move(path)) {
        if (!object_.is_object()) wrong(path_.empty() ? "the root" : path_, "an object");
        // "$class" may be left out of a nested record, since the list's element type already
        // decides what is read; if it is there it must match.
        if (const auto it = object_.find("$class"); it != object_.end() && *it != className)
            wrong(member("$class"), ("\"" + std::string(className) + "\"").c_str());
    }
    void field(std::string_view name, std::int32_t& out) { out = int32From(require(name), member(name)); }
    void field(std::string_view name, float& out) { out = singleFrom(require(name), member(name)); }
    void field(std::string_view name, bool& out) {
        const Json& v = require(name);
        if (!v.is_boolean()) wrong(member(name), "true or false");
        out = v.get<bool>();
    }
    void field(std::string_view name, SharedString& out) {
        const Json& v = require(name);
        if (!v.is_null() && !v.is_string()) wrong(member(name), "a string or null");
        // Each JSON string becomes a string object of its own. Two members that shared one object
        // in the dumped file therefore come back as equal but separate strings.
        out = v.is_null() ? SharedString{} : SharedString(v.get<std::string>());
    }
    template <typename T> void field(std::string_view name, std::optional<ProfileList<T>>& out) {
        out.reset();
        const Json& v = require(name);
        const Json* capacity = optional(std::string(name) + "._capacity");
        const Json* version = optional(std::string(name) + "._version");
        if (v.is_null()) {
            // A missing list has no backing array, so a layout given beside null contradicts it
            // and is refused.
            if (capacity || version) wrong(member(name), "a list when it has a _capacity or _version");
            return;
        }
        if (!v.is_array()) wrong(member(name), "an array or null");
        ProfileList<T> appended;
        // Entries are appended one by one so that the capacity and version are those ProfileList
        // itself arrives at; they are the defaults when the JSON gives only one of the two or
        // neither.
        for (std::size_t i = 0; i < v.size(); ++i) appended.push_back(entry<T>(v[i], member(name) + "[" + std::to_string(i) + "]"));
        if (!capacity && !version) {
            out = std::move(appended);
            return;
        }
        const std::int32_t length = capacity ? int32From(*capacity, member(name) + "._capacity") : appended.capacity();
        // The size is made signed for the comparison, so a negative capacity is refused and not
        // taken for a huge one. With three entries, a "_capacity" of 2 is refused and 4 is
        // accepted.
        if (length < static_cast<std::int64_t>(appended.size()) || length > nrbf::Document::kMaxArrayLength)
            wrong(member(name) + "._capacity", "at least the number of entries and at most 1048576");
        out = ProfileList<T>(appended.items(), length, version ? int32From(*version, member(name) + "._version") : appended.version());
    }

private:
    // The keys a dump of the record has: "$class", its members, and a list's layout.
    struct KeyNames {
        // Passed to describe in place of a reader, this collects names instead of reading values,
        // so the allowed keys follow from the same description that fills the record. For lists
        // the more specialised overload is chosen and adds the two layout keys.
        std::set<std::string, std::less<>> keys{"$class"};
        template <typename V> void field(std::string_view name, V&) { keys.emplace(name); }
        template <typename T> void field(std::string_view name, std::optional<ProfileList<T>>&) {
            keys.emplace(name);
            keys.emplace(std::string(name) + "._capacity");
            keys.emplace(std::string(name) + "._version");
        }
    };
    template <typename T> void refuseUnknownKeys(T& record) const {
        KeyNames names;
        T::describe(names, record);
        for (const auto& [key, value] : object_.items())
            if (!names.keys.count(key))
                throw std::runtime_error("\"" + member(key) + "\" is not a member of " + std::string(T::kClassName));
    }

    const Json& require(std::string_view name) const {
        const auto it = object_.find(std::string(name));
        if (it == object_.end()) throw std::runtime_error("\"" + member(name) + "\" is missing");
        return *it;
    }
    // Null means that the key is absent. A key present with a JSON null gives a valid pointer,
    // which int32From then refuses.
    const Json* optional(const std::string& name) const {
        const auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }
    // Inside the third entry of a list "a", the member "b" is reported as "a[2].b"; at the root
    // the name stands alone.
    std::string member(std::string_view name) const { return path_.empty() ? std::string(name) : path_ + "." + std::string(name); }

    template <typename T> static T entry(const Json& value, const std::string& path) {
        // A compile-time choice, because read needs kClassName and describe, which an integer does
        // not have.
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return int32From(value, path);
        } else {
            return read<T>(value, path);
        }
    }

    // A reference, not a copy: the JSON must outlive the reader.
    const Json& object_;
    std::string path_;
};

template <typename Root> std::string encodeFrom(const Json& json) {
    const Root root = JsonReader::read<Root>(json, "");
    // Written only if the game would take it.
    if (const std::string fault = saveFileFault(root); !fault.empty()) throw std::runtime_error("the game would not read it: " + fault);
    if constexpr (std::is_same_v<Root, PlayerDataSerializeable>) return encodeProfile(root);
    else return encodePromotions(root);
}

} // namespace

// The document points into the bytes, but the JSON holds copies of the text, so the result does
// not depend on them.
Json saveFileToJson(std::string_view bytes) { return nrbf::toJson(nrbf::Document::parse(bytes)); }

Json profileToJson(const PlayerDataSerializeable& profile) { return saveFileToJson(encodeProfile(profile)); }

std::string rewriteSaveFile(std::string_view bytes) {
    // Parsed here to learn the root's class; the decoder chosen below is given the bytes, not this
    // document.
    const nrbf::Document document = nrbf::Document::parse(bytes);
    const nrbf::Object& root = document.root();
    // The kind is checked first because an array or a string has no layout, and layoutOf would
    // index the layouts with kNoLayout.
    const std::string_view rootClass = root.kind == nrbf::Object::Kind::Class ? document.layoutOf(root).name : "";
    if (rootClass == PlayerDataSerializeable::kClassName) return encodeProfile(decodeProfile(bytes));
    if (rootClass == PromoDataSrialized::kClassName) return encodePromotions(decodePromotions(bytes));
    throw nrbf::FormatError(root.offset, "the root object is neither a profile nor a promotion list");
}

std::string saveFileFromJson(const Json& json) {
    // A root that is not an object, a missing "$class" and one that is not a string all end in the
    // same error below.
    const auto it = json.is_object() ? json.find("$class") : json.end();
    const std::string rootClass = it != json.end() && it->is_string() ? it->get<std::string>() : "";
    if (rootClass == PlayerDataSerializeable::kClassName) return encodeFrom<PlayerDataSerializeable>(json);
    if (rootClass == PromoDataSrialized::kClassName) return encodeFrom<PromoDataSrialized>(json);
    throw std::runtime_error("\"$class\" must be \"PlayerDataSerializeable\" or \"PromoDataSrialized\"");
}

} // namespace vd
