// The fonts and the glyph atlas that every UI text of the process shares.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font;
class GlyphAtlas;

/// Process-wide, like the sprites: fonts are found once by name and glyphs rasterised once per size.
class UiFonts final {
public:
    /// The face texts use when they name none: the game's one bold face.
    static const std::string& DefaultName();
    static void SetDefaultName(std::string name);

    /// A fontconfig pattern or a font file; empty for the default.
    static std::shared_ptr<Font> Get(std::string_view name = {});
    static GlyphAtlas& Atlas();
};

}  // namespace engine
