// Finds fonts by name through fontconfig or by file path, and loads each font file once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/Font.h"

namespace engine {

/// Every Font it gives shares its faces; fonts and faces stay usable after the library is gone, only without asking
/// the system for more fallbacks. Not thread-safe: used from the game's thread.
class FontLibrary final {
public:
    /// Families tried, in order, for characters the asked-for font lacks, when fontconfig has them.
    static std::vector<std::string> DefaultFallbacks() { return {"DejaVu Sans", "Droid Sans Fallback"}; }

    /// With `askSystem`, a character that no face of the chain has is looked up among all installed fonts once.
    explicit FontLibrary(std::vector<std::string> fallbacks = DefaultFallbacks(), bool askSystem = true);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// A fontconfig pattern such as "Roboto:style=Black Italic", or a font file's path (one holding '/' or ending in
    /// .ttf, .otf or .ttc). Never null: a file that cannot be loaded is a logged error naming it, a family that is not
    /// installed a logged warning naming the one used instead, and a font with no faces at all draws boxes. The same
    /// name gives the same Font.
    std::shared_ptr<Font> Get(std::string_view nameOrPath);

    /// The file fontconfig picks for a pattern, whether or not it is the family asked for; empty without fontconfig.
    std::string MatchFile(std::string_view pattern) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace engine
