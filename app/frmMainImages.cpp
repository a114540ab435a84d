#include "frmMainImages.h"

#include <QLabel>

#include "Pictures.h"

frmMain画像::frmMain画像(QWidget* parent) : FormBase("frmMain画像", parent), picDummy(new QLabel(this))
{
    SetBorderStyle(3);
    picDummy->setPixmap(Pictures::Logo());
    picDummy->adjustSize();
}
