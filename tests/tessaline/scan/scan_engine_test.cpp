/*
 * Checks the scan engine against the literal algorithms and against hand-built cases on real
 * temporary folders. Each scan helper builds a fresh source index, match list and recording UI,
 * runs one scan, and flattens the result into list lines plus the UI call log, so two runs compare
 * as plain string vectors. The differential test sweeps seeds, modes, folder pairings and flag
 * bits over generated trees. The fixture tests pin single behaviours: which file owns a pair,
 * self-pairs through links, walk order and file identities, deep trees under a low open-file
 * limit, symlink loops and byte-exact names.
 */
#include "scan_engine.h"

#include <algorithm>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "literal_scan.h"
#include "match_list.h"
#include "recording_scan_ui.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Everything one scan shows, compared as a whole by the defaulted equality: the list lines, the UI
// calls in order, and what runScan returned.
struct Result
{
    std::vector<std::string> lines; // list line and every match, entry by entry
    // One text per call the scan made on the recording UI, such as a status text or "not busy", in
    // the order made.
    std::vector<std::string> uiLog;
    bool ran = false;

    bool operator==(const Result&) const = default;
};

// Gives one line per entry, its list line followed by its Index in brackets, then one indented
// line per match. An entry with two matches at index 0 gives three lines: "/a/x.jpg matches to 2
// files [0]" and the two indented paths.
std::vector<std::string> describe(const std::vector<std::unique_ptr<CFileEntry>>& entries)
{
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
        lines.push_back(ScanEngine::listLine(*entry) + " [" + std::to_string(entry->Index) + "]");
        for (const std::string& match : entry->Matches)
            lines.push_back("  " + match);
    }
    return lines;
}

// Runs one scan through ScanEngine and copies each entry out of the match list by value into a
// vector of owned entries. That is the same shape the literal match list holds, so describe
// handles both runs alike. The engine must also report that it has stopped scanning once runScan
// returns.
Result scanWithEngine(const ScanSettings& settings)
{
    SourceIndex index;
    MatchList matches;
    RecordingScanUi ui;
    ScanEngine engine(index, matches, ui);
    Result result;
    result.ran = engine.runScan(settings);
    std::vector<std::unique_ptr<CFileEntry>> copy;
    for (int i = 0; i < matches.count(); ++i)
        copy.push_back(std::make_unique<CFileEntry>(*matches.entryAt(i)));
    result.lines = describe(copy);
    result.uiLog = ui.log;
    EXPECT_FALSE(engine.scanning());
    return result;
}

// The same scan through the literal:: functions, whose match list exposes its entries vector
// directly. There is no engine object here, so there is no scanning state to check.
Result scanLiterally(const ScanSettings& settings)
{
    literal::SourceIndex index;
    literal::MatchList matches;
    RecordingScanUi ui;
    Result result;
    result.ran = literal::runScan(settings, index, matches, ui);
    result.lines = describe(matches.entries);
    result.uiLog = ui.log;
    return result;
}

// Matches of one scan as (source, match) pairs, for the self-pair checks.
std::vector<std::pair<std::string, std::string>> pairsOf(const ScanSettings& settings)
{
    SourceIndex index;
    MatchList matches;
    RecordingScanUi ui;
    ScanEngine(index, matches, ui).runScan(settings);
    // One pair per match, so an entry with two matches gives two pairs that share its FullPath.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < matches.count(); ++i)
        for (const std::string& m : matches.entryAt(i)->Matches)
            pairs.emplace_back(matches.entryAt(i)->FullPath, m);
    return pairs;
}

// Two paths name one file when both stat calls succeed and give the same device and inode. stat
// follows symlinks, so this also holds for a hard link or a link and its target. If either path
// cannot be stat'ed, the answer is false.
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat x = {}, y = {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

// A tree whose names differ only in letter case, repeat across folders, and whose sizes
// repeat, empty files included.
void generateTree(const TempDir& dir, const fs::path& root, std::mt19937& random, int files)
{
    // Names that differ only by case (a.jpg, A.jpg, a.JPG and others), a name with no extension, a
    // hidden name and one holding bytes above ASCII, so matching must compare names byte for byte.
    const char* names[] = {"a.jpg",  "A.jpg",     "a.JPG",     "b.jpg", "B2.jpg",
                           "b1.jpg", "IMG_1.png", "img_1.png", "x",     "\xE9t\xE9.gif",
                           "Z.bmp",  "z.bmp",     ".hidden"};
    // The empty folder appears twice, so a file lands directly in the root two draws in six. sub/
    // and Sub/ differ only by case.
    const char* folders[] = {"", "", "sub/", "sub/deeper/", "Sub/", "other/"};
    // Size 3 appears twice, so it is drawn more often and sizes collide; 0 gives empty files.
    const std::size_t sizes[] = {0, 1, 2, 3, 3, 7};
    for (int i = 0; i < files; ++i) {
        const fs::path file =
            root / folders[random() % std::size(folders)] / names[random() % std::size(names)];
        // A drawn path that already exists is skipped, not rewritten. Fewer than files files may
        // be written, and each keeps the size it was first given.
        if (!fs::exists(dir / file))
            dir.write(file, std::string(sizes[random() % std::size(sizes)], 'q'));
    }
}

// Each seed runs 3 modes times 2 folder pairings times 8 flag combinations, 48 settings, through
// both implementations; over six seeds that makes 288 comparisons. Odd seeds scan minimised and
// even seeds do not.
TEST(ScanEngineTest, SameResultsAsTheLiteralAlgorithmsOnGeneratedTrees)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        TempDir dir;
        std::mt19937 random(seed);
        // All three trees draw from one generator in turn, so the seed fixes all three, and the
        // trees still differ from each other.
        generateTree(dir, "src", random, 25);
        generateTree(dir, "arc", random, 40);
        // This tree lies inside the archive. With archive subfolders on, the files of the second
        // pairing's source are also met again as archive files.
        generateTree(dir, "arc/src-inside", random, 15);
        const std::string src = (dir / "src").string(), arc = (dir / "arc").string();
        const std::string inside = (dir / "arc/src-inside").string();
        for (int mode = 0; mode < 3; ++mode) {
            for (const auto& [source, archive] : {std::pair{src, arc}, std::pair{inside, arc}}) {
                for (int flags = 0; flags < 8; ++flags) {
                    ScanSettings s;
                    s.mode = static_cast<ScanMode>(mode);
                    s.sourceDir = source;
                    s.archiveDir = archive;
                    // Bit 0 turns on source subfolders, bit 1 archive subfolders and bit 2 sizes.
                    // flags 5, for example, is binary 101: source subfolders and sizes, but not
                    // archive subfolders.
                    s.sourceSubdirs = flags & 1;
                    s.archiveSubdirs = flags & 2;
                    s.includeSizes = flags & 4;
                    s.minimize = seed % 2;
                    SCOPED_TRACE("seed " + std::to_string(seed) + " mode " + std::to_string(mode) +
                                 " flags " + std::to_string(flags) + " " + source);
                    const Result engine = scanWithEngine(s);
                    const Result literal = scanLiterally(s);
                    EXPECT_TRUE(engine.ran);
                    EXPECT_EQ(engine.lines, literal.lines);
                    // The logs run to thousands of lines: name the first that differs.
                    const auto [mine, theirs] =
                        std::mismatch(engine.uiLog.begin(), engine.uiLog.end(),
                                      literal.uiLog.begin(), literal.uiLog.end());
                    // Both iterators at their ends means the logs are equal. Otherwise the message
                    // gives the position of the first differing call and each side's text there,
                    // or (none) for the log that ran out first.
                    EXPECT_TRUE(mine == engine.uiLog.end() && theirs == literal.uiLog.end())
                        << "window call " << (mine - engine.uiLog.begin()) << ": "
                        << (mine == engine.uiLog.end() ? "(none)" : *mine) << " instead of "
                        << (theirs == literal.uiLog.end() ? "(none)" : *theirs);
                }
            }
        }
    }
}

// Every path is rooted in the fixture's temporary folder. settings() turns an empty folder name
// into an empty path rather than the folder root, so the folder a mode does not use stays blank.
class ScanCaseTest : public ::testing::Test
{
protected:
    ScanSettings settings(ScanMode mode, const std::string& source, const std::string& archive)
    {
        ScanSettings s;
        s.mode = mode;
        s.sourceDir = source.empty() ? "" : (m_dir / source).string();
        s.archiveDir = archive.empty() ? "" : (m_dir / archive).string();
        return s;
    }
    std::string path(const std::string& relative) const { return (m_dir / relative).string(); }

    TempDir m_dir;
};

// The two a.jpg files have different sizes, so the pair comes from the name alone. The new file
// becomes entry 0 with its one archive match. The status set just before the final "not busy"
// counts one match of one file scanned.
TEST_F(ScanCaseTest, CompareFindsTheSameNameInTheArchives)
{
    m_dir.write("new/a.jpg", "1");
    m_dir.write("archive/a.jpg", "22");
    const Result r =
        scanWithEngine(settings(ScanMode::CompareSourceToDestination, "new", "archive"));
    EXPECT_EQ(r.lines, (std::vector<std::string>{path("new/a.jpg") + " matches to " +
                                                     path("archive/a.jpg") + " [0]",
                                                 "  " + path("archive/a.jpg")}));
    EXPECT_EQ(r.uiLog.back(), "not busy");
    EXPECT_EQ(r.uiLog[r.uiLog.size() - 2],
              "status Comparing Files: 1 matches found of 1 files scanned");
}

// The three names all differ, and only a.jpg and b.jpg share a size (3 bytes). Without sizes
// nothing matches. With sizes there is exactly one pair, not one per direction, between two
// different files of dir.
TEST_F(ScanCaseTest, WeedSourceFindsEqualSizesOnlyWithSizes)
{
    m_dir.write("dir/a.jpg", "123");
    m_dir.write("dir/b.jpg", "456");
    m_dir.write("dir/c.jpg", "78");
    ScanSettings s = settings(ScanMode::WeedSource, "dir", "");
    s.includeSizes = false;
    EXPECT_TRUE(scanWithEngine(s).lines.empty());
    s.includeSizes = true;
    const auto pairs = pairsOf(s);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(fs::path(pairs[0].first).parent_path(), m_dir / "dir");
    EXPECT_NE(pairs[0].first, pairs[0].second);
}

// The expected pair depends on which x.jpg is met first, so the order is taken from walkDirectory
// itself instead of being assumed. Archive subfolders must be on to reach one/ and two/.
TEST_F(ScanCaseTest, WeedArchivesRecordsOnePairForTwoFilesOfOneName)
{
    m_dir.write("arc/one/x.jpg", "1");
    m_dir.write("arc/two/x.jpg", "22");
    std::vector<std::string> walked;
    ScanEngine::walkDirectory(path("arc") + "/", true,
                              [&](const ScannedFile& f) { walked.emplace_back(f.path); });
    ASSERT_EQ(walked.size(), 2u);
    ScanSettings s = settings(ScanMode::WeedArchives, "", "arc");
    s.archiveSubdirs = true;
    const auto pairs = pairsOf(s);
    // The entry belongs to the file met second, its match is the file met first.
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{walked[1], walked[0]}}));
}

// The empty source gives no matches, yet the status still counts the archive's two files as
// scanned.
TEST_F(ScanCaseTest, EmptyFirstFolderFindsNothing)
{
    fs::create_directories(m_dir / "empty");
    m_dir.write("arc/a", "1");
    m_dir.write("arc/b", "2");
    const Result r = scanWithEngine(settings(ScanMode::CompareSourceToDestination, "empty", "arc"));
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.uiLog[r.uiLog.size() - 2],
              "status Comparing Files: 0 matches found of 2 files scanned");
}

// A first good scan leaves one entry. A second scan naming a missing archive must then fail with
// exactly one message naming that folder, leave Scan and Close enabled and Delete disabled, end
// the scanning state, and keep the earlier entry.
TEST_F(ScanCaseTest, RejectedFolderKeepsResultsAndLeavesTheDialogUsable)
{
    m_dir.write("src/a.jpg", "1");
    m_dir.write("arc/a.jpg", "1");
    SourceIndex index;
    MatchList matches;
    RecordingScanUi ui;
    ScanEngine engine(index, matches, ui);
    ASSERT_TRUE(engine.runScan(settings(ScanMode::CompareSourceToDestination, "src", "arc")));
    ASSERT_EQ(matches.count(), 1);
    // The log is cleared so that later checks see only the failing run's calls; the messages are
    // kept, and the first run left none.
    ui.log.clear();
    EXPECT_FALSE(engine.runScan(settings(ScanMode::CompareSourceToDestination, "src", "missing")));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Invalid Directory: " + path("missing")});
    EXPECT_TRUE(ui.scanEnabled);
    EXPECT_TRUE(ui.closeEnabled);
    EXPECT_FALSE(ui.deleteEnabled);
    EXPECT_FALSE(engine.scanning());
    EXPECT_EQ(matches.count(), 1);

    // This time the source folder is the missing one. With minimize set, hiding to the tray comes
    // before the folder is rejected, and the message is still shown.
    ScanSettings minimised = settings(ScanMode::CompareSourceToDestination, "nowhere", "arc");
    minimised.minimize = true;
    ui.log.clear();
    EXPECT_FALSE(engine.runScan(minimised));
    EXPECT_EQ(ui.log.front(), "hide to tray"); // the hidden windows stay hidden
    EXPECT_EQ(ui.messages.back(), "Invalid Directory: " + path("nowhere"));
}

// Hiding to the tray comes first and the sound comes last. Around the refill call, the Filling
// List status is set just before it, and the status shown before that one is set again just after
// it.
TEST_F(ScanCaseTest, MinimisedScanHidesFirstAndPlaysTheSoundLast)
{
    m_dir.write("src/a", "1");
    m_dir.write("arc/a", "1");
    ScanSettings s = settings(ScanMode::CompareSourceToDestination, "src", "arc");
    s.minimize = true;
    const Result r = scanWithEngine(s);
    EXPECT_EQ(r.uiLog.front(), "hide to tray");
    EXPECT_EQ(r.uiLog.back(), "sound ZUDuduZI.WAV");
    const auto refill = std::find(r.uiLog.begin(), r.uiLog.end(), "refill");
    ASSERT_NE(refill, r.uiLog.end());
    EXPECT_EQ(*(refill - 1), "status Filling List, Please Wait . . .");
    // The text shown before the list was filled is put back.
    const auto before = std::find_if(std::make_reverse_iterator(refill - 1), r.uiLog.rend(),
                                     [](const std::string& e) { return e.starts_with("status "); });
    ASSERT_NE(before, r.uiLog.rend());
    EXPECT_EQ(*(refill + 1), *before);
    EXPECT_EQ(*before, "status Comparing Files: 1 matches found of 1 files scanned");
}

// Three ways one file can be met under two paths: a source typed with a trailing slash inside the
// archive, a source reached through a folder symlink into the archive, and a hard link in weed
// mode. In each case a.jpg still has a real partner in arc/other, so the check cannot pass on an
// empty result.
TEST_F(ScanCaseTest, TheSameFileNeverPairsWithItself)
{
    m_dir.write("arc/src/a.jpg", "same");
    m_dir.write("arc/src/b.jpg", "diff");
    m_dir.write("arc/other/a.jpg", "1");
    fs::create_hard_link(m_dir / "arc/src/b.jpg", m_dir / "arc/hard.jpg");
    fs::create_directory_symlink(m_dir / "arc/src", m_dir / "linked-src");

    struct Case
    {
        const char* what;
        ScanSettings settings;
    };
    ScanSettings trailing = settings(ScanMode::CompareSourceToDestination, "", "arc");
    trailing.sourceDir = path("arc/src") + "/"; // typed with a trailing separator
    ScanSettings linked = settings(ScanMode::CompareSourceToDestination, "linked-src", "arc");
    ScanSettings weed = settings(ScanMode::WeedArchives, "", "arc");
    const Case cases[] = {
        {"trailing separator", trailing}, {"symlinked folder", linked}, {"hard link", weed}};
    // Each case is copied by value, so setting archiveSubdirs changes only the copy. Archive
    // subfolders must be on to reach arc/src and arc/other.
    for (Case c : cases) {
        c.settings.archiveSubdirs = true;
        const auto pairs = pairsOf(c.settings);
        EXPECT_FALSE(pairs.empty()) << c.what; // a.jpg still matches the other a.jpg
        for (const auto& [source, match] : pairs)
            EXPECT_FALSE(sameFile(source, match)) << c.what << ": " << source << " ~ " << match;
    }
}

// Walks one tree with and without sizes and compares the results position by position, so both
// detail levels must meet files in the same order. Only four files are met: the file symlink
// counts as a file, and the folder symlink is not entered.
TEST_F(ScanCaseTest, WalkWithoutSizesMeetsTheSameFilesWithTheSameIdentities)
{
    m_dir.write("arc/a.jpg", "1");
    m_dir.write("arc/sub/b.jpg", "22");
    m_dir.write("arc/sub/deeper/c.jpg", "333");
    fs::create_symlink(m_dir / "arc/a.jpg", m_dir / "arc/sub/link.jpg");
    fs::create_directory_symlink(m_dir / "arc/sub", m_dir / "arc/folder-link");
    struct Walked
    {
        std::string path;
        std::int64_t size;
        std::uint64_t device, inode;
        bool sizeKnown;
    };
    auto walk = [&](ScanEngine::Detail detail) {
        std::vector<Walked> walked;
        ScanEngine::walkDirectory(
            path("arc") + "/", true,
            [&](const ScannedFile& f) {
                walked.push_back({std::string(f.path), f.size, f.identity.device, f.identity.inode,
                                  f.sizeKnown});
            },
            detail);
        return walked;
    };
    const auto sized = walk(ScanEngine::Detail::Sizes);
    const auto unsized = walk(ScanEngine::Detail::NoSizes);
    ASSERT_EQ(sized.size(), 4u);
    ASSERT_EQ(unsized.size(), sized.size());
    for (std::size_t i = 0; i < sized.size(); ++i) {
        SCOPED_TRACE(sized[i].path);
        // stat follows symlinks, so for link.jpg the expected size, device and inode are those of
        // a.jpg.
        struct stat st = {};
        ASSERT_EQ(::stat(sized[i].path.c_str(), &st), 0);
        EXPECT_EQ(sized[i].size, st.st_size);
        EXPECT_TRUE(sized[i].sizeKnown);
        EXPECT_EQ(unsized[i].path, sized[i].path);
        EXPECT_EQ(unsized[i].device, static_cast<std::uint64_t>(st.st_dev));
        EXPECT_EQ(unsized[i].inode, static_cast<std::uint64_t>(st.st_ino));
    }
    // Sizes are left unknown where the listing told enough; a link still needed a look.
    for (const Walked& w : unsized)
        EXPECT_EQ(w.sizeKnown, w.path.ends_with("link.jpg")) << w.path;
}

TEST_F(ScanCaseTest, DeepTreesAreWalkedWhateverTheLimitOfOpenFiles)
{
    // 300 levels under a limit of 64 open files: a walk holding a folder open per level would
    // stop short, and say nothing.
    fs::path deep = "arc";
    for (int level = 0; level < 300; ++level)
        deep /= "d";
    m_dir.write(deep / "bottom.jpg", "found");
    m_dir.write("arc/top.jpg", "found");
    rlimit before = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit low = before;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<std::string> sized, unsized;
    ScanEngine::walkDirectory(path("arc") + "/", true,
                              [&](const ScannedFile& f) { sized.emplace_back(f.path); });
    ScanEngine::walkDirectory(
        path("arc") + "/", true, [&](const ScannedFile& f) { unsized.emplace_back(f.path); },
        ScanEngine::Detail::NoSizes);
    ::setrlimit(RLIMIT_NOFILE, &before);
    // Both lists are sorted because this test checks which files are found, not the order they
    // come in.
    std::sort(sized.begin(), sized.end());
    const std::vector<std::string> expected = {
        path("arc") + "/" + (deep / "bottom.jpg").string().substr(4), path("arc") + "/top.jpg"};
    EXPECT_EQ(sized, expected);
    std::sort(unsized.begin(), unsized.end());
    EXPECT_EQ(unsized, expected);
}

// loop points back to arc, and file-link.jpg points at a.jpg. The walk reports the link as a file
// but does not enter the loop, so exactly three paths come back. The weed scan must then finish,
// and its single pair joins the two a.jpg files.
TEST_F(ScanCaseTest, SymlinkLoopIsNotFollowed)
{
    m_dir.write("arc/a.jpg", "1");
    m_dir.write("arc/deep/a.jpg", "2");
    fs::create_directory_symlink(m_dir / "arc", m_dir / "arc/deep/loop");
    fs::create_symlink(m_dir / "arc/a.jpg", m_dir / "arc/deep/file-link.jpg");
    std::vector<std::string> walked;
    ScanEngine::walkDirectory(path("arc") + "/", true,
                              [&](const ScannedFile& f) { walked.emplace_back(f.path); });
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, (std::vector<std::string>{path("arc") + "/a.jpg", path("arc") + "/deep/a.jpg",
                                                path("arc") + "/deep/file-link.jpg"}));
    ScanSettings s = settings(ScanMode::WeedArchives, "", "arc");
    s.archiveSubdirs = true;
    s.includeSizes = false;
    const auto pairs = pairsOf(s); // finishes; the link to a.jpg is a.jpg itself
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(fs::path(pairs[0].first).filename(), "a.jpg");
    EXPECT_EQ(fs::path(pairs[0].second).filename(), "a.jpg");
}

// A name holding a byte above ASCII must reach the list line unchanged, and hidden files take part
// like any other. The bracketed indexes show the hidden pair as entry 0 and the other pair as
// entry 1.
TEST_F(ScanCaseTest, NamesThatAreNotUtf8AreReportedByteForByte)
{
    m_dir.write("src/caf\xE9.jpg", "1");
    m_dir.write("arc/caf\xE9.jpg", "22");
    m_dir.write("arc/.hidden", "333"); // hidden files are scanned too
    m_dir.write("src/.hidden", "333");
    const Result r = scanWithEngine(settings(ScanMode::CompareSourceToDestination, "src", "arc"));
    EXPECT_NE(
        std::find(r.lines.begin(), r.lines.end(),
                  path("src/caf\xE9.jpg") + " matches to " + path("arc/caf\xE9.jpg") + " [1]"),
        r.lines.end());
    EXPECT_NE(std::find(r.lines.begin(), r.lines.end(),
                        path("src/.hidden") + " matches to " + path("arc/.hidden") + " [0]"),
              r.lines.end());
}

// One match is named in full; two or more are given only as a count.
TEST_F(ScanCaseTest, ListLines)
{
    CFileEntry one;
    one.SetPath("/a/x.jpg", 0);
    one.Matches = {"/b/x.jpg"};
    EXPECT_EQ(ScanEngine::listLine(one), "/a/x.jpg matches to /b/x.jpg");
    one.Matches.push_back("/c/x.jpg");
    EXPECT_EQ(ScanEngine::listLine(one), "/a/x.jpg matches to 2 files");
}

} // namespace
