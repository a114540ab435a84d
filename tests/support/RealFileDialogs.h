#pragma once
// Services whose file dialogs are the program's real ones (QtServices),
// answered through their widgets (FileDialogUser.h); everything else is
// recorded and answered from a script as by FakeServices.
#include "platform/ui/QtServices.h"
#include "support/FakeServices.h"

class RealFileDialogs : public FakeServices {
public:
    std::optional<std::string> GetSaveFileName(const std::string& title, const std::string& filter,
                                               const std::string& initialName) override
    {
        Note(title, filter, initialName);
        return qt_.GetSaveFileName(title, filter, initialName);
    }
    std::optional<std::string> GetNewFileName(const std::string& title, const std::string& filter,
                                              const std::string& initialName) override
    {
        Note(title, filter, initialName);
        return qt_.GetNewFileName(title, filter, initialName);
    }
    std::optional<std::string> GetOpenFileName(const std::string& title, const std::string& filter,
                                               const std::string& startFolder) override
    {
        Note(title, filter, startFolder);
        return qt_.GetOpenFileName(title, filter, startFolder);
    }

private:
    void Note(const std::string& title, const std::string& filter, const std::string& text)
    {
        fileDialogs.push_back({filter, title, text});
    }
    QtServices qt_;
};
