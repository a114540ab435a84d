// The batch re-selection of a floor as the editor runs it: every opening
// but the last re-selected on the store, the last handed to the window as
// the current opening.
#include <span>
#include <stdexcept>

#include "EditorCheck.h"
#include "ProjectEditor.h"
#include "data/clsWELKORData.h"

std::size_t EditorCheck::LastOpening(const std::vector<FloorReselect::Row>& rows)
{
    for (std::size_t i = rows.size(); i > 0; --i)
        if (rows[i - 1].slvId != 0) return i - 1;
    return rows.size();
}

std::vector<FloorReselect::Row> EditorCheck::ReselectFloor(int32_t floorId, std::string& shown,
                                                           const FloorReselect::Step& step,
                                                           const FloorReselect::Stored& stored)
{
    clsWELKORData& store = e_.Store();
    std::vector<FloorReselect::Row> rows = FloorReselect::RowsOf(store, floorId);
    const std::size_t last = LastOpening(rows);
    if (!e_.rings_) throw std::logic_error("the editor has no ring catalogue");
    FloorReselect::Pass pass{store, *e_.rings_, e_.engine_, shown};
    const std::span<const FloorReselect::Row> all(rows);
    FloorReselect::Run(pass, all.first(last < rows.size() ? last : rows.size()), step, stored);
    shown = pass.shown;
    // The ring list shows only the text the last check left.
    e_.marks_.clear();
    if (!shown.empty()) e_.marks_.push_back(shown);
    e_.entry_ = shown.empty() ? -1 : 0;
    // The run hands its list on to the last opening, which the window
    // shows and re-selects as the run did each one before it.
    if (last < rows.size()) {
        e_.SelectOpening(rows[last].slvId);
        e_.listedFor_ = rows[last].slvId;
    } else {
        e_.listedFor_.reset();
    }
    return rows;
}
