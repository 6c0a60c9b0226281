/*
 * Checks FileJournal's record-and-recover cycle against real files in a temporary folder. A write
 * stopped between writing its temporary copy and renaming it must leave a record, and recover()
 * then deletes that copy. Recovery must touch only the exact paths the records name and must drop
 * malformed records. Record fields must come back with any bytes intact. An interrupted move must
 * be finished or undone according to which files exist. contentsOf snapshots a folder as a map
 * from relative path to content, so each outcome is compared as one value.
 */
#include "file_journal.h"

#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_io.h"
#include "killed_child.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Every entry below a folder, hidden ones too, with its content.
std::map<std::string, std::string> contentsOf(const fs::path& folder)
{
    // Keyed by path relative to the folder, so maps from different temporary roots compare equal;
    // folders themselves add no key, so an empty folder leaves no trace.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = TempDir::read(entry.path());
    return files;
}

TEST(FileJournalTest, AWriteStoppedBeforeItsRenameLeavesNothingAfterTheNextStart)
{
    TempDir t;
    t.write("data/settings.ini", "old settings");
    // The journal keeps its records in its own folder beside data, so recovery's deletions can be
    // checked on data alone.
    FileJournal journal((t / "journal").string());
    // Installed globally so writeFileAtomically records into it; it is uninstalled at the end,
    // before journal goes out of scope.
    setFileJournal(&journal);
    // killedAt must report that the write was stopped at the point named temporary-written, after
    // the temporary copy exists but before it replaces settings.ini.
    ASSERT_TRUE(killedAt("temporary-written", [&] {
        std::error_code error;
        writeFileAtomically((t / "data/settings.ini").string(), "new settings", 0644, error);
    }));
    // The killed run left a whole temporary copy beside the file, and its record.
    EXPECT_EQ(contentsOf(t / "data").size(), 2u);
    ASSERT_EQ(journal.entries().size(), 1u);

    // An abandoned temporary copy is removed silently: recover() has nothing to tell, the old
    // content stays and the record is gone.
    EXPECT_TRUE(journal.recover().empty());
    EXPECT_EQ(contentsOf(t / "data"),
              (std::map<std::string, std::string>{{"settings.ini", "old settings"}}));
    EXPECT_TRUE(journal.entries().empty());

    // A run that ends normally leaves no record.
    std::error_code error;
    ASSERT_TRUE(writeFileAtomically((t / "data/settings.ini").string(), "new", 0644, error));
    EXPECT_TRUE(journal.entries().empty());
    setFileJournal(nullptr);
}

TEST(FileJournalTest, RecoveryTouchesOnlyWhatTheRecordsName)
{
    TempDir t;
    // A hidden file of the user's that looks like one of ours, and records naming things that
    // are not temporary files of ours (a file that is not hidden, a folder).
    t.write("data/.photo.jpg.ABCDEF", "the user's own");
    t.write("data/visible.jpg", "visible");
    fs::create_directories(t / "data/.folder.XXXXXX");
    FileJournal journal((t / "journal").string());
    // Records are made with begin() and never ended, as a stopped run would leave them.
    journal.begin({FileJournal::Kind::Write, (t / "data/visible.jpg").string(), {}, {}});
    journal.begin({FileJournal::Kind::Write, (t / "data/.folder.XXXXXX").string(), {}, {}});
    // A record file with a truncated body, placed straight into the journal folder, must be
    // discarded rather than acted on.
    t.write("journal/op-cutshort", "write\n/half");
    journal.recover();
    EXPECT_EQ(TempDir::read(t / "data/.photo.jpg.ABCDEF"), "the user's own");
    EXPECT_EQ(TempDir::read(t / "data/visible.jpg"), "visible");
    EXPECT_TRUE(fs::is_directory(t / "data/.folder.XXXXXX"));
    // Every record, the truncated one included, is gone after recovery even though none of them
    // led to a deletion.
    EXPECT_TRUE(journal.entries().empty());
}

TEST(FileJournalTest, PathsOfAnyBytesComeBackAsTheyWere)
{
    TempDir t;
    FileJournal journal((t / "journal").string());
    // Backslashes, a line break, a carriage return and bytes that are not valid UTF-8, all of
    // which a record's storage must carry unchanged.
    const std::string odd = "/a\\b/line\nbreak/\r/\xff\xfe.jpg";
    // The second field ends in a backslash and the third is a literal backslash followed by n;
    // neither may turn into anything else on the way back.
    const std::string id = journal.begin({FileJournal::Kind::Move, odd, odd + "\\", "\\n"});
    ASSERT_FALSE(id.empty());
    const auto entries = journal.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, id);
    EXPECT_EQ(entries[0].second.first, odd);
    EXPECT_EQ(entries[0].second.second, odd + "\\");
    EXPECT_EQ(entries[0].second.third, "\\n");
    // end() deletes the record by the id that begin() returned.
    journal.end(id);
    EXPECT_TRUE(journal.entries().empty());
}

TEST(FileJournalTest, AMoveIsFinishedOrRolledBackByWhatIsOnDisk)
{
    // Each case lays out source, target and a set-aside old file, records one move, and states
    // which files recovery must leave and whether it must report something.
    struct Case
    {
        const char* what;
        bool sourceThere;
        const char* target; // null: not there
        bool aside;         // an old target set aside
        std::map<std::string, std::string> after;
        // Whether recover() must return at least one message.
        bool told;
    };
    // A target with the source's content counts as the finished copy, so the source and any
    // set-aside file go. With no target, the set-aside file is put back. A target with other
    // content and nothing set aside is left alone with the source and reported. With the source
    // gone, the target is kept and the set-aside file dropped.
    const Case cases[] = {
        {"the copy arrived whole", true, "picture", false, {{"to/a.jpg", "picture"}}, false},
        {"the copy arrived, the old one aside",
         true,
         "picture",
         true,
         {{"to/a.jpg", "picture"}},
         false},
        {"the copy never arrived, the old one aside",
         true,
         nullptr,
         true,
         {{"from/a.jpg", "picture"}, {"to/a.jpg", "old"}},
         false},
        {"another file there",
         true,
         "someone else's",
         false,
         {{"from/a.jpg", "picture"}, {"to/a.jpg", "someone else's"}},
         true},
        {"the source already gone", false, "picture", true, {{"to/a.jpg", "picture"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir t;
        fs::create_directories(t / "from");
        fs::create_directories(t / "to");
        if (c.sourceThere)
            t.write("from/a.jpg", "picture");
        if (c.target)
            t.write("to/a.jpg", c.target);
        if (c.aside)
            t.write("to/.a.jpg.old-Q1W2E3", "old");
        FileJournal journal((t / "journal").string());
        journal.begin({FileJournal::Kind::Move, (t / "from/a.jpg").string(),
                       (t / "to/a.jpg").string(),
                       c.aside ? (t / "to/.a.jpg.old-Q1W2E3").string() : std::string()});
        const std::vector<std::string> told = journal.recover();
        // The journal folder sits under the same root, so it is removed before the whole root is
        // compared with the expected files.
        fs::remove_all(t / "journal");
        EXPECT_EQ(contentsOf(t.path()), c.after);
        EXPECT_EQ(!told.empty(), c.told);
    }
}

} // namespace
