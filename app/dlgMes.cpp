/*
 * Shows a modal notice that an old project file cannot be read, with a hidden second face that
 * asks whether to read it after all. The constructor lays out both faces at once, and a key caught
 * by the form swaps them by hiding and showing controls. The buttons set or leave result_ and
 * unload, and the modal call hands result_ back once Show returns.
 */
#include "dlgMes.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "Centre.h"
#include "controls/Guarded.h"
#include "data/modMain.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Twips.h"

namespace {

// At 96 dpi a pixel is 15 twips, so the client area of 7410 by 1545 twips comes to 494 by 103
// pixels.
constexpr int32_t kMesClientWidth = 7410;  // twips
constexpr int32_t kMesClientHeight = 1545;
constexpr int32_t kMesButtonWidth = 1455;
constexpr int32_t kMesButtonHeight = 405;
constexpr int kPicture = 32;  // pixels

QPixmap Blank()
{
    QPixmap p(kPicture, kPicture);
    p.fill(Qt::transparent);
    return p;
}

// A white cross on a red disc: the file cannot be read.
QPixmap StopPicture()
{
    QPixmap p = Blank();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(128, 0, 0), 1.0));
    g.setBrush(QColor(220, 30, 30));
    // The disc spans 1.5 to 30.5, and its 1-pixel outline adds half a pixel on either side, 1 to
    // 31, which still fits the 32-pixel picture.
    g.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    g.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    g.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return p;
}

// A question mark in a speech balloon: read it anyway?
QPixmap QuestionPicture()
{
    QPixmap p = Blank();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath balloon;
    balloon.addEllipse(QRectF(1.5, 1.5, 29, 23));
    QPainterPath tail;
    tail.moveTo(8, 20);
    tail.lineTo(5, 30.5);
    tail.lineTo(15, 23);
    tail.closeSubpath();
    g.setPen(QPen(QColor(40, 60, 120), 1.0));
    g.setBrush(QColor(235, 242, 255));
    // Uniting the two paths drops the outline where tail and balloon overlap, so they read as one
    // shape.
    g.drawPath(balloon.united(tail));
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(18);
    g.setFont(f);
    g.setPen(QColor(20, 70, 200));
    g.drawText(QRectF(1.5, 1.5, 29, 23), Qt::AlignCenter, QStringLiteral("?"));
    return p;
}

} // namespace

dlgMes::dlgMes(QWidget* owner)
    : FormBase("dlgMes"), lblText(new QLabel(this)), Image1(new QLabel(this)), Image2(new QLabel(this)),
      cmdOK(new QPushButton(QStringLiteral("はい"), this)), cmdCancel(new QPushButton(QStringLiteral("&OK"), this)),
      owner_(owner)
{
    SetBorderStyle(1);
    // The form must see keys before its buttons do, or Form_KeyDown would miss Ctrl+F7.
    SetKeyPreview(true);
    const auto x = [this](int32_t tw) { return Twips::ToPixelsX(tw, this); };
    const auto y = [this](int32_t tw) { return Twips::ToPixelsY(tw, this); };

    Image1->setPixmap(StopPicture());
    Image2->setPixmap(QuestionPicture());
    for (QLabel* image : {Image1, Image2}) image->setGeometry(x(300), y(240), kPicture, kPicture);
    Image2->hide();
    lblText->setText(QStringLiteral("このファイルは古いバージョンのため、本バージョンでは読み込めません。"));
    lblText->setGeometry(x(960), y(300), x(kMesClientWidth - 960 - 120), y(300));
    cmdOK->setGeometry(x(4080), y(840), x(kMesButtonWidth), y(kMesButtonHeight));
    cmdOK->hide();
    // In the notice this is the one visible button: it reads OK but leaves the answer at 2, do not
    // read.
    cmdCancel->setGeometry(x(5640), y(840), x(kMesButtonWidth), y(kMesButtonHeight));
    for (QPushButton* b : {cmdOK, cmdCancel}) b->setAutoDefault(false);

    SetWidth(kMesClientWidth + static_cast<int32_t>(FrameWidth()));
    SetHeight(kMesClientHeight + FrameHeight());

    connect(cmdOK, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdCancel_Click(); }); });
}

void dlgMes::pmtd_CallMain(int16_t& rintResult)
{
    // Set before each showing, so that closing the window without a button answers 2.
    result_ = 2;
    SetCaption(modMain::kTitle);
    modMain::State& app = modMain::App();
    if (app.services != nullptr) app.services->SetBusy(false);
    CentreOver(*this, owner_);
    Show(1, owner_);
    rintResult = result_;
}

void dlgMes::cmdOK_Click()
{
    result_ = 1;
    Unload();
}

void dlgMes::cmdCancel_Click() { Unload(); }

// The modifiers must be Ctrl alone: with Shift held as well the comparison fails.
void dlgMes::Form_KeyDown(int& keyCode, int shift)
{
    // The key goes on to the control all the same.
    if (keyCode == UiKeys::vbKeyF7 && shift == UiKeys::vbCtrlMask) Ask();
}

void dlgMes::Ask()
{
    if (asking_) return;
    asking_ = true;
    lblText->setText(QStringLiteral("このファイルは古いバージョンのファイルですが、読み込みますか？"));
    Image1->hide();
    Image2->show();
    cmdOK->show();
    cmdCancel->setText(QStringLiteral("いいえ"));
}
