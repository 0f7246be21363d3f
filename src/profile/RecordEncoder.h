#pragma once
// Writes a record graph as the reference formatter does: the root, then every object it refers
// to in the order first met (lists, their backing arrays, the records in them), each class's
// layout with its first instance only, and object ids counted in that same order.
#include "profile/ProfileList.h"
#include "profile/SaveFileTypes.h"
#include "profile/SharedString.h"
#include "profile/nrbf/NrbfWriter.h"

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vd {

class RecordEncoder {
public:
    template <typename Root> static std::string encode(const Root& root) {
        RecordEncoder encoder;
        encoder.run(root);
        return encoder.w_.finish();
    }

private:
    using WriteFn = void (*)(RecordEncoder&, const void*, std::int32_t id);
    struct Pending {
        const void* object;
        WriteFn write;
        std::int32_t id;
    };

    // A class's members as the file describes them, found once per class.
    struct LayoutCollector {
        std::vector<nrbf::MemberType> members;
        void field(std::string_view name, const std::int32_t&) { primitive(name, nrbf::PrimitiveType::Int32); }
        void field(std::string_view name, const float&) { primitive(name, nrbf::PrimitiveType::Single); }
        void field(std::string_view name, const bool&) { primitive(name, nrbf::PrimitiveType::Boolean); }
        void field(std::string_view name, const SharedString&) { members.push_back(nrbf::MemberType::string(name)); }
        template <typename T> void field(std::string_view name, const std::optional<ProfileList<T>>&) {
            members.push_back(nrbf::MemberType::systemClass(name, listClassName<T>()));
        }
        void primitive(std::string_view name, nrbf::PrimitiveType type) {
            members.push_back(nrbf::MemberType::primitiveOf(name, type));
        }
    };
    // A record class's layout bytes, built once.
    template <typename Record> static const std::string& layoutOf() {
        static const std::string layout = [] {
            LayoutCollector collector;
            const Record sample{};
            Record::describe(collector, sample);
            return nrbf::StreamWriter::layout(Record::kClassName, collector.members, kLibraryId);
        }();
        return layout;
    }
    // The generic list's layout: its backing array, size and modification count.
    template <typename T> static const std::string& listLayoutOf() {
        static const std::string layout = [] {
            using nrbf::MemberType;
            const MemberType items = [] {
                if constexpr (std::is_same_v<T, std::int32_t>) return MemberType::primitiveArray("_items", nrbf::PrimitiveType::Int32);
                else return MemberType::classOf("_items", arrayClassName<T>(), kLibraryId);
            }();
            const MemberType members[] = {items, MemberType::primitiveOf("_size", nrbf::PrimitiveType::Int32),
                                          MemberType::primitiveOf("_version", nrbf::PrimitiveType::Int32)};
            return nrbf::StreamWriter::layout(listClassName<T>(), members, 0);
        }();
        return layout;
    }

    // Writes each member's value in place; lists are referred to and queued.
    struct ValueWriter {
        RecordEncoder& e;
        void field(std::string_view, std::int32_t value) { e.w_.i32(value); }
        void field(std::string_view, float value) { e.w_.single(value); }
        void field(std::string_view, bool value) { e.w_.boolean(value); }
        void field(std::string_view, const SharedString& value) { e.writeString(value); }
        template <typename T> void field(std::string_view, const std::optional<ProfileList<T>>& list) {
            if (!list) return e.w_.null();
            e.refer(&*list, &RecordEncoder::writeList<T>);
        }
    };

    template <typename Root> void run(const Root& root) {
        queue_.reserve(64);
        layoutsWritten_.reserve(8);
        w_.header(kRootId);
        w_.library(kLibraryId, kGameLibrary);
        writeRecord<Root>(*this, &root, kRootId);
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            const Pending next = queue_[i];
            next.write(*this, next.object, next.id);
        }
        w_.messageEnd();
    }

    void refer(const void* object, WriteFn write) {
        const std::int32_t id = nextId_++;
        w_.reference(id);
        queue_.push_back({object, write, id});
    }

    // Writes the class record header: the layout with the class's first instance, else its id.
    void classHeader(std::int32_t id, std::string_view className, const std::string& layout, bool systemClass) {
        for (const auto& [name, metadataId] : layoutsWritten_)
            if (name == className) return w_.classWithId(id, metadataId);
        w_.classWithMembersAndTypes(id, layout, systemClass);
        layoutsWritten_.emplace_back(className, id);
    }

    template <typename Record> static void writeRecord(RecordEncoder& e, const void* object, std::int32_t id) {
        e.classHeader(id, Record::kClassName, layoutOf<Record>(), false);
        ValueWriter values{e};
        Record::describe(values, *static_cast<const Record*>(object));
    }

    template <typename T> static void writeList(RecordEncoder& e, const void* object, std::int32_t id) {
        const auto& list = *static_cast<const ProfileList<T>*>(object);
        e.classHeader(id, listClassName<T>(), listLayoutOf<T>(), true);
        e.refer(&list, &RecordEncoder::writeArray<T>);
        e.w_.i32(static_cast<std::int32_t>(list.size()));
        e.w_.i32(list.version());
    }

    template <typename T> static void writeArray(RecordEncoder& e, const void* object, std::int32_t id) {
        const auto& list = *static_cast<const ProfileList<T>*>(object);
        if constexpr (std::is_same_v<T, std::int32_t>) {
            e.w_.int32Array(id, list.items(), list.capacity());
        } else {
            e.w_.classArray(id, list.capacity(), T::kClassName, kLibraryId);
            for (const T& item : list) e.refer(&item, &RecordEncoder::writeRecord<T>);
            e.w_.nulls(list.capacity() - static_cast<std::int32_t>(list.size()));
        }
    }

    // A string object is written once; later mentions of the same object refer to it.
    void writeString(const SharedString& value) {
        if (value.isNull()) return w_.null();
        const auto [it, first] = stringIds_.try_emplace(value.identity(), nextId_);
        if (!first) return w_.reference(it->second);
        w_.string(nextId_++, value.str());
    }

    // Ids in the order first met: the root, then the game library, then everything else.
    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryId = 2;

    nrbf::StreamWriter w_;
    std::int32_t nextId_ = kLibraryId + 1;
    std::vector<Pending> queue_;
    std::vector<std::pair<std::string_view, std::int32_t>> layoutsWritten_;
    std::unordered_map<const void*, std::int32_t> stringIds_;
};

} // namespace vd
