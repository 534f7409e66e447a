// A font as texts ask for it: one face and the faces to fall back on for the characters it lacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/FontFace.h"

namespace engine {

/// Where a character's glyph comes from; a null face means none has it, and the text draws a box in its place.
struct ResolvedGlyph {
    FontFace* Face = nullptr;
    std::uint32_t Index = 0;
};

/// Made by FontLibrary; shared by every text that uses the same name. Lookups are cached. Not thread-safe.
class Font final {
public:
    /// Asked, once per character, for a face that has it when none of `faces` does; may be empty.
    using LastResort = std::function<std::shared_ptr<FontFace>(char32_t)>;

    Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces, LastResort lastResort = {});

    /// As asked for: a fontconfig pattern or a file path.
    const std::string& Name() const { return _name; }
    /// The face whose line metrics the text uses; null when no font could be loaded at all.
    FontFace* Primary() const { return _faces.empty() ? nullptr : _faces.front().get(); }
    /// The requested face first, when it loaded, then the fallbacks in order.
    std::span<const std::shared_ptr<FontFace>> Faces() const { return _faces; }

    ResolvedGlyph Resolve(char32_t codePoint) const;

private:
    std::string _name;
    std::vector<std::shared_ptr<FontFace>> _faces;
    LastResort _lastResort;
    mutable std::vector<std::shared_ptr<FontFace>> _lastResortFaces;  // Keeps alive what `_cache` points into.
    mutable std::unordered_map<char32_t, ResolvedGlyph> _cache;
};

}  // namespace engine
