#pragma once

#include "support/test_game.h"

#include <benchmark/benchmark.h>

namespace pawkeep::bench {

/// The options of a game on a screen of 1920 by 1080.
Options fullHd(Options options = {});

/// Times frames of the running game: `play` (the player's input for one frame), the frame itself
/// and its drawing. Reports the mean, the 99th percentile and the worst in milliseconds, and the
/// mean in plain copies of the frame.
void measureFrames(benchmark::State& state, test::TestGame& game,
                   const std::function<void()>& play);

/// Times `change`, and the drawing of the screen that it opens, after the present one has been
/// drawn.
void measureChange(benchmark::State& state, const std::function<void()>& change);

/// For `->Apply`: a fixed number of frames, and a single change.
void asFrames(benchmark::internal::Benchmark* benchmark);
void asChange(benchmark::internal::Benchmark* benchmark);

} // namespace pawkeep::bench
