#pragma once
// Tab strips of the windows. TabStrip is a row of tabs above one client area
// that every tab shares (the floor tabs above the list and the input pages):
// tabs count from 1 and carry a key and a caption. InputTabs is a container
// whose tabs are pages of their own. Click is raised for the user's choice
// only; changes by code (selecting, adding, removing, moving) raise nothing.
#include <cstdint>
#include <string>

#include <QTabWidget>
#include <QWidget>

class QTabBar;

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // The area under the tabs, for the controls the tabs share.
    QWidget* ClientArea() const { return client_; }

    int32_t Count() const;
    std::string Key(int32_t index) const;
    void SetKey(int32_t index, const std::string& key);
    std::string Caption(int32_t index) const;
    void SetCaption(int32_t index, const std::string& caption);
    // Index of the first tab with that key; 0 when none.
    int32_t IndexOf(const std::string& key) const;
    // Inserts at index (1 to Count + 1; other values append); returns the
    // new tab's index.
    int32_t Add(int32_t index, const std::string& key, const std::string& caption);
    void Remove(int32_t index);
    // Moves a tab to another place; the selection stays on the same tab.
    void Move(int32_t from, int32_t to);
    // 0 when there is no tab.
    int32_t SelectedTab() const;
    void SetSelectedTab(int32_t index);
    // 0 stops repainting while the tabs are rebuilt.
    void SetRedraw(bool on);

    QTabBar* Bar() const { return bar_; }

signals:
    void Click(int32_t index);

private:
    QTabBar* bar_;
    QWidget* client_;
    int codeDepth_ = 0;  // changes made by code, not the user
};

class InputTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit InputTabs(QWidget* parent = nullptr);

    // Adds a page with its caption; returns its index from 1.
    int32_t AddPage(QWidget* page, const std::string& caption);
    QWidget* Page(int32_t index) const;
    int32_t SelectedTab() const;
    void SetSelectedTab(int32_t index);

signals:
    void Click(int32_t index);

private:
    int codeDepth_ = 0;
};
