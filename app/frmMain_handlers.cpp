// Handlers of the validated boxes that the input pages fill in. Each is
// connected to its box already; until then an accepted entry changes nothing.
#include "frmMain.h"

void frmMain::mobjEditBox_txtName_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtTori_Validate(const std::string&) {}
void frmMain::mobjEditBox_cboSize_Validate(const std::string&) {}
void frmMain::mobjEditBox_cboSizeLF_Validate(const std::string&) {}
void frmMain::mobjEditBox_cboSizeRG_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtRCHarisei_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtRCHariseiLF_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtRCHariseiRG_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtJointDisLF_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtJointDisRG_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtDirectLambda_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtDirectDelta_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtLw_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtYukaKajyu_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtFutanHaba_Validate(const std::string&) {}
void frmMain::mobjEditBox_txtToubun_Validate(const std::string&) {}
