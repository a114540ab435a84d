// Which inputs the pages show by study mode: every view lays itself out as
// it follows the session (EditSession::ShowStudy); the beam page's own
// layout by structure, kind and loading is the page's (BeamPage_layout.cpp).
// Nothing here writes a record or commits.
#include "app/frmMain.h"

void frmMain::ShowStudyInputs(int32_t mode) { Session.ShowStudy(mode); }
