#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// An INI-format profile held in memory: sections of named entries whose values are stored
// verbatim. Reading is tolerant of profiles written by other programs (CRLF, a byte-order mark,
// comments, spaces around names, any letter case); writing keeps every line it does not own, in
// its place, and replaces the file atomically.
class ProfileFile
{
public:
    ProfileFile() = default;
    explicit ProfileFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_path; }

    // Reads the file; a missing file gives an empty profile. Returns false with `error` set
    // only when an existing file cannot be read.
    bool load(std::error_code& error);
    void parse(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view name) const;
    std::string getString(std::string_view section, std::string_view name,
                          std::string_view defaultValue) const;
    int getInt(std::string_view section, std::string_view name, int defaultValue) const;

    // A value holding a line break or NUL cannot be stored in a line of its own, nor can a
    // name that would not read back as itself (empty, opening with "[" or ";", holding "=",
    // with spaces around it) or such a section name (holding "]"); they are refused and the
    // entry keeps what it had.
    bool setString(std::string_view section, std::string_view name, std::string_view value);
    void setInt(std::string_view section, std::string_view name, int value);

    std::string text() const;

    // Writes the whole profile to a temporary file beside the target, flushes it and renames it
    // over the target. On failure the old file is untouched and `error` says why.
    bool save(std::error_code& error) const;

    static bool isStorable(std::string_view value);
    static bool isStorableName(std::string_view name);
    static bool isStorableSection(std::string_view section);
    // Integer parse as a profile store does it: optional spaces and sign, then leading digits.
    static int parseInt(std::string_view text);

private:
    struct Line
    {
        std::string raw;  // a comment, blank or unparsable line, kept as it was
        std::string name; // empty for raw lines
        std::string value;
        bool isEntry = false;
    };
    struct Section
    {
        std::string header; // the line as it appears, e.g. "[Config]"
        std::string name;
        std::vector<Line> lines;
    };

    std::vector<Section>::const_iterator findSection(std::string_view name) const;
    Section& sectionFor(std::string_view name);

    std::filesystem::path m_path;
    std::vector<Line> m_preamble; // lines before the first section
    std::vector<Section> m_sections;
};
