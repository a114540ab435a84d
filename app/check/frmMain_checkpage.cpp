// Page 2 of the input tabs as the window holds it: the opening page and the
// check panel (pages/OpeningPage.h, check/CheckPanel.h) made, what they need
// of the window handed to them, and the events of the check's controls that
// stay the window's.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CheckPanel.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "app/check/ZonePanel.h"
#include "app/pages/OpeningPage.h"
#include "controls/Guarded.h"
#include "platform/ui/ControlEvents.h"

QWidget* frmMain::DesignRingPage()
{
    opening_ = std::make_unique<OpeningPage>(Session, Commands);
    panel_ = std::make_unique<CheckPanel>(Editor);
    QWidget* page = opening_->Design(*panel_);
    cmd再引当[1] = panel_->cmd再引当;
    return page;
}

// The page's late parts, once every page stands, then the events.
void frmMain::ConnectCheckEvents()
{
    using UiEvents::ControlEvents;
    opening_->DesignMirrors(picガイド図, txtPMin);
    AttachCheckPanel();
    AttachZonePanel();
    opening_->Connect();
    connect(ControlEvents::For(beam_->cmdNext), &ControlEvents::Click, this,
            [this] { Guard::Run([&] { Session.Run([&] { cmdNext_Click(); }); }); });
    zone_->Connect();
    connect(ControlEvents::For(cboPMinWelkor), &ControlEvents::Click, this,
            [this] { Guard::Run([&] { cboPMinWelkor_Click(); }); });
    for (int16_t i = 0; i < 2; ++i)
        connect(ControlEvents::For(cmd再引当[static_cast<std::size_t>(i)]), &ControlEvents::Click, this,
                [this, i] { Guard::Run([&] { cmd再引当_Click(i); }); });
}

void frmMain::AttachCheckPanel()
{
    CheckPanel::Host host;
    const std::vector<QLineEdit*> forces = opening_->ForceBoxes();
    std::copy(forces.begin(), forces.end(), host.forces.begin());
    host.rings = opening_->cboWelkorType;
    host.chart = opening_->pic耐力図;
    host.pitch = txtPMin;
    host.neighbours = cboPMinWelkor;
    host.designLoad = [this](const std::optional<std::string>& load, int governing) {
        beam_->ShowDesignLoad(load, governing);
    };
    host.beamReselect = cmd再引当[0];
    panel_->SetHost(host);
}
