// The enlarged chart window: its controls, opening and closing. The
// drawing is in frmGraph_draw.cpp.
#include "frmGraph.h"

#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

#include "app/DialogKit.h"
#include "check/MQChartBox.h"

namespace {

constexpr int32_t kGraphClientWidth = 9405;  // twips
constexpr int32_t kGraphClientHeight = 7815;
constexpr int32_t kPictureWidth = 9135;
constexpr int32_t kPictureHeight = 6855;

// The axis titles of the Q axis and the M letter stand on the window
// colour; everything else is transparent.
void FillWithWindowColour(ChartLabel* label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

} // namespace

frmGraph::frmGraph(QWidget* owner, std::function<Extent()> smallChart)
    : FormBase("frmGraph", owner), Picture1(nullptr), cmdOK(nullptr), small_(std::move(smallChart))
{
    using DialogKit::OnClicked, DialogKit::SetClientSize;
    SetBorderStyle(1);
    // A fixed single border, but without the minimise box it brings.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    SetCaption("有孔部のＭ－Ｑ関係図の拡大図");
    Design();
    SetClientSize(*this, kGraphClientWidth, kGraphClientHeight);
    OnClicked(cmdOK, this, &frmGraph::cmdOK_Click);
}

frmGraph::~frmGraph() = default;

void frmGraph::Design()
{
    using DialogKit::Named, DialogKit::Button;
    Picture1 = Named(new MQChartBox(this, kPictureWidth, kPictureHeight), "Picture1");
    Picture1->Move(120, 120);
    cmdOK = Button(this, "cmdOK", "&OK", 4080, 7200, 1455, 495);
    SetCancelButton(cmdOK);  // the window only shows: OK closes it

    for (std::size_t k = 0; k <= 4; ++k) {
        Picture1->lblQ[k]->Resize(405, 180);
        Picture1->lblM[k]->Resize(450, 180);
    }
    Picture1->lblQ[5]->Move(8460, 6525);
    Picture1->lblQ[6]->Move(8655, 6585);
    Picture1->lblM[5]->Move(120, 0);
    Picture1->lblM[6]->Move(0, 240);
    for (ChartLabel* l : {Picture1->lblQ[5], Picture1->lblQ[6], Picture1->lblM[5]}) FillWithWindowColour(l);
}

void frmGraph::pmtd_CallMain(const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result,
                             const std::array<double, 10>& strengths)
{
    CurGirder = girder;
    CurSleeve = sleeve;
    CurResult = result;
    Strengths = strengths;
    Show(1, parentWidget());
}

// Centred on the main window, with its icon.
void frmGraph::Form_Load()
{
    QWidget* owner = parentWidget();
    if (!owner) return;
    setWindowIcon(owner->window()->windowIcon());
    if (const auto* form = dynamic_cast<const FormBase*>(owner->window())) {
        Move(form->Left() + (form->Width() - Width()) / 2, form->Top() + (form->Height() - Height()) / 2);
    }
}

void frmGraph::showEvent(QShowEvent* event)
{
    FormBase::showEvent(event);
    if (event->spontaneous()) return;  // shown again by the window system, not opened
    try {
        Form_Resize();
    } catch (...) {
        // Each step traps its own failure; nothing reaches the event loop.
    }
}

void frmGraph::cmdOK_Click() { Unload(); }
