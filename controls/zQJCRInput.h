#pragma once
// Enter (forward) and Shift+Enter (backward) through a form's inputs in the
// order the form registers them, independent of the tab order. Groups keep
// option buttons and check boxes together: the walk enters an option group
// at its selected button and a check-box group at its first box, and passes
// over the rest of the group it leaves. Before the focus moves, the form's
// active control validates; a refusal keeps the focus where it is.
//
// The form passes every key-down to KeyDown (key preview) and sets the key
// code to 0 itself when KeyDown answers true.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class zQJCRInput {
public:
    zQJCRInput() = default;
    ~zQJCRInput() = default;
    zQJCRInput(const zQJCRInput&) = delete;
    zQJCRInput& operator=(const zQJCRInput&) = delete;

    // Drops the entries and forgets the parent form.
    void Reset();
    // Appends the control with its group. The type name comes from the Qt
    // class ("TextBox", "ComboBox", "OptionButton", "CheckBox",
    // "CommandButton", "ListBox", "TabStrip", "SSTab", "Slider", "DTPicker",
    // else the class name) unless given. The first control fixes the form.
    void SetControlBox(QWidget* vobjControlBox, int32_t vlngGroup);
    void SetControlBox(QWidget* vobjControlBox, int32_t vlngGroup, const std::string& typeName);
    // True when the key was Enter (shift 0) or Shift+Enter (shift 1) in a
    // registered input of a navigable type and the walk handled it, even
    // when the validation refused and the focus stayed.
    bool KeyDown(const int& rintKeyCode, const int& rintShift);

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // The run-time type name a control is registered with.
    static std::string TypeNameOf(const QWidget* control);

private:
    struct Entry {
        QPointer<QWidget> control;
        std::string typeName;
        int32_t group = 0;
    };

    int32_t FindCurrent() const;
    void Walk(int32_t current, bool forward);
    // The target index for a visited entry; -1 skips it.
    int32_t Decide(int32_t current, int32_t visited) const;
    int32_t FindCheckedOption(int32_t group) const;
    int32_t FindGroupCheckBox(int32_t group) const;
    int32_t FindGroupSSCheck(int32_t group) const;
    int32_t FindInGroup(const char* typeName, int32_t group, bool mustBeChecked) const;
    bool Usable(int32_t index) const;
    bool FormProbeFails() const;

    std::vector<Entry> entries_;  // entry i (from 1) at index i - 1
    QPointer<QWidget> parentForm_;
};
