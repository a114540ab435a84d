// Handlers of the validated boxes that the input pages fill in. Each is
// connected to its box already; until then an accepted entry changes nothing.
#include "frmMain.h"

void frmMain::mobjEditBox_txtMDL_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtQDL_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtMDS_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtQDS_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtMDS2_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtQDS2_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtMDU_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtQDU_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtMDU2_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtQDU2_Validate(const std::string&) {}
