#pragma once

#include "publisher/utils/replies.h"
#include "runtime/display/display_object.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pawkeep {

class InterstitialView;
class PicLoader;

/// The house interstitial: the last list of campaigns, kept across runs, and the panel that shows
/// its first game over a still picture of the game.
class InterstitialAds {
public:
    using OnClick = std::function<void(const InterstitialGame*)>;
    static constexpr int DEFAULT_MC_WIDTH = 1280;
    static constexpr int DEFAULT_MC_HEIGHT = 960;
    static constexpr const char* FOLDER = "corvanta/interstitialAds";

    InterstitialAds(std::string key, OnClick onClick);
    ~InterstitialAds();

    /// A list without games or without a usable template is refused, and the old one kept. With
    /// `redraw` false a panel on the screen keeps its picture until it leaves.
    void newGamesListFromServer(const std::optional<Interstitials>& list, bool redraw = true);
    void show(DisplayObject& object, double delay);
    /// Answers whether it was up.
    bool hide();

    const Interstitials* data() const { return data_ ? &*data_ : nullptr; }
    int screenRatio() const { return screenRatio_; }
    InterstitialView& view() { return *view_; }

private:
    bool storage() const;
    void loadStored();

    std::string key_;
    bool externalWrite_ = false;
    std::unique_ptr<PicLoader> PIC;
    std::optional<Interstitials> data_;
    int screenRatio_ = 100;
    std::unique_ptr<InterstitialView> view_;
};

/// The screen shape relative to 4:3, in hundredths.
int screenRatioOf(int width, int height);
/// The index of the entry whose number is nearest; of equally near ones the later.
template <class Entries, class NumberOf>
std::size_t nearestIndex(const Entries& entries, int target, NumberOf numberOf) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const int distance = std::abs(numberOf(entries[i]) - target);
        if (distance <= std::abs(numberOf(entries[best]) - target)) {
            best = i;
        }
    }
    return best;
}

} // namespace pawkeep
