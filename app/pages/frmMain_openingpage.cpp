// Page 2 "ウェルコル": the handlers of the opening's inputs. Each writes its
// value into the window's copy of the opening and commits it; only Lh and E
// leave undo records.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "app/DesignKit.h"
#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "calc/SectionInEffect.h"
#include "common/zQJComProc.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "controls/UiBeep.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCtlProc.h"
#include "controls/zQJEditBox.h"
#include "data/modMain.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

double Number(const std::string& text) { return zQJComProc::SafeCDbl(Variant(text)); }

} // namespace

void frmMain::mobjEditBox_txtHolePos_Validate(const std::string& vstrData)
{
    if (Filling || IsSameNumber(Editor.Sleeve().HolePos, vstrData)) return;
    const int32_t id = Editor.Sleeve().SlvID;
    const EditorView view = Edit().SetLh(Number(vstrData), !JudgeLock);
    ShowUndoTools(view);
    ShowLhEdit(view, id);
}

// An Lh edit shown: refused, the stored value back in the box; else its
// mirror, the check, and the edited opening made the current row again.
void frmMain::ShowLhEdit(const EditorView& view, int32_t id)
{
    if (view.refused) {
        RefuseLhBeyondBeam();
        if (mobjEditBox_txtHolePos) mobjEditBox_txtHolePos->Refuse();
        return;
    }
    txtHolePosLabel->setText(txtHolePos->text());
    if (view.idle) return;
    ShowEdit(view);
    // The store keeps the openings in position order: the commit rewrote the
    // beam's rows in that order, so the row may have moved. The edited
    // opening, shown and checked already, is made the current row again
    // without being shown anew.
    const int32_t row = FindSleeveRow(id);
    if (row > 0 && row != grdGirList->Row()) {
        const QSignalBlocker quiet(grdGirList);
        grdGirList->SetRow(row);
    }
}

// An opening lies inside its beam: Lh below the length Lo. Without a length
// there is nothing to measure against.
bool frmMain::LhInsideBeam(const std::string& text) const
{
    return !(Editor.Girder().Span > 0) || Number(text) < Editor.Girder().Span;
}

// As an empty Lh is refused: a message naming the limit, the stored value
// back in the box and the focus on it.
void frmMain::RefuseLhBeyondBeam()
{
    TellLhBeyondBeam();
    txtHolePos->setText(QString::fromStdString(LhText()));
    zQJCtlProc::SafeSetFocus(txtHolePos);
}

void frmMain::TellLhBeyondBeam()
{
    modMain::MsgError("孔位置寸法Lhは、梁の長さLo（" + modMain::FormatNum3(Editor.Girder().Span) +
                      "mm）より小さい値を入力して下さい。");
}

std::string frmMain::LhText() const
{
    return Editor.Sleeve().HolePos > 0 ? modMain::FormatNum3(Editor.Sleeve().HolePos) : std::string();
}

// The order of the openings does not depend on E: the list stays.
void frmMain::mobjEditBox_txtHenshin_Validate(const std::string& vstrData)
{
    if (Filling || IsSameNumber(Editor.Sleeve().Henshin, vstrData)) return;
    const EditorView view = Edit().SetE(Number(vstrData));
    ShowUndoTools(view);
    ShowEEdit(view);
}

void frmMain::ShowEEdit(const EditorView& view)
{
    txtHenshinLabel->setText(txtHenshin->text());
    ShowEccentricity();
    ShowEdit(view);
}

void frmMain::ShowEccentricity()
{
    const double e = SectionAt(Editor.Girder(), Editor.Sleeve()).e;
    lbl偏心量->setText(QString::fromStdString("偏心量e=" + modMain::FormatNum3(e) + "mm"));
}

// A kind that drops the joint leaves the opening's switch as it was; the box
// shows the joint only while the check considers it.
void frmMain::ShowJointConsidered()
{
    chkJoint->setChecked(Editor.Sleeve().JointC == 1 && EndsOf(Editor.Girder()).jointConsidered);
}

// The diameter shown chosen again still clears the ring and checks anew.
void frmMain::cboWelkorHole_Click()
{
    if (Filling) return;
    ShowEdit(Edit().SetDiameter(Number(cboWelkorHole->currentText().toStdString())));
}

// A typed text is matched whenever it differs from the chosen entry (typing
// into the combo keeps the entry chosen): the same or the next larger
// diameter of the list is taken, and its click checks the opening. A text
// that is no diameter of the list's range is refused with a beep and the
// opening's own diameter is shown again, so the box never shows a diameter
// that was not checked.
void frmMain::cboWelkorHole_LostFocus()
{
    QComboBox* c = cboWelkorHole;
    const int current = c->currentIndex();
    if (current >= 0 && c->currentText() == c->itemText(current)) return;
    const int entry = HoleDiameterEntry(c->currentText().toStdString());
    if (entry < 0) {
        UiBeep::Beep();
        ShowHoleDiameter();
    } else if (entry == current) {
        c->setEditText(c->itemText(entry));
    } else {
        c->setCurrentIndex(entry);
    }
}

// The entry a typed diameter stands for: an exact entry, else the next
// larger one; -1 for a text that is no number, a diameter of 0 or less, or
// one larger than every entry.
int frmMain::HoleDiameterEntry(const std::string& typed) const
{
    const std::string text = Text::Trim(Text::Narrow(typed));
    const std::optional<double> want = NumText::Parse(text);
    if (!want || !(*want > 0)) return -1;
    for (int i = 0; i < cboWelkorHole->count(); ++i) {
        const std::optional<double> have = NumText::Parse(cboWelkorHole->itemText(i).toStdString());
        if (have && *have >= *want) return i;
    }
    return -1;
}

// The opening's own diameter in the box, chosen without a check.
void frmMain::ShowHoleDiameter()
{
    FlagScope filling(Filling, true);
    const int entry = cboWelkorHole->findText(QString::fromStdString(modMain::FormatNum3(Editor.Sleeve().Dia)),
                                              Qt::MatchExactly);
    cboWelkorHole->setCurrentIndex(entry);
    if (entry < 0) cboWelkorHole->setEditText(QString());
}

// Typed forces: both sets take the typed number. A box left as it was shown
// writes nothing, since it shows the one-decimal display and would round
// the typed value. With computed forces the shown value goes into both sets.
void frmMain::TypeForce(int index, cls_vemEditBox* box, const std::string& vstrData)
{
    if (Editor.Girder().Sekkei == 0 && box && !box->Rules().Modified()) return;
    if (Filling) return;
    ShowEdit(Edit().SetForce(index, Number(vstrData)));
}

void frmMain::mobjEditBox_txtMDL_Validate(const std::string& v) { TypeForce(0, mobjEditBox_txtMDL.get(), v); }
void frmMain::mobjEditBox_txtQDL_Validate(const std::string& v) { TypeForce(1, mobjEditBox_txtQDL.get(), v); }
void frmMain::mobjEditBox_txtMDS_Validate(const std::string& v) { TypeForce(2, mobjEditBox_txtMDS.get(), v); }
void frmMain::mobjEditBox_txtQDS_Validate(const std::string& v) { TypeForce(3, mobjEditBox_txtQDS.get(), v); }
void frmMain::mobjEditBox_txtMDS2_Validate(const std::string& v) { TypeForce(4, mobjEditBox_txtMDS2.get(), v); }
void frmMain::mobjEditBox_txtQDS2_Validate(const std::string& v) { TypeForce(5, mobjEditBox_txtQDS2.get(), v); }
void frmMain::mobjEditBox_txtMDU_Validate(const std::string& v) { TypeForce(6, mobjEditBox_txtMDU.get(), v); }
void frmMain::mobjEditBox_txtQDU_Validate(const std::string& v) { TypeForce(7, mobjEditBox_txtQDU.get(), v); }
void frmMain::mobjEditBox_txtMDU2_Validate(const std::string& v) { TypeForce(8, mobjEditBox_txtMDU2.get(), v); }
void frmMain::mobjEditBox_txtQDU2_Validate(const std::string& v) { TypeForce(9, mobjEditBox_txtQDU2.get(), v); }

void frmMain::chkJoint_Click()
{
    if (Filling) return;
    ShowEdit(Edit().SetJointConsidered(chkJoint->isChecked()));
}

void frmMain::chkFigView_Click()
{
    if (Filling) return;
    ShowEdit(Edit().SetFigureView(chkFigView->isChecked()));
}

// The beam page's box does the work and sets this one to match.
void frmMain::chkSekkei2_Click()
{
    if (beam_->chkSekkei->isChecked() != chkSekkei2->isChecked()) beam_->chkSekkei->setChecked(chkSekkei2->isChecked());
}

void frmMain::cmdBack_Click()
{
    VSFlexGrid& g = *grdGirList;
    for (int32_t r = 2; r < g.Rows(); ++r) {
        if (zQJComProc::SafeCLng(Variant(g.TextMatrix(r, 2))) == Editor.Sleeve().GirID) {
            g.SetRow(r);
            break;
        }
    }
    zQJCtlProc::SafeSetFocus(beam_->cboGirType);
}

void frmMain::cmdNext_Click()
{
    VSFlexGrid& g = *grdGirList;
    const int32_t row = g.Row();
    if (row > 1) {
        g.SetIsCollapsed(row, 0);
        g.SetRow(row + 1);
    }
    zQJCtlProc::SafeSetFocus(txtHolePos);
}

// The mirrors of Lh and E stand with the guide figure's dimensions along its
// foot; the eccentricity they give stands beside the pitch box.
void frmMain::DesignOpeningMirrors()
{
    using namespace DesignKit;
    lbl偏心量 = Named(new QLabel(picガイド図), "lbl偏心量");
    lbl偏心量->move(txtPMin->x() + txtPMin->width() + 12, txtPMin->y() + 3);
    lbl偏心量->resize(picガイド図->width() - lbl偏心量->x() - 4, lbl偏心量->sizeHint().height());
}

void frmMain::ConnectOpeningEvents()
{
    using UiEvents::ControlEvents;
    const auto onClick = [this](QWidget* control, void (frmMain::*handler)()) {
        connect(ControlEvents::For(control), &ControlEvents::Click, this,
                [this, handler] { Guard::Run([&] { RunEdit([&] { (this->*handler)(); }); }); });
    };
    onClick(chkJoint, &frmMain::chkJoint_Click);
    onClick(chkFigView, &frmMain::chkFigView_Click);
    onClick(chkSekkei2, &frmMain::chkSekkei2_Click);
    onClick(cmdBack, &frmMain::cmdBack_Click);
    onClick(beam_->cmdNext, &frmMain::cmdNext_Click);
    connect(ControlEvents::For(cboWelkorHole), &ControlEvents::LostFocus, this,
            [this] { Guard::Run([&] { cboWelkorHole_LostFocus(); }); });
}
