#include "frmMainImages.h"

#include <QLabel>

#include "Pictures.h"
#include "check/BeamGuide.h"
#include "platform/ui/Twips.h"

frmMain画像::frmMain画像(QWidget* parent) : FormBase("frmMain画像", parent), picDummy(new QLabel(this))
{
    SetBorderStyle(3);
    picDummy->setPixmap(Pictures::Logo());
    picDummy->adjustSize();
    const QSize size(Twips::ToPixelsX(6105, this), Twips::ToPixelsY(2820, this));
    const auto guide = [this, size](const char* name) {
        auto* box = new QLabel(this);
        box->setObjectName(QString::fromUtf8(name));
        box->setPixmap(BeamGuide::Draw(name, size));
        box->adjustSize();
        box->hide();
        return box;
    };
    pic継手あり = guide("pic継手あり");
    pic継手なし = guide("pic継手なし");
    pic継手あり1 = guide("pic継手あり1");
    pic継手なし1 = guide("pic継手なし1");
    pic継手あり2 = guide("pic継手あり2");
    pic継手なし2 = guide("pic継手なし2");
}
