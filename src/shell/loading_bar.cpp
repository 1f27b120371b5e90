/*
 * Writes a whole percentage and a matching bar scale, and leaves both alone when the clip has no
 * such text field.
 */
#include "shell/loading_bar.h"

#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace pawkeep {
namespace {

void show(MovieClip& clip, const std::string& text, double fill) {
    if (auto* percent = clip.find<TextField>("Loader_txt")) {
        percent->setText(text);
        clip.child("loadbar.bar").setScaleX(fill);
    }
}

} // namespace

bool showLoadingProgress(MovieClip& clip, int framesLoaded, int seconds) {
    const int total = Stage::kFrameRate * seconds;
    // The total must not be 0. Integer division cuts the text: 50 of 120 frames shows 41%, while
    // the bar gets about 0.417.
    show(clip, std::to_string(framesLoaded * 100 / total) + "%", 1.0 * framesLoaded / total);
    return framesLoaded >= total;
}

void clearLoadingProgress(MovieClip& clip) {
    show(clip, "", 0);
}

} // namespace pawkeep
