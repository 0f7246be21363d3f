// An ad SDK event on its way to game code: raised on the SDK's thread, posted to the main-thread
// dispatcher, delivered as the next frame begins.
#include "platform/core/Engine.h"
#include "platform/services/SdkThread.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SdkEventToMainThread(benchmark::State& state) {
    vd::Engine engine;
    vd::SdkThread sdk;
    int delivered = 0;
    for (auto _ : state) {
        sdk.raise([&] { engine.dispatcher().post([&] { ++delivered; }); });
        engine.dispatcher().deliver();
    }
    benchmark::DoNotOptimize(delivered);
}
BENCHMARK(BM_SdkEventToMainThread);

} // namespace
