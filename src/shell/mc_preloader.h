#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/time/scheduler.h"

namespace pawkeep {

/// A loading bar that can stand on any timeline: it holds the root for 15 to 18 seconds' worth of
/// frames while it fills, and then moves the root on by one frame. The root's own bar does that job
/// in this game, so nothing places it.
class McPreloader : public MovieClip {
public:
    explicit McPreloader(const ClipArt& art);

    /// Starts the bar again from empty, for a new number of seconds.
    void addStage();
    /// A whole number from `low` to `high`, each as likely.
    static int randomNumber(int low = 0, int high = 1);

    int isActived() const { return actived_ == 1 ? 1 : 0; }
    void setIsActived(int value) { actived_ = value; }
    int delaycount() const { return delaycount_; }
    int visits() const { return visits_; }
    /// Opens the games site's button link in the browser.
    static void btnLinkHandler();

private:
    void progressing();
    void doLoadGame();

    int frameLoaded_ = 0;
    int delaycount_ = 0;
    int actived_ = 0;
    int visits_ = 0;
    TimerId intervalWaitLoadGame_ = 0;
    Owner filling_;
};

} // namespace pawkeep
