// The zone panel as the window holds it (ZonePanel.h): its late part, and
// the boxes it shares with the opening page.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "CheckPanel.h"
#include "ZonePanel.h"
#include "app/frmMain.h"
#include "platform/widgets/ToolBarHost.h"

// The panel's late part, once the boxes it shares with page 2 stand; the
// window's captions 5 and 6 are the panel's.
void frmMain::AttachZonePanel()
{
    zone_->Design();
    panel_->lbl判定[5] = zone_->lbl判定[0];
    panel_->lbl判定[6] = zone_->lbl判定[1];
}

// txteMax and txtLhMin belong to the check panel and to the zone panel.
void frmMain::PlaceSharedBoxes(bool zone)
{
    QLineEdit* txteMax = panel_->txteMax;
    QPlainTextEdit* txtLhMin = panel_->txtLhMin;
    auto* panel = qobject_cast<QGridLayout*>(panel_->fra判定->layout());
    auto* lower = qobject_cast<QGridLayout*>(fra下図->layout());
    if (!panel || !lower) return;
    QGridLayout* to = zone ? lower : panel;
    for (QWidget* box : {static_cast<QWidget*>(txteMax), static_cast<QWidget*>(txtLhMin)}) {
        panel->removeWidget(box);
        lower->removeWidget(box);
    }
    to->addWidget(txteMax, zone ? 3 : 4, 0, 1, zone ? 2 : 4);
    to->addWidget(txtLhMin, zone ? 5 : 6, 0, 1, zone ? 2 : 4);
    txteMax->show();
    txtLhMin->show();
}
