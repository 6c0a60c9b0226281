#include "locale_name_order.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> sorted(const QLocale& locale, std::vector<std::string> names)
{
    std::vector<FolderEntry> entries;
    for (std::string& name : names)
        entries.push_back({std::move(name), false});
    LocaleNameOrder(locale).sort(entries);
    std::vector<std::string> out;
    for (const FolderEntry& entry : entries)
        out.push_back(entry.name);
    return out;
}

const std::vector<std::string> kNames = {"Zebra.png",  "\xC3\x84pfel.png", "apfel.png",
                                         "IMG_10.jpg", "img_2.jpg",        "banana.png",
                                         "Apfel.png",  "caf\xE9.jpg"};

TEST(LocaleNameOrderTest, TheUsersLanguageDigitsByValueCaseIgnoredBytesLast)
{
    struct Case
    {
        const char* locale;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // German: the umlaut beside its letter (names equal but for case: by their bytes).
        {"de_DE",
         {"Apfel.png", "apfel.png", "\xC3\x84pfel.png", "banana.png", "caf\xE9.jpg", "img_2.jpg",
          "IMG_10.jpg", "Zebra.png"}},
        // Swedish: Ä is a letter of its own, after Z.
        {"sv_SE",
         {"Apfel.png", "apfel.png", "banana.png", "caf\xE9.jpg", "img_2.jpg", "IMG_10.jpg",
          "Zebra.png", "\xC3\x84pfel.png"}},
        // No language: the natural order of the bytes.
        {"C",
         {"Apfel.png", "apfel.png", "banana.png", "caf\xE9.jpg", "img_2.jpg", "IMG_10.jpg",
          "Zebra.png", "\xC3\x84pfel.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(sorted(QLocale(QString::fromLatin1(c.locale)), kNames), c.expected);
    }
}

TEST(LocaleNameOrderTest, EqualKeysAreOrderedByTheirBytes)
{
    // Names the collation may call equal still come in one order, whatever order they came in.
    const std::vector<std::string> one = {"a\xFF.jpg", "a\xFE.jpg", "A.jpg", "a.jpg"};
    const std::vector<std::string> other = {"a.jpg", "A.jpg", "a\xFE.jpg", "a\xFF.jpg"};
    const QLocale german(QStringLiteral("de_DE"));
    EXPECT_EQ(sorted(german, one), sorted(german, other));
}

} // namespace
