// The cell texts of a section-list column and their writing into the table.
#include "SectionListColumn.h"
#include "SelectionTableText.h"
#include "calc/HoleEngine.h"
#include "calc/SectionInEffect.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "data/BeamKind.h"
#include "data/FloorRecord.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modWelkor.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_textat.h"
#include "print/sheets/modPrint_sheets.h"
#include "texts/modPrint_numbers.h"
#include "texts/modPrint_text.h"

namespace modPrint {

namespace {

constexpr int32_t kReasonBytes = 7;   // a longer reason is set smaller
constexpr double kSmallSize = 6;
constexpr double kRowSize = 8;
constexpr double kColumnWidth = 750;  // every column after the labels'
constexpr double kCellInset = 40;     // the table's inset of a left-aligned text
constexpr int32_t kRed = 255;

void Put(SecColumn& c, int32_t item, std::string text) { c.Text[static_cast<size_t>(item)] = std::move(text); }

// The limit counts bytes as Text::LenB gives them, not characters: 7 bytes keep the normal size, 8
// go small. The length has to be taken before the text is moved into its place.
void PutShrunk(SecColumn& c, int32_t item, std::string text, int32_t bytes)
{
    c.Small[static_cast<size_t>(item)] = Text::LenB(text) > bytes;
    Put(c, item, std::move(text));
}

// Any structure code but 1 reads as SRC造. The pinned-end suffix needs both a kind flagged as
// girder and a nonzero Kata, so a Kata left on another kind of beam does not show.
std::string KindText(const GirderRecord& g)
{
    const std::string structure = g.Kouzou == 1 ? "S造" : "SRC造";
    const BeamKind::KindInfo* kind = BeamKind::Find(g.GirType);
    if (!kind) kind = BeamKind::Find(BeamKind::kCantilever);  // any other value reads as a 片持梁
    return structure + "/" + kind->Name + (kind->Girder && g.Kata != 0 ? "/片ピン" : "");
}

// WCode1 counts only under computed forces (Sekkei 1), the same test that decides whether the w
// row shows a load or "-". A code outside 1 to 4 reads as 指定.
std::string DecisionText(const GirderRecord& g)
{
    if (g.Sekkei != 1) return "応力指定";
    switch (g.WCode1) {
    case 1: return "P=" + GetRound1Text(g.YukaKajyu) + ",Lw=" + GetRound1Text(g.Lw);
    case 2: return "長期" + GetRound1Text(g.DirectLambda) + "%";
    case 3: return "たわみ1/" + GetRound1Text(g.DirectDelta);
    case 4: return "Mp領域上限";
    default: return "指定";
    }
}

// The opening's label among its beam's and the beam's ordinal on its floor.
struct SecLabel {
    std::string Text;
    int32_t GirOrdinal = 0;
};

// GetSleeveLabel hands back two ordinals through its last arguments; the opening's own is dropped,
// and the beam's is kept for the floor cell.
SecLabel LabelOf(const clsWELKORData& store, const GirderRecord& g, int32_t slvId)
{
    int32_t slvOrdinal = 0;
    SecLabel label;
    label.Text = store.GetSleeveLabel(g, slvId, slvOrdinal, label.GirOrdinal);
    return label;
}

// These twelve items need only the beam, its floor and the label, nothing from the evaluation. The
// end section's size and F value depend on endMember but Lt on joint, so one can show "-" while
// the other has a value.
void BeamCells(SecColumn& c, const GirderRecord& g, const FloorRecord& floor, const SecLabel& label)
{
    Put(c, kSecFloorNo, floor.FloorName + "-" + NumText::FromDouble(static_cast<double>(label.GirOrdinal)));
    Put(c, kSecTori, g.Tori);
    Put(c, kSecKind, KindText(g));
    Put(c, kSecMark, g.Name);
    Put(c, kSecSize, GetBeamSizeText(g));
    Put(c, kSecF, SelFValueText(g.Zai));
    const BeamEnds ends = EndsOf(g);
    const bool endMember = ends.endMember;
    if (endMember) Put(c, kSecEndSize, GetEndBeamSizeText(g));
    else Put(c, kSecEndSize, "-");
    Put(c, kSecEndF, endMember ? SelFValueText(g.ZaiLF) : "-");
    Put(c, kSecLt, ends.joint ? GetRound1Text(ends.Lt) : "-");
    Put(c, kSecLo, GetRound1Text(g.Span));
    Put(c, kSecW, g.Sekkei == 1 ? FormatSignificant(g.W1, g.ToubunOn) : "-");
    Put(c, kSecWDecision, DecisionText(g));
}

// A ring set on the opening wins. Without one, computed forces and a candidate give the
// candidate's mark in parentheses, the provisional type of note ※1. Otherwise the text is empty
// rather than "-", and WriteSecColumn leaves that cell alone. The HasCandidate test also keeps
// Chosen 0 from being used as an index.
std::string RingText(const GirderRecord& g, const SecSelection& sel)
{
    const SleeveRecord& s = sel.Opening;
    if (s.WelkorKind != 0)
        return modWelkor::GetRingMark(s.WelkorDia, static_cast<uint8_t>(s.WelkorKind), s.WelkorName);
    if (g.Sekkei == 1 && sel.HasCandidate())
        return "(" + modWelkor::GetRingMark(s.Dia, sel.TypeOf(sel.Chosen), sel.Ev.Marks[sel.Chosen]) + ")";
    return "";
}

// The values come from the selection's copy of the opening, not from the record the caller passed
// in.
void OpeningCells(SecColumn& c, const GirderRecord& g, const SecSelection& sel, const SecLabel& label)
{
    const SleeveRecord& s = sel.Opening;
    Put(c, kSecLhNo, label.Text);
    Put(c, kSecLh, modMain::FormatNum3(s.HolePos));
    Put(c, kSecDia, modMain::FormatNum3(s.Dia));
    Put(c, kSecE, modMain::FormatNum3(s.Henshin));
    Put(c, kSecRing, RingText(g, sel));
}

struct CaseValues {
    double M, Q, Ma, Maf, Qa, MQ, QRatio;
    bool Judge;
};

// Cases 1 and 2 share the short-term capacities and cases 3 and 4 the ultimate ones; only forces,
// ratios and judgements differ within a pair, at index 1 or 2. Any k beyond 3 reads as the second
// ultimate case. Without a candidate Result() is the empty record, so reading it here does no
// harm.
CaseValues CaseOf(const SecSelection& sel, int32_t k)
{
    const SleeveRecord& s = sel.Opening;
    const CalcResult& r = sel.Result();
    switch (k) {
    case 0: return {s.MDL, s.QDL, r.Malh, r.Malhf, r.Qalh, r.MQRatioL, r.QRatioL, r.JudgeL};
    case 1: return {s.MDS, s.QDS, r.Mash, r.Mashf, r.Qash, r.MQRatioS[1], r.QRatioS[1], r.JudgeS[1]};
    case 2: return {s.MDS2, s.QDS2, r.Mash, r.Mashf, r.Qash, r.MQRatioS[2], r.QRatioS[2], r.JudgeS[2]};
    case 3: return {s.MDU, s.QDU, r.Muh, r.Muhf, r.Quh, r.MQRatioU[1], r.QRatioU[1], r.JudgeU[1]};
    default: return {s.MDU2, s.QDU2, r.Muh, r.Muhf, r.Quh, r.MQRatioU[2], r.QRatioU[2], r.JudgeU[2]};
    }
}

// Beyond the long-term case only a girder is checked; the capacities need
// a candidate.
void CaseCells(SecColumn& c, const GirderRecord& g, const SecSelection& sel, int32_t k, bool colour)
{
    const CaseValues v = CaseOf(sel, k);
    const bool forces = k == 0 || !BeamKind::LongTermOnly(g.GirType);
    // Two levels of "-": a long-term-only beam in case 3 gets it in all eight rows, while case 0
    // without a candidate still shows M and Q and gets it in the other six.
    const bool capacities = forces && sel.HasCandidate();
    const auto at = [k](SecCaseRow row) { return SecCaseItem(k, row); };
    Put(c, at(kSecM), forces ? FormatRound1Fixed(v.M) : "-");
    Put(c, at(kSecQ), forces ? FormatRound1Fixed(v.Q) : "-");
    Put(c, at(kSecMa), capacities ? FormatRound1Fixed(v.Ma) : "-");
    Put(c, at(kSecMaf), capacities ? FormatRound1Fixed(v.Maf) : "-");
    Put(c, at(kSecQa), capacities ? FormatRound1Fixed(v.Qa) : "-");
    Put(c, at(kSecMQ), capacities ? FormatRound2Fixed(v.MQ) : "-");
    Put(c, at(kSecQRatio), capacities ? FormatRound2Fixed(v.QRatio) : "-");
    // Leaving here keeps the red flag false, so a "-" is not coloured as a failure.
    if (!capacities) {
        Put(c, at(kSecJudge), "-");
        return;
    }
    // OK needs both the result's own judgement and the selection's check of the same case; either
    // one failing gives NG.
    const bool ok = v.Judge && sel.Checks[static_cast<size_t>(k)];
    Put(c, at(kSecJudge), ok ? "OK" : "NG");
    c.Red[static_cast<size_t>(at(kSecJudge))] = colour && !ok;
}

void JudgementCells(SecColumn& c, const SecJudgement& j, bool colour)
{
    PutShrunk(c, kSecReason, j.Reason, kReasonBytes);
    Put(c, kSecOverall, j.Judge);
    // Reason and overall judgement turn red together. An empty judgement means the opening was
    // never checked, so it stays uncoloured.
    const bool red = colour && !j.Judge.empty() && j.Reason != "OK";
    c.Red[kSecReason] = red;
    c.Red[kSecOverall] = red;
}

}  // namespace

// The beam cells are filled before the evaluation, so if SelectSecCandidate throws, the column
// still shows its first twelve rows. The case cells and the judgement both read the one selection
// and must follow it.
void FormSecColumn(const clsWELKORData& store, const GirderRecord& girder, const FloorRecord& floor,
                   const SleeveRecord& sleeve, bool colour, const HoleEngine& engine, SecColumn& column)
{
    const SecLabel label = LabelOf(store, girder, sleeve.SlvID);
    BeamCells(column, girder, floor, label);
    const SecSelection sel = SelectSecCandidate(store, girder, sleeve, engine);
    OpeningCells(column, girder, sel, label);
    for (int32_t k = 0; k < kSecCases; ++k) CaseCells(column, girder, sel, k, colour);
    JudgementCells(column, JudgeSecColumn(store, girder, sel, engine), colour);
    // The mark refers to the third note under the table, which PrintNotes prints when the list has
    // such a beam.
    Put(column, kSecOther, girder.Kouzou == 2 ? "※3" : "-");
}

// Only what departs from the blank frame is written: empty texts are skipped, and cells not
// flagged keep the size and colour they have. Items count from 1, and one without a row is passed
// over.
void WriteSecColumn(PrintRecorder& vs, const SecColumn& column, int32_t j)
{
    for (int32_t item = 1; item <= kSecItems; ++item) {
        const size_t i = static_cast<size_t>(item);
        const int32_t row = SecRow(item);
        if (row < 1) continue;
        if (!column.Text[i].empty()) vs.TableCell(VSPrinter::CellText, row, j) = column.Text[i];
        if (column.Small[i]) vs.TableCell(VSPrinter::CellFontSize, row, j) = kSmallSize;
        if (column.Red[i]) vs.TableCell(VSPrinter::CellForeColor, row, j) = kRed;
    }
    // The fit reads the size texts back from the table, so it has to come after they are written.
    FitBeamSizes(vs, j, 1);
}

// TextWidth measures in the current font, so the table's font is set for the measuring and the
// caller's name and size are put back at the end.
void FitBeamSizes(PrintRecorder& vs, int32_t column, int32_t columns)
{
    const std::string name = vs.FontName();
    const double size = vs.FontSize();
    vs.FontName(kMincho);
    vs.FontSize(kRowSize);
    // One column leaves 750 - 40 = 710 for the text, two leave 1460.
    const double room = kColumnWidth * columns - kCellInset;
    for (const int32_t item : {kSecSize, kSecEndSize}) {
        const int32_t row = SecRow(item);
        if (row < 1) continue;
        const Variant text = vs.TableCell(VSPrinter::CellText, row, column).Value();
        if (text.GetKind() != Variant::Kind::Text) continue;
        // The half unit absorbs rounding: at one column a width of 710.5 stays at 8 pt and 711
        // drops to 6. The normal size is written too, so a later call with more columns can undo
        // an earlier reduction.
        vs.TableCell(VSPrinter::CellFontSize, row, column) = vs.TextWidth(text.AsText()) <= room + 0.5 ? kRowSize : kSmallSize;
    }
    vs.FontName(name);
    vs.FontSize(size);
}

}  // namespace modPrint
