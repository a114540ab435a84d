#pragma once
// Shows a form like a modal dialog of its owner while every other window of
// the program stays usable: the owner is disabled, and the call returns only
// when the form has been unloaded (hiding is not enough). A local event loop
// runs meanwhile, so the caller may be re-entered by other windows' events.
class FormBase;
class QWidget;

class zKTShowForm {
public:
    // Without an owner the form is shown alone and nothing is disabled.
    // Afterwards the owner is enabled and brought to the front.
    void ShowAndWait(FormBase& form, QWidget* owner = nullptr);
};
