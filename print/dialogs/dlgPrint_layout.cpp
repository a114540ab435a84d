// The print dialog's layout from its inner size: the floor list and the
// beam grid take what the window gives; the style, setting and button
// frames keep their size and stay at the bottom.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/ui/TwipsGeometry.h"
#include "dlgPrint.h"
#include "dlgPrint_design.h"
#include "platform/widgets/VSFlexGrid.h"

void dlg印刷::resizeEvent(QResizeEvent* e)
{
    FormBase::resizeEvent(e);
    Guard::Run([&] { Form_Resize(); });
}

void dlg印刷::Form_Resize()
{
    using TwipsGeometry::Move;
    using TwipsGeometry::Place;
    using namespace PrintDialogDesign;
    const double w = ScaleWidth(), h = ScaleHeight();
    const double floorH = h - 3600;
    Place(fra階高, 60, 60, kStyleWidth, floorH);
    Place(lstFloor, 120, 240, kStyleWidth - 240, floorH - 300);
    const double styleLeft = 60, right = styleLeft + kStyleWidth + 120;
    const double beamW = w - 3300, beamH = h - 2300;
    Place(fra梁, right, 60, beamW, beamH);
    const double gridW = beamW - 180, gridH = beamH - 900;
    Place(grdGirList, 90, 240, gridW, gridH);
    Move(fraStyle, styleLeft, h - 3400);
    Move(fraStyle2, 60, h - 2100);
    Move(fraButton, w - kButtonsWidth - 60, h - 1150);
    Move(fraPrintSetting, right, h - 2100);
    if (beamW >= 0 && beamH >= 0) {
        Move(cmdSelect[1], gridW - 1400, gridH + 360);
        Move(cmdSelect[0], gridW - 3000, gridH + 360);
    }
}
