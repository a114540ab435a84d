#pragma once
// An M–Q chart box: a white picture, by default the check panel's 3855 ×
// 3255 twips (pic耐力図), larger in the enlarged chart window. It keeps what is drawn on it, lines and dots in twips with pen
// widths in pixels, until it is erased, and paints that list again on every
// paint event. Its tick, title and boundary labels are children placed in
// twips. The chart procedures of modMain draw into it.
#include <array>
#include <cstdint>
#include <vector>

#include <QPointF>
#include <QWidget>

#include "ChartLabel.h"

class MQChartBox : public QWidget {
    Q_OBJECT
public:
    struct Stroke {
        enum class Kind { Line, Dot };
        Kind kind = Kind::Line;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;  // twips; a dot stands at (x1, y1)
        int32_t color = 0;                               // &HBBGGRR
        int16_t width = 1;                               // pixels; a dot's diameter
    };

    static constexpr int32_t kWidth = 3855;
    static constexpr int32_t kHeight = 3255;

    // Size in twips, fixed for the box's life.
    explicit MQChartBox(QWidget* parent = nullptr, int32_t width = kWidth, int32_t height = kHeight);

    // Place in the parent, twips.
    void Move(int32_t left, int32_t top);
    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // The pen of the following lines and dots, pixels (at least 1).
    void DrawWidth(int16_t pixels);
    int16_t DrawWidth() const { return drawWidth_; }
    void Line(double x1, double y1, double x2, double y2, int32_t color);
    // A dot whose diameter is the pen width.
    void PSet(double x, double y, int32_t color);
    // Erases everything drawn; the labels stay as they are.
    void Cls();
    // Setting the background erases the picture.
    void BackColor(int32_t color);
    int32_t BackColor() const { return backColor_; }

    const std::vector<Stroke>& Strokes() const { return strokes_; }
    // How often the picture has been erased since the box was made: once
    // per drawing of the chart.
    int64_t Erasures() const { return erasures_; }

    // Holds the labels while a drawing runs: each is shown or hidden at most
    // once, as the drawing leaves it, when the outermost hold ends. Every
    // label stands right as soon as the hold is over, so a grab or a print
    // taken then sees the drawing's labels.
    class Hold {
    public:
        explicit Hold(MQChartBox& box);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        MQChartBox& box_;
    };

    // Tick values 0 to 4 and the axis titles 5 and 6.
    std::array<ChartLabel*, 7> lblQ{};
    std::array<ChartLabel*, 7> lblM{};
    // Boundary labels: main letter and subscript.
    std::array<ChartLabel*, 9> lblQMhf{};
    std::array<ChartLabel*, 9> lblQMhfwith{};
    // The chart point each boundary label names, twips; set where the
    // label is placed beside it.
    std::array<QPointF, 9> lblQMhfPoint{};

signals:
    // A left click released over the box.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void MakeLabels();
    template <class F>
    void ForEachLabel(F&& f);

    int32_t left_ = 0, top_ = 0;
    int32_t width_, height_;
    int16_t drawWidth_ = 1;
    int32_t backColor_ = 0xFFFFFF;
    std::vector<Stroke> strokes_;
    int64_t erasures_ = 0;
    int holds_ = 0;
};
