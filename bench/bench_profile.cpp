// Save-file codec and store: encode and decode of the game's fresh profile and of a large one
// (300 levels of stars, 40 bicycles), and a whole Save (atomic, with fsync) in a temporary folder.
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/os/DataFolder.h"
#include "profile/PlayerDataController.h"
#include "profile/ProfileCodec.h"
#include "profile/ProfileStores.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The menu scene's stores in a folder of their own, removed afterwards.
class StoreInTemporaryFolder {
public:
    StoreInTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardune-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so the pattern has to be a writable
        // string of its own and not a temporary.
        folder_ = mkdtemp(pattern.data());
        // Set before the scene loads, because addProfileStores runs as part of that load and has
        // to find the temporary folder already in place.
        vd::DataFolder::set(folder_);
        engine_.scenes().registerScene("Menu", [](vd::Scene& scene) { vd::addProfileStores(scene); });
        engine_.scenes().loadSceneNow("Menu");
    }
    ~StoreInTemporaryFolder() {
        // The data folder setting is process-wide and outlives this object, so it is replaced
        // before the directory is removed; otherwise it would go on naming a deleted path.
        vd::DataFolder::set("");
        std::filesystem::remove_all(folder_);
    }
    // Valid once the constructor has loaded the Menu scene. The reference must not be kept longer
    // than this object, whose engine holds that scene.
    vd::PlayerDataController& store() { return *vd::PlayerDataController::Instance; }

private:
    std::string folder_;
    vd::Engine engine_;
};

// The path is built from this source file's location, so the working directory doesn't matter but
// the source tree must be present at run time. Binary mode keeps the bytes exact.
std::string largeProfileBytes() {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "../tests/fixtures/nrbf/large_profile.Gd";
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void BM_EncodeFreshProfile(benchmark::State& state) {
    StoreInTemporaryFolder stores;
    const vd::PlayerDataSerializeable profile = stores.store().playerData;
    for (auto _ : state) benchmark::DoNotOptimize(vd::encodeProfile(profile));
    // The size comes from one more encode after the timed loop, so measuring it adds nothing to
    // the result.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(vd::encodeProfile(profile).size()));
}
BENCHMARK(BM_EncodeFreshProfile);

void BM_DecodeFreshProfile(benchmark::State& state) {
    StoreInTemporaryFolder stores;
    const std::string bytes = vd::encodeProfile(stores.store().playerData);
    for (auto _ : state) benchmark::DoNotOptimize(vd::decodeProfile(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeFreshProfile);

void BM_EncodeLargeProfile(benchmark::State& state) {
    // Decoded once outside the loop, so only encoding is timed; no store is needed, since the
    // profile comes from the fixture.
    const vd::PlayerDataSerializeable profile = vd::decodeProfile(largeProfileBytes());
    for (auto _ : state) benchmark::DoNotOptimize(vd::encodeProfile(profile));
}
BENCHMARK(BM_EncodeLargeProfile);

void BM_DecodeLargeProfile(benchmark::State& state) {
    const std::string bytes = largeProfileBytes();
    for (auto _ : state) benchmark::DoNotOptimize(vd::decodeProfile(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeLargeProfile);

// One whole Save as a coin pickup does it; the counters give the median and slowest save.
void BM_SaveProfile(benchmark::State& state) {
    StoreInTemporaryFolder stores;
    vd::PlayerDataController& store = stores.store();
    std::vector<double> ms;
    for (auto _ : state) {
        // Changes the profile before the clock starts, so that no two saves in a run write the
        // same gold.
        store.playerData.PlayerGold += 5;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.Save());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Sorting puts the median in the middle and the slowest save last. With an even count the
    // upper of the two middle values is taken: of 4 saves, index 2, the third fastest.
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMicrosecond);

} // namespace
