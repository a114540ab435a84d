#include "zQJCRInput.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <array>
#include <string_view>

#include "platform/ui/ControlEvents.h"

namespace {

// The types whose Enter the walk takes over; others (buttons) keep it.
constexpr std::array<std::string_view, 15> kNavigable = {
    "KTTextBox", "TextBox",     "ComboBox", "OptionButton", "CheckBox",     "ListBox", "TabStrip", "SSTab",
    "KTTextBox2", "ImageCombo", "Slider",   "PictureBox",   "SSActiveTabs", "SSCheck", "DTPicker"};

bool Navigable(const std::string& typeName)
{
    for (std::string_view t : kNavigable)
        if (t == typeName) return true;
    return false;
}

} // namespace

std::string zQJCRInput::TypeNameOf(const QWidget* c)
{
    if (!c) return {};
    if (qobject_cast<const QRadioButton*>(c)) return "OptionButton";
    if (qobject_cast<const QCheckBox*>(c)) return "CheckBox";
    if (qobject_cast<const QPushButton*>(c) || qobject_cast<const QToolButton*>(c)) return "CommandButton";
    if (qobject_cast<const QComboBox*>(c)) return "ComboBox";
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QTextEdit*>(c))
        return "TextBox";
    if (qobject_cast<const QDateTimeEdit*>(c)) return "DTPicker";
    if (qobject_cast<const QListView*>(c)) return "ListBox";
    if (qobject_cast<const QTabBar*>(c)) return "TabStrip";
    if (qobject_cast<const QTabWidget*>(c)) return "SSTab";
    if (qobject_cast<const QSlider*>(c)) return "Slider";
    return c->metaObject()->className();
}

void zQJCRInput::Reset()
{
    entries_.clear();
    parentForm_.clear();
}

void zQJCRInput::SetControlBox(QWidget* vobjControlBox, int32_t vlngGroup)
{
    SetControlBox(vobjControlBox, vlngGroup, TypeNameOf(vobjControlBox));
}

void zQJCRInput::SetControlBox(QWidget* vobjControlBox, int32_t vlngGroup, const std::string& typeName)
{
    if (!vobjControlBox) return;
    if (entries_.empty()) parentForm_ = vobjControlBox->window();
    entries_.push_back({vobjControlBox, typeName, vlngGroup});
}

// The current entry is found by widget identity, where the original compared
// tab indexes: the focus widget itself, the control it is the focus proxy
// of, or the combo or spin box whose line edit has the focus.
int32_t zQJCRInput::FindCurrent() const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return -1;
    QWidget* owner = nullptr;
    if (QWidget* p = focus->parentWidget()) {
        if (auto* combo = qobject_cast<QComboBox*>(p); combo && combo->lineEdit() == focus) owner = combo;
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(p); spin && spin->findChild<QLineEdit*>() == focus)
            owner = spin;
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].control == focus) return static_cast<int32_t>(i) + 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        QWidget* c = entries_[i].control;
        if (!c) continue;
        QWidget* proxy = c;
        while (proxy->focusProxy()) proxy = proxy->focusProxy();
        if (proxy == focus || (owner && c == owner)) return static_cast<int32_t>(i) + 1;
    }
    return -1;
}

bool zQJCRInput::KeyDown(const int& rintKeyCode, const int& rintShift)
{
    try {
        const int32_t current = FindCurrent();
        if (current < 1) return false;
        if (!Navigable(entries_[current - 1].typeName)) return false;
        if (rintKeyCode != 13 || (rintShift != 0 && rintShift != 1)) return false;
        Walk(current, rintShift == 0);
        return true;
    } catch (...) {
        return false;
    }
}

bool zQJCRInput::Usable(int32_t index) const
{
    const QWidget* c = entries_[index - 1].control;
    return c && c->isEnabled() && c->isVisible();
}

int32_t zQJCRInput::FindInGroup(const char* typeName, int32_t group, bool mustBeChecked) const
{
    for (int32_t i = 1; i <= Count(); ++i) {
        const Entry& e = entries_[i - 1];
        if (e.typeName != typeName || e.group != group || !Usable(i)) continue;
        if (mustBeChecked) {
            auto* b = qobject_cast<QAbstractButton*>(e.control.data());
            if (!b || !b->isChecked()) continue;
        }
        return i;
    }
    return -1;
}

int32_t zQJCRInput::FindCheckedOption(int32_t group) const { return FindInGroup("OptionButton", group, true); }
int32_t zQJCRInput::FindGroupCheckBox(int32_t group) const { return FindInGroup("CheckBox", group, false); }
int32_t zQJCRInput::FindGroupSSCheck(int32_t group) const { return FindInGroup("SSCheck", group, false); }

int32_t zQJCRInput::Decide(int32_t current, int32_t visited) const
{
    const Entry& cur = entries_[current - 1];
    const Entry& vis = entries_[visited - 1];
    const bool sameGroup = vis.group == cur.group;
    if (vis.typeName == "OptionButton") {
        if (cur.typeName == "OptionButton" && sameGroup) return -1;
        return FindCheckedOption(vis.group);
    }
    if (vis.typeName == "CheckBox") {
        if (cur.typeName == "OptionButton") return visited;
        if (cur.typeName == "CheckBox" && sameGroup) return -1;
        return FindGroupCheckBox(vis.group);
    }
    if (vis.typeName == "SSCheck") {
        if (cur.typeName == "OptionButton") return visited;
        if (cur.typeName == "SSCheck" && sameGroup) return -1;
        return FindGroupSSCheck(vis.group);
    }
    return visited;
}

bool zQJCRInput::FormProbeFails() const
{
    if (!parentForm_) return true;
    return !UiEvents::ValidateControls(parentForm_);
}

void zQJCRInput::Walk(int32_t current, bool forward)
{
    const int32_t n = Count();
    int32_t target = -1;
    int32_t i = current;
    for (int32_t visit = 0; visit < n; ++visit) {
        i = forward ? (i % n) + 1 : (i == 1 ? n : i - 1);
        if (!Usable(i)) continue;
        target = Decide(current, i);
        if (target != -1) break;
    }
    if (target == -1 || target == current) return;
    if (FormProbeFails()) return;
    // Validated just above: a plain focus change, not a second validation.
    QWidget* c = entries_[target - 1].control;
    if (c && c->isEnabled() && c->isVisible() && c->focusPolicy() != Qt::NoFocus) c->setFocus(Qt::OtherFocusReason);
}
