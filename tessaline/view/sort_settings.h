#pragma once

#include <string>

// The settings the sorting view reads and changes, handed in by the one who owns them.
class SortSettings
{
public:
    virtual ~SortSettings() = default;

    virtual int fitPicToWindow() const = 0;
    virtual void setFitPicToWindow(int on) = 0;
    virtual int centerPic() const = 0;
    virtual void setCenterPic(int on) = 0;
    virtual int moveFiles() const = 0;
    virtual int useRecyclingBin() const = 0;
    virtual int filterFlags() const = 0;

    // The active destination set and its folders.
    virtual int selectionSet() const = 0;
    virtual void setSelectionSet(int index) = 0;
    virtual std::string targetName(int i) const = 0;
    virtual std::string targetDir(int i) const = 0;
    virtual std::string home() const = 0;
};
