// Re-selecting the ring of every opening of the floor shown, in the list's
// order straight on the store, under a progress meter centred on the window
// that asked; each beam's rows are written once, as the run stores it, and
// the last opening ends current and shown.
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "app/list/BeamList.h"
#include "app/pages/OpeningPage.h"
#include "calc/modDummy.h"
#include "check/FloorReselect.h"
#include "common/NumText.h"
#include "common/Services.h"
#include "common/zQJComProc.h"
#include "controls/zQJMeter.h"
#include "data/modMain.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

// The busy cursor for the run, restored on every way out.
class BusyCursor {
public:
    explicit BusyCursor(Services* services) : services_(services)
    {
        if (services_) services_->SetBusy(true);
    }
    ~BusyCursor()
    {
        if (services_) services_->SetBusy(false);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Services* services_;
};

// The centre of the window in twips of the screen, rounded to whole twips.
void CentreOf(const QWidget& w, int32_t& x, int32_t& y)
{
    if (const auto* form = dynamic_cast<const FormBase*>(&w)) {
        x = static_cast<int32_t>(std::lround(form->Left() + form->Width() * 0.5));
        y = static_cast<int32_t>(std::lround(form->Top() + form->Height() * 0.5));
        return;
    }
    const QRect r = w.frameGeometry();
    x = static_cast<int32_t>(std::lround((r.left() + r.width() * 0.5) * Twips::PerPixelX(&w)));
    y = static_cast<int32_t>(std::lround((r.top() + r.height() * 0.5) * Twips::PerPixelY(&w)));
}

// The window left unpainted until the run ends, and painted then once with
// its outcome: the meter's first drawing waits for the window system, which
// would otherwise paint the whole window first with what the run is about
// to change. Windows of its own (the meter) paint as before.
class HeldPaint {
public:
    explicit HeldPaint(QWidget& w) : w_(w), held_(w.updatesEnabled())
    {
        if (held_) w_.setUpdatesEnabled(false);
    }
    ~HeldPaint()
    {
        if (held_) w_.setUpdatesEnabled(true);
    }
    HeldPaint(const HeldPaint&) = delete;
    HeldPaint& operator=(const HeldPaint&) = delete;

private:
    QWidget& w_;
    bool held_;
};

// The meter is unloaded on every way out.
struct MeterOnScreen {
    zQJMeter& meter;
    ~MeterOnScreen() { meter.Unload(); }
};

// The list row of the floor's row, from the list's own map of ids; 0 when
// the list does not show it.
int32_t ListRow(const frmMain& w, const FloorReselect::Row& row)
{
    return row.slvId != 0 ? w.FindSleeveRow(row.slvId) : w.FindGirderRow(row.girId);
}

// The grid left unpainted while its rows are written, and brought up to
// date once: each written row would otherwise lay out the whole list again.
class QuietGrid {
public:
    explicit QuietGrid(VSFlexGrid& grid) : grid_(grid), redraw_(grid.Redraw()) { grid_.SetRedraw(0); }
    ~QuietGrid() { grid_.SetRedraw(redraw_); }
    QuietGrid(const QuietGrid&) = delete;
    QuietGrid& operator=(const QuietGrid&) = delete;

private:
    VSFlexGrid& grid_;
    int32_t redraw_;
};

// The beam's rows written by the list from the record, where it shows them.
void RewriteBeamRows(frmMain& w, const GirderRecord& girder)
{
    if (ListRow(w, {girder.GirID, 0}) >= 1) w.GirList->Rewrite(girder, w.CalcMode);
}

// Each beam's rows the run has not shown yet written once by the list, from
// the store as the run left it, its sections resolved as the check had them
// (a floor's beams share a few sizes: looked up once for each).
void RewriteFloorRows(frmMain& w, const std::vector<FloorReselect::Row>& rows,
                      const std::unordered_set<int32_t>& shown)
{
    const clsWELKORData& store = w.Editor.Project();
    FloorReselect::Sections sections;
    for (const FloorReselect::Row& r : rows) {
        GirderRecord girder;
        if (r.slvId != 0 || shown.count(r.girId) != 0 || store.GetGirder(r.girId, girder, 0) == 0) continue;
        sections.Resolve(girder);
        RewriteBeamRows(w, girder);
    }
}

// The list's row made current by code (no entry checks), which loads and
// shows its opening; a row already current is loaded and shown all the same.
void MakeCurrent(frmMain& w, int32_t row)
{
    VSFlexGrid& list = *w.grdGirList;
    FlagScope selecting(w.RowSelecting, true);
    if (list.Row() != row) {
        list.SetRow(row);
        return;
    }
    bool cancel = false;
    w.grdGirList_BeforeRowColChange(row, list.Col(), row, list.Col(), cancel);
}

} // namespace

void frmMain::WelkorRun(QWidget* vobjFrom)
{
    if (CalcMode == 2) {
        modMain::MsgError("一括再引当ては「耐力図による検討」のときのみ行えます。");
        return;
    }
    Services* services = modMain::App().services;
    BusyCursor busy(services);
    const HeldPaint held(*this);

    QWidget* owner = vobjFrom ? vobjFrom : this;
    zQJMeter meter(owner);
    meter.prpCancelHide(true);
    meter.prpFormPosition(1);
    int32_t cx = 0, cy = 0;
    CentreOf(*owner, cx, cy);
    meter.prpFormCenterX(cx);
    meter.prpFormCenterY(cy);
    meter.SetCaption("一括再引当て");
    VSFlexGrid& list = *grdGirList;
    meter.prpMeterMax(list.Rows());
    meter.Show(0, owner);
    MeterOnScreen shown{meter};

    const int32_t n = list.Rows();
    const auto report = [&](int32_t i) {
        if (i < 1 || i > n - 1) return;
        const double p = zQJComProc::RoundCur(i * 100.0 / list.Rows(), 0, 0);
        meter.MeterDisp(NumText::FromDouble(p) + "%", i, "Non", -1);
    };
    report(1);
    // The list's first data row is 2: row i + 2 shows the floor's row i.
    const auto step = [&](std::size_t i, const FloorReselect::Row&) { report(static_cast<int32_t>(i) + 2); };
    const modDummy::EvaluationPass evaluating;
    // Every opening but the last goes straight through the store; the last
    // one is made current through the list and re-selected there, so that
    // it ends shown with its own check on the panel.
    std::string shownRing = Opening().ShownRing();
    std::vector<FloorReselect::Row> rows;
    {
        // Each beam's rows written as soon as the run has stored the beam,
        // while later beams are still being checked.
        const QuietGrid quiet(list);
        std::unordered_set<int32_t> rewritten;
        const auto stored = [&](const GirderRecord& girder) {
            RewriteBeamRows(*this, girder);
            rewritten.insert(girder.GirID);
        };
        rows = Session.ReselectFloor(shownRing, step, stored);
        RewriteFloorRows(*this, rows, rewritten);
    }
    const std::size_t last = EditorCheck::LastOpening(rows);
    if (last < rows.size()) {
        step(last, rows[last]);
        const int32_t row = ListRow(*this, rows[last]);
        if (row >= 2) {
            Opening().ShowRingText(shownRing);
            MakeCurrent(*this, row);
            Session.Check(true, false, true);
            GirList->Rewrite(Editor.Girder(), CalcMode);
        }
        for (std::size_t i = last + 1; i < rows.size(); ++i) step(i, rows[i]);
    }
    meter.MeterDisp("100%", n, "Non", -1);
    if (services) services->Sleep(100);
}
