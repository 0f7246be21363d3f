#pragma once
// A text value as the save format sees it: null, or a string object that copies share. A file
// that names one string object from two places is written back the same way, and two equal but
// separate strings stay two.
#include <memory>
#include <string>
#include <string_view>

namespace vd {

class SharedString {
public:
    SharedString() = default; // null
    SharedString(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {} // NOLINT: implicit by design
    SharedString(const char* text) : SharedString(std::string(text)) {}                              // NOLINT: implicit by design

    bool isNull() const { return !text_; }
    // The text; empty when null.
    const std::string& str() const { return text_ ? *text_ : empty(); }
    operator std::string_view() const { return str(); } // NOLINT: implicit by design
    // Equal for copies of one string object, different for separate ones.
    const void* identity() const { return text_.get(); }

    bool operator==(const SharedString& other) const { return isNull() == other.isNull() && str() == other.str(); }

private:
    static const std::string& empty() {
        static const std::string none;
        return none;
    }
    std::shared_ptr<const std::string> text_;
};

} // namespace vd
