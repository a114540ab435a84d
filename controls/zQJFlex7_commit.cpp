// The commit of an edited value: read it from the editor of the mode, decide
// whether it changes the cell, write the cell and report it. A refused or
// unreadable entry never keeps the user in the editor: the editor gets the
// cell's text back and nothing is committed.
#include <QComboBox>
#include <QLineEdit>
#include <optional>

#include "EditControl.h"
#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "platform/widgets/VSFlexGrid.h"
#include "zQJCtlProc.h"
#include "zQJEditBox.h"
#include "zQJFlex7.h"

namespace {

enum class Outcome { None, PutBack, Reset, Commit };

bool IsNumber(const std::string& t)
{
    return NumText::Parse(t).has_value();
}

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

int32_t ItemData(const QComboBox* combo, int index)
{
    const QVariant d = combo->itemData(index, Qt::UserRole);
    bool ok = false;
    const qlonglong v = d.toLongLong(&ok);
    return ok ? zQJComProc::SafeCLng(Variant(static_cast<int64_t>(v))) : 0;
}

std::string ItemText(const QComboBox* combo, int index)
{
    return combo->itemText(index).toStdString();
}

// One commit: the editors of the mode, the cell's text and what was read.
struct Edit {
    int16_t mode = 0;
    zQJEditBox* rules = nullptr;
    QLineEdit* box = nullptr;
    QComboBox* list = nullptr;
    QComboBox* cbo = nullptr;
    int32_t pickedIndex = -1;  // the combo item the user picked
    std::string stdColorText;
    std::string dateFormat;
    std::string cellText;

    zQJFlex7Ans ans;
    int index = -1;  // the combo-ex item chosen
};

// The rule object checks the editor of this edit, whichever control it
// served before.
bool Valid(const Edit& e, QWidget* editor)
{
    if (e.rules->Control() != editor) e.rules->SetControl(editor);
    return e.rules->IsValid();
}

// A number that differs from the cell, or a cell that holds no number: with
// copy marks allowed, combo-ex takes the first item starting with the text.
Outcome MatchComboExItem(Edit& e, const std::string& shown, bool comboEx)
{
    if (!comboEx || !e.rules->CopyFlag()) return Outcome::Commit;
    for (int i = 0; i < e.cbo->count(); ++i) {
        if (!StartsWith(ItemText(e.cbo, i), shown)) continue;
        e.index = i;
        e.cbo->setCurrentIndex(i);
        e.ans = zQJFlex7Ans::Long(ItemData(e.cbo, i));
        return ItemText(e.cbo, i) == e.cellText ? Outcome::None : Outcome::Commit;
    }
    return Outcome::Commit;
}

// The typed-text check; comboEx changes its steps 8 and 10.
Outcome CheckTyped(Edit& e, QWidget* editor, bool combo, bool comboEx)
{
    const Outcome unchanged = combo ? Outcome::Reset : Outcome::None;
    if (!e.rules || !editor) return Outcome::None;
    if (!Valid(e, editor)) return combo ? Outcome::Reset : Outcome::PutBack;
    const std::string text = EditControl(editor).Text();
    if (!e.rules->Numeric()) {
        e.ans = zQJFlex7Ans::String(text);
        return text == e.cellText ? unchanged : Outcome::Commit;
    }
    if (e.rules->CopyFlag() && (text == zQJEditBox::CopyMark1() || text == zQJEditBox::CopyMark2())) {
        e.ans = zQJFlex7Ans::String(text);
        return Outcome::Commit;
    }
    if (text.empty() && e.rules->NullStringOK()) e.ans = zQJFlex7Ans::String("");
    else e.ans = zQJFlex7Ans::Double(zQJComProc::SafeCDbl(Variant(text)));
    const std::string s = zQJFlex7Text::SafeCStr(e.ans);
    if (s == e.cellText) return unchanged;
    if (s.empty() || e.cellText.empty()) return Outcome::Commit;
    if (!IsNumber(e.cellText) || !IsNumber(s)) return MatchComboExItem(e, s, comboEx);
    const bool equal = e.rules->CommaFlag()
                           ? zQJFlex7Text::SafeCDbl(e.ans) == zQJComProc::SafeCDbl(Variant(e.cellText))
                           : NumText::ParseLeading(s) == NumText::ParseLeading(e.cellText);
    return equal ? unchanged : MatchComboExItem(e, s, comboEx);
}

// The drop-down list: the chosen item's data.
Outcome ReadListChoice(Edit& e)
{
    if (!e.list || e.list->currentIndex() == -1) return Outcome::None;
    e.ans = zQJFlex7Ans::Long(ItemData(e.list, e.list->currentIndex()));
    return ItemText(e.list, e.list->currentIndex()) == e.cellText ? Outcome::None : Outcome::Commit;
}

// Combo-ex: the item of the typed text (the one the user picked keeps its
// place among equal texts, then an equal text, then one starting with it);
// without one, the typed-text check.
Outcome ReadComboEx(Edit& e)
{
    if (!e.cbo) return Outcome::None;
    const std::string typed = e.cbo->currentText().toStdString();
    if (!typed.empty()) {
        if (e.pickedIndex >= 0 && e.pickedIndex < e.cbo->count() && ItemText(e.cbo, e.pickedIndex) == typed)
            e.index = e.pickedIndex;
        for (int i = 0; e.index == -1 && i < e.cbo->count(); ++i)
            if (ItemText(e.cbo, i) == typed) e.index = i;
        for (int i = 0; e.index == -1 && i < e.cbo->count(); ++i)
            if (StartsWith(ItemText(e.cbo, i), typed)) e.index = i;
        if (e.index != -1) e.cbo->setCurrentIndex(e.index);
    }
    if (e.index == -1) return CheckTyped(e, e.cbo, true, true);
    e.ans = zQJFlex7Ans::Long(ItemData(e.cbo, e.index));
    return ItemText(e.cbo, e.index) == e.cellText ? Outcome::None : Outcome::Commit;
}

// Colour (mode 8) and date boxes: the box's own reading of the text, shown
// back in its own form; an accepted empty box answers -1.
Outcome ReadColourOrDate(Edit& e)
{
    if (!e.rules || !e.box) return Outcome::None;
    if (!Valid(e, e.box)) return Outcome::PutBack;
    const std::string text = e.box->text().toStdString();
    if (text.empty() && e.rules->NullStringOK()) {
        if (text == e.cellText) return Outcome::None;
        e.ans = zQJFlex7Ans::Integer(-1);
        return Outcome::Commit;
    }
    std::string shown;
    if (e.mode == 8) {
        const int32_t colour = zQJFlex7Text::ParseHexColor(text);
        if (colour == -1) return Outcome::PutBack;
        e.ans = zQJFlex7Ans::Long(colour);
        shown = zQJFlex7Text::ColorToHexText(colour, e.stdColorText);
    } else {
        bool ok = false;
        const QDate date = zQJFlex7Text::ParseDate(text, ok, QDate::currentDate());
        if (!ok) return Outcome::PutBack;
        e.ans = zQJFlex7Ans::Date(date);
        shown = zQJFlex7Text::FormatDate(date, e.dateFormat);
    }
    e.box->setText(QString::fromStdString(shown));
    return e.box->text().toStdString() == e.cellText ? Outcome::None : Outcome::Commit;
}

Outcome ReadEdit(Edit& e)
{
    switch (e.mode) {
    case 2:
    case 5: return ReadListChoice(e);
    case 3:
    case 6: return CheckTyped(e, e.box, false, false);
    case 4:
    case 7: return CheckTyped(e, e.cbo, true, false);
    case 9:
    case 10: return ReadComboEx(e);
    case 8:
    case 11: return ReadColourOrDate(e);
    default: return Outcome::None;  // no editor, or the button alone
    }
}

// A refused entry: the editor shows the cell's text again.
void PutCellTextBack(const Edit& e, Outcome out)
{
    if (out == Outcome::PutBack && e.box) e.box->setText(QString::fromStdString(e.cellText));
    if (out == Outcome::Reset && e.cbo) {
        e.cbo->setEditText(QString::fromStdString(e.cellText));
        zQJCtlProc::SelectAllText(e.cbo);
    }
}

// The text the cell receives for a committed answer.
std::string CommittedText(const Edit& e)
{
    switch (e.mode) {
    case 2:
    case 5: return ItemText(e.list, e.list->currentIndex());
    case 9:
    case 10: return e.index != -1 ? ItemText(e.cbo, e.index) : zQJFlex7Text::SafeCStr(e.ans);
    case 8: return zQJFlex7Text::ColorToHexText(zQJFlex7Text::SafeCLng(e.ans), e.stdColorText);
    case 11:
        return e.ans.kind == zQJFlex7Ans::Kind::Date ? zQJFlex7Text::FormatDate(e.ans.date, e.dateFormat) : "";
    default: return zQJFlex7Text::SafeCStr(e.ans);
    }
}

} // namespace

void zQJFlex7::CommitInput()
{
    VSFlexGrid* g = mobjFlexGrid;
    if (!g) return;
    const int32_t row = mlngInputRow, col = mlngInputCol;
    if (row > g->Rows() - 1 || row < g->FixedRows() || col > g->Cols() - 1 || col < g->FixedCols()) return;

    Edit e;
    e.mode = mintInputMode;
    e.rules = mobjInputCls;
    e.box = mobjInputTextBox;
    e.list = mobjInputComboLst;
    e.cbo = mobjInputComboCbo;
    e.pickedIndex = mlngComboIndex;
    e.stdColorText = mstrStdColorText;
    e.dateFormat = mstrDateFormat;
    e.cellText = g->TextMatrix(row, col);

    const Outcome out = ReadEdit(e);
    if (out != Outcome::Commit) {
        PutCellTextBack(e, out);
        return;
    }
    if (e.mode == 8) {
        DrawColorSwatch(zQJFlex7Text::SafeCLng(e.ans), row);
        PutSwatch(row, col);
    }
    g->SetTextMatrix(row, col, CommittedText(e));
    mstrOrgText = g->TextMatrix(row, col);
    Raise([&] { emit Validate(row, col, e.ans, true); });
}
