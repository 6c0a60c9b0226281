/*
 * Tests ProfileFile, an INI-style store. The tests cover reading text written by other programs
 * and turning value text into integers. They check that names and values that would not read back
 * as stored are refused, and that unknown lines keep their place when entries are written. They
 * also cover loading and saving real files: missing files, folders and pipes, atomic replacement,
 * a full disk and symlinks. FileSizeLimit stands in for a full disk by lowering the process's file
 * size limit while a save runs.
 */
#include "profile_file.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "file_io.h"
#include "temp_dir.h"

namespace {

TEST(ProfileFileTest, ReadsWhatOtherProgramsWrite)
{
    ProfileFile profile;
    // The text has a byte-order mark, CRLF endings, a lowercase section, an indented entry with
    // spaces around '=', a lowercase name and a padded bracket. Lookups must match sections and
    // names without regard to case and trim those spaces. The "; MoveFiles=1" line is a comment,
    // so MoveFiles reads 0, not 1.
    profile.parse("\xEF\xBB\xBF; written by hand\r\n"
                  "\r\n"
                  "[config]\r\n"
                  "  FilterFlags = 9\r\n"
                  "movefiles=0\r\n"
                  "; MoveFiles=1\r\n"
                  "[ TargetSet01 ]\r\n"
                  "HOMEDIRECTORY=/pics/in\r\n");
    EXPECT_EQ(profile.getInt("Config", "FilterFlags", 15), 9);
    EXPECT_EQ(profile.getInt("CONFIG", "MoveFiles", 1), 0);
    EXPECT_EQ(profile.getString("TargetSet01", "HomeDirectory", ""), "/pics/in");
    EXPECT_EQ(profile.getInt("Config", "Missing", 42), 42);
    EXPECT_EQ(profile.getString("Nowhere", "HomeDirectory", "dflt"), "dflt");
}

TEST(ProfileFileTest, FirstEntryOfANameWins)
{
    ProfileFile profile;
    // Names match without regard to case, so "X" duplicates "x" and the earlier 1 is what reads.
    profile.parse("[A]\nx=1\nX=2\n");
    EXPECT_EQ(profile.getInt("A", "x", 0), 1);
}

TEST(ProfileFileTest, IntegersReadAsTheirLeadingDigits)
{
    struct Case
    {
        const char* text;
        int value;
    };
    // Optional spaces and sign, then digits up to the first non-digit. No digits at all gives 0.
    // Out-of-range values clamp to INT_MAX or INT_MIN rather than wrapping. "1.5" stops at the
    // point.
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"  42", 42},
        {"15abc", 15},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"1.5", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileFile::parseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ProfileFileTest, AwkwardValuesRoundTrip)
{
    TempDir dir;
    // These values hold '=', non-ASCII letters, backslashes, leading or trailing spaces, nothing
    // at all, or text that looks like a comment or a section header. Each must read back byte for
    // byte from the saved file.
    const std::string values[] = {
        "/home/ann/My Pictures",
        "a=b=c",
        "Bilder für Ärger",
        " leading",
        "trailing  ",
        "",
        "\\\\server\\share",
        "; not a comment",
        "[not a section]",
        "100%",
    };
    ProfileFile out(dir / "t.ini");
    for (std::size_t i = 0; i < std::size(values); ++i)
        ASSERT_TRUE(out.setString("S", "V" + std::to_string(i), values[i]));
    std::error_code error;
    ASSERT_TRUE(out.save(error)) << error.message();

    ProfileFile in(dir / "t.ini");
    ASSERT_TRUE(in.load(error));
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(in.getString("S", "V" + std::to_string(i), "?"), values[i]);
}

// A value holding a line break would add lines of its own; the first one would plant a [Config]
// section setting FilterFlags to 0. CR and an embedded NUL are refused as well. Each refusal must
// return false and leave "/old" in place.
TEST(ProfileFileTest, LineBreaksAreRefusedAndLeaveTheEntryAsItWas)
{
    ProfileFile profile;
    ASSERT_TRUE(profile.setString("S", "Dir", "/old"));
    EXPECT_FALSE(profile.setString("S", "Dir", "/new\n[Config]\nFilterFlags=0"));
    EXPECT_FALSE(profile.setString("S", "Dir", "/new\r"));
    EXPECT_FALSE(profile.setString("S", "Dir", std::string("/a\0b", 4)));
    EXPECT_EQ(profile.text(), "[S]\nDir=/old\n");
}

TEST(ProfileFileTest, WritingKeepsForeignLinesInTheirPlace)
{
    ProfileFile profile;
    profile.parse("; my notes\n"
                  "[Toolbars]\n"
                  "State=abc\n"
                  "\n"
                  "[Config]\n"
                  "Custom = mine\n"
                  "MoveFiles=1\n"
                  "\n"
                  "[Extra]\n"
                  "k=v\n");
    // MoveFiles must be replaced where it stands. FilterFlags is new to Config, found through
    // "config", and must go after that section's last entry, before its blank line. The new
    // section is appended at the end, and comments and other sections stay untouched.
    profile.setInt("Config", "MoveFiles", 0);
    profile.setInt("config", "FilterFlags", 31);
    profile.setString("New", "A", "b");
    EXPECT_EQ(profile.text(), "; my notes\n"
                              "[Toolbars]\n"
                              "State=abc\n"
                              "\n"
                              "[Config]\n"
                              "Custom = mine\n"
                              "MoveFiles=0\n"
                              "FilterFlags=31\n"
                              "\n"
                              "[Extra]\n"
                              "k=v\n"
                              "[New]\n"
                              "A=b\n");
}

// Each awkward file is loaded, its value stored again, a new entry added, and the profile saved
// and reloaded. The value, the new entry and the whole text must be the same after the save as
// before it.
TEST(ProfileFileTest, WhatIsReadReadsTheSameAfterASave)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* section;
        const char* name;
        const char* value; // as read, and as read again after a save
    };
    const Case cases[] = {
        {"line ending CR CR LF", "[Config]\r\nk=v\r\r\n", "Config", "k", "v"},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF[Config]\nStartDir=/old\n", "Config",
         "StartDir", "/old"},
        {"an unclosed bracket opens no entry", "[Config]\n[x=1\ny=2\n", "Config", "y", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.write("t.ini", c.text);
        ProfileFile profile(file);
        std::error_code error;
        ASSERT_TRUE(profile.load(error));
        EXPECT_EQ(profile.getString(c.section, c.name, "?"), c.value);
        // The value just read can be stored again, and a change survives a save.
        EXPECT_TRUE(profile.setString(c.section, c.name, profile.getString(c.section, c.name, "")));
        EXPECT_TRUE(profile.setString(c.section, "Changed", "/new"));
        ASSERT_TRUE(profile.save(error));
        ProfileFile again(file);
        ASSERT_TRUE(again.load(error));
        EXPECT_EQ(again.getString(c.section, c.name, "?"), c.value);
        EXPECT_EQ(again.getString(c.section, "Changed", "?"), "/new");
        EXPECT_EQ(again.text(), profile.text());
    }
    // The unclosed bracket: its value made to hold "]" would have become a section header.
    ProfileFile profile;
    profile.parse("[Config]\n[x=1\ny=2\n");
    // "[x=1" neither opens a section nor yields an entry named "[x", and the "y=2" after it still
    // belongs to Config.
    EXPECT_FALSE(profile.value("Config", "[x").has_value());
    EXPECT_FALSE(profile.setString("Config", "[x", "a]"));
}

TEST(ProfileFileTest, NamesThatWouldNotReadBackAreRefused)
{
    // The refused names are empty, start with '[' or ';', hold '=', have edge spaces or hold a
    // line break. The refused sections are empty, hold ']' or have edge spaces. Every refusal must
    // leave the text empty. After a valid name, a value may still hold '=', ']' and '['.
    const char* refusedNames[] = {"", "[x", ";x", "a=b", " a", "a ", "a\nb"};
    const char* refusedSections[] = {"", "a]b", " a", "a "};
    ProfileFile profile;
    for (const char* name : refusedNames)
        EXPECT_FALSE(profile.setString("Config", name, "v")) << "name \"" << name << '"';
    for (const char* section : refusedSections)
        EXPECT_FALSE(profile.setString(section, "k", "v")) << "section \"" << section << '"';
    EXPECT_EQ(profile.text(), "");
    EXPECT_TRUE(profile.setString("Config", "Target01Name", "a=b ] [c"));
    ProfileFile again;
    again.parse(profile.text());
    EXPECT_EQ(again.getString("Config", "Target01Name", ""), "a=b ] [c");
}

// The FIFO has no writer, so a load that opened it for reading would hang the test instead of
// failing.
TEST(ProfileFileTest, AFolderOrAPipeWhereTheProfileShouldBeIsAReadError)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.ini");
    ASSERT_EQ(::mkfifo((dir / "pipe.ini").c_str(), 0600), 0);
    struct Case
    {
        const char* name;
        std::error_code expected;
    };
    const Case cases[] = {
        {"folder.ini", std::make_error_code(std::errc::is_a_directory)},
        {"pipe.ini", notRegularFileError()}, // and no wait for a writer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileFile profile(dir / c.name);
        std::error_code error;
        EXPECT_FALSE(profile.load(error));
        EXPECT_EQ(error, c.expected);
    }
}

// An absent file loads as success with a cleared error and empty text.
TEST(ProfileFileTest, MissingFileIsAnEmptyProfile)
{
    TempDir dir;
    ProfileFile profile(dir / "none.ini");
    std::error_code error;
    EXPECT_TRUE(profile.load(error));
    EXPECT_FALSE(error);
    EXPECT_EQ(profile.text(), "");
}

// Save must create "a/b", and exactly one entry in that folder shows no temporary file is left
// beside the profile.
TEST(ProfileFileTest, SaveCreatesMissingFoldersAndLeavesNoTemporaryFiles)
{
    TempDir dir;
    const auto file = dir / "a/b/tessaline.ini";
    ProfileFile profile(file);
    profile.setInt("Config", "MoveFiles", 1);
    std::error_code error;
    ASSERT_TRUE(profile.save(error)) << error.message();
    EXPECT_EQ(TempDir::read(file), "[Config]\nMoveFiles=1\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A full disk, as far as this process can tell: writes beyond a few bytes fail.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of killing
    // the process. Only the soft limit is lowered, to the given bytes.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The old limit is restored before the old signal handler, so the default handler never meets
    // the lowered limit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Limits saved from getrlimit, restored by the destructor.
    rlimit m_old{};
    // SIGXFSZ handler in force before the constructor ran.
    void (*m_oldHandler)(int);
};

// Two hundred entries make the text far larger than the 64-byte limit. The failed save must set an
// error, leave the old bytes in the file, and leave no partial file beside it.
TEST(ProfileFileTest, FailedWriteLeavesTheOldProfileIntact)
{
    TempDir dir;
    const std::string old = "[Config]\nMoveFiles=0\n";
    const auto file = dir.write("tessaline.ini", old);
    ProfileFile profile(file);
    std::error_code error;
    ASSERT_TRUE(profile.load(error));
    for (int i = 0; i < 200; ++i)
        profile.setString("TargetSet01", "Target" + std::to_string(i), "/some/long/folder/name");
    {
        // The limit lasts only for this block, so the reads and the cleanup that follow run
        // without it.
        FileSizeLimit full(64);
        EXPECT_FALSE(profile.save(error));
    }
    EXPECT_TRUE(error);
    EXPECT_EQ(TempDir::read(file), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Saving must change the file the link points to and keep the link itself a symlink.
TEST(ProfileFileTest, SaveThroughASymlinkReplacesItsTarget)
{
    TempDir dir;
    const auto real = dir.write("real.ini", "[A]\nx=1\n");
    std::filesystem::create_symlink(real, dir / "link.ini");
    ProfileFile profile(dir / "link.ini");
    std::error_code error;
    ASSERT_TRUE(profile.load(error));
    profile.setInt("A", "x", 2);
    ASSERT_TRUE(profile.save(error));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_EQ(TempDir::read(real), "[A]\nx=2\n");
}

} // namespace
