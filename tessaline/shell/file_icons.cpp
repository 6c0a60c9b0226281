#include "file_icons.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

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
