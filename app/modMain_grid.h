#pragma once
// The beam list: all beams of one floor, one row each, and in the
// strength-diagram study one indented row per opening under its beam.
// A beam row holds the beam's id in column 2, an opening row the opening's
// id in column 19 (the print dialog reads them back; the main window keeps
// its own map, app/list/BeamList.h); rows 0 and 1 are captions.
#include <cstdint>
#include <functional>

struct GirderRecord;
class VSFlexGrid;

namespace modMain {

inline constexpr int32_t kGirListCols = 33;
inline constexpr int32_t kRowWhite = 0xFFFFFF;
inline constexpr int32_t kRowGreen = 0xC0FFC0;

// Empties the list and fills it with the beams of the floor, in the store's
// order; then makes the remembered row current again (or the last row).
void FillGirderGrid(VSFlexGrid& grid, int32_t floorId, bool numbered, int32_t calcMode);

// Told of each row as it is filled: the beam's id, and the opening's id on
// an opening row (0 on the beam's own row).
using RowFilled = std::function<void(int32_t row, int32_t girId, int32_t slvId)>;

// FillGirderGrid, telling filled of every row before the remembered row is
// made current again.
void FillGirderList(VSFlexGrid& grid, int32_t floorId, bool numbered, int32_t calcMode, const RowFilled& filled);

// Widens column 0 (never narrows it) to the largest number the project's
// lists show: its most beams on one floor and most openings on one beam.
void FitNumberColumn(VSFlexGrid& grid);

// Writes the beam's row and its opening rows. append: row is the beam's new
// row and the opening rows are appended; otherwise the beam's row is looked
// for from row upwards and its rows are overwritten in place. number > 0
// writes column 0; colour > 0 paints columns 1 to 32.
void FillGirderRow(VSFlexGrid& grid, int32_t row, const GirderRecord& girder, bool append, int32_t number,
                   bool numbered, int32_t colour, int32_t calcMode);

// The colour of the band of the beam numbered number and its openings.
int32_t BandColour(int32_t number);

// Writes the rows of the beam numbered number at beamRow, the beam's row
// and in study mode 1 its openings' below it, numbers and band included;
// the rows must be there. Tells filled of each.
void WriteGirderRows(VSFlexGrid& grid, int32_t beamRow, const GirderRecord& girder, int32_t number, int32_t calcMode,
                     const RowFilled& filled);

// The running numbers and colour bands of the rows from fromRow on, as
// their beams' places give them; only cells that differ are written.
void RenumberBeams(VSFlexGrid& grid, int32_t fromRow);

// Rewrites the rows of the beam standing at beamRow in place (nothing when
// the row is outside the list), telling filled of each; its openings may
// come in another order since Lh moved.
void RewriteGirderRows(VSFlexGrid& grid, int32_t beamRow, const GirderRecord& girder, int32_t calcMode,
                       const RowFilled& filled);

} // namespace modMain
