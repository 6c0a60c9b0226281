#pragma once

#include <QLocale>

#include "folder_reader.h"

// Names in the order of the user's language, as file managers sort them: by the locale's
// collation, letter case ignored, digits by value ("Äpfel" beside "apfel" in German, after
// "Zebra" in Swedish); the bytes break ties, so the order is total.
class LocaleNameOrder : public NameOrder
{
public:
    explicit LocaleNameOrder(const QLocale& locale = QLocale::system());
    void sort(std::vector<FolderEntry>& entries) const override;

    // The order for the user's own language, made once.
    static const LocaleNameOrder& user();

private:
    QLocale m_locale;
};
