#pragma once
// A save stream that cannot be decoded: what was wrong and at which byte.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vd::nrbf {

class FormatError : public std::runtime_error {
public:
    FormatError(std::size_t offset, const std::string& what)
        : std::runtime_error("byte " + std::to_string(offset) + ": " + what), offset_(offset) {}
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

} // namespace vd::nrbf
