#include "file_icons.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStyle>

namespace {

// Themes a desktop without settings of its own can fall back on, the most common first.
constexpr const char* kInstalledThemes[] = {"Adwaita", "breeze", "oxygen", "Tango", "gnome"};

void fallBackOnAnInstalledTheme()
{
    static const bool done = [] {
        const QString current = QIcon::themeName();
        if (!current.isEmpty() && current != QLatin1String("hicolor"))
            return true; // the desktop's own theme
        // Where themes are installed: what Qt searches, and the freedesktop.org data folders
        // (some platforms of Qt's search none of them).
        QStringList folders = QIcon::themeSearchPaths();
        for (const QString& folder :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                       QStandardPaths::LocateDirectory)) {
            if (!folders.contains(folder))
                folders << folder;
        }
        for (const char* theme : kInstalledThemes) {
            for (const QString& folder : folders) {
                if (!QFileInfo::exists(folder + u'/' + QLatin1String(theme) +
                                       QLatin1String("/index.theme")))
                    continue;
                QIcon::setThemeSearchPaths(folders);
                // No theme at all: this one; only the basic "hicolor": this one behind it.
                if (current.isEmpty())
                    QIcon::setThemeName(QLatin1String(theme));
                else
                    QIcon::setFallbackThemeName(QLatin1String(theme));
                return true;
            }
        }
        return true;
    }();
    (void)done;
}

} // namespace

FileIcons::FileIcons()
{
    fallBackOnAnInstalledTheme();
}

QIcon FileIcons::folder()
{
    if (m_folder.isNull())
        m_folder = QIcon::fromTheme(QStringLiteral("folder"),
                                    QApplication::style()->standardIcon(QStyle::SP_DirIcon));
    return m_folder;
}

QIcon FileIcons::forFileName(const QString& name)
{
    // Names with an ending are looked up once per ending; the few without one (README,
    // Makefile) each by their whole name.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString key = dot < 0 ? QStringLiteral("/") + name : name.mid(dot + 1).toLower();
    auto type = m_typeBySuffix.constFind(key);
    if (type == m_typeBySuffix.constEnd()) {
        const QMimeType mime = m_mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        type = m_typeBySuffix.insert(key, mime.name());
        if (!m_byType.contains(mime.name())) {
            const QIcon fallback = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
            m_byType.insert(mime.name(),
                            QIcon::fromTheme(mime.iconName(),
                                             QIcon::fromTheme(mime.genericIconName(), fallback)));
        }
    }
    return m_byType.value(*type);
}
