#pragma once
// A run of records coded against the record before it (the first against a default one): an
// entry is a byte with a bit per field that changed, then those fields; a zero byte is followed
// by a count of records that repeat the one before. A rider holding still, or a key held down,
// costs two bytes however long it lasts.
//
// `Fields<Record>` names the record's fields: `count`, `same(a, b, i)`, `put(writer, r, i)`,
// `take(reader, r, i)`, and `valid(r)` for what a decoded record may hold.
#include "replay/ByteStream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vd::replay {

template <typename Record> struct Fields;

template <typename Record> std::string encodeDeltas(const std::vector<Record>& records) {
    using F = Fields<Record>;
    ByteWriter out;
    Record before{};
    std::uint64_t repeats = 0;
    const auto flushRepeats = [&] {
        if (!repeats) return;
        out.put<std::uint8_t>(0);
        out.putCount(repeats);
        repeats = 0;
    };
    for (const Record& r : records) {
        std::uint8_t changed = 0;
        for (int i = 0; i < F::count; ++i)
            if (!F::same(before, r, i)) changed |= static_cast<std::uint8_t>(1u << i);
        if (!changed) {
            ++repeats;
            continue;
        }
        flushRepeats();
        out.put<std::uint8_t>(changed);
        for (int i = 0; i < F::count; ++i)
            if (changed & (1u << i)) F::put(out, r, i);
        before = r;
    }
    flushRepeats();
    return out.bytes();
}

// Exactly `count` records from all of `bytes`; false with `error` ("WHY at byte N") on anything else.
template <typename Record> bool decodeDeltas(std::string_view bytes, std::size_t count, std::vector<Record>& records, std::string& error) {
    using F = Fields<Record>;
    ByteReader in(bytes);
    records.clear();
    records.reserve(count);
    Record before{};
    const auto refuse = [&](const std::string& why) {
        in.fail("", why);
        error = in.error();
        return false;
    };
    while (in.left() > 0 && !in.failed()) {
        const auto changed = in.take<std::uint8_t>("change");
        if (!changed) {
            const std::uint64_t repeats = in.takeCount("run");
            if (!repeats) return refuse("a run of no records");
            if (repeats > count - records.size()) return refuse("more records than the file declares");
            records.insert(records.end(), repeats, before);
            continue;
        }
        if (changed >> F::count) return refuse("a change to a field that is not there");
        if (records.size() == count) return refuse("more records than the file declares");
        for (int i = 0; i < F::count; ++i)
            if (changed & (1u << i)) F::take(in, before, i);
        if (!in.failed() && !F::valid(before)) return refuse("a record out of range");
        records.push_back(before);
    }
    if (in.failed()) {
        error = in.error();
        return false;
    }
    if (records.size() != count) return refuse(std::to_string(records.size()) + " records where the file declares " + std::to_string(count));
    return true;
}

} // namespace vd::replay
