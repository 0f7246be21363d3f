#include "platform/physics/TriggerTracker.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody.h"

namespace vd {
namespace {

std::uint64_t idOf(const Collider& collider) {
    const Handle h = collider.handle();
    // The generation is part of the id, so a reused slot doesn't pass for the collider that held
    // it before.
    return (static_cast<std::uint64_t>(h.slot) << 32) | h.generation;
}

} // namespace

void TriggerTracker::update(btCollisionDispatcher& dispatcher) {
    std::map<Key, Pair> now;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const CollisionRecord* a = recordOf(manifold->getBody0());
        const CollisionRecord* b = recordOf(manifold->getBody1());
        if (!a || !b || (a->kind != CollisionRecord::Kind::Trigger && b->kind != CollisionRecord::Kind::Trigger)) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > 0.0f) continue;
            Collider* ca = colliderOf(manifold->getBody0(), point.m_index0);
            Collider* cb = colliderOf(manifold->getBody1(), point.m_index1);
            if (!ca || !cb || ca == cb) continue;
            if (idOf(*cb) < idOf(*ca)) std::swap(ca, cb);
            now.emplace(Key{idOf(*ca), idOf(*cb)}, Pair{ca, cb});
        }
    }

    // Gather first, then call out: the hooks may disable or destroy colliders.
    struct Pending {
        Key key;
        Pair pair;
        Event event;
    };
    std::vector<Pending> events;
    for (auto& [key, pair] : now) {
        pair.entered = touching_.count(key) > 0;
        events.push_back({key, pair, pair.entered ? Event::Stay : Event::Enter});
    }
    for (const auto& [key, pair] : touching_)
        if (!now.count(key)) events.push_back({key, pair, Event::Exit});
    touching_ = std::move(now);

    for (const Pending& e : events) {
        if (e.event != Event::Exit) {
            // A hook earlier in this pass may have switched a collider of the pair off: it is gone.
            const auto it = touching_.find(e.key);
            if (it == touching_.end()) continue;
            it->second.entered = true;
        }
        report(e.pair, e.event);
    }
}

void TriggerTracker::leave(const Collider& collider) {
    const std::uint64_t id = idOf(collider);
    std::vector<Pair> parted;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        if (it->second.entered) parted.push_back(it->second); // nobody heard of it otherwise
        it = touching_.erase(it);
    }
    // Out of the list first: an exit hook may switch off more colliders.
    for (const Pair& pair : parted) report(pair, Event::Exit);
}

void TriggerTracker::report(const Pair& pair, Event event) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (!a || !b) return;
    notify(*a, *b, event);
    if (pair.a && pair.b) notify(*b, *a, event);
}

void TriggerTracker::notify(Collider& self, Collider& other, Event event) {
    GameObject& own = self.gameObject();
    notifyObject(own, other, event);
    // The body a collider rides on hears of its colliders' triggers too.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &own)
        notifyObject(body->gameObject(), other, event);
}

void TriggerTracker::notifyObject(GameObject& object, Collider& other, Event event) {
    if (!object.activeInHierarchy() || object.destroyQueued()) return;
    const ObjectRef<Collider> otherRef(&other);
    std::vector<ObjectRef<Component>> listeners;
    for (const auto& c : object.components())
        if (event != Event::Stay || c->hearsTriggerStay()) listeners.emplace_back(c.get());
    // Disabled components hear triggers too, so that a trigger can switch a component on.
    for (const ObjectRef<Component>& ref : listeners) {
        Component* c = ref.get();
        // An earlier listener may have destroyed this component or the other collider, which would
        // leave `other` dangling.
        if (!c || c->destroyQueued() || !otherRef) continue;
        if (event == Event::Enter) c->onTriggerEnter(other);
        else if (event == Event::Stay) c->onTriggerStay(other);
        else c->onTriggerExit(other);
    }
}

} // namespace vd
