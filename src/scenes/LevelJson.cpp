/*
 * Reads level text into a JSON document and refuses text that could be taken in two ways. The text
 * is searched for a NUL byte first, then parsed once with a callback that drives a KeyPath, so the
 * place of a repeated key is known while the parser stands on it. Syntax errors and repeated keys
 * are judged after the parse, in that order, and a failure fills the caller's fault and returns
 * nothing.
 */
#include "scenes/LevelJson.h"

#include "platform/core/NumberText.h"

#include <unordered_set>
#include <vector>

namespace vd {
namespace {

using nlohmann::json;

// Where the parser stands: the objects and arrays it is inside, each with the key or index of the
// value being read, and the keys an object has had so far.
class KeyPath {
public:
    void enter(bool array) { frames_.push_back({array, 0, {}, {}}); }
    void leave() {
        frames_.pop_back();
        // The closed object or array was itself a value of its parent: in [[1],[2]] the end of [1]
        // moves the outer index from 0 to 1.
        valueDone();
    }
    void valueDone() {
        // Objects need no count, as their next key replaces the old one; no frame is left once the
        // outermost value ends.
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    // False when the object being read already has this key.
    bool key(const std::string& name) {
        Frame& object = frames_.back();
        object.key = name;
        return object.keys.insert(name).second;
    }
    std::string path() const {
        std::string out;
        for (const Frame& f : frames_) {
            if (f.array) {
                out += '[';
                out += std::to_string(f.index);
                out += ']';
            } else {
                if (!out.empty()) out += '.';
                out += quotedText(f.key);
            }
        }
        return out;
    }

private:
    struct Frame {
        bool array;
        std::size_t index;
        std::string key;
        std::unordered_set<std::string> keys;
    };
    std::vector<Frame> frames_;
};

} // namespace

std::optional<json> parseStrictJson(std::string_view text, JsonFault& fault) {
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        fault = {"(top)", "a NUL byte at byte " + std::to_string(nul) + ": a level file is text"};
        return std::nullopt;
    }
    KeyPath at;
    std::optional<JsonFault> twice;
    const json::parser_callback_t track = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start: at.enter(false); break;
        case json::parse_event_t::array_start: at.enter(true); break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end: at.leave(); break;
        case json::parse_event_t::value: at.valueDone(); break;
        case json::parse_event_t::key:
            // The path is taken now, because the frames change as parsing goes on. The first
            // repeat is the one reported.
            if (!at.key(parsed.get<std::string>()) && !twice) twice = JsonFault{at.path(), "the key appears twice in one object"};
            break;
        }
        // True keeps the value; false would drop it from the document.
        return true;
    };
    json document = json::parse(text, track, false);
    // With exceptions off, a syntax error gives a discarded value.
    if (document.is_discarded()) {
        fault = {"(top)", "not valid JSON"};
        return std::nullopt;
    }
    if (twice) {
        fault = *twice;
        return std::nullopt;
    }
    return document;
}

} // namespace vd
