// What a loot pack holds, as flags: each set flag says that one of the pack's lists is rolled.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "engine/core/JsonCodec.h"

namespace common {

/// Compensation marks the pack granted when a detail entry of the box missed; it is not rolled with the others.
enum class LootType : std::int32_t {
    Unknown = 0,
    Resource = 1,
    Detail = 2,
    Sector = 4,
    Stat = 8,
    Compensation = 16,
    Customizable = 32
};
BOOST_DESCRIBE_ENUM(LootType, Unknown, Resource, Detail, Sector, Stat, Compensation, Customizable)

constexpr LootType operator|(LootType a, LootType b) {
    return LootType(std::int32_t(a) | std::int32_t(b));
}
constexpr LootType operator&(LootType a, LootType b) {
    return LootType(std::int32_t(a) & std::int32_t(b));
}
/// Whether every bit of `flag` is set in `value`; false for Unknown.
constexpr bool HasFlag(LootType value, LootType flag) {
    return flag != LootType::Unknown && (value & flag) == flag;
}

}  // namespace common

namespace engine {

/// Content writes the flags as a list of names, ["Resource", "Stat"]; a single name or the number is read too.
/// Unknown bits are refused.
template <>
struct JsonCodec<common::LootType> {
    static void Read(const JsonReader& reader, common::LootType& value);
    static void Write(JsonWriter& writer, common::LootType value);
};

}  // namespace engine
