#pragma once
// A list as the save format stores it: its entries plus the length of the backing array and the
// modification count, so a file read and written back comes out byte for byte the same. Appending
// grows the backing array as the format's own list does (0, 4, then doubling) and counts a change.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vd {

template <typename T> class ProfileList {
public:
    ProfileList() = default;
    // A list as read from a file; the capacity is at least the number of entries.
    ProfileList(std::vector<T> items, std::int32_t capacity, std::int32_t version)
        : items_(std::move(items)), capacity_(std::max(capacity, static_cast<std::int32_t>(items_.size()))),
          version_(version) {}

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T& operator[](std::size_t index) { return items_[index]; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    T& at(std::size_t index) { return items_.at(index); }
    const T& at(std::size_t index) const { return items_.at(index); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }

    void push_back(T value) {
        if (static_cast<std::int32_t>(items_.size()) == capacity_)
            capacity_ = capacity_ == 0 ? 4 : static_cast<std::int32_t>(std::min<std::int64_t>(2 * std::int64_t{capacity_}, kMaxCapacity));
        items_.push_back(std::move(value));
        version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1); // wraps, as the format's counter does
    }

    std::int32_t capacity() const { return capacity_; } // length of the backing array in the file
    std::int32_t version() const { return version_; }

    bool operator==(const ProfileList&) const = default;

private:
    static constexpr std::int64_t kMaxCapacity = 0x7FEFFFFF; // the format's largest array

    std::vector<T> items_;
    std::int32_t capacity_ = 0;
    std::int32_t version_ = 0;
};

} // namespace vd
