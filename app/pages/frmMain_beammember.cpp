// The beam page's member data: structure, kind, one-end pin, mark and grid
// line, and for the centre, start-end and far-end members the series, size,
// grade and RC depth. Each handler hands its field to the editor, which
// applies the field's rules, and commits the beam.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frmMain.h"
#include "calc/modWelkorCalc.h"
#include "check/BeamGuide.h"
#include "check/SizeText.h"
#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "controls/zQJCtlProc.h"
#include "data/modMain.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

int32_t SeriesOf(const QComboBox* list)
{
    switch (list->currentIndex()) {
    case 1: return 2;
    case 2: return 3;
    default: return 1;
    }
}

// The grade number of a list entry: its first three characters.
std::string GradeOf(const QComboBox* list) { return list->currentText().left(3).toStdString(); }

std::vector<std::string> Items(const QComboBox* list)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    return items;
}

// Selects the entry so that its click runs, as choosing it does, unless it
// is already shown as it is.
void SelectEntry(QComboBox* list, int32_t index)
{
    if (index < 0) return;
    if (list->currentIndex() == index && list->currentText() == list->itemText(index)) return;
    if (list->currentIndex() == index) list->setCurrentIndex(-1);
    list->setCurrentIndex(index);
}

} // namespace

void frmMain::cboKouzou_Click()
{
    Editor.EditBeam({BeamField::Kouzou, cboKouzou->currentIndex() == 1 ? 2.0 : 1.0});
    SetupKouzouInputs();
    CommitGirder(true);
}

void frmMain::cboGirType_Click()
{
    const int32_t i = cboGirType->currentIndex();
    Editor.EditBeam({.field = BeamField::Kind, .number = static_cast<double>(i), .filling = Filling});
    // The kind's load defaults shown as the editor set them.
    if (!Filling && i >= 0 && i <= 2) {
        txtLw->setText(Q(NumText::FromDouble(Editor.Girder().Lw)));
        txtDirectDelta->setText(Q(NumText::FromDouble(Editor.Girder().DirectDelta)));
        if (i == 0) chkUse4->setChecked(true);
    }
    // The one-end pin belongs to a girder.
    const bool girder = i == 0;
    lblcboKata->setEnabled(girder);
    SetInputEnabled(cboKata, girder);
    if (!girder) cboKata->setCurrentIndex(0);
    ShowGuidePicture();
    UpdateGirTypeOptions();
    if (!Filling) ShowLoadWidth();
    CommitGirder(true);
}

void frmMain::cboKata_Click()
{
    const int32_t i = cboKata->currentIndex();
    Editor.EditBeam({BeamField::Kata, static_cast<double>(i)});
    ShowGuidePicture();
    CommitGirder(true);
}

void frmMain::ShowGuidePicture()
{
    GuidePicture = BeamGuide::PictureFor(Editor.Girder().Kata, Editor.Girder().GirType, Editor.Girder().JointLF);
    if (guideImage_) guideImage_->setPixmap(BeamGuide::Draw(GuidePicture, guideImage_->size()));
}

void frmMain::mobjEditBox_txtName_Validate(const std::string& vstrData)
{
    Editor.EditBeam({.field = BeamField::Name, .text = vstrData});
    CommitGirder(false);
}

void frmMain::mobjEditBox_txtTori_Validate(const std::string& vstrData)
{
    Editor.EditBeam({.field = BeamField::Tori, .text = vstrData});
    CommitGirder(false);
}

void frmMain::cboSeries_Click()
{
    const auto series = static_cast<double>(SeriesOf(cboSeries));
    Editor.EditBeam({.field = BeamField::Series, .number = series, .keepSize = SeriesSetting});
    UpdateSeriesInputs(cboSeries, cmdBH, cboSize, Editor.Girder().Series);
    CommitGirder(true);
}

void frmMain::cboSeriesLF_Click()
{
    const auto series = static_cast<double>(SeriesOf(cboSeriesLF));
    Editor.EditBeam({.field = BeamField::SeriesLF, .number = series, .keepSize = SeriesLFSetting});
    UpdateSeriesInputs(cboSeriesLF, cmdBHLF, cboSizeLF, Editor.Girder().SeriesLF);
    CommitGirder(true);
}

// The far-end size stays: its member is not resolved.
void frmMain::cboSeriesRG_Click()
{
    Editor.EditBeam({BeamField::SeriesRG, static_cast<double>(SeriesOf(cboSeriesRG))});
    UpdateSeriesInputs(cboSeriesRG, cmdBHRG, cboSizeRG, Editor.Girder().SeriesRG);
    CommitGirder(true);
}

std::string frmMain::ParseSizeText(const std::string& size) { return SizeText::Normalise(size); }

int32_t frmMain::ResolveSizeText(QComboBox* combo)
{
    return SizeText::BestRolledItem(combo->currentText().toStdString(), Items(combo));
}

void frmMain::mobjEditBox_cboSize_Validate(const std::string& vstrData) { SetMemberSize(true, vstrData); }
void frmMain::mobjEditBox_cboSizeLF_Validate(const std::string& vstrData) { SetMemberSize(false, vstrData); }

void frmMain::mobjEditBox_cboSizeRG_Validate(const std::string& vstrData)
{
    Editor.EditBeam({.field = BeamField::SizeRG, .text = vstrData});
    CommitGirder(true);
}

// A size typed for the centre (or start-end) member; the editor normalises
// a built-up size, and retyping the stored size is no edit. A new centre
// size moves every opening to its mid-depth; the commit rewrites the beam's
// rows and shows the current opening's new height.
void frmMain::SetMemberSize(bool centre, const std::string& text)
{
    const bool edited = Editor.EditBeam({.field = centre ? BeamField::Size : BeamField::SizeLF, .text = text});
    const GirderRecord& g = Editor.Girder();
    // The built-up size shown as normalised, stored or not.
    if ((centre ? g.Series : g.SeriesLF) == 3)
        (centre ? cboSize : cboSizeLF)->setEditText(Q(centre ? g.Size : g.SizeLF));
    if (edited) CommitGirder(true);
}

// A typed rolled size becomes the list's best item before the box reports
// its text on leaving.
void frmMain::cboSize_LostFocus()
{
    const int32_t i = cboSize->currentIndex();
    if (cboSize->count() < 1 || (i >= 0 && cboSize->currentText() == cboSize->itemText(i))) return;
    const int32_t best = ResolveSizeText(cboSize);
    cboSize->setCurrentIndex(best);
    cboSize->setEditText(cboSize->itemText(best));
}

void frmMain::cboSizeLF_LostFocus()
{
    const int32_t i = cboSizeLF->currentIndex();
    if (cboSizeLF->count() < 1 || (i >= 0 && cboSizeLF->currentText() == cboSizeLF->itemText(i))) return;
    const int32_t best = ResolveSizeText(cboSizeLF);
    cboSizeLF->setCurrentIndex(best);
    cboSizeLF->setEditText(cboSizeLF->itemText(best));
}

void frmMain::cmdBH_Click()
{
    std::string size = Editor.Girder().Size;
    const int32_t kouzou = Editor.Girder().Kouzou;
    const int32_t answer = BuildHDialog ? BuildHDialog(size, kouzou) : CallBuildH(size, kouzou);
    if (answer == 1) AfterBuildH(true, size);
    zQJCtlProc::SafeSetFocus(cboZai);
}

void frmMain::cmdBHLF_Click()
{
    std::string size = Editor.Girder().SizeLF;
    const int32_t kouzou = Editor.Girder().Kouzou;
    const int32_t answer = BuildHDialog ? BuildHDialog(size, kouzou) : CallBuildH(size, kouzou);
    if (answer == 1) AfterBuildH(false, size);
    zQJCtlProc::SafeSetFocus(cboZaiLF);
}

void frmMain::AfterBuildH(bool centre, const std::string& size)
{
    (centre ? cboSize : cboSizeLF)->setEditText(Q(size));
    Editor.EditBeam({.field = centre ? BeamField::BuiltSize : BeamField::BuiltSizeLF, .text = size});
    CommitGirder(true);
}

void frmMain::cmdBHRG_Click()
{
    zQJCtlProc::SafeSetFocus(cboZaiRG);
    CommitGirder(true);
}

void frmMain::cboZai_Click()
{
    Editor.EditBeam({.field = BeamField::Zai, .text = GradeOf(cboZai), .filling = Filling});
    ShowGradeF(true);
    CommitGirder(true);
}

void frmMain::cboZaiLF_Click()
{
    Editor.EditBeam({.field = BeamField::ZaiLF, .text = GradeOf(cboZaiLF), .filling = Filling});
    ShowGradeF(false);
    CommitGirder(true);
}

void frmMain::cboZaiRG_Click()
{
    Editor.EditBeam({.field = BeamField::ZaiRG, .text = GradeOf(cboZaiRG)});
    CommitGirder(true);
}

void frmMain::ShowGradeF(bool centre)
{
    const SectionData& sec = centre ? Editor.Girder().Sec : Editor.Girder().SecLF;
    double f = 0;
    modWelkorCalc::GetSteelF(static_cast<int16_t>(sec.WebMat), f);
    (centre ? lblZaiF : lblZaiLFF)->setText(Q("F値=" + NumText::FromDouble(f) + "N/ｍ㎡"));
}

void frmMain::mobjEditBox_txtRCHarisei_Validate(const std::string& vstrData)
{
    Editor.EditBeam({BeamField::RCHarisei, zQJComProc::SafeCDbl(Variant(vstrData))});
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtRCHariseiLF_Validate(const std::string& vstrData)
{
    Editor.EditBeam({BeamField::RCHariseiLF, zQJComProc::SafeCDbl(Variant(vstrData))});
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtRCHariseiRG_Validate(const std::string& vstrData)
{
    Editor.EditBeam({BeamField::RCHariseiRG, zQJComProc::SafeCDbl(Variant(vstrData))});
    CommitGirder(true);
}

// Numeric match of a typed number against the list: equal, else the first
// not below, else the last.
void frmMain::MatchComboText(QComboBox* combo)
{
    if (combo->count() == 0) {
        if (combo->isEditable()) combo->setEditText(QString());
        return;
    }
    if (combo->currentText().isEmpty()) {
        SelectEntry(combo, 0);
        return;
    }
    if (FindComboItemExact(combo) >= 0) return;
    FindComboItemCeiling(combo);
}

int32_t frmMain::FindComboItemExact(QComboBox* combo)
{
    const int32_t i = SizeText::ExactNumberItem(combo->currentText().toStdString(), Items(combo));
    SelectEntry(combo, i);
    return i;
}

int32_t frmMain::FindComboItemCeiling(QComboBox* combo)
{
    const int32_t i = SizeText::CeilingNumberItem(combo->currentText().toStdString(), Items(combo));
    SelectEntry(combo, i);
    return i;
}
