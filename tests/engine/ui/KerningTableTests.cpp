#include "engine/ui/text/KerningTable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void Put16(std::vector<std::uint8_t>& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// A positioning table with one "kern" feature over one glyph-pair subtable: glyph 5 followed by 7 gives -50, by
// 9 gives -20.
std::vector<std::uint8_t> PairTable() {
    std::vector<std::uint8_t> t;
    Put16(t, 1), Put16(t, 0), Put16(t, 0), Put16(t, 10), Put16(t, 24);  // Version, scripts, features, lookups.
    Put16(t, 1), t.insert(t.end(), {'k', 'e', 'r', 'n'}), Put16(t, 8);  // Feature list at 10.
    Put16(t, 0), Put16(t, 1), Put16(t, 0);                              // The feature: lookup 0.
    Put16(t, 1), Put16(t, 4);                                           // Lookup list at 24.
    Put16(t, 2), Put16(t, 0), Put16(t, 1), Put16(t, 8);                 // Lookup at 28: pairs, one subtable.
    Put16(t, 1), Put16(t, 12), Put16(t, 0x0004), Put16(t, 0), Put16(t, 1), Put16(t, 18);  // Subtable at 36.
    Put16(t, 1), Put16(t, 1), Put16(t, 5);                                                // Coverage: glyph 5.
    Put16(t, 2), Put16(t, 7), Put16(t, -50), Put16(t, 9), Put16(t, -20);                  // Pair set.
    return t;
}

TEST(KerningTableTest, ReadsGlyphPairs) {
    const KerningTable table(PairTable());
    ASSERT_FALSE(table.Empty());
    EXPECT_EQ(table.Adjustment(5, 7), -50);
    EXPECT_EQ(table.Adjustment(5, 9), -20);
    EXPECT_EQ(table.Adjustment(5, 8), 0);
    EXPECT_EQ(table.Adjustment(7, 5), 0);
}

TEST(KerningTableTest, ACutOrDamagedTableNeverReadsOutOfBounds) {
    const std::vector<std::uint8_t> whole = PairTable();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const KerningTable cut(std::vector<std::uint8_t>(whole.begin(), whole.begin() + length));
        for (std::uint32_t left : {5u, 7u}) (void)cut.Adjustment(left, 7);
    }
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::vector<std::uint8_t> damaged = whole;
        damaged[i] = 0xFF;
        const KerningTable table(std::move(damaged));
        (void)table.Adjustment(5, 7);
    }
    EXPECT_EQ(KerningTable(std::vector<std::uint8_t>(whole.begin(), whole.end() - 4)).Adjustment(5, 9), 0);
}

}  // namespace
}  // namespace engine
