/*
 * Tests the command-line scan by calling runScanCommand with argument lists and string streams,
 * then checking the exit status, the printed lines and the JSON. A separate test checks
 * jsonString's escaping of arbitrary bytes. The fixture builds two folders whose names and sizes
 * pull apart. src holds a.jpg (2 bytes) and a 4-byte file whose name has a byte that is not UTF-8
 * on its own. arc holds a.jpg (1 byte) and sub/b.gif (4 bytes).
 */
#include "scan_command.h"

#include <sstream>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

struct CommandRun
{
    int status;
    std::string out;
    std::string err;
};

// Passes false as the last argument and returns the status together with everything written to
// each stream.
CommandRun run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = runScanCommand(args, out, err, false);
    return {status, out.str(), err.str()};
}

class ScanCommandTest : public ::testing::Test
{
protected:
    ScanCommandTest()
    {
        m_dir.write("src/a.jpg", "12");
        m_dir.write("src/n\xE9w.png", "1234");
        m_dir.write("arc/a.jpg", "1");
        m_dir.write("arc/sub/b.gif", "1234");
    }
    std::string path(const std::string& relative) const { return (m_dir / relative).string(); }
    TempDir m_dir;
};

TEST_F(ScanCommandTest, ExitStatuses)
{
    struct Case
    {
        std::vector<std::string> args;
        int status;
    };
    // 0 for a finished run or help. 2 when a named folder is missing or given as empty text. 64
    // for a folder count the mode does not take, an unknown mode or option, or no arguments at
    // all.
    const Case cases[] = {
        {{path("src"), path("arc")}, 0},
        {{"--mode=weed-source", path("src")}, 0},
        {{"--mode=weed-archives", path("arc")}, 0},
        {{"--help"}, 0},
        {{path("src"), path("missing")}, 2},
        {{"--mode=weed-archives", path("missing")}, 2},
        {{"", path("arc")}, 2},
        {{path("src")}, 64},
        {{"--mode=weed-source", path("src"), path("arc")}, 64},
        {{"--mode=other", path("src")}, 64},
        {{"--unknown", path("src"), path("arc")}, 64},
        {{}, 64},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << (c.args.empty() ? "" : c.args[0]);
        // Each failing status has its own text on err: the invalid-directory prefix for 2 and the
        // usage line for 64.
        if (c.status == 2) {
            EXPECT_TRUE(r.err.starts_with("Invalid Directory: ")) << r.err;
        }
        if (c.status == 64) {
            EXPECT_NE(r.err.find("usage: tessaline-scan"), std::string::npos);
        }
    }
}

TEST_F(ScanCommandTest, PrintsTheListLinesWithTheirBytes)
{
    // Without --archive-subdirs only arc's top level is read, so only the name match a.jpg
    // appears. With it, the 4-byte file in src also meets the 4-byte sub/b.gif by size.
    EXPECT_EQ(run({path("src"), path("arc")}).out,
              path("src/a.jpg") + " matches to " + path("arc/a.jpg") + "\n");
    EXPECT_EQ(run({"--archive-subdirs", path("src"), path("arc")}).out,
              path("src/a.jpg") + " matches to " + path("arc/a.jpg") + "\n" +
                  path("src/n\xE9w.png") + " matches to " + path("arc/sub/b.gif") + "\n");
    // With --no-sizes the size match is gone and only the name match is left.
    EXPECT_EQ(run({"--no-sizes", "--archive-subdirs", path("src"), path("arc")}).out,
              path("src/a.jpg") + " matches to " + path("arc/a.jpg") + "\n");
    EXPECT_EQ(run({"--invalid-directory-text-is-printed-as-typed"}).status, 64);
    // The folder text is echoed exactly as given after the prefix, followed by a newline.
    EXPECT_EQ(run({path("src"), path("arc") + "/nope"}).err,
              "Invalid Directory: " + path("arc") + "/nope\n");
}

TEST_F(ScanCommandTest, JsonOutput)
{
    const CommandRun r = run({"--json", "--archive-subdirs", path("src"), path("arc")});
    EXPECT_EQ(r.out,
              "[\n {\"path\": " + jsonString(path("src/a.jpg")) +
                  ", \"size\": 2, \"matches\": [{\"path\": " + jsonString(path("arc/a.jpg")) +
                  ", \"size\": 1}]},\n {\"path\": " + jsonString(path("src/n\xE9w.png")) +
                  ", \"size\": 4, \"matches\": [{\"path\": " + jsonString(path("arc/sub/b.gif")) +
                  ", \"size\": 4}]}\n]\n");
    // A folder scanned against itself prints an empty array: a file is never its own match.
    EXPECT_EQ(run({"--json", "--no-sizes", path("src"), path("src")}).out, "[]\n");
    // Matched by name without sizes: the sizes printed are still the files' own.
    EXPECT_EQ(run({"--json", "--no-sizes", path("src"), path("arc")}).out,
              "[\n {\"path\": " + jsonString(path("src/a.jpg")) +
                  ", \"size\": 2, \"matches\": [{\"path\": " + jsonString(path("arc/a.jpg")) +
                  ", \"size\": 1}]}\n]\n");
}

TEST(JsonStringTest, EscapesLosslessly)
{
    struct Case
    {
        std::string bytes;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"quote\"back\\slash", "\"quote\\\"back\\\\slash\""},
        {"tab\tnewline\n", "\"tab\\u0009newline\\u000a\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"caf\xE9", "\"caf\\udce9\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {"\xC0\xAF", "\"\\udcc0\\udcaf\""},            // overlong
        {"\xED\xA0\x80", "\"\\udced\\udca0\\udc80\""}, // an encoded surrogate
        {"\xE2\x82", "\"\\udce2\\udc82\""},            // cut short
    };
    for (const Case& c : cases)
        EXPECT_EQ(jsonString(c.bytes), c.json);
}

} // namespace
