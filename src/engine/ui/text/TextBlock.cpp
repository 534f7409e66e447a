/*
 * Compares each input of a layout with the last build's and lays out again only on a difference.
 */
#include "engine/ui/text/TextBlock.h"

namespace engine {

const LaidOutText& TextBlock::Update(std::string_view text, const TextSettings& settings, glm::vec2 rectSize,
                                     GlyphAtlas& atlas) {
    _rebuilt = !_valid || text != _text || !(settings == _settings) || rectSize != _rectSize || &atlas != _atlas ||
               atlas.Generation() != _result.AtlasGeneration;
    if (!_rebuilt) return _result;
    // Kept as copies, since the caller's text may be gone by the next call.
    _text.assign(text);
    _settings = settings;
    _rectSize = rectSize;
    _atlas = &atlas;
    _result = TextLayout::Build(text, settings, rectSize, atlas);
    _valid = true;
    return _result;
}

}  // namespace engine
