// The JSON form of the save files: described records written compactly in declaration order, and read back leniently
// enough that an old or hand-edited file still loads. docs/save-format.md states the rules field by field.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cctype>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/JsonDocument.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"

namespace common {

/// Writing: one object with no spaces; every described field by its exact name, bases' first, in declaration order,
/// also when 0, false or empty; enumerations as their number; floats as the shortest text that reads back the same,
/// always with a point or an exponent (3 is "3.0"); an empty `std::optional` as null; UTF-8 without a byte-order mark.
///
/// Reading: a member that is missing keeps the record's default, one the record does not know is ignored, and a name
/// is matched exactly first and otherwise without regard to ASCII letter case. A list that is missing or null reads
/// as empty, and a null entry in a list of records is dropped; both are noted in `ReadNotes::FilledIn`. Any other
/// value of the wrong kind throws engine::ContentError naming the field, as do malformed text and nesting deeper than
/// MaxDepth. Enumerations take any 32-bit number, named or not, so that a category added later survives a round trip.
class SaveJson final {
public:
    /// A save file is at most five levels deep; anything far deeper is damage.
    static constexpr int MaxDepth = 32;

    struct ReadNotes {
        /// Paths such as "Projects[0].DetailProgresses" of what was read as empty or dropped.
        std::vector<std::string> FilledIn;
    };

    template <typename T>
    static std::string Write(const T& value) {
        engine::JsonWriter writer(engine::JsonWriteOptions{engine::EnumStyle::Numbers, 0});
        WriteValue(writer, value);
        return writer.Take();
    }

    /// Empty for the text `null`. `source` names the file in errors.
    template <typename T>
    static std::optional<T> Read(std::string_view text, std::string_view source, ReadNotes& notes) {
        engine::JsonReadOptions options;
        options.Source = std::string(source);
        options.Enums = engine::EnumStyle::Numbers;
        options.MaxDepth = MaxDepth;
        const engine::JsonDocument document = engine::JsonDocument::Parse(text, std::move(options));
        const engine::JsonReader root = document.Root();
        if (root.IsNull()) return std::nullopt;
        std::optional<T> value(std::in_place);
        ReadValue(root, *value, notes);
        return value;
    }

    template <typename T>
    static void WriteValue(engine::JsonWriter& writer, const T& value) {
        if constexpr (std::same_as<T, bool>) {
            writer.Bool(value);
        } else if constexpr (std::is_enum_v<T>) {
            writer.Int(static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
        } else if constexpr (std::signed_integral<T>) {
            writer.Int(value);
        } else if constexpr (std::unsigned_integral<T>) {
            writer.UInt(value);
        } else if constexpr (std::same_as<T, float>) {
            writer.Float(value);
        } else if constexpr (std::same_as<T, double>) {
            writer.Double(value);
        } else if constexpr (std::same_as<T, std::string>) {
            writer.String(value);
        } else if constexpr (IsOptional<T>::value) {
            if (value)
                WriteValue(writer, *value);
            else
                writer.Null();
        } else if constexpr (IsVector<T>::value) {
            writer.BeginArray();
            for (const auto& element : value) WriteValue(writer, element);
            writer.EndArray();
        } else {
            static_assert(IsRecord<T>, "a saved type must be a scalar, a text, an optional, a vector or a record");
            writer.BeginObject();
            WriteMembers(writer, value);
            writer.EndObject();
        }
    }

    template <typename T>
    static void ReadValue(const engine::JsonReader& reader, T& value, ReadNotes& notes) {
        if constexpr (std::same_as<T, bool>) {
            value = reader.Bool();
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(
                reader.Int(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        } else if constexpr (std::signed_integral<T>) {
            value = static_cast<T>(reader.Int(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::unsigned_integral<T>) {
            value = static_cast<T>(reader.UInt(std::numeric_limits<T>::max()));
        } else if constexpr (std::same_as<T, float>) {
            value = reader.Float();
        } else if constexpr (std::same_as<T, double>) {
            value = reader.Double();
        } else if constexpr (std::same_as<T, std::string>) {
            // A text that was never set is written as null by other tools; it reads as empty.
            if (reader.IsNull())
                value.clear();
            else
                value = reader.String();
        } else if constexpr (IsOptional<T>::value) {
            if (reader.IsNull()) {
                value.reset();
                return;
            }
            if (!value) value.emplace();
            ReadValue(reader, *value, notes);
        } else if constexpr (IsVector<T>::value) {
            using Element = typename T::value_type;
            value.clear();
            if (reader.IsNull()) {
                notes.FilledIn.push_back(reader.Path());
                return;
            }
            const std::size_t size = reader.ArraySize();
            for (std::size_t i = 0; i < size; ++i) {
                const engine::JsonReader item = reader.Element(i);
                if constexpr (IsRecord<Element>) {
                    if (item.IsNull()) {
                        notes.FilledIn.push_back(item.Path());
                        continue;
                    }
                }
                Element element{};
                ReadValue(item, element, notes);
                value.push_back(std::move(element));
            }
        } else {
            static_assert(IsRecord<T>, "a saved type must be a scalar, a text, an optional, a vector or a record");
            reader.ExpectObject();
            ReadMembers(reader, value, notes);
        }
    }

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    template <typename T>
    static constexpr bool IsRecord = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;

    static constexpr auto AllMembers =
        boost::describe::mod_public | boost::describe::mod_protected | boost::describe::mod_private;

    template <typename T>
    static void WriteMembers(engine::JsonWriter& writer, const T& value) {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>([&](auto base) {
            using Base = typename decltype(base)::type;
            if constexpr (IsRecord<Base>) WriteMembers(writer, static_cast<const Base&>(value));
        });
        boost::mp11::mp_for_each<boost::describe::describe_members<T, AllMembers>>([&](auto member) {
            writer.Key(member.name);
            WriteValue(writer, value.*member.pointer);
        });
    }

    template <typename T>
    static void ReadMembers(const engine::JsonReader& reader, T& value, ReadNotes& notes) {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>([&](auto base) {
            using Base = typename decltype(base)::type;
            if constexpr (IsRecord<Base>) ReadMembers(reader, static_cast<Base&>(value), notes);
        });
        boost::mp11::mp_for_each<boost::describe::describe_members<T, AllMembers>>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(value.*member.pointer)>;
            std::string_view name = member.name;
            std::string folded;  // The file's own spelling, when only the letter case differs.
            if (!reader.Member(name)) {
                folded = FindIgnoringCase(reader, name);
                if (!folded.empty()) name = folded;
            }
            if (const engine::JsonReader field = reader.Member(name)) {
                ReadValue(field, value.*member.pointer, notes);
            } else if constexpr (IsVector<Field>::value) {
                notes.FilledIn.push_back(ChildPath(reader, member.name));
            }
        });
    }

    /// The first member whose name equals `name` in ASCII letters of either case; empty when none does.
    static std::string FindIgnoringCase(const engine::JsonReader& reader, std::string_view name) {
        std::string found;
        reader.ForEachMember([&](std::string_view key, const engine::JsonReader&) {
            if (found.empty() && key.size() == name.size() && EqualIgnoringCase(key, name)) found = key;
        });
        return found;
    }
    static bool EqualIgnoringCase(std::string_view a, std::string_view b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
    static std::string ChildPath(const engine::JsonReader& reader, std::string_view name) {
        std::string path = reader.Path();
        if (!path.empty()) path += '.';
        path += name;
        return path;
    }
};

}  // namespace common
