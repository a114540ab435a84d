// The main window's layout on every size change, and the beam list's column
// layout remembered in "Welkor3.ini".
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <cmath>

#include "frmMain.h"
#include "app/SettingsFile.h"
#include "app/check/ZonePanel.h"
#include "common/zQJComProc.h"
#include "controls/zKTForm.h"
#include "data/modMain.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/VSFlexGrid.h"
#include "platform/zQJGetSys.h"

namespace {

// One step of the layout: a negative size (a minimised window) changes
// nothing and says nothing; so does any other failure of the step.
using TwipsGeometry::Place;
using TwipsGeometry::Rect;
using TwipsGeometry::Of;

struct Stem {
    const char* stem;
    int32_t col;
    const char* hidden;  // default of the hidden key; none for "Dia"
};

// In the order both procedures handle them; the later stem of a shared
// column wins when loading.
constexpr Stem kStems[] = {
    {"No", 0, "False"},      {"GirID", 2, "True"},    {"GBType", 5, "True"},   {"Kouzou", 4, "True"},
    {"Name", 6, "False"},    {"Tori", 7, "False"},    {"Size", 8, "False"},    {"Zai", 9, "False"},
    {"RC", 10, "True"},      {"SizeLF", 11, "True"},  {"ZaiLF", 12, "True"},   {"RCLF", 13, "True"},
    {"Length", 14, "False"}, {"JDisLF", 15, "True"},  {"Kata", 16, "True"},    {"Yuka", 17, "True"},
    {"Futan", 18, "True"},   {"SlvID", 19, "True"},   {"Pos", 8, "False"},     {"Henshin", 9, "False"},
    {"JointC", 22, "True"},  {"Soseika", 23, "True"}, {"Dia", 6, nullptr},     {"Welkor", 7, "False"},
    {"MDL", 26, "True"},     {"QDL", 27, "True"},     {"MDS", 28, "True"},     {"QDS", 29, "True"},
    {"MDU", 30, "True"},     {"QDU", 31, "True"},     {"Syukyoku", 32, "True"},
};

// The zone frames beside the member data, or under it: the page's second
// column or the first column's third row.
void PlaceZoneFrames(const QWidget* frame, bool beside)
{
    QWidget* content = frame->parentWidget();
    auto* grid = qobject_cast<QGridLayout*>(content->layout());
    auto* zone = content->findChild<QVBoxLayout*>(QStringLiteral("zoneFrames"));
    if (grid == nullptr || zone == nullptr) return;
    const int index = grid->indexOf(zone);
    int row = 0, col = 0, rows = 0, cols = 0;
    if (index >= 0) grid->getItemPosition(index, &row, &col, &rows, &cols);
    if (index >= 0 && (col == 1) == beside) return;
    grid->removeItem(zone);
    grid->addLayout(zone, beside ? 0 : 2, beside ? 1 : 0, Qt::AlignTop);
}

} // namespace

void frmMain::resizeEvent(QResizeEvent* e)
{
    FormBase::resizeEvent(e);
    Form_Resize();
}

void frmMain::changeEvent(QEvent* e)
{
    FormBase::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void frmMain::Form_Resize()
{
    if (!designed_) return;
    float B = 0, frameY = 0;
    Sys().GetFormBorderWidth(BorderStyle(), B, frameY);
    const double S = StatusBar1->HeightTwips();
    const double N = Sys().GetFormNoneClientHeight(BorderStyle(), 1);
    const double W = Width(), H = Height();
    const bool vista = Sys().GetOSPlatformName().find("Vista") != std::string::npos;

    Place(ActiveTabsMain, 60, 60, W - 180 - B, std::round((H - S) - (N * 1.2 + 185) - 820));
    const Rect tabs = Of(ActiveTabsMain);
    // The pages keep their width (at least the designed 6240, more where
    // their captions need it); the list takes what is left. In the zone
    // study they widen for the zone frames beside the member data where the
    // list keeps the guide figure's width, else the frames go under it.
    const Rect guide = Of(picガイド図);
    const bool beside = CalcMode != 1 && static_cast<double>(tabs.width) - 240 - B - guide.width >= PagesWidth[1];
    if (CalcMode != 1) PlaceZoneFrames(zone_->fra下図, beside);
    const int32_t pages = beside ? PagesWidth[1] : PagesWidth[0];
    Place(grdGirList, 90, 420, static_cast<double>(tabs.width) - 180 - B - (pages + 60),
          tabs.height - (vista ? 3600 : 3400));
    const Rect grid = Of(grdGirList);
    Place(ActiveTabsInput, grid.left + grid.width + 60, 420, pages, tabs.height - 570);
    Place(picガイド図, 90, grid.top + grid.height + 60, guide.width, guide.height);
}

void frmMain::LoadGirListLayout()
{
    zKTForm::RestoreFormPos(*this, SettingsFile::kName, "", 0, 0, -1, -1);
    zQJIni& ini = modMain::App().gobjIni;
    VSFlexGrid& g = *grdGirList;
    for (const Stem& s : kStems) {
        const std::string stem = s.stem;
        g.SetColWidth(s.col, ini.Read_Int(stem + "Width", g.ColWidth(s.col)));
        if (s.hidden) g.SetColHidden(s.col, zQJComProc::SafeCBool(Variant(ini.Read_Str(stem + "Hidden", s.hidden))));
        if (stem == "No") g.SetColHidden(1, true);
    }
}

void frmMain::SaveGirListLayout()
{
    zKTForm::SaveFormPos(*this, SettingsFile::kName, "");
    zQJIni& ini = modMain::App().gobjIni;
    for (const Stem& s : kStems) ini.Write_Value(std::string(s.stem) + "Width", grdGirList->ColWidth(s.col));
}
