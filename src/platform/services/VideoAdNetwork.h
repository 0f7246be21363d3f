#pragma once
// The desktop stand-in for the second ad network, the video-ad service: initialised with a game
// id, it keeps its placements loaded (the default full-screen video and named ones such as
// "rewardedVideo"), reloads a placement after each showing and retries one that found nothing.
// The result of a showing is raised on the SDK's own thread.
#include <functional>
#include <string>

namespace vd {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback; // raised on the SDK thread
};

class VideoAdNetwork {
public:
    static constexpr const char* kDefaultPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr double kRetrySeconds = 10.0; // a placement that found nothing tries again

    static bool isSupported(); // an ad service is running
    static bool isInitialized();
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsReady(); // the default placement
    static bool IsReady(const std::string& placementId);
    static void Show(); // the default placement, no result wanted
    static void Show(const std::string& placementId, ShowOptions options);
};

} // namespace vd
