/*
 * Runs DecodeUtf8 over a table of byte strings, well formed and broken, and compares the code
 * points that come out with those expected. The decoder is called again and again with one running
 * offset until the text is used up, and each call must move that offset forward without passing
 * the end.
 */
#include "engine/ui/text/Utf8.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Decodes from a heap block of exactly the text's size, so that any read past the end is caught by the sanitizer.
std::u32string DecodeAll(std::string_view bytes) {
    const auto block = std::make_unique<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.get());
    const std::string_view text(block.get(), bytes.size());
    std::u32string out;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t before = offset;
        // The decoder advances offset itself. For "ok\xC3" it goes 0, 1, 2, 3, and the last step
        // yields U+FFFD.
        out += DecodeUtf8(text, offset);
        EXPECT_GT(offset, before);
        EXPECT_LE(offset, text.size());
    }
    return out;
}

TEST(Utf8Test, DecodesEveryLengthAndReplacesWhatIsNotUtf8) {
    const struct {
        const char* Name;
        // Held with its length, since a plain literal would end at the NUL in the last row.
        std::string Bytes;
        std::u32string Expected;
    } cases[] = {
        {"ascii", "Az09", U"Az09"},
        {"two bytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"three bytes",
         "\xE3\x80\x90"
         "5\xE2\x82\xAC",
         U"\u30105\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"lone continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"bytes never used", "\xFF\xFE", U"\uFFFD\uFFFD"},
        {"cut two-byte at end", "ok\xC3", U"ok\uFFFD"},
        {"cut three-byte at end", "ok\xE2\x82", U"ok\uFFFD"},
        {"cut four-byte at end", "\xF0\x9F\x98", U"\uFFFD"},
        {"cut by an ascii byte, which is read again",
         "\xE2\x82"
         "A",
         U"\uFFFDA"},
        {"cut by a new lead byte", "\xE2\xC3\xA9", U"\uFFFD\u00E9"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"nul inside", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    // The count of U+FFFD matters too: C0 AF gives two, E0 80 AF only one.
    for (const auto& c : cases) EXPECT_EQ(DecodeAll(c.Bytes), c.Expected) << c.Name;
}

}  // namespace
}  // namespace engine
