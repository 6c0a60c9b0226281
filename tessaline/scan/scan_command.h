#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// tessaline-scan: the duplicate scan without a window. Returns the exit status: 0, 2 for a
// rejected folder, 64 for wrong usage.
int runScanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool errIsTerminal);

// A JSON string literal for bytes that may not be valid UTF-8: valid sequences as they are,
// every other byte XX as the escape \udcXX (a lone low surrogate), as Python's surrogateescape
// writes it.
std::string jsonString(std::string_view bytes);

inline constexpr int kExitInvalidDirectory = 2;
inline constexpr int kExitUsage = 64;
