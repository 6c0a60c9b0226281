/*
 * Exercises SourceIndex, which takes files by path, sorts them by name and by size in
 * buildIndexes, and lets lookup fill in the positions of entries matching a probe file. Names
 * match byte for byte, and sizes match only when included. A lookup leaves out the probe's own
 * path, lists name matches newest first, and then lists size matches in ascending, stable order,
 * without repeating a file already named. An unreadable path is kept with size zero.
 */
#include "source_index.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

// Turns the positions lookup returns into paths through entryAt, keeping lookup's order.
std::vector<std::string> lookupNames(const SourceIndex& index, const std::string& path)
{
    std::vector<int> positions;
    index.lookup(path, positions);
    std::vector<std::string> names;
    for (int p : positions)
        names.push_back(index.entryAt(p)->FullPath);
    return names;
}

class SourceIndexTest : public ::testing::Test
{
protected:
    // Writes a file of exactly size bytes of x under the fixture folder and returns its full path.
    std::string file(const std::string& name, std::size_t size)
    {
        return m_dir.write(name, std::string(size, 'x')).string();
    }
    TempDir m_dir;
};

// Sizes are off, so only the name can match. a.jpg matches the lower-case probe only, and the
// upper-case A.JPG probe matches neither stored name.
TEST_F(SourceIndexTest, NamesMatchByteForByte)
{
    SourceIndex index;
    const auto lower = file("one/a.jpg", 1);
    const auto upper = file("two/A.jpg", 2);
    index.add(lower);
    index.add(upper);
    index.setIncludeSizes(false);
    index.buildIndexes();
    EXPECT_EQ(lookupNames(index, file("other/a.jpg", 3)), std::vector<std::string>{lower});
    EXPECT_TRUE(lookupNames(index, file("other/A.JPG", 3)).empty());
}

// The 1000-byte probe has a different name, so only the size can make it match.
TEST_F(SourceIndexTest, SizesMatchOnlyWhenIncluded)
{
    for (bool sizes : {true, false}) {
        SourceIndex index;
        index.setIncludeSizes(sizes);
        const auto gif = file("x.gif", 1000);
        index.add(gif);
        index.buildIndexes();
        EXPECT_EQ(lookupNames(index, file("y.jpg", 1000)).size(), sizes ? 1u : 0u);
    }
}

// a and c share size 5, and b shares a's name. Looking up a skips a itself and gives b by name,
// then c by size. Looking up c gives only a, by size.
TEST_F(SourceIndexTest, NeverMatchesItselfButEveryOther)
{
    SourceIndex index;
    const auto a = file("d1/same.jpg", 5), b = file("d2/same.jpg", 7), c = file("d3/other.jpg", 5);
    for (const auto& p : {a, b, c})
        index.add(p);
    index.buildIndexes();
    // Name matches first (reverse load order), then size matches not named already.
    EXPECT_EQ(lookupNames(index, a), (std::vector<std::string>{b, c}));
    EXPECT_EQ(lookupNames(index, c), std::vector<std::string>{a});
}

// All three files are 4 bytes, and a and c share the probe's name. c and a come first by name,
// newest first, then b by size; a and c are not listed again among the sizes.
TEST_F(SourceIndexTest, NameAndSizeMatchIsListedOnceAmongTheNames)
{
    SourceIndex index;
    const auto a = file("d1/p.jpg", 4), b = file("d2/q.jpg", 4), c = file("d3/p.jpg", 4);
    index.add(a);
    index.add(b);
    index.add(c);
    index.buildIndexes();
    EXPECT_EQ(lookupNames(index, file("d4/p.jpg", 4)), (std::vector<std::string>{c, a, b}));
}

// The two 10-byte files keep their load order, and the 5-byte file never matches the 10-byte
// probe.
TEST_F(SourceIndexTest, SizeMatchesAreAscendingAndStable)
{
    SourceIndex index;
    const auto ten1 = file("a.x", 10), five = file("b.x", 5), ten2 = file("c.x", 10);
    for (const auto& p : {ten1, five, ten2})
        index.add(p);
    index.buildIndexes();
    EXPECT_EQ(lookupNames(index, file("probe/d.x", 10)), (std::vector<std::string>{ten1, ten2}));
}

TEST_F(SourceIndexTest, StoredCaseQuirkOfTheNameOrderShowsInMatchOrder)
{
    // Only names equal byte for byte match, and among those the name order is reverse load
    // order whatever their case: the same name added three times comes back newest first.
    SourceIndex index;
    // The file b1.jpg loaded in between differs in name and is left out of the result.
    index.setIncludeSizes(false);
    const auto b1 = file("1/B2.jpg", 1), b2 = file("2/B2.jpg", 2), b3 = file("3/B2.jpg", 3);
    index.add(b1);
    index.add(file("x/b1.jpg", 1));
    index.add(b2);
    index.add(b3);
    index.buildIndexes();
    EXPECT_EQ(lookupNames(index, file("probe/B2.jpg", 9)), (std::vector<std::string>{b3, b2, b1}));
}

// An empty index reports no progress, and a lookup in it returns false. For three files, each sort
// shows 0, 33 and 66 percent. progressText gives 28 for 29 of 100, which fits that pattern: each
// step shows the work done before it.
TEST_F(SourceIndexTest, ProgressTextsAndTheEmptyIndex)
{
    SourceIndex index;
    std::vector<std::string> shown;
    index.setProgressLabel([&](const std::string& text) { shown.push_back(text); });
    index.buildIndexes();
    EXPECT_TRUE(shown.empty());
    std::vector<int> positions;
    EXPECT_FALSE(index.lookup(file("a.jpg", 1), positions));

    for (int i = 0; i < 3; ++i)
        index.add(file("f" + std::to_string(i), 1));
    index.buildIndexes();
    EXPECT_EQ(shown,
              (std::vector<std::string>{
                  "Sorting filenames: 0 % complete", "Sorting filenames: 33 % complete",
                  "Sorting filenames: 66 % complete", "Sorting file sizes: 0 % complete",
                  "Sorting file sizes: 33 % complete", "Sorting file sizes: 66 % complete"}));
    EXPECT_EQ(SourceIndex::progressText("Sorting filenames", 29, 100),
              "Sorting filenames: 28 % complete");
}

// A path that does not exist is still added, with size 0, so it matches a 0-byte probe by size
// after the empty file, in load order. entryAt one past the last entry returns null.
TEST_F(SourceIndexTest, UnreadableFilesHaveSizeZeroAndMatchEmptyOnes)
{
    SourceIndex index;
    const auto empty = file("empty.txt", 0);
    index.add(empty);
    index.add((m_dir / "vanished.jpg").string());
    index.buildIndexes();
    EXPECT_EQ(index.entryAt(1)->Size, 0);
    EXPECT_EQ(lookupNames(index, file("probe/zero", 0)),
              (std::vector<std::string>{empty, (m_dir / "vanished.jpg").string()}));
    EXPECT_EQ(index.entryAt(2), nullptr);
}

} // namespace
