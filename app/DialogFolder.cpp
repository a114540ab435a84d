/*
 * Picks the folder a file dialog opens in: the project's own first, then the one Note kept from
 * the last file chosen, then the user's documents or, failing that, the home folder.
 */
#include "DialogFolder.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

namespace {

std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

std::string DialogFolder::StartIn(const std::string& projectFile) const
{
    if (!projectFile.empty()) {
        const std::string folder = FolderOf(projectFile);
        // A bare name such as "a.WKR" has no parent folder, so the search goes on.
        if (!folder.empty()) return folder;
    }
    return last_.empty() ? Documents() : last_;
}

void DialogFolder::Note(const std::string& path)
{
    if (path.empty()) return;
    const std::string folder = FolderOf(path);
    if (!folder.empty()) last_ = folder;
}

std::string DialogFolder::Documents()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents.toStdString();
    return QDir::homePath().toStdString();
}
