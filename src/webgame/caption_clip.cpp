/*
 * Fills the text fields of the art's caption clips in the player's language, driven by one table.
 * Binding hands each symbol its table row, and the clip acts on that row when it reaches frame 1:
 * it may listen for a press, then writes its text at once or after a short delay. A new caption
 * needs just a new row, since binding and the list of names both walk the table.
 */
#include "webgame/caption_clip.h"

#include "localization/localization.h"
#include "runtime/symbols/symbol_classes.h"
#include "runtime/time/timer.h"
#include "webgame/game_host.h"

namespace pawkeep {
namespace {

constexpr double kDelay = 10;

struct Caption {
    const char* symbol;
    std::string_view key;
    int mostLines = 2;
    // Puts the writing off by kDelay instead of doing it in the frame script.
    bool delayed = false;
    bool opensMoreGames = false;
};

// Rows in the short form keep the defaults: two lines, written at once, no link. The text does not
// decide the link: TT66_256 shows the same words as Symbol51_1837 but opens nothing.
constexpr auto kCaptions = std::to_array<Caption>({
    {"Symbol16_48", TextKeys::IDS_TR_PLAY},
    {"Symbol34_88", TextKeys::IDS_TR_LEVEL},
    {"Symbol35_89", TextKeys::IDS_TR_COINS},
    {"Symbol48_1834", TextKeys::IDS_TR_MISSION},
    {"Symbol49_1835", TextKeys::IDS_TR_SCORE},
    {"Symbol50_1836", TextKeys::IDS_TR_TIME},
    {.symbol = "Symbol51_1837", .key = TextKeys::IDS_TR_MORE_GAMES, .opensMoreGames = true},
    {.symbol = "Symbol52_1844", .key = TextKeys::IDS_TR_MORE_GAMES, .opensMoreGames = true},
    {"Symbol54_1845", TextKeys::IDS_TR_LEVEL_UP},
    {"Symbol53_1846", TextKeys::IDS_TR_NEXT},
    {"TT148_1848", TextKeys::IDS_TR_GAME_OVER},
    {"Symbol62_1854", TextKeys::IDS_TR_PLAY_AGAIN},
    {"Symbol60_1856", TextKeys::IDS_TR_PAUSE},
    {"TT66_256", TextKeys::IDS_TR_MORE_GAMES},
    {"TT75_325", TextKeys::IDS_TR_SKIP},
    {"TT74_326", TextKeys::IDS_TR_HINT},
    {.symbol = "exitloc_327", .key = TextKeys::IDS_TR_EXIT, .delayed = true},
    {"TT64copy_545", TextKeys::IDS_TR_RESET},
    {"TT71_548", TextKeys::IDS_TR_SAVE},
    {.symbol = "nextloc_638", .key = TextKeys::IDS_TR_NEXT, .delayed = true},
    {.symbol = "morebtnloc_1028",
     .key = TextKeys::IDS_TR_MORE_GAMES,
     .mostLines = 3,
     .delayed = true,
     .opensMoreGames = true},
    {.symbol = "playloc_1036", .key = TextKeys::IDS_TR_PLAY, .delayed = true},
    {.symbol = "showloc_1126", .key = TextKeys::IDS_TR_SHOW, .mostLines = 3, .delayed = true},
    {.symbol = "replaylocbtn_1139",
     .key = TextKeys::IDS_TR_REPLAY,
     .mostLines = 3,
     .delayed = true},
    {"Symbol67_1584", TextKeys::IDS_TR_SHOW},
    {"Symbol66_1586", TextKeys::IDS_TR_REPLAY},
});

class CaptionClip : public MovieClip {
public:
    CaptionClip(const ClipArt& art, const Caption& caption) : MovieClip(art), caption_(caption) {
        // The text field is a child of the clip, so the work waits for frame 1 instead of running
        // in the constructor.
        addFrameScript(1, [this] { start(); });
    }

private:
    void start() {
        if (caption_.opensMoreGames) {
            // The press is passed on to the host, which handles the link.
            addEventListener(MouseEvent::MOUSE_DOWN, this,
                             [](Event& press) { gameHost().btnLinkHandler(&press); });
        }
        if (caption_.delayed) {
            setTimeout(this, kDelay, [this] { write(); });
        } else {
            write();
        }
    }

    // Without a root there is no language yet, and the field stays as it was drawn.
    void write() {
        // Uses find, not obtain, because the host may not exist yet. The stage is checked here and
        // not in start, as a delayed caption may have left the stage by the time this runs.
        if (auto* host = runtime().services().find<GameHost>();
            host != nullptr && stage() != nullptr) {
            host->LOC().lcTxt(child<TextField>("txt"), caption_.key, caption_.mostLines,
                              CaseMode::caseUp);
        }
    }

    // A copy of the row; its symbol and key still point at constant text, so copying is cheap.
    Caption caption_;
};

} // namespace

void bindCaptionClips(SymbolClasses& classes) {
    for (const Caption& caption : kCaptions) {
        classes.bind<CaptionClip>(caption.symbol, caption);
    }
}

// Gives the names in table order. The views point at string literals and stay valid after the
// vector is gone.
std::vector<std::string_view> captionClipNames() {
    std::vector<std::string_view> names;
    names.reserve(kCaptions.size());
    for (const Caption& caption : kCaptions) {
        names.emplace_back(caption.symbol);
    }
    return names;
}

} // namespace pawkeep
