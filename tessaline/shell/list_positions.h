#pragma once

// Which item of the file list becomes current after the current one was removed, or after it
// was copied; -1 for none. `count` is the number of items now in the list.
inline int indexAfterRemoval(int removed, int count)
{
    if (count == 0)
        return -1;
    return removed < count ? removed : count - 1;
}

inline int indexAfterCopy(int current, bool copied, int count)
{
    const int next = copied ? current + 1 : current;
    return next < count ? next : count - 1;
}
