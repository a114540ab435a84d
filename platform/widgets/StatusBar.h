#pragma once
// The window's status bar: panels by index (from 1) or key, each a label.
// Click is raised when the bar is clicked anywhere.
#include <cstdint>
#include <string>
#include <vector>

#include <QStatusBar>

class QLabel;

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Appends a panel; stretch > 0 lets it take the free width.
    int32_t AddPanel(const std::string& key, const std::string& text, int stretch = 0);
    int32_t PanelCount() const { return static_cast<int32_t>(panels_.size()); }
    // 0 when no panel has the key.
    int32_t PanelIndex(const std::string& key) const;
    std::string PanelText(int32_t index) const;
    void SetPanelText(int32_t index, const std::string& text);
    std::string PanelText(const std::string& key) const { return PanelText(PanelIndex(key)); }
    void SetPanelText(const std::string& key, const std::string& text) { SetPanelText(PanelIndex(key), text); }
    bool PanelVisible(const std::string& key) const;
    void SetPanelVisible(const std::string& key, bool on);
    QLabel* Panel(int32_t index) const;

    // The bar's height in twips.
    int32_t HeightTwips() const;

    // The main window's bar: panel 1 for the status text, then "Special".
    static StatusBar* MakeMain(QWidget* parent);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    struct PanelData {
        std::string key;
        QLabel* label;
    };
    std::vector<PanelData> panels_;
};
