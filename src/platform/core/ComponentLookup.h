#pragma once
// An object's component of a type, found once and kept: asked again for the same live object, it
// answers from its last find while that component lives and is not being destroyed, so it gives
// what `getComponent` would, without the search every frame.
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace vd {

template <typename T> class ComponentLookup {
public:
    T* of(const GameObject* owner) {
        if (!owner) return nullptr;
        if (owner != owner_.get()) {
            owner_ = owner;
            found_.reset();
        }
        if (T* kept = found_.get(); kept && !kept->destroyQueued()) return kept;
        T* found = owner->getComponent<T>();
        found_ = found;
        return found;
    }

private:
    ObjectRef<const GameObject> owner_;
    ObjectRef<T> found_;
};

} // namespace vd
