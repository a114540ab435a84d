#include "CommonDialog.h"

#include "common/Services.h"

void CommonDialog::ShowOpen()
{
    FileName = services_.GetOpenFileName(DialogTitle, Filter).value_or(std::string());
}

void CommonDialog::ShowSave()
{
    FileName = services_.GetSaveFileName(DialogTitle, Filter, FileName).value_or(std::string());
}
