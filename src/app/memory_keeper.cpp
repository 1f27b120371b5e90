#include "app/memory_keeper.h"

#include "runtime/symbols/symbol_library.h"

#include <malloc.h>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;

/// A raster unused for one to two rounds is packed.
constexpr MemoryKeeper::Clock::duration kRound = 1s;
/// Less than this free in malloc's arenas is not worth a trim.
constexpr std::size_t kWorthTrimming = 1024 * 1024;

} // namespace

void MemoryKeeper::giveBack(Runtime& runtime, Renderer& renderer, Clock::time_point deadline) {
    const Clock::time_point now = Clock::now();
    if (!packing_ && now >= nextRound_) {
        nextRound_ = now + kRound;
        packing_ = true;
        runtime.library().forgetPictureSources();
    }
    if (!packing_) {
        return;
    }
    const std::optional<std::size_t> packed = renderer.packUnused(deadline);
    if (!packed) {
        return;
    }
    packing_ = false;
    // What a screen leaves behind is packed in the round after: a round that packed nothing
    // has nothing new to give back.
    if (*packed > 0 && mallinfo2().fordblks >= kWorthTrimming) {
        malloc_trim(0);
    }
}

} // namespace pawkeep
