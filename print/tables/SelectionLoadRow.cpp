// One beam's row of the load table: its names, size, strength and span,
// the criteria of its uniform load w with the governing one marked, w
// itself and whether its forces are computed or typed.
#include <string>

#include "SelectionLoadTable.h"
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
#include "platform/print/PrintRecorder.h"
#include "print/kit/modPrint_textat.h"
#include "texts/modPrint_numbers.h"
#include "texts/modPrint_text.h"

namespace modPrint {

namespace {

// Turns one beam into a list of cell settings and later plays that list onto a recorder.
// WriteLoadRow appends the settings without drawing, so a page can be composed before its recorder
// is known; whatever depends on measured text width is left to SetLoadCells. Rows needing two
// lines are also noted in a list that the page code uses for row heights and for counting the room
// used. BeamOrdinals is built once and serves the labels of many rows.
constexpr double kRowSize = 8.0;  // the rows' font, in which the table opens
// The kind column's width: its text is centred, and the table lays out a
// centred text unbroken up to the cell's full width.
constexpr double kKindRoom = 1200.0;

// The load w of one line, or of two: the joint zone's above the rest's.
struct LoadChoice {
    // When true, Code and W stay 0 and are not read: the fill functions take W3 with WCode3 for
    // the upper line and W2 with WCode2 for the lower straight from the beam.
    bool TwoLines = false;
    int16_t Code = 0;
    double W = 0.0;
};

// Counts the beam's openings by zone. Three outside and none inside give W2 alone, two inside and
// none outside give W3 alone; a mix gives two lines, and so does a beam for which no opening is
// found.
LoadChoice ChooseLoad(const clsWELKORData& store, const GirderRecord& b)
{
    int32_t inside = 0, outside = 0;
    for (const int32_t slvId : b.SlvIDs) {
        SleeveRecord s;
        if (store.GetSleeve(slvId, s, 0) != 1) continue;
        if (SectionAt(b, s).inEndZone) ++inside;
        else ++outside;
    }
    if (outside > 0 && inside == 0) return {false, b.WCode2, b.W2};
    if (inside > 0 && outside == 0) return {false, b.WCode3, b.W3};
    return {true, 0, 0.0};
}

// Appends to the caller's list, which must outlive it. Order matters, since the settings are
// replayed as they were added.
struct Row {
    LoadCells& Cells;
    int32_t R;
    void Set(int32_t c, const std::string& text, bool small = false) const
    {
        if (small) Add(PrintRecorder::CellFontSize, c, Variant(5));
        Add(PrintRecorder::CellText, c, Variant(text));
    }
    // Set at 5 points only when the text does not fit the column's room.
    void SetFitted(int32_t c, const std::string& text, double room) const
    {
        // Room and Fit belong to the size setting alone, so they are filled in before the text's
        // setting is appended and becomes the last cell.
        Add(PrintRecorder::CellFontSize, c, Variant(5));
        Cells.back().Room = room;
        Cells.back().Fit = text;
        Add(PrintRecorder::CellText, c, Variant(text));
    }
    // Made in place: a moved setting trips a false warning of the compiler.
    void Add(int32_t setting, int32_t c, Variant value) const
    {
        LoadCell& cell = Cells.emplace_back();
        cell.Setting = setting;
        cell.Row = R;
        cell.Col = c;
        cell.Value = std::move(value);
    }
};

std::string Mark(const std::string& value, int16_t code, int16_t criterion)
{
    return code == criterion ? value + "※" : value;
}

// A criterion's value, marked on each line where it governs.
void SetCriterion(const Row& row, int32_t c, const std::string& value, int16_t criterion, const LoadChoice& load,
                  const GirderRecord& b)
{
    // With WCode3 = 2 and WCode2 = 1, criterion 2 with value 50 prints "50※" above a plain "50".
    if (load.TwoLines) {
        row.Set(c, Mark(value, b.WCode3, criterion) + kCrLf + Mark(value, b.WCode2, criterion));
        return;
    }
    const std::string text = Mark(value, load.Code, criterion);
    row.Set(c, text, Text::LenB(text) > 8);
}

// The criteria in columns 9 to 13 show values only while ToubunOn is 0; otherwise each holds a
// dash.
void FillComputed(const Row& row, const GirderRecord& b, const LoadChoice& load)
{
    if (load.TwoLines) {
        row.Set(8, FormatSignificant(b.W3, b.ToubunOn) + kCrLf + FormatSignificant(b.W2, b.ToubunOn));
    } else {
        const std::string w = FormatSignificant(load.W, b.ToubunOn);
        row.Set(8, w, Text::LenB(w) > 10);
    }
    const bool derived = b.ToubunOn == 0;
    // Both columns carry criterion 1, because floor load and width together give one load; they
    // are marked or left unmarked together.
    if (derived && b.YukaKajyuOn == 1) {
        SetCriterion(row, 9, modMain::FormatNum3(b.YukaKajyu), 1, load, b);
        SetCriterion(row, 10, modMain::FormatNum3(b.Lw), 1, load, b);
    } else {
        row.Set(9, "-");
        row.Set(10, "-");
    }
    if (derived && b.DirectLambdaOn == 1) SetCriterion(row, 11, modMain::FormatNum3(b.DirectLambda), 2, load, b);
    else row.Set(11, "-");
    if (derived && b.DirectDeltaOn == 1) SetCriterion(row, 12, modMain::FormatNum3(b.DirectDelta), 3, load, b);
    else row.Set(12, "-");
    if (derived && BeamKind::Of(b.GirType).Girder && b.Use4 == 1) SetCriterion(row, 13, "○", 4, load, b);
    else row.Set(13, "-");
    // This mark follows WCode1, unlike the other criteria, which follow the codes of the load or
    // loads shown.
    row.Set(14, b.ToubunOn == 1 ? std::string(b.WCode1 == 5 ? "○※" : "○") : std::string("-"));
    row.Set(15, "自動");
}

void FillTyped(const Row& row)
{
    for (int32_t c = 8; c <= 14; ++c) row.Set(c, "-");
    row.Set(15, "指定");
}

void FillSize(const Row& row, const GirderRecord& b, std::vector<int32_t>& twoLineRows)
{
    // A joint beam puts the end's size and grade above those of the rest, in the same order as its
    // loads. Without a separate end member both lines show the same section.
    const BeamEnds ends = EndsOf(b);
    if (!ends.joint) {
        row.Set(5, GetBeamSizeText(b));
    } else {
        twoLineRows.push_back(row.R);
        const std::string end = (ends.endMember ? GetEndBeamSizeText(b) : GetBeamSizeText(b)) + "(端部)";
        if (Text::Len(end) >= 21) row.Add(PrintRecorder::CellFontSize, 5, Variant(7));
        row.Set(5, end + kCrLf + GetBeamSizeText(b));
    }
    std::string f = SelFValueText(b.Zai);
    if (ends.joint) f = SelFValueText(ends.endMember ? b.ZaiLF : b.Zai) + kCrLf + f;
    row.Set(6, f);
}

}  // namespace

std::string LoadKindText(const GirderRecord& beam)
{
    const std::string construction = beam.Kouzou == 2 ? "SRC造" : "S造";
    const BeamKind::KindInfo* kind = BeamKind::Find(beam.GirType);
    if (!kind) return construction;
    return construction + "/" + kind->Name + (kind->Girder && beam.Kata != 0 ? "/片ピン" : "");
}

// Walks the store in index order, counting beams on the given beam's floor until its id turns up.
// With floors 1, 2, 1 the third beam gets 2; an id not met gets 0.
int32_t BeamOrdinalOnFloor(const clsWELKORData& store, const GirderRecord& beam)
{
    int32_t ordinal = 0;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        if (store.GetGirderByIndex(i, g) != 1) continue;
        if (g.FloorID == beam.FloorID) ++ordinal;
        if (g.GirID == beam.GirID) return ordinal;
    }
    return 0;
}

BeamOrdinals::BeamOrdinals(const clsWELKORData& store) : store_(store)
{
    std::unordered_map<int32_t, int32_t> onFloor;
    first_.reserve(static_cast<size_t>(store.GetGirderCount()));
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        if (store.GetGirderByIndex(i, g) != 1) continue;
        const int32_t ordinal = ++onFloor[g.FloorID];
        // A repeated id keeps its first place, as BeamOrdinalOnFloor stops at the first match, yet
        // the later one still raises its floor's count.
        first_.try_emplace(g.GirID, Place{g.FloorID, ordinal});
    }
    // FloorName finds nothing kept for the id at this point and therefore reads the store; later
    // calls are answered from the map.
    for (const auto& [floorId, count] : onFloor) floorNames_.emplace(floorId, FloorName(floorId));
}

std::string BeamOrdinals::FloorName(int32_t floorId) const
{
    if (const auto it = floorNames_.find(floorId); it != floorNames_.end()) return it->second;
    FloorRecord floor;
    store_.GetFloor(floorId, floor, 0);
    return floor.FloorName;
}

int32_t BeamOrdinals::OnItsFloor(const GirderRecord& beam) const
{
    const auto it = first_.find(beam.GirID);
    // A record whose floor differs from the store's gives 0 here, whereas Of falls back to the
    // walk.
    return it != first_.end() && it->second.FloorID == beam.FloorID ? it->second.Ordinal : 0;
}

int32_t BeamOrdinals::Of(const GirderRecord& beam) const
{
    const auto it = first_.find(beam.GirID);
    if (it == first_.end()) return 0;
    if (it->second.FloorID == beam.FloorID) return it->second.Ordinal;
    // A record that differs from the store's own copy: counted as the walk does.
    return BeamOrdinalOnFloor(store_, beam);
}

// Row r enters twoLineRows at most once, from FillSize for a joint beam or else for two loads. The
// page code counts every entry as one extra row, so a second entry would end the page early.
void WriteLoadRow(const clsWELKORData& store, LoadCells& cells, const GirderRecord& beam, int32_t r,
                  std::vector<int32_t>& twoLineRows, const BeamOrdinals& ordinals)
{
    const Row row{cells, r};
    const std::string label = ordinals.FloorName(beam.FloorID) + "-" + NumText::FromDouble(ordinals.Of(beam));
    row.Set(1, label, Text::LenB(label) > 10);
    row.Set(2, beam.Tori, Text::LenB(beam.Tori) > 10);
    const std::string kind = LoadKindText(beam);
    row.SetFitted(3, kind, kKindRoom);
    row.Set(4, beam.Name, Text::LenB(beam.Name) > 10);
    FillSize(row, beam, twoLineRows);
    const std::string span = modMain::FormatNum3(beam.Span);
    row.Set(7, span, Text::LenB(span) > 10);
    // Typed forces leave before ChooseLoad, so the openings are not read and only a joint can make
    // such a row tall.
    if (beam.Sekkei != 1) {
        FillTyped(row);
        return;
    }
    const LoadChoice load = ChooseLoad(store, beam);
    // Two loads take two lines, as two sizes do: the row is made tall
    // enough for them.
    if (load.TwoLines && !EndsOf(beam).joint) twoLineRows.push_back(r);
    FillComputed(row, beam, load);
}

void SetLoadCells(PrintRecorder& vs, const LoadCells& cells)
{
    // The caller's font is put back at the end, because the page's notes are drawn after the
    // cells.
    const std::string name = vs.FontName();
    const double size = vs.FontSize();
    // Widths must be measured in the font the rows are printed in, so it is set before the loop.
    vs.FontName(kMincho);
    vs.FontSize(kRowSize);
    for (const LoadCell& cell : cells) {
        // Skips only the reduction to 5 points, never the text. With a room of 1200, a width of
        // 1200.4 keeps 8 points and 1201 is reduced.
        if (cell.Room > 0.0 && vs.TextWidth(cell.Fit) <= cell.Room + 0.5) continue;
        vs.TableCell(cell.Setting, cell.Row, cell.Col) = cell.Value;
    }
    vs.FontName(name);
    vs.FontSize(size);
}

}  // namespace modPrint
