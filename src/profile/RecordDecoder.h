/*
 * Turns a parsed document into typed records by walking both together. decode binds the root; bind
 * checks the class name and passes a FieldBinder to the record's describe, whose field calls look
 * up and convert one member each. A list member goes through target and list, which calls bind
 * again for each record entry. The document and the string cache are shared by the whole walk, and
 * the finished records hold copies, so they do not depend on the document afterwards.
 */
#pragma once
// Fills a record graph from a decoded stream by member name: members come in any order, a member
// the record does not know is skipped, and one the stream lacks reads as zero, false or no list.
// A member of another type than the record's, or a list of the wrong shape, is a format error.
#include "profile/ProfileList.h"
#include "profile/SharedString.h"
#include "profile/nrbf/FormatError.h"
#include "profile/nrbf/NrbfDocument.h"

#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace vd {

class RecordDecoder {
public:
    // The stream's root, which must be an instance of `Root`.
    template <typename Root> static Root decode(const nrbf::Document& document) {
        // A new decoder for each call keeps the string cache tied to one document, as its slots
        // are that document's object indexes.
        RecordDecoder decoder(document);
        Root root;
        decoder.bind(document.root(), root, Root::kClassName);
        return root;
    }

private:
    using Value = nrbf::Value;
    using Object = nrbf::Object;

    explicit RecordDecoder(const nrbf::Document& document) : doc_(document) {}

    [[noreturn]] static void fail(std::size_t offset, const std::string& what) { throw nrbf::FormatError(offset, what); }

    // Looks members up by name in one class instance; usually they come in the record's order.
    class Members {
    public:
        Members(const nrbf::Document& doc, const Object& object) : names_(doc.membersOf(object)), values_(doc.valuesOf(object)) {}
        const Value* find(std::string_view name) {
            // Tries the expected position first, so members in record order cost one comparison
            // each. On a miss the scan starts from the front and moves next_ past the hit. For
            // stream order A, B, C and requests A, C, B: A hits at 0, C is scanned to 2 and leaves
            // next_ at 3, B is scanned to 1 and leaves next_ at 2. An unknown name leaves next_
            // alone.
            if (next_ < names_.size() && names_[next_].name == name) return &values_[next_++];
            for (std::size_t i = 0; i < names_.size(); ++i)
                if (names_[i].name == name) {
                    next_ = i + 1;
                    return &values_[i];
                }
            return nullptr;
        }

    private:
        std::span<const nrbf::MemberInfo> names_;
        std::span<const Value> values_;
        std::size_t next_ = 0;
    };

    // The visitor that describe calls. It offers the same field types as the visitors in
    // RecordEncoder, so one describe serves reading and writing; a new member type needs an
    // overload in both classes. Members is held per instance because its position belongs to one
    // object, while the decoder is shared.
    struct FieldBinder {
        RecordDecoder& d;
        Members members;
        void field(std::string_view name, std::int32_t& out) {
            const Value* v = members.find(name);
            out = v ? static_cast<std::int32_t>(d.primitive(*v, nrbf::PrimitiveType::Int32, name)) : 0;
        }
        void field(std::string_view name, float& out) {
            const Value* v = members.find(name);
            // The value arrives as a bit pattern, so it is reinterpreted and not converted:
            // 0x3F800000 becomes 1.0, not 1065353216.
            out = v ? std::bit_cast<float>(static_cast<std::uint32_t>(d.primitive(*v, nrbf::PrimitiveType::Single, name))) : 0.0f;
        }
        void field(std::string_view name, bool& out) {
            const Value* v = members.find(name);
            out = v && d.primitive(*v, nrbf::PrimitiveType::Boolean, name) != 0;
        }
        void field(std::string_view name, SharedString& out) {
            const Value* v = members.find(name);
            out = v ? d.string(*v, name) : SharedString{};
        }
        template <typename T> void field(std::string_view name, std::optional<ProfileList<T>>& out) {
            const Value* v = members.find(name);
            // Clears the record's own default first, which may be an empty list. An absent or null
            // member then stays distinct from an empty list, and saveFileFault relies on that
            // difference.
            out.reset();
            if (v && v->kind != Value::Kind::Null) out = d.list<T>(d.target(*v, name), name);
        }
    };

    template <typename Record> void bind(const Object& object, Record& record, std::string_view className) {
        // The kind is tested first, so layoutOf is asked only about class instances.
        if (object.kind != Object::Kind::Class || doc_.layoutOf(object).name != className)
            fail(object.offset, "expected a " + std::string(className) + " record here");
        FieldBinder binder{*this, Members(doc_, object)};
        Record::describe(binder, record);
    }

    // A primitive member's value as raw bits; null (from a stream without member types) reads as zero.
    static std::int64_t primitive(const Value& v, nrbf::PrimitiveType expected, std::string_view name) {
        if (v.primitive == expected) return v.bits;
        // Only null gets past this line to read as zero; an object or a primitive of another type
        // throws.
        if (v.kind != Value::Kind::Null) wrongType(v, expected, name);
        return 0;
    }
    [[noreturn, gnu::noinline]] static void wrongType(const Value& v, nrbf::PrimitiveType expected, std::string_view name) {
        fail(v.offset, "member " + std::string(name) + " holds " + describe(v) + ", not a " + nrbf::nameOf(expected));
    }
    static std::string describe(const Value& v) {
        return v.primitive != nrbf::PrimitiveType::None ? std::string("a ") + nrbf::nameOf(v.primitive) : "an object";
    }

    const Object& target(const Value& v, std::string_view name) const {
        if (v.kind != Value::Kind::Reference) fail(v.offset, "member " + std::string(name) + " holds " + describe(v) + ", not an object");
        return *doc_.find(v.objectId()); // every reference was resolved when the stream was read
    }

    SharedString string(const Value& v, std::string_view name) {
        if (v.kind == Value::Kind::Null) return {};
        const Object& object = target(v, name);
        if (object.kind != Object::Kind::String) fail(v.offset, "member " + std::string(name) + " is not a string");
        // One string object read once, so that places sharing it keep sharing it.
        if (strings_.empty()) strings_.resize(doc_.objectCount());
        SharedString& cached = strings_[doc_.indexOf(object)];
        // A null slot means this object has not been read yet. Sharing matters when writing:
        // RecordEncoder recognises a repeated string by identity and writes a reference in place
        // of a second copy.
        if (cached.isNull()) cached = SharedString(std::string(object.data));
        return cached;
    }

    template <typename T> ProfileList<T> list(const Object& list, std::string_view name) {
        if (list.kind != Object::Kind::Class) fail(list.offset, "member " + std::string(name) + " is not a list");
        // The list is itself a class instance in the stream, so its parts are found by member name
        // in whatever order they come. _items and _size are required, while a missing _version
        // reads as 0.
        Members members(doc_, list);
        const Value* items = members.find("_items");
        const Value* size = members.find("_size");
        const Value* version = members.find("_version");
        if (!items || !size) fail(list.offset, "list " + std::string(name) + " lacks _items or _size");
        const std::int64_t count = primitive(*size, nrbf::PrimitiveType::Int32, "_size");
        const Object& array = target(*items, "_items");
        // _size counts the used entries and the array length is the capacity: size 5 in an array
        // of 8 is accepted, size 9 is not. Checking before the reserve below keeps the count
        // non-negative and within the array length.
        if (count < 0 || count > array.length)
            fail(size->offset, "list " + std::string(name) + " claims " + std::to_string(count) + " entries in an array of " +
                                   std::to_string(array.length));
        std::vector<T> entries;
        entries.reserve(static_cast<std::size_t>(count));
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (array.kind != Object::Kind::PrimitiveArray || array.primitive != nrbf::PrimitiveType::Int32)
                fail(array.offset, "list " + std::string(name) + " is not backed by an Int32 array");
            entries.resize(static_cast<std::size_t>(count));
            // Copies only the used entries, straight from the array's raw bytes. The kind and type
            // check above is what makes four bytes per entry correct.
            if (count > 0) std::memcpy(entries.data(), array.data.data(), entries.size() * sizeof(std::int32_t)); // little-endian host
        } else {
            if (array.kind != Object::Kind::ObjectArray) fail(array.offset, "list " + std::string(name) + " is not backed by an array of records");
            for (const Value& element : doc_.valuesOf(array)) {
                // Stops before the spare slots, which are normally null. With size 1 in an array
                // of 4, the first record is bound and the loop ends before the null check below
                // could reject the padding. A null within the first count entries is still an
                // error.
                if (static_cast<std::int64_t>(entries.size()) == count) break;
                if (element.kind == Value::Kind::Null || element.kind == Value::Kind::NullRun)
                    fail(element.offset, "entry " + std::to_string(entries.size()) + " of list " + std::string(name) + " is null");
                bind(target(element, name), entries.emplace_back(), T::kClassName);
            }
        }
        // Keeps the array length as well as the entries, so that writing the list again pads it to
        // the same size: 1 entry with capacity 4 is followed by 3 nulls.
        const auto capacity = static_cast<std::int32_t>(array.length);
        return ProfileList<T>(std::move(entries), capacity,
                              version ? static_cast<std::int32_t>(primitive(*version, nrbf::PrimitiveType::Int32, "_version")) : 0);
    }

    // Held by reference, so the document must outlive the decoder.
    const nrbf::Document& doc_;
    std::vector<SharedString> strings_; // by object index
};

} // namespace vd
