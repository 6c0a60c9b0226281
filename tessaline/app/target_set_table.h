#pragma once

#include <array>
#include <string>
#include <vector>

class ProfileFile;

inline constexpr int kTargetSetCount = 5;
inline constexpr int kTargetCount = 20;
inline constexpr const char* kUnusedTargetName = "< None >";

// One destination set: a home folder and twenty named destination folders.
struct TargetSet
{
    TargetSet() { names.fill(kUnusedTargetName); }

    std::string home;
    std::array<std::string, kTargetCount> dirs;
    std::array<std::string, kTargetCount> names;
};

// The five destination sets, the active one, and the duplicate scan's last folders.
// Every per-target accessor works on the active set.
class TargetSetTable
{
public:
    void load(const ProfileFile& profile);
    // Returns the entries that could not be stored (a value holding a line break), if any.
    std::vector<std::string> save(ProfileFile& profile) const;
    // Makes the active set's home folder the current folder; false when it cannot be entered
    // (the current folder then stays).
    bool enterHome() const;

    int selectionSet() const { return m_selectionSet; }
    void setSelectionSet(int index);

    const std::string& home() const { return active().home; }
    void setHome(std::string folder) { active().home = std::move(folder); }
    const std::string& targetName(int i) const;
    void setTargetName(int i, std::string name);
    const std::string& targetDir(int i) const;
    void setTargetDir(int i, std::string folder);

    const std::string& sourceDir() const { return m_sourceDir; }
    void setSourceDir(std::string folder) { m_sourceDir = std::move(folder); }
    const std::string& archiveDir() const { return m_archiveDir; }
    void setArchiveDir(std::string folder) { m_archiveDir = std::move(folder); }

    const TargetSet& set(int index) const { return m_sets.at(static_cast<std::size_t>(index)); }

    static std::string sectionName(int setIndex);
    static std::string nameEntry(int targetIndex);
    static std::string dirEntry(int targetIndex);

private:
    TargetSet& active() { return m_sets[static_cast<std::size_t>(m_selectionSet)]; }
    const TargetSet& active() const { return m_sets[static_cast<std::size_t>(m_selectionSet)]; }

    std::string m_archiveDir;
    std::string m_sourceDir;
    int m_selectionSet = 0;
    std::array<TargetSet, kTargetSetCount> m_sets;
};
