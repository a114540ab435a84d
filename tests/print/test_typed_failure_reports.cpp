// Typed forces that no ring carries, through the reports: after the
// re-selection of every opening took the failing opening's ring away, every
// report of its beam still prints it NG, as the same beam with forces every
// ring carries does not.
#include <gtest/gtest.h>

#include <string>

#include "app/ProgramContext.h"
#include "common/Text.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/ReportTable.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "support/ReportFixture.h"
#include "support/TypedForcesBeam.h"

namespace {

class TypedFailureReports : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
        if (HasFatalFailure()) return;
        failingBeam = AddTypedBeam("T1", true);
        passingBeam = AddTypedBeam("T2", false);
        modDummy::SelectAllRings(store(), 1);
    }

    // The example beam with an opening at Lh 3000 carrying the ring a check
    // with computed forces gave it, and one at Lh 8000 whose forces pass.
    int32_t AddTypedBeam(const std::string& name, bool failing)
    {
        GirderRecord g = TypedForcesBeam::Beam(floor2, name);
        const int32_t id = SampleProject::Add(store(), g);
        SleeveRecord first = TypedForcesBeam::Opening(g, 3000);
        first = failing ? TypedForcesBeam::Failing(first) : TypedForcesBeam::Passing(first);
        first = SampleProject::WithRing(first, 6, "450B");
        SampleProject::Add(store(), first);
        SleeveRecord second = TypedForcesBeam::Passing(TypedForcesBeam::Opening(g, 8000));
        SampleProject::Add(store(), second);
        return id;
    }

    // The texts of every page of the report of one beam that tell a
    // failed judgement: a cell "NG" (padded or not), or a fault " (NG)".
    int FailedTexts(uint8_t kind, int32_t girId)
    {
        VSPrinter vs;
        const List1<int32_t> ids{girId};
        EXPECT_TRUE(kit.Reports.Run(kind, {.store = store(), .printer = vs, .settings = settings, .count = 1, .ids = ids}));
        int n = 0;
        for (int p = 1; p <= vs.PageCount(); ++p)
            for (const PrintTest::PlacedText& t : PrintTest::Texts(vs, p))
                n += Text::Trim(t.text) == "NG" || t.text.find("(NG)") != std::string::npos ? 1 : 0;
        return n;
    }

    PrintSettings settings;
    modPrint::State& kit = program.kit;
    int32_t failingBeam = 0, passingBeam = 0;
};

TEST_F(TypedFailureReports, EveryReportOfTheBeamPrintsTheFailure)
{
    SleeveRecord s;
    store().GetSleeve(Beam(failingBeam).SlvIDs[1], s, 0);
    ASSERT_EQ(s.NGCode, 13);
    ASSERT_EQ(s.WelkorKind, 0);
    const struct {
        const char* name;
        uint8_t kind;
    } reports[] = {{"strength sheets", modPrint::kStrengthSheets},
                   {"quantity table", modPrint::kQuantityTable},
                   {"selection table", modPrint::kSelectionTable},
                   {"section list", modPrint::kSectionCalcList}};
    for (const auto& r : reports) {
        SCOPED_TRACE(r.name);
        EXPECT_GT(FailedTexts(r.kind, failingBeam), FailedTexts(r.kind, passingBeam));
    }
}

} // namespace
