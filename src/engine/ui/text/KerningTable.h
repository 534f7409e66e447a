// Pair kerning read from a font's OpenType positioning table, which FreeType itself does not apply.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

/// The pair adjustments of the table's "kern" feature, in every script: class and glyph pairs, also inside extension
/// lookups. A damaged or missing table gives no kerning, never a read out of bounds. Answers are cached per pair.
class KerningTable final {
public:
    KerningTable() = default;
    /// `table` is the raw "GPOS" table of one font; empty when the font has none.
    explicit KerningTable(std::vector<std::uint8_t> table);

    bool Empty() const { return _lookups.empty(); }
    /// In font units: what to add to the advance of `left` when `right` follows it (negative pulls them together).
    int Adjustment(std::uint32_t left, std::uint32_t right) const;

private:
    int Compute(std::uint32_t left, std::uint32_t right) const;
    // 0 when the subtable does not cover `left`; sets `applies` when it does.
    int PairAdjustment(std::uint32_t subtable, std::uint32_t left, std::uint32_t right, bool& applies) const;

    std::vector<std::uint8_t> _table;
    std::vector<std::vector<std::uint32_t>> _lookups;  // Each lookup's pair subtables, as offsets into `_table`.
    mutable std::unordered_map<std::uint64_t, int> _cache;
};

}  // namespace engine
