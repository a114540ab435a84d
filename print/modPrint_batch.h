#pragma once
// The study report 検討書 (report kind 4): a cover page, the study overview
// page and the reports of the study mode, one document whose page numbers
// run on from part to part. The parts are reached through the kit's table
// of reports with the batch flag; each draws into the page opened for it,
// breaks its own further pages and leaves its last page open.
//
// Study mode 1: cover, quantity table, overview, selection table
// (landscape, every opening), strength sheets of S大梁, S小梁, SRC大梁 and
// SRC小梁. Study mode 2: cover, overview, range table. Any other mode:
// cover and overview. A part that fails is left out; the document is
// always ended and no message is shown.

#include <array>
#include <cstdint>

#include "common/List1.h"
#include "print/kit/ReportRequest.h"

class VSPrinter;
class clsWELKORData;
struct FloorRecord;
struct PrintSettings;

namespace modPrint {

// The cover's banner picture: drawn at (1000, 2600) in 9760 × 1150 twips.
inline constexpr const char* kCoverPicture = "pic表紙";
inline constexpr const char* kCoverTitle = " ウェルコルⅡ工法 ";

// The beams of the strength sheets, by group, each in the order of the
// selection: S大梁, S小梁, SRC大梁, SRC小梁. Kouzou 2 is SRC, any other S;
// the kind's side is its BeamKind::KindInfo::Batch (a 片持梁 with the 大梁).
// A beam that is not found is in no group.
enum BatchGroup : int32_t { kBatchS大梁 = 0, kBatchS小梁, kBatchSRC大梁, kBatchSRC小梁 };
using BatchGroups = std::array<List1<int32_t>, 4>;
BatchGroups SortIntoBatchGroups(const clsWELKORData& store, int32_t count, const List1<int32_t>& ids);

// The cover on the open page of printer: the banner, and a borderless
// table of the title, the project name and the date, below twenty empty
// paragraphs. It never leaves the page.
void PrintBatchCover(VSPrinter& printer, const FloorRecord& project);

// Always a document of its own; the request's study mode chooses the parts.
void PrintBatch(const ReportRequest& request);

}  // namespace modPrint
