/*
 * Works out where the profile lives from the environment and the home folder; nothing on disk is
 * checked or created here.
 */
#include "program_settings.h"

#include "user_folders.h"

#include <cstdlib>

std::filesystem::path profilePath(std::string_view programName)
{
    std::filesystem::path folder;
    // An empty value fails the "/" test too, so it falls back like an unset one.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        folder = config;
    else
        folder = std::filesystem::path(homeFolder()) / ".config";
    return folder / (std::string(programName) + ".ini");
}
