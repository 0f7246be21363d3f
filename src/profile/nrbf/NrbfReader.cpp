// The stream reader. Every length and count is checked against the bytes left before anything
// is allocated for it, so a hostile file costs at most a few times its own size in memory.
#include "profile/nrbf/FormatError.h"
#include "profile/nrbf/NrbfDocument.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vd::nrbf {

// Reads one stream front to back in a single pass and fills the Document it was given. Top-level
// records and nested ones both go through objectRecord, which recurses by way of classValues or
// objectElements and recordValue. Whatever breaks a rule ends the parse through fail, with the
// offset where it was found.
class Parser {
public:
    Parser(Document& doc, std::string_view in) : doc_(doc), scratch_(doc.scratch_), in_(in) {}

    void run() {
        // Offsets are narrowed to 32 bits wherever they are stored, so the size limit is applied
        // before the first one is taken.
        if (in_.size() > Document::kMaxStreamBytes)
            fail(0, "the stream is " + std::to_string(in_.size()) + " bytes, more than a save file can be");
        if (in_.empty() || static_cast<RecordType>(in_[0]) != RecordType::SerializedStreamHeader)
            fail(0, "not a serialization stream: it does not begin with a header record");
        doc_.source_ = in_;
        // The header's record type byte was checked above; reading goes on right behind it, at the
        // root id.
        pos_ = 1;
        const std::int32_t rootId = i32();
        i32(); // header id
        const std::size_t versionAt = pos_;
        const std::int32_t major = i32(), minor = i32();
        if (major != 1 || minor != 0)
            fail(versionAt, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");

        for (;;) {
            const std::size_t at = pos_;
            if (left() == 0) fail(at, "the stream ends before its end record");
            const RecordType type = recordType();
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) library();
            else if (isObjectRecord(type)) objectRecord(type, at);
            else fail(at, "record " + std::to_string(static_cast<int>(type)) + " cannot stand between objects");
        }
        // References may point forward to objects that come later in the stream, so they can only
        // be judged once the end record has been reached.
        checkReferences();
        // The root can be any object in the stream, not just the first, so it too is looked up
        // after everything is registered. Offset 1 in the error is where the header keeps the root
        // id.
        const std::uint32_t root = doc_.objectIds_.find(rootId);
        if (root == Document::IdIndex::kNone) fail(1, "the root object " + std::to_string(rootId) + " is missing");
        doc_.rootIndex_ = root;
    }

private:
    enum class Position { Member, Element };

    [[noreturn, gnu::cold]] void fail(std::size_t at, const std::string& what) const { throw FormatError(at, what); }

    // Cannot wrap around: pos_ moves only after a check that the bytes are there, so it never
    // passes the end of in_.
    std::size_t left() const { return in_.size() - pos_; }
    // Compares with what is left instead of adding to pos_, so that a huge byte count cannot
    // overflow the sum.
    void need(std::size_t bytes) const {
        if (left() < bytes) fail(pos_, "the stream ends in the middle of a record");
    }
    // Gives the next bytes zero-extended to 64 bits. A caller that wants a signed number must
    // first cast to the type's own width: FF FF FF FF comes back as 4294967295 and turns into -1
    // only through the int32 cast.
    template <std::size_t Bytes> std::uint64_t little() {
        need(Bytes);
        std::uint64_t value = 0;
        std::memcpy(&value, in_.data() + pos_, Bytes); // little-endian host
        pos_ += Bytes;
        return value;
    }
    std::uint8_t u8() { return static_cast<std::uint8_t>(little<1>()); }
    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(little<4>())); }
    // A count that must be non-negative and, when each item takes at least a byte, fit in what is left.
    std::int32_t count(const char* what, bool itemsTakeBytes) {
        const std::size_t at = pos_;
        const std::int32_t n = i32();
        if (n < 0) fail(at, std::string(what) + " is negative");
        if (itemsTakeBytes && static_cast<std::size_t>(n) > left())
            fail(at, std::string(what) + " " + std::to_string(n) + " is more than the bytes left");
        return n;
    }
    // Length-prefixed UTF-8: the length in 7-bit groups, low group first, at most five.
    [[gnu::always_inline]] std::string_view text() {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        if (left() > 0 && static_cast<unsigned char>(in_[pos_]) < 0x80) {
            length = static_cast<unsigned char>(in_[pos_++]); // the usual one-byte length
        } else {
            // Longer lengths, and the end of the stream, which u8 reports. Example: AC 02 gives
            // 0x2C = 44 from the first byte, whose high bit says more follows, and 2 << 7 = 256
            // from the second, together 300.
            for (int shift = 0;; shift += 7) {
                const std::uint8_t b = u8();
                // The fifth byte may add three bits to the 28 already read, which keeps the length
                // below 2^31. A set continuation bit also exceeds 0x07, so the loop cannot reach a
                // sixth byte.
                if (shift == 28 && b > 0x07) fail(at, "a string length is malformed");
                length |= std::uint32_t{b & 0x7Fu} << shift;
                if (!(b & 0x80)) break;
            }
        }
        if (length > left()) fail(at, "a string of " + std::to_string(length) + " bytes runs past the end");
        const std::string_view s(in_.data() + pos_, length);
        pos_ += length;
        return s;
    }
    RecordType recordType() { return static_cast<RecordType>(u8()); }
    PrimitiveType primitiveType() {
        const std::size_t at = pos_;
        const auto type = static_cast<PrimitiveType>(u8());
        // Char and Decimal have a fixed size of 0 like the types refused here, but they are
        // readable one at a time, so they are let through by name.
        if (fixedSize(type) == 0 && type != PrimitiveType::Char && type != PrimitiveType::Decimal)
            fail(at, "primitive type " + std::to_string(static_cast<int>(type)) + " is not a value type");
        return type;
    }

    // Must agree with the switch in objectRecord: a type accepted here without a case there ends
    // in that switch's default and fails the parse.
    static bool isObjectRecord(RecordType type) {
        switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return true;
        default: return false;
        }
    }

    void library() {
        const std::size_t at = pos_;
        const std::int32_t id = i32();
        // Read only to move past it; just the id is kept, with 0 as a dummy value, because later
        // records ask only whether a library was declared.
        text(); // the library's name
        if (!doc_.libraryIds_.insert(id, 0)) fail(at, "library " + std::to_string(id) + " is declared twice");
    }
    std::int32_t knownLibrary() {
        const std::size_t at = pos_;
        const std::int32_t id = i32();
        if (doc_.libraryIds_.find(id) == Document::IdIndex::kNone)
            fail(at, "library " + std::to_string(id) + " has not been declared");
        return id;
    }

    // Starts an object: registers its id so that later records can refer to it.
    std::uint32_t newObject(Object::Kind kind, std::size_t at) {
        const std::size_t idAt = pos_;
        const std::int32_t id = i32();
        const auto index = static_cast<std::uint32_t>(doc_.objects_.size());
        if (!doc_.objectIds_.insert(id, index)) fail(idAt, "object id " + std::to_string(id) + " is used twice");
        // Filled in place: a temporary copied in costs more than the rest of the record.
        Object& object = doc_.objects_.emplace_back();
        object.kind = kind;
        object.offset = static_cast<std::uint32_t>(at);
        object.id = id;
        return index;
    }

    std::uint32_t objectRecord(RecordType type, std::size_t at) {
        // Nested records recurse on the call stack, so the depth is limited to keep a deeply
        // nested stream from exhausting it. A failure skips the decrement below, which does not
        // matter since it ends the whole parse.
        if (++depth_ > Document::kMaxNesting) fail(at, "records are nested too deeply");
        std::uint32_t index = 0;
        switch (type) {
        case RecordType::ClassWithId: index = classWithId(at); break;
        case RecordType::SystemClassWithMembers: index = classRecord(at, false, false); break;
        case RecordType::ClassWithMembers: index = classRecord(at, false, true); break;
        case RecordType::SystemClassWithMembersAndTypes: index = classRecord(at, true, false); break;
        case RecordType::ClassWithMembersAndTypes: index = classRecord(at, true, true); break;
        case RecordType::BinaryObjectString:
            index = newObject(Object::Kind::String, at);
            doc_.objects_[index].data = text();
            break;
        case RecordType::BinaryArray: index = binaryArray(at); break;
        case RecordType::ArraySinglePrimitive: {
            index = newObject(Object::Kind::PrimitiveArray, at);
            // Read into a local first: the length stands before the element type in the stream,
            // and C++ does not fix the order in which call arguments are evaluated.
            const std::int64_t length = arrayLength();
            primitiveElements(index, primitiveType(), length);
            break;
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            index = newObject(Object::Kind::ObjectArray, at);
            objectElements(index, arrayLength());
            break;
        }
        default: fail(at, "record " + std::to_string(static_cast<int>(type)) + " is not an object");
        }
        --depth_;
        return index;
    }

    std::int64_t arrayLength() {
        const std::size_t at = pos_;
        // Not compared with the bytes left, because a single null-run record can cover many
        // elements: an array of 1000 nulls needs only a few bytes. The fixed limit below applies
        // instead.
        const std::int32_t length = count("an array length", false);
        if (length > Document::kMaxArrayLength) fail(at, "an array of " + std::to_string(length) + " elements is too long");
        return length;
    }

    std::uint32_t classRecord(std::size_t at, bool withTypes, bool inLibrary) {
        const std::uint32_t index = newObject(Object::Kind::Class, at);
        ClassLayout layout;
        layout.name = text();
        // Each name takes at least its length byte, so a count above the bytes left is refused
        // before any member is added.
        const std::int32_t memberCount = count("the member count", true);
        layout.firstMember = static_cast<std::uint32_t>(doc_.members_.size());
        layout.memberCount = static_cast<std::uint32_t>(memberCount);
        // No other record is read during this loop, so the names form one unbroken run in
        // members_, which firstMember and memberCount describe.
        for (std::int32_t i = 0; i < memberCount; ++i) {
            const std::string_view name = text();
            doc_.members_.emplace_back().name = name;
        }
        if (withTypes) memberTypes(layout);
        if (inLibrary) layout.libraryId = knownLibrary();
        // The layout is stored before the values are read, so that an object nested in them can
        // already name this one as its class record.
        doc_.objects_[index].layout = static_cast<std::uint32_t>(doc_.layouts_.size());
        doc_.layouts_.emplace_back() = layout;
        classValues(index);
        return index;
    }

    void memberTypes(const ClassLayout& layout) {
        // The pointer stays valid through both loops because reading types and details adds
        // nothing to members_. Two loops are needed since the stream holds all type bytes first
        // and then all details: for a Primitive and a Class member, two type bytes, then the
        // primitive type, then the class name and library id.
        MemberInfo* members = doc_.members_.data() + layout.firstMember;
        for (std::uint32_t i = 0; i < layout.memberCount; ++i) members[i].type = binaryType();
        for (std::uint32_t i = 0; i < layout.memberCount; ++i) members[i].primitive = typeDetail(members[i].type);
    }
    BinaryType binaryType() {
        const std::size_t at = pos_;
        const std::uint8_t type = u8();
        // Checked before the cast, so the switches on BinaryType only meet values up to
        // PrimitiveArray.
        if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            fail(at, "member type " + std::to_string(type) + " is unknown");
        return static_cast<BinaryType>(type);
    }
    // The extra type information a member type carries: a primitive type for primitives, else
    // class names, which a reader that binds by member name does not need.
    PrimitiveType typeDetail(BinaryType type) {
        switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: return primitiveType();
        case BinaryType::SystemClass: text(); break;
        case BinaryType::Class:
            text();
            i32(); // the class's library
            break;
        default: break;
        }
        return PrimitiveType::None;
    }

    std::uint32_t classWithId(std::size_t at) {
        const std::uint32_t index = newObject(Object::Kind::Class, at);
        const std::size_t metaAt = pos_;
        const std::int32_t metadataId = i32();
        const std::uint32_t meta = doc_.objectIds_.find(metadataId);
        // The class record must come earlier in the stream, unlike the target of a reference,
        // since its layout is needed now to read the values. Strings and arrays are never given a
        // layout, so naming one of them fails here as well.
        if (meta == Document::IdIndex::kNone || doc_.objects_[meta].layout == Object::kNoLayout)
            fail(metaAt, "object " + std::to_string(metadataId) + " is not a class record read before");
        doc_.objects_[index].layout = doc_.objects_[meta].layout;
        // This record is 9 bytes long however many members it reuses, so the count is checked
        // again before classValues makes room for them. Each member value takes at least one byte.
        if (doc_.layouts_[doc_.objects_[index].layout].memberCount > left()) fail(metaAt, "the stream ends before the members");
        classValues(index);
        return index;
    }

    // The member values take their slots first; a nested record's values follow them.
    void classValues(std::uint32_t index) {
        // A copy, because a nested class record appends to layouts_ and could leave a reference
        // dangling in the middle of the loop.
        const ClassLayout layout = doc_.layouts_[doc_.objects_[index].layout];
        const auto first = static_cast<std::uint32_t>(doc_.values_.size());
        doc_.values_.resize(first + layout.memberCount);
        doc_.objects_[index].firstValue = first;
        doc_.objects_[index].valueCount = layout.memberCount;
        for (std::uint32_t i = 0; i < layout.memberCount; ++i) {
            // By index each time: a nested record may add members and values and move the vectors.
            const MemberInfo& member = doc_.members_[layout.firstMember + i];
            // Primitive members stand as bare bytes without a record type, so only the layout
            // tells how to read them. Other members begin with a record type byte. The slot can be
            // passed by reference here since `primitive` never adds to values_.
            if (member.type == BinaryType::Primitive) {
                primitive(member.primitive, doc_.values_[first + i]);
            } else {
                const Value value = recordValue(Position::Member);
                doc_.values_[first + i] = value;
            }
        }
    }

    // Moves the elements collected since `mark` into the document as the array's own.
    void keepValues(std::uint32_t index, std::size_t mark) {
        Object& object = doc_.objects_[index];
        object.firstValue = static_cast<std::uint32_t>(doc_.values_.size());
        object.valueCount = static_cast<std::uint32_t>(scratch_.size() - mark);
        doc_.values_.insert(doc_.values_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark), scratch_.end());
        scratch_.resize(mark);
    }

    std::uint32_t binaryArray(std::size_t at) {
        const std::uint32_t index = newObject(Object::Kind::ObjectArray, at);
        const std::size_t typeAt = pos_;
        const std::uint8_t arrayType = u8();
        if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
            fail(typeAt, "array shape " + std::to_string(arrayType) + " is unknown");
        const std::size_t rankAt = pos_;
        const std::int32_t rank = i32();
        if (rank < 1 || rank > 32) fail(rankAt, "an array of rank " + std::to_string(rank) + " is not supported");
        // All dimensions are multiplied into one flat length, 3 by 4 becoming 12; the rank and the
        // separate lengths are not kept. Testing the limit after each factor stops the product
        // from growing through up to 32 of them.
        std::int64_t length = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::size_t lengthAt = pos_;
            length *= count("an array length", false);
            if (length > Document::kMaxArrayLength) fail(lengthAt, "the array has too many elements");
        }
        const auto shape = static_cast<BinaryArrayType>(arrayType);
        // Only the shapes with an offset carry lower bounds, one per dimension. They are dropped,
        // but must be consumed to reach the element type.
        if (shape == BinaryArrayType::SingleOffset || shape == BinaryArrayType::JaggedOffset ||
            shape == BinaryArrayType::RectangularOffset)
            for (std::int32_t i = 0; i < rank; ++i) i32(); // lower bounds
        const BinaryType elementType = binaryType();
        const PrimitiveType primitive = typeDetail(elementType);
        if (elementType == BinaryType::Primitive) {
            // The object was registered as an ObjectArray before its element type was known.
            // primitiveElements may still turn the kind back for characters and decimals.
            doc_.objects_[index].kind = Object::Kind::PrimitiveArray;
            primitiveElements(index, primitive, length);
        } else {
            objectElements(index, length);
        }
        return index;
    }

    void primitiveElements(std::uint32_t index, PrimitiveType type, std::int64_t length) {
        doc_.objects_[index].length = length;
        doc_.objects_[index].primitive = type;
        // Fixed-size elements stay as raw stream bytes in `data` and take no slots in values_:
        // three Int32 are one view of 12 bytes. The bytes must be there before the view is made.
        if (const int size = fixedSize(type)) {
            const auto bytes = static_cast<std::size_t>(length) * static_cast<std::size_t>(size);
            need(bytes);
            doc_.objects_[index].data = std::string_view(in_.data() + pos_, bytes);
            pos_ += bytes;
            return;
        }
        // Characters and decimals have no fixed size: they are read one by one.
        doc_.objects_[index].kind = Object::Kind::ObjectArray;
        const std::size_t mark = scratch_.size();
        for (std::int64_t i = 0; i < length; ++i) primitive(type, scratch_.emplace_back());
        keepValues(index, mark);
    }

    // `length` counts elements while valueCount counts entries, and a run of nulls is one entry
    // for many elements. An object, a run of 8 and another object give length 10 but 3 entries, so
    // an entry's position is not its element index.
    void objectElements(std::uint32_t index, std::int64_t length) {
        doc_.objects_[index].length = length;
        const std::size_t mark = scratch_.size();
        // Nothing is reserved from `length`; memory grows only with the records really read. An
        // empty array reads no record at all.
        for (std::int64_t covered = 0; covered < length;) {
            const Value element = recordValue(Position::Element);
            const std::int64_t elements = element.kind == Value::Kind::NullRun ? element.bits : 1;
            if (elements > length - covered) fail(element.offset, "a run of nulls passes the end of its array");
            covered += elements;
            scratch_.push_back(element);
        }
        keepValues(index, mark);
    }

    // Reads a primitive into `v` in place: values are built where they are kept. The three types
    // of the game's records come first.
    void primitive(PrimitiveType type, Value& v) {
        v.offset = static_cast<std::uint32_t>(pos_);
        v.primitive = type;
        switch (type) {
        case PrimitiveType::Int32:
            v.kind = Value::Kind::Integer;
            // The int32 cast extends the sign into the 64 bits. Single below keeps its raw pattern
            // with the upper half zero, so 1.0 is stored as 0x3F800000.
            v.bits = static_cast<std::int32_t>(little<4>());
            return;
        case PrimitiveType::Single:
            v.kind = Value::Kind::Single;
            v.bits = static_cast<std::int64_t>(little<4>());
            return;
        case PrimitiveType::Boolean:
            v.kind = Value::Kind::Boolean;
            v.bits = little<1>() != 0;
            return;
        default: otherPrimitive(type, v);
        }
    }
    // Sets the kind for the signed types first, and changes it for those that differ. Byte FF
    // becomes -1 as an SByte but 255 as a Byte.
    void otherPrimitive(PrimitiveType type, Value& v) {
        v.kind = Value::Kind::Integer;
        switch (type) {
        case PrimitiveType::SByte: v.bits = static_cast<std::int8_t>(little<1>()); return;
        case PrimitiveType::Int16: v.bits = static_cast<std::int16_t>(little<2>()); return;
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: v.bits = static_cast<std::int64_t>(little<8>()); return;
        case PrimitiveType::Double:
            v.kind = Value::Kind::Double;
            v.bits = static_cast<std::int64_t>(little<8>());
            return;
        case PrimitiveType::Char:
            v.kind = Value::Kind::Text;
            v.bits = where(utf8Char());
            return;
        case PrimitiveType::Decimal:
            v.kind = Value::Kind::Text;
            v.bits = where(text());
            return;
        default: break;
        }
        // A UInt64 of 2^63 or more looks negative in `bits`; the Unsigned kind is what tells a
        // reader to take it as unsigned.
        v.kind = Value::Kind::Unsigned;
        switch (type) {
        case PrimitiveType::Byte: v.bits = static_cast<std::int64_t>(little<1>()); return;
        case PrimitiveType::UInt16: v.bits = static_cast<std::int64_t>(little<2>()); return;
        case PrimitiveType::UInt32: v.bits = static_cast<std::int64_t>(little<4>()); return;
        case PrimitiveType::UInt64: v.bits = static_cast<std::int64_t>(little<8>()); return;
        default: fail(pos_, std::string("a ") + nameOf(type) + " is not a primitive value");
        }
    }
    // A text's position in the stream, as a Text value keeps it.
    std::int64_t where(std::string_view text) const {
        return static_cast<std::int64_t>(text.data() - in_.data()) << 32 | static_cast<std::int64_t>(text.size());
    }
    // One character as UTF-8: one to three bytes, by the first byte's high bits.
    std::string_view utf8Char() {
        const std::size_t at = pos_;
        need(1);
        const auto lead = static_cast<unsigned char>(in_[pos_]);
        // C3 A9, for example, has a lead byte with C3 & E0 = C0 and so takes two bytes. Four-byte
        // leads from F0 up give 0 and are refused, since such a character does not fit in one
        // 16-bit char.
        const std::size_t bytes = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
        if (bytes == 0) fail(at, "a character is not valid UTF-8");
        need(bytes);
        // Each further byte must have the form 10xxxxxx, otherwise the character would swallow
        // bytes of the next value.
        for (std::size_t i = 1; i < bytes; ++i)
            if ((static_cast<unsigned char>(in_[pos_ + i]) & 0xC0) != 0x80) fail(at, "a character is not valid UTF-8");
        pos_ += bytes;
        return std::string_view(in_.data() + at, bytes);
    }

    // A value that is a record of its own: null, a reference, a boxed primitive or a nested object.
    Value recordValue(Position position) {
        std::size_t at = pos_;
        RecordType type = recordType();
        // A library record stands right before the first record that needs it.
        while (type == RecordType::BinaryLibrary) {
            library();
            at = pos_;
            type = recordType();
        }
        Value v;
        v.offset = static_cast<std::uint32_t>(at);
        switch (type) {
        case RecordType::ObjectNull: return v;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            // A member has exactly one slot, so a run that stands for several values only makes
            // sense among array elements.
            if (position != Position::Element) fail(at, "a run of nulls stands outside an array");
            const std::int64_t n = type == RecordType::ObjectNullMultiple256 ? u8() : count("a null run", false);
            // A run of zero would add an entry that covers no element; refusing it means each
            // entry moves objectElements forward by at least one.
            if (n == 0) fail(at, "a run of nulls is empty");
            v.kind = Value::Kind::NullRun;
            v.bits = n;
            return v;
        }
        case RecordType::MemberReference:
            v.kind = Value::Kind::Reference;
            v.bits = i32();
            return v;
        case RecordType::MemberPrimitiveTyped: {
            primitive(primitiveType(), v);
            // `primitive` has set the offset to the bare value, two bytes further on; it is put
            // back to the start of the record, as for the other values here.
            v.offset = static_cast<std::uint32_t>(at);
            return v;
        }
        default:
            if (!isObjectRecord(type)) fail(at, "record " + std::to_string(static_cast<int>(type)) + " cannot be a value");
            v.kind = Value::Kind::Reference;
            // The nested object is stored in objects_, and the slot holds only its id, just as if
            // the stream had a MemberReference there. Users of the values need to handle one form
            // only.
            v.bits = doc_.objects_[objectRecord(type, at)].id;
            return v;
        }
    }

    // Both class members and array entries end up in values_, so this one loop covers them all.
    // Afterwards find succeeds for the id of each Reference value.
    void checkReferences() const {
        for (const Value& v : doc_.values_)
            if (v.kind == Value::Kind::Reference && !doc_.find(v.objectId()))
                fail(v.offset, "a reference to object " + std::to_string(v.objectId()) + ", which the stream does not hold");
    }

    Document& doc_;
    // Borrowed from the document instead of owned, so its capacity outlives this parser and serves
    // the next stream.
    std::vector<Value>& scratch_;
    std::string_view in_;
    std::size_t pos_ = 0;
    // Number of objectRecord calls now open, compared with kMaxNesting.
    int depth_ = 0;
};

// The document's content is complete only once this returns: if the parser throws, the lists hold
// whatever was read up to that point, and the next call clears them.
void Document::read(std::string_view bytes) {
    // Memory is kept for the next stream, unless the last one was far larger than a save file.
    if (source_.size() > kKeepMemoryBelow) *this = Document{};
    objectIds_.clear();
    libraryIds_.clear();
    objects_.clear();
    layouts_.clear();
    members_.clear();
    values_.clear();
    scratch_.clear();
    // Room for what a stream of this size usually holds, so that the vectors rarely grow.
    objects_.reserve(bytes.size() / 64 + 4);
    members_.reserve(bytes.size() / 24 + 8);
    values_.reserve(bytes.size() / 8 + 8);
    Parser(*this, bytes).run();
}

Document Document::parse(std::string_view bytes) {
    Document document;
    document.read(bytes);
    return document;
}

} // namespace vd::nrbf
