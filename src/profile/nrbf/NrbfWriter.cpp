#include "profile/nrbf/NrbfWriter.h"

namespace vd::nrbf {

void StreamWriter::text(std::string_view value) {
    auto length = static_cast<std::uint32_t>(value.size());
    while (length >= 0x80) {
        byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    out_.append(value);
}

void StreamWriter::classWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                            std::span<const MemberType> members, std::int32_t libraryId) {
    record(libraryId ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    i32(objectId);
    text(className);
    i32(static_cast<std::int32_t>(members.size()));
    for (const MemberType& m : members) text(m.name);
    for (const MemberType& m : members) byte(static_cast<std::uint8_t>(m.type));
    for (const MemberType& m : members) {
        switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: byte(static_cast<std::uint8_t>(m.primitive)); break;
        case BinaryType::SystemClass: text(m.typeName); break;
        case BinaryType::Class:
            text(m.typeName);
            i32(m.libraryId);
            break;
        default: break;
        }
    }
    if (libraryId) i32(libraryId);
}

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
    for (const std::int32_t v : values) i32(v);
    out_.append(static_cast<std::size_t>(length - static_cast<std::int32_t>(values.size())) * 4, '\0');
}

} // namespace vd::nrbf
