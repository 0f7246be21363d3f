#pragma once
// The live (active and enabled) components of a type in every loaded scene, in the order
// `findObjectsOfType` gives them. The scene is searched again only once a component has woken or
// slept or an object has come, gone or changed scene: asked every frame, it costs a search only
// when the scene changed, not one a frame.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <cstdint>
#include <vector>

namespace vd {

template <typename T> class LiveComponents {
public:
    const std::vector<T*>& get() {
        const Stamp now{Component::liveChanges(), Scene::structureChanges()};
        if (!searched_ || now != stamp_) {
            found_.clear();
            for (T* c : GameObject::findObjectsOfType<T>())
                if (c->isActiveAndEnabled()) found_.push_back(c);
            stamp_ = now;
            searched_ = true;
        }
        return found_;
    }

private:
    struct Stamp {
        std::uint64_t liveChanges = 0, structureChanges = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp_;
    bool searched_ = false;
    std::vector<T*> found_;
};

} // namespace vd
