#include "CommonDialog.h"

#include "common/Services.h"
#include "data/modMain.h"

void CommonDialog::ShowOpen()
{
    std::optional<std::string> chosen;
    if (modMain::HasApp() && modMain::App().services)
        chosen = modMain::App().services->GetOpenFileName(DialogTitle, Filter);
    FileName = chosen.value_or(std::string());
}

void CommonDialog::ShowSave()
{
    std::optional<std::string> chosen;
    if (modMain::HasApp() && modMain::App().services)
        chosen = modMain::App().services->GetSaveFileName(DialogTitle, Filter, FileName);
    FileName = chosen.value_or(std::string());
}
