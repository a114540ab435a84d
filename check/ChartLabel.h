#pragma once
// A label of a chart box: placed and sized in twips inside the box, with a
// transparent background, shown or hidden by the chart's procedures. While
// its box holds the labels (MQChartBox::Hold) showing and hiding are only
// noted; the label takes the last of them when the hold ends, so a redraw
// that hides it and shows it again leaves it alone.
#include <cstdint>
#include <string>

#include <QLabel>

class ChartLabel : public QLabel {
public:
    // Twips inside the parent; starts hidden.
    ChartLabel(QWidget* box, int32_t left, int32_t top, int32_t width, int32_t height);

    // The designed place and size; a caption wider than that widens the
    // label away from the edge its text is aligned to. A hidden label takes
    // them when it is shown.
    void Move(int32_t left, int32_t top);
    void Resize(int32_t width, int32_t height);
    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Text to the right edge (the M axis's values and titles).
    void AlignRight();
    void Caption(const std::string& text);
    std::string Caption() const;

    // Its own flag, also while the box itself is not shown; during a hold
    // the flag it will take.
    bool Visible() const { return shown_; }
    void Visible(bool on) { setVisible(on); }
    // show() and hide() come here too.
    void setVisible(bool visible) override;

    // Showing and hiding are noted until Settle, which applies the last.
    void Hold() { held_ = true; }
    void Settle();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Place();
    int CaptionWidth();

    int32_t left_, top_, width_, height_;
    bool shown_ = false;
    bool held_ = false;
    bool placeDue_ = false;  // hidden since its place last changed
    QString measured_;      // the caption captionWidth_ was measured of
    int captionWidth_ = 0;  // pixels in its font
};
