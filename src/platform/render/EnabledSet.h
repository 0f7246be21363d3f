#pragma once
// The live members of a component type, kept by the components themselves on enable/disable, so
// that a renderer or mixer walks a short list each frame instead of searching every scene.
#include <algorithm>
#include <vector>

namespace vd {

template <typename T> class EnabledSet {
public:
    static void add(T* member) {
        auto& list = storage();
        if (std::find(list.begin(), list.end(), member) == list.end()) list.push_back(member);
    }
    static void remove(T* member) {
        auto& list = storage();
        list.erase(std::remove(list.begin(), list.end(), member), list.end());
    }
    // In enable order.
    static const std::vector<T*>& members() { return storage(); }
    // A copy, for walks in which a member may disable itself.
    static std::vector<T*> snapshot() { return storage(); }

private:
    static std::vector<T*>& storage() {
        static std::vector<T*> list;
        return list;
    }
};

} // namespace vd
