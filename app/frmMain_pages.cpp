// Small helpers the input pages share: rewriting the current beam's rows of
// the list.
#include "frmMain.h"
#include "app/list/BeamList.h"

// The current beam's rows, wherever the list shows them.
void frmMain::RewriteGirderRows(int32_t /*fromRow*/)
{
    GirList->Rewrite(Editor.Girder(), CalcMode);
}
