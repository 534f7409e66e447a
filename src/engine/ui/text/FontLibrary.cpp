/*
 * Turns a font name or path into a shared Font: a primary face, then the fallback families, then a
 * callback that searches the installed fonts for single characters. Get drives this, and each face
 * comes through State::LoadFace, so fonts that resolve to the same file and index share one
 * FontFace. Fontconfig only picks files; FreeType opens them. Results, failures among them, are
 * kept in State, which the fonts' callbacks reach through a weak pointer.
 */
#include "engine/ui/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The casts matter: std::tolower is undefined for negative values, which a plain char holds
    // for non-ASCII bytes on some platforms.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Without a '/', the last four characters decide: "a.TTF" is a path, "Roboto" is a name.
bool LooksLikePath(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return true;
    if (name.size() < 4) return false;
    const std::string_view extension = name.substr(name.size() - 4);
    return EqualsIgnoringCase(extension, ".ttf") || EqualsIgnoringCase(extension, ".otf") ||
           EqualsIgnoringCase(extension, ".ttc");
}

// The values of a string property of a fontconfig pattern.
std::vector<std::string> Strings(FcPattern* pattern, const char* property) {
    // The values are copied because the strings belong to the pattern and go when it is destroyed.
    std::vector<std::string> values;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, property, i, &value) == FcResultMatch; ++i)
        values.emplace_back(reinterpret_cast<const char*>(value));
    return values;
}

bool Contains(const std::vector<std::string>& values, std::string_view wanted) {
    return std::any_of(values.begin(), values.end(),
                       [&](const std::string& v) { return EqualsIgnoringCase(v, wanted); });
}

// What is kept of a fontconfig result, copied so that the result pattern can be destroyed at once.
struct Match {
    std::string File;
    int Index = 0;
    std::vector<std::string> Families;
    std::vector<std::string> Styles;
};

// Takes ownership of `pattern`.
std::optional<Match> FindMatch(FcConfig* config, FcPattern* pattern) {
    // FcNameParse returns null for text it cannot parse, and callers may pass that straight in.
    if (!pattern) return std::nullopt;
    // Fontconfig expects both substitutions, the configuration's rules and then the defaults,
    // before FcFontMatch.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    Match match;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) match.File = reinterpret_cast<const char*>(file);
    // The index stays 0 when the result carries none.
    FcPatternGetInteger(found, FC_INDEX, 0, &match.Index);
    match.Families = Strings(found, FC_FAMILY);
    match.Styles = Strings(found, FC_STYLE);
    FcPatternDestroy(found);
    if (match.File.empty()) return std::nullopt;
    return match;
}

}  // namespace

// Held by a shared pointer so that fonts can outlive the library and find out, through their weak
// pointers, that it has gone.
struct FontLibrary::State {
    FontFace::LibraryHandle FreeType;
    FcConfig* Fontconfig = nullptr;  // Owned: the process-wide one would be held past the end of the run.
    bool AskSystem = true;
    std::vector<std::string> FallbackFamilies;
    std::optional<std::vector<std::shared_ptr<FontFace>>> Fallbacks;  // Loaded on first use.
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> Faces;
    std::set<std::string> FailedPaths;  // Logged once each.
    std::map<std::string, std::shared_ptr<Font>, std::less<>> Fonts;
    std::unordered_map<char32_t, std::shared_ptr<FontFace>> SystemFallbacks;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (Fontconfig) FcConfigDestroy(Fontconfig);
    }

    std::shared_ptr<FontFace> LoadFace(const std::string& path, int index) {
        const auto key = std::make_pair(path, index);
        if (const auto found = Faces.find(key); found != Faces.end()) return found->second;
        // A path that failed once is not opened again, so its error is not repeated for each font
        // that wants it.
        if (FailedPaths.contains(path)) return nullptr;
        std::shared_ptr<FontFace> face = FontFace::Load(FreeType, path, index);
        if (!face) {
            FailedPaths.insert(path);
            return nullptr;
        }
        Faces.emplace(key, face);
        return face;
    }

    const std::vector<std::shared_ptr<FontFace>>& FallbackFaces() {
        if (Fallbacks) return *Fallbacks;
        // Filled in before the fontconfig check, so an empty list is also remembered and the
        // lookups run once.
        Fallbacks.emplace();
        if (!Fontconfig) return *Fallbacks;
        for (const std::string& family : FallbackFamilies) {
            const std::optional<Match> match =
                FindMatch(Fontconfig, FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
            // Another family in its place would only repeat what the system fallback finds.
            if (!match || !Contains(match->Families, family)) continue;
            if (std::shared_ptr<FontFace> face = LoadFace(match->File, match->Index)) Fallbacks->push_back(face);
        }
        return *Fallbacks;
    }

    std::shared_ptr<FontFace> SystemFallback(char32_t codePoint) {
        // A stored null is an answer too: the search for this character has already failed.
        if (const auto found = SystemFallbacks.find(codePoint); found != SystemFallbacks.end()) return found->second;
        std::shared_ptr<FontFace> face;
        if (Fontconfig) {
            FcPattern* pattern = FcPatternCreate();
            FcCharSet* characters = FcCharSetCreate();
            FcCharSetAddChar(characters, codePoint);
            FcPatternAddCharSet(pattern, FC_CHARSET, characters);
            // The pattern holds its own reference to the set, so this one is released. The pattern
            // itself is freed by FindMatch.
            FcCharSetDestroy(characters);
            FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
            if (const std::optional<Match> match = FindMatch(Fontconfig, pattern)) {
                face = LoadFace(match->File, match->Index);
                // Fontconfig returns the nearest font, which need not contain the character, so
                // the face itself is asked.
                if (face && face->GlyphIndex(codePoint) == 0) face = nullptr;
            }
        }
        SystemFallbacks.emplace(codePoint, face);
        return face;
    }

    std::shared_ptr<FontFace> PrimaryFace(const std::string& name) {
        if (LooksLikePath(name)) return LoadFace(name, 0);
        if (!Fontconfig) {
            Log::Error("Font '{}' cannot be looked up: fontconfig did not start", name);
            return nullptr;
        }
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        if (!pattern) {
            Log::Error("Font name '{}' is not a fontconfig pattern", name);
            return nullptr;
        }
        // Read before FindMatch, which adds substitute families to the pattern and then destroys
        // it; afterwards the names asked for could not be told from the substitutes.
        const std::vector<std::string> families = Strings(pattern, FC_FAMILY);
        const std::vector<std::string> styles = Strings(pattern, FC_STYLE);
        const std::optional<Match> match = FindMatch(Fontconfig, pattern);
        if (!match) {
            Log::Error("Font '{}' is not installed and fontconfig offers nothing in its place", name);
            return nullptr;
        }
        // Only the first family and style are compared. A pattern that names no family, such as
        // ":bold", accepts whatever is found, and the same goes for a missing style.
        const bool familyFound = families.empty() || Contains(match->Families, families.front());
        const bool styleFound = styles.empty() || Contains(match->Styles, styles.front());
        if (!familyFound || !styleFound) {
            Log::Warning("Font '{}' is not installed; using '{}:style={}' ({})", name,
                         match->Families.empty() ? "" : match->Families.front(),
                         match->Styles.empty() ? "" : match->Styles.front(), match->File);
        }
        return LoadFace(match->File, match->Index);
    }
};

FontLibrary::FontLibrary(std::vector<std::string> fallbacks, bool askSystem) : _state(std::make_shared<State>()) {
    FT_Library library = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&library); error != 0) {
        Log::Error("FreeType did not start (error {}); texts will draw boxes", error);
    } else {
        // Each FontFace holds a copy of this handle, so FreeType shuts down when the last face or
        // the state lets go, whichever is later.
        _state->FreeType = FontFace::LibraryHandle(library, [](FT_Library l) { FT_Done_FreeType(l); });
    }
    _state->Fontconfig = FcInitLoadConfigAndFonts();
    if (!_state->Fontconfig) Log::Error("fontconfig did not start; fonts can be given only by file path");
    _state->AskSystem = askSystem;
    _state->FallbackFamilies = std::move(fallbacks);
}

FontLibrary::~FontLibrary() = default;

std::shared_ptr<Font> FontLibrary::Get(std::string_view nameOrPath) {
    // The map's transparent comparison looks up the view without building a string.
    if (const auto found = _state->Fonts.find(nameOrPath); found != _state->Fonts.end()) return found->second;
    const std::string name(nameOrPath);
    std::vector<std::shared_ptr<FontFace>> faces;
    if (std::shared_ptr<FontFace> primary = _state->PrimaryFace(name)) faces.push_back(std::move(primary));
    for (const std::shared_ptr<FontFace>& fallback : _state->FallbackFaces()) {
        // The asked-for font may itself be a fallback family. LoadFace gives the same pointer for
        // the same file and index, so comparing pointers is enough to keep it from appearing
        // twice.
        if (std::find(faces.begin(), faces.end(), fallback) == faces.end()) faces.push_back(fallback);
    }
    Font::LastResort lastResort;
    if (_state->AskSystem) {
        // A strong pointer would form a cycle, since the state owns the Font and the Font owns
        // this callback, and neither would be freed. Once the library has gone the lock fails and
        // the character counts as not found.
        lastResort = [weak = std::weak_ptr<State>(_state)](char32_t codePoint) -> std::shared_ptr<FontFace> {
            const std::shared_ptr<State> state = weak.lock();
            return state ? state->SystemFallback(codePoint) : nullptr;
        };
    }
    auto font = std::make_shared<Font>(name, std::move(faces), std::move(lastResort));
    // Stored even when it has no faces, so asking again gives the same Font and does not log
    // again.
    _state->Fonts.emplace(name, font);
    return font;
}

// Loads no face and does not compare the family found with the one asked for, so a substitute's
// file is returned without a warning.
std::string FontLibrary::MatchFile(std::string_view pattern) const {
    if (!_state->Fontconfig) return {};
    const std::string text(pattern);
    const std::optional<Match> match =
        FindMatch(_state->Fontconfig, FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
    return match ? match->File : std::string();
}

}  // namespace engine
