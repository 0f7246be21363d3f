/*
 * Writes serialization records into a buffer that grows on demand. Arrays are written as a header
 * followed by their elements, and a class's description can be prepared once by `layout` as a
 * block of bytes. Ids, lengths and counts go out as given, so the caller has to keep them
 * consistent.
 */
#include "profile/nrbf/NrbfWriter.h"

#include <algorithm>

namespace vd::nrbf {

// Doubling keeps repeated small writes cheap, and the second operand covers one large write: with
// 500 of 512 bytes used, 100 more give 1024, but 2000 more give 2500.
void StreamWriter::grow(std::size_t count) {
    const std::size_t capacity = std::max(2 * capacity_, used_ + count);
    std::unique_ptr<char[]> bigger(new char[capacity]);
    std::memcpy(bigger.get(), buffer_.get(), used_);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
}

void StreamWriter::text(std::string_view value) {
    auto length = static_cast<std::uint32_t>(value.size());
    // Seven bits at a time, low group first, with the high bit set while more follow: 300 becomes
    // AC 02.
    while (length >= 0x80) {
        byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    put(value.data(), value.size());
}

std::string StreamWriter::layout(std::string_view className, std::span<const MemberType> members, std::int32_t libraryId) {
    StreamWriter w(512);
    w.text(className);
    w.i32(static_cast<std::int32_t>(members.size()));
    // Three separate loops, because the format wants all names, then all types, then all details.
    for (const MemberType& m : members) w.text(m.name);
    for (const MemberType& m : members) w.byte(static_cast<std::uint8_t>(m.type));
    for (const MemberType& m : members) {
        switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: w.byte(static_cast<std::uint8_t>(m.primitive)); break;
        case BinaryType::SystemClass: w.text(m.typeName); break;
        case BinaryType::Class:
            w.text(m.typeName);
            w.i32(m.libraryId);
            break;
        default: break;
        }
    }
    // An id of 0 means a class without a library, whose record must not carry the field.
    if (libraryId) w.i32(libraryId);
    return w.finish();
}

// Picks the shortest record; a run of 2 to 255 fits its count in one byte.
void StreamWriter::nulls(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        null();
    } else if (count <= 0xFF) {
        record(RecordType::ObjectNullMultiple256);
        byte(static_cast<std::uint8_t>(count));
    } else {
        record(RecordType::ObjectNullMultiple);
        i32(count);
    }
}

// Writes only the header; the caller must follow it with elements or null runs that cover exactly
// `length`.
void StreamWriter::classArray(std::int32_t objectId, std::int32_t length, std::string_view elementClass,
                              std::int32_t libraryId) {
    record(RecordType::BinaryArray);
    i32(objectId);
    byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
    i32(1); // rank
    i32(length);
    byte(static_cast<std::uint8_t>(BinaryType::Class));
    text(elementClass);
    i32(libraryId);
}

void StreamWriter::int32Array(std::int32_t objectId, std::span<const std::int32_t> values, std::int32_t length) {
    record(RecordType::ArraySinglePrimitive);
    i32(objectId);
    i32(length);
    byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    if (!values.empty()) put(values.data(), values.size() * sizeof(std::int32_t)); // little-endian host
    // Fills up with zeros: 3 values with length 5 get 2. `length` must not be less than the number
    // of values.
    for (auto spare = length - static_cast<std::int32_t>(values.size()); spare > 0; --spare) i32(0);
}

} // namespace vd::nrbf
