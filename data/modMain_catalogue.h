#pragma once
// The catalogue databases of the application folder and what is made of
// them: ring families and database version, the ring catalogue, rolled H
// sections; section resolution of a beam and the minimum hole pitch.
//
// Each look-up opens its file read-only with the password and closes it
// again; only the rolled sections are kept once read (`RolledSectionCache`,
// for the file as it stands on disk). The loaders report failures to the user and
// carry on; the rolled-section procedures throw Dao::Error (a missing file or
// table, a null value) to their caller, who must catch it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/List1.h"
#include "data/GirderRecord.h"
#include "data/RingRecord.h"
#include "data/SectionData.h"
#include "platform/db/Dao.h"

namespace modMain {

inline constexpr const char* kDbPassword = "w7351";
inline constexpr const char* kDataDb = "DATA.mdb";         // ring types 1 to 4
inline constexpr const char* kDataNewDb = "DATA_new.mdb";  // ring types 5 to 7, rolled H
inline constexpr const char* kDataWkrDb = "DataWKR.mdb";   // ring families, version

// Sets gbytUseType (defaults first: 0 up to 400 mm, 1 from 450 mm) and
// glngDBVersion from "DataWKR.mdb" in the application folder.
void LoadUseTypeTable();
// Fills gobjWelkor from "DATA.mdb" and "DATA_new.mdb"; 0 after success (also
// when "DATA_new.mdb" is missing), -1 after a failure (catalogue untouched).
// A "DATA_new.mdb" without both rolled-section tables, or with one of them
// empty, is a failure too: the section look-ups could find nothing.
int16_t LoadRingCatalog();

// The two loaders in two steps: reading a folder's files touches neither
// the State nor the user, so a worker thread may do it while the first
// windows are made; applying it (main thread) sets the State and reports
// the failures exactly as the loaders do. Load* = Apply*(Read*(folder of
// the application)).
struct UseTypeRead {
    std::array<uint8_t, 13> useType{};  // the defaults, then the rows read before any failure
    std::optional<int32_t> dbVersion;
    bool failed = false;
};
UseTypeRead ReadUseTypeTable(const std::string& folder);
void ApplyUseTypeTable(const UseTypeRead& read);

struct RingCatalogRead {
    List1<RingRecord> rings;
    bool specialRing = false;         // a type 7 model was met, even in a read that failed later
    bool newMissing = false;          // "DATA_new.mdb" is not there
    const char* failedFile = nullptr; // the file whose read failed
};
RingCatalogRead ReadRingCatalog(const std::string& folder);
// 0 or -1, as LoadRingCatalog.
int16_t ApplyRingCatalog(RingCatalogRead& read);
// The size names of series 1 (rolled, inner dimensions) or 2 (outer), in the
// order of depth, width, web and flange thickness; empty for any other
// series. The caller fills its size list with them.
std::vector<std::string> FillRollHSizeCombo(int32_t series);
// The rolled section of that size name into D, B, Tw, Tf and R; false, and
// the section unchanged, when the size is not listed.
bool GetRollHInner(const std::string& size, SectionData& section);
bool GetRollHOuter(const std::string& size, SectionData& section);

// Sec from Series, Size and Zai, then SecLF by ResolveEndSection. True when
// both sections got their dimensions: false when a rolled size is not in its
// table (that section keeps the dimensions it had, 0 in a new beam) or the
// series is none of 1 to 3. Grade and shape are set either way.
bool ResolveGirderSection(GirderRecord& girder);
// SecLF from SeriesLF, SizeLF and ZaiLF; true as above.
bool ResolveEndSection(GirderRecord& girder);
// "H*B*tw*tf" into dims[1] to dims[4]; missing pieces 0, further ones ignored.
void ParseDims4(const std::string& size, List1<double>& dims);
// Minimum pitch of two neighbouring openings with these rings (structure
// 2 = SRC takes the SRC factor), as text with at most 3 decimals; "" when
// a mark is not in the catalogue.
std::string GetMinHolePitch(const std::string& mark1, const std::string& mark2, int32_t kouzou);

} // namespace modMain
