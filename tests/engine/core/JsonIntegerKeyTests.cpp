/*
 * Checks that a map with integer keys is written to JSON with the keys as texts and read back from
 * them.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/ContentError.h"
#include "engine/core/Json.h"

namespace {

TEST(JsonIntegerKeys, ReadAndWriteAsDecimalTexts) {
    std::map<int, float> byId;
    engine::ReadJsonText(R"({"-3": 1, "12": 2})", byId);
    EXPECT_EQ(byId, (std::map<int, float>{{-3, 1.0f}, {12, 2.0f}}));
    EXPECT_EQ(engine::WriteJsonText(byId), R"({"-3":1.0,"12":2.0})");
    // The whole key must be a number that fits an int: neither a trailing letter nor 99999999999
    // is accepted.
    for (const char* bad : {R"({"1x": 1})", R"({"": 1})", R"({"99999999999": 1})"})
        EXPECT_THROW(engine::ReadJsonText(bad, byId), engine::ContentError) << bad;
}

}  // namespace
