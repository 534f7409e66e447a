/*
 * Finds the face and glyph index for a character by trying the faces in order, then the last
 * resort, and remembers each answer.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>

namespace engine {

Font::Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces, LastResort lastResort)
    : _name(std::move(name)), _faces(std::move(faces)), _lastResort(std::move(lastResort)) {
    // A null face would crash Resolve, and Primary must give the first face that exists.
    std::erase(_faces, nullptr);
}

ResolvedGlyph Font::Resolve(char32_t codePoint) const {
    if (const auto found = _cache.find(codePoint); found != _cache.end()) return found->second;
    ResolvedGlyph resolved;
    for (const std::shared_ptr<FontFace>& face : _faces) {
        // Index 0 means the face lacks the character, so the search goes on.
        if (const std::uint32_t index = face->GlyphIndex(codePoint)) {
            resolved = {face.get(), index};
            break;
        }
    }
    if (!resolved.Face && _lastResort) {
        if (std::shared_ptr<FontFace> face = _lastResort(codePoint)) {
            if (const std::uint32_t index = face->GlyphIndex(codePoint)) {
                resolved = {face.get(), index};
                if (std::find(_lastResortFaces.begin(), _lastResortFaces.end(), face) == _lastResortFaces.end())
                    _lastResortFaces.push_back(std::move(face));
            }
        }
    }
    // Misses are stored too, so the last resort is not asked again.
    _cache.emplace(codePoint, resolved);
    return resolved;
}

}  // namespace engine
