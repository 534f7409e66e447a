/*
 * Covers the collection helpers: random picks and shuffles, subsets, sums, extremes, neighbours
 * and in-place visits. Most random tests seed the shared generator, copy its state, call the
 * helper and repeat the expected draws on the copy; equal results and equal end states pin both
 * the outcome and the number of draws. Picks and searches that find nothing return a default
 * value, such as 0, an empty string or a null pointer, instead of throwing.
 */
#include "common/extensions/EnumerableExtension.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "common/SeededRandom.h"

namespace common {
namespace {

using testing::SeededRandom;
using E = EnumerableExtension;

// Takes the range by plain reference because a lazy view may need to change while it is walked.
// Each call is a new walk.
template <typename R>
std::vector<std::ranges::range_value_t<R>> Walk(R& range) {
    std::vector<std::ranges::range_value_t<R>> items;
    for (auto&& item : range) items.push_back(item);
    return items;
}

std::vector<int> Numbers(int count) {
    std::vector<int> numbers;
    for (int i = 1; i <= count; ++i) numbers.push_back(i);
    return numbers;
}

TEST(EnumerableExtensionTest, PickRandomOfNothingDrawsNothing) {
    const SeededRandom seeded;
    const engine::Random before = SeededRandom::Copy();
    EXPECT_EQ(E::PickRandom(std::vector<int>{}), 0);
    EXPECT_EQ(E::PickRandom(std::set<std::string>{}), "");
    EXPECT_EQ(E::PickRandom(std::vector<int>{} | std::views::filter([](int) { return true; })), 0);
    EXPECT_TRUE(SeededRandom::SameState(before));
}

TEST(EnumerableExtensionTest, PickRandomTakesTheElementAtOneIntegerDraw) {
    const SeededRandom seeded(3);
    const std::vector<int> list = Numbers(10);
    const std::set<int> set{50, 10, 40, 20, 30};
    const std::list<int> linked{7, 8, 9};
    for (int i = 0; i < 20; ++i) {
        engine::Random expected = SeededRandom::Copy();
        EXPECT_EQ(E::PickRandom(list), list[std::size_t(expected.Range(0, 10))]);
        // The set is sorted, so index i holds 10 × (i + 1). The draws on the copy must follow the
        // order of the picks, since each one moves the state on.
        EXPECT_EQ(E::PickRandom(set), 10 * (expected.Range(0, 5) + 1));
        EXPECT_EQ(E::PickRandom(linked), 7 + expected.Range(0, 3));
        EXPECT_EQ(E::PickRandom(list | std::views::filter([](int n) { return n % 2 == 0; })),
                  2 * (expected.Range(0, 5) + 1));
        EXPECT_TRUE(SeededRandom::SameState(expected));
    }
    // A single element leaves nothing to choose, yet one draw is still used up.
    engine::Random oneDraw = SeededRandom::Copy();
    oneDraw.Range(0, 1);
    EXPECT_EQ(E::PickRandom(std::vector<int>{42}), 42);
    EXPECT_TRUE(SeededRandom::SameState(oneDraw));
}

TEST(EnumerableExtensionTest, ShuffleInPlaceMakesOneDrawPerElementButOne) {
    const SeededRandom seeded(8);
    for (int i = 0; i < 10; ++i) {
        engine::Random expected = SeededRandom::Copy();
        std::vector<int> pair{1, 2};
        E::ShuffleInPlace(pair);
        // Two elements take one draw: 0 swaps them, 1 leaves them as they are.
        EXPECT_EQ(pair, expected.Range(0, 2) == 0 ? (std::vector<int>{2, 1}) : (std::vector<int>{1, 2}));
        EXPECT_TRUE(SeededRandom::SameState(expected));
    }
    engine::Random expected = SeededRandom::Copy();
    std::vector<int> many = Numbers(30);
    E::ShuffleInPlace(many);
    // The bounds run from 30 down to 2, which makes 29 draws for 30 elements.
    for (int i = 29; i >= 1; --i) expected.Range(0, i + 1);
    EXPECT_TRUE(SeededRandom::SameState(expected));
    EXPECT_TRUE(std::ranges::is_permutation(many, Numbers(30)));
    EXPECT_NE(many, Numbers(30));

    const engine::Random untouched = SeededRandom::Copy();
    std::vector<int> one{5};
    E::ShuffleInPlace(one);
    std::vector<int> none;
    E::ShuffleInPlace(none);
    EXPECT_TRUE(SeededRandom::SameState(untouched));
}

TEST(EnumerableExtensionTest, ShuffleIsLazyAndRedrawnAtEveryWalk) {
    const SeededRandom seeded(11);
    const std::vector<int> source = Numbers(20);
    const engine::Random before = SeededRandom::Copy();
    auto shuffled = E::Shuffle(source);
    // Building the shuffle takes nothing from the generator; the work starts with the walk.
    EXPECT_TRUE(SeededRandom::SameState(before));

    const std::vector<int> first = Walk(shuffled);
    const std::vector<int> second = Walk(shuffled);
    EXPECT_TRUE(std::ranges::is_permutation(first, source));
    EXPECT_TRUE(std::ranges::is_permutation(second, source));
    EXPECT_NE(first, second);
    EXPECT_EQ(source, Numbers(20));

    // Its keys come from the identifier stream: the numbers the game draws next are unchanged.
    engine::Random numbers = before;
    EXPECT_EQ(engine::Random::Shared().NextBits(), numbers.NextBits());
}

TEST(EnumerableExtensionTest, ShuffleSeesTheSourceAsItIsWhenWalked) {
    const SeededRandom seeded;
    std::vector<int> source{1, 2};
    auto shuffled = E::Shuffle(source);
    // Added after the shuffle was made but before it is walked, so it must show up: the view
    // refers to the source and does not copy it.
    source.push_back(3);
    const std::vector<int> walked = Walk(shuffled);
    EXPECT_TRUE(std::ranges::is_permutation(walked, std::vector<int>{1, 2, 3}));

    // A temporary source has to be kept inside the view, or the walk would read a destroyed
    // vector.
    auto owned = E::Shuffle(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(Walk(owned).size(), 2u);
}

TEST(EnumerableExtensionTest, RandomSubsets) {
    const SeededRandom seeded;
    const std::vector<int> source = Numbers(10);
    auto three = E::PickRandom(source, 3);
    const std::vector<int> picked = Walk(three);
    EXPECT_EQ(picked.size(), 3u);
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
    auto none = E::PickRandom(source, -2);
    EXPECT_TRUE(Walk(none).empty());

    EXPECT_EQ(E::GetRandomElements(source, 4).size(), 4u);
    // Asking for more than there is gives every element once and is not an error.
    const std::vector<int> all = E::GetRandomElements(source, 50);
    EXPECT_TRUE(std::ranges::is_permutation(all, source));
}

TEST(EnumerableExtensionTest, CloneSharesTheElements) {
    const std::vector<std::shared_ptr<int>> source{std::make_shared<int>(1), std::make_shared<int>(2)};
    const auto clone = E::GetClone(source);
    // Shared pointers compare by address, so this holds only if both vectors point to the same
    // integers.
    EXPECT_EQ(clone, source);
    EXPECT_NE(clone.data(), source.data());
}

TEST(EnumerableExtensionTest, SumOrNull) {
    EXPECT_EQ(E::SumOrNull(std::vector<float>{}), std::nullopt);
    EXPECT_EQ(E::SumOrNull(std::vector<float>{0}), 0.0f);
    // Neighbouring floats near 1e8 are 8 apart, so each added 1 is rounded away.
    EXPECT_EQ(E::SumOrNull(std::vector<float>{1e8f, 1, 1, 1, 1}), 1e8f);  // Single precision, in order.
}

TEST(EnumerableExtensionTest, FindPicksTheEarliestOnTies) {
    struct Item {
        int Key;
        char Tag;
    };
    const std::vector<Item> forMin{{3, 'a'}, {1, 'b'}, {1, 'c'}, {2, 'd'}};
    const std::vector<Item> forMax{{3, 'a'}, {5, 'b'}, {5, 'c'}};
    std::string calls;
    // Records its calls, which lets the test check that the key is computed once per element, in
    // order.
    const auto key = [&](const Item& item) {
        calls += item.Tag;
        return item.Key;
    };
    EXPECT_EQ(E::Find(forMin, key, true).Tag, 'b');
    EXPECT_EQ(calls, "abcd");
    EXPECT_EQ(E::FindMax(forMax, key).Tag, 'b');
    EXPECT_EQ(E::FindMin(forMax, key).Tag, 'a');
    EXPECT_EQ(E::FindMin(std::vector<Item>{}, key).Tag, '\0');
}

TEST(EnumerableExtensionTest, IsNullOrEmpty) {
    EXPECT_TRUE(E::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(E::IsNullOrEmpty(std::string("rpm")));
    EXPECT_TRUE(E::IsNullOrEmpty(std::vector<int>{}));
    // The range is endless, so the answer must come from looking at its start and not from
    // counting.
    EXPECT_FALSE(E::IsNullOrEmpty(std::views::iota(0)));
}

TEST(EnumerableExtensionTest, PickRandomExcluding) {
    const SeededRandom seeded;
    const engine::Random before = SeededRandom::Copy();
    EXPECT_EQ(E::PickRandomExcluding(std::vector<int>{4, 4}, 4), 0);
    EXPECT_TRUE(SeededRandom::SameState(before));
    for (int i = 0; i < 50; ++i) {
        engine::Random expected = SeededRandom::Copy();
        const int picked = E::PickRandomExcluding(std::vector<int>{1, 2, 1, 3}, 1);
        // Both 1s drop out first, then one draw over {2, 3} decides.
        EXPECT_EQ(picked, expected.Range(0, 2) == 0 ? 2 : 3);
    }
}

TEST(EnumerableExtensionTest, AddListToDictionary) {
    std::map<std::string, std::vector<char>> map;
    E::AddListToDictionary("new", map, std::vector<char>{'a', 'a'});
    EXPECT_EQ(map["new"], (std::vector<char>{'a', 'a'}));
    std::unordered_map<int, std::vector<char>> byId{{1, {'a'}}};
    // An existing list gets only the values it lacks: a is there already, and the second b is a
    // duplicate by then. A new key, as above, takes its list unchanged, repeats included.
    E::AddListToDictionary(1, byId, std::vector<char>{'a', 'b', 'b'});
    EXPECT_EQ(byId[1], (std::vector<char>{'a', 'b'}));
}

TEST(EnumerableExtensionTest, NeighboursOfValues) {
    const std::vector<int> chain{10, 20, 30};
    struct Case {
        int Current, Next, Previous, NextOrFirst;
    };
    // 0 stands for no neighbour. The end of the chain wraps to 10 only in the last column, and the
    // absent 99 has no neighbours but still falls back to the first element there.
    for (const Case c : {Case{10, 20, 0, 20}, {20, 30, 10, 30}, {30, 0, 20, 10}, {99, 0, 0, 10}}) {
        EXPECT_EQ(E::GetNextOrNull(chain, c.Current), c.Next) << c.Current;
        EXPECT_EQ(E::GetPreviousOrNull(chain, c.Current), c.Previous) << c.Current;
        EXPECT_EQ(E::GetNextOrFirst(chain, c.Current), c.NextOrFirst) << c.Current;
    }
    const std::vector<int> twice{1, 2, 1, 3};
    // With a repeated value its first position counts, so the neighbours of 1 are 2 and nothing,
    // not 3.
    EXPECT_EQ(E::GetNextOrNull(twice, 1), 2);
    EXPECT_EQ(E::GetPreviousOrNull(twice, 1), 0);
    EXPECT_EQ(E::GetNextOrFirst(std::vector<int>{}, 5), 0);
}

TEST(EnumerableExtensionTest, NeighboursOfAnEmptyReferenceStartAtTheFirst) {
    int a = 1, b = 2, c = 3;
    const std::vector<int*> parts{&a, &b, &c};
    // A null current value means no place in the chain yet, and either direction then starts at
    // the first element.
    EXPECT_EQ(E::GetNextOrNull(parts, nullptr), &a);
    EXPECT_EQ(E::GetPreviousOrNull(parts, nullptr), &a);
    EXPECT_EQ(E::GetNextOrFirst(parts, nullptr), &a);
    EXPECT_EQ(E::GetPreviousOrNull(parts, &b), &a);
    EXPECT_EQ(E::GetNextOrNull(std::vector<int*>{}, nullptr), nullptr);

    const auto first = std::make_shared<int>(1);
    const std::vector<std::shared_ptr<int>> shared{first, std::make_shared<int>(2)};
    EXPECT_EQ(E::GetPreviousOrNull(shared, nullptr), first);
}

TEST(EnumerableExtensionTest, ForEachRunsAtOnceAndHandsBackTheSource) {
    std::vector<int> values{1, 2, 3};
    std::vector<int> seen;
    // The source comes back by reference and the callback gets the elements themselves, so its
    // changes land in the source, while seen holds the values from before.
    auto& same = E::ForEach(values, [&](int& v) {
        seen.push_back(v);
        v *= 10;
    });
    EXPECT_EQ(&same, &values);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values, (std::vector<int>{10, 20, 30}));
    int total = 0;
    const std::vector<int> moved = E::ForEach(std::vector<int>{4, 5}, [&](int v) { total += v; });
    EXPECT_EQ(total, 9);
    EXPECT_EQ(moved.size(), 2u);
}

}  // namespace
}  // namespace common
