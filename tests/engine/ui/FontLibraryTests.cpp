/*
 * Looks fonts up by family and style or by file path, and checks which face answers and what is
 * logged. Most lookups go through one shared library, so repeated requests can be compared by
 * pointer to show that fonts and faces are reused. A log capture is set up before the lookups
 * whose messages matter. The later tests follow single characters from the primary face to a
 * fallback, and on to a null face when nothing can draw them.
 */
#include "engine/ui/text/FontLibrary.h"

#include <gtest/gtest.h>

#include "engine/ScratchFolder.h"
#include "engine/ui/TextTestSupport.h"

namespace engine {
namespace {

using testing::GameFont;
using testing::LoggedLines;
using testing::SharedFonts;

// Drops the folder, so the expected names hold wherever the fonts are installed.
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

TEST(FontLibraryTest, FindsFacesByFamilyAndStyle) {
    const struct {
        const char* Name;
        const char* File;
        const char* Style;
    } cases[] = {
        {"Roboto:style=Black Italic", "Roboto-BlackItalic.ttf", "Black Italic"},
        {"Roboto:style=Bold", "Roboto-Bold.ttf", "Bold"},
        {"DejaVu Sans", "DejaVuSans.ttf", "Book"},
    };
    const LoggedLines log;
    for (const auto& c : cases) {
        const std::shared_ptr<Font> font = SharedFonts().Get(c.Name);
        // An assertion that ends the test, because the next lines dereference the primary face.
        ASSERT_NE(font->Primary(), nullptr) << c.Name;
        EXPECT_EQ(FileName(font->Primary()->Path()), c.File);
        EXPECT_EQ(font->Primary()->Style(), c.Style);
    }
    // An exact match has to stay silent; a substituted family is what earns a warning.
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(SharedFonts().Get("Roboto:style=Bold"), SharedFonts().Get("Roboto:style=Bold"));
}

TEST(FontLibraryTest, LoadsAFileByPathSharingTheFaceWithTheNamedFont) {
    const std::string path = SharedFonts().MatchFile("Roboto:style=Black Italic");
    const std::shared_ptr<Font> byPath = SharedFonts().Get(path);
    ASSERT_NE(byPath->Primary(), nullptr);
    // Compares pointers, not names: the path and the family name have to lead to one loaded face.
    EXPECT_EQ(byPath->Primary(), GameFont()->Primary());
}

TEST(FontLibraryTest, MissingOrCorruptFilesAreErrorsNamingThemAndFallBackToOtherFaces) {
    const testing::ScratchFolder folder;
    const std::string corrupt = folder.Write("Broken.ttf", "this is not a font file").string();
    const std::string missing = (folder.Path() / "Missing.otf").string();
    for (const std::string& path : {corrupt, missing}) {
        // A new capture for each path keeps the messages of the two lookups apart.
        const LoggedLines log;
        const std::shared_ptr<Font> font = SharedFonts().Get(path);
        EXPECT_TRUE(log.Has(LogLevel::Error, path)) << path;
        // The fallbacks still draw the text.
        ASSERT_FALSE(font->Faces().empty());
        EXPECT_NE(font->Resolve('A').Face, nullptr);
    }
}

TEST(FontLibraryTest, AFamilyNotInstalledIsAWarningNamingTheSubstitute) {
    const LoggedLines log;
    const std::shared_ptr<Font> font = SharedFonts().Get("Zzyzx Grotesk Nonexistent:style=Bold");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Zzyzx Grotesk Nonexistent"));
    EXPECT_NE(font->Primary(), nullptr);
}

TEST(FontLibraryTest, CharactersTheFaceLacksComeFromTheFallbacksOrAreBoxes) {
    const std::shared_ptr<Font> font = GameFont();
    const FontFace* roboto = font->Primary();
    ASSERT_NE(roboto, nullptr);

    EXPECT_EQ(font->Resolve(U'\u00E9').Face, roboto);
    // Index 0 means the face has no such glyph. Without this check a Roboto that had the mark
    // would make the fallback test below meaningless.
    ASSERT_EQ(roboto->GlyphIndex(U'\u2713'), 0u);  // A check mark: Roboto has none, DejaVu Sans has.
    const ResolvedGlyph check = font->Resolve(U'\u2713');
    ASSERT_NE(check.Face, nullptr);
    EXPECT_EQ(check.Face->Family(), "DejaVu Sans");
    EXPECT_NE(check.Index, 0u);

    // A private-use code point that no installed font draws.
    EXPECT_EQ(font->Resolve(U'\U0010FFFD').Face, nullptr);
}

TEST(FontLibraryTest, WithNoFontAtAllEveryCharacterIsABox) {
    const LoggedLines log;
    // A separate library, so the fonts held by the shared one cannot answer as fallbacks.
    FontLibrary bare({}, false);
    const std::shared_ptr<Font> font = bare.Get("/nonexistent/folder/Game.ttf");
    EXPECT_TRUE(log.Has(LogLevel::Error, "/nonexistent/folder/Game.ttf"));
    EXPECT_EQ(font->Primary(), nullptr);
    // A null face is also what GlyphAtlas::Get is given when it has to draw the replacement box.
    EXPECT_EQ(font->Resolve('A').Face, nullptr);
}

TEST(FontLibraryTest, GameFontKernsPairsFromItsPositioningTable) {
    const FontFace& face = *GameFont()->Primary();
    // Kerning takes glyph indices, so the characters are mapped through the same face first. A
    // negative result draws the pair closer together.
    const auto kerning = [&](char32_t a, char32_t b) { return face.Kerning(face.GlyphIndex(a), face.GlyphIndex(b)); };
    EXPECT_LT(kerning('A', 'V'), 0);
    EXPECT_LT(kerning('T', 'o'), 0);
    EXPECT_EQ(kerning('o', 'o'), 0);
}

}  // namespace
}  // namespace engine
