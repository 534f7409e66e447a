// Reading and writing JSON by reflection: a codec per kind of value, chosen by type, with records and enumerations
// taken from their Boost.Describe lists.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

namespace engine {

/// How one type reads and writes. Other parts of the engine add their own by specialising it:
///
///     template <> struct JsonCodec<Curve> {
///         static void Read(const JsonReader& reader, Curve& value);
///         static void Write(JsonWriter& writer, const Curve& value);
///     };
///
/// (a partial specialisation serves a family, e.g. `template <typename T> struct JsonCodec<AssetRef<T>>`). Read fills
/// `value` in place, so that whatever the JSON leaves out keeps its default, and throws through `reader` on a value
/// it cannot take. Written below: bool, integers of every width, float, double, std::string, described enums and
/// records, std::vector, std::array, std::map and std::unordered_map keyed by text, an integer or a described enum,
/// std::optional, glm vectors and quaternions, and boost::multiprecision::cpp_int.
template <typename T>
struct JsonCodec;

/// A struct or class listed with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS. It is an object whose members are
/// the described fields, bases' first, in declaration order. Unknown members are ignored on reading; an empty
/// std::optional field is left out on writing. Listed bases must be public; those not described themselves (such as
/// a component's engine base) add no members.
template <typename T>
concept DescribedRecord = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;

template <>
struct JsonCodec<bool> {
    static void Read(const JsonReader& reader, bool& value) { value = reader.Bool(); }
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
};

template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct JsonCodec<T> {
    static void Read(const JsonReader& reader, T& value) {
        if constexpr (std::is_signed_v<T>)
            value = static_cast<T>(reader.Int(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else
            value = static_cast<T>(reader.UInt(std::numeric_limits<T>::max()));
    }
    static void Write(JsonWriter& writer, T value) {
        if constexpr (std::is_signed_v<T>)
            writer.Int(value);
        else
            writer.UInt(value);
    }
};

template <>
struct JsonCodec<float> {
    static void Read(const JsonReader& reader, float& value) { value = reader.Float(); }
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
};

template <>
struct JsonCodec<double> {
    static void Read(const JsonReader& reader, double& value) { value = reader.Double(); }
    static void Write(JsonWriter& writer, double value) { writer.Double(value); }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const JsonReader& reader, std::string& value) { value = reader.String(); }
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
};

/// Decimal text, since JSON numbers lose digits past 2^53 in most readers; a plain JSON integer is accepted too.
template <>
struct JsonCodec<boost::multiprecision::cpp_int> {
    static void Read(const JsonReader& reader, boost::multiprecision::cpp_int& value) {
        value = boost::multiprecision::cpp_int(reader.DecimalIntegerText());
    }
    static void Write(JsonWriter& writer, const boost::multiprecision::cpp_int& value) { writer.String(value.str()); }
};

/// An enumeration listed with BOOST_DESCRIBE_ENUM: its name, or its number, as the options say.
template <DescribedEnum T>
struct JsonCodec<T> {
    static std::span<const EnumEntry> Names() {
        using List = boost::describe::describe_enumerators<T>;
        static const auto names = [] {
            std::array<EnumEntry, boost::mp11::mp_size<List>::value> table{};
            std::size_t i = 0;
            boost::mp11::mp_for_each<List>(
                [&](auto enumerator) { table[i++] = {enumerator.name, static_cast<std::int64_t>(enumerator.value)}; });
            return table;
        }();
        return names;
    }
    /// A value that is no listed enumerator is written as its number.
    static std::string Text(T value, EnumStyle style) {
        const auto number = static_cast<std::int64_t>(value);
        if (style == EnumStyle::Names)
            for (const EnumEntry& name : Names())
                if (name.Value == number) return std::string(name.Name);
        return std::to_string(number);
    }
    static void Read(const JsonReader& reader, T& value) { value = static_cast<T>(reader.Enum(Names())); }
    static void Write(JsonWriter& writer, T value) {
        if (writer.Enums() == EnumStyle::Names)
            for (const EnumEntry& name : Names())
                if (name.Value == static_cast<std::int64_t>(value)) return writer.String(name.Name);
        writer.Int(static_cast<std::int64_t>(value));
    }
};

namespace json_detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// Map keys: texts as they are, enumerators by name or number.
template <typename Key>
struct MapKey;

template <>
struct MapKey<std::string> {
    static std::string Read(const JsonReader&, std::string_view key) { return std::string(key); }
    static const std::string& Text(const std::string& key, EnumStyle) { return key; }
};

/// Integer keys, as JSON keys must be texts, are written in decimal: {"2": ...}.
template <typename Key>
    requires(std::integral<Key> && !std::same_as<Key, bool>)
struct MapKey<Key> {
    static Key Read(const JsonReader& member, std::string_view key) {
        Key value{};
        const char* end = key.data() + key.size();
        const auto [at, error] = std::from_chars(key.data(), end, value);
        if (error != std::errc() || at != end || key.empty())
            member.FailWith(fmt::format("the key \"{}\" is not a whole number in range", key));
        return value;
    }
    static std::string Text(Key key, EnumStyle) { return std::to_string(key); }
};

template <DescribedEnum Key>
struct MapKey<Key> {
    static Key Read(const JsonReader& member, std::string_view key) {
        return static_cast<Key>(member.EnumKey(key, JsonCodec<Key>::Names()));
    }
    static std::string Text(Key key, EnumStyle style) { return JsonCodec<Key>::Text(key, style); }
};

/// Written in key order even when unordered, so that the same contents always give the same text.
template <typename Map>
struct MapCodec {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static void Read(const JsonReader& reader, Map& value) {
        value.clear();
        reader.ForEachMember([&](std::string_view key, const JsonReader& member) {
            Mapped element{};
            JsonCodec<Mapped>::Read(member, element);
            value.insert_or_assign(MapKey<Key>::Read(member, key), std::move(element));
        });
    }
    static void Write(JsonWriter& writer, const Map& value) {
        std::vector<const typename Map::value_type*> entries;
        entries.reserve(value.size());
        for (const auto& entry : value) entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        writer.BeginObject();
        for (const auto* entry : entries) {
            writer.Key(MapKey<Key>::Text(entry->first, writer.Enums()));
            JsonCodec<Mapped>::Write(writer, entry->second);
        }
        writer.EndObject();
    }
};

}  // namespace json_detail

template <DescribedRecord T>
struct JsonCodec<T> {
    static void Read(const JsonReader& reader, T& value) {
        reader.ExpectObject();
        ReadMembers(reader, value);
    }
    static void Write(JsonWriter& writer, const T& value) {
        writer.BeginObject();
        WriteMembers(writer, value);
        writer.EndObject();
    }

    static void ReadMembers(const JsonReader& reader, T& value) {
        using namespace boost::describe;
        static_assert(boost::mp11::mp_empty<describe_bases<T, mod_protected | mod_private>>::value,
                      "a described record's bases must be public");
        boost::mp11::mp_for_each<describe_bases<T, mod_public>>([&](auto base) {
            using Base = typename decltype(base)::type;
            if constexpr (DescribedRecord<Base>) JsonCodec<Base>::ReadMembers(reader, static_cast<Base&>(value));
        });
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_protected | mod_private>>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(value.*member.pointer)>;
            if (const JsonReader field = reader.Member(member.name))
                JsonCodec<Field>::Read(field, value.*member.pointer);
        });
    }
    static void WriteMembers(JsonWriter& writer, const T& value) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_bases<T, mod_public>>([&](auto base) {
            using Base = typename decltype(base)::type;
            if constexpr (DescribedRecord<Base>) JsonCodec<Base>::WriteMembers(writer, static_cast<const Base&>(value));
        });
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_protected | mod_private>>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(value.*member.pointer)>;
            const Field& field = value.*member.pointer;
            if constexpr (json_detail::IsOptional<Field>::value)
                if (!field) return;
            writer.Key(member.name);
            JsonCodec<Field>::Write(writer, field);
        });
    }
};

template <typename T, typename Allocator>
struct JsonCodec<std::vector<T, Allocator>> {
    static void Read(const JsonReader& reader, std::vector<T, Allocator>& value) {
        const std::size_t size = reader.ArraySize();
        value.clear();
        value.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            T element{};
            JsonCodec<T>::Read(reader.Element(i), element);
            value.push_back(std::move(element));
        }
    }
    static void Write(JsonWriter& writer, const std::vector<T, Allocator>& value) {
        writer.BeginArray();
        for (const auto& element : value) JsonCodec<T>::Write(writer, element);
        writer.EndArray();
    }
};

/// Exactly N elements.
template <typename T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    static void Read(const JsonReader& reader, std::array<T, N>& value) {
        if (!reader.IsArray() || reader.ArraySize() != N) reader.Fail(fmt::format("an array of {} elements", N));
        for (std::size_t i = 0; i < N; ++i) JsonCodec<T>::Read(reader.Element(i), value[i]);
    }
    static void Write(JsonWriter& writer, const std::array<T, N>& value) {
        writer.BeginArray();
        for (const T& element : value) JsonCodec<T>::Write(writer, element);
        writer.EndArray();
    }
};

template <typename Key, typename T, typename Compare, typename Allocator>
struct JsonCodec<std::map<Key, T, Compare, Allocator>> : json_detail::MapCodec<std::map<Key, T, Compare, Allocator>> {};

template <typename Key, typename T, typename Hash, typename Equal, typename Allocator>
struct JsonCodec<std::unordered_map<Key, T, Hash, Equal, Allocator>>
    : json_detail::MapCodec<std::unordered_map<Key, T, Hash, Equal, Allocator>> {};

/// null when empty. Reading into an empty one starts from T's defaults.
template <typename T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonReader& reader, std::optional<T>& value) {
        if (reader.IsNull()) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        JsonCodec<T>::Read(reader, *value);
    }
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        if (value)
            JsonCodec<T>::Write(writer, *value);
        else
            writer.Null();
    }
};

/// Written as [x, y, z]; read from that or from {"x": .., "y": .., "z": ..}, where a missing axis keeps its value.
template <glm::length_t L, typename T, glm::qualifier Q>
struct JsonCodec<glm::vec<L, T, Q>> {
    static void Read(const JsonReader& reader, glm::vec<L, T, Q>& value) {
        constexpr const char* axes[] = {"x", "y", "z", "w"};
        if (reader.IsObject()) {
            for (glm::length_t i = 0; i < L; ++i)
                if (const JsonReader axis = reader.Member(axes[i])) JsonCodec<T>::Read(axis, value[i]);
            return;
        }
        if (!reader.IsArray() || reader.ArraySize() != static_cast<std::size_t>(L)) {
            constexpr const char* names[] = {"", "x", "x, y", "x, y, z", "x, y, z, w"};
            reader.Fail(fmt::format("an array of {} numbers or an object with {}", L, names[L]));
        }
        for (glm::length_t i = 0; i < L; ++i) JsonCodec<T>::Read(reader.Element(static_cast<std::size_t>(i)), value[i]);
    }
    static void Write(JsonWriter& writer, const glm::vec<L, T, Q>& value) {
        writer.BeginArray();
        for (glm::length_t i = 0; i < L; ++i) JsonCodec<T>::Write(writer, value[i]);
        writer.EndArray();
    }
};

/// Written as [x, y, z, w]; read from that or from {"x", "y", "z", "w"}.
template <typename T, glm::qualifier Q>
struct JsonCodec<glm::qua<T, Q>> {
    static void Read(const JsonReader& reader, glm::qua<T, Q>& value) {
        glm::vec<4, T, Q> parts(value.x, value.y, value.z, value.w);
        JsonCodec<glm::vec<4, T, Q>>::Read(reader, parts);
        value = glm::qua<T, Q>(parts.w, parts.x, parts.y, parts.z);
    }
    static void Write(JsonWriter& writer, const glm::qua<T, Q>& value) {
        JsonCodec<glm::vec<4, T, Q>>::Write(writer, glm::vec<4, T, Q>(value.x, value.y, value.z, value.w));
    }
};

}  // namespace engine
