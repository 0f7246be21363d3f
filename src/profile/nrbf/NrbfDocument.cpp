/*
 * Finds decoded objects by id and gives the members of a class object. Table entries carry the
 * round they were made in, so a document can be used again without wiping its tables each time.
 */
#include "profile/nrbf/NrbfDocument.h"

#include <algorithm>

namespace vd::nrbf {

// The mask needs a table that is not empty and has a power of two as its size; grow keeps to 64,
// 128, 256 and so on.
std::size_t Document::IdIndex::slotOf(std::int32_t id) const {
    const auto hash = static_cast<std::uint32_t>(id) * 2654435761u;
    return hash & (slots_.size() - 1);
}

void Document::IdIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& s : old)
        if (s.round == round_) {
            std::size_t i = slotOf(s.id);
            while (slots_[i].round == round_) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = s;
        }
}

void Document::IdIndex::clear() {
    // Slots of earlier rounds count as free: clearing is one increment, not a pass over the table.
    if (++round_ == 0) {
        // Round 0 marks an unused slot, so the count skips it. Without the wipe, entries left from
        // the first round 1 would look current again.
        std::fill(slots_.begin(), slots_.end(), Slot{});
        std::fill(dense_.begin(), dense_.end(), DenseSlot{});
        round_ = 1;
    }
    used_ = 0;
}

bool Document::IdIndex::insert(std::int32_t id, std::uint32_t index) {
    if (dense(id)) {
        if (dense_.empty()) dense_.resize(kDenseLimit);
        DenseSlot& slot = dense_[static_cast<std::size_t>(id)];
        if (slot.round == round_) return false;
        slot = {index, round_};
        return true;
    }
    // At most half the slots are in use, so a probe reaches a free one and ends. With 64 slots,
    // the 33rd hashed id gives 66 > 64 and doubles the table.
    if ((used_ + 1) * 2 > slots_.size()) grow();
    std::size_t i = slotOf(id);
    for (; slots_[i].round == round_; i = (i + 1) & (slots_.size() - 1))
        if (slots_[i].id == id) return false;
    slots_[i] = {id, index, round_};
    ++used_;
    return true;
}

std::uint32_t Document::IdIndex::find(std::int32_t id) const {
    if (dense(id)) {
        if (dense_.empty()) return kNone;
        const DenseSlot& slot = dense_[static_cast<std::size_t>(id)];
        return slot.round == round_ ? slot.index : kNone;
    }
    if (slots_.empty()) return kNone;
    for (std::size_t i = slotOf(id); slots_[i].round == round_; i = (i + 1) & (slots_.size() - 1))
        if (slots_[i].id == id) return slots_[i].index;
    return kNone;
}

const Object* Document::find(std::int32_t id) const {
    const std::uint32_t index = objectIds_.find(id);
    return index == IdIndex::kNone ? nullptr : &objects_[index];
}

std::span<const MemberInfo> Document::membersOf(const Object& object) const {
    const ClassLayout& layout = layouts_[object.layout];
    return {members_.data() + layout.firstMember, layout.memberCount};
}

} // namespace vd::nrbf
