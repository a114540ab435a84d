#include "tests/check/CheckFixture.h"

CheckFixture::CheckFixture() = default;
CheckFixture::~CheckFixture() = default;

void CheckFixture::SetUp()
{
    AppFixture::SetUp();
    if (HasFatalFailure()) return;
    Open();
    EditorAccess::Engine(w->Editor).EvaluateHole = [this](const clsWELKORData&, const GirderRecord& g, const SleeveRecord& s,
                                       modDummy::HoleEvaluation& out) {
        calls.push_back({g, s});
        if (nested) nested();
        if (engineFails) throw std::runtime_error("engine");
        const bool probing = s.Dia == 100 && s.HolePos == 0;
        if (probing) out = probe;
        else if (auto it = scripts.find(s.SlvID); it != scripts.end()) out = it->second;
        else out = script;
        return out.Types.Count();
    };
    EditorAccess::Engine(w->Editor).EvaluateGirderHoles = [this](const clsWELKORData&, const GirderRecord&, List1<double>&,
                                              ZoneTable& table, uint8_t&, uint8_t&, uint8_t&, double&,
                                              int16_t&) {
        ++zoneCalls;
        table = zone;
        return zone.Count();
    };
    GirderRecord g = StoredBeam();
    g.Span = 6000;
    g.Series = 3;
    g.Size = "400*200*8*13";
    g.Sekkei = 1;
    store().SetGirder(g, false);
    SleeveRecord s = StoredOpening(g.SlvIDs[1]);
    s.Dia = 150;
    s.HolePos = 1500;
    s.Henshin = 200;
    store().SetSleeve(s, nullptr, false);
    SetHoleRatio(0.5);
    Load();
    store().SetModified(false);
}

GirderRecord CheckFixture::StoredBeam()
{
    GirderRecord g;
    store().GetGirder(1, g, 1);
    return g;
}

SleeveRecord CheckFixture::StoredOpening(int32_t id)
{
    SleeveRecord s;
    store().GetSleeve(id, s, 0);
    return s;
}

void CheckFixture::Load(int32_t slvId)
{
    EditorAccess::Girder(w->Editor) = StoredBeam();
    modMain::ResolveGirderSection(EditorAccess::Girder(w->Editor));
    EditorAccess::Sleeve(w->Editor) = StoredOpening(slvId ? slvId : w->Editor.Girder().SlvIDs[1]);
}

void CheckFixture::Ring(int32_t kind, const std::string& name, double dia)
{
    EditOpening([&](SleeveRecord& s) {
        s.WelkorKind = kind;
        s.WelkorName = name;
        s.WelkorDia = kind ? dia : 0;
    });
}

void CheckFixture::Typed()
{
    EditBeam([](GirderRecord& g) { g.Sekkei = 0; });
    const QSignalBlocker quiet(w->Beam().chkSekkei);
    w->Beam().chkSekkei->setChecked(false);
    w->Beam().UpdateLoadInputs();
    w->Session.ShowBeam(BeamField::Sekkei);
}

void CheckFixture::TypeIntoHoleBox(const std::string& typed)
{
    Activate();
    QComboBox* box = w->Opening().cboWelkorHole;
    ASSERT_TRUE(UiEvents::MoveFocus(box, Qt::TabFocusReason));
    QLineEdit* line = box->lineEdit();
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, QString::fromUtf8(typed.c_str()));
    ASSERT_EQ(line->text().toStdString(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), line);
}

std::vector<QLabel*> CheckFixture::Marks() const
{
    return {w->Beam().lblUse1, w->Beam().lblUse2, w->Beam().lblUse3, w->Beam().lblUse4};
}

int CheckFixture::ShownMarks() const
{
    int n = 0;
    for (QLabel* l : Marks()) n += l->isHidden() ? 0 : 1;
    return n;
}

void CheckFixture::SetHoleRatio(double ratio)
{
    FloorRecord f;
    store().GetFloor(1, f, 1);
    f.HoleRatio = ratio;
    store().SetFloor(f, false);
}

int32_t CheckFixture::AddOpening(double lh, double dia)
{
    SleeveRecord s;
    s.FloorID = 1;
    s.GirID = StoredBeam().GirID;
    s.HolePos = lh;
    s.Dia = dia;
    s.Henshin = 200;
    store().AddSleeve(s, nullptr);
    store().SetModified(false);
    return s.SlvID;
}

modDummy::HoleEvaluation CheckFixture::Eval(std::initializer_list<Cand> cands, uint8_t code, int16_t index,
                                            double dia)
{
    modDummy::HoleEvaluation e;
    e.HoleDia = dia;
    e.Code = code;
    e.NGText = modWelkorCalc::GetNGText(code);
    e.Index = index;
    e.OutsideFlag = true;
    int i = 0;
    for (const Cand& c : cands) {
        ++i;
        e.Types.Add(c.kind);
        e.Codes.Add(c.code);
        e.Codes2.Add(c.code2);
        e.Marks.Add(c.mark);
        e.Results.Add(Result(i));
        e.ResultsOut.Add(Result(10 + i));
        e.ResultsIn.Add(Result(20 + i));
        e.ERangesOut.Add("E" + std::to_string(i) + "out");
        e.ERangesIn.Add("E" + std::to_string(i) + "in");
        e.CodesOut.Add(c.code);
        e.CodesIn.Add(c.code);
    }
    return e;
}

CalcResult CheckFixture::Result(int i)
{
    CalcResult r;
    const double v = i;
    r.Mdl = v + 0.01, r.Qdl = v + 0.02;
    r.MdsDir = {0, v + 0.11, v + 0.12};
    r.QdsDir = {0, v + 0.21, v + 0.22};
    r.MduDir = {0, v + 0.31, v + 0.32};
    r.QduDir = {0, v + 0.41, v + 0.42};
    r.Malh = 100 * v + 1, r.Malhf = 100 * v + 2, r.Qalh = 100 * v + 3;
    r.Mash = 100 * v + 4, r.Mashf = 100 * v + 5, r.Qash = 100 * v + 6;
    r.Muh = 100 * v + 7, r.Muhf = 100 * v + 8, r.Quh = 100 * v + 9;
    r.Lp = 1000 + v;
    r.W = 20 + v;
    r.LhNo = static_cast<int16_t>(i % 4 + 1);
    r.RangeText = "R" + std::to_string(i);
    return r;
}

void CheckFixture::ZoneRow(const std::string& mark, uint8_t code)
{
    const int32_t r = zone.AddRow();
    zone.Mark[r] = mark;
    zone.NGCode[r] = code;
    zone.HoleDia[r] = 150;
}

int CheckFixture::CallsFor(int32_t slvId) const
{
    int n = 0;
    for (const auto& c : calls)
        if (c.sleeve.SlvID == slvId && !(c.sleeve.Dia == 100 && c.sleeve.HolePos == 0)) ++n;
    return n;
}

std::vector<std::string> CheckFixture::Entries() const
{
    std::vector<std::string> out;
    for (int i = 0; i < w->Opening().cboWelkorType->count(); ++i)
        out.push_back(w->Opening().cboWelkorType->itemText(i).toStdString());
    return out;
}
