/*
 * Turns profile text into a preamble plus a list of sections, each a sequence of Line records, and
 * turns them back into text. A Line is either an entry (name and value) or a raw line kept exactly
 * as read, so comments, blanks and odd lines survive a round trip. Sections and entries are looked
 * up ignoring ASCII letter case, and the first match wins. The setters check that what they store
 * will read back as itself, then update an entry in place or insert a new one. save rebuilds the
 * text and replaces the file atomically, so load or parse must come first or the file's other
 * lines are lost.
 */
#include "profile_file.h"

#include <algorithm>
#include <climits>

#include "ascii_case.h"
#include "file_io.h"

namespace {

// Only spaces and tabs; carriage returns are stripped per line before trimming.
constexpr std::string_view kWhitespace = " \t";

// An all-blank view gives an empty one; "  a b\t" gives "a b".
std::string_view trim(std::string_view s)
{
    const auto first = s.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(kWhitespace);
    return s.substr(first, last - first + 1);
}

} // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : m_path(std::move(path)) {}

bool ProfileFile::load(std::error_code& error)
{
    // Cleared before reading, so a missing or unreadable file leaves an empty profile rather than
    // the previous contents.
    error.clear();
    m_preamble.clear();
    m_sections.clear();
    std::string text;
    if (!readWholeFile(m_path, text, error)) {
        // Only a missing file or a missing folder on the path counts as a first run; any other
        // error, such as a denied read, is reported.
        if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
            return false;
        error.clear(); // a first run: no profile (nor perhaps its folder) yet
        return true;
    }
    parse(text);
    return true;
}

void ProfileFile::parse(std::string_view text)
{
    m_preamble.clear();
    m_sections.clear();
    while (text.starts_with("\xEF\xBB\xBF")) // editors have been seen to write two
        text.remove_prefix(3);

    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // The last line may lack a newline; "a\n" gives one line and "a\n\n" gives two, the second
        // blank.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Strips every trailing CR, so "x\r\r" becomes "x".
        while (raw.ends_with('\r'))
            raw.remove_suffix(1);

        const std::string_view trimmed = trim(raw);
        if (trimmed.starts_with('[')) {
            const auto close = trimmed.find(']');
            // A header only needs a "]" somewhere: "[ Config ] ;x" is named "Config", and
            // everything after the "]" stays only in the raw header.
            if (close != std::string_view::npos) {
                m_sections.push_back(
                    {std::string(raw), std::string(trim(trimmed.substr(1, close - 1))), {}});
                continue;
            }
        }

        Line line;
        line.raw = raw;
        // The first "=" splits, so "a=b=c" gives the name "a" and the value "b=c".
        const auto eq = raw.find('=');
        // A line opening with "[" is never an entry, even without its "]": written back with
        // a value that holds one, it would turn into a section header.
        if (!trimmed.starts_with(';') && !trimmed.starts_with('[') &&
            eq != std::string_view::npos) {
            const std::string_view rawName = raw.substr(0, eq);
            const std::string_view name = trim(rawName);
            // "=x" has an empty name and stays a raw line.
            if (!name.empty()) {
                std::string_view value = raw.substr(eq + 1);
                // "Name = value" as a person writes it: the spaces belong to the separator.
                // We write "Name=value", so leading spaces of our own values survive.
                if (!rawName.empty() && kWhitespace.find(rawName.back()) != std::string_view::npos)
                    value =
                        value.substr(std::min(value.size(), value.find_first_not_of(kWhitespace)));
                line.isEntry = true;
                line.name = name;
                line.value = value;
            }
        }
        (m_sections.empty() ? m_preamble : m_sections.back().lines).push_back(std::move(line));
    }
}

std::vector<ProfileFile::Section>::const_iterator
ProfileFile::findSection(std::string_view name) const
{
    // A later section whose name matches in another case is never found.
    return std::find_if(m_sections.begin(), m_sections.end(),
                        [&](const Section& s) { return equalsIgnoringAsciiCase(s.name, name); });
}

ProfileFile::Section& ProfileFile::sectionFor(std::string_view name)
{
    const auto found = findSection(name);
    if (found != m_sections.end())
        return m_sections[static_cast<std::size_t>(found - m_sections.begin())];
    m_sections.push_back({"[" + std::string(name) + "]", std::string(name), {}});
    return m_sections.back();
}

std::optional<std::string> ProfileFile::value(std::string_view section, std::string_view name) const
{
    const auto s = findSection(section);
    if (s == m_sections.end())
        return std::nullopt;
    for (const Line& line : s->lines) {
        if (line.isEntry && equalsIgnoringAsciiCase(line.name, name))
            return line.value;
    }
    return std::nullopt;
}

std::string ProfileFile::getString(std::string_view section, std::string_view name,
                                   std::string_view defaultValue) const
{
    auto v = value(section, name);
    return v ? std::move(*v) : std::string(defaultValue);
}

int ProfileFile::getInt(std::string_view section, std::string_view name, int defaultValue) const
{
    const auto v = value(section, name);
    // A value with no leading digits gives 0, not the default: "abc" reads as 0.
    return v ? parseInt(*v) : defaultValue;
}

int ProfileFile::parseInt(std::string_view text)
{
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Clamped at INT_MAX + 1 so long digit runs cannot overflow; "99999999999" gives
        // 2147483647 and "-3000000000" gives INT_MIN, and "12ab" stops at 12.
        magnitude = std::min(magnitude * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    const long long result = negative ? -magnitude : std::min<long long>(magnitude, INT_MAX);
    return static_cast<int>(result);
}

bool ProfileFile::isStorable(std::string_view value)
{
    // Built with an explicit length of 3 so the NUL is part of the set.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool ProfileFile::isStorableName(std::string_view name)
{
    return isStorable(name) && !name.empty() && trim(name) == name && !name.starts_with('[') &&
           !name.starts_with(';') && name.find('=') == std::string_view::npos;
}

bool ProfileFile::isStorableSection(std::string_view section)
{
    return isStorable(section) && !section.empty() && trim(section) == section &&
           section.find(']') == std::string_view::npos;
}

bool ProfileFile::setString(std::string_view section, std::string_view name, std::string_view value)
{
    // A refusal changes nothing, not even creating the section.
    if (!isStorable(value) || !isStorableName(name) || !isStorableSection(section))
        return false;
    Section& s = sectionFor(section);
    for (Line& line : s.lines) {
        if (line.isEntry && equalsIgnoringAsciiCase(line.name, name)) {
            line.value = value;
            // text() then writes "name=value", dropping the line's original spacing.
            line.raw.clear(); // rewritten from name and value
            return true;
        }
    }
    // A new entry goes after the section's last entry, before any trailing blank lines.
    auto insertAt = s.lines.end();
    // Walks back over blank raw lines only; a comment or an entry stops it, so for [a=1, blank,
    // blank] the new entry goes at index 1.
    while (insertAt != s.lines.begin() && !std::prev(insertAt)->isEntry &&
           trim(std::prev(insertAt)->raw).empty())
        --insertAt;
    s.lines.insert(insertAt, Line{{}, std::string(name), std::string(value), true});
    return true;
}

void ProfileFile::setInt(std::string_view section, std::string_view name, int value)
{
    // The result is ignored; a number never holds a line break, so only a bad section or name is
    // refused.
    setString(section, name, std::to_string(value));
}

std::string ProfileFile::text() const
{
    std::string out;
    auto writeLines = [&out](const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            // Untouched entries keep their raw text, so their original spacing survives.
            out += line.isEntry && line.raw.empty() ? line.name + "=" + line.value : line.raw;
            out += '\n';
        }
    };
    writeLines(m_preamble);
    for (const Section& s : m_sections) {
        out += s.header;
        out += '\n';
        writeLines(s.lines);
    }
    // Every line ends with "\n", so a CRLF file is written back with LF endings.
    return out;
}

bool ProfileFile::save(std::error_code& error) const
{
    namespace fs = std::filesystem;
    error.clear();
    // A default-constructed profile has no path to write to.
    if (m_path.empty()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }

    // Replace the file a symlink points to, not the link.
    fs::path target = m_path;
    std::error_code ignored;
    // Only a link at m_path itself is resolved; the rename then replaces the file it points to and
    // the link stays.
    if (fs::is_symlink(target, ignored))
        target = fs::weakly_canonical(target, ignored);

    // A bare file name is written in the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Creates missing folders, the counterpart of load treating a missing folder as a first run.
    fs::create_directories(folder, error);
    if (error)
        return false;
    const auto old = fileStatus(target);
    // An existing file keeps its permission bits; a new one gets 0644.
    return writeFileAtomically(target, text(), old ? old->st_mode : 0644, error);
}
