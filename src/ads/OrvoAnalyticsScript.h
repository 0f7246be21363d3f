#pragma once
// The analytics reporter: the game's one door to the analytics SDK. Callers reach it through
// `instance` with an event name and its parameters (every value text, whole numbers in decimal);
// AnalyticsEvents.h has the names and keys. The parameters go to the SDK with the name.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <map>
#include <string>

namespace vd {

class OrvoAnalyticsScript : public Component {
public:
    using Parameters = std::map<std::string, std::string>;

    static inline ObjectRef<OrvoAnalyticsScript> instance;

    void AddOrvoEvent(const std::string& eventName, const Parameters& parameters = {});
    // Through `instance`; skipped when there is no reporter (a scene started without the menu).
    static void report(const std::string& eventName, const Parameters& parameters = {});

protected:
    // Kept across scene loads from creation: the start-up scene may give way before any frame runs.
    void awake() override;
};

} // namespace vd
