#pragma once
// The state one beam's pages of the range table share, and the blocks that
// draw a page from it, top to bottom. Rows of the page are layout lines at
// the kit's LinePitch (modPrint::LineY).
#include <cstdint>
#include <string>

#include "calc/ZoneTable.h"
#include "common/List1.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"

class VSPrinter;
class clsWELKORData;
struct PrintSettings;

namespace modPrint {

inline constexpr const char* kRangeTitle = "ウェルコルⅡ工法 設置可否範囲表";

// A text with its top left at (x, y): the blocks' common step.
void RangeTextAt(VSPrinter& vs, int32_t x, int32_t y, const std::string& text);

// The left edge of the beam data block and of every note.
inline constexpr int32_t lngBX1 = 1100;

struct RangePage {
    RangePage(const clsWELKORData& store, VSPrinter& vs, const PrintSettings& settings)
        : Store(store), Vs(vs), Settings(settings)
    {
    }
    const clsWELKORData& Store;
    VSPrinter& Vs;
    const PrintSettings& Settings;

    FloorRecord udtProject;
    GirderRecord udtGirder;
    FloorRecord udtFloor;
    List1<double> dblDiams;
    int32_t lngDiamCount = 0;
    ZoneTable udtRows;
    uint8_t bytWebRank = 0;
    uint8_t bytWebRankEnd = 0;
    bool blnFamily0 = false;
    bool blnFamily1 = false;
    uint8_t bytFamilyPage = 0;
    int32_t lngStartIdx = 1;
    bool blnOverflow = false;
    bool blnNotApplicable = false;
    int32_t lngBeam = 0;

    // Set by the blocks of a page.
    int32_t lngRow = 0;       // line of the block being drawn
    int32_t lngWebRow = 0;    // line of the web width-thickness line
    int32_t lngEndSizeRow = 0;  // line of the end member's size, 0 when none
    std::string strHoleRatio;
    int32_t lngTblRow = 18;   // last table line used
    bool blnJointCol = false;
    int32_t lngColLeft = 1100, lngColJoint = 1100, lngColJLh = 2100, lngColJE = 3100, lngColCLh = 4100,
            lngColCE = 5100, lngColSLh = 6100, lngColSE = 7100, lngColMLh = 8100, lngColME = 9100,
            lngColRight = 10100;

    // The beam leaves the diameter out (whole items of HoleExclude); its
    // ring family, 0 (J, C, S, M) or 1 (A, B).
    bool Excluded(double dia) const;
    uint8_t FamilyOf(double dia) const;
};

// The blocks of one page, in the order they are drawn.
void PrintRangeBeamData(RangePage& page);
void PrintRangeConditions(RangePage& page);
void PrintRangeHead(RangePage& page);
void PrintRangeWebLine(RangePage& page);
void PrintRangeRows(RangePage& page);
void PrintRangeNotes(RangePage& page);

// A symbol letter (8 pt) or subscript (5 pt) at a point; the size stays.
void PrintText8At(int32_t x, int32_t y, const std::string& text);
void PrintText5At(int32_t x, int32_t y, const std::string& text);

// &HBBGGRR of an RGB colour.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; }

}  // namespace modPrint
