#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A home of the test program's own for its whole run: HOME and every XDG folder point into a
// fresh temporary folder, removed at the end. Nothing a test does (settings, trash, journal,
// sockets) can reach the real home. Made first thing in every test program's main.
class PrivateHome
{
public:
    PrivateHome()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessaline-home-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort(); // no test may run in the real home
        m_root = pattern;
        set("HOME", m_root);
        set("XDG_CONFIG_HOME", m_root / ".config");
        set("XDG_DATA_HOME", m_root / ".local/share");
        set("XDG_CACHE_HOME", m_root / ".cache");
        set("XDG_STATE_HOME", m_root / ".local/state");
        const std::filesystem::path runtime = m_root / "runtime";
        std::filesystem::create_directories(runtime);
        ::chmod(runtime.c_str(), 0700);
        set("XDG_RUNTIME_DIR", runtime);
    }
    ~PrivateHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::filesystem::path& path() const { return m_root; }

private:
    static void set(const char* name, const std::filesystem::path& value)
    {
        ::setenv(name, value.c_str(), 1);
    }

    std::filesystem::path m_root;
};
