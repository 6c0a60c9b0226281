/*
 * Sorts folder entries by the locale's collation, falling back to the natural byte order for the C
 * language.
 */
#include "locale_name_order.h"

#include <algorithm>
#include <numeric>

#include <QCollator>
#include <QCollatorSortKey>

#include "path_text.h"

LocaleNameOrder::LocaleNameOrder(const QLocale& locale) : m_locale(locale) {}

const LocaleNameOrder& LocaleNameOrder::user()
{
    // Built on first call from the system locale and kept for the program's lifetime.
    static const LocaleNameOrder order;
    return order;
}

void LocaleNameOrder::sort(std::vector<FolderEntry>& entries) const
{
    if (m_locale.language() == QLocale::C) {
        NameOrder::sort(entries); // no language: the natural order of the bytes
        return;
    }
    // Case-insensitive and numeric, with punctuation still counted: "a-2" and "a2" are not equal.
    QCollator collator(m_locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    collator.setIgnorePunctuation(false);
    // One key per name, made once: comparing keys is a plain byte comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(entries.size());
    for (const FolderEntry& entry : entries)
        keys.push_back(collator.sortKey(pathToDisplay(entry.name)));
    // Sorting indices keeps each key paired with its entry; keys that tie, as for "a" and "A", are
    // ordered by raw bytes.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int byKey = keys[a].compare(keys[b]))
            return byKey < 0;
        return entries[a].name < entries[b].name;
    });
    std::vector<FolderEntry> sorted;
    sorted.reserve(entries.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(entries[i]));
    // The entries were moved out, so the old vector is replaced whole.
    entries = std::move(sorted);
}
