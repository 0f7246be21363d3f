#pragma once
// Writes MS-NRBF records into a byte buffer, each exactly as the reference formatter lays it out.
// Callers decide the order of the records and the object ids.
#include "profile/nrbf/NrbfFormat.h"

#include <cstring>
#include <memory>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vd::nrbf {

// One member of a class record as the writer describes it.
struct MemberType {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive;   // Primitive and PrimitiveArray members
    std::string_view typeName; // SystemClass and Class members
    std::int32_t libraryId;    // Class members

    static MemberType primitiveOf(std::string_view name, PrimitiveType type) { return {name, BinaryType::Primitive, type, {}, 0}; }
    static MemberType primitiveArray(std::string_view name, PrimitiveType type) {
        return {name, BinaryType::PrimitiveArray, type, {}, 0};
    }
    static MemberType string(std::string_view name) { return {name, BinaryType::String, PrimitiveType::None, {}, 0}; }
    static MemberType systemClass(std::string_view name, std::string_view typeName) {
        return {name, BinaryType::SystemClass, PrimitiveType::None, typeName, 0};
    }
    static MemberType classOf(std::string_view name, std::string_view typeName, std::int32_t libraryId) {
        return {name, BinaryType::Class, PrimitiveType::None, typeName, libraryId};
    }
};

// Bytes go through a cursor into a buffer that grows by doubling; finish() hands them over.
class StreamWriter {
public:
    explicit StreamWriter(std::size_t expectedBytes = 4096)
        : buffer_(new char[expectedBytes]), capacity_(expectedBytes) {}
    std::string finish() const { return std::string(buffer_.get(), used_); }

    void header(std::int32_t rootId) {
        record(RecordType::SerializedStreamHeader);
        i32(rootId);
        i32(-1); // header id
        i32(1);  // major version
        i32(0);  // minor version
    }
    void library(std::int32_t libraryId, std::string_view name) {
        record(RecordType::BinaryLibrary);
        i32(libraryId);
        text(name);
    }
    // A class's first instance carries its layout: the class name, the member names, then the
    // member types and their details, then the library (libraryId 0: a system class, none).
    // The layout is the same in every stream, so it is built once per class.
    static std::string layout(std::string_view className, std::span<const MemberType> members, std::int32_t libraryId);
    void classWithMembersAndTypes(std::int32_t objectId, std::string_view layout, bool systemClass) {
        record(systemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        i32(objectId);
        put(layout.data(), layout.size());
    }
    void classWithId(std::int32_t objectId, std::int32_t metadataId) {
        record(RecordType::ClassWithId);
        i32(objectId);
        i32(metadataId);
    }
    void string(std::int32_t objectId, std::string_view value) {
        record(RecordType::BinaryObjectString);
        i32(objectId);
        text(value);
    }
    void reference(std::int32_t objectId) {
        record(RecordType::MemberReference);
        i32(objectId);
    }
    void null() { record(RecordType::ObjectNull); }
    // Consecutive null array slots: a single null, a byte count up to 255, else a 32-bit count.
    void nulls(std::int32_t count);
    // A one-dimensional, zero-based array of class instances; its slots follow.
    void classArray(std::int32_t objectId, std::int32_t length, std::string_view elementClass, std::int32_t libraryId);
    void int32Array(std::int32_t objectId, std::span<const std::int32_t> values, std::int32_t length);
    void messageEnd() { record(RecordType::MessageEnd); }

    // Member values written in place.
    void i32(std::int32_t value) { put(&value, 4); } // little-endian host
    void single(float value) { put(&value, 4); }
    void boolean(bool value) { byte(value ? 1 : 0); }

private:
    void record(RecordType type) { byte(static_cast<std::uint8_t>(type)); }
    void byte(std::uint8_t value) { put(&value, 1); }
    void text(std::string_view value);
    [[gnu::always_inline]] void put(const void* bytes, std::size_t count) {
        if (capacity_ - used_ < count) grow(count);
        std::memcpy(buffer_.get() + used_, bytes, count);
        used_ += count;
    }
    void grow(std::size_t count);

    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

} // namespace vd::nrbf
