/*
 * Checks and converts single JSON values, and builds the error text when one does not fit. A root
 * reader points at a value and its options; Element, Member and ForEachMember make children that
 * point back to their parent. Accessors test the stored kind and range before converting, and a
 * mismatch goes through Fail to FailWith, which walks the parent chain for the path and throws.
 * The path is put together only then, so successful reads build no path strings.
 */
#include "engine/core/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"

namespace engine {
namespace {

// Marks a reader that is no array element, either the root or an object member; Path tests for it.
constexpr std::size_t NoIndex = std::numeric_limits<std::size_t>::max();
constexpr std::size_t MaxDecimalDigits = 4096;

// Decides between .key and ["key"] in a path. The cast matters because isalnum is undefined for
// negative char values, which UTF-8 bytes can be.
bool IsPlainKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Scalars as written, long ones cut; containers by kind, as they may be huge.
std::string Describe(const nlohmann::json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    // The replace handler keeps invalid UTF-8 from making dump throw while an error message is
    // being built.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    constexpr std::size_t limit = 60;
    if (text.size() > limit) text = text.substr(0, limit) + "...";
    return text;
}

std::string EnumChoices(std::span<const EnumEntry> names) {
    std::string text;
    for (const EnumEntry& name : names) {
        if (!text.empty()) text += ", ";
        text += name.Name;
    }
    return text.empty() ? "(none)" : text;
}

const EnumEntry* FindName(std::span<const EnumEntry> names, std::string_view text) {
    for (const EnumEntry& name : names)
        if (name.Name == text) return &name;
    return nullptr;
}

// The first match wins when several enumerators share a number.
const EnumEntry* FindValue(std::span<const EnumEntry> names, std::int64_t value) {
    for (const EnumEntry& name : names)
        if (name.Value == value) return &name;
    return nullptr;
}

// The sign is dropped before counting, so it does not use up one of the 4096 digits, and a lone
// "-" is refused as empty.
bool IsDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.size() > MaxDecimalDigits) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Keeps the addresses of both arguments, so neither may be a temporary that dies before the
// reader.
JsonReader::JsonReader(const nlohmann::json& value, const JsonReadOptions& options)
    : _value(&value), _options(&options), _index(NoIndex) {}

JsonReader::JsonReader(const nlohmann::json* value, const JsonReader* parent, std::string_view key, std::size_t index)
    : _value(value), _options(parent->_options), _parent(parent), _key(key), _index(index) {}

// Recurses to the root, then appends one step per level: "", "Levels", "Levels[3]",
// "Levels[3].Price". A key such as "top speed" is quoted as JSON instead, giving Levels[3]["top
// speed"].
std::string JsonReader::Path() const {
    if (!_parent) return {};
    std::string path = _parent->Path();
    if (_index != NoIndex) return fmt::format("{}[{}]", path, _index);
    if (IsPlainKey(_key)) return path.empty() ? std::string(_key) : fmt::format("{}.{}", path, _key);
    return fmt::format("{}[{}]", path,
                       nlohmann::json(_key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool JsonReader::IsNull() const {
    return _value->is_null();
}
bool JsonReader::IsString() const {
    return _value->is_string();
}
bool JsonReader::IsArray() const {
    return _value->is_array();
}
bool JsonReader::IsObject() const {
    return _value->is_object();
}

bool JsonReader::Bool() const {
    if (!_value->is_boolean()) Fail("true or false");
    return _value->get<bool>();
}

std::int64_t JsonReader::Int(std::int64_t min, std::int64_t max) const {
    const auto expected = [&] { return fmt::format("an integer from {} to {}", min, max); };
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<std::uint64_t>();
        // Checked before the cast to signed. A negative max would turn into a huge unsigned number
        // and let everything through, hence the separate test. For an 8-bit signed field max is
        // 127, so 200 fails here.
        if (max < 0 || value > static_cast<std::uint64_t>(max)) Fail(expected());
        return static_cast<std::int64_t>(value);
    }
    // Parsed non-negative integers were handled above, so negative ones get past this line, while
    // 12.0 is stored as floating and fails.
    if (!_value->is_number_integer()) Fail(expected());
    const auto value = _value->get<std::int64_t>();
    if (value < min || value > max) Fail(expected());
    return value;
}

std::uint64_t JsonReader::UInt(std::uint64_t max) const {
    if (!_value->is_number_unsigned()) Fail(fmt::format("an integer from 0 to {}", max));
    const auto value = _value->get<std::uint64_t>();
    if (value > max) Fail(fmt::format("an integer from 0 to {}", max));
    return value;
}

double JsonReader::Double() const {
    if (!_value->is_number()) Fail("a number");
    const auto value = _value->get<double>();
    if (!std::isfinite(value)) Fail("a finite number");
    return value;
}

float JsonReader::Float() const {
    const double value = Double();
    const auto narrow = static_cast<float>(value);
    // 1e39 is a finite double but narrows to infinity, as float ends near 3.4e38. Values too small
    // for float become 0 and pass.
    if (!std::isfinite(narrow)) Fail("a number within float range");
    return narrow;
}

// The reference points into the document and lives no longer than it does.
const std::string& JsonReader::String() const {
    if (!_value->is_string()) Fail("a text");
    return _value->get_ref<const std::string&>();
}

std::string JsonReader::DecimalIntegerText() const {
    // Must come before the signed test, which is also true for unsigned values:
    // 18446744073709551615 read as int64 would come out as -1. Integers too large for 64 bits are
    // stored as floating by nlohmann, so they are accepted only as text.
    if (_value->is_number_unsigned()) return std::to_string(_value->get<std::uint64_t>());
    if (_value->is_number_integer()) return std::to_string(_value->get<std::int64_t>());
    if (!_value->is_string() || !IsDecimalInteger(_value->get_ref<const std::string&>()))
        Fail("a decimal integer text");
    return _value->get<std::string>();
}

std::int64_t JsonReader::Enum(std::span<const EnumEntry> names) const {
    const bool byName = _options->Enums == EnumStyle::Names;
    const auto expected = [&] {
        return byName ? fmt::format("one of {} (or its number)", EnumChoices(names))
                      : fmt::format("the number of one of {}", EnumChoices(names));
    };
    // A text that matches no name fails at once; unlike in EnumKey, "2" in quotes is not tried as
    // a number.
    if (byName && _value->is_string()) {
        if (const EnumEntry* found = FindName(names, _value->get_ref<const std::string&>())) return found->Value;
        Fail(expected());
    }
    // Unsigned values above the int64 maximum are kept out, since converting them would wrap to a
    // negative number that might match an enumerator.
    const bool fits = _value->is_number_integer() &&
                      (!_value->is_number_unsigned() ||
                       _value->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max()));
    if (fits)
        if (const EnumEntry* found = FindValue(names, _value->get<std::int64_t>())) return found->Value;
    Fail(expected());
}

std::int64_t JsonReader::EnumKey(std::string_view key, std::span<const EnumEntry> names) const {
    const bool byName = _options->Enums == EnumStyle::Names;
    if (byName)
        if (const EnumEntry* found = FindName(names, key)) return found->Value;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key has to be consumed, so "2x" is refused, and an empty key fails in from_chars.
    if (error == std::errc() && end == key.data() + key.size())
        if (const EnumEntry* found = FindValue(names, number)) return found->Value;
    // FailWith rather than Fail, because the key is at fault and Fail would describe the member's
    // value.
    FailWith(fmt::format("expected a key {} {}, got \"{}\"", byName ? "naming one of" : "numbering one of",
                         EnumChoices(names), key));
}

void JsonReader::ExpectObject() const {
    if (!_value->is_object()) Fail("an object");
}

std::size_t JsonReader::ArraySize() const {
    if (!_value->is_array()) Fail("an array");
    return _value->size();
}

// An index past the end throws nlohmann's own exception, not a ContentError, so callers keep below
// ArraySize.
JsonReader JsonReader::Element(std::size_t index) const& {
    return {&_value->at(index), this, {}, index};
}

JsonReader JsonReader::Member(std::string_view name) const& {
    ExpectObject();
    const auto found = _value->find(name);
    // The absent reader still has a path, so FailWith works on it, but the accessors and Fail
    // would dereference null: test it first. Its key is a view of the caller's name, while a found
    // member uses the key stored in the document.
    if (found == _value->end()) return {nullptr, this, name, NoIndex};
    return {&*found, this, found.key(), NoIndex};
}

void JsonReader::ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const& {
    ExpectObject();
    for (auto member = _value->begin(); member != _value->end(); ++member) {
        const std::string& key = member.key();
        // The member reader is a temporary that ends with the call, so visit must not keep it or
        // any child made from it.
        visit(key, JsonReader(&*member, this, key, NoIndex));
    }
}

void JsonReader::Fail(std::string_view expected) const {
    FailWith(fmt::format("expected {}, got {}", expected, Describe(*_value)));
}

void JsonReader::FailWith(std::string_view problem) const {
    throw ContentError(_options->Source, Path(), std::string(problem));
}

}  // namespace engine
