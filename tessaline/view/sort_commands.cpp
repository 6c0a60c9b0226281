/*
 * Derives the sorting view's command states, the folder and mode of a send to a destination, the
 * list's extensions and the status texts from a SortViewState snapshot and the settings. Nothing
 * here keeps state, so callers ask again whenever the view changes.
 */
#include "sort_commands.h"

#include <charconv>

#include "command_ids.h"
#include "paths.h"
#include "sort_settings.h"
#include "view_texts.h"

namespace {

// An int64 needs at most 20 characters (sign and 19 digits), so 24 always fits; the string spans
// up to the end to_chars reports.
std::string number(std::int64_t value)
{
    char digits[24];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

// Replaces the first "%1" with the first value, the first "%2" with the second, and so on; a mark
// missing from the text is skipped. Example: "%1 of %2" with {"3", "10"} gives "3 of 10".
std::string fill(std::string_view text, std::initializer_list<std::string> values)
{
    std::string out(text);
    int n = 1;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(n++);
        if (const auto at = out.find(mark); at != std::string::npos)
            out.replace(at, mark.size(), value);
    }
    return out;
}

} // namespace

bool destinationEnabled(int index, const SortSettings& settings)
{
    if (index == view_id::kHomeIndex)
        return !settings.home().empty();
    // Indexes below 0 or past Home are never enabled, even if a folder is stored.
    return index >= 0 && index < view_id::kHomeIndex && !settings.targetDir(index).empty();
}

std::optional<CommandState> sortCommandState(int id, const SortViewState& state,
                                             const SortSettings& settings)
{
    switch (id) {
    case cmd::kDeletePicture:
        return CommandState{state.hasCurrent, false};
    case cmd::kNextImage:
        // Without a current picture, Down and Up start at the first and the last item.
        return CommandState{state.hasCurrent ? state.currentIndex < state.itemCount - 1
                                             : state.itemCount > 0,
                            false};
    case cmd::kPreviousImage:
        return CommandState{state.hasCurrent ? state.currentIndex > 0 : state.itemCount > 0, false};
    case cmd::kToggleResize:
        return CommandState{true, settings.fitPicToWindow() != 0};
    case cmd::kToggleCenter:
        return CommandState{true, settings.centerPic() != 0};
    case cmd::kDeleteFilespec:
        return CommandState{state.itemCount > 0, false};
    case cmd::kGoHome:
    case cmd::kRefresh:
        return CommandState{};
    default:
        if (id >= cmd::kSelectSet1 && id <= cmd::kSelectSet5)
            return CommandState{};
        if (id >= view_id::kFirstTarget && id <= view_id::kHome)
            return CommandState{destinationEnabled(id - view_id::kFirstTarget, settings), false};
        if (id == view_id::kDeleteButton)
            return CommandState{};
        return std::nullopt; // the frame's, or nobody's yet
    }
}

SendDecision sendToTarget(int index, bool reversed, const SortSettings& settings,
                          const std::string& home)
{
    std::string folder = index == view_id::kHomeIndex ? settings.home() : settings.targetDir(index);
    // "~" and "~/…" stand for the home folder; a stored text is expanded only here.
    if (folder == "~" || folder.starts_with("~/"))
        folder = joinPath(home, folder.size() > 2 ? folder.substr(2) : std::string());
    if (!folder.ends_with('/'))
        folder += '/';
    const bool moveFiles = settings.moveFiles() != 0;
    // Shift flips the stored mode: moving becomes copying and copying becomes moving.
    return {folder, moveFiles != reversed};
}

std::vector<std::string> extensionsFor(int filterFlags)
{
    std::vector<std::string> extensions;
    if (filterFlags & 1) {
        extensions.push_back(".JPG");
        extensions.push_back(".JPEG");
    }
    if (filterFlags & 2)
        extensions.push_back(".GIF");
    if (filterFlags & 4)
        extensions.push_back(".BMP");
    if (filterFlags & 8)
        extensions.push_back(".PNG");
    // The every-file bit wins over the others: flags 17 give no extensions, which means every
    // file.
    if (filterFlags & 16)
        extensions.clear(); // every file
    return extensions;
}

std::string fileCountText(const SortViewState& state)
{
    if (state.hasCurrent)
        return fill(view_text::kFileOfFiles,
                    {number(state.currentIndex + 1), number(state.itemCount)});
    return fill(view_text::kFiles, {number(state.itemCount)});
}

std::string autoText(int fitPicToWindow)
{
    return fitPicToWindow != 0 ? std::string(view_text::kAutoOn) : std::string();
}
