#pragma once
// The report fixture composed into a quantity table on a recording engine,
// and the ways the tests read the pages back.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_state.h"
#include "print/tables/QuantityTable.h"
#include "printengine/PrintTestSupport.h"
#include "support/PdfPages.h"
#include "support/ReportFixture.h"

namespace QuantityTest {

using PdfPages::RunTool;

class Report : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
    }

    void Run(const List1<int32_t>& ids)
    {
        modPrint::PrintQuantityTable({.store = store(), .printer = vs, .settings = settings, .count = ids.Count(), .ids = ids});
    }
    void Run() { Run(Ids()); }

    std::vector<PrintTest::PlacedText> Texts(int page) const { return PrintTest::Texts(vs, page); }

    // Every text of the document, page by page, in drawing order.
    std::vector<std::string> AllTexts() const
    {
        std::vector<std::string> out;
        for (int n = 1; n <= vs.PageCount(); ++n)
            for (const auto& t : Texts(n)) out.push_back(t.text);
        return out;
    }
    int CountOf(const std::string& text) const
    {
        const auto all = AllTexts();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    // The page and the placed text of the nth (1-based) text of that content.
    std::pair<int, PrintTest::PlacedText> Nth(const std::string& text, int nth = 1) const
    {
        int seen = 0;
        for (int n = 1; n <= vs.PageCount(); ++n)
            for (const auto& t : Texts(n))
                if (t.text == text && ++seen == nth) return {n, t};
        return {0, {}};
    }
    // The texts standing on the same line as the nth text of that content,
    // left to right: a table row.
    std::vector<PrintTest::PlacedText> RowPlaced(const std::string& anchor, int nth = 1) const
    {
        const auto [page, at] = Nth(anchor, nth);
        std::vector<PrintTest::PlacedText> row;
        if (page == 0) return row;
        // Cells centre their text: a row's texts share their middle.
        const auto middle = [](const PrintTest::PlacedText& t) { return t.y + t.op->font.pixelSize() / 2.0; };
        for (const auto& t : Texts(page))
            if (std::abs(middle(t) - middle(at)) < 1) row.push_back(t);
        std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        return row;
    }
    std::vector<std::string> Row(const std::string& anchor, int nth = 1) const
    {
        const auto row = RowPlaced(anchor, nth);
        if (row.empty()) return {"(no " + anchor + ")"};
        std::vector<std::string> out;
        for (const auto& t : row) out.push_back(t.text);
        return out;
    }

    // Another printed floor with one beam; answers the beam's id.
    int32_t AddFloorWithBeam(const std::string& name, uint8_t girType = 0, int32_t kouzou = 1)
    {
        const int32_t floor = AddFloor(name);
        GirderRecord g = NewBeam(floor, "G1", "X1", girType, kouzou, "400", 6000);
        return store().AddGirder(g, nullptr, false);
    }

    VSPrinter vs;
    modPrint::State& kit = program.kit;
    PrintSettings settings;
};

}  // namespace QuantityTest
