/*
 * Implements the command-line scan: arguments become ScanSettings, the folder count is checked
 * against the mode, and ScanEngine fills a SourceIndex and MatchList before the matches are
 * printed as the engine's list lines or as JSON. ConsoleScanUi stands in for the scan window and
 * writes throttled progress to a terminal. With --json a match observer records each file's size
 * as the walk reads it, so printing stats only the files it lacks. validSequence and jsonString
 * together write arbitrary path bytes as JSON strings that Python's surrogateescape can turn back
 * into the same bytes.
 */
#include "scan_command.h"

#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <unordered_map>

#include "file_io.h"

#include "match_list.h"
#include "scan_engine.h"
#include "source_index.h"

namespace {

constexpr const char* kUsage =
    "usage: tessaline-scan [--mode=compare|weed-source|weed-archives] [--source-subdirs]\n"
    "                      [--archive-subdirs] [--no-sizes] [--json] SOURCE [ARCHIVES]\n";

constexpr const char* kHelp =
    "Finds duplicate files the way Tessaline's \"Disk Scan Comparison\" does: two files match\n"
    "when their names are equal byte for byte (letter case and extension included) or, unless\n"
    "--no-sizes is given, when their sizes are equal. A file never matches itself.\n"
    "\n"
    "Modes:\n"
    "  --mode=compare        (the default) every file of SOURCE is compared with every file of\n"
    "                        ARCHIVES; both folders are needed.\n"
    "  --mode=weed-source    duplicates within SOURCE alone.\n"
    "  --mode=weed-archives  duplicates within one archives folder, given as the only folder.\n"
    "\n"
    "Options:\n"
    "  --source-subdirs      include the source folder's sub-folders (compare, weed-source)\n"
    "  --archive-subdirs     include the archives folder's sub-folders (compare,\n"
    "                        weed-archives)\n"
    "  --no-sizes            match by name only\n"
    "  --json                print a JSON array instead of lines\n"
    "  --help                show this text\n"
    "\n"
    "Output: one line per source file that has matches, sorted by path without regard to\n"
    "letter case: \"PATH matches to MATCH\" when it has one match, \"PATH matches to N files\"\n"
    "otherwise. Paths are written with their bytes as they are.\n"
    "With --json: [{\"path\": ..., \"size\": ..., \"matches\": [{\"path\": ..., \"size\": "
    "...}]}].\n"
    "JSON strings hold the paths' valid UTF-8 as it is; every byte XX that is not part of valid\n"
    "UTF-8 is written as the escape \\udcXX (a lone surrogate), as Python's 'surrogateescape'\n"
    "does: json.loads, then os.fsencode, gives the original bytes back.\n"
    "\n"
    "Progress is written to standard error when that is a terminal.\n"
    "Exit status: 0 when the scan ran (with or without matches), 2 when a folder does not\n"
    "exist (\"Invalid Directory: FOLDER\" on standard error), 64 for wrong usage.\n";

// Progress on a terminal, at most a few times a second; the rest is remembered only.
class ConsoleScanUi : public WindowlessScanUi
{
public:
    // With `terminal` false, statuses are only kept by the base class and nothing reaches the
    // stream except invalid-directory messages.
    ConsoleScanUi(std::ostream& err, bool terminal) : m_err(err), m_terminal(terminal) {}
    ~ConsoleScanUi() override
    {
        // Carriage return plus the erase-to-end-of-line sequence removes the last progress line,
        // so it does not stay on the terminal after the scan.
        if (m_shownAny)
            m_err << "\r\x1b[K" << std::flush;
    }

    void setStatus(const std::string& text) override
    {
        WindowlessScanUi::setStatus(text);
        if (!m_terminal)
            return;
        const auto now = std::chrono::steady_clock::now();
        // At most one line per 100 ms: statuses at 0, 40 and 120 ms show the first and the third;
        // the one at 40 ms is only remembered.
        if (m_shownAny && now - m_lastShown < std::chrono::milliseconds(100))
            return;
        m_lastShown = now;
        m_shownAny = true;
        m_err << "\r\x1b[K" << text << std::flush;
    }
    // Written whether or not the stream is a terminal; a progress line is erased first so the
    // message starts at column 0, and clearing m_shownAny lets the next status show at once.
    void reportInvalidDirectory(const std::string& message) override
    {
        if (m_shownAny)
            m_err << "\r\x1b[K";
        m_shownAny = false;
        m_err << message << '\n';
    }

private:
    std::ostream& m_err;
    bool m_terminal;
    bool m_shownAny = false;
    std::chrono::steady_clock::time_point m_lastShown;
};

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t validSequence(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    std::size_t length = 0;
    unsigned minimum = 0, code = 0;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0)
        length = 2, minimum = 0x80, code = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
        length = 3, minimum = 0x800, code = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
        length = 4, minimum = 0x10000, code = b & 0x07;
    else
        return 0;
    if (i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// The sizes of the files that matched, as the walk read them; a scan without sizes reads
// them for the matched files only.
using MatchSizes = std::unordered_map<std::string, std::int64_t>;

// The size the walk recorded comes first; otherwise the file is stat'ed, and a missing or
// non-regular file counts as 0.
std::int64_t sizeOf(const MatchSizes& known, const std::string& path)
{
    if (const auto it = known.find(path); it != known.end())
        return it->second;
    const auto st = fileStatus(path);
    return st && S_ISREG(st->st_mode) ? st->st_size : 0;
}

// Each entry starts on its own line after "[\n "; an empty list prints "[]".
void printJson(std::ostream& out, const MatchList& list, const MatchSizes& sizes)
{
    out << "[";
    for (int i = 0; i < list.count(); ++i) {
        const CFileEntry& entry = *list.entryAt(i);
        out << (i ? ",\n " : "\n ") << "{\"path\": " << jsonString(entry.FullPath)
            << ", \"size\": " << entry.Size << ", \"matches\": [";
        for (std::size_t m = 0; m < entry.Matches.size(); ++m) {
            out << (m ? ", " : "") << "{\"path\": " << jsonString(entry.Matches[m])
                << ", \"size\": " << sizeOf(sizes, entry.Matches[m]) << "}";
        }
        out << "]}";
    }
    out << (list.count() ? "\n]\n" : "]\n");
}

} // namespace

std::string jsonString(std::string_view bytes)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = validSequence(bytes, i);
        char escape[8];
        if (length == 0) {
            // Eight bytes hold the six characters of the escape and the terminating NUL.
            std::snprintf(escape, sizeof escape, "\\udc%02x", static_cast<unsigned char>(bytes[i]));
            out += escape;
            ++i;
            continue;
        }
        const char c = bytes[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out.append(bytes.substr(i, length));
        }
        i += length;
    }
    return out + "\"";
}

// Arguments are read in order: every one not starting with "--", and every one after a bare "--",
// is a folder, so "-x" names a folder. The last --mode wins. An unknown option returns 64 as soon
// as it is met, so "--bogus --help" fails while "--help --bogus" prints the help and returns 0.
int runScanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool errIsTerminal)
{
    ScanSettings settings;
    // The command starts with archive sub-folders off; only --archive-subdirs turns them on.
    settings.archiveSubdirs = false;
    bool json = false;
    bool optionsDone = false;
    std::vector<std::string> folders;
    auto usage = [&](const std::string& problem) {
        err << "tessaline-scan: " << problem << '\n' << kUsage;
        return kExitUsage;
    };
    for (const std::string& arg : args) {
        if (optionsDone || !arg.starts_with("--")) {
            folders.push_back(arg);
        } else if (arg == "--") {
            optionsDone = true;
        } else if (arg == "--help") {
            out << kUsage << '\n' << kHelp;
            return 0;
        } else if (arg == "--mode=compare") {
            settings.mode = ScanMode::CompareSourceToDestination;
        } else if (arg == "--mode=weed-source") {
            settings.mode = ScanMode::WeedSource;
        } else if (arg == "--mode=weed-archives") {
            settings.mode = ScanMode::WeedArchives;
        } else if (arg == "--source-subdirs") {
            settings.sourceSubdirs = true;
        } else if (arg == "--archive-subdirs") {
            settings.archiveSubdirs = true;
        } else if (arg == "--no-sizes") {
            settings.includeSizes = false;
        } else if (arg == "--json") {
            json = true;
        } else {
            return usage("unknown option " + arg);
        }
    }
    // Compare needs two folders, the weed modes one: "--mode=weed-archives A" makes A the archive
    // folder and leaves sourceDir as ScanSettings set it.
    const std::size_t wanted = settings.mode == ScanMode::CompareSourceToDestination ? 2 : 1;
    if (folders.size() != wanted)
        return usage(wanted == 2 ? "compare needs SOURCE and ARCHIVES"
                                 : "this mode takes exactly one folder");
    if (settings.mode == ScanMode::WeedArchives)
        settings.archiveDir = folders[0];
    else
        settings.sourceDir = folders[0];
    if (wanted == 2)
        settings.archiveDir = folders[1];
    for (const std::string& folder : folders) {
        if (folder.empty()) { // an empty text would mean the file system root
            err << scan_text::kInvalidDirectory << '\n';
            return kExitInvalidDirectory;
        }
    }

    SourceIndex index;
    MatchList matches;
    MatchSizes sizes;
    {
        ConsoleScanUi ui(err, errIsTerminal);
        ScanEngine engine(index, matches, ui);
        if (json) {
            // Only JSON output needs the sizes; the map outlives the engine, and try_emplace keeps
            // the first size recorded for a path.
            engine.setMatchObserver([&sizes](const ScannedFile& file) {
                if (file.sizeKnown)
                    sizes.try_emplace(std::string(file.path), file.size);
            });
        }
        // A false result from runScan is taken as a rejected folder.
        if (!engine.runScan(settings))
            return kExitInvalidDirectory;
    }
    if (json) {
        printJson(out, matches, sizes);
    } else {
        // Plain output writes one listLine per entry, in the order the list holds after the scan.
        for (int i = 0; i < matches.count(); ++i)
            out << ScanEngine::listLine(*matches.entryAt(i)) << '\n';
    }
    out.flush();
    return 0;
}
