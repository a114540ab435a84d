// The opening page's controls as designed and their events.
#include "OpeningPage.h"
#include "app/EditSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/DesignKit.h"
#include "app/check/CheckPanel.h"
#include "app/check/PanelTones.h"
#include "check/MQChartBox.h"
#include "check/WholeNumberBox.h"
#include "controls/Guarded.h"
#include "controls/cls_vemEditBox.h"
#include "platform/ui/ControlEvents.h"

// Only the references are kept, so the session and the commands must outlive the page. The control
// pointers stay null until Design has run.
OpeningPage::OpeningPage(EditSession& session, const WindowCommands& commands)
    : session_(session), editor_(session.Editor()), commands_(commands)
{
}

bool OpeningPage::Filling() const { return session_.Filling(); }

// The handlers capture this but hang on the controls' event objects, which are not the page's own.
// Cutting the connections here keeps a later click from calling into a destroyed page.
OpeningPage::~OpeningPage()
{
    for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
}

// M stands at 2 * row and Q at 2 * row + 1, the same order as the two tables in DesignForceFrame.
// A change of order has to be made in all three. The entries are null before Design.
std::vector<QLineEdit*> OpeningPage::ForceBoxes() const
{
    return {txtMDL, txtQDL, txtMDS, txtQDS, txtMDS2, txtQDS2, txtMDU, txtQDU, txtMDU2, txtQDU2};
}

QWidget* OpeningPage::Design(CheckPanel& panel)
{
    using DesignKit::Q, DesignKit::Named, DesignKit::Combo, DesignKit::Box, DesignKit::Check, DesignKit::Button,
          DesignKit::Row, DesignKit::CheckRow, DesignKit::Group, DesignKit::Scroller, DesignKit::TextLabel;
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
    // This layout shares the label's grid cells. The spacing is the width of the caption's front
    // part plus 2, and the box is 4 narrower than the gap, so the text on either side stays
    // readable. Both widths are measured in the label's font, so a change to the caption must be
    // repeated in these measured strings.
    auto* overGap = new QHBoxLayout;
    overGap->addSpacing(lblHolePos->fontMetrics().horizontalAdvance(Q("孔位置寸法 Lh")) + 2);
    txtHolePos->setFixedWidth(lblHolePos->fontMetrics().horizontalAdvance(Q("　　　　　　　　　")) - 4);
    overGap->addWidget(txtHolePos);
    overGap->addStretch(1);
    g->addWidget(lblHolePos, 0, 0, 1, 2);
    g->addLayout(overGap, 0, 0, 1, 2);
    // The box and the label overlap, so the box is brought to the front; behind the label it could
    // be covered and miss its clicks.
    txtHolePos->raise();
    // Two inputs a row where they fit, so that the chart shows below the
    // panel without scrolling.
    auto* dia = new QHBoxLayout;
    dia->addSpacing(12);
    dia->addWidget(TextLabel(content, "孔径"));
    dia->addWidget(cboWelkorHole);
    dia->addWidget(TextLabel(content, "φ"));
    // The diameter goes into the grid row as one widget, so its layout is wrapped in a holder,
    // with the margins cleared to keep it in line with the E box.
    auto* diaHolder = new QWidget(content);
    dia->setContentsMargins(0, 0, 0, 0);
    diaHolder->setLayout(dia);
    Row(g, 1, "高さ E", txtHenshin, "mm", diaHolder);
    Row(g, 2, "型式", cboWelkorType);
    CheckRow(g, 3, chkJoint, chkFigView);

    // The force frame and the judge frame both take widgets made by the panel, and the order of
    // these calls is their order down the page, with the chart below them.
    v->addWidget(DesignForceFrame(content, panel));
    v->addWidget(panel.DesignJudgeFrame(content));

    pic耐力図 = Named(new MQChartBox(content), "pic耐力図");
    v->addWidget(pic耐力図, 0, Qt::AlignLeft);

    chkSekkei2 = Check(content, "chkSekkei2", "孔位置における設計応力を自動計算");
    cmdBack = Button(content, "cmdBack", "梁の入力へ");
    auto* ring = new QHBoxLayout;
    ring->addWidget(chkSekkei2);
    ring->addStretch(1);
    ring->addWidget(cmdBack);
    v->addLayout(ring);
    // The stretch at the end takes up spare height, so the frames above keep together at the top
    // when the page is taller than its content.
    v->addStretch(1);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(Scroller(content));
    return page;
}

// Forces at the opening, with the panel's capacities of the reinforced hole
// and its five checks, one row per load case, headed by the chart's markers.
QWidget* OpeningPage::DesignForceFrame(QWidget* content, CheckPanel& panel)
{
    using DesignKit::Box, DesignKit::Group, DesignKit::TextLabel, DesignKit::kNumberWidth;
    QGridLayout* g = nullptr;
    fra設計応力 = Group(content, "fra設計応力", "孔位置における設計応力", g);
    g->setColumnStretch(1, 0);
    g->setColumnStretch(8, 1);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);  // the panel's rows close together, as the chart below needs the room

    // Pointers to the members, so that the loop below can fill them by index; the names beside
    // them must keep the same order.
    QLineEdit** forces[] = {&txtMDL, &txtQDL, &txtMDS, &txtQDS, &txtMDS2, &txtQDS2, &txtMDU, &txtQDU, &txtMDU2, &txtQDU2};
    static const char* const kForceNames[] = {"txtMDL", "txtQDL",  "txtMDS", "txtQDS",  "txtMDS2",
                                              "txtQDS2", "txtMDU", "txtQDU", "txtMDU2", "txtQDU2"};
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
    // For i = 3 the row is 5, the direction label is "1" and the boxes are entries 6 and 7, txtMDU
    // and txtQDU. The long-term row, i = 0, has a single direction and gets no label.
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
        g->addWidget(panel.DesignJudgeBox(i, content), row, 7);
    }
    // One set of capacities per load case, standing between its two directions.
    for (int c = 0; c < 3; ++c) {
        // For c = 1 the capacities 3 to 5 start at row 3 and span two rows, for c = 2 capacities 6
        // to 8 start at row 5, and the long-term set stays in row 2 alone.
        const int row = c == 0 ? 2 : (c == 1 ? 3 : 5);
        const int span = c == 0 ? 1 : 2;
        for (int j = 0; j < 3; ++j)
            g->addWidget(panel.DesignCapacityBox(3 * c + j, content), row, 4 + j, span, 1, Qt::AlignVCenter);
    }
    return fra設計応力;
}

// The mirrors of Lh and E stand with the guide figure's dimensions along its
// foot; the eccentricity they give stands beside the pitch box.
void OpeningPage::DesignMirrors(QWidget* figure, const QRect& pitch)
{
    using DesignKit::Named;
    lbl偏心量 = Named(new QLabel(figure), "lbl偏心量");
    // The figure must have its width and the pitch box its place before this call, as the label is
    // sized once to end 4 pixels short of the figure's right edge and does not follow a later
    // resize.
    lbl偏心量->move(pitch.x() + pitch.width() + 12, pitch.y() + 3);
    lbl偏心量->resize(figure->width() - lbl偏心量->x() - 4, lbl偏心量->sizeHint().height());
}

// A click run as one edit (asEdit) or on its own.
void OpeningPage::OnClick(QWidget* control, void (OpeningPage::*handler)(), bool asEdit)
{
    using UiEvents::ControlEvents;
    ControlEvents* events = ControlEvents::For(control);
    // The handler and the flag are captured by value because the click comes after this call has
    // returned. The connection is kept for the destructor to cut. With asEdit the handler runs
    // inside the session's Run, itself inside the guard.
    connections_.push_back(QObject::connect(events, &ControlEvents::Click, events, [this, handler, asEdit] {
        Guard::Run([&] {
            if (asEdit) session_.Run([&] { (this->*handler)(); });
            else (this->*handler)();
        });
    }));
}

// Needs the controls from Design, and is to be called once: a second call would add a second set
// of connections and run every handler twice per click. The ring type list alone among the OnClick
// controls is not wrapped as an edit here.
void OpeningPage::Connect()
{
    using UiEvents::ControlEvents;
    FollowEditor();
    OnClick(chkJoint, &OpeningPage::chkJoint_Click, true);
    OnClick(chkFigView, &OpeningPage::chkFigView_Click, true);
    OnClick(chkSekkei2, &OpeningPage::chkSekkei2_Click, true);
    OnClick(cmdBack, &OpeningPage::cmdBack_Click, true);
    OnClick(cboWelkorHole, &OpeningPage::cboWelkorHole_Click, true);
    OnClick(cboWelkorType, &OpeningPage::cboWelkorType_Click, false);
    ControlEvents* hole = ControlEvents::For(cboWelkorHole);
    connections_.push_back(QObject::connect(hole, &ControlEvents::LostFocus, hole,
                                            [this] { Guard::Run([&] { cboWelkorHole_LostFocus(); }); }));
    connections_.push_back(QObject::connect(pic耐力図, &MQChartBox::Click, pic耐力図,
                                            [this] { Guard::Run([&] { pic耐力図_Click(); }); }));
}
