#include "zQJShellEx.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QUrl>

#include "common/Text.h"

namespace zQJShellEx {
namespace {

// Any answer above 32 means the shell took the request.
constexpr int32_t Accepted = 42;

QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bool EndsWithSeparator(std::string_view s)
{
    return !s.empty() && (s.back() == '/' || s.back() == '\\');
}

} // namespace

int32_t DesktopOpen(const Request& request)
{
    try {
        if (request.file.empty()) return FileNotFound;
        const QString file = Q(request.file);
        const std::string folder = Text::Trim(request.folder);
        QString path = file;
        if (QDir::isRelativePath(file) && !folder.empty()) {
            if (!QFileInfo(Q(folder)).isDir()) return PathNotFound;
            path = QDir(Q(folder)).filePath(file);
        }
        const QFileInfo info(path);
        if (!info.exists()) return FileNotFound;
        const QString full = info.absoluteFilePath();

        bool ok = false;
        if (request.verb == "print") {
            ok = QProcess::startDetached(QStringLiteral("lp"), {QStringLiteral("--"), full});
        } else if (request.verb == "explore") {
            ok = QDesktopServices::openUrl(QUrl::fromLocalFile(info.isDir() ? full : info.absolutePath()));
        } else {
            ok = QDesktopServices::openUrl(QUrl::fromLocalFile(full));
        }
        return ok ? Accepted : NoAssociation;
    } catch (...) {
        return NoAssociation;
    }
}

int32_t ShellExec(QWidget* owner, std::string_view file, std::string_view folder, int32_t showCommand,
                  std::string_view verb, const Opener& opener)
{
    Request r;
    r.owner = owner;
    r.file = std::string(file);

    const std::string trimmedFolder = Text::Trim(folder);
    r.folder = !trimmedFolder.empty() && !EndsWithSeparator(trimmedFolder) ? trimmedFolder + "/" : std::string(folder);

    r.showCommand = showCommand < 0 || showCommand > 6 ? 5 : showCommand;

    r.verb = Text::Trim(verb);
    if (r.verb != "open" && r.verb != "print" && r.verb != "explore") r.verb = "open";

    int32_t result = 0;
    try {
        result = opener ? opener(r) : DesktopOpen(r);
    } catch (...) {
        result = NoAssociation;
    }
    return result > 32 ? 0 : result;
}

} // namespace zQJShellEx
