// The help menu's commands.
#include "HelpCommands.h"

#include "Centre.h"
#include "dlgVersion.h"
#include "frmTerms.h"
#include "modMain_open.h"
#include "common/AppFolder.h"
#include "data/modMain.h"

void HelpCommands::OpenHelp(const char* file)
{
    modMain::OpenDocument(file, AppFolder::ReadOnlyDir());
}

void HelpCommands::ShowTerms()
{
    frm利用規約 terms;
    CentreOver(terms, window_);
    terms.Show(1, window_);
    // The flag is read only after Show has returned, so it reflects the user's answer; if it is
    // false, the unload callback from the constructor runs.
    if (!modMain::App().gblnKiyakuOK) unload_();
}

void HelpCommands::ShowVersion()
{
    dlgバージョン version;
    CentreOver(version, window_);
    version.Show(1, window_);
}
