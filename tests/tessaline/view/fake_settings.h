/*
 * A SortSettings held in public fields, so a test sets options and one active set's twenty
 * destination names and folders directly and sees what the view writes back through the setters.
 * Every name starts as "< None >". Names and folders are read with at(), so an index outside 0 to
 * 19 throws.
 */
#pragma once

#include <array>
#include <string>

#include "sort_settings.h"

// Settings held in the test: one active set's folders and names, the options as given.
class FakeSettings : public SortSettings
{
public:
    FakeSettings() { names.fill("< None >"); }

    int fitPicToWindow() const override { return fit; }
    void setFitPicToWindow(int on) override { fit = on; }
    int centerPic() const override { return center; }
    void setCenterPic(int on) override { center = on; }
    int moveFiles() const override { return move; }
    int useRecyclingBin() const override { return trash; }
    int filterFlags() const override { return filter; }
    int selectionSet() const override { return set; }
    void setSelectionSet(int index) override { set = index; }
    std::string targetName(int i) const override { return names.at(static_cast<std::size_t>(i)); }
    std::string targetDir(int i) const override { return dirs.at(static_cast<std::size_t>(i)); }
    std::string home() const override { return homeFolder; }

    // By default moving and the trash are on and fitting and centring are off.
    int fit = 0, center = 0, move = 1, trash = 1, filter = 15, set = 0;
    std::array<std::string, 20> names;
    std::array<std::string, 20> dirs;
    std::string homeFolder;
};
