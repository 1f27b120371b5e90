/*
 * Gives the shared sounds constants to be played by. The strings are looked up at run time, so a
 * misspelt one still compiles and shows itself only as a missing sound.
 */
#pragma once

namespace pawkeep {

/// The sound names that the games share. The library has only those that are played.
struct MusicNameDefined {
    // These three share one sound. MusicController keeps channels by name, so playing one replaces
    // the entry of another.
    static constexpr const char* BTN_show = "pop";
    static constexpr const char* btn_hide = "pop";
    static constexpr const char* btn_click = "pop";
    static constexpr const char* music_print = "camera";
    static constexpr const char* BROOM = "broom";
    static constexpr const char* HORSE_SHOE = "horseShoe";
    static constexpr const char* GLASS = "glass";
    static constexpr const char* PET_SOUND = "petSound";
    // The value differs from the constant's name, so it cannot be derived from it.
    static constexpr const char* Shuaya = "yashua";
    static constexpr const char* Shalun = "shalun";
    static constexpr const char* Zhuanzi = "zhuanzi";
    static constexpr const char* Dianzuan = "dianzuan";
    static constexpr const char* LOVE = "loveSound";
    static constexpr const char* FLYER = "flyerSound";
    static constexpr const char* ADD_GOLD = "addGoldSound";
    static constexpr const char* SELECT_TOOL = "SelectToolSound";
    static constexpr const char* LOCKED = "padlock";
};

} // namespace pawkeep
