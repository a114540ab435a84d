/*
 * Renames selected entries of a list of marks through a modal dialog that works on its own copy,
 * names_. The call fills names_ and the grid before showing, and loading then sets the inputs and
 * hooks their rules to the text boxes. The check button computes into a throwaway copy and shows
 * it in the last column, while OK computes into names_ itself; both use the same numbering. Only
 * after OK are the names written back to the caller's list. Grid row i and names_[i] belong
 * together, row 0 being the headings.
 */
#include "dlgNameAllEdit.h"

#include <QObject>

#include "Centre.h"
#include "DialogKit.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "common/zQJComProc.h"
#include "controls/zQJCRInput.h"
#include "controls/zQJCtlProc.h"
#include "controls/zQJEditBox.h"
#include "data/modMain.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/KeyCodes.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

constexpr int32_t kNameEditClientWidth = 7200;  // twips
constexpr int32_t kNameEditClientHeight = 5400;
constexpr double kMaxStart = 100000;

} // namespace

dlgNameAllEdit::dlgNameAllEdit() : FormBase("dlgNameAllEdit")
{
    using DialogKit::OnClicked, DialogKit::SetClientSize;
    SetBorderStyle(3);
    SetCaption("梁符号の一括変更");
    SetKeyPreview(true);
    Design();
    SetClientSize(*this, kNameEditClientWidth, kNameEditClientHeight);
    OnClicked(cmdCheck, this, &dlgNameAllEdit::cmdCheck_Click);
    OnClicked(cmdSelectAll, this, &dlgNameAllEdit::cmdSelectAll_Click);
    OnClicked(cmdCancelAll, this, &dlgNameAllEdit::cmdCancelAll_Click);
    OnClicked(cmdOK, this, &dlgNameAllEdit::cmdOK_Click);
    OnClicked(cmdCancel, this, &dlgNameAllEdit::cmdCancel_Click);
}

dlgNameAllEdit::~dlgNameAllEdit() = default;

void dlgNameAllEdit::Design()
{
    using DialogKit::Place, DialogKit::Named, DialogKit::Label, DialogKit::Button, DialogKit::TextBox,
          DialogKit::Check;
    vsFlexGrid1 = Named(new VSFlexGrid(this), "vsFlexGrid1");
    Place(vsFlexGrid1, 120, 120, 3960, 4680);
    // List-box selection lets separate rows be picked, and these selection flags decide which
    // names change.
    vsFlexGrid1->SetSelectionMode(VSFlexGrid::flexSelectionListBox);
    vsFlexGrid1->SetEditable(VSFlexGrid::flexEDNone);
    vsFlexGrid1->SetAllowUserResizing(false);
    cmdSelectAll = Button(this, "cmdSelectAll", "すべて選択 ", 120, 4920, 1560);
    cmdCancelAll = Button(this, "cmdCancelAll", "すべて解除 ", 1800, 4920, 1560);

    lblTitle[0] = Label(this, "lblTitle0", "接頭文字", 4320, 180, 1080);
    txtData[0] = TextBox(this, "txtData0", 5460, 120, 1620);
    lblTitle[1] = Label(this, "lblTitle1", "開始番号", 4320, 600, 1080);
    txtData[1] = TextBox(this, "txtData1", 5460, 540, 1620);
    chkZero = Check(this, "chkZero", "番号揃え(01,02・・・)", 4320, 1020, 2760);
    cmdCheck = Button(this, "cmdCheck", "変更確認", 5460, 1500, 1620);
    cmdOK = Button(this, "cmdOK", "&OK", 4260, 4920, 1335);
    cmdCancel = Button(this, "cmdCancel", "キャンセル", 5745, 4920, 1335);
    SetCancelButton(cmdCancel);
    // Cancel is never held up by a refused start number.
    UiEvents::SetCausesValidation(cmdCancel, false);
}

int16_t dlgNameAllEdit::pmtd_CallMain(QWidget* vobjFrom, List1<std::string>& rstrName, int32_t vlngCt)
{
    // Stands as the answer for an empty list and for closing the dialog other than by OK.
    result_ = 2;
    if (vlngCt <= 0) return result_;
    names_.Clear();
    // A count beyond the list's end is filled up with empty names, so the grid has vlngCt rows:
    // with 3 names and vlngCt 5, rows 4 and 5 start empty, and only 1 to 3 are written back.
    for (int32_t i = 1; i <= vlngCt; ++i) names_.Add(i <= rstrName.Count() ? rstrName[i] : std::string());
    FillNameGrid();
    CentreOver(*this, vobjFrom);
    Show(1, vobjFrom);
    if (result_ == 1)
        for (int32_t i = 1; i <= vlngCt && i <= rstrName.Count(); ++i) rstrName[i] = names_[i];
    return result_;
}

void dlgNameAllEdit::FillNameGrid()
{
    VSFlexGrid& g = *vsFlexGrid1;
    g.SetRows(1);
    g.SetRows(names_.Count() + 1);
    g.SetCols(4);
    const char* headings[] = {"No.", " [変更前] ", "", " [変更後] "};
    for (int32_t c = 0; c < 4; ++c) g.SetTextMatrix(0, c, headings[c]);
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, c, "");
    for (int32_t i = 1; i <= names_.Count(); ++i) {
        g.SetTextMatrix(i, 0, NumText::FromDouble(i));
        g.SetTextMatrix(i, 1, names_[i]);
        g.SetTextMatrix(i, 2, "→");
        // Nothing is selected at first, so OK needs an explicit choice.
        g.SetIsSelected(i, false);
    }
    g.AutoSize(0, 2);
    g.AutoSize(3);  // its heading whole until the new names come
    for (int32_t c : {1, 3}) {
        g.SetFixedAlignment(c, VSFlexGrid::flexAlignCenterCenter);
        g.SetColAlignment(c, VSFlexGrid::flexAlignLeftCenter);
    }
}

void dlgNameAllEdit::Form_Load()
{
    txtData[0]->setText(QString());
    txtData[1]->setText(QStringLiteral("1"));
    chkZero->setChecked(false);
    AttachRules();
    mobjCRInput = std::make_unique<zQJCRInput>();
    mobjCRInput->SetControlBox(txtData[0], 1);
    mobjCRInput->SetControlBox(txtData[1], 1);
    mobjCRInput->SetControlBox(cmdCheck, 1);
}

// Each box drives its rule object itself: attached on entering, detached
// on leaving.
void dlgNameAllEdit::AttachRules()
{
    rules_[0] = std::make_unique<zQJEditBox>();
    // An empty prefix is accepted and gives names that are the number alone.
    rules_[0]->NullStringOK(true);
    rules_[1] = std::make_unique<zQJEditBox>();
    rules_[1]->Numeric(true);
    rules_[1]->MinusOK(false);
    rules_[1]->MinorityOK(false);
    // The start number is held to 0 through 100000 and may not be empty.
    rules_[1]->Min(0);
    rules_[1]->Max(kMaxStart);
    rules_[1]->NullStringOK(false);

    // The connections use this object as their context, so deleting it cuts them all at once. The
    // handlers hold bare pointers to the rule objects and rely on that.
    links_ = std::make_unique<QObject>();
    for (std::size_t i = 0; i < 2; ++i) {
        QLineEdit* box = txtData[i];
        zQJEditBox* rules = rules_[i].get();
        auto* ev = UiEvents::ControlEvents::For(box);
        using E = UiEvents::ControlEvents;
        QObject::connect(ev, &E::GotFocus, links_.get(), [rules, box] {
            Guard::Run([&] {
                // The rule object needs its box before it handles the focus, so it is attached
                // first; leaving runs in the reverse order.
                rules->SetControl(box);
                rules->OnGotFocus();
                zQJCtlProc::SelectAllText(box);
            });
        });
        QObject::connect(ev, &E::Change, links_.get(), [rules] { Guard::Run([&] { rules->OnChange(); }); });
        QObject::connect(ev, &E::KeyPress, links_.get(), [rules](int& keyAscii) { Guard::Run([&] { rules->OnKeyPress(keyAscii); }); });
        QObject::connect(ev, &E::Validate, links_.get(), [rules](bool& cancel) { Guard::Run([&] { rules->OnValidate(cancel); }); });
        QObject::connect(ev, &E::LostFocus, links_.get(), [rules] {
            Guard::Run([&] {
                rules->OnLostFocus();
                rules->SetControl(nullptr);
            });
        });
    }
}

// Puts width zeros in front and keeps the last width characters. For width 2, 7 becomes 007 and
// then 07; a longer number loses its leading digits, 100 becoming 00100 and then 00.
std::string dlgNameAllEdit::NumberText(int64_t number, int32_t width)
{
    const std::string plain = NumText::FromDouble(static_cast<double>(number));
    if (width <= 0) return plain;
    const std::string padded = std::string(static_cast<std::size_t>(width), '0') + plain;
    return padded.substr(padded.size() - static_cast<std::size_t>(width));
}

// Only selected rows use up a number: with prefix G, start 5 and rows 1 and 3 selected, row 1
// becomes G5, row 3 becomes G6 and row 2 keeps its name.
void dlgNameAllEdit::MakeNewNames(List1<std::string>& names) const
{
    // The width follows the number of names in the list, not the numbers given out: 12 names give
    // width 2, and 9 give width 1.
    const int32_t width = chkZero->isChecked() ? Text::Len(NumText::FromDouble(names_.Count())) : 0;
    const std::string prefix = Text::Trim(txtData[0]->text().toStdString());
    int64_t number = zQJComProc::SafeCLng(txtData[1]->text().toStdString());
    const VSFlexGrid& g = *vsFlexGrid1;
    for (int32_t i = 1; i < g.Rows() && i <= names.Count(); ++i) {
        if (!g.IsSelected(i)) continue;
        names[i] = prefix + NumberText(number, width);
        ++number;
    }
}

// The new names are shown; the dialog's names stay as they are.
void dlgNameAllEdit::cmdCheck_Click()
{
    // Starting from a copy means unselected rows show their present name as the new one.
    List1<std::string> preview = names_;
    MakeNewNames(preview);
    for (int32_t i = 1; i < vsFlexGrid1->Rows() && i <= preview.Count(); ++i)
        vsFlexGrid1->SetTextMatrix(i, 3, preview[i]);
    vsFlexGrid1->AutoSize(3);
}

bool dlgNameAllEdit::AnyRowSelected() const
{
    for (int32_t i = 1; i < vsFlexGrid1->Rows(); ++i)
        if (vsFlexGrid1->IsSelected(i)) return true;
    return false;
}

void dlgNameAllEdit::cmdSelectAll_Click()
{
    for (int32_t i = 1; i < vsFlexGrid1->Rows(); ++i) vsFlexGrid1->SetIsSelected(i, true);
}

void dlgNameAllEdit::cmdCancelAll_Click()
{
    for (int32_t i = 1; i < vsFlexGrid1->Rows(); ++i) vsFlexGrid1->SetIsSelected(i, false);
}

// Without a chosen row OK would change nothing: the dialog stays and says
// what it needs.
void dlgNameAllEdit::cmdOK_Click()
{
    if (!AnyRowSelected()) {
        modMain::MsgError("変更する行を選択して下さい。");
        zQJCtlProc::SafeSetFocus(vsFlexGrid1);
        return;
    }
    // Computed afresh from the inputs as they stand, so the check button need not have been
    // pressed.
    MakeNewNames(names_);
    result_ = 1;
    Unload();
}

void dlgNameAllEdit::cmdCancel_Click() { Unload(); }

// Enter walks the inputs and goes no further.
void dlgNameAllEdit::Form_KeyDown(int& keyCode, int shift)
{
    // Null before loading and after unloading. It must see Enter before the key is cleared below.
    if (mobjCRInput) mobjCRInput->KeyDown(keyCode, shift);
    if (keyCode == UiKeys::vbKeyReturn) keyCode = 0;
}

void dlgNameAllEdit::Form_Unload(bool&)
{
    // Order matters: the links go first, as their handlers point at the rules, and each rule lets
    // go of its box before it is deleted.
    links_.reset();
    for (auto& r : rules_) {
        if (r) r->SetControl(nullptr);
        r.reset();
    }
    mobjCRInput.reset();
}
