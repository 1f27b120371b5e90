#include "shell/shell_symbols.h"

#include "runtime/symbols/symbol_classes.h"
#include "shell/main.h"
#include "shell/mc_preloader.h"
#include "shell/variant_clip.h"
#include "webgame/caption_clip.h"
#include "webgame/music_button.h"

namespace pawkeep {
namespace {

/// Holds the root's language chooser in place of what is drawn in it.
class LanguageChooserHost : public MovieClip {
public:
    explicit LanguageChooserHost(const ClipArt& art) : MovieClip(art) {
        addFrameScript(1, [this] {
            removeChildren();
            addChild(gameHost().LOC().mcComboBox());
        });
    }
};

} // namespace

void bindShellSymbols(SymbolClasses& classes) {
    classes.bind<Main>("Main");
    classes.bind<MusicButton>("MusicButton");
    classes.bind<LanguageChooserHost>("LanguagesComboBox_59");
    bindCaptionClips(classes);
    bindLeaveUiLabels(classes);
    // Spare clips that no screen shows.
    classes.bind<McPreloader>("McPreloader");
    classes.bind<VariantClip>("sprite300_1937", true);
    classes.bind<VariantClip>("sprite37_1898", false);
}

} // namespace pawkeep
