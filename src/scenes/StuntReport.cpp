/*
 * Registers a report section whose callback looks up the stunt tracker when it runs, so none has
 * to exist at registration.
 */
#include "scenes/StuntReport.h"

#include "platform/core/Report.h"
#include "stunts/StuntTracker.h"

#include <nlohmann/json.hpp>

namespace vd {

void addStuntReport() {
    Report::addSection("stunts", [](nlohmann::json& out) {
        const StuntTracker* tracker = StuntTracker::current.get();
        if (!tracker) {
            // An explicit null sets a ride without a tracker apart from one that scored 0.
            out = nullptr;
            return;
        }
        const StuntScore& score = tracker->score();
        out["score"] = score.banked();
        out["tricks"] = score.landedNames();
        out["best_combo"] = score.best();
        out["open_combo"] = score.combo().tricks;
    });
}

} // namespace vd
