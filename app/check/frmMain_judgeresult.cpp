// The check of the current opening, shown on the guide figure: the list of
// neighbouring rings with the least pitch to the one chosen.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/frmMain.h"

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
