#pragma once
// A page open on a recording engine with the kit, the engine state and a
// project installed, as a strength sheet finds them before its blocks.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "calc/WELKOR_Data_curve.h"
#include "calc/modWelkorCalc_state.h"
#include "data/UseType.h"
#include "data/modMain.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/SheetData.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"

namespace SheetTest {

inline const QColor kGreen(0, 255, 0), kBlue(0, 0, 255), kRed(255, 0, 0), kCyan(0, 255, 255), kBlack(0, 0, 0);

// A girder's result: long-term 200/150/100, short-term 300/220/120,
// ultimate 367/250/130 with Qdu, Mdu below the capacities.
inline CalcResult GirderResult()
{
    CalcResult r;
    r.Malh = 200;
    r.Malhf = 150;
    r.Qalh = 100;
    r.Mash = 300;
    r.Mashf = 220;
    r.Qash = 120;
    r.Muh = 367;
    r.Muhf = 250;
    r.Quh = 130;
    r.Mdu = 300;
    r.Qdu = 100;
    return r;
}

class SheetPage : public testing::Test {
protected:
    SheetPage()
    {
        kit.TargetPrinter = &vs;
        kit.LinePitch = 300;
        vs.StartDoc();
        vs.MarginLeft(800);
        vs.MarginRight(1080);
        vs.MarginTop(-1);
        vs.MarginBottom(-1);
        vs.FontName("ＭＳ 明朝");
        vs.FontSize(10);
        clsWELKORData& store = *app.gobjWelkorData;
        store.prpExamineSys(true);
        FloorRecord floor;
        floor.UseType.fill(1);
        store.AddFloor(floor);
    }

    // Ring family of the project for one hole diameter.
    void SetProjectFamily(double dia, uint8_t family)
    {
        FloorRecord f;
        ASSERT_EQ(app.gobjWelkorData->GetFloor(1, f, 1), 1);
        const int at = UseType::IndexOf(dia);
        ASSERT_GE(at, 0);
        f.UseType[static_cast<size_t>(at)] = family;
        ASSERT_EQ(app.gobjWelkorData->SetFloor(f, false), 1);
    }

    // A girder opening of ring type 1 with the result and design forces.
    static modPrint::SheetData Sheet(const CalcResult& r, std::array<double, 10> design, uint8_t girType = 0,
                                     int32_t ringKind = 1)
    {
        modPrint::SheetData s;
        s.Result = r;
        s.Design = design;
        s.GirType = girType;
        s.Sekkei = 1;
        s.WelkorKind = ringKind;
        s.NewFamily = ringKind >= 5;
        s.Dia = 150;
        return s;
    }

    // What the sheet does before its chart: publish the result's capacities.
    static void Publish(const modPrint::SheetData& s)
    {
        if (s.Result) WELKOR_Data::SetCurveStrengths(*s.Result);
    }

    std::vector<PrintTest::PlacedText> Texts() const { return PrintTest::Texts(vs, 1); }
    template <class T>
    std::vector<const T*> Ops() const
    {
        return PrintTest::OpsOf<T>(vs, 1);
    }
    std::vector<const PrintOps::Line*> LinesOf(const QColor& colour, double width) const
    {
        std::vector<const PrintOps::Line*> out;
        for (const auto* l : Ops<PrintOps::Line>())
            if (l->pen.color() == colour && l->pen.widthF() == width) out.push_back(l);
        return out;
    }
    // Every text of that content, in drawing order.
    std::vector<PrintTest::PlacedText> All(const std::string& text) const
    {
        std::vector<PrintTest::PlacedText> out;
        for (const auto& t : Texts())
            if (t.text == text) out.push_back(t);
        return out;
    }
    bool HasLine(double x1, double y1, double x2, double y2, double width) const
    {
        const QLineF want(x1, y1, x2, y2);
        const auto lines = Ops<PrintOps::Line>();
        return std::any_of(lines.begin(), lines.end(), [&](const auto* l) {
            return l->pen.widthF() == width && (l->line == want || l->line == QLineF(want.p2(), want.p1()));
        });
    }

    VSPrinter vs;
    ProgramContext program;
    modPrint::State& kit = program.kit;
    modWelkorCalc::State& engine = program.engine;
    modMain::State& app = program.app;
    PrintSettings settings;
};

} // namespace SheetTest
