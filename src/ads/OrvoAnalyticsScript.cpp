/*
 * Keeps the most recently awakened reporter as the shared instance and hands events to the SDK,
 * which is looked up afresh for each event; with no SDK the event is dropped, not queued.
 */
#include "ads/OrvoAnalyticsScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AnalyticsSdk.h"

namespace vd {

void OrvoAnalyticsScript::awake() {
    instance = this;
    SceneManager::get().dontDestroyOnLoad(gameObject());
}

void OrvoAnalyticsScript::AddOrvoEvent(const std::string& eventName, const Parameters& parameters) {
    if (AnalyticsSdk* sdk = AnalyticsSdk::find()) sdk->LogEvent(eventName, parameters);
}

void OrvoAnalyticsScript::report(const std::string& eventName, const Parameters& parameters) {
    if (instance) instance->AddOrvoEvent(eventName, parameters);
}

} // namespace vd
