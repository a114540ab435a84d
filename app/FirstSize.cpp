#include "FirstSize.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "frmMain.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"
#include "platform/zQJGetSys.h"

namespace FirstSize {
namespace {

// What the layout leaves around the list and the pages (frmMain::Form_Resize).
constexpr double kAroundWidth = 60 + 180 + 180;
constexpr double kAroundHeight = 570 + 820 + 185;
constexpr double kListScrollBar = 330;  // the list's vertical bar and border

double TwipsX(int pixels, const QWidget& w) { return Twips::FromPixels(pixels, w.logicalDpiX()); }
double TwipsY(int pixels, const QWidget& w) { return Twips::FromPixels(pixels, w.logicalDpiY()); }

double ShownColumnsWidth(const VSFlexGrid& g)
{
    double width = 0;
    for (int32_t c = 0; c < g.Cols(); ++c)
        if (!g.ColHidden(c)) width += g.ColWidth(c);
    return width;
}

int WidestToolBar(const frmMain& w)
{
    int widest = 0;
    for (const char* bar : {"tbrStandard", "tbrProject"})
        if (const QToolBar* t = w.tbrMain->ToolBar(bar)) widest = std::max(widest, t->sizeHint().width());
    return widest;
}

// A control inside another one (a list's box, a scrolled area's bars)
// shows and hides with it.
bool Inner(const QWidget* c, const QWidget* page)
{
    for (const QWidget* p = c->parentWidget(); p && p != page; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)) return true;
    return false;
}

// Every control a page hides until some state of the beam asks for it,
// shown for as long as the page is measured: the width is that of its
// widest state. The controls left out stay hidden. Only while the window is
// not yet shown.
class ShownWhileMeasured {
public:
    ShownWhileMeasured(QWidget* page, const std::vector<QWidget*>& leftOut) : page_(page)
    {
        if (page->isVisible()) return;
        const auto out = [&leftOut](const QWidget* c) {
            return std::find(leftOut.begin(), leftOut.end(), c) != leftOut.end();
        };
        for (QWidget* c : page->findChildren<QWidget*>()) {
            if (out(c)) {
                if (!c->isHidden()) hidden_.push_back(c);
            } else if (c->testAttribute(Qt::WA_WState_ExplicitShowHide) && c->isHidden() && !c->isWindow() &&
                       !Inner(c, page)) {
                shown_.push_back(c);
            }
        }
        for (QWidget* c : shown_) c->setVisible(true);
        for (QWidget* c : hidden_) c->setVisible(false);
        Remeasure(page);
    }
    ~ShownWhileMeasured()
    {
        if (shown_.empty() && hidden_.empty()) return;
        for (QWidget* c : shown_) c->setVisible(false);
        for (QWidget* c : hidden_) c->setVisible(true);
        Remeasure(page_);
    }
    ShownWhileMeasured(const ShownWhileMeasured&) = delete;
    ShownWhileMeasured& operator=(const ShownWhileMeasured&) = delete;

private:
    // Layouts keep the sizes they last asked of their widgets.
    static void Remeasure(QWidget* top)
    {
        for (QWidget* c : top->findChildren<QWidget*>()) {
            c->updateGeometry();
            if (c->layout()) c->layout()->invalidate();
        }
        if (top->layout()) top->layout()->invalidate();
    }

    QWidget* page_;
    std::vector<QWidget*> shown_, hidden_;
};

} // namespace

QSize PagesHint(const QTabWidget& tabs, const std::vector<QWidget*>& leftOut)
{
    QSize need;
    for (int i = 0; i < tabs.count(); ++i) {
        auto* area = tabs.widget(i)->findChild<QScrollArea*>();
        if (!area || !area->widget()) continue;
        const int tall = area->widget()->sizeHint().height();
        ShownWhileMeasured widest(area->widget(), leftOut);
        need = need.expandedTo(QSize(area->widget()->sizeHint().width(), tall));
    }
    const QStyle* style = tabs.style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &tabs) + 8;
    return {need.width() + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tabs) + frame,
            need.height() + tabs.tabBar()->sizeHint().height() + frame};
}

Outer For(const frmMain& w, const QRect& free)
{
    float B = 0, frameY = 0;
    FormBase::Sys().GetFormBorderWidth(w.BorderStyle(), B, frameY);
    const double N = FormBase::Sys().GetFormNoneClientHeight(w.BorderStyle(), 1);
    const double frameW = w.FrameWidth(), frameH = w.FrameHeight();
    // Form_Resize in reverse: the list's columns beside the pages as the
    // wider study asks them, the pages as tall as they ask.
    const double pages = std::max<double>(TwipsX(w.ActiveTabsInput->width(), w), w.PagesWidth[1]);
    const double content = ShownColumnsWidth(*w.grdGirList) + kListScrollBar + pages + kAroundWidth + 2.0 * B;
    const double tools = TwipsX(WidestToolBar(w), w) + frameW;
    const double tall =
        TwipsY(PagesHint(*w.ActiveTabsInput).height(), w) + kAroundHeight + 1.2 * N + w.StatusBar1->HeightTwips();
    const double designW = kDesignClientWidth + frameW, designH = kDesignClientHeight + frameH;
    const double width = std::clamp(std::max(content, tools), designW, std::max(designW, TwipsX(free.width(), w)));
    const double height = std::clamp(tall, designH, std::max(designH, TwipsY(free.height(), w)));
    return {static_cast<int32_t>(std::lround(width)), static_cast<int32_t>(std::lround(height))};
}

void Apply(frmMain& w)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Outer size = For(w, screen ? screen->availableGeometry() : QRect());
    w.SetWidth(size.width);
    w.SetHeight(size.height);
}

} // namespace FirstSize
