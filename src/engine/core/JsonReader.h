// A read-only view of one value in a parsed JSON document that knows its path, so errors can name the field.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/JsonOptions.h"

namespace engine {

/// One enumerator, as the reader matches it.
struct EnumEntry {
    std::string_view Name;
    std::int64_t Value;
};

/// Readers are cheap values made on the stack: a child refers to its parent to build the path, and all of them refer
/// to the document, so none may outlive the reader or document it came from. Every accessor that finds the wrong kind
/// of value throws a ContentError naming the source, the path and what was expected.
class JsonReader final {
public:
    /// A root reader; `options.Source` names the file in errors.
    JsonReader(const nlohmann::json& value, const JsonReadOptions& options);

    /// False for a member that is not there.
    explicit operator bool() const { return _value != nullptr; }
    /// For codecs that want the raw value; their .cpp includes <nlohmann/json.hpp>.
    const nlohmann::json& Value() const { return *_value; }
    const JsonReadOptions& Options() const { return *_options; }
    EnumStyle Enums() const { return _options->Enums; }
    /// "Levels[3].Price"; empty at the root.
    std::string Path() const;

    bool IsNull() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    /// Integers only (12.0 is refused), within [min, max].
    std::int64_t Int(std::int64_t min, std::int64_t max) const;
    std::uint64_t UInt(std::uint64_t max) const;
    /// Integers or floating numbers; finite only.
    double Double() const;
    /// As Double, and within float range.
    float Float() const;
    const std::string& String() const;
    /// A JSON integer, or a text of decimal digits with an optional '-' (up to 4096 digits), as plain digits.
    std::string DecimalIntegerText() const;
    /// By name or number as the options say; only listed enumerators are accepted.
    std::int64_t Enum(std::span<const EnumEntry> names) const;
    /// An object key read as an enumerator, reported at this reader's path.
    std::int64_t EnumKey(std::string_view key, std::span<const EnumEntry> names) const;

    void ExpectObject() const;
    /// The element count of an array.
    std::size_t ArraySize() const;
    // A child refers to this reader, so children of a temporary one are refused.
    JsonReader Element(std::size_t index) const&;
    JsonReader Element(std::size_t index) const&& = delete;
    /// The member of that name in an object, or a reader that tests false.
    JsonReader Member(std::string_view name) const&;
    JsonReader Member(std::string_view name) const&& = delete;
    /// Every member of an object in key order.
    void ForEachMember(const std::function<void(std::string_view key, const JsonReader& member)>& visit) const&;
    void ForEachMember(const std::function<void(std::string_view key, const JsonReader& member)>& visit) const&& =
        delete;

    /// Throws "<source>: <path>: expected <what>, got <value>".
    [[noreturn]] void Fail(std::string_view expected) const;
    /// Throws "<source>: <path>: <problem>".
    [[noreturn]] void FailWith(std::string_view problem) const;

private:
    JsonReader(const nlohmann::json* value, const JsonReader* parent, std::string_view key, std::size_t index);

    const nlohmann::json* _value;
    const JsonReadOptions* _options;
    const JsonReader* _parent = nullptr;
    std::string_view _key;   // The member name, when the parent is an object.
    std::size_t _index = 0;  // The element index, when the parent is an array.
};

}  // namespace engine
