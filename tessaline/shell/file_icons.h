#pragma once

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QString>

// Icons for the tree and the list, from the icon theme by a MIME type guessed from the name
// alone (a file is never opened for it), cached per type. Where the desktop names no theme (a
// bare window manager), an installed one is used.
class FileIcons
{
public:
    FileIcons();

    QIcon folder();
    QIcon forFileName(const QString& name);

private:
    QMimeDatabase m_mimes;
    QHash<QString, QIcon> m_byType;
    QHash<QString, QString> m_typeBySuffix; // by lower-case ending, or "/" + name
    QIcon m_folder;
};
