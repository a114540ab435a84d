// Small helpers the input pages share: comparing a typed number with the
// stored value and rewriting the current beam's rows of the list.
#include "frmMain.h"
#include "app/list/BeamList.h"
#include "common/Variant.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"

bool frmMain::IsSameNumber(double value, const std::string& text)
{
    return zQJCADProc::IsEqualTol(value, zQJComProc::SafeCDbl(Variant(text)), 0.001);
}

// The current beam's rows, wherever the list shows them.
void frmMain::RewriteGirderRows(int32_t /*fromRow*/)
{
    GirList->Rewrite(Editor.Girder(), CalcMode);
}
