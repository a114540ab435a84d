#pragma once
// The ring catalogue: every ring model the system can choose, in catalogue
// order (the models of the first database, then those of the second). Filled
// once at start-up, read-only afterwards; every look-up is a linear scan and
// answers copies.
#include <cstdint>
#include <string>

#include "common/List1.h"
#include "data/RingRecord.h"

class clsWelkor {
public:
    // Master files "RedIZAVU.mst" (types up to 4) and "RedIZAVU2.mst" (5 and
    // above) in the folder vstrPath (the folder text is put directly in front
    // of the file name). Errors of reading or writing pass as FileFault.
    int16_t ReadData(const std::string& vstrPath);
    int16_t WriteData(const std::string& vstrPath) const;

    int32_t GetAllData(List1<RingRecord>& records) const;
    void SetAllData(int32_t count, const List1<RingRecord>& records);
    // Distinct hole diameters, ascending (exact equality).
    int32_t Get_SizeList(List1<double>& rdblData) const;
    // Index of the first ring with exactly this mark (case counts), 0 if none.
    int32_t GetDataByMark(const std::string& mark, RingRecord& ring) const;
    int32_t Get_MarkBySize(double vdblRad, List1<std::string>& rstrMark, List1<uint8_t>& rbytType) const;

    int32_t Count() const { return rings_.Count(); }

private:
    static void ReadMasterFile(const std::string& fileName, List1<RingRecord>& records, const std::string& folder,
                               int valueCount);
    static void WriteMasterFile(const std::string& fileName, const std::string& title, const std::string& version,
                                const List1<RingRecord>& records, const std::string& folder, int valueCount);

    List1<RingRecord> rings_;
};
