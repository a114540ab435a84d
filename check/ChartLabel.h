#pragma once
// A label of a chart box: placed and sized in twips inside the box, with a
// transparent background, shown or hidden by the chart's procedures.
#include <cstdint>
#include <string>

#include <QLabel>

class ChartLabel : public QLabel {
public:
    // Twips inside the parent; starts hidden.
    ChartLabel(QWidget* box, int32_t left, int32_t top, int32_t width, int32_t height);

    void Move(int32_t left, int32_t top);
    void Resize(int32_t width, int32_t height);
    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    void Caption(const std::string& text);
    std::string Caption() const;

    // Its own flag, also while the box itself is not shown.
    bool Visible() const { return !isHidden(); }
    void Visible(bool on) { setVisible(on); }

private:
    void Place();

    int32_t left_, top_, width_, height_;
};
