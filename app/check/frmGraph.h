#pragma once
// frmGraph ("有孔部のＭ－Ｑ関係図の拡大図"): the check panel's M–Q chart
// of the current opening enlarged. A plot of 8460 × 6300 twips against the
// panel's 3300 × 2700, with the panel chart's scales grown in proportion,
// the same axes, grid, ticks and boundaries, and the design points as plain
// dots. Modal over the main window; it draws once when shown.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "calc/CalcResult.h"
#include "controls/FormBase.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

class MQChartBox;
class QPushButton;

class frmGraph : public FormBase {
public:
    // The panel chart's width and height (twips), which the scales are
    // taken against.
    using Extent = std::pair<int32_t, int32_t>;
    // smallChart: the panel chart's extent as it stands when drawn.
    frmGraph(QWidget* owner, std::function<Extent()> smallChart);
    ~frmGraph() override;

    // Copies the records and the ten strengths the panel chart was drawn
    // with (Malh … Quh, n), shows the window modally over its owner and
    // returns when it is closed.
    void pmtd_CallMain(const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result,
                       const std::array<double, 10>& strengths);

    GirderRecord CurGirder;
    SleeveRecord CurSleeve;
    CalcResult CurResult;
    std::array<double, 10> Strengths{};

    // Geometry of the last drawing: twips, and twips per kN or kN·m.
    int32_t PicWidth = 0;
    int32_t PlotWidth = 0;
    int32_t PlotHeight = 0;
    double ScaleX = 0.0;
    double ScaleY = 0.0;
    // Axis steps, kN and kN·m; 0 when they cannot be formed.
    double StepQ = 0.0;
    double StepM = 0.0;

    MQChartBox* Picture1;
    QPushButton* cmdOK;

    // Draws the chart; a failing step is skipped and the next one runs.
    void Form_Resize();
    void cmdOK_Click();

    // Chart point to twips in Picture1.
    double ToScreenX(double q) const;
    double ToScreenY(double m) const;

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* event) override;

private:
    struct Boundary;

    void Design();
    void HideLabels();
    void ComputeGeometry();
    void ComputeSteps();
    void DrawAxes();
    void DrawBoundaries();
    void DrawBoundary(const Boundary& b, bool curve);
    void DrawDesignPoints();
    void DrawLine(double q1, double m1, double q2, double m2, int32_t color, int16_t width);
    void DrawPoint(double q, double m, int32_t color);
    void PlaceQTick(int16_t index, double value, double position);
    void PlaceMTick(int16_t index, double value, double position);
    void PlaceCurveLabel(int16_t index, double q, double m);

    std::function<Extent()> small_;
};
