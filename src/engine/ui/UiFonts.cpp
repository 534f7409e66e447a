/*
 * Holds the process's default font name, font library and glyph atlas as function-local statics,
 * each built on first use.
 */
#include "engine/ui/UiFonts.h"

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

std::string& DefaultFont() {
    static std::string name = "Roboto:style=Black Italic";
    return name;
}

}  // namespace

const std::string& UiFonts::DefaultName() {
    return DefaultFont();
}

void UiFonts::SetDefaultName(std::string name) {
    DefaultFont() = std::move(name);
}

std::shared_ptr<Font> UiFonts::Get(std::string_view name) {
    static FontLibrary library;
    // The default is looked up per call, so changing it does not alter fonts already handed out.
    return library.Get(name.empty() ? std::string_view(DefaultFont()) : name);
}

GlyphAtlas& UiFonts::Atlas() {
    static GlyphAtlas atlas;
    return atlas;
}

}  // namespace engine
