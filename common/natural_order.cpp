/*
 * Compares names byte by byte with ASCII case folded and digit runs taken as numbers, leaving a
 * byte comparison only for a full tie.
 */
#include "natural_order.h"

#include "ascii_case.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

unsigned char folded(char c)
{
    return static_cast<unsigned char>(asciiLower(c));
}

// Compares the digit runs starting at a[i] and b[j] by value, advancing both past them.
int compareNumbers(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j)
{
    // Leading zeros are skipped, then the longer run is the larger number; runs of equal length
    // compare as text. "007" against "10" gives "7" against "10", so -1.
    auto skipZeros = [](std::string_view s, std::size_t& k) {
        while (k < s.size() && s[k] == '0')
            ++k;
    };
    skipZeros(a, i);
    skipZeros(b, j);
    const std::size_t startA = i, startB = j;
    while (i < a.size() && isDigit(a[i]))
        ++i;
    while (j < b.size() && isDigit(b[j]))
        ++j;
    const std::size_t lengthA = i - startA, lengthB = j - startB;
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    const int order = a.substr(startA, lengthA).compare(b.substr(startB, lengthB));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

int naturalCompare(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            if (const int order = compareNumbers(a, i, b, j))
                return order;
            // The runs were equal in value and both indices are already past them.
            continue;
        }
        const unsigned char x = folded(a[i]), y = folded(b[j]);
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // A name that is a prefix of the other sorts first: "img" before "img2".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    const int bytes = a.compare(b); // "a" and "A", "1" and "01": any difference decides
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}
