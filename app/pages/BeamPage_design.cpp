// The beam page as designed: the member frame fra梁 holding the load frame
// fra自動計算 and the beam-end frame fra梁端部, the grey stand-ins of inputs
// that do not apply, the page buttons, the guide figure's dimension boxes
// and the events of the page's controls.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "app/DesignKit.h"
#include "BeamPage.h"
#include "check/PanelColor.h"
#include "app/EditSession.h"
#include "check/ProjectEditor.h"
#include "controls/Guarded.h"
#include "controls/cls_vemEditBox.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Twips.h"

namespace {

// A null name leaves the object name unset, as for the unit labels beside the boxes.
QLabel* Label(QWidget* parent, const char* name, const char* text)
{
    using DesignKit::Q;
    auto* l = new QLabel(Q(text), parent);
    if (name) l->setObjectName(Q(name));
    return l;
}

// Widgets side by side, the rest of the line empty.
QHBoxLayout* Line(std::initializer_list<QWidget*> widgets)
{
    // The layout has no parent until addLayout takes it, which also moves the widgets into that
    // frame. Null entries are skipped, and the closing stretch keeps the inputs to the left.
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    for (QWidget* w : widgets)
        if (w) line->addWidget(w);
    line->addStretch(1);
    return line;
}

// An input and its stand-in at the same place; one of them shows.
QWidget* Stacked(QWidget* parent, QWidget* input, QWidget* standIn,
                 Qt::Alignment standInAlign = Qt::Alignment())
{
    auto* cell = new QWidget(parent);
    auto* g = new QGridLayout(cell);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(input, 0, 0);
    g->addWidget(standIn, 0, 0, standInAlign);
    return cell;
}

// A grey box standing in for an input: hidden and disabled until shown.
QLineEdit* StandInBox(QWidget* parent, const char* name)
{
    using DesignKit::Box;
    // Read-only, without focus and disabled, it can neither be typed into nor reached by tab. It
    // starts hidden, so the real input of the pair is the one on show at first.
    QLineEdit* box = Box(parent, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    PanelColor::SetBack(box, PanelColor::kButtonFace);
    box->setEnabled(false);
    box->hide();
    return box;
}

// A size box holds a built-up size with a half-millimetre flange,
// "600*250*12*19.5".
void SizeBox(QComboBox* size) { size->setMinimumContentsLength(15); }

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, QVBoxLayout*& v)
{
    using DesignKit::Q, DesignKit::Named;
    auto* box = Named(new QGroupBox(Q(caption), parent), name);
    v = new QVBoxLayout(box);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(3);
    return box;
}

} // namespace

// Both members are references: the session, and the editor it gave, must outlive the page.
BeamPage::BeamPage(EditSession& session) : session_(session), editor_(session.Editor()) {}

// The sender and context of these connections are the controls' event objects, not the page, while
// the lambdas hold this. The controls may live longer than the page, and without the disconnect a
// later click would run on a destroyed page.
BeamPage::~BeamPage()
{
    for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
}

// The content is made without a parent, and the caller has to take it in. The input pointers are
// null until this has run, so it comes before Connect, FillFixedLists and CreateEditBoxes.
QWidget* BeamPage::Design()
{
    using DesignKit::Button, DesignKit::kPageSpacing;
    content_ = new QWidget;
    auto* grid = new QGridLayout(content_);
    grid->setContentsMargins(kPageSpacing, kPageSpacing, kPageSpacing, kPageSpacing);
    grid->setSpacing(kPageSpacing);
    grid->addWidget(DesignBeamFrames(content_), 0, 0);
    cmdNext = Button(content_, "cmdNext", "ウェルコルの入力へ");
    cmd再引当 = Button(content_, "cmd再引当_0", "ウェルコル再引当");
    auto* next = new QHBoxLayout;
    next->addWidget(cmd再引当);
    next->addStretch(1);
    next->addWidget(cmdNext);
    grid->addLayout(next, 1, 0);
    // Row 3 takes the spare height, so the frames and buttons stay at the top at their own height.
    grid->setRowStretch(3, 1);
    return content_;
}

// Controls are created as children of content and move into the frame when their line joins its
// layout, so hiding a frame hides what stands in it. The load and end frames are built the same
// way and end up inside fra梁.
QWidget* BeamPage::DesignBeamFrames(QWidget* content)
{
    using DesignKit::Q, DesignKit::Combo, DesignKit::kGirTypes, DesignKit::kStructures, DesignKit::kSeries,
          DesignKit::kGrades, DesignKit::kPins, DesignKit::WideAs, DesignKit::Box, DesignKit::Check,
          DesignKit::Button;
    QVBoxLayout* v = nullptr;
    fra梁 = Frame(content, "fra梁", "", v);
    static const char* const kCaptions[] = {"種別", "構造", "梁符号", "通り", "サイズ", "材質", "長さ Lo"};
    // The index ties caption, object name and slot together: slot 4 is "サイズ", named lbl梁_4. The
    // lines below pick labels by slot, not in slot order: 1 comes before 0.
    for (std::size_t i = 0; i < lbl梁.size(); ++i)
        lbl梁[i] = Label(content, ("lbl梁_" + std::to_string(i)).c_str(), kCaptions[i]);
    cboKouzou = Combo(content, "cboKouzou", false);
    cboGirType = Combo(content, "cboGirType", false);
    lblcboKata = Label(content, "lblcboKata", "片ピン");
    cboKata = Combo(content, "cboKata", false);
    txtName = Box(content, "txtName");
    txtTori = Box(content, "txtTori");
    cboSeries = Combo(content, "cboSeries", false);
    cboSize = Combo(content, "cboSize", true);
    SizeBox(cboSize);
    cmdBH = Button(content, "cmdBH", "ビルドH");
    cboZai = Combo(content, "cboZai", false);
    lblZaiF = Label(content, "lblZaiF", "F値=");
    lblRCHarisei = Label(content, "lblRCHarisei", "RC梁成 Drc");
    txtRCHarisei = Box(content, "txtRCHarisei");
    txtSpan = Box(content, "txtSpan");
    chkSekkei = Check(content, "chkSekkei", "孔位置における設計応力を自動計算");

    // Each combo is given the same DesignKit array that FillFixedLists later puts into it, the
    // lists being still empty here. Change the array in both places together.
    WideAs(cboKouzou, kStructures);
    WideAs(cboGirType, kGirTypes);
    WideAs(cboKata, kPins);
    WideAs(cboSeries, kSeries);
    WideAs(cboZai, kGrades);
    cboKouzou->setToolTip(Q("構造を選択して下さい"));
    cboGirType->setToolTip(Q("種別を選択して下さい"));
    cboKata->setToolTip(Q("片ピンを選択して下さい"));
    txtName->setToolTip(Q("梁の名称を入力して下さい"));
    txtTori->setToolTip(Q("通りを入力して下さい"));

    v->addLayout(Line({lbl梁[1], cboKouzou, lbl梁[0], cboGirType}));
    v->addLayout(Line({lblcboKata, cboKata}));
    v->addLayout(Line({lbl梁[2], txtName, lbl梁[3], txtTori}));
    v->addLayout(Line({lbl梁[4], cboSeries, cboSize, cmdBH}));
    v->addLayout(Line({lbl梁[5], cboZai, lblZaiF}));
    v->addLayout(Line({lblRCHarisei, txtRCHarisei, Label(content, nullptr, "mm")}));
    v->addLayout(Line({lbl梁[6], txtSpan, Label(content, nullptr, "mm")}));
    v->addLayout(Line({chkSekkei}));
    v->addWidget(DesignLoadFrame(content));
    v->addWidget(DesignEndFrame(content));
    return fra梁;
}

// Lays out the four criteria for the uniform load, with the load width under the first, then the
// switch for typing the load directly and the row for W. An input that can be out of use is
// stacked with a twin whose name ends in Dummy.
QWidget* BeamPage::DesignLoadFrame(QWidget* content)
{
    using DesignKit::Q, DesignKit::Named, DesignKit::Box, DesignKit::Check, DesignKit::WrappingCheck;
    QVBoxLayout* v = nullptr;
    fra自動計算 = Frame(content, "fra自動計算", "等分布荷重（長期荷重）　　下記のうち最も小さい荷重を採用", v);
    chktxtYukaKajyu = Check(content, "chktxtYukaKajyu", "床荷重");
    txtYukaKajyu = Box(content, "txtYukaKajyu");
    txtYukaKajyuDummy = StandInBox(content, "txtYukaKajyuDummy");
    lbltxtFutanHaba = Label(content, "lbltxtFutanHaba", "荷重負担幅");
    txtLw = Box(content, "txtLw");
    txtLwDummy = StandInBox(content, "txtLwDummy");
    txtFutanHaba = Box(content, "txtFutanHaba");
    txtFutanHaba->setReadOnly(true);
    PanelColor::SetBack(txtFutanHaba, PanelColor::kButtonFace);
    txtFutanHaba->hide();  // the older load input: kept and saved, never shown
    chkDirectLambda = Check(content, "chkDirectLambda", "無孔梁の長期耐力の");
    txtDirectLambda = Box(content, "txtDirectLambda");
    txtDirectLambdaDummy = StandInBox(content, "txtDirectLambdaDummy");
    chkDirectDelta = Check(content, "chkDirectDelta", "梁のたわみが 1/");
    txtDirectDelta = Box(content, "txtDirectDelta");
    txtDirectDeltaDummy = StandInBox(content, "txtDirectDeltaDummy");
    // In two lines: in one the caption is wider than the page.
    const char* const use4 = "終局時に塑性化領域の範囲max(0.1Lo,2Dまたは2Drc)を超えてMpが発生しない荷重";
    // The wrap width is given in twips, 1440 to the inch, so 4600 is about 3.2 inches before it is
    // turned into pixels.
    chkUse4 = Named(new WrappingCheck(Q(use4), content, Twips::ToPixelsX(4600, content)), "chkUse4");
    chkUse4Dummy = Check(content, "chkUse4Dummy", "");
    chkUse4Dummy->setEnabled(false);
    chkUse4Dummy->hide();
    chk等分布荷重 = Check(content, "chk等分布荷重", "等分布荷重を直接入力");
    lbl設計条件[0] = Label(content, "lbl設計条件_0", "等分布荷重 W");
    txtToubun = Box(content, "txtToubun");
    // The design load W the check finds, where the typed load would stand.
    txtToubunDummy = Box(content, "txtToubunDummy");
    // Not made by StandInBox, which would disable and hide it: this box carries a result and
    // starts on show, while txtToubun is the hidden one of the pair.
    txtToubunDummy->setReadOnly(true);
    txtToubunDummy->setFocusPolicy(Qt::NoFocus);
    PanelColor::SetBack(txtToubunDummy, PanelColor::kButtonFace);
    txtToubun->hide();
    // "※" at the left of the criterion that governs W; shown by the check.
    const auto mark = [content](const char* name) {
        auto* label = Named(new QLabel(Q("※"), content), name);
        label->setToolTip(Q("等分布荷重の決定要因"));
        // A hidden widget normally gives up its room in a layout. Keeping the room stops the rows
        // from shifting when the mark goes from, say, criterion 1 to criterion 3.
        QSizePolicy keep = label->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        label->setSizePolicy(keep);
        label->hide();
        return label;
    };
    // The number is that of the criterion whose row the mark heads: 1 floor load, 2 long-term
    // capacity of the beam without holes, 3 deflection, 4 plastic zone. A mark placed in another
    // row would point to the wrong criterion.
    lblUse1 = mark("lblUse1");
    lblUse2 = mark("lblUse2");
    lblUse3 = mark("lblUse3");
    lblUse4 = mark("lblUse4");
    auto* indent = new QWidget(content);  // the load width under the floor load
    indent->setFixedWidth(18);
    v->addLayout(Line({lblUse1, chktxtYukaKajyu, Stacked(content, txtYukaKajyu, txtYukaKajyuDummy),
                       Label(content, nullptr, "N/㎡")}));
    v->addLayout(Line({indent, lbltxtFutanHaba, Stacked(content, txtLw, txtLwDummy), Label(content, nullptr, "mm"),
                       txtFutanHaba}));
    v->addLayout(Line({lblUse2, chkDirectLambda, Stacked(content, txtDirectLambda, txtDirectLambdaDummy),
                       Label(content, nullptr, "% となる荷重")}));
    v->addLayout(Line({lblUse3, chkDirectDelta, Stacked(content, txtDirectDelta, txtDirectDeltaDummy),
                       Label(content, nullptr, "となる荷重")}));
    v->addLayout(Line({lblUse4, Stacked(content, chkUse4, chkUse4Dummy, Qt::AlignLeft | Qt::AlignVCenter)}));
    v->addLayout(Line({chk等分布荷重}));
    v->addLayout(Line({lbl設計条件[0], Stacked(content, txtToubun, txtToubunDummy), Label(content, nullptr, "kN/ｍ")}));
    return fra自動計算;
}

// Everything in fra梁端部 except chk端部 starts hidden. The inputs of fra端部 are hidden one by one
// besides the frame, chk端部部材 excepted. In Qt a widget hidden by its own hide() stays hidden when
// its parent is shown, so showing the frame brings back that tick box alone, and each other input
// has to be shown itself.
QWidget* BeamPage::DesignEndFrame(QWidget* content)
{
    using DesignKit::Q, DesignKit::Combo, DesignKit::kSeries, DesignKit::kGrades, DesignKit::WideAs,
          DesignKit::Box, DesignKit::Check, DesignKit::Button;
    QVBoxLayout* v = nullptr;
    fra梁端部 = Frame(content, "fra梁端部", "", v);
    chk端部 = Check(content, "chk端部", "端部");
    lbl継手距離 = Label(content, "lbl継手距離", "端部継手距離 Lt");
    txtJointDisLF = Box(content, "txtJointDisLF");
    chk右端部継手距離 = Check(content, "chk右端部継手距離", "右端部継手距離");
    txtJointDisRG = Box(content, "txtJointDisRG");
    chkWKZJoint = Check(content, "chkWKZJoint", "継手考慮");
    chkWKZJoint->hide();
    v->addLayout(Line({chk端部, lbl継手距離, txtJointDisLF, chk右端部継手距離, txtJointDisRG}));
    v->addLayout(Line({chkWKZJoint}));

    QVBoxLayout* lf = nullptr;
    fra端部 = Frame(content, "fra端部", "", lf);
    chk端部部材 = Check(content, "chk端部部材", "端部部材");
    lbl端部部材[0] = Label(content, "lbl端部部材_0", "サイズ");
    lbl端部部材[1] = Label(content, "lbl端部部材_1", "材質");
    cboSeriesLF = Combo(content, "cboSeriesLF", false);
    cboSizeLF = Combo(content, "cboSizeLF", true);
    SizeBox(cboSizeLF);
    cmdBHLF = Button(content, "cmdBHLF", "ビルドH");
    cboZaiLF = Combo(content, "cboZaiLF", false);
    lblZaiLFF = Label(content, "lblZaiLFF", "F値=");
    lblRCHariseiLF = Label(content, "lblRCHariseiLF", "RC梁成 Drc");
    txtRCHariseiLF = Box(content, "txtRCHariseiLF");
    WideAs(cboSeriesLF, kSeries);
    WideAs(cboZaiLF, kGrades);
    lf->addLayout(Line({chk端部部材}));
    lf->addLayout(Line({lbl端部部材[0], cboSeriesLF, cboSizeLF, cmdBHLF}));
    lf->addLayout(Line({lbl端部部材[1], cboZaiLF, lblZaiLFF}));
    lblRCHariseiLFUnit = Label(content, "lblRCHariseiLFUnit", "mm");
    lf->addLayout(Line({lblRCHariseiLF, txtRCHariseiLF, lblRCHariseiLFUnit}));
    v->addWidget(fra端部);

    // The far-end member: designed, never offered; its fields are kept.
    QVBoxLayout* rg = nullptr;
    fra右端部 = Frame(content, "fra右端部", "", rg);
    chk右端部部材 = Check(content, "chk右端部部材", "右端部部材");
    lbl右端部部材[0] = Label(content, "lbl右端部部材_0", "サイズ");
    lbl右端部部材[1] = Label(content, "lbl右端部部材_1", "材質");
    cboSeriesRG = Combo(content, "cboSeriesRG", false);
    cboSizeRG = Combo(content, "cboSizeRG", true);
    SizeBox(cboSizeRG);
    cmdBHRG = Button(content, "cmdBHRG", "ビルドH");
    cboZaiRG = Combo(content, "cboZaiRG", false);
    lblRCHariseiRG = Label(content, "lblRCHariseiRG", "RCはり成");
    txtRCHariseiRG = Box(content, "txtRCHariseiRG");
    WideAs(cboSeriesRG, kSeries);
    WideAs(cboZaiRG, kGrades);
    rg->addLayout(Line({chk右端部部材}));
    rg->addLayout(Line({lbl右端部部材[0], cboSeriesRG, cboSizeRG, cmdBHRG}));
    rg->addLayout(Line({lbl右端部部材[1], cboZaiRG}));
    rg->addLayout(Line({lblRCHariseiRG, txtRCHariseiRG, Label(content, nullptr, "mm")}));
    // The inputs of this frame are not hidden singly; hiding the frame covers them.
    v->addWidget(fra右端部);
    // As the switches stand unticked: no joint distance, no end members.
    for (QWidget* off : std::initializer_list<QWidget*>{lbl継手距離, txtJointDisLF, chk右端部継手距離, txtJointDisRG,
                                                        fra端部, fra右端部, cboSeriesLF, cboSizeLF, cmdBHLF, cboZaiLF,
                                                        txtRCHariseiLF, lbl端部部材[0], lbl端部部材[1], lblRCHariseiLF,
                                                        lblZaiLFF, lblRCHariseiLFUnit})
        off->hide();
    // cboZai comes from DesignBeamFrames, which makes it before calling this method; in another
    // order this line would meet a null pointer.
    for (QComboBox* c : {cboZai, cboZaiLF, cboZaiRG}) c->setToolTip(Q("材質を選択して下さい"));
    return fra梁端部;
}

// The guide figure's picture and, along its foot, the dimensions of the
// beam shown: "Lo =", "高さE =", "Lh =", "Lt =" each with its mirror box.
void BeamPage::DesignGuideDimensions(QWidget* figure, QLineEdit*& henshinLabel, QLineEdit*& holePosLabel)
{
    using DesignKit::Q, DesignKit::Named;
    // Placed by hand without a layout, so figure must have its final size by now. lower() keeps
    // the picture behind whatever else the figure holds.
    guideImage_ = new QLabel(figure);
    guideImage_->setObjectName(Q("picガイド図_絵"));
    guideImage_->setGeometry(0, 0, figure->width(), figure->height());
    guideImage_->lower();
    static const char* const kCaptions[] = {"Lo =", "高さE =", "Lh =", "Lt ="};
    static const char* const kBoxes[] = {"txtSpanLabel", "txtHenshinLabel", "txtHolePosLabel", "txtLtLabel"};
    // Listing the addresses lets one loop fill two members and the caller's two pointers. The
    // order must match kCaptions and kBoxes.
    QLineEdit** boxes[] = {&txtSpanLabel, &henshinLabel, &holePosLabel, &txtLtLabel};
    // Four equal columns. In a figure 400 wide and 300 high, step is 100 and top 274. The second
    // label (i = 1) stands at x 104; if it is 30 wide, its box runs from 136 to 196, leaving 8
    // pixels before the next label at 204. The box is 22 high and ends 4 pixels above the foot.
    const int step = figure->width() / 4;
    const int top = figure->height() - 26;
    for (int i = 0; i < 4; ++i) {
        // Numbering starts at 2, so slots 0 and 1 of lblMinMax stay null and code walking the
        // array must skip them.
        QLabel* label = Label(figure, ("lblMinMax_" + std::to_string(i + 2)).c_str(), kCaptions[i]);
        label->adjustSize();
        label->move(4 + i * step, top + 3);
        lblMinMax[static_cast<std::size_t>(i + 2)] = label;
        auto* box = Named(new QLineEdit(figure), kBoxes[i]);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setGeometry(label->x() + label->width() + 2, top, step - label->width() - 10, 22);
        *boxes[i] = box;
    }
    lblMinMax[5]->hide();  // no start-end joint until one is shown
    txtLtLabel->hide();
}

// One call is enough: nothing here drops earlier connections, so a second call would run each
// click handler twice.
void BeamPage::Connect(std::function<void()> next)
{
    using UiEvents::ControlEvents;
    ConnectClicks();
    // An empty next leaves cmdNext without a click. Otherwise it is copied into the lambda, since
    // the parameter is gone by the time of the click.
    if (next) {
        ControlEvents* events = ControlEvents::For(cmdNext);
        connections_.push_back(QObject::connect(events, &ControlEvents::Click, events, [this, next] {
            Guard::Run([&] { session_.Run(next); });
        }));
    }
    FollowEditor();
    // Connected before the validated boxes are bound at load, so the typed
    // size is matched before the box reports its text on leaving.
    ControlEvents* size = ControlEvents::For(cboSize);
    // The focus handlers are guarded but, unlike the clicks, not wrapped in session_.Run here.
    connections_.push_back(QObject::connect(size, &ControlEvents::LostFocus, size,
                                            [this] { Guard::Run([&] { cboSize_LostFocus(); }); }));
    ControlEvents* sizeLF = ControlEvents::For(cboSizeLF);
    connections_.push_back(QObject::connect(sizeLF, &ControlEvents::LostFocus, sizeLF,
                                            [this] { Guard::Run([&] { cboSizeLF_LostFocus(); }); }));
}

void BeamPage::ConnectClicks()
{
    using UiEvents::ControlEvents;
    // Each handler takes the same path: Guard::Run outside, session_.Run inside, then the member
    // function. The connection goes into connections_ so that the destructor can cut it; a control
    // connected without this helper needs the same.
    const auto click = [this](QWidget* control, void (BeamPage::*handler)()) {
        ControlEvents* events = ControlEvents::For(control);
        connections_.push_back(QObject::connect(events, &ControlEvents::Click, events, [this, handler] {
            Guard::Run([&] { session_.Run([&] { (this->*handler)(); }); });
        }));
    };
    // cmdNext is not in this list because its action comes from the caller of Connect.
    click(cboKouzou, &BeamPage::cboKouzou_Click);
    click(cboGirType, &BeamPage::cboGirType_Click);
    click(cboKata, &BeamPage::cboKata_Click);
    click(cboSeries, &BeamPage::cboSeries_Click);
    click(cboSeriesLF, &BeamPage::cboSeriesLF_Click);
    click(cboSeriesRG, &BeamPage::cboSeriesRG_Click);
    click(cmdBH, &BeamPage::cmdBH_Click);
    click(cmdBHLF, &BeamPage::cmdBHLF_Click);
    click(cmdBHRG, &BeamPage::cmdBHRG_Click);
    click(cboZai, &BeamPage::cboZai_Click);
    click(cboZaiLF, &BeamPage::cboZaiLF_Click);
    click(cboZaiRG, &BeamPage::cboZaiRG_Click);
    click(chktxtYukaKajyu, &BeamPage::chktxtYukaKajyu_Click);
    click(chkDirectLambda, &BeamPage::chkDirectLambda_Click);
    click(chkDirectDelta, &BeamPage::chkDirectDelta_Click);
    click(chkUse4, &BeamPage::chkUse4_Click);
    click(chk等分布荷重, &BeamPage::chk等分布荷重_Click);
    click(chkSekkei, &BeamPage::chkSekkei_Click);
    click(chk端部, &BeamPage::chk端部_Click);
    click(chk右端部継手距離, &BeamPage::chk右端部継手距離_Click);
    click(chkWKZJoint, &BeamPage::chkWKZJoint_Click);
    click(chk端部部材, &BeamPage::chk端部部材_Click);
    click(chk右端部部材, &BeamPage::chk右端部部材_Click);
}
