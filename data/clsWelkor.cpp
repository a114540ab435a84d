#include "clsWelkor.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/NumText.h"
#include "common/Fault.h"
#include "common/TextFile.h"
#include "data/DataFileIO.h"
#include "data/RingFamily.h"
#include "common/zQJComProc.h"

namespace {

constexpr const char* kSeparator = "-+-";
constexpr const char* kFile1 = "RedIZAVU.mst";
constexpr const char* kFile2 = "RedIZAVU2.mst";

// The record's Doubles in master-file order (values 1 to 18).
std::array<double*, 18> Values(RingRecord& r)
{
    return {&r.TwMax, &r.HoleDia, &r.Bs,     &r.Bsf,  &r.Col8,    &r.D1,      &r.D2,      &r.D3,      &r.Weight,
            &r.PilotHole, &r.D4,  &r.A,      &r.TR,   &r.TwMin,   &r.Spare[0], &r.Spare[1], &r.Spare[2], &r.Spare[3]};
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

} // namespace

void clsWelkor::ReadMasterFile(const std::string& fileName, List1<RingRecord>& records, const std::string& folder,
                               int valueCount)
{
    records.Clear();
    const std::string path = folder + fileName;
    if (!FileExists(path)) return;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw FileFault(FileFault::FileNotFound, "File not found: " + path);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    DataFileReader in(bytes);
    in.SkipLine();  // title
    in.SkipLine();  // version
    int32_t n = 0;
    in.Input(n);
    // A count the file cannot hold is a damaged file, not an allocation.
    if (n < 0 || n > in.MaxEntries()) throw DataFileEnd();
    records.Resize(n);
    for (int32_t i = 1; i <= n; ++i) {
        RingRecord r;
        r.Mark = in.LineInput();
        in.Input(r.RingType);
        auto values = Values(r);
        for (int k = 0; k < valueCount; ++k) in.Input(*values[static_cast<size_t>(k)]);
        while (!in.Eof() && in.LineInput() != kSeparator) {
        }
        records[i] = r;
    }
    while (!in.Eof() && in.LineInput() != kSeparator) {
    }
}

void clsWelkor::WriteMasterFile(const std::string& fileName, const std::string& title, const std::string& version,
                                const List1<RingRecord>& records, const std::string& folder, int valueCount)
{
    TextFileWriter out(folder + fileName);
    out.PrintLine(title);
    out.PrintLine(version);
    out.PrintLine(std::to_string(records.Count()));
    for (RingRecord r : records) {
        out.PrintLine(r.Mark);
        std::string line = std::to_string(r.RingType);
        auto values = Values(r);
        for (int k = 0; k < valueCount; ++k) line += "," + NumText::FromDouble(*values[static_cast<size_t>(k)]);
        out.PrintLine(line);
        out.PrintLine(kSeparator);
    }
    out.PrintLine(kSeparator);
    out.Close();
}

int16_t clsWelkor::ReadData(const std::string& vstrPath)
{
    List1<RingRecord> first, second;
    ReadMasterFile(kFile1, first, vstrPath, 10);
    ReadMasterFile(kFile2, second, vstrPath, 18);
    rings_ = first;
    for (const RingRecord& r : second) rings_.Add(r);
    return 0;
}

int16_t clsWelkor::WriteData(const std::string& vstrPath) const
{
    List1<RingRecord> first, second;
    for (const RingRecord& r : rings_) (RingFamily::MasterFileOf(r.RingType) == 1 ? first : second).Add(r);
    WriteMasterFile(kFile1, "RSVHH一覧表", "1.01", first, vstrPath, 10);
    WriteMasterFile(kFile2, "RSVHH一覧表", "1.01", second, vstrPath, 18);
    return 0;
}

int32_t clsWelkor::GetAllData(List1<RingRecord>& records) const
{
    records = rings_;
    return rings_.Count();
}

void clsWelkor::SetAllData(int32_t count, const List1<RingRecord>& records)
{
    rings_.Clear();
    for (int32_t i = 1; i <= count && i <= records.Count(); ++i) rings_.Add(records[i]);
}

int32_t clsWelkor::Get_SizeList(List1<double>& rdblData) const
{
    rdblData.Clear();
    for (const RingRecord& r : rings_) rdblData.Add(r.HoleDia);
    zQJComProc::SortUniqueDbl(rdblData, 0.0);
    return rdblData.Count();
}

int32_t clsWelkor::GetDataByMark(const std::string& mark, RingRecord& ring) const
{
    ring = RingRecord{};
    for (int32_t i = 1; i <= rings_.Count(); ++i) {
        if (rings_[i].Mark == mark) {
            ring = rings_[i];
            return i;
        }
    }
    return 0;
}

int32_t clsWelkor::Get_MarkBySize(double vdblRad, List1<std::string>& rstrMark, List1<uint8_t>& rbytType) const
{
    rstrMark.Clear();
    rbytType.Clear();
    for (const RingRecord& r : rings_) {
        if (r.HoleDia == vdblRad) {
            rstrMark.Add(r.Mark);
            rbytType.Add(r.RingType);
        }
    }
    return rstrMark.Count();
}
