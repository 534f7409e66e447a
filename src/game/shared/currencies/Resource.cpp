/*
 * Holds one balance with its predecessor and a change stamp, and mirrors the three into the
 * preferences store as text. Construction loads and then saves; after that each ChangeCountValue
 * saves before it tells subscribers. Stored balances go through ParseStoredAmount, which accepts
 * many spellings of a whole number and returns nothing for the rest, so a damaged entry becomes a
 * logged fallback instead of an error.
 */
#include "game/shared/currencies/Resource.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "game/shared/currencies/ResourceConstants.h"

namespace game::shared {

using boost::multiprecision::cpp_int;

namespace {

/// More digits than any balance the game can reach: such a text is damage, not money.
constexpr std::size_t MaxDigits = 200;

bool IsSpace(char c) {
    // isspace is undefined for negative values other than EOF, which a char outside ASCII can be
    // without the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads an amount as leniently as a number can be written: white space around it, a sign before or after it or
/// parentheses around it, a '$', ',' between digits, a decimal point and an exponent, as long as what comes out is
/// a whole number of at most MaxDigits digits. Nothing for anything else.
std::optional<cpp_int> ParseStoredAmount(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.size() > 4 * MaxDigits) return std::nullopt;

    bool negative = false;
    int signs = 0;
    // Parentheses mean a negative amount and count as a sign: "(5)" gives -5, while "(-5)" has two
    // signs and is rejected below.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        ++signs;
        text = text.substr(1, text.size() - 2);
    }
    const auto takeAffixes = [&](bool front) {
        while (!text.empty()) {
            const char c = front ? text.front() : text.back();
            if (c == '+' || c == '-') {
                negative = negative || c == '-';
                ++signs;
            } else if (c != '$' && !IsSpace(c)) {
                return;
            }
            front ? text.remove_prefix(1) : text.remove_suffix(1);
        }
    };
    takeAffixes(true);
    takeAffixes(false);
    if (signs > 1) return std::nullopt;

    std::string digits;
    std::size_t fractionDigits = 0;
    std::size_t i = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits += c;
            if (point) ++fractionDigits;
        } else if (c == ',' && !point && !digits.empty()) {
            continue;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return std::nullopt;

    long exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == text.size()) return std::nullopt;
        for (; i < text.size(); ++i) {
            // The limit is tested before the multiplication, so the exponent can reach at most 800
            // * 10 + 9 = 8009 and cannot overflow.
            if (!IsDigit(text[i]) || exponent > long(4 * MaxDigits)) return std::nullopt;
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }

    // A whole number: the digits shifted by the exponent less the decimals, dropping only zeros.
    long shift = exponent - long(fractionDigits);
    // "1.5e3" has digits 15 and shift 3 - 1 = 2, so two zeros are appended later. "12.50" has
    // shift -2: one zero is dropped, then the 5 ends the parse, as the value is not whole.
    while (shift < 0) {
        if (digits.back() != '0') return std::nullopt;
        digits.pop_back();
        ++shift;
        if (digits.empty()) digits = "0";
    }
    const std::size_t first = digits.find_first_not_of('0');
    // The final length is worked out before any zeros are appended, so "1e8009" is refused without
    // building the long string.
    const std::size_t significant = first == std::string::npos ? 0 : digits.size() - first + std::size_t(shift);
    if (significant > MaxDigits) return std::nullopt;
    if (first == std::string::npos) return cpp_int(0);
    // Leading zeros must go, because cpp_int reads text starting with 0 as octal: "010" would
    // become 8.
    digits = digits.substr(first) + std::string(std::size_t(shift), '0');

    cpp_int value(digits);
    if (negative) value = -value;
    return value;
}

// The currency's name is part of the stored key, so renaming an enumerator would leave its saved
// balance behind under the old key.
std::string KeyFor(std::string_view prefix, common::ResourceType type) {
    return std::string(prefix) + std::string(engine::EnumName(type));
}

}  // namespace

Resource::Resource(const cpp_int& defaultCount, common::ResourceType type, engine::Preferences& store)
    : _resourceType(type), _count(defaultCount), _defaultCount(defaultCount), _store(&store) {
    // Loading must come first: saving first would overwrite the stored balance with the default.
    LoadCountFromPrefs();
    SaveCountToPrefs();
}

std::string Resource::CountKey() const {
    return KeyFor(ResourceConstants::RESOURCE_COUNT_KEY, _resourceType);
}

std::string Resource::PrevCountKey() const {
    return KeyFor(ResourceConstants::RESOURCE_PREV_COUNT_KEY, _resourceType);
}

std::string Resource::GuidKey() const {
    return KeyFor(ResourceConstants::GUID_PREV_KEY, _resourceType);
}

// There is no equality check: setting the same balance still draws a new stamp, saves and raises
// the event.
void Resource::ChangeCountValue(const cpp_int& value) {
    _prevCount = _count;
    _count = value;
    _guid = engine::Random::Shared().NewId();
    SaveCountToPrefs();
    OnCountUpdate.OnNext(CountUpdate{_prevCount, _count});
}

void Resource::LoadCountFromPrefs() {
    // Returns false only for empty text, which ends the whole load. Text that fails to parse takes
    // the fallback and returns true, so the remaining keys are still read.
    const auto load = [this](const std::string& key, cpp_int& into, const cpp_int& fallback) {
        const std::string text = _store->GetString(key);
        if (text.empty()) return false;
        if (const std::optional<cpp_int> parsed = ParseStoredAmount(text)) {
            into = *parsed;
        } else {
            engine::Log::Warning("Stored amount under {} does not read as a number ({} characters); using {}", key,
                                 text.size(), fallback.str());
            into = fallback;
        }
        return true;
    };
    if (_store->HasKey(CountKey()) && !load(CountKey(), _count, _defaultCount)) return;
    if (_store->HasKey(PrevCountKey()) && !load(PrevCountKey(), _prevCount, cpp_int(0))) return;
    if (_store->HasKey(GuidKey())) {
        const std::string text = _store->GetString(GuidKey());
        if (text.empty()) return;
        if (const std::optional<engine::Uuid> guid = engine::Uuid::Parse(text))
            _guid = *guid;
        else
            engine::Log::Warning("Stored change stamp under {} does not read as one; using the nil stamp", GuidKey());
    }
}

void Resource::SaveCountToPrefs() {
    // str() gives plain decimal digits, with a leading minus when negative, which
    // ParseStoredAmount reads back exactly up to its digit limit.
    _store->SetString(CountKey(), _count.str());
    _store->SetString(PrevCountKey(), _prevCount.str());
    _store->SetString(GuidKey(), _guid.ToString());
    _store->Flush();
}

}  // namespace game::shared
