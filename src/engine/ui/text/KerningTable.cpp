/*
 * Answers kerning questions straight from the raw bytes of a GPOS table. The constructor walks
 * from the feature list to the lookup list and keeps just the offsets of the pair subtables. A
 * pair not yet in the cache goes from Adjustment through Compute, which adds up the lookups, to
 * PairAdjustment, which searches one subtable. The kept offsets mean something only together with
 * `_table`, so the two must stay paired. Counts read past the end come back as 0, which leaves the
 * searches nothing to do.
 */
#include "engine/ui/text/KerningTable.h"

#include <set>

namespace engine {
namespace {

// GPOS lookup types: 2 adjusts glyph pairs, 9 wraps a lookup of another type behind a 32-bit
// offset.
constexpr std::uint16_t PairLookup = 2;
constexpr std::uint16_t ExtensionLookup = 9;

// Big-endian reads that give 0 past the end, so that a damaged table only loses its kerning.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : _bytes(bytes) {}

    std::uint16_t U16(std::uint64_t at) const {
        // `at` has 64 bits so that sums of 16-bit and 32-bit offsets from the table cannot wrap
        // round and pass this test.
        if (at + 2 > _bytes.size()) return 0;
        return static_cast<std::uint16_t>((_bytes[at] << 8) | _bytes[at + 1]);
    }
    std::int16_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::uint64_t at) const { return (std::uint32_t{U16(at)} << 16) | U16(at + 2); }
    bool Has(std::uint64_t at, std::uint64_t length) const { return at + length <= _bytes.size(); }

private:
    // A reference, so a Reader must not outlive the bytes it was made from.
    const std::vector<std::uint8_t>& _bytes;
};

// Each set bit in the low byte stands for one 16-bit field: format 0x0005 has two and takes 4
// bytes, format 0 takes none.
int ValueRecordSize(std::uint16_t format) {
    return 2 * __builtin_popcount(format & 0xFF);
}

// The x advance of a value record, the only field horizontal kerning uses.
int XAdvance(const Reader& reader, std::uint64_t record, std::uint16_t format) {
    if ((format & 0x0004) == 0) return 0;
    // Fields lie in bit order and absent ones take no room, so the x advance follows whichever
    // placements are present. Format 0x0005 has one of the two lower bits set, which puts the
    // value 2 bytes into the record.
    return reader.S16(record + 2 * __builtin_popcount(format & 0x0003));
}

// The glyph's index in a coverage table, or -1.
int CoverageIndex(const Reader& reader, std::uint64_t coverage, std::uint32_t glyph) {
    const std::uint16_t format = reader.U16(coverage);
    const std::uint16_t count = reader.U16(coverage + 2);
    int low = 0;
    // A count of 0 makes this -1, so the loop is skipped and the glyph is not covered.
    int high = count - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (format == 1) {
            const std::uint16_t value = reader.U16(coverage + 4 + 2 * middle);
            if (value == glyph) return middle;
            if (value < glyph) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        } else if (format == 2) {
            // Ranges of 6 bytes: first glyph, last glyph, index of the first. A range 10..14 that
            // starts at index 3 gives glyph 12 the index 5.
            const std::uint64_t range = coverage + 4 + 6 * middle;
            const std::uint16_t first = reader.U16(range);
            const std::uint16_t last = reader.U16(range + 2);
            if (glyph < first) {
                high = middle - 1;
            } else if (glyph > last) {
                low = middle + 1;
            } else {
                return reader.U16(range + 4) + static_cast<int>(glyph - first);
            }
        } else {
            return -1;
        }
    }
    return -1;
}

// Glyphs the table does not list belong to class 0, so there is always an answer. Format 1 is an
// array counted from a start glyph, format 2 sorted ranges searched by halves.
int GlyphClass(const Reader& reader, std::uint64_t classDef, std::uint32_t glyph) {
    const std::uint16_t format = reader.U16(classDef);
    if (format == 1) {
        const std::uint16_t start = reader.U16(classDef + 2);
        const std::uint16_t count = reader.U16(classDef + 4);
        if (glyph < start || glyph >= std::uint32_t{start} + count) return 0;
        return reader.U16(classDef + 6 + 2 * (glyph - start));
    }
    if (format == 2) {
        int low = 0;
        int high = reader.U16(classDef + 2) - 1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            const std::uint64_t range = classDef + 4 + 6 * middle;
            if (glyph < reader.U16(range)) {
                high = middle - 1;
            } else if (glyph > reader.U16(range + 2)) {
                low = middle + 1;
            } else {
                return reader.U16(range + 4);
            }
        }
    }
    return 0;
}

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> table) : _table(std::move(table)) {
    const Reader reader(_table);
    // On a short header or another major version `_lookups` stays empty, and every pair gets 0.
    if (!reader.Has(0, 10) || reader.U16(0) != 1) return;
    const std::uint64_t featureList = reader.U16(6);
    const std::uint64_t lookupList = reader.U16(8);

    std::set<std::uint16_t> lookupIndices;  // Each script's "kern" feature tends to name the same lookups.
    const std::uint16_t featureCount = reader.U16(featureList);
    for (std::uint16_t f = 0; f < featureCount; ++f) {
        const std::uint64_t record = featureList + 2 + 6 * std::uint64_t{f};
        // The tag below is read from `_table` directly, without the Reader's bounds test, so the
        // whole record has to be inside first.
        if (!reader.Has(record, 6)) break;
        if (_table[record] != 'k' || _table[record + 1] != 'e' || _table[record + 2] != 'r' ||
            _table[record + 3] != 'n')
            continue;
        const std::uint64_t feature = featureList + reader.U16(record + 4);
        const std::uint16_t count = reader.U16(feature + 2);
        // The set matters for the result as well: Compute adds lookups up, so one named by two
        // scripts would otherwise count twice.
        for (std::uint16_t i = 0; i < count; ++i) lookupIndices.insert(reader.U16(feature + 4 + 2 * std::uint64_t{i}));
    }

    const std::uint16_t lookupCount = reader.U16(lookupList);
    for (const std::uint16_t index : lookupIndices) {
        if (index >= lookupCount) continue;
        const std::uint64_t lookup = lookupList + reader.U16(lookupList + 2 + 2 * std::uint64_t{index});
        const std::uint16_t type = reader.U16(lookup);
        const std::uint16_t subtableCount = reader.U16(lookup + 4);
        std::vector<std::uint32_t> subtables;
        for (std::uint16_t s = 0; s < subtableCount; ++s) {
            std::uint64_t subtable = lookup + reader.U16(lookup + 6 + 2 * std::uint64_t{s});
            if (type == ExtensionLookup) {
                // An extension subtable gives the wrapped type at byte 2 and, at byte 4, the
                // wrapped subtable's offset from its own start.
                if (reader.U16(subtable + 2) != PairLookup) continue;
                subtable += reader.U32(subtable + 4);
            } else if (type != PairLookup) {
                continue;
            }
            // Ten bytes reach to the end of the pair set count, the fixed part of format 1.
            if (reader.Has(subtable, 10)) subtables.push_back(static_cast<std::uint32_t>(subtable));
        }
        // Lookups are kept apart because Compute stops at the first match inside one but goes on
        // to the next.
        if (!subtables.empty()) _lookups.push_back(std::move(subtables));
    }
}

int KerningTable::Adjustment(std::uint32_t left, std::uint32_t right) const {
    if (_lookups.empty()) return 0;
    // The order counts: `left` fills the upper 32 bits, so a pair and its reverse are separate
    // entries.
    const std::uint64_t key = (std::uint64_t{left} << 32) | right;
    if (const auto found = _cache.find(key); found != _cache.end()) return found->second;
    const int value = Compute(left, right);
    // A 0 is kept too, so a pair without kerning is searched only once. This writes from a const
    // method without a lock, so calls on one table must not overlap.
    _cache.emplace(key, value);
    return value;
}

int KerningTable::Compute(std::uint32_t left, std::uint32_t right) const {
    int total = 0;
    for (const std::vector<std::uint32_t>& lookup : _lookups) {
        // Within a lookup the first subtable that covers the pair decides; separate lookups add up.
        for (const std::uint32_t subtable : lookup) {
            bool applies = false;
            total += PairAdjustment(subtable, left, right, applies);
            if (applies) break;
        }
    }
    return total;
}

int KerningTable::PairAdjustment(std::uint32_t subtable, std::uint32_t left, std::uint32_t right, bool& applies) const {
    const Reader reader(_table);
    const std::uint16_t format = reader.U16(subtable);
    // Coverage lists left glyphs. The index picks the pair set in format 1; in format 2 it only
    // tells that the subtable applies.
    const int coverageIndex = CoverageIndex(reader, subtable + std::uint64_t{reader.U16(subtable + 2)}, left);
    if (coverageIndex < 0) return 0;
    const std::uint16_t format1 = reader.U16(subtable + 4);
    const std::uint16_t format2 = reader.U16(subtable + 6);
    const int recordSize = ValueRecordSize(format1) + ValueRecordSize(format2);

    if (format == 1) {
        // Glyph pairs: a sorted set of second glyphs for each covered first glyph.
        if (coverageIndex >= reader.U16(subtable + 8)) return 0;
        const std::uint64_t pairSet = subtable + std::uint64_t{reader.U16(subtable + 10 + 2 * coverageIndex)};
        int low = 0;
        int high = reader.U16(pairSet) - 1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            const std::uint64_t record = pairSet + 2 + std::uint64_t(2 + recordSize) * middle;
            const std::uint16_t second = reader.U16(record);
            if (second == right) {
                applies = true;
                // The left glyph's value follows the 2-byte second glyph. The right glyph's value
                // counts in the record size but is not used.
                return XAdvance(reader, record + 2, format1);
            }
            if (second < right) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        // `applies` is still false, so Compute tries the lookup's next subtable, which may hold
        // the pair by class.
        return 0;
    }
    if (format == 2) {
        // Class pairs: a matrix of first class by second class.
        applies = true;
        // The subtable has now decided, even when the value is 0, and later ones in the lookup are
        // not asked.
        const std::uint16_t class1Count = reader.U16(subtable + 12);
        const std::uint16_t class2Count = reader.U16(subtable + 14);
        const int class1 = GlyphClass(reader, subtable + std::uint64_t{reader.U16(subtable + 8)}, left);
        const int class2 = GlyphClass(reader, subtable + std::uint64_t{reader.U16(subtable + 10)}, right);
        if (class1 >= class1Count || class2 >= class2Count) return 0;
        // Rows are first classes. With 5 second classes and records of 4 bytes, classes 2 and 3
        // give 16 + (2 * 5 + 3) * 4 = 68.
        const std::uint64_t record =
            subtable + 16 +
            (static_cast<std::uint64_t>(class1) * class2Count + static_cast<std::uint64_t>(class2)) *
                static_cast<std::uint64_t>(recordSize);
        return XAdvance(reader, record, format1);
    }
    return 0;
}

}  // namespace engine
