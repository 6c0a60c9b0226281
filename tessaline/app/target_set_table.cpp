/*
 * Reads and writes the five destination sets and the two scan folders in the profile: one section
 * per set and two entries per target, each named with a zero-padded, 1-based number. load fills
 * every set first, then the selection and the scan folders from the config section. save writes
 * the same keys back and collects the ones the profile refused. The per-target accessors all work
 * through the active set chosen by setSelectionSet.
 */
#include "target_set_table.h"

#include <filesystem>
#include <string_view>

#include "profile_file.h"
#include "resource.h"

namespace {

// Two-digit, zero-padded, 1-based numbers: "TargetSet01", "Target20Name".
std::string numbered(std::string_view prefix, int number, std::string_view suffix = {})
{
    // Only the last two decimal digits are kept: number 7 gives "07" and number 20 gives "20".
    std::string name(prefix);
    name += static_cast<char>('0' + number / 10 % 10);
    name += static_cast<char>('0' + number % 10);
    name += suffix;
    return name;
}

} // namespace

std::string TargetSetTable::sectionName(int setIndex)
{
    // Set index 0 becomes section "TargetSet01".
    return numbered("TargetSet", setIndex + 1);
}

std::string TargetSetTable::nameEntry(int targetIndex)
{
    return numbered("Target", targetIndex + 1, "Name");
}

std::string TargetSetTable::dirEntry(int targetIndex)
{
    return numbered("Target", targetIndex + 1, "Dir");
}

void TargetSetTable::load(const ProfileFile& profile)
{
    using namespace profile_names;
    for (int k = 0; k < kTargetSetCount; ++k) {
        TargetSet& set = m_sets[static_cast<std::size_t>(k)];
        const std::string section = sectionName(k);
        // Missing entries fall back: home and folders to empty, names to kUnusedTargetName.
        set.home = profile.getString(section, kHomeDirectory, "");
        for (int j = 0; j < kTargetCount; ++j) {
            const auto at = static_cast<std::size_t>(j);
            set.names[at] = profile.getString(section, nameEntry(j), kUnusedTargetName);
            set.dirs[at] = profile.getString(section, dirEntry(j), "");
        }
    }
    // Goes through setSelectionSet, so a stored value outside 0 to 4 becomes 0 before any accessor
    // indexes the array.
    setSelectionSet(profile.getInt(kConfig, kSelectionSet, 0));
    m_sourceDir = profile.getString(kConfig, kSourceDir, "");
    m_archiveDir = profile.getString(kConfig, kArchiveDir, "");
}

std::vector<std::string> TargetSetTable::save(ProfileFile& profile) const
{
    using namespace profile_names;
    std::vector<std::string> refused;
    // Records "section/name" for each value the profile will not store, and carries on with the
    // rest.
    auto put = [&](const std::string& section, const std::string& name, const std::string& value) {
        if (!profile.setString(section, name, value))
            refused.push_back(section + "/" + name);
    };
    for (int k = 0; k < kTargetSetCount; ++k) {
        const TargetSet& set = m_sets[static_cast<std::size_t>(k)];
        const std::string section = sectionName(k);
        put(section, kHomeDirectory, set.home);
        for (int j = 0; j < kTargetCount; ++j) {
            const auto at = static_cast<std::size_t>(j);
            put(section, nameEntry(j), set.names[at]);
            put(section, dirEntry(j), set.dirs[at]);
        }
    }
    // setInt's result is not checked, so the selection never appears among the refused entries.
    profile.setInt(kConfig, kSelectionSet, m_selectionSet);
    put(kConfig, kSourceDir, m_sourceDir);
    put(kConfig, kArchiveDir, m_archiveDir);
    return refused;
}

bool TargetSetTable::enterHome() const
{
    // An empty home counts as not entered and leaves the current folder alone.
    if (home().empty())
        return false;
    std::error_code error;
    // The error_code overload reports a folder that cannot be entered instead of throwing.
    std::filesystem::current_path(home(), error);
    return !error;
}

void TargetSetTable::setSelectionSet(int index)
{
    // An out-of-range index such as 5 or -1 selects set 0.
    m_selectionSet = (index >= 0 && index < kTargetSetCount) ? index : 0;
}

const std::string& TargetSetTable::targetName(int i) const
{
    // at() throws std::out_of_range when i is outside 0 to 19.
    return active().names.at(static_cast<std::size_t>(i));
}

void TargetSetTable::setTargetName(int i, std::string name)
{
    active().names.at(static_cast<std::size_t>(i)) = std::move(name);
}

const std::string& TargetSetTable::targetDir(int i) const
{
    return active().dirs.at(static_cast<std::size_t>(i));
}

void TargetSetTable::setTargetDir(int i, std::string folder)
{
    active().dirs.at(static_cast<std::size_t>(i)) = std::move(folder);
}
