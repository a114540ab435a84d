#pragma once
// The report project with a recording print engine and the kit installed,
// and readers of the range table's recorded pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_state.h"
#include "print/ranges/RangeTable.h"
#include "printengine/PrintTestSupport.h"
#include "support/ReportFixture.h"

namespace RangeTest {

class RangeTableTest : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
    }

    // The report in a document of its own, ended.
    void Print(const List1<int32_t>& ids)
    {
        modPrint::PrintRangeTable({.store = store(), .printer = vs, .settings = settings, .count = ids.Count(), .ids = ids});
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
    bool HasPart(int page, const std::string& part) const
    {
        for (const auto& s : Strings(page))
            if (s.find(part) != std::string::npos) return true;
        return false;
    }
    // The first text of that content on the page (text empty when none).
    PrintTest::PlacedText At(int page, const std::string& text) const
    {
        for (const auto& t : Texts(page))
            if (t.text == text) return t;
        return {};
    }
    // The diameter labels of a page ("100", "125"...), top to bottom.
    std::vector<std::string> Diameters(int page) const
    {
        const std::string mark = "　 φ";
        std::vector<std::string> out;
        for (const auto& t : Texts(page))
            if (t.text.rfind(mark, 0) == 0) out.push_back(t.text.substr(mark.size()));
        return out;
    }
    // A stored beam with this built-up S size, its end member the same.
    int32_t AddBuiltUpBeam(const std::string& name, const std::string& size, uint8_t jointLF, double jointDis)
    {
        GirderRecord g = NewBeam(floor2, name, "X5", 0, 1, "400", 9000);
        g.Series = g.SeriesLF = 3;
        g.Size = g.SizeLF = size;
        g.JointLF = jointLF;
        g.JointDisLF = jointDis;
        return store().AddGirder(g, nullptr, false);
    }
    void SetBeam(int32_t id, const std::function<void(GirderRecord&)>& change)
    {
        GirderRecord g = Beam(id);
        change(g);
        store().SetGirder(g, false);
    }

    VSPrinter vs;
    modPrint::State& kit = program.kit;
    PrintSettings settings;
};

}  // namespace RangeTest
