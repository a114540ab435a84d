/*
 * Edits three texts of a floor record, the project name, date and person, in a modal dialog. The
 * caller's record is copied into Floor, loading fills the boxes from it, and OK writes the boxes
 * back into Floor, which is then copied out to the caller. Cancel or closing skips that write, so
 * the caller gets back what it passed in. Line breaks of the name are converted on the way in and
 * out.
 */
#include "dlgProjectDetail.h"

#include <QPlainTextEdit>

#include "Centre.h"
#include "DialogKit.h"
#include "calc/modDummy.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCtlProc.h"

namespace {

constexpr int32_t kProjectClientWidth = 5400;  // twips
constexpr int32_t kProjectClientHeight = 2400;

// The record keeps line breaks as CR LF; the box shows them as LF.
QString ToBox(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string FromBox(const QString& text)
{
    QString t = text;
    // CR LF is reduced to LF first; otherwise A CR LF B would come out as A CR CR LF B.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

std::unique_ptr<cls_vemEditBox> AnyText()
{
    auto box = std::make_unique<cls_vemEditBox>();
    box->prpNullStringOK(true);
    return box;
}

} // namespace

dlg物件詳細設定::dlg物件詳細設定(QWidget* owner) : FormBase("dlg物件詳細設定"), owner_(owner)
{
    using DialogKit::OnClicked, DialogKit::SetClientSize;
    SetBorderStyle(3);
    SetCaption("詳細情報の設定");
    Design();
    SetClientSize(*this, kProjectClientWidth, kProjectClientHeight);
    OnClicked(cmdOK, this, &dlg物件詳細設定::cmdOK_Click);
    OnClicked(cmdCancel, this, &dlg物件詳細設定::cmdCancel_Click);
    OnClicked(cmdToday, this, &dlg物件詳細設定::cmdToday_Click);
}

dlg物件詳細設定::~dlg物件詳細設定() = default;

void dlg物件詳細設定::Design()
{
    using DialogKit::Place, DialogKit::Named, DialogKit::Label, DialogKit::Button, DialogKit::TextBox;
    Label(this, "lblBukken", "物件名", 120, 180, 900);
    txtBukken = Named(new QPlainTextEdit(this), "txtBukken");
    // Tab moves on to the date instead of entering a tab character in the name.
    txtBukken->setTabChangesFocus(true);
    txtBukken->setLineWrapMode(QPlainTextEdit::NoWrap);
    Place(txtBukken, 1080, 120, 4140, 600);
    Label(this, "lblDate", "日付", 120, 900, 900);
    txtDate = TextBox(this, "txtDate", 1080, 840, 1500);
    Label(this, "lblPerson", "担当者", 120, 1320, 900);
    txtPerson = TextBox(this, "txtPerson", 1080, 1260, 2400);
    cmdOK = Button(this, "cmdOK", "&OK", 2400, 1860, 1335);
    cmdCancel = Button(this, "cmdCancel", "キャンセル", 3840, 1860, 1335);
    SetCancelButton(cmdCancel);
    cmdToday = Button(this, "cmdToday", "今日", 2700, 840, 780, 300);
    setTabOrder(txtBukken, txtDate);
    setTabOrder(txtDate, txtPerson);
    setTabOrder(txtPerson, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    // The today button comes last in the tab order, though it sits beside the date box.
    setTabOrder(cmdCancel, cmdToday);
}

void dlg物件詳細設定::pmtd_CallMain(FloorRecord& rFloor, int32_t& rlngResult)
{
    // The copy must be made before Show, because Form_Load reads Floor. Fields the dialog does not
    // edit travel through it unchanged.
    Floor = rFloor;
    result_ = 2;
    CentreOver(*this, owner_);
    Show(1, owner_);
    rFloor = Floor;
    rlngResult = result_;
}

void dlg物件詳細設定::Form_Load()
{
    txtBukken->setPlainText(ToBox(Floor.Bukken));
    txtDate->setText(QString::fromStdString(Floor.Date));
    txtPerson->setText(QString::fromStdString(Floor.Person));
    mobjEditBox_Bukken = AnyText();
    mobjEditBox_Bukken->prpTextBox(txtBukken);
    mobjEditBox_Date = AnyText();
    mobjEditBox_Date->prpTextBox(txtDate);
    mobjEditBox_Person = AnyText();
    mobjEditBox_Person->prpTextBox(txtPerson);
}

void dlg物件詳細設定::cmdToday_Click()
{
    // Only the box changes here; the record takes the date on OK.
    txtDate->setText(QString::fromStdString(modDummy::TodayText(Clock())));
    zQJCtlProc::SafeSetFocus(txtDate);
}

// The texts are taken as they stand; the date is not tested.
void dlg物件詳細設定::cmdOK_Click()
{
    // The texts must be stored before Unload, which ends the modal call and lets pmtd_CallMain
    // copy Floor out.
    Floor.Bukken = FromBox(txtBukken->toPlainText());
    Floor.Date = txtDate->text().toStdString();
    Floor.Person = txtPerson->text().toStdString();
    result_ = 1;
    Unload();
}

void dlg物件詳細設定::cmdCancel_Click() { Unload(); }

void dlg物件詳細設定::Form_Unload(bool&)
{
    // Form_Load makes new ones, so a dialog shown again starts with fresh helpers.
    mobjEditBox_Bukken.reset();
    mobjEditBox_Date.reset();
    mobjEditBox_Person.reset();
}
