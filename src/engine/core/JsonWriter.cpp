/*
 * Builds the JSON text in one growing string, while a stack of open levels records what may come
 * next. Each value writer passes through BeforeValue, which checks the order of calls and writes
 * the separator due in an array; in an object that is done by Key. The Begin methods push a level
 * and End pops it. A call out of order throws before any text is appended.
 */
#include "engine/core/JsonWriter.h"

#include <fmt/format.h>

#include <iterator>
#include <stdexcept>

#include "engine/core/FloatText.h"

namespace engine {
namespace {

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not well formed.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs at least one byte; Quote calls this only while text is left.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 or 0xF0 a smaller second byte would be an overlong form; after 0xF4 a larger
        // one would pass U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // No surrogates.
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else
        return 0;
    // Must come before the reads below, since a sequence may be cut off by the end of the text.
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

}  // namespace

JsonWriter::JsonWriter(const JsonWriteOptions& options) : _options(options) {}

void JsonWriter::NewLine(std::size_t depth) {
    if (_options.Indent <= 0) return;
    _text += '\n';
    _text.append(depth * static_cast<std::size_t>(_options.Indent), ' ');
}

void JsonWriter::BeforeValue() {
    if (_levels.empty()) {
        if (!_text.empty()) throw std::logic_error("JsonWriter: a second value at the top level");
        return;
    }
    Level& level = _levels.back();
    if (level.Object) {
        if (!level.HasKey) throw std::logic_error("JsonWriter: a value in an object needs a key first");
        // The key is used up here. Its comma and line break were already written by Key, so
        // nothing is added.
        level.HasKey = false;
        return;
    }
    // Counted before the element is written, so while a nested element is open its index is Count
    // - 1.
    if (level.Count++ > 0) _text += ',';
    NewLine(_levels.size());
}

void JsonWriter::Key(std::string_view key) {
    if (_levels.empty() || !_levels.back().Object) throw std::logic_error("JsonWriter: a key outside an object");
    Level& level = _levels.back();
    if (level.HasKey) throw std::logic_error("JsonWriter: two keys in a row");
    if (level.Count++ > 0) _text += ',';
    NewLine(_levels.size());
    Quote(key);
    _text += _options.Indent > 0 ? ": " : ":";
    level.HasKey = true;
    level.Key = key;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    _text += '{';
    _levels.push_back({.Object = true});
}

void JsonWriter::BeginArray() {
    BeforeValue();
    _text += '[';
    _levels.push_back({.Object = false});
}

void JsonWriter::EndObject() {
    End(true);
}
void JsonWriter::EndArray() {
    End(false);
}

void JsonWriter::End(bool object) {
    // A key still waiting for its value also blocks the end of an object.
    if (_levels.empty() || _levels.back().Object != object || _levels.back().HasKey)
        throw std::logic_error(object ? "JsonWriter: EndObject without a matching object"
                                      : "JsonWriter: EndArray without a matching array");
    // Read before the level is popped. An empty container skips the line break and stays "{}" or
    // "[]" even with indentation.
    const bool empty = _levels.back().Count == 0;
    _levels.pop_back();
    // After the pop the depth is that of the container itself, so the bracket lines up with the
    // line that opened it.
    if (!empty) NewLine(_levels.size());
    _text += object ? '}' : ']';
}

void JsonWriter::Null() {
    BeforeValue();
    _text += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _text += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    fmt::format_to(std::back_inserter(_text), "{}", value);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    fmt::format_to(std::back_inserter(_text), "{}", value);
}

void JsonWriter::Float(float value) {
    const std::string text = FloatText(value);
    // Checked before BeforeValue, which would raise the element count that FailNotFinite uses for
    // the index.
    if (text.empty()) FailNotFinite();
    BeforeValue();
    _text += text;
}

void JsonWriter::Double(double value) {
    const std::string text = DoubleText(value);
    if (text.empty()) FailNotFinite();
    BeforeValue();
    _text += text;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    Quote(value);
}

// The text is neither checked nor indented again; the caller must pass exactly one well-formed
// value.
void JsonWriter::Raw(std::string_view json) {
    BeforeValue();
    _text += json;
}

void JsonWriter::Quote(std::string_view text) {
    _text += '"';
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t length = Utf8Length(text);
        // Only one byte is skipped, so reading resumes at the very next one: a three-byte sequence
        // missing its last byte gives two replacement characters.
        if (length == 0) {
            _text += "\xEF\xBF\xBD";
            text.remove_prefix(1);
            continue;
        }
        if (length > 1) {
            _text += text.substr(0, length);
        } else if (c == '"' || c == '\\') {
            _text += '\\';
            _text += c;
        } else if (c == '\n') {
            _text += "\\n";
        } else if (c == '\t') {
            _text += "\\t";
        } else if (c == '\r') {
            _text += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            fmt::format_to(std::back_inserter(_text), "\\u{:04x}", static_cast<unsigned>(c));
        } else {
            _text += c;
        }
        text.remove_prefix(length);
    }
    _text += '"';
}

// Builds the path from the outermost level inwards: a NaN as second element of the first array
// inside "a" is reported as "a[0][1]".
void JsonWriter::FailNotFinite() const {
    // Enclosing arrays have counted the element being written; the innermost one has not yet.
    std::string path;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        const Level& level = _levels[i];
        if (level.Object)
            path += path.empty() ? level.Key : "." + level.Key;
        else
            path += fmt::format("[{}]", i + 1 < _levels.size() ? level.Count - 1 : level.Count);
    }
    throw std::invalid_argument(fmt::format("{}: NaN or infinity has no JSON text", path.empty() ? "(top)" : path));
}

}  // namespace engine
