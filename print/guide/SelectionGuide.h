#pragma once
// The selection guide (選定要領) of one opening and the ring checked at
// it: a portrait document of its own with the design data (設計仕様), the
// fit checks with figures 1 to 3 and the strength check, four pages for a
// girder and two for a small beam or a cantilever. No header, footer or
// page number; warnings are always red.
#include <cstdint>

#include "GuideKit.h"

class VSPrinter;
class clsWELKORData;
struct CalcResult;
struct FloorRecord;
struct GirderRecord;
struct SleeveRecord;

namespace modPrint {

// Composes the guide on the printer and ends the document. The store
// gives the opening's label; the floor is the project header bearing the
// beam's floor name. Every value printed comes from a rounded copy of the
// result. False when a step failed (an engine error, a picture the store
// lacks, a fault of the arithmetic): the document is then ended as far as
// it was composed. draw places the pictures (DrawFormulaPicture when
// empty).
bool PrintSelectionGuide(const clsWELKORData& store, VSPrinter& printer, const FloorRecord& floor,
                         const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result,
                         const GuideKit::PictureDraw& draw = {});

// Section 3 from page 2 on, on the kit's printer with the kit's ring
// family, for a girder (three pages) and for a small beam or cantilever
// (one page). Failures pass to the caller.
void PrintGuideStrengthGirder(const CalcResult& result);
void PrintGuideStrengthLongOnly(const CalcResult& result);

// The ring family of a ring type, as the engine checks it: 1 for types 1
// to 4, 2 for 5 to 7, 0 for any other.
uint8_t GuideRingFamily(uint8_t ringType);

// The message of a guide that could not be composed.
inline constexpr const char* kGuideFailed = "選定要領を作成できませんでした。";

}  // namespace modPrint
