#include "CommonDialog.h"

#include <filesystem>
#include <system_error>

#include "FileFilter.h"
#include "common/Services.h"

void CommonDialog::ShowOpen()
{
    FileName = services_.GetOpenFileName(DialogTitle, Filter, InitDir).value_or(std::string());
}

namespace {

// A folder the save dialog takes as such rather than as a file name.
std::string AsFolder(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

} // namespace

void CommonDialog::ShowSave()
{
    const std::string proposed = FileName.empty() ? AsFolder(InitDir) : FileName;
    const std::string typed = services_.GetSaveFileName(DialogTitle, Filter, proposed).value_or(std::string());
    FileName = FileFilter::WithSuffix(typed, DefaultExt);
    if (FileName == typed) return;
    // The dialog asked about the name as typed, not about this one.
    std::error_code ec;
    if (!std::filesystem::exists(FileName, ec)) return;
    const std::string shown = std::filesystem::path(FileName).filename().string();
    if (services_.MsgBox(shown + " は既に存在します。\n上書きしますか？", Services::Buttons::YesNo,
                         Services::Icon::Exclamation, DialogTitle) != Services::Answer::Yes)
        FileName.clear();
}
