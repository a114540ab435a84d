/*
 * Keeps pictures in child labels: the logo is set at construction, while a guide is drawn on its
 * first request and then kept in guides_ at its name's index in kGuideNames.
 */
#include "frmMainImages.h"

#include <QLabel>
#include <string>

#include "Pictures.h"
#include "check/BeamGuide.h"
#include "platform/ui/Twips.h"

frmMain画像::frmMain画像(QWidget* parent) : FormBase("frmMain画像", parent), picDummy(new QLabel(this))
{
    SetBorderStyle(3);
    picDummy->setPixmap(Pictures::Logo());
    picDummy->adjustSize();
}

QLabel* frmMain画像::Guide(std::string_view name)
{
    for (std::size_t i = 0; i < kGuideNames.size(); ++i) {
        if (kGuideNames[i] != name) continue;
        if (guides_[i]) return guides_[i];
        // Equal to kGuideWidth and kGuideHeight in the main window's design, in twips; change both
        // together.
        const QSize size(Twips::ToPixelsX(6105, this), Twips::ToPixelsY(2820, this));
        auto* box = new QLabel(this);
        box->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        box->setPixmap(BeamGuide::Draw(std::string(name), size));
        box->adjustSize();
        box->hide();
        guides_[i] = box;
        return box;
    }
    return nullptr;
}
