// The main window's controls as designed: menus and tool bars, the floor
// tabs holding the beam list, the guide figure and the two input pages, the
// status bar and the terms timer. Geometry that the layout sets on resize is
// left to Form_Resize; the pages' own arrangement is plain.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/list/BeamList.h"
#include "DesignKit.h"
#include "FirstSize.h"
#include "Pictures.h"
#include "frmMain.h"
#include "app/check/ZonePanel.h"
#include "app/pages/BeamPage.h"
#include "app/pages/GuideView.h"
#include "app/pages/OpeningPage.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/CommonDialog.h"
#include "check/MQChartBox.h"
#include "data/modMain.h"
#include "platform/widgets/MainTools.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

constexpr int32_t kInputTabsWidth = 6240;  // the narrowest the layout keeps
constexpr int32_t kGuideWidth = 6105;
constexpr int32_t kGuideHeight = 2820;

} // namespace

void frmMain::DesignWindow()
{
    using DesignKit::Named, DesignKit::kPageSpacing;
    SetCaption("無題 - ウェルコルⅡ工法検討システム4");
    setWindowIcon(Pictures::AppIcon());
    SetKeyPreview(true);

    tbrMain = new ToolBarHost(this);
    MainTools::Define(*tbrMain);
    client_ = new QWidget(this);
    StatusBar1 = StatusBar::MakeMain(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(tbrMain->MenuBar());
    for (const char* bar : {"tbrStandard", "tbrProject"})
        if (QToolBar* t = tbrMain->ToolBar(bar)) layout->addWidget(t);
    layout->addWidget(client_, 1);
    layout->addWidget(StatusBar1);

    ActiveTabsMain = Named(new TabStrip(client_), "ActiveTabsMain");
    GirList = std::make_unique<BeamList>(ActiveTabsMain, Session, Commands);
    grdGirList = GirList->Grid();
    GirList->Follow(RowSelecting);  // before the views that show the current beam's rows
    ActiveTabsInput = Named(new InputTabs(ActiveTabsMain), "ActiveTabsInput");
    ActiveTabsInput->AddPage(DesignBeamPage(), "梁");
    ActiveTabsInput->AddPage(DesignRingPage(), "ウェルコル");
    picガイド図 = DesignGuideFigure(ActiveTabsMain);
    // The list, the guide and the pages stand on the tab strip's area; the
    // pages on top, should a narrow window bring them over the guide.
    for (QWidget* w : {static_cast<QWidget*>(grdGirList), picガイド図, static_cast<QWidget*>(ActiveTabsInput)})
        w->raise();
    // The pages keep their designed width unless their captions need more,
    // in the zone study as well the zone frames beside the member data; the
    // list takes what is left.
    const QSize pages = FirstSize::PagesHint(*ActiveTabsInput, {zone_->fra適用孔径, zone_->fra下図});
    const int strength = std::max(Twips::ToPixelsX(kInputTabsWidth, this), pages.width());
    const auto wide = [](const QWidget* f) {
        return std::clamp(f->sizeHint().width(), f->minimumWidth(), f->maximumWidth());
    };
    const int zone = strength + kPageSpacing + std::max(wide(zone_->fra下図), wide(zone_->fra適用孔径));
    PagesWidth[0] = static_cast<int32_t>(std::lround(Twips::FromPixels(strength, logicalDpiX())));
    PagesWidth[1] = static_cast<int32_t>(std::lround(Twips::FromPixels(zone, logicalDpiX())));
    ActiveTabsInput->resize(strength, pages.height());

    tmr利用規約 = new QTimer(this);
    tmr利用規約->setSingleShot(true);
    tmr利用規約->setInterval(300);
    cdgCommon = std::make_unique<CommonDialog>(*modMain::App().services);

    FirstSize::Apply(*this);
    Opening().chkJoint->setEnabled(false);  // as the beam's start-end joint switch stands
}

QWidget* frmMain::DesignBeamPage()
{
    using DesignKit::Q, DesignKit::Named, DesignKit::Scroller, DesignKit::kPageSpacing;
    auto* page = new QWidget;
    // The member data over the page buttons; the zone frames beside it, or
    // under it where the window leaves the pages no room (Form_Resize).
    beam_ = std::make_unique<BeamPage>(Session);
    QWidget* content = beam_->Design();
    // The zone study's frames stand beside the member data, the view first;
    // the zone panel shows them with its study.
    auto* diameters = Named(new QGroupBox(Q("適用孔径　　検討書に出力する孔径をチェック"), content), "fra適用孔径");
    auto* lower = Named(new QGroupBox(content), "fra下図");
    zone_ = std::make_unique<ZonePanel>(Session, Commands, diameters, lower);
    for (QGroupBox* frame : {lower, diameters}) {
        frame->setFixedWidth(Twips::ToPixelsX(5600, this));
        frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // as tall as their contents, not the row
        frame->hide();  // until the zone study shows them
    }
    if (auto* grid = qobject_cast<QGridLayout*>(content->layout())) {
        auto* zone = new QVBoxLayout;
        zone->setObjectName(QStringLiteral("zoneFrames"));
        zone->setSpacing(kPageSpacing);
        zone->addWidget(lower);
        zone->addWidget(diameters);
        grid->addLayout(zone, 0, 1, Qt::AlignTop);
    }
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(Scroller(content));
    return page;
}

QWidget* frmMain::DesignGuideFigure(QWidget* parent)
{
    using DesignKit::Named;
    auto* figure = Named(new QFrame(parent), "picガイド図");
    figure->setFrameShape(QFrame::StyledPanel);
    figure->setAutoFillBackground(true);
    QPalette pal = figure->palette();
    pal.setColor(QPalette::Window, Qt::white);
    figure->setPalette(pal);
    figure->resize(Twips::ToPixelsX(kGuideWidth, this), Twips::ToPixelsY(kGuideHeight, this));

    guide_ = std::make_unique<GuideView>(Session);
    guide_->Design(figure);
    // The opening's mirrors of E and Lh stand among the beam's dimensions.
    beam_->DesignGuideDimensions(figure, opening_->txtHenshinLabel, opening_->txtHolePosLabel);
    opening_->DesignMirrors(figure, guide_->txtPMin->geometry());
    return figure;
}
