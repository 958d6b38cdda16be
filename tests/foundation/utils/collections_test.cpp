/*
 * Checks the collection helpers and GenericDictionary against small fixed inputs. FirstPicker
 * takes the place of the random source and records each bound, so both the picks and the number of
 * draws are exact. The dictionary tests compare lookups with the stored list, which may hold a key
 * twice.
 */
#include <map>

#include <gmock/gmock.h>

#include "foundation/utils/collection_extensions.h"
#include "foundation/utils/generic_dictionary.h"
#include "foundation/utils/generic_extensions.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

/// Always picks the first item, and notes what it was asked.
struct FirstPicker {
    int Next(int bound) {
        bounds.push_back(bound);
        return 0;
    }
    std::vector<int> bounds;
};

TEST(Collections, ShuffleAndPicksDrawInAFixedOrder) {
    FirstPicker random;
    std::vector list{1, 2, 3, 4};
    // Each draw swaps the picked item with the last one not yet placed: 1234 becomes 4231, then
    // 3241, then 2341.
    CollectionExtensions::Shuffle(list, random);
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));
    EXPECT_EQ(CollectionExtensions::GetRandomAndRemove(list, random), 2);
    EXPECT_EQ(CollectionExtensions::GetLastAndRemove(list), 1);
    EXPECT_EQ(CollectionExtensions::GetFirstAndRemove(list), 3);
    // A single item needs no draw, so the last recorded bound is the 4 from GetRandomAndRemove.
    CollectionExtensions::Shuffle(list, random);
    EXPECT_THAT(list, ElementsAre(4));
    EXPECT_THAT(random.bounds, ElementsAre(4, 3, 2, 4));
}

TEST(Collections, EmptyOnesThrowExceptForTheGamesMapPicks) {
    std::vector<int> list;
    OrderedMap<std::string, int> map;
    EXPECT_THAT([&] { CollectionExtensions::GetLast(list); }, ThrowsMessage<Error>("List Length is 0"));
    EXPECT_THROW(CollectionExtensions::RemoveLast(list), Error);
    EXPECT_THROW(CollectionExtensions::GetRandomAndRemove(list), Error);
    EXPECT_THROW(CollectionExtensions::GetRandomKey(map), Error);
    EXPECT_EQ(GameCollectionExtensions::GetRandomKey(map), "");

    GameCollectionExtensions::AddIfEmpty(map, "a", 1);
    // The key exists, so this value is ignored. With one entry left, the random pick below is
    // certain.
    GameCollectionExtensions::AddIfEmpty(map, "a", 2);
    EXPECT_EQ(GameCollectionExtensions::GetRandomValue(map), 1);
}

struct Bag {
    std::vector<int> items;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Bag, items)
};

TEST(Collections, CopiesAreIndependentOfTheirSource) {
    Bag bag{{1, 2}};
    const Bag clone = GenericExtensions::DeepClone(bag);
    // Shorter than the source, so the copy has to grow from one item to two.
    std::vector<int> copy{9};
    ArrayUtil::NewArrayAndFullCopy(bag.items, copy);
    // Resets the items but keeps the length, so two zeros remain.
    ArrayExtensions::ClearAll(bag.items);
    EXPECT_THAT(bag.items, ElementsAre(0, 0));
    EXPECT_THAT(clone.items, ElementsAre(1, 2));
    EXPECT_THAT(copy, ElementsAre(1, 2));
}

using Dictionary = GenericDictionary<std::string, int>;
using Pair = Dictionary::KeyValuePair;

TEST(GenericDictionary, TheFirstStoredEntryOfAKeyWins) {
    Dictionary map({{"a", 1}, {"b", 2}, {"a", 3}, {"", 4}});
    EXPECT_EQ(map["a"], 1);
    EXPECT_EQ(map.Count(), 2);
    // The second entry for a is left out of lookups but stays in the stored list.
    EXPECT_EQ(map.List().size(), 4u);
    EXPECT_TRUE(map.KeyCollision());

    map.Remove("a");
    // Removing a must drop both of its entries; otherwise a dictionary rebuilt from the list would
    // find a with value 3.
    EXPECT_FALSE(Dictionary(map.List()).ContainsKey("a"));
}

TEST(GenericDictionary, KeepsItsStoredListInStep) {
    Dictionary map({{"a", 1}, {"b", 2}, {"c", 3}});
    // Removing a pair needs the value to match as well as the key.
    EXPECT_FALSE(map.Remove(Pair{"b", 7}));
    EXPECT_TRUE(map.Remove(Pair{"b", 2}));
    map.Set("c", 30);
    map.Set("d", 4);
    EXPECT_THROW(map.Add("a", 9), Error);
    EXPECT_THAT(map.List(), ElementsAre(Pair{"a", 1}, Pair{"c", 30}, Pair{"d", 4}));

    std::vector<Pair> array(4);
    // Three entries from index 1 fill the array exactly; from index 2 they would need a fifth
    // slot.
    map.CopyTo(array, 1);
    EXPECT_EQ(array[3], (Pair{"d", 4}));
    EXPECT_THROW(map.CopyTo(array, 2), Error);
    EXPECT_THROW(map.CopyTo(array, -1), Error);
}

}  // namespace
}  // namespace ww
