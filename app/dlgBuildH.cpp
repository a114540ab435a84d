/*
 * Modal entry of the four dimensions of a built-up H section, exchanged with the caller as one
 * text joined by '*'. pmtd_CallMain stores the incoming size and structure kind, shows the form
 * and hands back the size with a result code. Form_Load splits the text into the boxes, and
 * BuildSizeText joins them again both for the depth check and for OK. The size and result members
 * carry the outcome past the unloading of the form, while the input helpers live only from load to
 * unload.
 */
#include "dlgBuildH.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Centre.h"
#include "DialogKit.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCRInput.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

namespace {

// Wide enough for the heading in the interface font (its spaces are
// half-width there).
constexpr int32_t kBuildHClientWidth = 6840;  // twips
constexpr int32_t kBuildHClientHeight = 4080;
// CheckDepthRange applies this limit when the structure kind is 2, and the next one for every
// other kind.
constexpr double kDepthLimitSRC = 1200;  // mm
constexpr double kDepthLimitS = 2400;

void Arrow(QPainter& g, QPointF from, QPointF to)
{
    g.drawLine(from, to);
    // The divisor is held at 1 or more, so two coinciding points do not divide by zero.
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    for (const QPointF& tip : {from, to}) {
        // Each head's barbs run back along the shaft, 5 units along and 3 to either side, so the
        // direction flips at the far end.
        const QPointF back = tip == from ? d : -d;
        g.drawLine(tip, tip + back * 5 + n * 3);
        g.drawLine(tip, tip + back * 5 - n * 3);
    }
}

// An H section with its four dimensions marked.
QPixmap SectionPicture(QSize size)
{
    QPixmap p(size);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Everything scales with the picture: the section spans 22 to 78 % of the width and 14 to 86 %
    // of the height, leaving margins for the dimension arrows and letters.
    const double left = w * 0.22, right = w * 0.78, top = h * 0.14, bottom = h * 0.86;
    const double tf = h * 0.07, tw = w * 0.06, mid = (left + right) / 2;
    QPolygonF shape;
    // Twelve corners, clockwise from the top left; the web edges lie half of tw either side of
    // mid.
    shape << QPointF(left, top) << QPointF(right, top) << QPointF(right, top + tf) << QPointF(mid + tw / 2, top + tf)
          << QPointF(mid + tw / 2, bottom - tf) << QPointF(right, bottom - tf) << QPointF(right, bottom)
          << QPointF(left, bottom) << QPointF(left, bottom - tf) << QPointF(mid - tw / 2, bottom - tf)
          << QPointF(mid - tw / 2, top + tf) << QPointF(left, top + tf);
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(QColor(200, 200, 200));
    g.drawPolygon(shape);

    g.setPen(QPen(QColor(0, 0, 160), 1.0));
    QFont f = g.font();
    // A picture 160 pixels high gives 11-pixel letters; small ones stop at 9.
    f.setPixelSize(std::max(9, static_cast<int>(h / 14)));
    g.setFont(f);
    const double dx = left - w * 0.1;  // D at the left
    Arrow(g, QPointF(dx, top), QPointF(dx, bottom));
    g.drawText(QRectF(0, (top + bottom) / 2 - 10, dx - 3, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("D"));
    const double by = h * 0.06;  // B above
    Arrow(g, QPointF(left, by), QPointF(right, by));
    g.drawText(QRectF(mid + 4, 0, w / 4, by), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("B"));
    g.drawText(QRectF(mid + tw / 2 + 4, (top + bottom) / 2 - 10, w / 4, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("tw"));
    g.drawText(QRectF(right + 4, bottom - tf - 6, w - right - 4, tf + 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("tf"));
    return p;
}

} // namespace

// Design must come before the OnClicked calls, which need the buttons it creates.
dlgビルドH::dlgビルドH(QWidget* owner) : FormBase("dlgビルドH"), owner_(owner)
{
    using DialogKit::OnClicked, DialogKit::SetClientSize;
    SetBorderStyle(3);
    SetCaption("ビルドHの寸法入力");
    SetKeyPreview(true);
    Design();
    SetClientSize(*this, kBuildHClientWidth, kBuildHClientHeight);
    OnClicked(cmdOK, this, &dlgビルドH::cmdOK_Click);
    OnClicked(cmdCancel, this, &dlgビルドH::cmdCancel_Click);
}

dlgビルドH::~dlgビルドH() = default;

// Positions are in twips. The boxes stand 1500 apart and are 1200 wide, which leaves 300 for each
// × between them.
void dlgビルドH::Design()
{
    using DialogKit::Label, DialogKit::Button, DialogKit::TextBox;
    Label(this, "lblMessage", "ビルドHの各寸法を入力して下さい。", 240, 180, 5880);
    Label(this, "lblHeading",
          "D(はり成)　 ×     B(はり幅)     ×   tw(ウェブ厚)   ×  tf(フランジ厚)", 240, 600, 6480);
    txtWH = TextBox(this, "txtWH", 240, 900, 1200);
    Label(this, "lblX1", "×", 1500, 960, 180);
    txtFH = TextBox(this, "txtFH", 1740, 900, 1200);
    Label(this, "lblX2", "×", 3000, 960, 180);
    txtWT = TextBox(this, "txtWT", 3240, 900, 1200);
    Label(this, "lblX3", "×", 4500, 960, 180);
    txtFT = TextBox(this, "txtFT", 4740, 900, 1200);
    Image1 = Label(this, "Image1", "", 240, 1440, 2400, 2400);
    Image1->setFrameShape(QFrame::Box);
    // Drawn at the label's own size, so the label has to exist first.
    Image1->setPixmap(SectionPicture(Image1->size()));
    lblError = Label(this, "lblError", "注）はり成Dが適用範囲外です", 2880, 1560, 3360);
    lblError->setStyleSheet(QStringLiteral("color: #FF0000;"));  // &H000000FF
    lblError->hide();
    cmdOK = Button(this, "cmdOK", "&OK", 3480, 3480, 1335);
    cmdCancel = Button(this, "cmdCancel", "キャンセル", 4920, 3480, 1335);
    SetCancelButton(cmdCancel);
}

// The result starts at 2 and only cmdOK_Click makes it 1, so closing in another way returns 2 and
// the caller's size text unchanged. Size and kind are set before the form is shown because
// Form_Load reads them.
void dlgビルドH::pmtd_CallMain(std::string& rstrSize, int32_t vlngKouzou, int32_t& rlngResult)
{
    size_ = rstrSize;
    kouzou_ = vlngKouzou;
    result_ = 2;
    CentreOver(*this, owner_);
    Show(1, owner_);
    rstrSize = size_;
    rlngResult = result_;
}

void dlgビルドH::Form_Load()
{
    mobjCRInput = std::make_unique<zQJCRInput>();
    // The boxes are registered from left to right with OK last; Form_KeyDown passes keys to this
    // helper.
    for (QWidget* w : {static_cast<QWidget*>(txtWH), static_cast<QWidget*>(txtFH), static_cast<QWidget*>(txtWT),
                       static_cast<QWidget*>(txtFT), static_cast<QWidget*>(cmdOK)})
        mobjCRInput->SetControlBox(w, 1);

    const std::array<QLineEdit*, 4> boxes = Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto& box = mobjEditBox[i];
        box = std::make_unique<cls_vemEditBox>();
        box->prpTextBox(boxes[i]);
        box->prpNumeric(true);
        box->prpMinorityOK(true);
        box->prpNullStringOK(false);
    }
    // Only the first box is watched, since the depth alone decides the warning.
    connect(mobjEditBox[0].get(), &cls_vemEditBox::Validate, this,
            [this](const std::string&) { Guard::Run([&] { CheckDepthRange(); }); });

    List1<double> dims;
    modMain::ParseDims4(size_, dims);
    for (int32_t i = 1; i <= 4; ++i) {
        // Dimensions the text lacks are shown as zero: if two were parsed, boxes three and four
        // get 0.
        const double v = i <= dims.Count() ? dims[i] : 0.0;
        boxes[static_cast<std::size_t>(i - 1)]->setText(QString::fromStdString(modMain::FormatNum3(v)));
    }
    // Checked once here so that the warning already matches the size the form opens with.
    CheckDepthRange();
}

// Boxes holding 600, 200, 11 and 17 give 600*200*11*17, the order in which Form_Load fills them.
std::string dlgビルドH::BuildSizeText() const
{
    std::string text;
    for (const QLineEdit* box : Boxes()) {
        if (!text.empty()) text += '*';
        text += NumText::FromDouble(zQJComProc::SafeCDbl(box->text().toStdString()));
    }
    return text;
}

void dlgビルドH::CheckDepthRange()
{
    List1<double> dims;
    modMain::ParseDims4(BuildSizeText(), dims);
    const double depth = dims.Count() >= 1 ? dims[1] : 0.0;
    const double limit = kouzou_ == 2 ? kDepthLimitSRC : kDepthLimitS;
    // The limit itself is still in range: for kind 2 a depth of 1200 hides the message and 1201
    // shows it.
    lblError->setVisible(depth > limit);
}

void dlgビルドH::cmdOK_Click()
{
    // The boxes are read before Unload, and pmtd_CallMain picks the stored text up afterwards.
    size_ = BuildSizeText();
    result_ = 1;
    Unload();
}

void dlgビルドH::cmdCancel_Click() { Unload(); }

void dlgビルドH::Form_KeyDown(int& keyCode, int shift)
{
    // A key the helper has handled is zeroed so that it is not processed again. The helper is
    // absent before load and after unload, hence the test.
    if (mobjCRInput && mobjCRInput->KeyDown(keyCode, shift)) keyCode = 0;
}

// Form_Load builds new helpers at the next load; destroying the edit helpers also drops the
// Validate connection.
void dlgビルドH::Form_Unload(bool&)
{
    mobjCRInput.reset();
    for (auto& box : mobjEditBox) box.reset();
}
