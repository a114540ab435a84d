#include "modNale_forms.h"

#include <QPointer>
#include <vector>

#include "FormBase.h"

namespace modNale {

void UnloadForm(FormBase* form)
{
    try {
        if (form) form->Unload();
    } catch (...) {
        // Unloading is best effort.
    }
}

void UnloadOtherForms(const FormBase& form)
{
    const std::string name = form.Name();
    // Guarded: an unload handler may unload or delete other forms on the way.
    std::vector<QPointer<FormBase>> forms;
    for (FormBase* f : Forms::Loaded()) forms.emplace_back(f);
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        FormBase* f = *it;
        if (f && f->IsLoaded() && f->Name() != name) UnloadForm(f);
    }
}

} // namespace modNale
