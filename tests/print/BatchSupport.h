#pragma once
// The report project with a recording print engine and the kit installed,
// test reports that keep the batch contract (draw on the page they find, a
// new page before each further one, the page furniture on every page, the
// last page left open) and readers of the study report's pages.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "data/FloorRecord.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/ReportTable.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "print/modPrint_batch.h"
#include "printengine/PrintTestSupport.h"
#include "support/PdfPages.h"
#include "support/ReportFixture.h"

namespace BatchTest {

using PdfPages::RunTool;

// The size of a recorded text's font in points (its pixels are twips).
inline double Points(const PrintOps::Text& t) { return t.font.pixelSize() / 20.0; }

// What a test report saw when it was called.
struct Call {
    uint8_t Kind = 0;
    int32_t Count = 0;
    List1<int32_t> Ids;
    uint8_t SelOutput = 0;
    int FirstPage = 0;  // the page it was given
    modPrint::Document Document = modPrint::Document::Own;
};

inline const char* PartName(uint8_t kind)
{
    switch (kind) {
    case modPrint::kStrengthSheets: return "SHEETS";
    case modPrint::kQuantityTable: return "QUANTITY";
    case modPrint::kSelectionTable: return "SELECTION";
    case modPrint::kRangeTable: return "RANGE";
    default: return "?";
    }
}

class BatchDocumentTest : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
    }

    // A test report of that kind: "<PART> <page>" on each of its pages,
    // titled "<PART>". pages 0 draws nothing and closes nothing.
    void UseTestReport(uint8_t kind, int pages = 1, bool fails = false)
    {
        kit.Reports.Set(kind, [this, kind, pages, fails](const modPrint::ReportRequest& r) {
            const clsWELKORData& s = r.store;
            VSPrinter& printer = r.printer;
            PrintSettings& ps = r.settings;
            calls.push_back({kind, r.count, r.ids, ps.SelOutput, printer.PageCount(), r.document});
            FloorRecord project;
            s.GetFloor(1, project, 1);
            const std::string name = PartName(kind);
            for (int p = 1; p <= pages; ++p) {
                if (p > 1) printer.NewPage();
                modPrint::PrintTextAtXY(2000, 3000, name + " " + std::to_string(p));
                if (fails) throw std::runtime_error("half-way");
                modPrint::SetPageHeaderFooter(name, project, ps, 1080, false);
            }
        });
    }
    void UseTestReports(int quantityPages = 1, int selectionPages = 1, int rangePages = 1)
    {
        UseTestReport(modPrint::kQuantityTable, quantityPages);
        UseTestReport(modPrint::kSelectionTable, selectionPages);
        UseTestReport(modPrint::kRangeTable, rangePages);
    }

    void Batch(const List1<int32_t>& ids, int32_t studyMode)
    {
        EXPECT_TRUE(kit.Reports.Run(
            modPrint::kBatchDocument,
            {.store = store(), .printer = vs, .settings = settings, .count = ids.Count(), .ids = ids, .studyMode = studyMode}));
    }

    std::vector<PrintTest::PlacedText> Texts(int page) const { return PrintTest::Texts(vs, page); }
    int CountOf(int page, const std::string& text) const
    {
        int n = 0;
        for (const auto& t : Texts(page)) n += t.text == text;
        return n;
    }
    bool Has(int page, const std::string& text) const { return CountOf(page, text) > 0; }

    // The page number printed in the footer ("" when none).
    std::string Number(int page) const
    {
        static const QRegularExpression number(QStringLiteral("^-\\d+-$"));
        for (const auto& t : Texts(page))
            if (number.match(QString::fromStdString(t.text)).hasMatch()) return t.text;
        return {};
    }
    // The header's left text: the title a page was closed with.
    std::string Title(int page) const
    {
        for (const auto& t : Texts(page))
            if (t.y < 800 && t.x < 1500) return t.text;
        return {};
    }
    // What stands on a page: "cover", "overview", a test report's
    // "<PART> <page>" or a real strength sheet "sheet"; "blank" for a page
    // with nothing but its header and footer.
    std::string Kind(int page) const
    {
        if (Has(page, modPrint::kCoverTitle)) return "cover";
        if (Has(page, "検討概要")) return "overview";
        if (Title(page) == "ウェルコルⅡ工法 耐力図") return "sheet";
        for (const char* part : {"SHEETS", "QUANTITY", "SELECTION", "RANGE"})
            for (int p = 1; p <= 9; ++p)
                if (Has(page, std::string(part) + " " + std::to_string(p))) return std::string(part) + " " + std::to_string(p);
        return BodyOps(page) == 0 ? "blank" : "other";
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> out;
        for (int p = 1; p <= vs.PageCount(); ++p) out.push_back(Kind(p));
        return out;
    }
    // Drawing steps outside the header and footer bands.
    int BodyOps(int page) const
    {
        const PrintPage& pg = vs.Pages()[static_cast<size_t>(page - 1)];
        int n = 0;
        for (const auto& op : pg.Ops) {
            const auto* t = std::get_if<PrintOps::Text>(&op);
            n += !t || (t->topLeft.y() >= 800 && t->topLeft.y() < pg.Height() - 1080);
        }
        return n;
    }

    modPrint::State& kit = program.kit;
    VSPrinter vs;
    PrintSettings settings;
    std::vector<Call> calls;
};

}  // namespace BatchTest
