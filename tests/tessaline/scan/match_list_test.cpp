/*
 * Tests MatchList's rules: exact lookup, pairs recorded once in either direction, whether a source
 * shares one entry, a stable case-insensitive sort, and removal with renumbering. The helper paths
 * also checks that each Index equals its position after every change.
 */
#include "match_list.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> paths(const MatchList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.entryAt(i)->Index, i);
        out.push_back(list.entryAt(i)->FullPath);
    }
    return out;
}

TEST(MatchListTest, FindIsExactAndCaseSensitive)
{
    MatchList list;
    EXPECT_EQ(list.find("/a/x.jpg"), -1);
    list.addPair("/A/x.jpg", "/b/x.jpg");
    EXPECT_EQ(list.find("/A/x.jpg"), 0);
    EXPECT_EQ(list.find("/a/x.jpg"), -1);
    // A trailing space makes a different path.
    EXPECT_EQ(list.find("/A/x.jpg "), -1);
}

TEST(MatchListTest, KnownPairsAreRecordedOnce)
{
    for (bool separate : {false, true}) {
        MatchList list;
        list.setSeparatePairs(separate);
        list.addPair("a", "b");
        list.addPair("a", "b");
        // "b" has no entry, but the entry of "a" already holds "b", so the reversed pair is
        // dropped.
        list.addPair("b", "a");
        ASSERT_EQ(list.count(), 1) << separate;
        EXPECT_EQ(list.entryAt(0)->Matches, std::vector<std::string>{"b"});
    }
}

TEST(MatchListTest, SeparatePairsDecidesWhetherASourceSharesOneEntry)
{
    MatchList together;
    together.addPair("a", "b");
    together.addPair("a", "x");
    ASSERT_EQ(together.count(), 1);
    EXPECT_EQ(together.entryAt(0)->Matches, (std::vector<std::string>{"b", "x"}));

    MatchList apart;
    apart.setSeparatePairs(true);
    apart.addPair("a", "b");
    apart.addPair("a", "x");
    ASSERT_EQ(apart.count(), 2);
    EXPECT_EQ(apart.entryAt(0)->Matches, std::vector<std::string>{"b"});
    EXPECT_EQ(apart.entryAt(1)->Matches, std::vector<std::string>{"x"});
    EXPECT_EQ(apart.find("a"), 0);
}

TEST(MatchListTest, OnlyTheFirstEntryOfAPathIsConsulted)
{
    // With separate pairs, a pair recorded in a later entry of the same path is not seen.
    MatchList list;
    list.setSeparatePairs(true);
    list.addPair("a", "b");
    list.addPair("a", "c");
    list.addPair("c", "a"); // (a, c) lives in the second entry of "a": recorded again
    list.addPair("b", "a"); // (a, b) lives in the first: known
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.entryAt(2)->FullPath, "c");
}

TEST(MatchListTest, SortByPathIsCaseInsensitiveAndStable)
{
    struct Case
    {
        std::vector<std::string> added;
        std::vector<std::string> sorted;
    };
    // The third case adds "/a/2" twice with the same match, so the second add is dropped. In the
    // fourth, bytes above 0x7F are not lowered, so those paths sort by raw byte value after "xa".
    const Case cases[] = {
        {{"b", "A", "a"}, {"A", "a", "b"}},
        {{"b", "a", "A"}, {"a", "A", "b"}},
        {{"/Z/1", "/a/2", "/B/3", "/a/2"}, {"/a/2", "/B/3", "/Z/1"}},
        {{"x\xE9", "X\xC9", "xa"}, {"xa", "X\xC9", "x\xE9"}},
    };
    for (const Case& c : cases) {
        MatchList list;
        for (const std::string& path : c.added)
            list.addPair(path, "m" + path);
        list.sortByPath();
        EXPECT_EQ(paths(list), c.sorted);
        for (const std::string& path : c.sorted)
            EXPECT_NE(list.find(path), -1);
    }
}

TEST(MatchListTest, RemoveAtRenumbersAndIgnoresPositionsPastTheEnd)
{
    MatchList list;
    for (const char* path : {"a", "b", "c"})
        list.addPair(path, "x");
    // A position past the end is ignored, and entryAt returns null for it.
    list.removeAt(3);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.entryAt(3), nullptr);
    list.removeAt(0);
    EXPECT_EQ(paths(list), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(list.find("a"), -1);
    EXPECT_EQ(list.find("c"), 1);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.find("b"), -1);
}

TEST(MatchListTest, KnownPairsSurviveReordering)
{
    MatchList list;
    list.addPair("z", "a");
    list.addPair("b", "c");
    list.sortByPath();
    // After sorting, "z" sits at position 1 and its entry holds "a", so the reversed pair is found
    // there and dropped.
    list.addPair("a", "z"); // known the other way round, now at another position
    list.addPair("b", "c");
    EXPECT_EQ(list.count(), 2);
    // Position 0 now holds "b", whose repeated pair added nothing.
    EXPECT_EQ(list.entryAt(0)->Matches.size(), 1u);
}

} // namespace
