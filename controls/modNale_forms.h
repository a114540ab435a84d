#pragma once
// Unloading windows: the window half of modNale (the rest lives in
// common/modNale.h, without Qt).
class FormBase;

namespace modNale {

// Unloads the form; any failure, a cancelled unload included, is ignored.
void UnloadForm(FormBase* form);
// Unloads every loaded form whose name differs from the form's name, from the
// last loaded to the first. Forms of the same name stay, the form included.
void UnloadOtherForms(const FormBase& form);

} // namespace modNale
