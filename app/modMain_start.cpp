#include "modMain_start.h"

#include "calc/HoleArrangementHook.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "frmMain.h"
#include "frmMainImages.h"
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

void Main(Run& run)
{
    State& app = App();
    // The file, INI, system and steel-grade objects exist with the State.
    LoadUseTypeTable();
    app.gstrDataNewPath = AppFolder::ReadOnlyDir() + kDataNewDb;
    LoadRingCatalog();
    RemoveEndedWorkFiles();
    app.gobjWelkorData = std::make_unique<clsWELKORData>();
    app.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
    modCtlInput::InitInputRules(run.inputRules);

    run.images = std::make_unique<frmMain画像>();
    run.splash = std::make_unique<frmSplash>(*run.images);
    run.splash->Show(1);

    run.main = std::make_unique<frmMain>(run.commandLine);
    run.main->InputRules = &run.inputRules;
    run.main->Show(0);
}

} // namespace modMain
