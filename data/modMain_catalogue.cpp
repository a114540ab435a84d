// Loading the catalogue databases.
#include "modMain_catalogue.h"

#include <cmath>
#include <exception>
#include <optional>

#include "common/AppFolder.h"
#include "common/Fp.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "common/zQJComProc.h"
#include "common/zQJFile.h"
#include "data/UseType.h"
#include "data/RolledSectionCache.h"
#include "data/modMain.h"

namespace modMain {
namespace {

// Conversions without a fallback: a null or non-numeric field fails the
// read, as the original's did.
double StrictDbl(const Variant& v)
{
    switch (v.GetKind()) {
    case Variant::Kind::Integer:
        return static_cast<double>(v.AsInteger());
    case Variant::Kind::Double:
        return v.AsDouble();
    case Variant::Kind::Boolean:
        return v.AsBool() ? -1.0 : 0.0;
    case Variant::Kind::Text:
        if (const auto d = NumText::Parse(v.AsText())) return *d;
        throw Dao::Error(Dao::Error::TypeMismatch, "not a number: " + v.AsText());
    default:
        throw Dao::Error(Dao::Error::InvalidUseOfNull, "invalid use of Null");
    }
}

int32_t StrictLng(const Variant& v)
{
    const double r = Fp::RoundHalfEven(StrictDbl(v));
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw Dao::Error(Dao::Error::TypeMismatch, "overflow");
    return static_cast<int32_t>(r);
}

std::string StrictStr(const Variant& v)
{
    switch (v.GetKind()) {
    case Variant::Kind::Text:
        return v.AsText();
    case Variant::Kind::Integer:
        return NumText::FromDouble(static_cast<double>(v.AsInteger()));
    case Variant::Kind::Double:
        return NumText::FromDouble(v.AsDouble());
    case Variant::Kind::Boolean:
        return v.AsBool() ? "True" : "False";
    default:
        throw Dao::Error(Dao::Error::InvalidUseOfNull, "invalid use of Null");
    }
}

Dao::Database OpenIn(const std::string& folder, const char* file)
{
    return Dao::Database::OpenReadOnly(zQJFile::AddFolderYen(folder) + file, kDbPassword);
}

std::string ReadFailure(const char* file) { return std::string("データベース(") + file + ")の読み込みに失敗しました。"; }

// Type 1 to 4 from the letters of the model name, in this order.
uint8_t TypeOfOldModel(const std::string& name)
{
    if (name.find('J') != std::string::npos) return 1;
    if (name.find('C') != std::string::npos) return 2;
    if (name.find('M') != std::string::npos) return 4;
    if (name.find('S') != std::string::npos) return 3;
    return 0;
}

uint8_t TypeOfNewModel(const std::string& name, bool& special)
{
    // Taking the last character of an empty name fails the load.
    if (name.empty()) throw Dao::Error(Dao::Error::TypeMismatch, "empty model name");
    const std::string last = Text::Right(name, 1);
    if (Text::Len(name) == 4 && last == "A") return 5;
    if (Text::Len(name) == 4 && last == "B") return 6;
    special = true;
    return 7;
}

// The five dimensions of that size from the file; none when it is not listed.
std::optional<SectionData> ReadRollH(const std::string& path, const char* table, const std::string& size)
{
    Dao::Database db = Dao::Database::OpenReadOnly(path, kDbPassword);
    // The size is bound, never pasted into the statement: names may hold quotes.
    Dao::Recordset rs =
        db.OpenRecordset(std::string("SELECT * FROM \"") + table + "\" WHERE \"サイズ\" = ?", {Variant(size)});
    if (rs.RecordCount() < 1) return std::nullopt;
    rs.MoveFirst();
    SectionData found;
    found.D = StrictDbl(rs.Field(2));
    found.B = StrictDbl(rs.Field(3));
    found.Tw = StrictDbl(rs.Field(4));
    found.Tf = StrictDbl(rs.Field(5));
    found.R = StrictDbl(rs.Field(6));
    return found;
}

bool GetRollH(const char* table, const std::string& size, SectionData& section)
{
    const std::string& path = App().gstrDataNewPath;
    RolledSectionCache& kept = App().rolledSections;
    std::optional<std::optional<SectionData>> row = kept.Find(path, table, size);
    if (!row) {
        row = ReadRollH(path, table, size);
        kept.Keep(path, table, size, *row);
    }
    if (!*row) return false;
    section.D = (*row)->D;
    section.B = (*row)->B;
    section.Tw = (*row)->Tw;
    section.Tf = (*row)->Tf;
    section.R = (*row)->R;
    return true;
}

// Ring models of types 1 to 4, columns by position.
void ReadOldRings(const std::string& folder, List1<RingRecord>& rings)
{
    const Dao::Database db = OpenIn(folder, kDataDb);
    Dao::Recordset rs = db.OpenRecordset("SELECT * FROM \"WK\"");
    rs.MoveLast();  // an empty table fails here
    const int32_t n = rs.RecordCount();
    rings.Resize(n);
    rs.MoveFirst();
    for (int32_t i = 1; i <= n; ++i) {
        RingRecord& r = rings[i];
        r.Mark = StrictStr(rs.Field(1));
        r.RingType = TypeOfOldModel(r.Mark);
        r.TwMax = zQJComProc::SafeCDbl(rs.Field(2));
        r.HoleDia = zQJComProc::SafeCDbl(rs.Field(4));
        r.Bs = zQJComProc::SafeCDbl(rs.Field(6));
        r.Bsf = zQJComProc::SafeCDbl(rs.Field(7));
        r.Col8 = zQJComProc::SafeCDbl(rs.Field(8));
        r.D1 = zQJComProc::SafeCDbl(rs.Field(9));
        r.D2 = zQJComProc::SafeCDbl(rs.Field(10));
        r.D3 = zQJComProc::SafeCDbl(rs.Field(11));
        r.Weight = zQJComProc::SafeCDbl(rs.Field(12));
        r.PilotHole = zQJComProc::SafeCDbl(rs.Field(14));
        rs.MoveNext();
    }
}

// Ring models of types 5 to 7, columns by name, after those already read.
void ReadNewRings(const Dao::Database& db, List1<RingRecord>& rings, bool& special)
{
    Dao::Recordset rs = db.OpenRecordset("SELECT * FROM \"WK\"");
    rs.MoveLast();
    const int32_t n1 = rings.Count();
    const int32_t n2 = rs.RecordCount();
    rings.Resize(n1 + n2);
    rs.MoveFirst();
    for (int32_t i = 1; i <= n2; ++i) {
        RingRecord& r = rings[n1 + i];
        r.Mark = StrictStr(rs.Field("WK型式"));
        r.RingType = TypeOfNewModel(r.Mark, special);
        r.TwMax = zQJComProc::SafeCDbl(rs.Field("tw範囲(MAX)"));
        r.HoleDia = zQJComProc::SafeCDbl(rs.Field("ｄ"));
        r.Bs = zQJComProc::SafeCDbl(rs.Field("bs"));
        r.Bsf = zQJComProc::SafeCDbl(rs.Field("T"));
        r.D1 = zQJComProc::SafeCDbl(rs.Field("d1"));
        r.D2 = zQJComProc::SafeCDbl(rs.Field("d2"));
        r.D3 = zQJComProc::SafeCDbl(rs.Field("d3"));
        r.Weight = zQJComProc::SafeCDbl(rs.Field("weight"));
        r.PilotHole = zQJComProc::SafeCDbl(rs.Field("下孔径"));
        r.D4 = zQJComProc::SafeCDbl(rs.Field("d4"));
        r.A = zQJComProc::SafeCDbl(rs.Field("a"));
        r.TR = zQJComProc::SafeCDbl(rs.Field("tR"));
        r.TwMin = zQJComProc::SafeCDbl(rs.Field("tw範囲(MIN)"));
        rs.MoveNext();
    }
}

// The rolled-section tables are read only later, beam by beam: a file that
// lacks one, its rows or its columns is reported now, as a damaged file is,
// rather than answering no section for every rolled size.
void CheckRolledTables(const Dao::Database& db)
{
    for (const char* table : {"ロールH内法", "ロールH外法"}) {
        Dao::Recordset rs = db.OpenRecordset(std::string("SELECT * FROM \"") + table + "\"");
        rs.MoveLast();  // an empty table fails here
        rs.Field("サイズ");
        rs.Field(6);  // the last dimension the look-up reads
    }
}

} // namespace

UseTypeRead ReadUseTypeTable(const std::string& folder)
{
    UseTypeRead read;
    for (std::size_t i = 0; i < read.useType.size(); ++i) read.useType[i] = i < 9 ? 0 : 1;
    try {
        Dao::Database db = OpenIn(folder, kDataWkrDb);
        Dao::Recordset rs = db.OpenRecordset("SELECT * FROM \"使用タイプ\"");
        rs.MoveLast();
        const int32_t n = rs.RecordCount();
        rs.MoveFirst();
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t d = StrictLng(rs.Field("d"));
            const int32_t type = StrictLng(rs.Field("type"));
            if (type < 1 || type > 256) throw Dao::Error(Dao::Error::TypeMismatch, "ring family out of range");
            const int at = UseType::IndexOf(static_cast<double>(d));
            if (at >= 0) read.useType[static_cast<std::size_t>(at)] = static_cast<uint8_t>(type - 1);
            rs.MoveNext();
        }
        Dao::Recordset ver = db.OpenRecordset("SELECT * FROM \"バージョン\"");
        ver.MoveFirst();
        read.dbVersion = StrictLng(ver.Field("Ver"));
    } catch (const std::exception&) {
        read.failed = true;
    }
    return read;
}

void ApplyUseTypeTable(const UseTypeRead& read)
{
    State& app = App();
    app.gbytUseType = read.useType;
    if (read.dbVersion) app.glngDBVersion = *read.dbVersion;
    if (read.failed) MsgError(ReadFailure(kDataWkrDb));
}

void LoadUseTypeTable() { ApplyUseTypeTable(ReadUseTypeTable(AppFolder::ReadOnlyDir())); }

RingCatalogRead ReadRingCatalog(const std::string& folder)
{
    RingCatalogRead read;
    const char* reading = kDataDb;
    try {
        ReadOldRings(folder, read.rings);
        const std::string newPath = zQJFile::AddFolderYen(folder) + kDataNewDb;
        if (!zQJFile::ChkFileExists(newPath)) {
            read.newMissing = true;
        } else {
            reading = kDataNewDb;
            const Dao::Database db = Dao::Database::OpenReadOnly(newPath, kDbPassword);
            ReadNewRings(db, read.rings, read.specialRing);
            CheckRolledTables(db);
        }
    } catch (const std::exception&) {
        read.failedFile = reading;
        read.rings = {};
    }
    return read;
}

int16_t ApplyRingCatalog(RingCatalogRead& read)
{
    State& app = App();
    if (read.specialRing) app.gblnSpecialRing = true;
    if (read.newMissing) MsgError("新ウェルコル用のデータベース（DATA_new.mdb）が見つかりません。");
    if (read.failedFile == nullptr) {
        try {
            app.gobjWelkor.SetAllData(read.rings.Count(), read.rings);
            return 0;
        } catch (const std::exception&) {
            read.failedFile = read.newMissing ? kDataDb : kDataNewDb;  // the last file read
        }
    }
    MsgError(ReadFailure(read.failedFile));
    return -1;
}

int16_t LoadRingCatalog()
{
    RingCatalogRead read = ReadRingCatalog(AppFolder::ReadOnlyDir());
    return ApplyRingCatalog(read);
}

std::vector<std::string> FillRollHSizeCombo(int32_t series)
{
    const char* table = series == 1 ? "ロールH内法" : series == 2 ? "ロールH外法" : nullptr;
    std::vector<std::string> names;
    if (table == nullptr) return names;  // built-up sizes are typed, not chosen
    Dao::Database db = Dao::Database::OpenReadOnly(App().gstrDataNewPath, kDbPassword);
    const std::string t = std::string("\"") + table + "\"";
    Dao::Recordset rs = db.OpenRecordset("SELECT " + t + ".\"サイズ\" FROM " + t + " ORDER BY " + t + ".\"A\"," + t +
                                         ".\"B\"," + t + ".\"t1\"," + t + ".\"t2\"");
    for (; !rs.Eof(); rs.MoveNext()) names.push_back(StrictStr(rs.Field(0)));
    return names;
}

bool GetRollHInner(const std::string& size, SectionData& section) { return GetRollH("ロールH内法", size, section); }
bool GetRollHOuter(const std::string& size, SectionData& section) { return GetRollH("ロールH外法", size, section); }

} // namespace modMain
