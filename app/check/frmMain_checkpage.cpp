// Page 2 of the input tabs as the window holds it: the opening page and the
// check panel (pages/OpeningPage.h, check/CheckPanel.h) made and laid out.
#include <QPushButton>

#include "CheckPanel.h"
#include "app/frmMain.h"
#include "app/pages/OpeningPage.h"

QWidget* frmMain::DesignRingPage()
{
    opening_ = std::make_unique<OpeningPage>(Session, Commands);
    panel_ = std::make_unique<CheckPanel>(Session);
    QWidget* page = opening_->Design(*panel_);
    return page;
}
