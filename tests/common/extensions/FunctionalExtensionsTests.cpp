/*
 * Exercises helpers that run a callable on an object and hand back the same object, so calls can
 * be nested. Do and With both take a condition, but differ on an empty function: Do throws unless
 * its flag is false, while With skips it.
 */
#include "common/extensions/FunctionalExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace common {
namespace {

using F = FunctionalExtensions;

TEST(FunctionalExtensionsTest, DoRunsOnlyWhenAsked) {
    std::string text = "a";
    const auto append = [](std::string& s) { s += "b"; };
    EXPECT_EQ(&F::Do(text, append), &text);
    F::Do(text, append, false);
    EXPECT_EQ(text, "ab");
    EXPECT_THROW(F::Do(text, std::function<void(std::string&)>()), std::bad_function_call);
    F::Do(text, std::function<void(std::string&)>(), false);
}

TEST(FunctionalExtensionsTest, WithChecksTheConditionFirstAndSkipsAnEmptyFunction) {
    std::string text;
    // The inner call runs first and returns the reference the outer one works on, hence x before
    // y.
    F::With(F::With(text, [](std::string& s) { s += "x"; }), [](std::string& s) { s += "y"; });
    EXPECT_EQ(text, "xy");

    int asked = 0;
    const auto yes = [&] {
        ++asked;
        return true;
    };
    F::With(text, std::function<void(std::string&)>(), yes);
    F::With(text, [](std::string& s) { s += "z"; }, yes);
    F::With(
        text, [](std::string& s) { s += "!"; },
        [&] {
            ++asked;
            return false;
        });
    // The count includes the call with the empty function, so the predicate is asked before the
    // function is examined.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(text, "xyz");

    F::With(text, [](std::string& s) { s += "1"; }, true);
    F::With(text, [](std::string& s) { s += "2"; }, false);
    F::With(text, std::function<void(std::string&)>(), true);
    EXPECT_EQ(text, "xyz1");
}

}  // namespace
}  // namespace common
