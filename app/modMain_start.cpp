#include "modMain_start.h"

#include <future>
#include <system_error>

#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "frmMain.h"
#include "frmMainImages.h"
#include "SplashPicture.h"
#include "frmSplash.h"

namespace modMain {

Run::Run() = default;
Run::~Run() = default;

std::string JoinCommandLine(int argc, const char* const* argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

namespace {

// On a thread of its own, or in the caller when no thread can be had.
template <class Read>
auto Ahead(Read read)
{
    try {
        return std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, read);
    }
}

} // namespace

CataloguesRead ReadCataloguesAhead(const std::string& folder)
{
    return {Ahead([folder] { return ReadUseTypeTable(folder); }), Ahead([folder] { return ReadRingCatalog(folder); })};
}

void Main(Run& run)
{
    State& app = App();
    // The file, INI, system and steel-grade objects exist with the State.
    // Each catalogue file's key takes a while to derive: the files are read
    // on workers while the first forms are made, and applied, failures
    // reported, before the splash shows, as when they were read in line.
    const std::string folder = AppFolder::ReadOnlyDir();
    if (!run.catalogues.useTypes.valid() || !run.catalogues.rings.valid()) run.catalogues = ReadCataloguesAhead(folder);
    // The splash picture, as the build drew it, decoded aside too.
    auto splashPicture = Ahead([] { return SplashPicture::Decoded(); });
    app.gstrDataNewPath = folder + kDataNewDb;
    RemoveEndedWorkFiles();
    CreateProjectStore();
    modCtlInput::InitInputRules(run.inputRules);

    run.images = std::make_unique<frmMain画像>();
    run.splash = std::make_unique<frmSplash>(*run.images, nullptr, splashPicture.get());
    ApplyUseTypeTable(run.catalogues.useTypes.get());
    RingCatalogRead read = run.catalogues.rings.get();
    ApplyRingCatalog(read);
    run.splash->Show(1);

    run.main = std::make_unique<frmMain>(run.commandLine);
    run.main->InputRules = &run.inputRules;
    run.main->Show(0);
}

} // namespace modMain
