#pragma once

#include "graphics/picture_library.h"
#include "runtime/symbols/placement_reader.h"

#include <filesystem>
#include <set>

namespace pawkeep {

struct SymbolFile {
    std::string name;
    std::string text;
};

/// All the art. A symbol is read when it is first asked for; every fault is a `SymbolError`.
/// It holds nothing of a run, so several runs may share it one after another.
class SymbolLibrary {
public:
    /// Takes `symbols/` and `pictures/` of the asset folder.
    explicit SymbolLibrary(const std::filesystem::path& assetFolder);
    SymbolLibrary(const std::vector<SymbolFile>& files, const std::filesystem::path& pictureFolder);

    static std::vector<SymbolFile> filesIn(const std::filesystem::path& assetFolder);

    bool has(std::string_view name) const { return entries_.contains(name); }
    const Symbol& symbol(std::string_view name);
    std::vector<std::string> names() const;

    /// What a clip placement shows, and what a picture or figure placement draws.
    const Symbol& symbolOf(const Placement& placement);
    DrawablePtr drawableOf(const Placement& placement, const Palette& palette);
    /// The same, but only what needs nothing read or measured: null otherwise.
    const Symbol* symbolIfRead(const Placement& placement) const;
    DrawablePtr drawableIfMeasured(const Placement& placement, const Palette& palette);
    /// The frame on which a clip placement starts.
    int firstFrameOf(const Placement& placement);

    /// Reads the next symbol that has not been prepared, and measures its pictures, so that no
    /// screen has to. False when none is left. A fault waits for whoever needs the symbol. Contact
    /// sheets are left out: only the tools show them, and they hold most of the placements.
    bool prepareNext();

    /// Measures on all cores the pictures that a symbol shows on its first frame, and those of the
    /// clips there, on theirs: what a new clip of it would measure one by one. A fault waits for
    /// the clip that shows it.
    void measureFirstFrame(std::string_view name);

    /// Lets the picture files' parsed documents go: for when everything has been prepared.
    void forgetPictureSources() { pictures_.forgetSources(); }

    /// Reads everything, pictures included, and gives each fault once.
    std::vector<std::string> check();

private:
    struct Entry {
        Statement statement;
        std::unique_ptr<Symbol> symbol;
        bool beingRead = false;
        bool sheet = false;
    };

    void add(const Statement& statement);
    void check(const Symbol& symbol, std::vector<const Symbol*>& holders,
               std::set<const Symbol*>& done);
    using PictureList = std::vector<std::pair<std::string, Palette>>;
    void collectShown(const Symbol& symbol, int frame, const Palette& outer, int depth,
                      PictureList& pictures);

    std::vector<std::vector<SourceLine>> files_;
    Expander expander_;
    Palettes palettes_;
    std::map<std::string, Entry, std::less<>> entries_;
    PictureLibrary pictures_;
    std::string lastPrepared_;
    std::set<const Symbol*> prepared_;
};

} // namespace pawkeep
