/*
 * Ties symbol names of the photo game's art to the C++ classes that drive their clips, along with
 * the constructor arguments those classes take after the art. One class may serve several symbols,
 * which then differ in these arguments alone. The strings are lookup keys, so they have to match
 * the art's names exactly, unusual characters included.
 */
#include "steps1/steps1_symbols.h"

#include "runtime/symbols/symbol_classes.h"
#include "steps1/art_clips.h"
#include "steps1/care_scenes.h"
#include "steps1/category_pager.h"
#include "steps1/game_main1.h"
#include "steps1/pet_chooser.h"
#include "steps1/photo_main.h"
#include "steps1/wardrobe.h"

namespace pawkeep {

void bindSteps1Symbols(SymbolClasses& classes) {
    classes.bind<GameMain1>("GameMain1");
    classes.bind<PhotoMain>("TT186_231");
    classes.bind<PetChooser>("TT242_232");
    classes.bind<CleaningScene>("TT82copy_260");
    classes.bind<BathScene>("TT133_330");
    classes.bind<FeedingScene>("TT225_410");
    classes.bind<Wardrobe>("TT24_439");
    classes.bind<WardrobePage>("TT314_481");
    classes.bind<CategoryPager>("Symbol24copy3_539");
    // The flag reaches PartnerLayer as stopsAtFirst: this symbol halts on frame 1, the next two
    // get no such stop.
    classes.bind<PartnerLayer>("TT44_446", true);
    classes.bind<PartnerLayer>("TT44副本_453", false);
    classes.bind<PartnerLayer>("TT46_473", false);

    using Frames = PetPicture::Frames;
    classes.bind<PetPicture>("TT143_332", Frames::perPet, false);
    classes.bind<PetPicture>("TT187_386", Frames::perPet, false);
    classes.bind<PetPicture>("TT102_394", Frames::perPet, true);
    classes.bind<PetPicture>("TT147_336", Frames::thirdApart, false);
    classes.bind<PetPicture>("TT226_417", Frames::perKind, true);
    classes.bind<ToolStroke>("TT164_379", 9);
    classes.bind<ToolStroke>("TT214_384", 15);
    classes.bind<SwatTarget>("TT125副本2_323");
    classes.bind<SpotContainer>("TT142副本_359");
}

} // namespace pawkeep
