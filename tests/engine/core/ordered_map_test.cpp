/*
 * Checks that the map keeps the order of insertion and that refused operations leave it as it was.
 */
#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

TEST(OrderedMap, KeepsInsertionOrderThroughEdits) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Setting a present key keeps its place, while a removed key that is added again goes to the
    // end. The new a starts from 0, so it ends as 0 + 4 + 1 = 5.
    map.Set("c", 10);
    EXPECT_TRUE(map.Remove("a"));
    map.GetOrAdd("a") += 4;
    for (auto& [key, value] : map) ++value;
    EXPECT_THAT(map, ElementsAre(Pair("c", 11), Pair("b", 4), Pair("a", 5)));
    EXPECT_EQ(map.EntryAt(1).first, "b");
}

TEST(OrderedMap, RefusesDuplicateAndMissingKeysWithoutChanging) {
    OrderedMap<Weekday, int> map{{Weekday::Friday, 1}};
    // The error has to spell out the key, here the name of an enum value.
    EXPECT_THAT([&] { map.Add(Weekday::Friday, 2); }, ThrowsMessage<Error>(HasSubstr("Friday")));
    EXPECT_THAT([&] { map.At(Weekday::Monday); }, ThrowsMessage<Error>(HasSubstr("Monday")));
    EXPECT_THROW(map.EntryAt(1), Error);
    EXPECT_THAT(map, ElementsAre(Pair(Weekday::Friday, 1)));
}

}  // namespace
}  // namespace ww
