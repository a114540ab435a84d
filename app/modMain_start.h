#pragma once
// Start-up: the catalogues, the empty project store, the input-rule
// presets, the splash and then the main window, shown without waiting.
#include <future>
#include <memory>
#include <string>

#include "controls/modCtlInput.h"
#include "data/modMain_catalogue.h"

class frmMain;
class frmMain画像;
class frmSplash;

namespace modMain {

// The catalogue files of a folder being read on workers (no State, no
// messages, no Qt): main() begins them before it makes the application
// object, which takes a while of its own; Main applies them.
struct CataloguesRead {
    std::future<UseTypeRead> useTypes;
    std::future<RingCatalogRead> rings;
};
CataloguesRead ReadCataloguesAhead(const std::string& folder);

// What start-up leaves alive for the run beside the installed State.
struct Run {
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    std::string commandLine;
    // Begun by the caller from the program's folder (AppFolder::ReadOnlyDir),
    // or else by Main.
    CataloguesRead catalogues;
    modCtlInput::Rules inputRules;
    std::unique_ptr<frmMain画像> images;
    std::unique_ptr<frmSplash> splash;
    std::unique_ptr<frmMain> main;
};

// The program's arguments after its name, joined with blanks.
std::string JoinCommandLine(int argc, const char* const* argv);

// The State, the engine's and the evaluation's states must be installed.
// Loaders that fail have told the user; the main window comes anyway.
void Main(Run& run);

} // namespace modMain
