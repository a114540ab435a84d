#pragma once
// The splash window shown while start-up finishes. It closes itself on its
// first timer tick, or at once on a key or a mouse button.
#include <QImage>

#include "controls/FormBase.h"

class QLabel;
class QTimer;
class frmMain画像;

class frmSplash : public FormBase {
public:
    // images: the picture holder the first tick copies from; picture: the
    // splash picture drawn ahead (Pictures::SplashImage), or none to draw it
    // here.
    explicit frmSplash(frmMain画像& images, QWidget* parent = nullptr, const QImage& picture = QImage());

    QLabel* picDummy;
    QTimer* Timer1;

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Timer1_Timer();

    frmMain画像& images_;
};
