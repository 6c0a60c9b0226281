#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "config_values.h"
#include "target_set_table.h"

// Everything Tessaline keeps between runs.
struct ProgramSettings
{
    ConfigValues config;
    TargetSetTable targets;
};

// The profile of the program named `programName`: "<name>.ini" in $XDG_CONFIG_HOME, or in
// ~/.config when that is unset or not an absolute path.
std::filesystem::path profilePath(std::string_view programName);
