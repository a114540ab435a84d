#include "ToolBarHost.h"
#include "QtText.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include "platform/ui/ControlEvents.h"

namespace {

using QtText::Q;

} // namespace

// --- Tool ------------------------------------------------------------------------

void ToolBarHost::Tool::SetCaption(const std::string& caption)
{
    if (inert_) return;
    caption_ = caption;
    // The original's "(&N)" mnemonics are Qt's "&" as they stand.
    if (menu_) menu_->setTitle(Q(caption));
    if (action_) action_->setText(Q(caption));
    if (label_) label_->setText(Q(caption));
    if (edit_) edit_->setToolTip(Q(caption));
    if (combo_) combo_->setToolTip(Q(caption));
}

// Widget tools have their action once placed on a bar; before that the
// widget itself carries the state.
bool ToolBarHost::Tool::Enabled() const
{
    if (action_) return action_->isEnabled();
    if (QWidget* w = Widget()) return w->isEnabled();
    return false;
}

void ToolBarHost::Tool::SetEnabled(bool on)
{
    if (action_) action_->setEnabled(on);
    else if (QWidget* w = Widget()) w->setEnabled(on);
}

bool ToolBarHost::Tool::Visible() const
{
    if (action_) return action_->isVisible();
    if (QWidget* w = Widget()) return !w->isHidden();
    return false;
}

void ToolBarHost::Tool::SetVisible(bool on)
{
    if (action_) action_->setVisible(on);
    else if (QWidget* w = Widget()) w->setVisible(on);
}

void ToolBarHost::Tool::SetShortcut(const QKeySequence& keys)
{
    if (action_ && type_ != ToolType::Menu) action_->setShortcut(keys);
}

bool ToolBarHost::Tool::Checked() const
{
    return action_ && action_->isChecked();
}

void ToolBarHost::Tool::SetChecked(bool on)
{
    if (action_ && action_->isCheckable()) action_->setChecked(on);
}

std::string ToolBarHost::Tool::Text() const
{
    if (edit_) return edit_->text().toStdString();
    if (combo_) return combo_->currentText().toStdString();
    return caption_;
}

void ToolBarHost::Tool::SetText(const std::string& text)
{
    if (inert_) return;
    if (edit_) {
        edit_->setText(Q(text));  // no textEdited: not a user edit
    } else if (combo_) {
        if (combo_->isEditable()) combo_->setEditText(Q(text));
        else combo_->setCurrentIndex(combo_->findText(Q(text), Qt::MatchExactly));
    } else {
        SetCaption(text);
    }
}

int32_t ToolBarHost::Tool::ListIndex() const
{
    return combo_ ? combo_->currentIndex() : -1;
}

void ToolBarHost::Tool::SetListIndex(int32_t index)
{
    if (!combo_ || index < -1 || index >= combo_->count()) return;
    combo_->setCurrentIndex(index);
}

int32_t ToolBarHost::Tool::ListCount() const
{
    return combo_ ? combo_->count() : 0;
}

std::string ToolBarHost::Tool::List(int32_t index) const
{
    return combo_ ? combo_->itemText(index).toStdString() : std::string();
}

// Adding items selects nothing and raises nothing, as in the original list.
void ToolBarHost::Tool::AddItem(const std::string& text)
{
    if (!combo_) return;
    const int keep = combo_->currentIndex();
    const QSignalBlocker block(combo_);
    combo_->addItem(Q(text));
    combo_->setCurrentIndex(keep);
}

void ToolBarHost::Tool::Clear()
{
    if (!combo_) return;
    const QSignalBlocker block(combo_);
    combo_->clear();
}

QWidget* ToolBarHost::Tool::Widget() const
{
    if (edit_) return edit_;
    if (combo_) return combo_;
    if (label_) return label_;
    return nullptr;
}

// --- host ---------------------------------------------------------------------------

template <class F>
void ToolBarHost::Raise(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        // A handler's failure ends that one event.
    }
}

ToolBarHost::ToolBarHost(QWidget* window) : QObject(window), window_(window)
{
    inert_.inert_ = true;
    if (auto* main = qobject_cast<QMainWindow*>(window)) menuBar_ = main->menuBar();
    else menuBar_ = new QMenuBar(window);
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

// A focused box would take the keys of its own (Ctrl+Z, Ctrl+Y…) before any
// shortcut: an enabled tool's key is refused to it, so that the tool gets it.
bool ToolBarHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !window_) return false;
    try {
        const auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != window_) return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const auto& entry : tools_) {
            const QAction* a = entry.second->action_;
            if (!a || entry.second->type_ == ToolType::Menu || !a->isEnabled() || a->shortcut().isEmpty()) continue;
            if (a->shortcut().matches(pressed) != QKeySequence::ExactMatch) continue;
            event->ignore();
            return true;
        }
    } catch (...) {
        // The key goes on as it came.
    }
    return false;
}

ToolBarHost::~ToolBarHost() = default;

ToolBarHost::Tool& ToolBarHost::AddTool(const std::string& id, ToolType type, const std::string& caption)
{
    if (auto it = tools_.find(id); it != tools_.end()) return *it->second;
    auto tool = std::make_unique<Tool>();
    tool->id_ = id;
    tool->type_ = type;
    tool->caption_ = caption;
    switch (type) {
    case ToolType::Menu: {
        tool->menu_ = new QMenu(Q(caption), window_);
        tool->action_ = tool->menu_->menuAction();
        break;
    }
    case ToolType::TextBox: {
        tool->edit_ = new QLineEdit(window_);
        tool->edit_->setToolTip(Q(caption));
        tool->edit_->setMinimumWidth(140);
        break;
    }
    case ToolType::ComboBox: {
        tool->combo_ = new QComboBox(window_);
        tool->combo_->setToolTip(Q(caption));
        tool->combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        break;
    }
    case ToolType::Label: {
        tool->label_ = new QLabel(Q(caption), window_);
        tool->label_->setContentsMargins(4, 0, 4, 0);
        break;
    }
    default: {
        tool->action_ = new QAction(Q(caption), window_);
        tool->action_->setCheckable(type == ToolType::StateButton);
        break;
    }
    }
    Tool& t = *tool;
    tools_.emplace(id, std::move(tool));
    Wire(t);
    return t;
}

void ToolBarHost::Wire(Tool& tool)
{
    const std::string id = tool.id_;
    if (tool.type_ != ToolType::Menu && tool.action_) {
        connect(tool.action_, &QAction::triggered, this, [this, id] { Raise([&] { emit ToolClick(id); }); });
    }
    if (tool.edit_) {
        // textEdited comes from the user only.
        connect(tool.edit_, &QLineEdit::textEdited, this, [this, id] { Raise([&] { emit ToolTextChanged(id); }); });
    }
    if (tool.combo_) {
        connect(tool.combo_, &QComboBox::currentIndexChanged, this,
                [this, id] { Raise([&] { emit ToolComboChanged(id); }); });
    }
    if (QWidget* w = tool.edit_ ? static_cast<QWidget*>(tool.edit_) : tool.combo_) {
        connect(UiEvents::ControlEvents::For(w), &UiEvents::ControlEvents::KeyDown, this,
                [this, id](int& keyCode, int shift) { Raise([&] { emit ToolKeyDown(id, keyCode, shift); }); });
    }
}

ToolBarHost::Tool& ToolBarHost::AddMenu(const std::string& id, const std::string& caption)
{
    Tool& t = AddTool(id, ToolType::Menu, caption);
    if (menuBar_ && t.menu_ && !menuBar_->actions().contains(t.action_.data())) menuBar_->addMenu(t.menu_);
    return t;
}

ToolBarHost::Tool& ToolBarHost::AddPopup(const std::string& id, const std::string& caption)
{
    return AddTool(id, ToolType::Menu, caption);
}

void ToolBarHost::AddToMenu(const std::string& menuId, const std::string& toolId)
{
    QMenu* menu = Menu(menuId);
    if (!menu) return;
    if (toolId.empty()) {
        menu->addSeparator();
        return;
    }
    auto it = tools_.find(toolId);
    if (it == tools_.end()) return;
    Tool& t = *it->second;
    if (t.menu_) menu->addMenu(t.menu_);
    else if (t.action_) menu->addAction(t.action_);
}

QToolBar* ToolBarHost::AddToolBar(const std::string& barId, const std::string& caption)
{
    if (QToolBar* bar = ToolBar(barId)) return bar;
    QToolBar* bar = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(window_.data())) bar = main->addToolBar(Q(caption));
    else bar = new QToolBar(Q(caption), window_);
    bar->setObjectName(Q(barId));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setFloatable(false);
    bars_[barId] = bar;
    return bar;
}

void ToolBarHost::AddToBar(const std::string& barId, const std::string& toolId)
{
    QToolBar* bar = ToolBar(barId);
    if (!bar) return;
    if (toolId.empty()) {
        bar->addSeparator();
        return;
    }
    auto it = tools_.find(toolId);
    if (it == tools_.end()) return;
    Tool& t = *it->second;
    if (QWidget* w = t.Widget()) {
        if (t.action_) return;  // already placed
        t.action_ = bar->addWidget(w);
        return;
    }
    if (!t.action_) return;
    bar->addAction(t.action_);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(t.action_))) button->setFocusPolicy(Qt::NoFocus);
}

void ToolBarHost::AddToolBarBreak()
{
    if (auto* main = qobject_cast<QMainWindow*>(window_.data())) main->addToolBarBreak();
}

ToolBarHost::Tool& ToolBarHost::Tools(const std::string& id)
{
    auto it = tools_.find(id);
    return it == tools_.end() ? inert_ : *it->second;
}

bool ToolBarHost::Has(const std::string& id) const
{
    return tools_.count(id) != 0;
}

QToolBar* ToolBarHost::ToolBar(const std::string& barId) const
{
    auto it = bars_.find(barId);
    return it == bars_.end() ? nullptr : it->second.data();
}

QMenu* ToolBarHost::Menu(const std::string& menuId) const
{
    auto it = tools_.find(menuId);
    return it == tools_.end() ? nullptr : it->second->menu_.data();
}

void ToolBarHost::PopupMenu(const std::string& popupId)
{
    PopupMenu(popupId, QCursor::pos());
}

void ToolBarHost::PopupMenu(const std::string& popupId, const QPoint& globalPos)
{
    if (QMenu* menu = Menu(popupId)) menu->popup(globalPos);
}
