#pragma once
// The report project with a recording print engine and the kit installed,
// and the readers the section-list tests share: the text of a table cell of
// a recorded page, hand-made evaluations for a scripted engine.
#include <gtest/gtest.h>

#include <QProcess>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "calc/HoleEngine.h"
#include "calc/modDummy.h"
#include "common/Fault.h"
#include "calc/modWelkorCalc.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/sheets/modPrint_sheets.h"
#include "print/kit/modPrint_state.h"
#include "print/tables/SectionList.h"
#include "print/tables/SectionListColumn.h"
#include "printengine/PrintTestSupport.h"
#include "support/PdfPages.h"
#include "support/ReportFixture.h"

namespace SecTest {

// Where the frame puts its table: column 1 from x 800 (1400 wide), then
// columns of 750; rows of 180 from y 1440.
inline double ColumnLeft(int32_t j) { return j == 1 ? 800 : 2200 + 750.0 * (j - 2); }
inline double ColumnWidth(int32_t j) { return j == 1 ? 1400 : 750; }
inline double RowTop(int32_t r) { return 1440 + 180.0 * (r - 1); }

// The size of a recorded text's font in points (its pixels are twips).
inline double Points(const PrintOps::Text& t) { return t.font.pixelSize() / 20.0; }

using PdfPages::RunTool;

// One candidate of a scripted evaluation.
struct Cand {
    uint8_t Type = 1;
    std::string Mark = "150J";
    uint8_t Code2 = 0;
    CalcResult Result{};
};

// A result whose long-term values are easy to read back: Malh 100,
// Malhf 80, Qalh 60 and the like, every judgement passing.
inline CalcResult PassingResult(double scale = 1.0)
{
    CalcResult r;
    r.Malh = 100 * scale;
    r.Malhf = 80 * scale;
    r.Qalh = 60 * scale;
    r.Mash = 150 * scale;
    r.Mashf = 120 * scale;
    r.Qash = 90 * scale;
    r.Muh = 200 * scale;
    r.Muhf = 160 * scale;
    r.Quh = 120 * scale;
    r.Mdl = 10;
    r.Qdl = 5;
    r.MdsDir = {0, 20, 21};
    r.QdsDir = {0, 10, 11};
    r.MduDir = {0, 30, 31};
    r.QduDir = {0, 15, 16};
    r.MQRatioL = 0.123;
    r.QRatioL = 0.0833;
    r.MQRatioS = {0, 0.2, 0.21};
    r.QRatioS = {0, 0.11, 0.12};
    r.MQRatioU = {0, 0.3, 0.31};
    r.QRatioU = {0, 0.13, 0.14};
    r.JudgeL = true;
    r.JudgeS = {false, true, true};
    r.JudgeU = {false, true, true};
    return r;
}

// An engine that answers the given candidates, choice and code, and the
// given arrangement (code and text) for every opening.
struct Script {
    std::vector<Cand> Cands;
    int16_t Index = 0;
    uint8_t Code = 0;
    uint8_t ArrangementCode = 0;
    std::string ArrangementText;
    bool Throws = false;  // the evaluation fails

    HoleEngine Engine() const
    {
        HoleEngine e;
        const Script copy = *this;
        e.EvaluateHole = [copy](const clsWELKORData&, const GirderRecord&, const SleeveRecord&,
                                modDummy::HoleEvaluation& ev) {
            if (copy.Throws) throw ArithmeticFault(ArithmeticFault::Overflow);
            const int32_t n = static_cast<int32_t>(copy.Cands.size());
            ev.Types.Resize(n);
            ev.Codes.Resize(n);
            ev.Codes2.Resize(n);
            ev.Marks.Resize(n);
            ev.Results.Resize(n);
            for (int32_t i = 1; i <= n; ++i) {
                const Cand& c = copy.Cands[static_cast<size_t>(i - 1)];
                ev.Types[i] = c.Type;
                ev.Codes2[i] = c.Code2;
                ev.Marks[i] = c.Mark;
                ev.Results[i] = c.Result;
            }
            ev.Index = copy.Index;
            ev.Code = copy.Code;
            ev.NGText = modWelkorCalc::GetNGText(copy.Code);
            return n;
        };
        e.Arrangement = [copy](const clsWELKORData&, const GirderRecord&, const SleeveRecord&, std::string& text) {
            if (copy.ArrangementCode != 0) text = copy.ArrangementText;
            return copy.ArrangementCode;
        };
        return e;
    }
};

class SectionListTest : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
        settings.StartPageNo = 1;
    }

    void Print(const List1<int32_t>& ids)
    {
        modPrint::PrintSectionCalcList(
            {.store = store(), .printer = vs, .settings = settings, .count = ids.Count(), .ids = ids});
    }
    void Print(const List1<int32_t>& ids, const HoleEngine& scripted)
    {
        modPrint::PrintSectionCalcList(
            {.store = store(), .printer = vs, .settings = settings, .count = ids.Count(), .ids = ids, .engine = &scripted});
    }

    // The recorded text of the table cell that covers (row, column) on the
    // page, nullptr when the cell is empty.
    const PrintOps::Text* CellOp(int page, int32_t row, int32_t col) const
    {
        const QPointF centre(ColumnLeft(col) + ColumnWidth(col) / 2, RowTop(row) + 90);
        for (const auto* t : PrintTest::OpsOf<PrintOps::Text>(vs, page))
            if (t->clip && t->clip->contains(centre)) return t;
        return nullptr;
    }
    std::string Cell(int page, int32_t row, int32_t col) const
    {
        const PrintOps::Text* t = CellOp(page, row, col);
        return t ? t->text.toStdString() : std::string();
    }
    // The cell's rectangle as drawn (its clip), empty when the cell is empty.
    QRectF CellRect(int page, int32_t row, int32_t col) const
    {
        const PrintOps::Text* t = CellOp(page, row, col);
        return t && t->clip ? *t->clip : QRectF();
    }
    // Heavy vertical rules of the table (15 twips), by x.
    std::vector<double> HeavyColumnRules(int page) const
    {
        std::vector<double> xs;
        for (const auto* l : PrintTest::OpsOf<PrintOps::Line>(vs, page))
            if (l->pen.widthF() >= 15 && l->line.x1() == l->line.x2() && l->line.y1() != l->line.y2())
                xs.push_back(l->line.x1());
        return xs;
    }
    bool HasHeavyRuleAt(int page, double x) const
    {
        for (const double v : HeavyColumnRules(page))
            if (std::abs(v - x) < 0.5) return true;
        return false;
    }

    // A stored S 大梁 of the reference size on floor 2FL with openings at
    // the positions (ring 150J, code 0).
    int32_t GirderWith(int32_t openings, const std::string& name = "G9")
    {
        const int32_t id = AddBeam(floor2, name, "X9", 1, 0, "400", 6000, 1);
        for (int32_t k = 1; k <= openings; ++k) AddOpeningOfKind(id, 150, 300.0 * k, 1, 0);
        return id;
    }

    VSPrinter vs;
    modPrint::State& kit = program.kit;
    PrintSettings settings;
};

}  // namespace SecTest
