// The beam page's loading, joints and end members: span, how the design
// forces are found, the load criteria, the typed uniform load, the joint
// distances and options and the separate end members.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "BeamPage.h"
#include "app/EditSession.h"
#include "check/ProjectEditor.h"
#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"
#include "data/BeamKind.h"
#include "data/modMain.h"
#include "platform/widgets/QtText.h"

using QtText::Q;

namespace {

double Value(const std::string& text) { return zQJComProc::SafeCDbl(Variant(text)); }
// A tick becomes 1 and a cleared box 0, the same coding SetCheck reads back when the page is
// filled, where just 1 counts as ticked.
double Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

void BeamPage::mobjEditBox_txtSpan_Validate(const std::string& vstrData)
{
    // Handed to Set as its follow-up, since it reads Lw and FutanHaba back from the record and so
    // needs the new span to be there first.
    const auto shown = [this] {
        txtSpanLabel->setText(txtSpan->text());
        // A small beam keeps its load width; the others carry the span.
        if (!BeamKind::KeepsLoadWidth(editor_.Girder().GirType))
            txtLw->setText(Q(NumText::FromDouble(editor_.Girder().Lw)));
        ShowLoadWidth();
    };
    Set({BeamField::Span, Value(vstrData)}, shown, true);
}

// Shows the width held in the editor's record, not what was typed. Handlers pass it through the
// follow-up of Set for that reason: called before the edit, it would show the previous width.
void BeamPage::ShowLoadWidth() { txtFutanHaba->setText(Q(modMain::FormatNum3(editor_.Girder().FutanHaba))); }

// A typed 0 stands for the kind's default, which the box then shows.
void BeamPage::mobjEditBox_txtFutanHaba_Validate(const std::string& vstrData)
{
    // The number goes along with its raw text. In the follow-up, an entry within 0.001 of zero,
    // such as "0" or "0.0", is replaced by the stored width, while an empty entry leaves the box
    // as it is.
    Set({BeamField::FutanHaba, Value(vstrData), vstrData}, [&] {
        if (zQJCADProc::IsEqualTol(Value(vstrData), 0, 0.001) && !vstrData.empty()) ShowLoadWidth();
    });
}

void BeamPage::chktxtYukaKajyu_Click()
{
    const bool on = chktxtYukaKajyu->isChecked();
    // One switch governs two inputs, the floor load and Lw; UpdateLoadInputs ties the same pair to
    // it, so both places must change together.
    SetInputEnabled(txtYukaKajyu, on);
    SetInputEnabled(txtLw, on);
    Set({BeamField::YukaKajyuOn, on ? 1.0 : 0.0});
}

void BeamPage::chkDirectLambda_Click()
{
    SetInputEnabled(txtDirectLambda, chkDirectLambda->isChecked());
    Set({BeamField::DirectLambdaOn, Flag(chkDirectLambda)});
}

void BeamPage::chkDirectDelta_Click()
{
    SetInputEnabled(txtDirectDelta, chkDirectDelta->isChecked());
    Set({BeamField::DirectDeltaOn, Flag(chkDirectDelta)});
}

void BeamPage::chkUse4_Click() { Set({BeamField::Use4, Flag(chkUse4)}); }

void BeamPage::mobjEditBox_txtYukaKajyu_Validate(const std::string& vstrData)
{
    Set({BeamField::YukaKajyu, Value(vstrData)}, {}, true);
}

void BeamPage::mobjEditBox_txtLw_Validate(const std::string& vstrData)
{
    Set({BeamField::Lw, Value(vstrData)}, [this] { ShowLoadWidth(); }, true);
}

void BeamPage::mobjEditBox_txtDirectLambda_Validate(const std::string& vstrData)
{
    Set({BeamField::DirectLambda, Value(vstrData)}, [this] { ShowLoadWidth(); }, true);
}

void BeamPage::mobjEditBox_txtDirectDelta_Validate(const std::string& vstrData)
{
    Set({BeamField::DirectDelta, Value(vstrData)}, [this] { ShowLoadWidth(); }, true);
}

void BeamPage::chk等分布荷重_Click()
{
    Set({BeamField::ToubunOn, Flag(chk等分布荷重)}, [this] {
        // Switching on by hand brings the stored load into the box. During a fill this is skipped,
        // because FillLoading writes that text itself right after setting the switch.
        if (!Filling() && editor_.Girder().ToubunOn == 1)
            txtToubun->setText(Q(modMain::FormatNum3(editor_.Girder().Toubun)));
        // Must follow the edit: besides the box it reads ToubunOn from the record to decide on
        // chkUse4 and its dummy.
        UpdateUniformLoadInputs();
    });
}

void BeamPage::mobjEditBox_txtToubun_Validate(const std::string& vstrData)
{
    Set({BeamField::Toubun, Value(vstrData)}, {}, true);
}

// Switched off, every opening works with the forces typed for it; the
// check follows the commit.
void BeamPage::chkSekkei_Click() { Set({BeamField::Sekkei, Flag(chkSekkei)}); }

// In the strength study every opening takes the switch (the editor's
// rule); the opening page shows it.
void BeamPage::chk端部_Click()
{
    const bool on = chk端部->isChecked();
    Set({BeamField::JointLF, on ? 1.0 : 0.0}, [this, on] {
        // The joint option follows the start-end joint when the user switches it, and a changed
        // tick runs its own handler, which stores JointUse. While filling, the stored option must
        // win, so it is left to FillSwitches or ShowStoredEnds.
        if (!Filling()) chkWKZJoint->setChecked(on);
        for (QWidget* w : {static_cast<QWidget*>(lbl継手距離), static_cast<QWidget*>(txtJointDisLF),
                           static_cast<QWidget*>(fra端部), static_cast<QWidget*>(chkWKZJoint),
                           static_cast<QWidget*>(lblMinMax[5]), static_cast<QWidget*>(txtLtLabel)})
            w->setVisible(on);
        // The picture is chosen from JointLF in the record, so it is redrawn here, after the edit,
        // and not before Set.
        ShowGuidePicture();
        if (on) {
            // Both handlers are run directly because their boxes may not have changed, yet the
            // label wording and the visibility of the member inputs depend on them.
            chk右端部継手距離_Click();
            chk端部部材_Click();
        }
        // The far end is not offered: its fields are kept as they are.
        chk右端部継手距離->hide();
        // Has to come after the handler call above, which shows this box again when JointRG is
        // ticked.
        txtJointDisRG->hide();
        fra右端部->hide();
    });
}

void BeamPage::mobjEditBox_txtJointDisLF_Validate(const std::string& vstrData)
{
    // The label repeats the box's text as typed and is updated whether or not the edit changes the
    // record.
    txtLtLabel->setText(txtJointDisLF->text());
    Set({BeamField::JointDisLF, Value(vstrData)});
}

void BeamPage::chk右端部継手距離_Click()
{
    const bool on = chk右端部継手距離->isChecked();
    Set({BeamField::JointRG, on ? 1.0 : 0.0}, [this, on] {
        txtJointDisRG->setVisible(on);
        // With a separate far-end distance the label names the left end; otherwise one label, Lt,
        // serves for the end joint.
        lbl継手距離->setText(QString::fromUtf8(on ? "左端部継手距離" : "端部継手距離 Lt"));
    });
}

void BeamPage::mobjEditBox_txtJointDisRG_Validate(const std::string& vstrData)
{
    Set({BeamField::JointDisRG, Value(vstrData)});
}

void BeamPage::chkWKZJoint_Click()
{
    // No layout hangs on this box, so there is nothing to do during a fill.
    if (Filling()) return;
    Set({BeamField::JointUse, Flag(chkWKZJoint)});
}

void BeamPage::chk端部部材_Click()
{
    const bool on = chk端部部材->isChecked();
    Set({BeamField::MemberLF, on ? 1.0 : 0.0}, [this, on] {
        // Naming the list type turns the mixed control pointers into QWidget*; a bare braced list
        // of different pointer types would not compile.
        for (QWidget* w : std::initializer_list<QWidget*>{cboSeriesLF, cboSizeLF, cmdBHLF, cboZaiLF, txtRCHariseiLF,
                                                          lbl端部部材[0], lbl端部部材[1], lblRCHariseiLF, lblZaiLFF,
                                                          lblRCHariseiLFUnit})
            w->setVisible(on);
        fra右端部->hide();
    });
}

void BeamPage::chk右端部部材_Click()
{
    const bool on = chk右端部部材->isChecked();
    Set({BeamField::MemberRG, on ? 1.0 : 0.0}, [this, on] {
        // Only the controls of the far-end member are switched; the frame fra右端部 is not shown
        // again from here.
        for (QWidget* w : std::initializer_list<QWidget*>{cboSeriesRG, cboSizeRG, cmdBHRG, cboZaiRG, txtRCHariseiRG,
                                                          lbl右端部部材[0], lbl右端部部材[1], lblRCHariseiRG})
            w->setVisible(on);
    });
}
