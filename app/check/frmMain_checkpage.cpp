// Page 2 of the input tabs: the ring inputs, the design forces with the
// capacities and checks of the opening, the judgement boxes and the M–Q
// chart; and the events of the check's controls.
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "check/PanelColor.h"
#include "check/WholeNumberBox.h"
#include "check/TextLines.h"
#include "app/DesignKit.h"
#include "app/frmMain.h"
#include "app/check/ZonePanel.h"
#include "check/MQChartBox.h"
#include "platform/ui/ControlEvents.h"

using namespace DesignKit;

namespace {

// A result box: the check writes it, the user only reads it.
QLineEdit* ResultBox(QWidget* parent, const char* name, int width)
{
    auto* e = Named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setFixedWidth(width);
    return e;
}

QLabel* TextLabel(QWidget* parent, const char* text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(Q(text), parent);
    l->setAlignment(align);
    return l;
}

constexpr int kNumberWidth = 50;  // pixels: "99999.9"
constexpr int kJudgeWidth = 34;   // "OK", "NG"

} // namespace

QWidget* frmMain::DesignRingPage()
{
    auto* page = new QWidget;
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    QGridLayout* g = nullptr;
    fra設計条件 = Group(content, "fra設計条件", "ウェルコル", g);
    v->addWidget(fra設計条件);
    txtHolePos = Box(content, "txtHolePos");
    txtHenshin = Box(content, "txtHenshin");
    cboWelkorHole = Combo(content, "cboWelkorHole", true);
    cboWelkorType = Combo(content, "cboWelkorType", false);
    chkJoint = Check(content, "chkJoint", "継手を考慮する");
    chkFigView = Check(content, "chkFigView", "NG時耐力図表示");
    // The caption reads on both sides of the box, which covers its gap.
    lblHolePos = Named(new QLabel(Q("孔位置寸法 Lh　　　　　　　　　 mm"), content), "lblHolePos");
    auto* overGap = new QHBoxLayout;
    overGap->addSpacing(lblHolePos->fontMetrics().horizontalAdvance(Q("孔位置寸法 Lh")) + 2);
    txtHolePos->setFixedWidth(lblHolePos->fontMetrics().horizontalAdvance(Q("　　　　　　　　　")) - 4);
    overGap->addWidget(txtHolePos);
    overGap->addStretch(1);
    g->addWidget(lblHolePos, 0, 0, 1, 2);
    g->addLayout(overGap, 0, 0, 1, 2);
    txtHolePos->raise();
    // Two inputs a row where they fit, so that the chart shows below the
    // panel without scrolling.
    auto* dia = new QHBoxLayout;
    dia->addSpacing(12);
    dia->addWidget(TextLabel(content, "孔径"));
    dia->addWidget(cboWelkorHole);
    dia->addWidget(TextLabel(content, "φ"));
    auto* diaHolder = new QWidget(content);
    dia->setContentsMargins(0, 0, 0, 0);
    diaHolder->setLayout(dia);
    Row(g, 1, "高さ E", txtHenshin, "mm", diaHolder);
    Row(g, 2, "型式", cboWelkorType);
    CheckRow(g, 3, chkJoint, chkFigView);

    v->addWidget(DesignForceFrame(content));
    v->addWidget(DesignJudgeFrame(content));

    pic耐力図 = Named(new MQChartBox(content), "pic耐力図");
    v->addWidget(pic耐力図, 0, Qt::AlignLeft);

    chkSekkei2 = Check(content, "chkSekkei2", "孔位置における設計応力を自動計算");
    cmdBack = Button(content, "cmdBack", "梁の入力へ");
    auto* ring = new QHBoxLayout;
    ring->addWidget(chkSekkei2);
    ring->addStretch(1);
    ring->addWidget(cmdBack);
    v->addLayout(ring);
    v->addStretch(1);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(Scroller(content));
    return page;
}

// Forces at the opening, the capacities of the reinforced hole and the five
// checks, one row per load case, headed by the chart's markers.
QWidget* frmMain::DesignForceFrame(QWidget* content)
{
    QGridLayout* g = nullptr;
    fra設計応力 = Group(content, "fra設計応力", "孔位置における設計応力", g);
    g->setColumnStretch(1, 0);
    g->setColumnStretch(8, 1);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);  // the panel's rows close together, as the chart below needs the room

    QLineEdit** forces[] = {&txtMDL, &txtQDL, &txtMDS, &txtQDS, &txtMDS2, &txtQDS2, &txtMDU, &txtQDU, &txtMDU2, &txtQDU2};
    static const char* const kForceNames[] = {"txtMDL", "txtQDL",  "txtMDS", "txtQDS",  "txtMDS2",
                                              "txtQDS2", "txtMDU", "txtQDU", "txtMDU2", "txtQDU2"};
    QLineEdit** capacities[] = {&txtMalh, &txtMalhf, &txtQalh, &txtMash, &txtMashf,
                                &txtQash, &txtMuh,   &txtMuhf, &txtQuh};
    static const char* const kCapacityNames[] = {"txtMalh", "txtMalhf", "txtQalh", "txtMash", "txtMashf",
                                                 "txtQash", "txtMuh",   "txtMuhf", "txtQuh"};
    QLineEdit** judges[] = {&txtJudgeLong, &txtJudgeShort1, &txtJudgeShort2, &txtJudgeULT1, &txtJudgeULT2};
    static const char* const kJudgeNames[] = {"txtJudgeLong", "txtJudgeShort1", "txtJudgeShort2", "txtJudgeULT1",
                                              "txtJudgeULT2"};

    const Qt::Alignment centre = Qt::AlignCenter;
    g->addWidget(TextLabel(content, "M (kN・m)", centre), 1, 2);
    g->addWidget(TextLabel(content, "Q (kN)", centre), 1, 3);
    g->addWidget(TextLabel(content, "有孔部曲げ耐力・せん断耐力", centre), 0, 4, 1, 3);
    g->addWidget(TextLabel(content, "Mh", centre), 1, 4);
    g->addWidget(TextLabel(content, "Mhf", centre), 1, 5);
    g->addWidget(TextLabel(content, "Qh", centre), 1, 6);
    g->addWidget(TextLabel(content, "判定", centre), 1, 7);

    // Rows 2 to 6: long-term, short-term 1 and 2, ultimate 1 and 2.
    g->addWidget(TextLabel(content, "長期応力 ■"), 2, 0);
    g->addWidget(TextLabel(content, "短期応力 ●"), 3, 0, 2, 1);
    g->addWidget(TextLabel(content, "終局応力 ▲"), 5, 0, 2, 1);
    for (int i = 0; i < 5; ++i) {
        const int row = 2 + i;
        if (i > 0) g->addWidget(TextLabel(content, i % 2 == 1 ? "1" : "2", centre), row, 1);
        for (int j = 0; j < 2; ++j) {
            QLineEdit* box = Box(content, kForceNames[2 * i + j]);
            box->setFixedWidth(kNumberWidth);
            WholeNumberBox::Keep(box);
            *forces[2 * i + j] = box;
            g->addWidget(box, row, 2 + j);
        }
        *judges[i] = ResultBox(content, kJudgeNames[i], kJudgeWidth);
        SetJudgeColor(*judges[i], 0);
        g->addWidget(*judges[i], row, 7);
    }
    // One set of capacities per load case, standing between its two directions.
    for (int c = 0; c < 3; ++c) {
        const int row = c == 0 ? 2 : (c == 1 ? 3 : 5);
        const int span = c == 0 ? 1 : 2;
        for (int j = 0; j < 3; ++j) {
            *capacities[3 * c + j] = ResultBox(content, kCapacityNames[3 * c + j], kNumberWidth);
            WholeNumberBox::Keep(*capacities[3 * c + j]);
            g->addWidget(*capacities[3 * c + j], row, 4 + j, span, 1, Qt::AlignVCenter);
        }
    }
    return fra設計応力;
}

// The judgement of the opening, the ratios and the admissible ranges.
QWidget* frmMain::DesignJudgeFrame(QWidget* content)
{
    QGridLayout* g = nullptr;
    fra判定 = Group(content, "fra判定", "判定", g);
    g->setVerticalSpacing(1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    static const char* const kCaptions[] = {"d/D = ", "納まり", "幅厚比", "総合判定", "d/Drc = "};
    for (int i = 0; i < 5; ++i)
        lbl判定[static_cast<std::size_t>(i)] = Named(TextLabel(content, kCaptions[i]), ("lbl判定_" + std::to_string(i)).c_str());
    txt判定 = ResultBox(content, "txt判定", 96);
    txt収まり = ResultBox(content, "txt収まり", 96);
    txt幅厚比 = ResultBox(content, "txt幅厚比", 96);
    txt仮型式 = ResultBox(content, "txt仮型式", 96);
    lbl仮型式 = Named(TextLabel(content, "仮型式"), "lbl仮型式");
    txtdD = ResultBox(content, "txtdD", 96);
    txtdDrc = ResultBox(content, "txtdDrc", 96);
    g->addWidget(lbl判定[3], 0, 0);
    g->addWidget(txt判定, 0, 1);
    g->addWidget(lbl判定[1], 0, 2);
    g->addWidget(txt収まり, 0, 3);
    g->addWidget(lbl判定[2], 1, 0);
    g->addWidget(txt幅厚比, 1, 1);
    g->addWidget(lbl仮型式, 1, 2);
    g->addWidget(txt仮型式, 1, 3);
    g->addWidget(lbl判定[0], 2, 0);
    g->addWidget(txtdD, 2, 1);
    g->addWidget(lbl判定[4], 2, 2);
    g->addWidget(txtdDrc, 2, 3);

    txteMax = Named(new QLineEdit(content), "txteMax");
    txteMax->setReadOnly(true);
    txtLhMin = Named(new QPlainTextEdit(content), "txtLhMin");
    txtLhMin->setReadOnly(true);
    txtLhMin->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLhMin->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two whole lines: a start-end joint gives a range on each side of it.
    txtLhMin->setFixedHeight(TextLines::Height(*txtLhMin, 2));
    // The re-selection button beside the caption: the chart then shows
    // below the panel without scrolling.
    g->addWidget(TextLabel(content, "梁天端から孔中心までの設置可能範囲"), 3, 0, 1, 3);
    g->addWidget(txteMax, 4, 0, 1, 4);
    g->addWidget(TextLabel(content, "梁端部から孔中心までの最小距離"), 5, 0, 1, 4);
    g->addWidget(txtLhMin, 6, 0, 1, 4);

    for (QWidget* box : {txt判定, txt収まり, txt幅厚比, txtdD, txteMax})
        SetJudgeColor(box, 0);
    PanelColor::SetBack(txtdDrc, PanelColor::kButtonFace);  // S beams have no RC depth
    SetJudgeColor(txtLhMin, 0);
    cmd再引当[1] = Button(content, "cmd再引当_1", "ウェルコル再引当");
    g->addWidget(cmd再引当[1], 3, 3, Qt::AlignRight);
    return fra判定;
}

// The page's late parts, once every page stands, then the events.
void frmMain::ConnectCheckEvents()
{
    using UiEvents::ControlEvents;
    DesignOpeningMirrors();
    AttachZonePanel();
    ConnectOpeningEvents();
    zone_->Connect();
    connect(ControlEvents::For(cboWelkorType), &ControlEvents::Click, this,
            [this] { Guard::Run([&] { cboWelkorType_Click(); }); });
    connect(ControlEvents::For(cboPMinWelkor), &ControlEvents::Click, this,
            [this] { Guard::Run([&] { cboPMinWelkor_Click(); }); });
    for (int16_t i = 0; i < 2; ++i)
        connect(ControlEvents::For(cmd再引当[static_cast<std::size_t>(i)]), &ControlEvents::Click, this,
                [this, i] { Guard::Run([&] { cmd再引当_Click(i); }); });
    connect(pic耐力図, &MQChartBox::Click, this, [this] { Guard::Run([&] { pic耐力図_Click(); }); });
}
