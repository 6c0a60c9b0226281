#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QString>

// The one place where byte paths meet display text. A name that is not valid UTF-8 shows with
// replacement characters; the program keeps acting on the bytes it came from.
QString pathToDisplay(const std::filesystem::path& path);
QString pathToDisplay(const std::string& path);
QString pathToDisplay(std::string_view path);
// For text the user typed or picked in a Qt widget.
std::string pathFromDisplay(const QString& text);

// One of the program's own fixed texts (UTF-8) for a widget.
QString uiText(std::string_view text);
