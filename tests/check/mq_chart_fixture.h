#pragma once
// A chart box with its own engine, screen and application state, and a
// 大梁 opening whose strengths the tests set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "app/ProgramContext.h"
#include "calc/CalcResult.h"
#include "calc/WELKOR_Data_curve.h"
#include "calc/modWelkorCalc_state.h"
#include "check/MQChartBox.h"
#include "platform/print/PrintFont.h"
#include "check/modMain_chart.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/modMain.h"
#include "support/KeptFolder.h"
#include "support/FakeServices.h"

class MQChart : public testing::Test {
protected:
    using Stroke = MQChartBox::Stroke;

    MQChart()
    {
        QFont font(PrintFontMap::Family("ＭＳ Ｐゴシック"));
        font.setPointSizeF(9.0);
        window.setFont(font);
        girder.GirType = 0;
        sleeve.WelkorKind = 1;
        Strengths(100, 80, 150, 120, 100, 200, 270, 200, 330, 0);
    }
    ~MQChart() override { EXPECT_TRUE(services.messages.empty()) << "the chart asks nobody anything"; }

    // Malh, Malhf, Qalh, Mash, Mashf, Qash, Muh, Muhf, Quh, n, published as
    // the check of the opening does.
    void Strengths(double malh, double malhf, double qalh, double mash, double mashf, double qash, double muh,
                   double muhf, double quh, double n)
    {
        result.Malh = malh, result.Malhf = malhf, result.Qalh = qalh;
        result.Mash = mash, result.Mashf = mashf, result.Qash = qash;
        result.Muh = muh, result.Muhf = muhf, result.Quh = quh;
        result.n = n;
        WELKOR_Data::SetCurveStrengths(result);
    }

    // The check panel's calling order.
    void DrawAll()
    {
        modMain::DrawMQChartFrame(box, girder, sleeve, result);
        for (int16_t c = 1; c <= 3; ++c) modMain::DrawMQChart(box, c, girder, sleeve, result);
    }

    std::vector<Stroke> StrokesOf(int32_t color) const
    {
        std::vector<Stroke> out;
        for (const Stroke& s : box.Strokes())
            if (s.color == color) out.push_back(s);
        return out;
    }

    // The strokes after the frame as runs of one colour: (colour, strokes).
    using Runs = std::vector<std::pair<int32_t, std::size_t>>;
    Runs RunsAfter(std::size_t frameStrokes) const
    {
        Runs out;
        const auto& s = box.Strokes();
        for (std::size_t i = frameStrokes; i < s.size(); ++i) {
            if (out.empty() || out.back().first != s[i].color) out.push_back({s[i].color, 0});
            ++out.back().second;
        }
        return out;
    }
    std::size_t FrameStrokes()
    {
        modMain::DrawMQChartFrame(box, girder, sleeve, result);
        return box.Strokes().size();
    }

    bool AnyLabelShown() const
    {
        for (std::size_t i = 0; i <= 6; ++i)
            if (box.lblQ[i]->Visible() || box.lblM[i]->Visible()) return true;
        for (std::size_t i = 0; i <= 8; ++i)
            if (box.lblQMhf[i]->Visible() || box.lblQMhfwith[i]->Visible()) return true;
        return false;
    }

    static std::vector<std::string> Captions(const std::array<ChartLabel*, 7>& labels)
    {
        std::vector<std::string> out;
        for (std::size_t k = 0; k <= 4; ++k) out.push_back(labels[k]->Caption());
        return out;
    }

    // Saves a grabbed picture into a temporary folder, and into
    // WELKOR_KEEP_SAMPLES when that names one.
    static void Keep(const QImage& picture, const QString& name)
    {
        static QTemporaryDir tmp;
        ASSERT_TRUE(picture.save(tmp.path() + "/" + name));
        const QString keep = KeptFolder();
        if (keep.isEmpty()) return;
        QDir().mkpath(keep);
        EXPECT_TRUE(picture.save(keep + "/" + name));
    }

    FakeServices services;
    ProgramContext program{&services};
    modMain::State& app = program.app;
    modWelkorCalc::State& engine = program.engine;
    modMain::ScreenState& screen = program.screen;
    // The main window whose font the tick labels take: the original's
    // window font, ＭＳ Ｐゴシック 9 pt.
    QWidget window;
    MQChartBox& box = *new MQChartBox(&window);
    GirderRecord girder;
    SleeveRecord sleeve;
    CalcResult result;
};

// Twips compared to a tolerance of a thousandth: the chart's own numbers are
// whole twips for these inputs.
#define EXPECT_TWIPS(actual, expected) EXPECT_NEAR((actual), (expected), 1e-3)
