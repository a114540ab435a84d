// The service outputs of the current opening take the candidate of its
// chosen ring; a type-7 ring is one of several models, each a candidate of
// its own.
#include <optional>

#include "CheckFixture.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "calc/CalcResult.h"
#include "platform/print/VSPrinter.h"
#include "platform/widgets/ToolBarHost.h"
#include "print/kit/ReportTable.h"
#include "print/kit/modPrint_state.h"

namespace {

class ServiceCandidate : public CheckFixture {
protected:
    // The result the detailed sheet receives for the opening shown, or
    // nothing when no sheet was asked for.
    std::optional<CalcResult> SheetResult()
    {
        std::optional<CalcResult> seen;
        kit.Reports.SetGuide([&](const clsWELKORData&, VSPrinter& vs, const FloorRecord&, const GirderRecord&,
                                 const SleeveRecord&, const CalcResult& r) {
            seen = r;
            vs.StartDoc();
            vs.EndDoc();
        });
        WhenShown("dlgプレビュー", [](FormBase& f) { f.Unload(); });
        w->ExecToolCommand("mnuServicePrint");
        return seen;
    }
};

TEST_F(ServiceCandidate, TheRingsOwnCandidateIsWrittenOut)
{
    // Candidate i carries Malh 100 i + 1 (the fixture's results).
    const struct {
        int32_t kind;
        const char* mark;
        double malh;
    } cases[] = {
        {7, "450T2", 301},  // the second model of type 7, not the first
        {7, "450T1", 201},
        {1, "450J", 101},   // other types: the first candidate of the type
    };
    script = Eval({{1, 0, "450J"}, {7, 0, "450T1"}, {7, 0, "450T2"}}, 0, 0, 450);
    w->ExecToolCommand("mnuServiceOutput");  // the first press opens the service mode
    ASSERT_TRUE(w->ServiceMode());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        Ring(c.kind, c.mark, 450);
        const std::optional<CalcResult> r = SheetResult();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Malh, c.malh);
    }
    EXPECT_TRUE(fake.messages.empty());
}

} // namespace
