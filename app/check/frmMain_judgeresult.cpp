// The check of the current opening, continued: the judgement's outcome
// stored and shown, the chart, the beam's other openings and the list of
// neighbouring rings.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/frmMain.h"
#include "calc/modWelkorCalc.h"
#include "calc/modWelkorCalc_state.h"
#include "check/MQChartBox.h"
#include "check/OpeningCheck.h"
#include "check/modMain_chart.h"
#include "data/modMain.h"

// The opening and the beam stored as the write-back leaves them (never as
// an edit), then the panel and the chart.
void frmMain::ShowJudged(const OpeningCheck::Candidates& cands)
{
    Editor.RingEntry = cboWelkorType->currentIndex();
    Editor.NeighbourRing = cboPMinWelkor->currentText().toStdString();
    const OpeningCheck::Input in{*modMain::App().gobjWelkorData,
                                 modMain::App().gobjWelkor,
                                 Editor.Engine,
                                 Editor.Girder(),
                                 Editor.Sleeve(),
                                 cands,
                                 Editor.RingEntry,
                                 Editor.NeighbourRing,
                                 modWelkorCalc::Engine().gdblCurveStrength};
    const OpeningCheck::Outcome out = OpeningCheck::Judge(in);
    Editor.Girder() = out.girder;
    if (out.stored) Editor.StoreSleeve(*out.stored, false);
    Editor.StoreGirder(false);
    Editor.Sleeve() = out.sleeve;
    ShowPanel(out.panel);
    modWelkorCalc::Engine().gdblCurveStrength = out.curve;
    Editor.Curve = out.curve;
    auto& judge = modMain::Screen().gblnCaseJudge;
    for (std::size_t i = 0; i < judge.size(); ++i)
        if (out.caseJudge[i]) judge[i] = *out.caseJudge[i];
    Editor.Result = out.result;
    DrawChart(out.panel.figureView);
}

void frmMain::DrawChart(bool figureView)
{
    // One pass and one settling of the labels, however the chart ends.
    const MQChartBox::Hold hold(*pic耐力図);
    modMain::RedrawMQChart(*pic耐力図, Editor.Girder(), Editor.Sleeve(), Editor.Result);
    chkFigView->setVisible(figureView);
    if (figureView && !chkFigView->isChecked()) modMain::ClearMQChart(*pic耐力図);
}

// The rings a neighbouring opening may carry. The beam's zone table is
// needed only for the refill.
void frmMain::RefillNeighbourRings(bool refill)
{
    if (!refill) return;
    List1<double> dias;
    ZoneTable table;
    uint8_t rank = 0, rankOut = 0, rankIn = 0;
    double w = 0.0;
    int16_t lhNo = 0;
    Editor.Engine.EvaluateGirderHoles(*modMain::App().gobjWelkorData, Editor.Girder(), dias, table, rank, rankOut,
                                      rankIn, w, lhNo);
    const QString previous = cboPMinWelkor->currentText();
    int found = -1;
    {
        const QSignalBlocker quiet(cboPMinWelkor);
        cboPMinWelkor->clear();
        for (const std::string& mark : OpeningCheck::NeighbourRings(table))
            cboPMinWelkor->addItem(QString::fromStdString(mark));
        found = cboPMinWelkor->findText(previous, Qt::MatchExactly);
        cboPMinWelkor->setCurrentIndex(found);
    }
    // The entry shown before chosen again: its pitch as its click shows it.
    if (found >= 0) ShowPitchToNeighbour();
}
