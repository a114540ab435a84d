#pragma once
// The report project with a recording print engine and the kit installed,
// and the readers the selection-table tests share: cell texts of a page,
// rows by their labels, hand-made evaluations.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "calc/HoleEngine.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_state.h"
#include "print/tables/SelectionLoadTable.h"
#include "print/tables/SelectionRow.h"
#include "print/tables/SelectionTable.h"
#include "printengine/PrintTestSupport.h"
#include "support/PdfPages.h"
#include "support/ReportFixture.h"

namespace SelTest {

using PdfPages::RunTool;

// One candidate of a hand-made evaluation.
struct Cand {
    uint8_t Type = 1;
    std::string Name;
    uint8_t Code2 = 0;
    std::string ERange = "0～100";     // own position
    std::string LhRange = "500～2500";  // own position
    std::string ERangeJoint = "10～90";
    std::string LhRangeJoint = "850～1000";
    std::string LhRangeOutside = "1000～2500";
    double HtwRatio = 0;
    uint8_t ResultWebRank = 1;
};

inline modPrint::SelEvaluation Evaluation(double holeDia, const std::vector<Cand>& cands, int16_t index,
                                          uint8_t code = 0, uint8_t webRank = 1)
{
    modPrint::SelEvaluation e;
    e.CandCount = static_cast<int32_t>(cands.size());
    modDummy::HoleEvaluation& ev = e.Ev;
    ev.HoleDia = holeDia;
    const int32_t n = e.CandCount;
    ev.Types.Resize(n);
    ev.Codes.Resize(n);
    ev.Codes2.Resize(n);
    ev.Marks.Resize(n);
    ev.Results.Resize(n);
    ev.ResultsOut.Resize(n);
    ev.ResultsIn.Resize(n);
    ev.ERangesOut.Resize(n);
    ev.ERangesIn.Resize(n);
    for (int32_t i = 1; i <= n; ++i) {
        const Cand& c = cands[static_cast<size_t>(i - 1)];
        ev.Types[i] = c.Type;
        ev.Codes2[i] = c.Code2;
        ev.Marks[i] = c.Name;
        ev.Results[i].RangeText = c.LhRange;
        ev.Results[i].HtwRatio = c.HtwRatio;
        ev.Results[i].WebRank = c.ResultWebRank;
        ev.ResultsOut[i].RangeText = c.LhRangeOutside;
        ev.ResultsIn[i].RangeText = c.LhRangeJoint;
        ev.ERangesOut[i] = c.ERange;
        ev.ERangesIn[i] = c.ERangeJoint;
    }
    ev.Index = index;
    ev.Code = code;
    ev.NGText = modWelkorCalc::GetNGText(code);
    ev.WebRank = webRank;
    return e;
}

// The size of a recorded text's font in points (its pixels are twips).
inline double Points(const PrintOps::Text& t) { return t.font.pixelSize() / 20.0; }

class SelectionTableTest : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
    }

    // The report in a document of its own, ended.
    void Print(const List1<int32_t>& ids, const HoleEngine& scripted = HoleEngine::Real())
    {
        modPrint::PrintSelectionTable({.store = store(),
                                       .printer = vs,
                                       .settings = settings,
                                       .count = ids.Count(),
                                       .ids = ids,
                                       .engine = &scripted});
    }

    std::vector<PrintTest::PlacedText> Texts(int page) const { return PrintTest::Texts(vs, page); }
    std::vector<std::string> Strings(int page) const
    {
        std::vector<std::string> out;
        for (const auto& t : Texts(page)) out.push_back(t.text);
        return out;
    }
    bool Has(int page, const std::string& text) const
    {
        const auto s = Strings(page);
        return std::find(s.begin(), s.end(), text) != s.end();
    }
    int CountOf(int page, const std::string& text) const
    {
        const auto s = Strings(page);
        return static_cast<int>(std::count(s.begin(), s.end(), text));
    }
    // The first text of that content on the page, or nullptr.
    const PrintOps::Text* Op(int page, const std::string& text) const
    {
        for (const auto& t : Texts(page))
            if (t.text == text) return t.op;
        return nullptr;
    }
    // The opening labels ("1-2") of a page, top to bottom.
    std::vector<std::string> Labels(int page) const
    {
        static const QRegularExpression label(QStringLiteral("^\\d+-\\d+$"));
        std::vector<std::string> out;
        for (const auto& t : Texts(page))
            if (label.match(QString::fromStdString(t.text)).hasMatch()) out.push_back(t.text);
        return out;
    }

    // A beam with openings of diameter dia at the positions, ring 100J or
    // 150J of that diameter, code 0.
    int32_t AddBeamWithOpenings(int32_t floorId, const std::string& name, double span,
                                const std::vector<double>& positions, double dia = 100)
    {
        const int32_t id = AddBeam(floorId, name, "X9", 1, 0, "400", span, 1);
        for (const double lh : positions) AddOpening(id, dia, lh, dia, 0);
        return id;
    }
    int32_t FloorOf(int32_t girId) { return Beam(girId).FloorID; }

    VSPrinter vs;
    modPrint::State& kit = program.kit;
    PrintSettings settings;
};

}  // namespace SelTest
