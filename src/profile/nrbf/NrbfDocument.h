#pragma once
// A decoded MS-NRBF stream: every object with an id (class instances, arrays, strings), their
// class layouts and member values, resolved by object id wherever a record stands. The document
// points into the bytes it was read from: keep them alive while it is used.
#include "profile/nrbf/NrbfFormat.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vd::nrbf {

// A member value, or an element (run) of an object array. 16 bytes: documents hold many.
struct Value {
    enum class Kind : std::uint8_t {
        Null,
        NullRun,   // `bits` consecutive null elements of an array
        Boolean,   // bits: 0 or 1
        Integer,   // signed, TimeSpan and DateTime: bits is the value
        Unsigned,  // bits is the value
        Single,    // bits holds the IEEE bits
        Double,    // bits holds the IEEE bits
        Text,      // Char and Decimal values: bits holds where the text stands (Document::textOf)
        Reference, // bits is the object id
    };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    std::uint32_t offset = 0; // where the value starts in the stream
    std::int64_t bits = 0;

    std::int32_t objectId() const { return static_cast<std::int32_t>(bits); }
    float single() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
};

struct MemberInfo {
    std::string_view name;
    BinaryType type = BinaryType::Object; // Object when the class record carries no types
    PrimitiveType primitive = PrimitiveType::None; // for Primitive and PrimitiveArray members
};

struct ClassLayout {
    std::string_view name;
    std::int32_t libraryId = 0; // 0 for system classes
    std::uint32_t firstMember = 0;
    std::uint32_t memberCount = 0;
};

struct Object {
    enum class Kind : std::uint8_t { Class, ObjectArray, PrimitiveArray, String };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::uint32_t offset = 0;      // where its record starts
    static constexpr std::uint32_t kNoLayout = UINT32_MAX;
    std::uint32_t layout = kNoLayout; // Class: index into the document's layouts, once known
    std::uint32_t firstValue = 0;  // Class members, ObjectArray elements and null runs
    std::uint32_t valueCount = 0;
    std::int64_t length = 0;       // arrays: number of elements
    PrimitiveType primitive = PrimitiveType::None; // PrimitiveArray element type
    std::string_view data;         // PrimitiveArray raw little-endian values; String text
};

class Document {
public:
    // Limits that keep a hostile stream from making the reader allocate or recurse without bound.
    static constexpr std::int64_t kMaxArrayLength = 1 << 20;
    static constexpr int kMaxNesting = 64;
    static constexpr std::size_t kMaxStreamBytes = 16u << 20;
    static constexpr std::size_t kKeepMemoryBelow = 256u << 10;

    // Reads a whole stream; throws FormatError naming the byte offset of the first fault.
    static Document parse(std::string_view bytes);
    // The same into this document, whose memory is used again (a store reads many files).
    void read(std::string_view bytes);

    const Object& root() const { return objects_[rootIndex_]; }
    const Object* find(std::int32_t id) const;
    const ClassLayout& layoutOf(const Object& object) const { return layouts_[object.layout]; }
    std::span<const MemberInfo> membersOf(const Object& object) const;
    std::span<const Value> valuesOf(const Object& object) const {
        return {values_.data() + object.firstValue, object.valueCount};
    }
    std::string_view textOf(const Value& v) const {
        return source_.substr(static_cast<std::size_t>(v.bits >> 32), static_cast<std::uint32_t>(v.bits));
    }
    std::size_t objectCount() const { return objects_.size(); }
    std::size_t indexOf(const Object& object) const { return static_cast<std::size_t>(&object - objects_.data()); }

private:
    friend class Parser;
    // Object id to index, open addressing: ids in a stream are usually 1..n, but nothing says so.
    class IdIndex {
    public:
        static constexpr std::uint32_t kNone = UINT32_MAX;
        // False when the id is taken already.
        bool insert(std::int32_t id, std::uint32_t index);
        std::uint32_t find(std::int32_t id) const;
        void clear();

    private:
        // Writers number objects 1, 2, 3, ...: small ids index a flat table, others are hashed.
        static constexpr std::int32_t kDenseLimit = 1024;
        struct DenseSlot {
            std::uint32_t index = kNone;
            std::uint32_t round = 0; // in use while it equals the table's round
        };
        struct Slot {
            std::int32_t id = 0;
            std::uint32_t index = kNone;
            std::uint32_t round = 0; // in use while it equals the table's round
        };
        static bool dense(std::int32_t id) { return id > 0 && id < kDenseLimit; }
        std::size_t slotOf(std::int32_t id) const;
        void grow();
        std::vector<DenseSlot> dense_;
        std::vector<Slot> slots_;
        std::size_t used_ = 0;
        std::uint32_t round_ = 1;
    };

    IdIndex objectIds_;
    IdIndex libraryIds_; // the libraries declared so far; readers bind by class name alone
    std::vector<Object> objects_;
    std::vector<ClassLayout> layouts_;
    std::vector<MemberInfo> members_;
    std::vector<Value> values_;
    std::vector<Value> scratch_; // array elements while they are read
    std::uint32_t rootIndex_ = 0;
    std::string_view source_;
};

} // namespace vd::nrbf
