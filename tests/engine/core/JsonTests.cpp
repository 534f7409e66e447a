/*
 * Checks the JSON reader and writer on types described with Boost.Describe, and the float texts
 * they depend on. Everything gathers the supported kinds of field; Filled gives it values, and
 * FilledByName is the exact text expected for them. The tests write, read back and compare, then
 * turn to partial input, layouts, error messages and limits. Tag shows how a type without a
 * description joins in, through its own codec.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"
#include "engine/core/FloatText.h"
#include "engine/core/Json.h"

namespace {

using boost::multiprecision::cpp_int;
using engine::ContentError;
using engine::EnumStyle;

// Blue follows Green, so its value is 6. The gap between 0 and 5 leaves numbers such as 3 that
// name no colour.
enum class Colour { Red, Green = 5, Blue };
BOOST_DESCRIBE_ENUM(Colour, Red, Green, Blue)

struct Level {
    // The default is not zero, so a price kept from the default can be told from one that was
    // cleared. It is written as a text, since a big integer may exceed what a JSON number keeps in
    // other readers.
    cpp_int Price = 1;
    float Speed = 1;
    bool operator==(const Level&) const = default;
};
BOOST_DESCRIBE_STRUCT(Level, (), (Price, Speed))

struct Named {
    std::string Name = "unnamed";
    // An 8-bit integer is a character type in C++, but it must be read and written as a number.
    std::int8_t Rank = 0;
    bool operator==(const Named&) const = default;
};
BOOST_DESCRIBE_STRUCT(Named, (), (Name, Rank))

struct Everything : Named {
    bool Flag = false;
    std::uint8_t U8 = 0;
    std::int16_t I16 = 0;
    std::uint16_t U16 = 0;
    std::int32_t I32 = 0;
    std::uint32_t U32 = 0;
    std::int64_t I64 = 0;
    std::uint64_t U64 = 0;
    float F = 0;
    double D = 0;
    Colour Hue = Colour::Red;
    std::vector<int> List;
    std::array<float, 2> Pair{};
    std::map<std::string, int> ByName;
    std::map<Colour, std::string> ByColour;
    std::unordered_map<std::string, int> Loose;
    std::optional<int> Maybe;
    // Filled leaves this one empty and sets Maybe, so both states of an optional are covered. An
    // empty one is left out of the text.
    std::optional<int> Absent;
    Level Nested;
    std::vector<Level> Levels;
    glm::vec2 V2{0};
    glm::vec3 V3{0};
    glm::ivec4 V4{0};
    glm::quat Q{1, 0, 0, 0};
    cpp_int Big;
    bool operator==(const Everything&) const = default;
};
// This list decides which fields are read and written, and in what order. A new field must be
// added here as well as to Filled and, at the same place, to FilledByName.
BOOST_DESCRIBE_STRUCT(Everything, (Named),
                      (Flag, U8, I16, U16, I32, U32, I64, U64, F, D, Hue, List, Pair, ByName, ByColour, Loose, Maybe,
                       Absent, Nested, Levels, V2, V3, V4, Q, Big))

Everything Filled() {
    Everything e;
    e.Name = "Car \"7\"\n";
    e.Rank = -128;
    e.Flag = true;
    e.U8 = 255;
    e.I16 = -32768;
    e.U16 = 65535;
    // The literal 2147483648 does not fit a 32-bit int, so the minimum is reached by a
    // subtraction.
    e.I32 = -2147483647 - 1;
    e.U32 = 4294967295u;
    e.I64 = std::numeric_limits<std::int64_t>::min();
    e.U64 = std::numeric_limits<std::uint64_t>::max();
    e.F = 0.65f;
    e.D = 0.1;
    e.Hue = Colour::Green;
    e.List = {3, -1};
    e.Pair = {1.0f, 0.5f};
    e.ByName = {{"b", 2}, {"a", 1}};
    e.ByColour = {{Colour::Blue, "sky"}, {Colour::Red, "rose"}};
    e.Loose = {{"z", 26}, {"m", 13}, {"a", 1}};
    e.Maybe = 4;
    e.Nested = {cpp_int("123456789012345678901234567890"), 2.5f};
    e.Levels = {{10, 1.0f}, {cpp_int(-5), 0.1f}};
    e.V2 = {1, 2};
    e.V3 = {0.25f, -1, 3};
    e.V4 = {1, 2, 3, 4};
    // The constructor takes w first, but the JSON array holds x, y, z, w: this one is written as
    // [0.5,-0.5,0.5,0.5].
    e.Q = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);  // w, x, y, z
    e.Big = cpp_int("-98765432109876543210");
    return e;
}

// Base members first, then declaration order; unordered maps by key; enum-keyed maps by enumerator value.
constexpr std::string_view FilledByName =
    R"({"Name":"Car \"7\"\n","Rank":-128,"Flag":true,"U8":255,"I16":-32768,"U16":65535,"I32":-2147483648,)"
    R"("U32":4294967295,"I64":-9223372036854775808,"U64":18446744073709551615,"F":0.65,"D":0.1,"Hue":"Green",)"
    R"("List":[3,-1],"Pair":[1.0,0.5],"ByName":{"a":1,"b":2},"ByColour":{"Red":"rose","Blue":"sky"},)"
    R"("Loose":{"a":1,"m":13,"z":26},"Maybe":4,"Nested":{"Price":"123456789012345678901234567890","Speed":2.5},)"
    R"("Levels":[{"Price":"10","Speed":1.0},{"Price":"-5","Speed":0.1}],"V2":[1.0,2.0],"V3":[0.25,-1.0,3.0],)"
    R"("V4":[1,2,3,4],"Q":[0.5,-0.5,0.5,0.5],"Big":"-98765432109876543210"})";

TEST(Json, WritesEveryKindInDeclarationOrder) {
    EXPECT_EQ(engine::WriteJsonText(Filled()), FilledByName);
    const std::string numbers = engine::WriteJsonText(Filled(), {.Enums = EnumStyle::Numbers});
    EXPECT_NE(numbers.find(R"("Hue":5,)"), std::string::npos) << numbers;
    // JSON keys must be texts, so even in the number style the enum keys stand in quotes.
    EXPECT_NE(numbers.find(R"("ByColour":{"0":"rose","6":"sky"})"), std::string::npos) << numbers;
}

TEST(Json, EveryKindRoundTripsInBothEnumStyles) {
    for (const EnumStyle style : {EnumStyle::Names, EnumStyle::Numbers}) {
        const std::string text = engine::WriteJsonText(Filled(), {.Enums = style});
        // Starts from the defaults. Filled differs from them in every field but Absent, so a field
        // that the reader skipped would fail the comparison.
        Everything back;
        engine::ReadJsonText(text, back, {.Enums = style});
        EXPECT_EQ(back, Filled()) << text;
        EXPECT_EQ(engine::WriteJsonText(back, {.Enums = style}), text);
    }
}

TEST(Json, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    Everything e;
    // Retired is no field of Everything. Nested gives only Speed, so its Price stays 1, and the
    // empty object in Levels becomes one Level with its defaults.
    engine::ReadJsonText(R"({"Rank":3,"Retired":true,"Nested":{"Speed":4},"Levels":[{}]})", e);
    EXPECT_EQ(e.Name, "unnamed");
    EXPECT_EQ(e.Rank, 3);
    EXPECT_EQ(e.Nested, (Level{1, 4.0f}));
    EXPECT_EQ(e.Levels, std::vector<Level>{Level{}});
    EXPECT_FALSE(e.Maybe);
}

TEST(Json, ReadsAlternativeForms) {
    Everything e;
    // Set beforehand to show that the object form changes only the components it names: y is
    // missing below and stays 8.
    e.V3 = {7, 8, 9};
    // The options are the defaults, where enums go by name, yet the number 6 is taken for Blue.
    // Big may be a plain number as well as a text.
    engine::ReadJsonText(R"({"Hue":6,"V3":{"x":1,"z":-2},"Q":{"x":0,"y":1,"z":0,"w":0},"Big":42,"F":3,"Maybe":null})",
                         e);
    EXPECT_EQ(e.Hue, Colour::Blue);
    EXPECT_EQ(e.V3, glm::vec3(1, 8, -2));
    EXPECT_EQ(e.Q, glm::quat(0, 0, 1, 0));
    EXPECT_EQ(e.Big, 42);
    EXPECT_EQ(e.F, 3.0f);
    EXPECT_FALSE(e.Maybe);
}

TEST(Json, IndentedLayout) {
    const Level level{7, 0.5f};
    EXPECT_EQ(engine::WriteJsonText(std::vector<Level>{level}, {.Indent = 2}),
              "[\n  {\n    \"Price\": \"7\",\n    \"Speed\": 0.5\n  }\n]");
    // An empty array stays on one line even when indenting.
    EXPECT_EQ(engine::WriteJsonText(std::map<std::string, std::vector<int>>{{"Empty", {}}}, {.Indent = 4}),
              "{\n    \"Empty\": []\n}");
}

// As a component is described: a class whose engine base has no description of its own.
class Plain {
public:
    virtual ~Plain() = default;
    int Ignored = 0;
};

class Wheel final : public Plain, public Named {
public:
    float Radius = 0.3f;
    // Plain is listed as a base but has no description itself, so the codec must pass over it
    // instead of failing to compile.
    BOOST_DESCRIBE_CLASS(Wheel, (Plain, Named), (Radius), (), ())
};

TEST(Json, DescribedClassesTakeOnlyDescribedBases) {
    Wheel wheel;
    // Ignored belongs to Plain, so it counts as an unknown field and keeps its 0.
    engine::ReadJsonText(R"({"Ignored":5,"Name":"front","Radius":0.25})", wheel);
    EXPECT_EQ(wheel.Ignored, 0);
    EXPECT_EQ(engine::WriteJsonText(wheel), R"({"Name":"front","Rank":0,"Radius":0.25})");
}

struct ErrorCase {
    std::string_view Json;
    // The text after the source name and its colon, which the test puts in front.
    std::string_view Message;
    EnumStyle Enums = EnumStyle::Names;
};

TEST(Json, ErrorsNameTheFileTheFieldAndWhatWasExpected) {
    // A message holds the path to the field, what was expected and what was found. The path joins
    // names with dots and puts indices in brackets, as in Levels[3].Price; a key that is no plain
    // name is quoted in brackets. An error at the root has no path.
    const ErrorCase cases[] = {
        {R"({"Levels":[{},{},{},{"Price":12.5}]})", "Levels[3].Price: expected a decimal integer text, got 12.5"},
        {R"({"Big":"12a"})", "Big: expected a decimal integer text, got \"12a\""},
        {R"({"Hue":"Purple"})", "Hue: expected one of Red, Green, Blue (or its number), got \"Purple\""},
        {R"({"Hue":3})", "Hue: expected one of Red, Green, Blue (or its number), got 3"},
        {R"({"Hue":"Green"})", "Hue: expected the number of one of Red, Green, Blue, got \"Green\"",
         EnumStyle::Numbers},
        {R"({"ByColour":{"Mauve":"x"}})",
         "ByColour.Mauve: expected a key naming one of Red, Green, Blue, got \"Mauve\""},
        {R"({"Rank":300})", "Rank: expected an integer from -128 to 127, got 300"},
        {R"({"U8":-1})", "U8: expected an integer from 0 to 255, got -1"},
        {R"({"I32":1.0})", "I32: expected an integer from -2147483648 to 2147483647, got 1.0"},
        {R"({"F":1e39})", "F: expected a number within float range, got 1e+39"},
        {R"({"Name":5})", "Name: expected a text, got 5"},
        {R"({"Flag":"yes"})", "Flag: expected true or false, got \"yes\""},
        {R"({"List":{"a":1}})", "List: expected an array, got an object"},
        {R"({"Pair":[1,2,3]})", "Pair: expected an array of 2 elements, got an array"},
        {R"({"V3":[1,2]})", "V3: expected an array of 3 numbers or an object with x, y, z, got an array"},
        {R"({"ByName":{"odd key":"x"}})",
         R"(ByName["odd key"]: expected an integer from -2147483648 to 2147483647, got "x")"},
        {R"([])", "expected an object, got an array"},
        {R"({"Name":)",
         "malformed JSON: parse error at line 1, column 9: syntax error while parsing value - unexpected "
         "end of input; expected '[', '{', or a literal"},
    };
    for (const ErrorCase& c : cases) {
        // A fresh object for each case, so that nothing read before a failure carries over to the
        // next one.
        Everything e;
        try {
            engine::ReadJsonText(c.Json, e, {.Source = "assets/configs/Idle Stats Config.json", .Enums = c.Enums});
            // Without this, a case that raised no error would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.Json;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), "assets/configs/Idle Stats Config.json: " + std::string(c.Message));
        }
    }
}

TEST(Json, MissingFileIsNamed) {
    Level level;
    try {
        // No source is given here: the path itself names the file in the message.
        engine::ReadJsonFile("/nonexistent/Progress.json", level);
        ADD_FAILURE();
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "/nonexistent/Progress.json: no such file");
    }
}

TEST(Json, NestingDeeperThanTheLimitIsRefused) {
    // Gives `depth` opening brackets and as many closing ones, so the text is well formed and only
    // its depth can be refused.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::vector<int> list;
    EXPECT_THROW(engine::ReadJsonText(nested(256), list), ContentError);  // Within the limit, but not a list of ints.
    try {
        engine::ReadJsonText(nested(257), list, {.Source = "deep.json"});
        ADD_FAILURE();
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "deep.json: nested deeper than 256 levels at line 1");
    }
    // Brackets inside strings do not count; a million open brackets are refused without recursion.
    std::vector<std::string> texts;
    EXPECT_NO_THROW(engine::ReadJsonText("[\"" + std::string(1000, '[') + "\"]", texts));
    EXPECT_THROW(engine::ReadJsonText(std::string(1'000'000, '['), list), ContentError);
}

// A type of another part of the engine, added through the hook.
struct Tag {
    std::string Text;
    bool operator==(const Tag&) const = default;
};

}  // namespace

// A specialization must stand in a namespace that encloses the template, so the unnamed namespace
// is closed around it. It must also come before the first use of the codec for Tag, in the tests
// below.
template <>
struct engine::JsonCodec<Tag> {
    static void Read(const JsonReader& reader, Tag& value) {
        const std::string& text = reader.String();
        // Fail has to leave by an exception: if it returned, the next line would cut the first
        // letter off a text that has no # to lose.
        if (!text.starts_with('#')) reader.Fail("a text starting with #");
        value.Text = text.substr(1);
    }
    static void Write(JsonWriter& writer, const Tag& value) { writer.String("#" + value.Text); }
};

namespace {

struct Tagged {
    // A list and an optional of Tag show that the hook also applies inside other types, not just
    // to a field of its own.
    std::vector<Tag> Tags;
    std::optional<Tag> Main;
};
BOOST_DESCRIBE_STRUCT(Tagged, (), (Tags, Main))

TEST(Json, OtherTypesJoinThroughTheCodecHook) {
    Tagged tagged{{{"a"}, {"b"}}, std::nullopt};
    EXPECT_EQ(engine::WriteJsonText(tagged), R"({"Tags":["#a","#b"]})");
    // Main alone is given, and its # is stripped on the way in, so the value held is "m".
    engine::ReadJsonText(R"({"Main":"#m"})", tagged);
    EXPECT_EQ(tagged.Main, Tag{"m"});
    EXPECT_THROW(engine::ReadJsonText(R"({"Tags":["x"]})", tagged), ContentError);
}

TEST(Json, NonFiniteFloatsAreRefusedNamingTheField) {
    // Only the second element is bad, so the path must carry its index. The root is an array and
    // has no name, hence the message starts with [1].
    std::vector<Level> levels{{1, 1}, {2, std::numeric_limits<float>::quiet_NaN()}};
    try {
        // A value that cannot be written is the caller's mistake, so it raises
        // std::invalid_argument and not ContentError, which reports bad content.
        engine::WriteJsonText(levels);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[1].Speed: NaN or infinity has no JSON text");
    }
}

TEST(Json, StringsAreEscapedAndKeptValid) {
    // A control character, a valid two-byte letter, a byte that is never valid in UTF-8, and a
    // backslash.
    const std::string bad = std::string("\x01") + "é" + "\xff" + "\\";
    const std::string text = engine::WriteJsonText(bad);
    EXPECT_EQ(text, "\"\\u0001é\xEF\xBF\xBD\\\\\"");
    EXPECT_EQ(nlohmann::json::parse(text).get<std::string>(), "\x01é\xEF\xBF\xBD\\");
}

// Compares the bits because == holds -0.0 and 0.0 equal, which would hide a lost sign.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FloatText, ShortestTextThatReadsBack) {
    const std::pair<float, std::string_view> cases[] = {
        {0.65f, "0.65"},
        {1.0f, "1.0"},
        {0.1f, "0.1"},
        {100.0f, "100.0"},
        {3.4028235e38f, "3.4028235e38"},
        {1e-7f, "1e-7"},
        {-0.0f, "-0.0"},
        {123456792.f, "123456792.0"},
        {1e10f, "1e10"},
        // Its shortest text, 7.038531e-26, reads back as the neighbouring float when parsed as a double first.
        {7.038531e-26f, "7.0385307e-26"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(engine::FloatText(value), text);
        // The parser reads a double, which is then narrowed to float, so the text must survive
        // being rounded twice.
        EXPECT_TRUE(SameBits(nlohmann::json::parse(text).get<float>(), value)) << text;
    }
    EXPECT_EQ(engine::FloatText(std::numeric_limits<float>::infinity()), "");
}

TEST(FloatText, DoublesAtDoublePrecision) {
    // 0.65f widened to double keeps the float's rounding error, so its shortest exact text is much
    // longer than 0.65. 5e-324 is the smallest positive double.
    const std::pair<double, std::string_view> cases[] = {
        {0.1, "0.1"},     {1.0, "1.0"},       {0.65f, "0.6499999761581421"},
        {1e300, "1e300"}, {5e-324, "5e-324"}, {-2.5, "-2.5"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(engine::DoubleText(value), text);
        EXPECT_EQ(nlohmann::json::parse(text).get<double>(), value);
    }
}

}  // namespace
