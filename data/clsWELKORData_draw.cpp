// Drawing members of the store: they hand the floor plan to a figure object,
// layer by layer. The figure object of this system draws and stores nothing,
// and every project the program makes or opens is in study mode, so the
// geometry below reaches no screen; it is kept honest all the same.
#include "clsWELKORData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/Fault.h"
#include "common/Fp.h"
#include "common/modNale.h"
#include "common/zQJCADProc.h"
#include "data/modMain.h"
#include "data/modWelkor.h"
#include "data/RingFamily.h"
#include "data/zKTF5.h"

namespace {

// Layers are found by these names, so drawing and erasing must use the same constant. The texts
// are keys shared with the figure object, not wording to be shown.
constexpr const char* kLayerKeyPlan = "$$*$$KeyPlan$$*$$";
constexpr const char* kLayerGirder = "$$*$$Girder$$*$$";
constexpr const char* kLayerSentei = "$$*$$Sentei$$*$$";
constexpr const char* kLayerSleeve = "$$*$$Sleeve$$*$$";
constexpr const char* kLayerAssist = "$$*$$Assist$$*$$";
constexpr const char* kLayerAText = "$$*$$AText$$*$$";

constexpr int32_t kAxisColour = 255;
// Tolerance in drawing units. It serves the point-to-line distances, the crossing of the leader
// with its end line, and the test for a load width of zero.
constexpr double kTol = 0.001;
constexpr double kLeaderGap = 50.0;

// Figure items as the figure object takes them.
struct F5LineItem {
    // Each figure item carries the identifier of its record, and several items of one record share
    // it. DeleteLayerItem with a layer and this identifier is how a redraw or an erase gets rid of
    // them together.
    int32_t ID = 0;
    int16_t Kind = 0;
    SegmentRecord Line;
};
struct F5OutlineItem {
    int32_t ID = 0;
    // Four corners in order round the shape, so that neighbouring entries are joined by a side.
    std::array<PointRecord, 4> P{};
};
struct F5CircleItem {
    int32_t ID = 0;
    PointRecord Centre;
    double Radius = 0.0;
};
struct F5TextItem {
    int32_t ID = 0;
    PointRecord At;
    double Height = 0.0;
    double Width = 0.0;
    double Pitch = 0.0;
    double Angle = 0.0;  // degrees
    int16_t Align = 0;
    int16_t Font = 0;
    std::string Text;
};

// Layer number 0 stands for a layer that does not exist yet. The layer is then created, so a
// second call with the same name finds it.
int16_t FindOrCreateLayer(zKTF5& figure, const char* name)
{
    int16_t layer = figure.GetLayerNo(name);
    if (layer == 0) layer = figure.CreateLayer(F5NameRecord{name}, int16_t{0});
    return layer;
}

// The key plan of a floor has no drawing in this system.
int32_t DrawKeyPlan(zKTF5&, int16_t, double, double) { return 0; }

// The parameters are handed out by reference, so the current values are read on each call. Without
// a running application a default record stands in, which lets the drawing members run without
// one.
const ParaRecord& Para()
{
    static const ParaRecord none{};
    return modMain::HasApp() ? modMain::App().gtypPara : none;
}

SegmentRecord Segment(const std::array<double, 4>& a) { return {a[0], a[1], a[2], a[3]}; }
// k counts the corners from 0 to 3; corner k lies at places 2k and 2k + 1 of the outline. The
// range is not checked.
PointRecord Corner(const std::array<double, 8>& outline, int k) { return {outline[2 * k], outline[2 * k + 1]}; }

// The beam outline seen from the start of its plan line: the end side at
// the start runs from A to B; side A and side B are the long sides.
struct PlanFrame {
    PointRecord a, b;          // start end side
    PointRecord aFar, bFar;    // far ends of the long sides
    PointRecord farMid;        // middle of the far end side
    double width = 0.0;

    // The start end side moved x along the beam.
    SegmentRecord Crossing(double x) const { return zQJCADProc::OffsetLineToSide(x, farMid, a, b); }
};

// Tells which end of the outline is the start of the beam, since positions along the beam are
// measured from there. The end side nearer to the start of the plan line wins, and P0-P1 is taken
// when both are equally near.
PlanFrame MakeFrame(const GirderRecord& g)
{
    const PointRecord s{g.PlanLine[0], g.PlanLine[1]};
    const PointRecord p0 = Corner(g.PlanOutline, 0), p1 = Corner(g.PlanOutline, 1);
    const PointRecord p2 = Corner(g.PlanOutline, 2), p3 = Corner(g.PlanOutline, 3);
    PlanFrame f;
    const double d01 = zQJCADProc::GetPointLineDistance(s, p0, p1, kTol);
    const double d23 = zQJCADProc::GetPointLineDistance(s, p2, p3, kTol);
    if (d01 <= d23) {
        // The corners run round the outline, so P0-P3 and P1-P2 are the long sides. Both branches
        // keep side A on P0-P3 and side B on P1-P2; they swap just the near and far ends.
        f.a = p0, f.b = p1, f.aFar = p3, f.bFar = p2;
    } else {
        f.a = p3, f.b = p2, f.aFar = p0, f.bFar = p1;
    }
    // Crossing moves the start side towards this point. The middle of the far end lies on the
    // beam's side of that line, so a positive distance leads into the beam.
    f.farMid = zQJCADProc::GetMidPoint(f.aFar, f.bFar);
    f.width = zQJCADProc::GetPointDistance(f.a, f.b);
    return f;
}

// Labels along the beam side read from left to right or from below.
void TurnLabel(double& angle, int16_t& align)
{
    align = 6;
    if (angle >= 135.0 && angle < 270.0) {
        angle = angle >= 180.0 ? zQJCADProc::NormAngle180(angle) : angle + 180.0;
        align = 4;
    }
}

// An opening whose kind is no known ring family has an empty mark. FindRing relies on this to skip
// the catalogue, and AskHoleArrangement passes the empty mark on.
std::string RingMark(const SleeveRecord& s)
{
    if (!RingFamily::Find(s.WelkorKind)) return {};
    return modWelkor::GetRingMarkNG(s.Dia, static_cast<uint8_t>(s.WelkorKind), s.WelkorName, 0);
}

// The label of an opening without a ring comes from the ring-information
// routine, a placeholder that leaves it empty.
std::string InfoLabel(GirderRecord& g, SleeveRecord& s)
{
    std::string label;
    // The routine is reached through the application, so without one the label stays empty. The
    // other values it gives back are dropped here.
    if (!modMain::HasApp()) return label;
    double number = 0.0;
    List1<double> list1, list2;
    bool flag1 = false, flag2 = false;
    modMain::pmtd_GetWelkorInfo(g, s, number, list1, list2, label, flag1, flag2);
    return label;
}

// The order of the tests matters: the catalogue belongs to the application and may be touched only
// after HasApp has answered true. The ring may be used only when the answer is true.
bool FindRing(const std::string& mark, RingRecord& ring)
{
    return !mark.empty() && modMain::HasApp() && modMain::App().gobjWelkor.GetDataByMark(mark, ring) != 0;
}

// Hole band, hole centre, leader end and label direction of an opening.
struct SleevePlan {
    std::array<PointRecord, 4> band{};
    SegmentRecord hole;  // crossing line at the hole
    PointRecord centre;
    SegmentRecord leader;
    double sideAngle = 0.0;
};

// Works out the whole geometry of an opening without touching the figure object, so both opening
// drawings can finish it before they add their first item. Distances come from the frame of the
// beam, so the result does not depend on which end of the outline was stored first.
SleevePlan MakeSleevePlan(const GirderRecord& g, const SleeveRecord& s)
{
    const PlanFrame f = MakeFrame(g);
    const double r = Fp::Mul(s.Dia, 0.5);
    // The band reaches one radius to either side of the hole position. With a position of 1000 and
    // a diameter of 200 its two crossing lines lie at 900 and 1100.
    const SegmentRecord c1 = f.Crossing(Fp::Sub(s.HolePos, r));
    const SegmentRecord c2 = f.Crossing(Fp::Add(s.HolePos, r));
    SleevePlan p;
    // The second crossing line is taken backwards so that the four corners go round the band; in
    // the same order as the first, the outline would cross itself.
    p.band = {c1.First(), c1.Second(), c2.Second(), c2.First()};
    p.hole = f.Crossing(s.HolePos);
    p.centre = modNale::LineMidPoint(p.hole);
    // The reach is measured from side B across the beam, so the leader ends beyond side A by the
    // radius plus the gap. For a width of 300 and a diameter of 200 it is 300 + 100 + 50 = 450,
    // which is 150 past side A.
    const double reach = Fp::Add(Fp::Add(f.width, r), kLeaderGap);
    const SegmentRecord beyond = zQJCADProc::OffsetLineToSide(reach, f.a, f.b, f.bFar);
    bool found = false;
    const PointRecord end =
        zQJCADProc::GetCrossPoint(p.hole.First(), p.hole.Second(), beyond.First(), beyond.Second(), found, kTol);
    // The leader starts on side B and runs through the hole centre. When no crossing with the end
    // line is found, it stops at side A instead, so the label still has a place to stand.
    p.leader = {p.hole.X2, p.hole.Y2, found ? end.X : p.hole.X1, found ? end.Y : p.hole.Y1};
    p.sideAngle = zQJCADProc::GetLineAngle(f.b, f.bFar);
    return p;
}

// Gives the labels of openings their common character height, width and pitch from the parameters.
// The text is taken by value and moved into the item.
F5TextItem Label(int32_t id, const PointRecord& at, double angle, int16_t align, int16_t font, std::string text)
{
    const ParaRecord& para = Para();
    return F5TextItem{id, at, para.RubHeight, para.RubWidth, para.RubPitch, angle, align, font, std::move(text)};
}

// The neighbour of a failing pair gets the finding on its labels too,
// unless they already tell of one.
void MarkNeighbour(zKTF5& figure, int16_t layer, int32_t slvId, const std::string& suffix)
{
    List1<int32_t> items;
    // The figure object reports a count and fills a list; the smaller of the two bounds the loop,
    // so no place past the end of the list is read.
    const int32_t n = std::min(figure.GetNearItems(layer, slvId, items), items.Count());
    for (int32_t k = 1; k <= n; ++k) {
        F5TextItem text;
        // Lines, outlines and circles carry the same identifier as the label. An item that cannot
        // be read as text is passed over.
        if (figure.GetTextItem(layer, items[k], text) == 0) continue;
        if (text.Text.find("NG") != std::string::npos) continue;
        text.Text += suffix;
        figure.SetTextItem(layer, items[k], text);
    }
}

} // namespace

// Each registry and its list must be handed over as a matching pair, because the index found in
// one is used as the slot in the other. The lists are copied and the registries shared. Nothing is
// redrawn: the new targets count from the next DrawGirder on. A null registry leaves its beams
// without an entry.
void clsWELKORData::SetDrawTargets(std::shared_ptr<const clsIndexMan_ID> targets1,
                                   std::shared_ptr<const clsIndexMan_ID> targets2,
                                   const List1<DrawTargetEntry>& list1, const List1<DrawTargetEntry>& list2)
{
    drawTargets1_ = std::move(targets1);
    drawTargets2_ = std::move(targets2);
    drawTargetList1_ = list1;
    drawTargetList2_ = list2;
}

void clsWELKORData::DrawFloorPlan(int32_t floorId, zKTF5* figure, int32_t& rlngResult) const
{
    rlngResult = 0;
    if (figure == nullptr) return;
    // The layers are cleared before the floor is looked up, so an unknown floor identifier leaves
    // an empty plan rather than that of the floor shown before.
    for (const char* name : {kLayerKeyPlan, kLayerGirder, kLayerSleeve}) figure->ClearLayer(figure->GetLayerNo(name));
    FloorRecord floor;
    if (GetFloor(floorId, floor, 0) != 1) return;
    if (floor.KeyPlan) DrawKeyPlan(*figure, FindOrCreateLayer(*figure, kLayerKeyPlan), floor.KeyPlan1, floor.KeyPlan2);
    for (int32_t id : floor.PlanItemIDs) figure->DeletePlanItem(id);
    int32_t ignored = 0;
    // These layers were not cleared above: redraw their items in place.
    for (int32_t id : floor.AuxLineIDs) {
        AuxLineRecord line;
        if (GetAuxLine(id, line) == 1) DrawAuxLine(line, 1, figure, ignored);
    }
    for (int32_t id : floor.AuxTextIDs) {
        AuxTextRecord text;
        if (GetAuxText(id, text) == 1) DrawAuxText(text, 1, figure, ignored);
    }
    for (int32_t girId : floor.GirIDs) {
        GirderRecord girder;
        // An identifier without a record is skipped, and the rest of the floor is still drawn.
        if (GetGirder(girId, girder, 0) != 1) continue;
        // No replacing is needed here because the beam layer was cleared above. The mask of 255
        // lets any of the lower eight bits of the zone flag switch on the default zone lines.
        DrawGirder(girder, 0, 255, figure, ignored);
        for (int32_t slvId : girder.SlvIDs) {
            SleeveRecord sleeve;
            if (GetSleeve(slvId, sleeve, 0) == 1) DrawSleeve(sleeve, 1, figure, ignored);
        }
    }
}

void clsWELKORData::DrawGirder(GirderRecord& girder, int16_t replace, uint8_t mask, zKTF5* figure,
                               int32_t& rlngResult) const
{
    rlngResult = 0;
    if (figure == nullptr) return;
    try {
        // Old zone lines go whatever the replace flag says. DrawFloorPlan does not clear their
        // layer, and the beam may no longer get any: the returns further down would otherwise
        // leave stale lines behind.
        figure->DeleteLayerItem(figure->GetLayerNo(kLayerSentei), girder.GirID);
        const int16_t layer = FindOrCreateLayer(*figure, kLayerGirder);

        List1<SegmentRecord> pinLines;
        int32_t pinCount = 0;
        int32_t colour = 0;
        // Kata 1 or 2 names the pinned end and is passed on as the pin side. With other values the
        // list of pin lines stays empty and the beam keeps colour 0.
        if (girder.Kata == 1 || girder.Kata == 2) {
            colour = colours_[1];
            IntersectGirderLine(girder.PlanLine, girder.PlanOutline, girder.Kata, pinLines, pinCount);
        }
        figure->SelectColor(colour, layer);
        if (replace != 0) figure->DeleteLayerItem(layer, girder.GirID);
        for (const SegmentRecord& line : pinLines) figure->AddLineItem(layer, F5LineItem{girder.GirID, 0, line});
        F5OutlineItem outline{girder.GirID, {}};
        for (int k = 0; k < 4; ++k) outline.P[static_cast<std::size_t>(k)] = Corner(girder.PlanOutline, k);
        figure->AddOutlineItem(layer, outline);

        figure->SelectColor(kAxisColour, layer);
        const SegmentRecord axis = Segment(girder.PlanLine);
        figure->AddLineItem(layer, F5LineItem{girder.GirID, 0, axis});

        const ParaRecord& para = Para();
        if (para.FutanhabaFlg == 1) {
            // The edges of the load width.
            for (double offset : {girder.PlanMark1, girder.PlanMark2}) {
                // An offset of zero would lay the edge on top of the axis just drawn, so it is
                // left out.
                if (zQJCADProc::IsEqualTol(offset, 0.0, kTol)) continue;
                const SegmentRecord edge = zQJCADProc::OffsetLine(offset, axis.First(), axis.Second());
                figure->AddLineItem(layer, F5LineItem{girder.GirID, 0, edge});
            }
        }

        // Selection-zone lines across the beam.
        if (girder.PlanKind != 4 && girder.PlanKind != 5) return;
        // Plan kind 4 picks the first registry and list, kind 5 the second. The same choice later
        // decides between the girder and the beam default factors.
        const bool first = girder.PlanKind == 4;
        const std::shared_ptr<const clsIndexMan_ID>& targets = first ? drawTargets1_ : drawTargets2_;
        const List1<DrawTargetEntry>& entries = first ? drawTargetList1_ : drawTargetList2_;
        DrawTargetEntry entry;
        bool found = false;
        if (targets) {
            const int32_t index = targets->GetIndex(girder.PlanID);
            // An index beyond the list counts as no entry. The beam then falls back to the default
            // factors, if the flag allows them.
            if (index != targets->InvalidIndex() && index <= entries.Count()) {
                entry = entries[index];
                found = true;
            }
        }
        double z1 = 0.0, z2 = 0.0;
        // Fractions of the entry's own come first and are drawn even when the zone flag is off.
        // One fraction above zero is enough; the other is then used as it stands, and at 0 its
        // lines fall on the beam ends.
        if (found && (entry.Fraction1 > 0 || entry.Fraction2 > 0)) {
            z1 = entry.Fraction1;
            z2 = entry.Fraction2;
        } else if ((mask & para.SenteiFlg) != 0) {
            // The cantilever factors need a found entry of kind 2. A beam without an entry takes
            // the factors of its plan kind, even if it is a cantilever.
            if (found && entry.Kind == 2) z1 = para.Z1_Kata, z2 = para.Z2_Kata;
            else if (first) z1 = para.Z1_Gir, z2 = para.Z2_Gir;
            else z1 = para.Z1_Beam, z2 = para.Z2_Beam;
        } else {
            return;
        }
        const PlanFrame frame = MakeFrame(girder);
        const double x1 = Fp::Mul(z1, girder.Span), x2 = Fp::Mul(z2, girder.Span);
        const int16_t sentei = FindOrCreateLayer(*figure, kLayerSentei);
        figure->SelectColor(colours_[1], sentei);
        // The zones are mirrored about the middle of the span. With a span of 6000 and fractions
        // of 0.1 and 0.25 the lines stand at 600, 1500, 5400 and 4500 from the start.
        for (double x : {x1, x2, Fp::Sub(girder.Span, x1), Fp::Sub(girder.Span, x2)}) {
            const SegmentRecord c = frame.Crossing(x);
            std::array<double, 4> zone{};
            ExtendGirderLine({c.X1, c.Y1, c.X2, c.Y2}, zone);
            figure->AddLineItem(sentei, F5LineItem{girder.GirID, 0, Segment(zone)});
        }
    } catch (const ArithmeticFault&) {
        // A beam whose plan cannot be computed is left undrawn.
    }
}

std::vector<HoleArrangementFinding> clsWELKORData::AskHoleArrangement(const GirderRecord& girder) const
{
    // Without a check there are no findings, and the query is not even built.
    if (!holeArrangement_) return {};
    const ParaRecord& para = Para();
    HoleArrangementQuery q;
    // The floor count is tested first, so ChkSoseika2 is not asked in a store without floors.
    q.Soseika = GetFloorCount() >= 1 && ChkSoseika2(girder.Kouzou, girder.GirType);
    q.Span = girder.Span;
    q.PinMode = girder.Kata;
    for (int32_t slvId : girder.SlvIDs) {
        SleeveRecord s;  // a missing opening keeps its place, without a ring
        GetSleeve(slvId, s, 0);
        // The four lists grow together, one entry for each identifier of the beam. A finding's
        // index therefore points into SlvIDs as well, and leaving out an entry would shift the
        // findings onto other openings.
        q.HolePos.Add(s.HolePos);
        q.HoleDias.Add(s.Dia);
        q.Marks.Add(RingMark(s));
        q.RingTypes.Add(static_cast<uint8_t>(RingFamily::Find(s.WelkorKind) ? s.WelkorKind : 0));
    }
    q.IsSRC = girder.Kouzou == 2 ? 1 : 0;
    q.Pitch = para.MinPitch;
    q.PitchSRC = para.MinPitchSRC;
    return holeArrangement_(q);
}

// Fetches the beam from the store by the opening's GirID and draws nothing when it is not there.
// For an opening with a ring it also asks the arrangement check for the whole beam, so one call
// may change the label of a neighbouring opening too.
void clsWELKORData::DrawSleeve(SleeveRecord& sleeve, int16_t replace, zKTF5* figure, int32_t& rlngResult) const
{
    rlngResult = 0;
    if (figure == nullptr) return;
    try {
        GirderRecord girder;
        if (GetGirder(sleeve.GirID, girder, 0) != 1) return;
        const int16_t layer = figure->GetLayerNo(kLayerSleeve);
        const bool hasRing = sleeve.WelkorKind > 0;
        if (hasRing) figure->SelectColor(colours_[0], layer);
        if (replace != 0) figure->DeleteLayerItem(layer, sleeve.SlvID);

        // Worked out before the first item is added, so a fault in the geometry leaves no
        // half-drawn opening. With replacing on, the former items are already gone by then.
        const SleevePlan plan = MakeSleevePlan(girder, sleeve);
        std::string label;
        RingRecord ring;
        bool ringKnown = false;
        if (hasRing) {
            label = RingMark(sleeve);
            ringKnown = FindRing(label, ring);
            // Place of the opening in the beam's list, counted from 1. It stays 0 when the beam
            // does not list the opening, and then no finding is applied.
            int32_t ordinal = 0;
            for (int32_t k = 1; k <= girder.SlvIDs.Count(); ++k)
                if (girder.SlvIDs[k] == sleeve.SlvID) ordinal = k;
            for (const HoleArrangementFinding& f : AskHoleArrangement(girder)) {
                // A finding concerns the pair of openings at Index and Index + 1. For the opening
                // at place 2, findings 1 and 2 matter: the first pairs it with place 1, the second
                // with place 3.
                if (ordinal == 0 || (f.Index != ordinal && f.Index + 1 != ordinal)) continue;
                const std::string suffix = "(" + f.NGText + ")";
                label += suffix;
                const int32_t other = f.Index == ordinal ? ordinal + 1 : ordinal - 1;
                // Keeps the look-up inside the list should a finding name a pair that reaches past
                // either end.
                if (other >= 1 && other <= girder.SlvIDs.Count())
                    MarkNeighbour(*figure, layer, girder.SlvIDs[other], suffix);
            }
        } else {
            label = InfoLabel(girder, sleeve);
        }

        double angle = plan.sideAngle;
        int16_t align = 6;
        TurnLabel(angle, align);
        const int16_t font = figure->GetFontNo(Para().RubFont, 0);
        figure->AddLineItem(layer, F5LineItem{sleeve.SlvID, 0, plan.leader});
        figure->AddTextItem(layer, Label(sleeve.SlvID, plan.leader.Second(), angle, align, font, label));
        figure->AddOutlineItem(layer, F5OutlineItem{sleeve.SlvID, plan.band});
        figure->AddCircleItem(layer, F5CircleItem{sleeve.SlvID, plan.centre, Fp::Mul(sleeve.Dia, 0.5)});
        // The outer ring circle needs the catalogue record for its diameter. A ring missing from
        // the catalogue still gets its hole circle and label.
        if (ringKnown) figure->AddCircleItem(layer, F5CircleItem{sleeve.SlvID, plan.centre, Fp::Mul(ring.D3, 0.5)});
    } catch (const ArithmeticFault&) {
        // An opening whose plan cannot be computed is left undrawn.
    }
}

// Draws from the two records given, not from the store, so the beam need not be stored. Unlike
// DrawSleeve it asks for no arrangement check and leaves the labels of neighbours alone.
void clsWELKORData::DrawSleeveDetail(GirderRecord& girder, SleeveRecord& sleeve, int16_t replace, zKTF5* figure,
                                     int32_t& rlngResult) const
{
    rlngResult = 0;
    if (figure == nullptr) return;
    try {
        const int16_t layer = FindOrCreateLayer(*figure, kLayerSleeve);
        const bool hasRing = sleeve.WelkorKind > 0;
        if (hasRing) figure->SelectColor(colours_[0], layer);
        if (replace != 0) figure->DeleteLayerItem(layer, sleeve.SlvID);

        const SleevePlan plan = MakeSleevePlan(girder, sleeve);
        const std::string label = hasRing ? RingMark(sleeve) : InfoLabel(girder, sleeve);
        double angle = plan.sideAngle;
        int16_t align = 6;
        // The limit differs from TurnLabel: an angle of 150 degrees stays as it is here, while 300
        // is turned.
        if (angle >= 180.0) {
            angle = zQJCADProc::NormAngle180(angle);
            align = 4;
        }
        // The hole's crossing line runs from side to side, so its length is the beam width. The
        // circle radii below follow it instead of the hole diameter: a width of 300 gives 240, and
        // 300 for the second circle of an opening with a ring.
        const double across = modNale::LineLength(plan.hole);
        const int16_t font = figure->GetFontNo(Para().RubFont, 0);
        figure->AddLineItem(layer, F5LineItem{sleeve.SlvID, 0, plan.leader});
        figure->AddTextItem(layer, Label(sleeve.SlvID, plan.leader.Second(), angle, align, font, label));
        figure->AddOutlineItem(layer, F5OutlineItem{sleeve.SlvID, plan.band});
        figure->AddCircleItem(layer, F5CircleItem{sleeve.SlvID, plan.centre, Fp::Mul(across, 0.8)});
        if (hasRing) figure->AddCircleItem(layer, F5CircleItem{sleeve.SlvID, plan.centre, across});
    } catch (const ArithmeticFault&) {
        // An opening whose plan cannot be computed is left undrawn.
    }
}

void clsWELKORData::DrawAuxLine(AuxLineRecord& line, int16_t replace, zKTF5* figure, int32_t& rlngResult) const
{
    rlngResult = 0;
    if (figure == nullptr) return;
    const int16_t layer = FindOrCreateLayer(*figure, kLayerAssist);
    if (replace != 0) figure->DeleteLayerItem(layer, line.AuxLineID);
    // Auxiliary lines are marked kind 1; the lines of beams and openings are kind 0.
    figure->AddLineItem(layer, F5LineItem{line.AuxLineID, 1, SegmentRecord{line.X1, line.Y1, line.X2, line.Y2}});
}

void clsWELKORData::DrawAuxText(AuxTextRecord& text, int16_t replace, zKTF5* figure, int32_t& rlngResult) const
{
    rlngResult = 0;
    if (figure == nullptr) return;
    const int16_t layer = FindOrCreateLayer(*figure, kLayerAText);
    figure->SelectColor(text.Color, layer);
    if (replace != 0) figure->DeleteLayerItem(layer, text.AuxTextID);
    const int16_t font = figure->GetFontNo(text.FontName, 0);
    // The record keeps the font number in one byte, so a number outside 0 to 255 is stored as 0.
    // The text item below still gets the full number.
    text.FontIndex = static_cast<uint8_t>(font >= 0 && font <= 255 ? font : 0);
    // The six placement values: insertion point, character height, width
    // and pitch, angle.
    figure->AddTextItem(layer, F5TextItem{text.AuxTextID, {text.Geom[0], text.Geom[1]}, text.Geom[2], text.Geom[3],
                                          text.Geom[4], text.Geom6, 0, font, text.Text});
}

// A beam draws on two layers under one identifier, so both must be cleared of it. The items of its
// openings carry their own identifiers and stay.
void clsWELKORData::EraseGirderItems(const GirderRecord& girder, zKTF5* figure) const
{
    if (figure == nullptr) return;
    figure->DeleteLayerItem(figure->GetLayerNo(kLayerGirder), girder.GirID);
    figure->DeleteLayerItem(figure->GetLayerNo(kLayerSentei), girder.GirID);
}

void clsWELKORData::EraseSleeveItem(int32_t slvId, zKTF5* figure) const
{
    if (figure == nullptr) return;
    figure->DeleteLayerItem(figure->GetLayerNo(kLayerSleeve), slvId);
}

// The original removed an auxiliary line's item even without a figure
// object, which faulted; without one there is nothing to remove.
void clsWELKORData::EraseAuxItem(int32_t id, bool text, zKTF5* figure) const
{
    if (figure == nullptr) return;
    // Lines and texts lie on separate layers, so the flag must match the kind of record or the
    // item is not found.
    figure->DeleteLayerItem(figure->GetLayerNo(text ? kLayerAText : kLayerAssist), id);
}
