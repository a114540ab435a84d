// Columns 1 to 11 of a selection-table row: the opening's label, the
// beam's floor, grid line, mark, size and steel strength, the hole's
// diameter, height and position, the span and the RC depth; and the start
// of the note column.
#include <string>

#include "SelectionRowSteps.h"
#include "SelectionTableText.h"
#include "calc/SectionInEffect.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "data/BeamKind.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "texts/modPrint_numbers.h"
#include "texts/modPrint_text.h"

namespace modPrint::SelRowSteps {

namespace {

void BeginNote(Work& w)
{
    const GirderRecord& b = w.Beam;
    if (BeamKind::Of(b.GirType).Cantilever) w.Other = BeamKind::Of(b.GirType).Name;
    if (b.Kata != 0 && b.Sekkei == 1) {
        const char* pin = b.Kata == 1 ? "片ピン/始端固定" : b.Kata == 2 ? "片ピン/終端固定" : "片ピン";
        w.Other = w.Other.empty() ? std::string(pin) : w.Other + "/" + pin;
    }
    if (EndsOf(b).joint && b.JointDisLF > 0) AddNote(w, "Lt=" + GetRound1Text(b.JointDisLF));
}

void SetAlignments(SelectionRow& row)
{
    static constexpr int32_t kAlign[kSelColumns + 1] = {0, 8, 7, 7, 7, 6, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 6, 7};
    for (int32_t c = 1; c <= kSelColumns; ++c) row[c].Align = kAlign[c];
    row[16].ForeColor = 0;
}

// A text with a font size 5 when its measure passes the limit.
void SetSized(SelCell& cell, const std::string& text, bool small)
{
    if (small) cell.FontSize = 5;
    cell.Text = text;
}

// "beam-opening" as the store labels it: the beam's place on its floor and
// the opening's among the beam's; empty for an opening the beam lacks.
void SetLabel(Work& w)
{
    SelectionRow& row = w.Row;
    if (w.Facts == nullptr || w.Facts->Ordinal == 0) {
        int32_t girOrdinal = 0;
        row[1].Text = w.Store.GetSleeveLabel(w.Beam, w.Opening.SlvID, row.SlvOrdinal, girOrdinal);
        return;
    }
    const auto& ids = w.Beam.SlvIDs;
    for (int32_t k = 1; k <= ids.Count(); ++k) {
        if (ids[k] != w.Opening.SlvID) continue;
        row.SlvOrdinal = k;
        row[1].Text = std::to_string(w.Facts->Ordinal) + "-" + std::to_string(k);
        return;
    }
}

void FillNames(Work& w)
{
    SelectionRow& row = w.Row;
    SetLabel(w);
    FloorRecord floor;
    if (w.Facts == nullptr) w.Store.GetFloor(w.Beam.FloorID, floor, 0);
    const std::string& floorName = w.Facts ? w.Facts->Floor : floor.FloorName;
    const std::string* names[] = {&floorName, &w.Beam.Tori, &w.Beam.Name};
    for (int32_t c = 2; c <= 4; ++c) {
        const std::string& text = *names[c - 2];
        SetSized(row[c], text, Text::LenB(text) >= 9);
    }
}

void FillSize(Work& w)
{
    const GirderRecord& b = w.Beam;
    SelectionRow& row = w.Row;
    const BeamEnds ends = EndsOf(b);
    if (!ends.joint) {
        row.Height = 230;
        row.Lines = 1;
        const std::string size = GetBeamSizeText(b);
        SetSized(row[5], size, Text::Len(size) > 22);
        row[6].Text = SelFValueText(b.Zai);
        return;
    }
    row.Height = 460;
    row.Lines = 2;
    const std::string end = (ends.endMember ? GetEndBeamSizeText(b) : GetBeamSizeText(b)) + "(端部)";
    if (Text::Len(end) > 11) row[5].FontSize = 7;
    row[5].Text = end + kCrLf + GetBeamSizeText(b);
    row[6].Text = SelFValueText(ends.endMember ? b.ZaiLF : b.Zai) + kCrLf + SelFValueText(b.Zai);
}

void FillOpening(Work& w)
{
    const GirderRecord& b = w.Beam;
    const SleeveRecord& s = w.Opening;
    SelectionRow& row = w.Row;
    row[7].Text = NumText::FromDouble(s.Dia);
    const std::string e = modMain::FormatNum3(s.Henshin);
    SetSized(row[8], e, Text::Len(e) > 4);
    const std::string span = modMain::FormatNum3(b.Span);
    SetSized(row[9], span, Text::Len(span) > 6);
    std::string lh = modMain::FormatNum3(s.HolePos);
    // Past mid-span the distance from the far end follows, where both ends hold.
    if (b.Kata == 0 && !BeamKind::Of(b.GirType).Cantilever && b.Span * 0.5 < s.HolePos)
        lh += "(" + modMain::FormatNum3(b.Span - s.HolePos) + ")";
    SetSized(row[10], lh, Text::Len(lh) > 12);
    if (b.Kouzou == 2) {
        const std::string rc = modMain::FormatNum3(b.RCHarisei);
        SetSized(row[11], rc, Text::Len(rc) > 7);
    }
}

}  // namespace

void FillBeamColumns(Work& w)
{
    BeginNote(w);
    SetAlignments(w.Row);
    FillNames(w);
    FillSize(w);
    FillOpening(w);
}

}  // namespace modPrint::SelRowSteps
