#pragma once
// Project files for the window tests, written with the store's own writer:
// a project built on a new project's defaults, its data file turned into a
// .WKR file, optionally labelled with an older format version.
#include <QFile>
#include <functional>
#include <memory>
#include <string>

#include "calc/modDummy.h"
#include "data/ProjectFile.h"
#include "common/Text.h"
#include "data/modMain.h"

namespace ProjectFiles {

// The data file of a project made by build on a fresh store holding one
// default floor, beam and opening. The open project is left as it was.
inline std::string Data(const std::function<void(clsWELKORData&)>& build)
{
    modMain::State& app = modMain::App();
    struct Swap {
        modMain::State& app;
        std::unique_ptr<clsWELKORData> open;
        ~Swap() { app.gobjWelkorData = std::move(open); }
    } swap{app, std::move(app.gobjWelkorData)};
    app.gobjWelkorData = std::make_unique<clsWELKORData>();
    if (swap.open) app.gobjWelkorData->CopySettingsFrom(*swap.open);
    modDummy::MakeNewProject();
    if (build) build(*app.gobjWelkorData);
    return app.gobjWelkorData->MakeDataBytes(app.glngDBVersion);
}

// The data with its second line (the format version) replaced. Formats
// before 1222 have no section of auxiliary texts: the project must have none,
// and the section's title and count go.
inline std::string WithVersion(std::string data, int32_t version)
{
    const std::size_t first = data.find("\r\n");
    const std::size_t second = data.find("\r\n", first + 2);
    data.replace(first + 2, second - first - 2, "\"" + std::to_string(version) + "\"");
    if (version < 1222) {
        const std::string section = Text::ToCp932("\"補助文字\"\r\n0\r\n");
        const std::size_t at = data.rfind(section);
        if (at != std::string::npos) data.erase(at, section.size());
    }
    return data;
}

// The data with its first line (the product's word) replaced.
inline std::string WithoutProductWord(std::string data)
{
    const std::size_t first = data.find("\r\n");
    return data.replace(0, first, "\"Some other program\"");
}

// Writes the data as a .WKR file (every byte complemented).
inline bool Write(const std::string& path, std::string data)
{
    ProjectFile::Complement(data);
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(data.data(), static_cast<qint64>(data.size())) == static_cast<qint64>(data.size());
}

inline std::string Read(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace ProjectFiles
