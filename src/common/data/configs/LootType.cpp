/*
 * Converts loot flags to and from JSON through one table of names, built on first use from the
 * enum's description. Reading ORs names or numbers into one mask; writing splits the mask back
 * into names.
 */
#include "common/data/configs/LootType.h"

namespace engine {

namespace {

// A new flag must be added here too, or its number is refused.
constexpr std::int32_t AllFlags = 1 | 2 | 4 | 8 | 16 | 32;

const std::array<EnumEntry, 7>& Names() {
    static const std::array<EnumEntry, 7> names = [] {
        std::array<EnumEntry, 7> table{};
        std::size_t i = 0;
        // The array's size must grow with the enum, since this loop writes one entry per
        // enumerator without a bounds check.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<common::LootType>>(
            [&](auto enumerator) { table[i++] = {enumerator.name, std::int64_t(enumerator.value)}; });
        return table;
    }();
    return names;
}

std::int32_t ReadOne(const JsonReader& reader) {
    if (reader.IsString()) return std::int32_t(reader.Enum(Names()));
    const auto number = std::int32_t(reader.Int(0, AllFlags));
    if ((number & ~AllFlags) != 0) reader.Fail("loot flags");
    return number;
}

}  // namespace

void JsonCodec<common::LootType>::Read(const JsonReader& reader, common::LootType& value) {
    std::int32_t flags = 0;
    if (reader.IsArray()) {
        // An empty list leaves 0, Unknown; ["Resource", 8] gives 1 | 8 = 9.
        for (std::size_t i = 0; i < reader.ArraySize(); ++i) flags |= ReadOne(reader.Element(i));
    } else {
        flags = ReadOne(reader);
    }
    value = common::LootType(flags);
}

void JsonCodec<common::LootType>::Write(JsonWriter& writer, common::LootType value) {
    writer.BeginArray();
    // Unknown is skipped, so it is written as an empty list, which reads back as 0.
    for (const EnumEntry& entry : Names())
        if (entry.Value != 0 && common::HasFlag(value, common::LootType(entry.Value))) writer.String(entry.Name);
    writer.EndArray();
}

}  // namespace engine
