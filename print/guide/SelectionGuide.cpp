/*
 * Composes the whole selection guide as one document and picks the strength section by beam kind.
 * PrintSelectionGuide sets the ring family and target printer in the shared kit state, opens the
 * document and hands a rounded copy of the result to Compose, which builds the Sheet that the
 * blocks draw on. The kit must be filled before KitSheet is called, because the Sheet takes its
 * family and font size from there. Exceptions end in PrintSelectionGuide, which returns false.
 */
#include "SelectionGuide.h"

#include "GuideBlocks.h"
#include "calc/CalcResult.h"
#include "calc/modWelkorCalc.h"
#include "data/BeamKind.h"
#include "data/clsWELKORData.h"
#include "data/RingFamily.h"
#include "platform/print/VSPrinter.h"
#include "print/figures/modPrint_formulapicture.h"
#include "print/kit/modPrint_state.h"

namespace modPrint {

namespace {

using GuideKit::Sheet;

GuideKit::PictureDraw DrawOrDefault(const GuideKit::PictureDraw& draw)
{
    // Calling an empty std::function would throw, so an empty one is replaced here, once for all
    // blocks.
    if (draw) return draw;
    return [](std::string_view key, int32_t x, int32_t y) { DrawFormulaPicture(key, x, y); };
}

// The Sheet keeps references to the printer and the result, so both must outlive it, while family
// and font size are copied at this moment.
Sheet KitSheet(const CalcResult& result, const GuideKit::PictureDraw& draw)
{
    State& kit = Kit();
    if (kit.TargetPrinter == nullptr) throw ReportFault("印刷先がありません。");
    return Sheet{*kit.TargetPrinter, result, kit.RingFamily, kit.BaseFontSize, DrawOrDefault(draw)};
}

// Portrait, the guide's margins and the body font.
void OpenDocument(VSPrinter& vs)
{
    vs.StartDoc();
    vs.Orientation(0);
    vs.MarginLeft(1000);
    vs.MarginRight(1440);
    vs.MarginBottom(1440);
    vs.MarginTop(700);
    vs.FontName("ＭＳ 明朝");
    Kit().BaseFontSize = 10.0f;
    vs.FontSize(Kit().BaseFontSize);
}

void StrengthGirder(const Sheet& s)
{
    GuideBlocks::HoleCapacities(s, true);
    GuideBlocks::GirderBeamCapacities(s);
    GuideBlocks::GirderStresses(s);
    GuideBlocks::GirderJudgement(s);
}

void StrengthLongOnly(const Sheet& s)
{
    GuideBlocks::LongOnlyCapacities(s);
    GuideBlocks::LongOnlyStresses(s);
    GuideBlocks::LongOnlyJudgement(s);
}

void Compose(const clsWELKORData& store, VSPrinter& vs, const FloorRecord& floor, const GirderRecord& girder,
             const SleeveRecord& sleeve, const CalcResult& copy, const GuideKit::PictureDraw& draw)
{
    const Sheet s = KitSheet(copy, draw);
    GuideBlocks::TitleBlock(s, floor);
    int32_t slvOrdinal = 0, girOrdinal = 0;
    const std::string label = store.GetSleeveLabel(girder, sleeve.SlvID, slvOrdinal, girOrdinal);
    GuideBlocks::DesignData(s, floor, girder, label);
    GuideBlocks::FitChecks(s);
    vs.NewPage();
    // The beam kind's GuideStrength decides, not the support kind directly; any side but 大梁 gets
    // the long-term section.
    if (BeamKind::Of(copy.SupportKind).GuideStrength == BeamKind::Side::大梁) StrengthGirder(s);
    else StrengthLongOnly(s);
    vs.EndDoc();
}

}  // namespace

uint8_t GuideRingFamily(uint8_t ringType)
{
    const RingFamily::TypeInfo* type = RingFamily::Find(ringType);
    // A type the lookup does not know gives family 0.
    return type ? type->CheckMethod : 0;
}

bool PrintSelectionGuide(const clsWELKORData& store, VSPrinter& printer, const FloorRecord& floor,
                         const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result,
                         const GuideKit::PictureDraw& draw)
{
    // Becomes true once OpenDocument has returned, so the handler does not end a document whose
    // opening failed.
    bool started = false;
    try {
        CalcResult copy = result;
        // The family of this ring, never one left from an earlier guide.
        Kit().RingFamily = GuideRingFamily(copy.Ring.RingType);
        modWelkorCalc::RoundResult(copy);
        Kit().TargetPrinter = &printer;
        OpenDocument(printer);
        started = true;
        Compose(store, printer, floor, girder, sleeve, copy, draw);
        return true;
    } catch (...) {
        // The pages composed so far can still be seen.
        if (started && !printer.DocFinished()) {
            printer.TextColor(0);
            printer.EndDoc();
        }
        return false;
    }
}

// Neither entry rounds the result or opens a document: the caller passes the values as they are to
// be printed, with the kit's printer ready.
void PrintGuideStrengthGirder(const CalcResult& result) { StrengthGirder(KitSheet(result, {})); }

void PrintGuideStrengthLongOnly(const CalcResult& result) { StrengthLongOnly(KitSheet(result, {})); }

}  // namespace modPrint
