// The check of the current opening, shown: the chart and the list of
// neighbouring rings with the least pitch to the one chosen.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/frmMain.h"
#include "check/MQChartBox.h"
#include "check/modMain_chart.h"

void frmMain::DrawChart(bool figureView)
{
    // One pass and one settling of the labels, however the chart ends.
    const MQChartBox::Hold hold(*pic耐力図);
    modMain::RedrawMQChart(*pic耐力図, Editor.Girder(), Editor.Sleeve(), Editor.Result);
    chkFigView->setVisible(figureView);
    if (figureView && !chkFigView->isChecked()) modMain::ClearMQChart(*pic耐力図);
}

// The rings a neighbouring opening may carry, when the check listed them
// again, the one chosen before still chosen; then the pitch to it.
void frmMain::ShowNeighbourRings(const EditorView& view)
{
    if (view.neighbourRings) {
        const QSignalBlocker quiet(cboPMinWelkor);
        cboPMinWelkor->clear();
        for (const std::string& mark : *view.neighbourRings) cboPMinWelkor->addItem(QString::fromStdString(mark));
        cboPMinWelkor->setCurrentIndex(
            cboPMinWelkor->findText(QString::fromStdString(view.neighbourRing), Qt::MatchExactly));
    }
    if (view.pitch) txtPMin->setText(QString::fromStdString(*view.pitch));
}
