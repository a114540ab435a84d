// The opening page's handlers: each hands its typed edit to the editor and
// shows the view it answers; only Lh and E leave undo records.
#include "OpeningPage.h"
#include "app/EditSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/WindowCommands.h"
#include "check/ProjectEditor.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"
#include "controls/UiBeep.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCtlProc.h"
#include "CellText.h"
#include "data/modMain.h"

namespace {

double Number(const std::string& text) { return zQJComProc::SafeCDbl(Variant(text)); }

// The value and the text's number differ by less than 0.001.
bool SameNumber(double value, const std::string& text) { return zQJCADProc::IsEqualTol(value, Number(text), 0.001); }

} // namespace

void OpeningPage::mobjEditBox_txtHolePos_Validate(const std::string& vstrData)
{
    if (Filling() || SameNumber(editor_.Sleeve().HolePos, vstrData)) return;
    const double lh = Number(vstrData);
    session_.Record([lh](ProjectEditor& e) { return e.Edits().SetLh(lh, !e.CheckLocked()); });
}

// An opening lies inside its beam: Lh below the length Lo. Without a length
// there is nothing to measure against.
bool OpeningPage::LhInsideBeam(const std::string& text) const
{
    return !(editor_.Girder().Span > 0) || Number(text) < editor_.Girder().Span;
}

// As an empty Lh is refused: a message naming the limit, the stored value
// back in the box and the focus on it.
void OpeningPage::RefuseLhBeyondBeam()
{
    TellLhBeyondBeam();
    txtHolePos->setText(QString::fromStdString(LhText()));
    zQJCtlProc::SafeSetFocus(txtHolePos);
}

void OpeningPage::TellLhBeyondBeam()
{
    modMain::MsgError("孔位置寸法Lhは、梁の長さLo（" + modMain::FormatNum3(editor_.Girder().Span) +
                      "mm）より小さい値を入力して下さい。");
}

std::string OpeningPage::LhText() const
{
    return editor_.Sleeve().HolePos > 0 ? modMain::FormatNum3(editor_.Sleeve().HolePos) : std::string();
}

// The order of the openings does not depend on E: the list stays.
void OpeningPage::mobjEditBox_txtHenshin_Validate(const std::string& vstrData)
{
    if (Filling() || SameNumber(editor_.Sleeve().Henshin, vstrData)) return;
    const double e = Number(vstrData);
    session_.Record([e](ProjectEditor& editor) { return editor.Edits().SetE(e); });
}

// The diameter shown chosen again still clears the ring and checks anew.
void OpeningPage::cboWelkorHole_Click()
{
    if (Filling()) return;
    const double dia = Number(cboWelkorHole->currentText().toStdString());
    session_.Send([dia](ProjectEditor& e) { return e.Edits().SetDiameter(dia); });
}

// A typed text is matched whenever it differs from the chosen entry (typing
// into the combo keeps the entry chosen): the same or the next larger
// diameter of the list is taken, and its click checks the opening. A text
// that is no diameter of the list's range is refused with a beep and the
// opening's own diameter is shown again, so the box never shows a diameter
// that was not checked.
void OpeningPage::cboWelkorHole_LostFocus()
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
int OpeningPage::HoleDiameterEntry(const std::string& typed) const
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

// The entry chosen becomes the opening's ring (none: no ring).
void OpeningPage::cboWelkorType_Click()
{
    if (Filling()) return;
    const int entry = cboWelkorType->currentIndex();
    session_.Send([entry](ProjectEditor& e) { return e.Edits().ChooseRing(entry); });
}

// Typed forces: both sets take the typed number. A box left as it was shown
// writes nothing, since it shows the one-decimal display and would round
// the typed value. With computed forces the shown value goes into both sets.
void OpeningPage::TypeForce(int index, cls_vemEditBox* box, const std::string& vstrData)
{
    if (editor_.Girder().Sekkei == 0 && box && !box->Rules().Modified()) return;
    if (Filling()) return;
    const double value = Number(vstrData);
    session_.Send([index, value](ProjectEditor& e) { return e.Edits().SetForce(index, value); });
}

void OpeningPage::mobjEditBox_txtMDL_Validate(const std::string& v) { TypeForce(0, mobjEditBox_txtMDL.get(), v); }
void OpeningPage::mobjEditBox_txtQDL_Validate(const std::string& v) { TypeForce(1, mobjEditBox_txtQDL.get(), v); }
void OpeningPage::mobjEditBox_txtMDS_Validate(const std::string& v) { TypeForce(2, mobjEditBox_txtMDS.get(), v); }
void OpeningPage::mobjEditBox_txtQDS_Validate(const std::string& v) { TypeForce(3, mobjEditBox_txtQDS.get(), v); }
void OpeningPage::mobjEditBox_txtMDS2_Validate(const std::string& v) { TypeForce(4, mobjEditBox_txtMDS2.get(), v); }
void OpeningPage::mobjEditBox_txtQDS2_Validate(const std::string& v) { TypeForce(5, mobjEditBox_txtQDS2.get(), v); }
void OpeningPage::mobjEditBox_txtMDU_Validate(const std::string& v) { TypeForce(6, mobjEditBox_txtMDU.get(), v); }
void OpeningPage::mobjEditBox_txtQDU_Validate(const std::string& v) { TypeForce(7, mobjEditBox_txtQDU.get(), v); }
void OpeningPage::mobjEditBox_txtMDU2_Validate(const std::string& v) { TypeForce(8, mobjEditBox_txtMDU2.get(), v); }
void OpeningPage::mobjEditBox_txtQDU2_Validate(const std::string& v) { TypeForce(9, mobjEditBox_txtQDU2.get(), v); }

void OpeningPage::chkJoint_Click()
{
    if (Filling()) return;
    const bool on = chkJoint->isChecked();
    session_.Send([on](ProjectEditor& e) { return e.Edits().SetJointConsidered(on); });
}

void OpeningPage::chkFigView_Click()
{
    if (Filling()) return;
    const bool on = chkFigView->isChecked();
    session_.Send([on](ProjectEditor& e) { return e.Edits().SetFigureView(on); });
}

// The switch is the beam's: sent as the beam page sends its own box; both
// boxes follow the editor's value.
void OpeningPage::chkSekkei2_Click()
{
    const bool on = chkSekkei2->isChecked();
    if (on == (editor_.Girder().Sekkei == 1)) return;
    session_.SetBeam({BeamField::Sekkei, on ? 1.0 : 0.0});
}

void OpeningPage::cmdBack_Click()
{
    if (commands_.toBeam) commands_.toBeam(editor_.Sleeve().GirID);
}

// On every click, whether the chart shows a diagram or not.
void OpeningPage::pic耐力図_Click()
{
    if (commands_.openChart) commands_.openChart();
}

void OpeningPage::FocusLh() { zQJCtlProc::SafeSetFocus(txtHolePos); }

bool OpeningPage::TypeLhCell(const std::string& typed)
{
    const std::optional<std::string> text = CellText::Accepted(*mobjEditBox_txtHolePos, typed);
    if (!text) return false;
    if (!LhInsideBeam(*text)) {
        RefuseLhBeyondBeam();
        return false;
    }
    txtHolePos->setText(QString::fromStdString(*text));
    mobjEditBox_txtHolePos_Validate(*text);
    return true;
}

bool OpeningPage::TypeECell(const std::string& typed)
{
    const std::optional<std::string> text = CellText::Accepted(*mobjEditBox_txtHenshin, typed);
    if (!text) return false;
    txtHenshin->setText(QString::fromStdString(*text));
    mobjEditBox_txtHenshin_Validate(*text);
    return true;
}

// The diameter is matched as the box matches a typed one; a text it
// refuses leaves the opening as it is.
bool OpeningPage::TypeDiameterCell(const std::string& typed)
{
    const int entry = HoleDiameterEntry(typed);
    if (entry < 0) {
        UiBeep::Beep();
        return false;
    }
    {
        const FlagHold filling = session_.HoldFilling();
        cboWelkorHole->setCurrentIndex(entry);
        cboWelkorHole->setEditText(cboWelkorHole->itemText(entry));
    }
    cboWelkorHole_Click();
    return true;
}

// The editor stays with the stored Lh, as the page's box keeps a refused Lh.
std::optional<std::string> OpeningPage::RefuseLhCell(const std::string& typed)
{
    if (!mobjEditBox_txtHolePos || !mobjEditBox_txtHolePos->Rules().Admits(typed)) return std::nullopt;
    if (LhInsideBeam(NumText::FromDouble(Number(typed)))) return std::nullopt;
    TellLhBeyondBeam();
    return LhText();
}

bool OpeningPage::HasLh()
{
    if (!txtHolePos->text().isEmpty()) return true;
    modMain::MsgError("孔位置寸法Lhを入力して下さい。");
    zQJCtlProc::SafeSetFocus(txtHolePos);
    return false;
}
