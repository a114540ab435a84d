// The section list and the selection table composed on several threads give
// the pages composed in turn, step for step, and leave the engine's working
// values as the pass in turn does, on a project of mixed beams whose working
// values carry over from one opening to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "calc/modWelkorCalc.h"
#include "platform/print/PrintPage.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/ReportRequest.h"
#include "print/kit/modPrint_state.h"
#include "print/tables/SectionList.h"
#include "print/tables/SelectionTable.h"
#include "support/PageSteps.h"
#include "support/ReportFixture.h"

namespace {

// Every step of every page.
std::vector<std::vector<std::string>> PagesOf(const VSPrinter& vs) { return PageSteps::Of(vs.Pages()); }

using Report = void (*)(const modPrint::ReportRequest&);

class SharedReports : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ReportFixtureOn::SetUp();
        ids = Ids();
        AddMixedBeams();
    }

    // Girders, small beams and cantilevers, S and SRC, computed and typed
    // forces, spans of 4 to 9 m, one to six openings of 100 or 150 mm.
    void AddMixedBeams()
    {
        const double spans[] = {4000, 6000, 7500, 9000};
        for (int b = 0; b < 14; ++b) {
            const int32_t kouzou = b % 5 == 4 ? 2 : 1;
            const uint8_t girType = static_cast<uint8_t>(b % 7 == 6 ? 2 : b % 3 == 1 ? 1 : 0);
            const uint8_t sekkei = b % 4 == 3 ? 0 : 1;
            const double span = spans[b % 4];
            const int32_t id = AddBeam(b % 2 == 0 ? floor2 : floor3, "M" + std::to_string(b), "Z" + std::to_string(b),
                                       kouzou, girType, b % 2 == 0 ? "400" : "490", span, sekkei);
            if (kouzou == 2) {
                GirderRecord g = Beam(id);
                g.RCHarisei = g.RCHariseiLF = 800;
                store().SetGirder(g, false);
            }
            const int n = 1 + b % 6;
            for (int k = 0; k < n; ++k) {
                const double dia = k % 2 == 0 ? 100 : 150;
                const int32_t slv = AddOpening(id, dia, span * (k + 1) / (n + 1), k % 3 == 0 ? dia : 0, 0);
                if (sekkei == 1) continue;
                SleeveRecord s;
                store().GetSleeve(slv, s, 0);
                s.MDLManual = s.MDL = 10.0 + 5 * k;
                s.QDLManual = s.QDL = 20.0 + 3 * b;
                store().SetSleeve(s, nullptr, false);
            }
            ids.Add(id);
        }
    }

    // The report's pages on a recording printer and the engine it leaves,
    // from the same engine state each time.
    std::vector<std::vector<std::string>> Print(Report report, int32_t threads, modWelkorCalc::State& left)
    {
        const modWelkorCalc::State before = engine;
        VSPrinter vs;
        report({.store = store(),
                .printer = vs,
                .settings = settings,
                .count = ids.Count(),
                .ids = ids,
                .threads = threads});
        left = engine;
        engine = before;
        return PagesOf(vs);
    }

    // The report composed with 2 and 8 threads against it composed in turn.
    void ExpectAsInTurn(Report report)
    {
        modWelkorCalc::State inTurnLeft, sharedLeft;
        const auto inTurn = Print(report, 1, inTurnLeft);
        ASSERT_GT(inTurn.size(), 1u);
        for (const int32_t threads : {2, 8}) {
            SCOPED_TRACE(threads);
            const auto shared = Print(report, threads, sharedLeft);
            ASSERT_EQ(shared.size(), inTurn.size());
            for (size_t p = 0; p < inTurn.size(); ++p) EXPECT_EQ(shared[p], inTurn[p]) << "page " << p + 1;
            EXPECT_TRUE(sharedLeft == inTurnLeft);
        }
    }

    // Beams of one kind with one to six openings each, every other one NG
    // by its stored code, some beams with a joint at the start (rows of two
    // lines).
    void AddLongGroup(uint8_t girType, int beams)
    {
        for (int b = 0; b < beams; ++b) {
            const int32_t id = AddBeam(b % 2 == 0 ? floor2 : floor3, "L" + std::to_string(girType) + "-" + std::to_string(b),
                                       "W" + std::to_string(b), 1, girType, "400", 9000, 1);
            if (b % 5 == 2) {
                GirderRecord g = Beam(id);
                g.JointLF = 1;
                g.JointDisLF = 600;
                store().SetGirder(g, false);
            }
            const int n = 1 + (b * 5) % 6;
            for (int k = 0; k < n; ++k)
                AddOpening(id, 100, 9000.0 * (k + 1) / (n + 1), k % 2 == 0 ? 100 : 0, (b + k) % 2 == 0 ? 11 : 0);
            ids.Add(id);
        }
    }

    PrintSettings settings;
    List1<int32_t> ids;
};

TEST_F(SharedReports, PagesAndTheEngineLeftAreThoseComposedInTurn)
{
    const struct {
        const char* name;
        Report report;
        uint8_t failuresOnly;
    } cases[] = {
        {"section list", modPrint::PrintSectionCalcList, 0},
        {"selection table", modPrint::PrintSelectionTable, 0},
        {"selection table of failures", modPrint::PrintSelectionTable, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SelOutput = c.failuresOnly;
        ExpectAsInTurn(c.report);
    }
}

// Groups long enough to fill several pages each, so the further pages of a
// group are composed side by side, also where only failures are listed and
// where a group's pages follow another group's.
TEST_F(SharedReports, GroupsOverSeveralPagesAreThoseComposedInTurn)
{
    AddLongGroup(0, 48);  // girders
    AddLongGroup(1, 30);  // small beams
    for (const uint8_t failuresOnly : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(failuresOnly);
        settings.SelOutput = failuresOnly;
        modWelkorCalc::State left;
        // The girders' failures alone fill three pages.
        ASSERT_GT(Print(modPrint::PrintSelectionTable, 1, left).size(), 6u);
        ExpectAsInTurn(modPrint::PrintSelectionTable);
    }
}

}  // namespace
