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

} // namespace

void zQJFlex7::CommitInput()
{
    VSFlexGrid* g = mobjFlexGrid;
    if (!g) return;
    const int32_t row = mlngInputRow, col = mlngInputCol;
    if (row > g->Rows() - 1 || row < g->FixedRows() || col > g->Cols() - 1 || col < g->FixedCols()) return;
    const std::string cellText = g->TextMatrix(row, col);

    zQJFlex7Ans ans;
    int index = -1;  // the combo-ex item chosen
    QComboBox* cbo = mobjInputComboCbo;
    QLineEdit* box = mobjInputTextBox;

    // The rule object checks the editor of this edit, whichever control it
    // served before.
    auto valid = [&](QWidget* editor) {
        if (mobjInputCls->Control() != editor) mobjInputCls->SetControl(editor);
        return mobjInputCls->IsValid();
    };

    // The typed-text check; comboEx changes its steps 8 and 10.
    auto typedCheck = [&](QWidget* editor, bool combo, bool comboEx) -> Outcome {
        const Outcome unchanged = combo ? Outcome::Reset : Outcome::None;
        if (!mobjInputCls || !editor) return Outcome::None;
        if (!valid(editor)) return combo ? Outcome::Reset : Outcome::PutBack;
        const std::string text = EditControl(editor).Text();
        if (!mobjInputCls->Numeric()) {
            ans = zQJFlex7Ans::String(text);
            return text == cellText ? unchanged : Outcome::Commit;
        }
        if (mobjInputCls->CopyFlag() && (text == zQJEditBox::CopyMark1() || text == zQJEditBox::CopyMark2())) {
            ans = zQJFlex7Ans::String(text);
            return Outcome::Commit;
        }
        if (text.empty() && mobjInputCls->NullStringOK()) ans = zQJFlex7Ans::String("");
        else ans = zQJFlex7Ans::Double(zQJComProc::SafeCDbl(Variant(text)));
        const std::string s = zQJFlex7Text::SafeCStr(ans);
        if (s == cellText) return unchanged;
        if (s.empty() || cellText.empty()) return Outcome::Commit;
        // A number that differs, or a cell that holds no number.
        auto differs = [&]() -> Outcome {
            if (!comboEx || !mobjInputCls->CopyFlag()) return Outcome::Commit;
            for (int i = 0; i < cbo->count(); ++i) {
                if (!StartsWith(ItemText(cbo, i), s)) continue;
                index = i;
                cbo->setCurrentIndex(i);
                ans = zQJFlex7Ans::Long(ItemData(cbo, i));
                return ItemText(cbo, i) == cellText ? Outcome::None : Outcome::Commit;
            }
            return Outcome::Commit;
        };
        if (!IsNumber(cellText) || !IsNumber(s)) return differs();
        const bool equal = mobjInputCls->CommaFlag()
                               ? zQJFlex7Text::SafeCDbl(ans) == zQJComProc::SafeCDbl(Variant(cellText))
                               : NumText::ParseLeading(s) == NumText::ParseLeading(cellText);
        if (equal) return unchanged;
        return differs();
    };

    Outcome out = Outcome::None;
    switch (mintInputMode) {
    case 2:
    case 5: {
        QComboBox* list = mobjInputComboLst;
        if (!list || list->currentIndex() == -1) return;
        ans = zQJFlex7Ans::Long(ItemData(list, list->currentIndex()));
        out = ItemText(list, list->currentIndex()) == cellText ? Outcome::None : Outcome::Commit;
        break;
    }
    case 3:
    case 6: out = typedCheck(box, false, false); break;
    case 4:
    case 7: out = typedCheck(cbo, true, false); break;
    case 9:
    case 10: {
        if (!cbo) return;
        const std::string typed = cbo->currentText().toStdString();
        if (!typed.empty()) {
            // The item the user picked keeps its place among equal texts.
            if (mlngComboIndex >= 0 && mlngComboIndex < cbo->count() && ItemText(cbo, mlngComboIndex) == typed)
                index = mlngComboIndex;
            for (int i = 0; index == -1 && i < cbo->count(); ++i)
                if (ItemText(cbo, i) == typed) index = i;
            for (int i = 0; index == -1 && i < cbo->count(); ++i)
                if (StartsWith(ItemText(cbo, i), typed)) index = i;
            if (index != -1) cbo->setCurrentIndex(index);
        }
        if (index != -1) {
            ans = zQJFlex7Ans::Long(ItemData(cbo, index));
            out = ItemText(cbo, index) == cellText ? Outcome::None : Outcome::Commit;
        } else {
            out = typedCheck(cbo, true, true);
        }
        break;
    }
    case 8:
    case 11: {
        if (!mobjInputCls || !box) return;
        if (!valid(box)) {
            out = Outcome::PutBack;
            break;
        }
        const std::string text = box->text().toStdString();
        if (text.empty() && mobjInputCls->NullStringOK()) {
            if (text == cellText) return;
            ans = zQJFlex7Ans::Integer(-1);
            out = Outcome::Commit;
            break;
        }
        // The box's own reading of the text, shown back in its own form.
        std::string shown;
        if (mintInputMode == 8) {
            const int32_t colour = zQJFlex7Text::ParseHexColor(text);
            if (colour == -1) {
                out = Outcome::PutBack;
                break;
            }
            ans = zQJFlex7Ans::Long(colour);
            shown = ColorToHexText(colour);
        } else {
            bool ok = false;
            const QDate date = zQJFlex7Text::ParseDate(text, ok, QDate::currentDate());
            if (!ok) {
                out = Outcome::PutBack;
                break;
            }
            ans = zQJFlex7Ans::Date(date);
            shown = zQJFlex7Text::FormatDate(date, mstrDateFormat);
        }
        box->setText(QString::fromStdString(shown));
        out = box->text().toStdString() == cellText ? Outcome::None : Outcome::Commit;
        break;
    }
    default: return;  // no editor, or the button alone
    }

    switch (out) {
    case Outcome::None: return;
    case Outcome::PutBack:
        if (box) box->setText(QString::fromStdString(cellText));
        return;
    case Outcome::Reset:
        if (cbo) {
            cbo->setEditText(QString::fromStdString(cellText));
            zQJCtlProc::SelectAllText(cbo);
        }
        return;
    case Outcome::Commit: break;
    }

    std::string written;
    switch (mintInputMode) {
    case 2:
    case 5: written = ItemText(mobjInputComboLst, mobjInputComboLst->currentIndex()); break;
    case 9:
    case 10: written = index != -1 ? ItemText(cbo, index) : zQJFlex7Text::SafeCStr(ans); break;
    case 8: {
        const int32_t colour = zQJFlex7Text::SafeCLng(ans);
        DrawColorSwatch(colour, row);
        PutSwatch(row, col);
        written = ColorToHexText(colour);
        break;
    }
    case 11:
        written = ans.kind == zQJFlex7Ans::Kind::Date ? zQJFlex7Text::FormatDate(ans.date, mstrDateFormat) : "";
        break;
    default: written = zQJFlex7Text::SafeCStr(ans); break;
    }
    g->SetTextMatrix(row, col, written);
    mstrOrgText = g->TextMatrix(row, col);
    Raise([&] { emit Validate(row, col, ans, true); });
}
