/*
 * Converts between file-name bytes and QString through QFile's file-name encoding; the program's
 * fixed texts are always read as UTF-8.
 */
#include "path_text.h"

#include <QFile>

QString pathToDisplay(std::string_view path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

QString pathToDisplay(const std::string& path)
{
    return pathToDisplay(std::string_view(path));
}

QString pathToDisplay(const std::filesystem::path& path)
{
    return pathToDisplay(path.native());
}

std::string pathFromDisplay(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

QString uiText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
