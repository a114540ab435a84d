// libFuzzer target: the project data file reader must never crash, hang or
// allocate without bound, and whatever it reads must write and read back.
//
// What was read comes back from our own file with the same records: the same
// identifiers and lists always, and for files of 1238 on (whose reading
// applies no rule of an older version) every field, doubles as their 15-digit
// text and texts as their CP932 bytes, which is all the file keeps of them.
// After one write-and-read the project is a fixed point: a second round
// gives the same records and the same bytes. Read a few bytes at a time, as
// from a file in parts, the data gives what it gives read whole.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumText.h"
#include "common/Text.h"
#include "data/DataFileIO.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"

namespace {

modMain::State& App()
{
    static modMain::State* app = [] {
        auto* s = new modMain::State();
        List1<RingRecord> rings;
        for (const char* mark : {"150J", "200A", "300B"}) {
            RingRecord r;
            r.Mark = mark;
            rings.Add(r);
        }
        s->gobjWelkor.SetAllData(rings.Count(), rings);
        modMain::Install(s);
        return s;
    }();
    return *app;
}

// Every record a store holds that can be reached by position.
struct Records {
    std::vector<FloorRecord> floors;
    std::vector<GirderRecord> girders;
    std::vector<SleeveRecord> sleeves;
    int32_t auxLines = 0, auxTexts = 0;
    int32_t lastFloor = 0, lastAux = 0, lastGirder = 0, lastSleeve = 0;

    bool operator==(const Records&) const = default;
};

Records Take(const clsWELKORData& s)
{
    Records r;
    for (int32_t i = 1; i <= s.GetFloorCount(); ++i) s.GetFloor(i, r.floors.emplace_back(), 1);
    for (int32_t i = 1; i <= s.GetGirderCount(); ++i) s.GetGirderByIndex(i, r.girders.emplace_back());
    for (int32_t i = 1; i <= s.GetSleeveCount(); ++i) s.GetSleeve(i, r.sleeves.emplace_back(), 1);
    r.auxLines = s.GetAuxLineCount();
    r.auxTexts = s.GetAuxTextCount();
    r.lastFloor = s.LastFloorId();
    r.lastAux = s.LastAuxId();
    r.lastGirder = s.LastGirderId();
    r.lastSleeve = s.LastSleeveId();
    return r;
}

// What no normalisation may change: how many records there are, their
// identifiers and the lists that tie them together.
bool SameStructure(const Records& a, const Records& b)
{
    if (a.floors.size() != b.floors.size() || a.girders.size() != b.girders.size() ||
        a.sleeves.size() != b.sleeves.size() || a.auxLines != b.auxLines || a.auxTexts != b.auxTexts ||
        a.lastFloor != b.lastFloor || a.lastAux != b.lastAux || a.lastGirder != b.lastGirder ||
        a.lastSleeve != b.lastSleeve)
        return false;
    for (std::size_t i = 0; i < a.floors.size(); ++i) {
        const FloorRecord &x = a.floors[i], &y = b.floors[i];
        if (x.FloorID != y.FloorID || x.GirIDs != y.GirIDs || x.AuxLineIDs != y.AuxLineIDs ||
            x.AuxTextIDs != y.AuxTextIDs || x.PlanItemIDs != y.PlanItemIDs)
            return false;
    }
    for (std::size_t i = 0; i < a.girders.size(); ++i) {
        const GirderRecord &x = a.girders[i], &y = b.girders[i];
        if (x.FloorID != y.FloorID || x.GirID != y.GirID || x.SlvIDs != y.SlvIDs) return false;
    }
    for (std::size_t i = 0; i < a.sleeves.size(); ++i) {
        const SleeveRecord &x = a.sleeves[i], &y = b.sleeves[i];
        if (x.FloorID != y.FloorID || x.GirID != y.GirID || x.SlvID != y.SlvID) return false;
    }
    return true;
}

// Equal as the file keeps them.
bool Same(double a, double b) { return NumText::FromDouble(a) == NumText::FromDouble(b); }
bool Same(const std::string& a, const std::string& b) { return Text::ToCp932(a) == Text::ToCp932(b); }
template <class T>
bool Same(const T& a, const T& b)
{
    return a == b;
}
template <class T, std::size_t N>
bool Same(const std::array<T, N>& a, const std::array<T, N>& b)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

template <class R, class... M>
bool SameFields(const R& a, const R& b, M R::*... m)
{
    return (Same(a.*m, b.*m) && ...);
}

bool SameFloor(const FloorRecord& a, const FloorRecord& b)
{
    using F = FloorRecord;
    return SameFields(a, b, &F::FloorID, &F::FloorName, &F::CadFile, &F::SpareDbl1, &F::SpareDbl2, &F::AuxLineIDs,
                      &F::AuxTextIDs, &F::PlanItemIDs, &F::GirIDs, &F::KeyPlan, &F::KeyPlan1, &F::KeyPlan2, &F::Date,
                      &F::Person, &F::Bukken, &F::Pitch, &F::PitchSRC, &F::FutanMenseki, &F::HoleRatio,
                      &F::WebRatioChk, &F::HariseiChk, &F::SoseikaChk, &F::PrintFlag, &F::Mode, &F::CalcMode,
                      &F::UseType, &F::DispOrder);
}

bool SameGirder(const GirderRecord& a, const GirderRecord& b)
{
    using G = GirderRecord;
    return SameFields(a, b, &G::FloorID, &G::GirID, &G::Name, &G::PlanKind, &G::PlanID, &G::GirType, &G::Span,
                      &G::Kata, &G::JointDisLF, &G::JointDisRG, &G::PlanLine, &G::PlanOutline, &G::SlvIDs, &G::Tori,
                      &G::YukaKajyu, &G::FutanHaba, &G::Lp, &G::FutanMenseki, &G::PlanMark1, &G::PlanMark2,
                      &G::Kouzou, &G::Zai, &G::Series, &G::Size, &G::RCHarisei, &G::JointLF, &G::JointRG,
                      &G::MemberLF, &G::ZaiLF, &G::SeriesLF, &G::SizeLF, &G::RCHariseiLF, &G::MemberRG, &G::ZaiRG,
                      &G::SeriesRG, &G::SizeRG, &G::RCHariseiRG, &G::ToubunOn, &G::Toubun, &G::DirectLambdaOn,
                      &G::DirectLambda, &G::DirectDeltaOn, &G::DirectDelta, &G::YukaKajyuOn, &G::Lw, &G::Use4,
                      &G::PrintFlag, &G::Sekkei, &G::SpareByte, &G::Collapsed, &G::WCode1, &G::W1, &G::WCode2,
                      &G::W2, &G::WCode3, &G::W3, &G::HoleExclude, &G::HoleRatio, &G::Pitch, &G::SpareLong,
                      &G::SpareDbl, &G::JointUse);
}

bool SameSleeve(const SleeveRecord& a, const SleeveRecord& b)
{
    using S = SleeveRecord;
    return SameFields(a, b, &S::FloorID, &S::GirID, &S::SlvID, &S::HolePos, &S::Dia, &S::SpareDbl, &S::Henshin,
                      &S::WelkorKind, &S::WelkorDia, &S::NGCode, &S::TempKind, &S::WelkorName, &S::SpareByte1,
                      &S::SpareByte2, &S::SpareByte3, &S::JointC, &S::MDL, &S::QDL, &S::MDS, &S::QDS, &S::MDS2,
                      &S::QDS2, &S::MDU, &S::QDU, &S::MDU2, &S::QDU2, &S::Syukyoku, &S::MDLManual, &S::QDLManual,
                      &S::MDSManual, &S::QDSManual, &S::MDS2Manual, &S::QDS2Manual, &S::MDUManual, &S::QDUManual,
                      &S::MDU2Manual, &S::QDU2Manual, &S::FigView, &S::Lp);
}

template <class R, class Eq>
bool SameLists(const std::vector<R>& a, const std::vector<R>& b, Eq eq)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!eq(a[i], b[i])) return false;
    return true;
}

bool SameValues(const Records& a, const Records& b)
{
    return SameLists(a.floors, b.floors, SameFloor) && SameLists(a.girders, b.girders, SameGirder) &&
           SameLists(a.sleeves, b.sleeves, SameSleeve);
}

// Hands the bytes on a few at a time, and only those from where the reader
// says it needs them.
class Trickle : public DataFileSource {
public:
    Trickle(std::string_view bytes, std::size_t part) : bytes_(bytes), part_(part) {}
    bool More(Held& held, std::size_t keep) override
    {
        const std::size_t end = held.End();
        const std::size_t next = std::min(bytes_.size(), end + part_);
        held = {bytes_.substr(keep, next - keep), keep};
        return next > end;
    }
    std::size_t Size() const override { return bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t part_;
};

// What a read answers, with the store it made as its own file's bytes.
struct Answer {
    int32_t result = 0, closing = 0, version = 0, db = 0;
    std::string written;
    bool operator==(const Answer&) const = default;
};

Answer Answered(clsWELKORData& store, int32_t result, int32_t closing, int32_t version, int32_t db)
{
    return {result, closing, version, db, result == 0 ? store.MakeDataBytes(db) : std::string()};
}

// Reads the bytes whole and in parts of 1 to 8 bytes; a difference is a fault.
void ReadInParts(std::string_view bytes)
{
    if (!clsWELKORData::HasProjectTitle(bytes)) return;
    clsWELKORData whole, parts;
    whole.prpExamineSys(true);
    parts.prpExamineSys(true);
    int32_t c1 = 0, v1 = 0, d1 = 0, c2 = 0, v2 = 0, d2 = 0;
    const int32_t r1 = whole.ReadDataBytes(c1, bytes, v1, d1);
    Trickle source(bytes, bytes.size() % 8 + 1);
    const int32_t r2 = parts.ReadDataFrom(c2, source, v2, d2);
    if (!(Answered(whole, r1, c1, v1, d1) == Answered(parts, r2, c2, v2, d2))) std::abort();
}

// Reads bytes into a fresh study-mode store; -1 on our own output is a fault.
int32_t ReadOwn(clsWELKORData& store, const std::string& bytes, int32_t& db)
{
    store.prpExamineSys(true);
    int32_t closing = 0, version = 0;
    const int32_t result = store.ReadDataBytes(closing, bytes, version, db);
    if (result == -1 || (result == 0 && (closing != 0 || version != 1240))) std::abort();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    App();
    clsWELKORData first;
    first.prpExamineSys(true);
    int32_t closing = 0, version = 0, db = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadInParts(bytes);
    if (first.ReadDataBytes(closing, bytes, version, db) != 0) return 0;

    // Our own output is never damaged. It may name a ring the catalogue
    // lacks: files before 1200 are not tested against the catalogue.
    const std::string written = first.MakeDataBytes(db);
    clsWELKORData second;
    int32_t db2 = 0;
    if (ReadOwn(second, written, db2) != 0) return 0;
    const Records before = Take(first), after = Take(second);
    if (db2 != db || !SameStructure(before, after)) std::abort();

    const std::string again = second.MakeDataBytes(db2);
    if (version >= 1238 && (!SameValues(before, after) || again != written)) std::abort();
    clsWELKORData third;
    int32_t db3 = 0;
    if (ReadOwn(third, again, db3) != 0) std::abort();
    if (db3 != db2 || !(Take(third) == after) || third.MakeDataBytes(db3) != again) std::abort();
    return 0;
}
