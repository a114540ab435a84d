// Keys of the main window: the service hot key Ctrl+F7, then Enter walking
// through the inputs.
#include "frmMain.h"
#include "ServiceCommands.h"
#include "controls/zQJCRInput.h"
#include "platform/ui/KeyCodes.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

bool frmMain::ServiceMode() const { return tbrMain->Tools("mnuServiceMode").Visible(); }

void frmMain::Form_KeyDown(int& keyCode, int shift)
{
    Guard::Run([&] {
        if (keyCode == UiKeys::vbKeyF7 && shift == UiKeys::vbCtrlMask) {
            // The second and later presses write the calculation trace, with
            // the service outputs. The key goes on to the control either way.
            if (ServiceMode()) {
                Service->WriteCalcText();
                return;
            }
            grdGirList->SetColHidden(5, false);
            tbrMain->Tools("mnuServiceMode").SetVisible(true);
            return;
        }
        if (mobjCRInput && mobjCRInput->KeyDown(keyCode, shift)) keyCode = 0;
    });
}
