/*
 * Turns numbers into text by way of Decimal, a string of decimal digits with a point position.
 * FromFloat or FormatInteger fills it, and FormatDecimal hands it to the default, standard or
 * custom formatter. Rounding works on the decimal digits, not on the binary value, so it sees the
 * number as a reader would. The standard and custom formatters take their own copy, because
 * rounding and scaling change it.
 */
#include "engine/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// A decimal number: 0.Digits × 10^Point, the digits without leading or trailing zeros; no digits for zero.
struct Decimal {
    bool Negative = false;
    bool Integral = true;  // Read from an integer type, so "Dn" applies.
    std::string Digits;
    // 12.5 is held as "125" with Point 2, and 0.05 as "5" with Point -1.
    int Point = 0;

    bool IsZero() const { return Digits.empty(); }

    // Trailing zeros go without touching Point, which counts from the left; each leading zero
    // removed lowers it by one. "0012300" with Point 4 becomes "123" with Point 2, still 12.3.
    void Trim() {
        const std::size_t last = Digits.find_last_not_of('0');
        Digits.resize(last == std::string::npos ? 0 : last + 1);
        const std::size_t first = Digits.find_first_not_of('0');
        if (first == std::string::npos) {
            Digits.clear();
        } else if (first > 0) {
            Digits.erase(0, first);
            Point -= int(first);
        }
        if (Digits.empty()) Point = 0;
    }

    // Rounds half away from zero to `decimals` places after the point.
    void Round(int decimals) {
        // The number of digits that survive. For 2.675 to two places it is 1 + 2 = 3, and the
        // fourth digit, '5', decides: "267" becomes "268".
        const int keep = Point + decimals;
        if (keep >= int(Digits.size())) return;
        // The first dropped place lies before the first digit, so the value is below half a unit
        // and becomes zero. With keep at exactly 0 the first digit still decides, so 0.5 can round
        // to 1.
        if (keep < 0) {
            Digits.clear();
            Point = 0;
            return;
        }
        const bool up = Digits[std::size_t(keep)] >= '5';
        Digits.resize(std::size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && Digits[std::size_t(i)] == '9') Digits[std::size_t(i--)] = '0';
            if (i >= 0) {
                ++Digits[std::size_t(i)];
            } else {
                // All kept digits were nines, or none were kept, so the carry becomes a new first
                // digit: 9.96 to one place goes from "99" to "100" with Point 2, which is 10.
                Digits.insert(Digits.begin(), '1');
                ++Point;
            }
        }
        Trim();
    }

    std::string IntegerDigits() const {
        // Empty for numbers below one; callers add the "0" where they want it. "15" with Point 4
        // is padded to "1500".
        if (Point <= 0) return {};
        if (Point <= int(Digits.size())) return Digits.substr(0, std::size_t(Point));
        return Digits + std::string(std::size_t(Point) - Digits.size(), '0');
    }

    std::string FractionDigits() const {
        if (Point >= int(Digits.size())) return {};
        if (Point >= 0) return Digits.substr(std::size_t(Point));
        // A negative Point stands for zeros right after the decimal point: "5" with Point -1 gives
        // "05".
        return std::string(std::size_t(-Point), '0') + Digits;
    }
};

[[noreturn]] void Unsupported(std::string_view format, std::string_view why) {
    throw std::invalid_argument(fmt::format("number format \"{}\": {}", format, why));
}

template <typename Float>
Decimal FromFloat(Float value) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that read back to the same value.
    // Passing a float as a float matters, since widening it would bring in extra digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    Decimal decimal;
    decimal.Integral = false;
    std::size_t i = 0;
    if (text[i] == '-') {
        decimal.Negative = true;
        ++i;
    }
    const std::size_t exponentAt = text.find('e');
    for (; i < exponentAt; ++i) {
        if (text[i] != '.') decimal.Digits += text[i];
    }
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is read as part of
    // the number.
    std::from_chars(text.data() + exponentAt + 1 + (text[exponentAt + 1] == '+'), text.data() + text.size(), exponent);
    // Scientific form has one digit before its point and Decimal has none: 1.25e+02 becomes "125"
    // with Point 3.
    decimal.Point = exponent + 1;
    decimal.Trim();
    return decimal;
}

std::string Grouped(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        text += digits[i];
        const std::size_t after = digits.size() - 1 - i;
        if (after > 0 && after % 3 == 0) text += ',';
    }
    return text;
}

std::string Signed(const Decimal& number, std::string text) {
    // Tested after rounding, so -0.001 with "F2" gives "0.00" without a minus sign.
    return number.Negative && !number.IsZero() ? "-" + text : text;
}

// The default text: every significant digit, in exponent form for very large or very small numbers.
std::string DefaultText(const Decimal& number, int exponentAbove) {
    if (number.IsZero()) return "0";
    // A number with more digits than the limit needs no padding zeros and stays plain: the float
    // 16777216 has eight digits and is written in full, while 1E+07 has one and is not.
    const int plainUpTo = std::max(exponentAbove, int(number.Digits.size()));
    if (number.Integral || (number.Point <= plainUpTo && number.Point >= -3)) {
        std::string whole = number.IntegerDigits();
        const std::string fraction = number.FractionDigits();
        if (whole.empty()) whole = "0";
        return Signed(number, fraction.empty() ? whole : whole + "." + fraction);
    }
    const int exponent = number.Point - 1;
    std::string text(1, number.Digits[0]);
    if (number.Digits.size() > 1) text += "." + number.Digits.substr(1);
    text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return Signed(number, text);
}

bool IsStandard(std::string_view format) {
    // At most a letter and two digits; anything longer is read as a custom format.
    if (format.empty() || format.size() > 3) return false;
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    for (const char c : format.substr(1)) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string FormatStandard(Decimal number, std::string_view format, int exponentAbove) {
    // Clears the ASCII case bit, so "f1" works like "F1". This relies on IsStandard having found a
    // letter.
    const char letter = char(format[0] & ~0x20);
    const bool hasPrecision = format.size() > 1;
    int precision = 0;
    if (hasPrecision) std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    switch (letter) {
        case 'G':
        case 'R':
            if (hasPrecision) Unsupported(format, "a precision for the default text is not supported");
            return DefaultText(number, exponentAbove);
        case 'D': {
            if (!number.Integral) Unsupported(format, "\"D\" is for integers only");
            std::string digits = number.IntegerDigits();
            // The sign is added afterwards and does not count towards the width: -7 with "D3"
            // gives "-007".
            if (int(digits.size()) < precision) digits.insert(0, std::size_t(precision) - digits.size(), '0');
            if (digits.empty()) digits = "0";
            return Signed(number, digits);
        }
        case 'F':
        case 'N': {
            if (!hasPrecision) precision = 2;
            number.Round(precision);
            std::string whole = number.IntegerDigits();
            if (whole.empty()) whole = "0";
            if (letter == 'N') whole = Grouped(whole);
            std::string fraction = number.FractionDigits();
            // Round has left at most this many decimals, so this only pads: 1.5 with "F2" turns
            // "5" into "50".
            fraction.resize(std::size_t(precision), '0');
            return Signed(number, precision > 0 ? whole + "." + fraction : whole);
        }
        default:
            Unsupported(format, "unknown one-letter format");
    }
}

// One element of a custom format, in order.
struct Token {
    enum class Kind { IntegerPlace, FractionPlace, Point, Literal } What;
    std::string Text;  // For a literal.
};

std::string FormatCustom(Decimal number, std::string_view format) {
    // The format is read completely before anything is written, because scaling, rounding and
    // padding depend on the total number of places.
    std::vector<Token> tokens;
    int integerPlaces = 0;
    int fractionPlaces = 0;
    int firstIntegerZero = -1;  // Index among the integer places.
    int lastFractionZero = 0;   // Count of fraction places up to and including the last '0'.
    bool point = false;
    int thousandAt = -1;  // Integer places seen when the last run of commas started.
    int thousandCount = 0;
    bool separators = false;

    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
            case '0':
            case '#':
                if (point) {
                    ++fractionPlaces;
                    if (c == '0') lastFractionZero = fractionPlaces;
                    tokens.push_back({Token::Kind::FractionPlace, {}});
                } else {
                    if (c == '0' && firstIntegerZero < 0) firstIntegerZero = integerPlaces;
                    ++integerPlaces;
                    tokens.push_back({Token::Kind::IntegerPlace, {}});
                }
                break;
            case '.':
                if (!point) {
                    point = true;
                    tokens.push_back({Token::Kind::Point, {}});
                }
                break;
            case ',':
                if (integerPlaces > 0 && !point) {
                    // What a run of commas means depends on what follows. If more integer places
                    // came after it, it asked for separators; if none did, it scales. "#,##0,"
                    // does both.
                    if (thousandAt >= 0) {
                        if (thousandAt == integerPlaces) {
                            ++thousandCount;
                            break;
                        }
                        separators = true;
                    }
                    thousandAt = integerPlaces;
                    thousandCount = 1;
                }
                break;
            case '\\':
                // Steps onto the escaped character, so that a '0' or '#' there becomes plain text
                // and not a digit place.
                if (++i >= format.size()) Unsupported(format, "'\\' at the end");
                tokens.push_back({Token::Kind::Literal, std::string(1, format[i])});
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) Unsupported(format, "unclosed quote");
                tokens.push_back({Token::Kind::Literal, std::string(format.substr(i + 1, close - i - 1))});
                i = close;
                break;
            }
            case ';':
                // Unsupported never returns, so these cases do not fall through.
                Unsupported(format, "sections are not supported");
            case '%':
                Unsupported(format, "percent is not supported");
            case 'E':
            case 'e': {
                std::size_t next = i + 1;
                if (next < format.size() && (format[next] == '+' || format[next] == '-')) ++next;
                // Only an 'E' that leads to a '0', with or without a sign, counts as an exponent;
                // any other is plain text.
                if (next < format.size() && format[next] == '0') Unsupported(format, "exponents are not supported");
                tokens.push_back({Token::Kind::Literal, std::string(1, c)});
                break;
            }
            default:
                tokens.push_back({Token::Kind::Literal, std::string(1, c)});
        }
    }
    if (integerPlaces + fractionPlaces == 0) Unsupported(format, "no digit places");
    if (thousandAt >= 0) {
        // "0,," has two commas after its last integer place, so Point drops by 6 and the number is
        // divided by a million. This must happen before rounding, so that the places apply to the
        // scaled value.
        if (thousandAt == integerPlaces)
            number.Point -= 3 * thousandCount;
        else
            separators = true;
    }

    number.Round(fractionPlaces);
    std::string whole = number.IntegerDigits();
    // Every integer place from the first '0' onwards must show a digit: "#00" needs 3 - 1 = 2, so
    // 5 is written "05".
    const int minimumWhole = firstIntegerZero < 0 ? 0 : integerPlaces - firstIntegerZero;
    if (int(whole.size()) < minimumWhole) whole.insert(0, std::size_t(minimumWhole) - whole.size(), '0');
    std::string fraction = number.FractionDigits();
    // Optional places after the last '0' are not padded: 1.5 with "0.00#" gives "1.50".
    if (int(fraction.size()) < lastFractionZero) fraction.resize(std::size_t(lastFractionZero), '0');

    std::string text = number.Negative && !number.IsZero() ? "-" : "";
    // 1234 with "00" has extra 2, so the first place writes "123" and the second "4". With 5 and
    // "###" it is -2, and the first two places write nothing.
    const int extra = int(whole.size()) - integerPlaces;  // Digits beyond the places, all written at the first one.
    std::size_t nextWhole = 0;
    // Digits are written step by step, not as one block, because literals may stand between them:
    // 1234 with "00-00" gives "12-34". The comma rule is that of Grouped.
    const auto writeWholeUpTo = [&](int index) {
        for (; int(nextWhole) <= index; ++nextWhole) {
            text += whole[nextWhole];
            const std::size_t after = whole.size() - 1 - nextWhole;
            if (separators && after > 0 && after % 3 == 0) text += ',';
        }
    };
    int integerPlace = 0;
    int fractionPlace = 0;
    for (const Token& token : tokens) {
        switch (token.What) {
            case Token::Kind::IntegerPlace:
                writeWholeUpTo(integerPlace++ + extra);
                break;
            case Token::Kind::Point:
                writeWholeUpTo(int(whole.size()) - 1);  // A format with no integer places still shows them.
                if (!fraction.empty()) text += '.';
                break;
            case Token::Kind::FractionPlace:
                // Places beyond the remaining digits write nothing, so 3 with "0.##" is just "3".
                if (fractionPlace < int(fraction.size())) text += fraction[std::size_t(fractionPlace)];
                ++fractionPlace;
                break;
            case Token::Kind::Literal:
                text += token.Text;
                break;
        }
    }
    return text;
}

std::string FormatDecimal(const Decimal& number, std::string_view format, int exponentAbove) {
    if (format.empty()) return DefaultText(number, exponentAbove);
    // Tried first, so a lone letter such as "K" is rejected as an unknown format and not copied as
    // text.
    if (IsStandard(format)) return FormatStandard(number, format, exponentAbove);
    return FormatCustom(number, format);
}

template <typename Float>
std::string FormatFloat(Float value, std::string_view format, int exponentAbove) {
    // These must be caught before FromFloat, which expects digits and an exponent. The format is
    // not examined for them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return FormatDecimal(FromFloat(value), format, exponentAbove);
}

}  // namespace

std::string NumberText::Format(double value, std::string_view format) {
    // The limit is compared with Point, which is one more than the exponent: 1E+14 has Point 15
    // and stays plain, 1E+15 has 16 and does not.
    return FormatFloat(value, format, 15);
}

std::string NumberText::Format(float value, std::string_view format) {
    return FormatFloat(value, format, 7);
}

std::string NumberText::FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format) {
    Decimal number;
    number.Negative = negative;
    number.Digits = std::to_string(magnitude);
    // Set before Trim removes trailing zeros: 120 becomes "12" but keeps Point 3.
    number.Point = int(number.Digits.size());
    number.Trim();
    // Integral keeps its default of true, so DefaultText writes the number in full and the limit
    // of 0 has no effect.
    return FormatDecimal(number, format, 0);
}

}  // namespace engine
