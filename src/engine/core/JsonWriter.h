// Writes JSON text with a layout that never changes between runs, so that saved files compare byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonOptions.h"

namespace engine {

/// Values go in the order they are given; objects take a Key before each value. Floats are written as the shortest
/// text that reads back the same (see FloatText). Compact by default: no spaces, no line breaks. Misuse, such as a
/// value in an object without a key, throws std::logic_error; a NaN or infinity throws std::invalid_argument naming
/// the field, since JSON has no text for them.
class JsonWriter final {
public:
    explicit JsonWriter(const JsonWriteOptions& options = {});

    EnumStyle Enums() const { return _options.Enums; }

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    /// Bytes that are not UTF-8 are written as U+FFFD.
    void String(std::string_view value);
    /// Text that is already JSON, inserted as one value.
    void Raw(std::string_view json);

    /// The text so far; complete once every object and array has ended.
    const std::string& Text() const { return _text; }
    std::string Take() { return std::move(_text); }

private:
    struct Level {
        bool Object;
        std::size_t Count = 0;
        bool HasKey = false;
        std::string Key{};  // The last key, for errors.
    };

    void BeforeValue();
    void End(bool object);
    void NewLine(std::size_t depth);
    void Quote(std::string_view text);
    [[noreturn]] void FailNotFinite() const;

    JsonWriteOptions _options;
    std::string _text;
    std::vector<Level> _levels;
};

}  // namespace engine
