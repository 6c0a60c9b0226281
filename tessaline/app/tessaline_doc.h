#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "profile_file.h"
#include "program_settings.h"

// The one document of a run: it holds the settings and the caption, and is never saved as a
// file of its own. The settings reach the profile only at exit.
class CTessalineDoc
{
public:
    // Reads the settings from the profile; the current folder is left as it is.
    explicit CTessalineDoc(std::filesystem::path profile);

    ProgramSettings& settings() { return m_settings; }
    const ProgramSettings& settings() const { return m_settings; }
    ProfileFile& profile() { return m_profile; }
    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }

    // Non-empty when an existing profile could not be read; it is then never overwritten.
    const std::error_code& readError() const { return m_readError; }

    // Settings into the profile: the options with the window rectangle first, then the sets.
    void saveSettings(const WindowRect& windowRect);
    // What became of the profile at exit.
    struct WriteResult
    {
        enum class Outcome
        {
            Written,
            WrittenWithoutSome, // written, but `refused` entries hold a line break
            LeftAlone,          // not written: it could not be read at start
            Failed,             // not written: `reason` says why
        };
        Outcome outcome = Outcome::Written;
        std::string reason;
        std::vector<std::string> refused;
    };
    // Writes the profile file, unless it could not be read at start.
    WriteResult writeProfile();

private:
    ProfileFile m_profile;
    ProgramSettings m_settings;
    std::string m_title;
    std::error_code m_readError;
    std::vector<std::string> m_refused;
};
