// Re-selecting the ring of every opening of the floor shown, row by row of
// the list, under a progress meter centred on the window that asked.
#include <cmath>

#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "calc/modDummy.h"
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

// The meter is unloaded on every way out.
struct MeterOnScreen {
    zQJMeter& meter;
    ~MeterOnScreen() { meter.Unload(); }
};

} // namespace

void frmMain::WelkorRun(QWidget* vobjFrom)
{
    if (CalcMode == 2) {
        modMain::MsgError("一括再引当ては「耐力図による検討」のときのみ行えます。");
        return;
    }
    Services* services = modMain::App().services;
    BusyCursor busy(services);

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
    const modDummy::EvaluationPass pass;
    for (int32_t i = 1; i <= n - 1; ++i) {
        const double p = zQJComProc::RoundCur(i * 100.0 / list.Rows(), 0, 0);
        meter.MeterDisp(NumText::FromDouble(p) + "%", i, "Non", -1);
        if (list.RowOutlineLevel(i) != 1) continue;
        // Moved as code moves rows: the entry checks would stop at the first
        // beam without a length and check the same opening again and again.
        {
            FlagScope selecting(RowSelecting, true);
            list.SetRow(i);
        }
        JudgeSleeve(true, false, true);
        RewriteGirderRows(list.Row());
    }
    meter.MeterDisp("100%", n, "Non", -1);
    if (services) services->Sleep(100);
}
