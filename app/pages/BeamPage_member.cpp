// The beam page's member data: structure, kind, one-end pin, mark and grid
// line, and for the centre, start-end and far-end members the series, size,
// grade and RC depth. Each handler hands its field to the editor, which
// applies the field's rules, and commits the beam.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "BeamPage.h"
#include "calc/modWelkorCalc.h"
#include "app/EditSession.h"
#include "check/BeamGuide.h"
#include "check/ProjectEditor.h"
#include "check/SizeText.h"
#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "controls/zQJCtlProc.h"
#include "data/BeamKind.h"
#include "data/modMain.h"
#include "platform/widgets/QtText.h"

using QtText::Q;

namespace {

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

void BeamPage::cboKouzou_Click()
{
    Set({BeamField::Kouzou, cboKouzou->currentIndex() == 1 ? 2.0 : 1.0}, [this] { SetupKouzouInputs(); });
}

void BeamPage::cboGirType_Click()
{
    const int32_t i = cboGirType->currentIndex();
    Set({BeamField::Kind, static_cast<double>(i)}, [this, i] {
        // The kind's load defaults shown as the editor set them.
        if (!Filling() && i >= 0 && i <= 2) {
            txtLw->setText(Q(NumText::FromDouble(editor_.Girder().Lw)));
            txtDirectDelta->setText(Q(NumText::FromDouble(editor_.Girder().DirectDelta)));
            if (i == 0) chkUse4->setChecked(true);
        }
        // The one-end pin belongs to a girder.
        const bool girder = i == 0;
        lblcboKata->setEnabled(girder);
        SetInputEnabled(cboKata, girder);
        if (!girder) cboKata->setCurrentIndex(0);
        ShowGuidePicture();
        UpdateGirTypeOptions();
        if (!Filling()) ShowLoadWidth();
    });
}

void BeamPage::cboKata_Click()
{
    const int32_t i = cboKata->currentIndex();
    Set({BeamField::Kata, static_cast<double>(i)}, [this] { ShowGuidePicture(); });
}

void BeamPage::ShowGuidePicture()
{
    const GirderRecord& g = editor_.Girder();
    GuidePicture = BeamGuide::PictureFor(g.Kata, g.GirType, g.JointLF);
    if (!guideImage_) return;
    // Drawing takes milliseconds, and filling the page asks several times.
    const QSize size = guideImage_->size();
    const bool cantilever = BeamKind::Of(g.GirType).Cantilever;
    if (GuidePicture == guideDrawn_ && size == guideDrawnSize_ && cantilever == guideDrawnCantilever_ &&
        !guideImage_->pixmap().isNull())
        return;
    guideImage_->setPixmap(BeamGuide::Draw(GuidePicture, size, cantilever));
    guideDrawn_ = GuidePicture;
    guideDrawnSize_ = size;
    guideDrawnCantilever_ = cantilever;
}

void BeamPage::mobjEditBox_txtName_Validate(const std::string& vstrData)
{
    Set({.field = BeamField::Name, .text = vstrData}, {}, false, false);
}

void BeamPage::mobjEditBox_txtTori_Validate(const std::string& vstrData)
{
    Set({.field = BeamField::Tori, .text = vstrData}, {}, false, false);
}

void BeamPage::cboSeries_Click()
{
    const auto series = static_cast<double>(SeriesOf(cboSeries));
    Set({.field = BeamField::Series, .number = series, .keepSize = SeriesSetting},
        [this] { UpdateSeriesInputs(cboSeries, cmdBH, cboSize, editor_.Girder().Series); });
}

void BeamPage::cboSeriesLF_Click()
{
    const auto series = static_cast<double>(SeriesOf(cboSeriesLF));
    Set({.field = BeamField::SeriesLF, .number = series, .keepSize = SeriesLFSetting},
        [this] { UpdateSeriesInputs(cboSeriesLF, cmdBHLF, cboSizeLF, editor_.Girder().SeriesLF); });
}

// The far-end size stays: its member is not resolved.
void BeamPage::cboSeriesRG_Click()
{
    Set({BeamField::SeriesRG, static_cast<double>(SeriesOf(cboSeriesRG))},
        [this] { UpdateSeriesInputs(cboSeriesRG, cmdBHRG, cboSizeRG, editor_.Girder().SeriesRG); });
}

std::string BeamPage::ParseSizeText(const std::string& size) { return SizeText::Normalise(size); }

int32_t BeamPage::ResolveSizeText(QComboBox* combo)
{
    return SizeText::BestRolledItem(combo->currentText().toStdString(), Items(combo));
}

void BeamPage::mobjEditBox_cboSize_Validate(const std::string& vstrData) { SetMemberSize(true, vstrData); }
void BeamPage::mobjEditBox_cboSizeLF_Validate(const std::string& vstrData) { SetMemberSize(false, vstrData); }

void BeamPage::mobjEditBox_cboSizeRG_Validate(const std::string& vstrData)
{
    Set({.field = BeamField::SizeRG, .text = vstrData});
}

// A size typed for the centre (or start-end) member; the editor normalises
// a built-up size, and retyping the stored size is no edit. A new centre
// size moves every opening to its mid-depth; the commit rewrites the beam's
// rows and shows the current opening's new height.
void BeamPage::SetMemberSize(bool centre, const std::string& text)
{
    // The built-up size shown as normalised, stored or not.
    bool shownOnce = false;
    const auto shown = [&] {
        const GirderRecord& g = editor_.Girder();
        if ((centre ? g.Series : g.SeriesLF) == 3)
            (centre ? cboSize : cboSizeLF)->setEditText(Q(centre ? g.Size : g.SizeLF));
        shownOnce = true;
    };
    Set({.field = centre ? BeamField::Size : BeamField::SizeLF, .text = text}, shown, true);
    if (!shownOnce) shown();
}

// A typed rolled size becomes the list's best item before the box reports
// its text on leaving.
void BeamPage::cboSize_LostFocus()
{
    const int32_t i = cboSize->currentIndex();
    if (cboSize->count() < 1 || (i >= 0 && cboSize->currentText() == cboSize->itemText(i))) return;
    const int32_t best = ResolveSizeText(cboSize);
    cboSize->setCurrentIndex(best);
    cboSize->setEditText(cboSize->itemText(best));
}

void BeamPage::cboSizeLF_LostFocus()
{
    const int32_t i = cboSizeLF->currentIndex();
    if (cboSizeLF->count() < 1 || (i >= 0 && cboSizeLF->currentText() == cboSizeLF->itemText(i))) return;
    const int32_t best = ResolveSizeText(cboSizeLF);
    cboSizeLF->setCurrentIndex(best);
    cboSizeLF->setEditText(cboSizeLF->itemText(best));
}

void BeamPage::cmdBH_Click()
{
    std::string size = editor_.Girder().Size;
    const int32_t kouzou = editor_.Girder().Kouzou;
    const int32_t answer = BuildHDialog ? BuildHDialog(size, kouzou) : CallBuildH(size, kouzou);
    if (answer == 1) AfterBuildH(true, size);
    zQJCtlProc::SafeSetFocus(cboZai);
}

void BeamPage::cmdBHLF_Click()
{
    std::string size = editor_.Girder().SizeLF;
    const int32_t kouzou = editor_.Girder().Kouzou;
    const int32_t answer = BuildHDialog ? BuildHDialog(size, kouzou) : CallBuildH(size, kouzou);
    if (answer == 1) AfterBuildH(false, size);
    zQJCtlProc::SafeSetFocus(cboZaiLF);
}

void BeamPage::AfterBuildH(bool centre, const std::string& size)
{
    (centre ? cboSize : cboSizeLF)->setEditText(Q(size));
    Set({.field = centre ? BeamField::BuiltSize : BeamField::BuiltSizeLF, .text = size});
}

void BeamPage::cmdBHRG_Click()
{
    zQJCtlProc::SafeSetFocus(cboZaiRG);
    session_.CommitBeam(true);
}

void BeamPage::cboZai_Click()
{
    Set({.field = BeamField::Zai, .text = GradeOf(cboZai)}, [this] { ShowGradeF(true); });
}

void BeamPage::cboZaiLF_Click()
{
    Set({.field = BeamField::ZaiLF, .text = GradeOf(cboZaiLF)}, [this] { ShowGradeF(false); });
}

void BeamPage::cboZaiRG_Click()
{
    Set({.field = BeamField::ZaiRG, .text = GradeOf(cboZaiRG)});
}

void BeamPage::ShowGradeF(bool centre)
{
    const SectionData& sec = centre ? editor_.Girder().Sec : editor_.Girder().SecLF;
    double f = 0;
    modWelkorCalc::GetSteelF(static_cast<int16_t>(sec.WebMat), f);
    (centre ? lblZaiF : lblZaiLFF)->setText(Q("F値=" + NumText::FromDouble(f) + "N/ｍ㎡"));
}

void BeamPage::mobjEditBox_txtRCHarisei_Validate(const std::string& vstrData)
{
    Set({BeamField::RCHarisei, zQJComProc::SafeCDbl(Variant(vstrData))});
}

void BeamPage::mobjEditBox_txtRCHariseiLF_Validate(const std::string& vstrData)
{
    Set({BeamField::RCHariseiLF, zQJComProc::SafeCDbl(Variant(vstrData))});
}

void BeamPage::mobjEditBox_txtRCHariseiRG_Validate(const std::string& vstrData)
{
    Set({BeamField::RCHariseiRG, zQJComProc::SafeCDbl(Variant(vstrData))});
}

// Numeric match of a typed number against the list: equal, else the first
// not below, else the last.
void BeamPage::MatchComboText(QComboBox* combo)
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

int32_t BeamPage::FindComboItemExact(QComboBox* combo)
{
    const int32_t i = SizeText::ExactNumberItem(combo->currentText().toStdString(), Items(combo));
    SelectEntry(combo, i);
    return i;
}

int32_t BeamPage::FindComboItemCeiling(QComboBox* combo)
{
    const int32_t i = SizeText::CeilingNumberItem(combo->currentText().toStdString(), Items(combo));
    SelectEntry(combo, i);
    return i;
}
