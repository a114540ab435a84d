#pragma once
// Whether this machine has Qt's own Japanese catalogue, without which Qt's
// dialogs stay English whatever the program installs.
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

inline bool QtJapaneseAvailable()
{
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return QFileInfo::exists(folder.filePath(QStringLiteral("qtbase_ja.qm")))
           || QFileInfo::exists(folder.filePath(QStringLiteral("qt_ja.qm")));
}
