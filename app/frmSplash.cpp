#include "frmSplash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include "Centre.h"
#include "Pictures.h"
#include "controls/Guarded.h"
#include "frmMainImages.h"

frmSplash::frmSplash(frmMain画像& images, QWidget* parent, const QImage& picture)
    : FormBase("frmSplash", parent), picDummy(new QLabel(this)), Timer1(new QTimer(this)), images_(images)
{
    SetBorderStyle(0);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* shown = new QLabel(this);
    shown->setPixmap(picture.isNull() ? Pictures::Splash() : QPixmap::fromImage(picture));
    shown->setGeometry(0, 0, 473, 368);
    picDummy->setGeometry(0, 0, 0, 0);
    picDummy->hide();
    setFixedSize(473, 368);

    Timer1->setSingleShot(true);
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, [this] { Guard::Run([&] { Timer1_Timer(); }); });
}

void frmSplash::Form_Load()
{
    CentreOver(*this, nullptr);
    Timer1->setInterval(1);
    Timer1->start();
}

void frmSplash::Timer1_Timer()
{
    try {
        images_.Load();
        picDummy->setPixmap(images_.picDummy->pixmap());
    } catch (...) {
        // Without the copy the splash still goes.
    }
    Unload();
}

void frmSplash::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    Timer1->stop();
    Unload();
}

void frmSplash::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    Timer1->stop();
    Unload();
}
