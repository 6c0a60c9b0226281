#pragma once

#include <string>
#include <string_view>

// A value, a path of any bytes included, kept on one line of a small record file: "\" and line
// breaks are written as "\\", "\n" and "\r", and read back as they were.
std::string escapeLine(std::string_view value);
std::string unescapeLine(std::string_view line);
