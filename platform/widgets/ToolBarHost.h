#pragma once
// One registry of tools by string id over the menu bar, tool bars and pop-up
// menus of a window. A command that stands in several places (a menu, a bar,
// a pop-up) is one tool with one QAction, so its caption, enabled state and
// visibility agree everywhere. A menu is a tool too: its Visible is that of
// its entry in the menu bar.
//
// Events carry the tool's id. ToolTextChanged comes from the user's typing
// only, never from text set by code; ToolComboChanged comes from every change
// of a combo tool's list index, by the user or by code. Handlers' exceptions
// stop at the host. Clicking a tool button never takes the keyboard focus.
// A tool's key works while the tool is enabled, and then wins over the
// focused box's own use of the key (Ctrl+Z is the tool's, not the box's
// text undo); a disabled tool leaves the key to the box.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QToolBar>

class QPoint;
class QWidget;

class ToolBarHost : public QObject {
    Q_OBJECT
public:
    // The original's tool types; a text tool is type 5.
    enum class ToolType : int { Button = 0, StateButton = 1, Menu = 2, Label = 3, ComboBox = 4, TextBox = 5 };

    class Tool {
    public:
        const std::string& Id() const { return id_; }
        ToolType Type() const { return type_; }
        // False for the inert stand-in that an unknown id answers with.
        bool Exists() const { return !inert_; }

        std::string Caption() const { return caption_; }
        void SetCaption(const std::string& caption);
        bool Enabled() const;
        void SetEnabled(bool on);
        bool Visible() const;
        void SetVisible(bool on);
        // The keyboard shortcut of a button tool; it clicks the tool.
        void SetShortcut(const QKeySequence& keys);
        // State buttons.
        bool Checked() const;
        void SetChecked(bool on);
        // Text tools: the text; combo tools: the shown item's text (setting it
        // selects the item of that text, or none); labels: the caption.
        std::string Text() const;
        void SetText(const std::string& text);
        // Combo tools: -1 none, else from 0.
        int32_t ListIndex() const;
        void SetListIndex(int32_t index);
        int32_t ListCount() const;
        std::string List(int32_t index) const;
        void AddItem(const std::string& text);
        void Clear();

        QAction* Action() const { return action_; }
        QWidget* Widget() const;  // line edit, combo box or label; else nullptr

    private:
        friend class ToolBarHost;
        std::string id_;
        std::string caption_;
        ToolType type_ = ToolType::Button;
        bool inert_ = false;
        QPointer<QAction> action_;
        QPointer<QMenu> menu_;
        QPointer<QLineEdit> edit_;
        QPointer<QComboBox> combo_;
        QPointer<QLabel> label_;
    };

    // With a QMainWindow, its menu bar and tool-bar areas are used; with any
    // other widget a menu bar is made as its child.
    explicit ToolBarHost(QWidget* window);
    ~ToolBarHost() override;

    // --- building ------------------------------------------------------------
    // A tool of the registry; a second call with the same id answers the
    // existing tool.
    Tool& AddTool(const std::string& id, ToolType type, const std::string& caption);
    // A menu of the menu bar (also a tool, of type Menu).
    Tool& AddMenu(const std::string& id, const std::string& caption);
    // A pop-up menu, not in the menu bar.
    Tool& AddPopup(const std::string& id, const std::string& caption);
    // Places a tool in a menu or pop-up; "" places a separator.
    void AddToMenu(const std::string& menuId, const std::string& toolId);
    // A tool bar; then tools are placed on it, "" for a separator. Text,
    // combo and label tools stand in one place only.
    QToolBar* AddToolBar(const std::string& barId, const std::string& caption);
    void AddToBar(const std::string& barId, const std::string& toolId);
    // The next tool bar starts a new row (in a QMainWindow).
    void AddToolBarBreak();

    // --- use -------------------------------------------------------------------
    // The tool of that id; an unknown id gives an inert tool whose setters do
    // nothing, as a window may address tools that were never defined.
    Tool& Tools(const std::string& id);
    bool Has(const std::string& id) const;
    // Opens the pop-up at the mouse pointer (or at a screen point); the
    // chosen tool arrives as ToolClick.
    void PopupMenu(const std::string& popupId);
    void PopupMenu(const std::string& popupId, const QPoint& globalPos);

    QMenuBar* MenuBar() const { return menuBar_; }
    QToolBar* ToolBar(const std::string& barId) const;
    QMenu* Menu(const std::string& menuId) const;

signals:
    void ToolClick(const std::string& id);
    void ToolTextChanged(const std::string& id);
    void ToolKeyDown(const std::string& id, int& keyCode, int shift);
    void ToolComboChanged(const std::string& id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class F>
    void Raise(F&& f) noexcept;
    void Wire(Tool& tool);

    QPointer<QWidget> window_;
    QPointer<QMenuBar> menuBar_;
    std::map<std::string, std::unique_ptr<Tool>> tools_;
    std::map<std::string, QPointer<QToolBar>> bars_;
    Tool inert_;
};
