// Rules, attaching, the change handler and the key filter.
#include "zQJEditBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "NumFormat.h"
#include "UiBeep.h"
#include "common/Text.h"
#include "common/zQJComProc.h"

namespace {

// Sets a flag for a scope and puts the previous value back.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Busy() { flag_ = was_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
    bool was_;
};

bool Contains(const std::string& list, const std::string& ch) { return !ch.empty() && list.find(ch) != std::string::npos; }

// The characters of text that occur (keep = true) or do not occur in list.
std::string FilterChars(const std::string& text, const std::string& list, bool keep)
{
    std::u32string out;
    for (char32_t c : Text::Decode(text))
        if (Contains(list, Text::Encode(c)) == keep) out.push_back(c);
    return Text::Encode(out);
}

} // namespace

void zQJEditBox::MaxLengthANSI(int32_t v)
{
    maxLengthANSI_ = v;
    ApplyLimitText();
}

void zQJEditBox::SetControl(QWidget* control)
{
    ctl_ = EditControl(control);
    if (control) ApplyLimitText();
}

void zQJEditBox::ApplyLimitText()
{
    if (!ctl_.Attached()) return;
    if (maxLengthANSI_ < 1) maxLengthANSI_ = 0;
    // The control's limit is a 16-bit count; larger values cannot be sent.
    ctl_.SetLimit(std::min<int32_t>(maxLengthANSI_, 32767));
}

void zQJEditBox::BeepIfEnabled() const
{
    if (beepFlag_) UiBeep::Beep();
}

void zQJEditBox::Write(const std::string& text)
{
    if (ctl_.Text() != text) ctl_.SetText(text);
}

void zQJEditBox::OnGotFocus()
{
    if (!ctl_.Attached()) return;
    modified_ = false;
}

void zQJEditBox::OnChange()
{
    if (!ctl_.Attached() || busy_) return;
    Busy busy(busy_);
    try {
        std::string t = ctl_.Text();
        if (!t.empty()) {
            if (!numeric_ && !nonInputChr_.empty()) {
                const std::string f = FilterChars(t, nonInputChr_, false);
                if (f != t) ctl_.SetText(t = f);
            }
            if (!numeric_ && !inputChr_.empty()) {
                const std::string f = FilterChars(t, inputChr_, true);
                if (f != t) ctl_.SetText(t = f);
            }
            if (maxLength_ != 0 && Text::Len(t) > maxLength_) ctl_.SetText(t = Text::Left(t, maxLength_));
            if (maxLengthANSI_ != 0 && Text::LenB(t) > maxLengthANSI_)
                ctl_.SetText(t = Text::AnsiLeft(t, maxLengthANSI_));
        }
        if (numeric_ && commaFlag_) RegroupKeepingCaret();
    } catch (...) {
        // The text stays as the control has it.
    }
    modified_ = true;
}

void zQJEditBox::RegroupKeepingCaret()
{
    const std::u32string before = Text::Decode(ctl_.Text());
    const size_t caret = std::min<size_t>(static_cast<size_t>(std::max(ctl_.SelStart(), 0)), before.size());
    const auto k = std::count_if(before.begin() + static_cast<std::ptrdiff_t>(caret), before.end(),
                                 [](char32_t c) { return c != U','; });
    const std::string grouped = FormatThousands(Text::Encode(before));
    ctl_.SetText(grouped);
    const std::u32string after = Text::Decode(grouped);
    int32_t pos = static_cast<int32_t>(after.size());
    if (k > 0) {
        pos = 0;
        std::ptrdiff_t seen = 0;
        for (size_t i = after.size(); i-- > 0;) {
            if (after[i] != U',' && ++seen == k) {
                pos = static_cast<int32_t>(i);
                break;
            }
        }
    }
    ctl_.SetSelection(pos, 0);
}

void zQJEditBox::OnKeyPress(int& keyAscii)
{
    if (!ctl_.Attached()) return;
    Busy busy(busy_);
    FilterKey(keyAscii);
}

void zQJEditBox::FilterKey(int& keyAscii)
{
    if (keyAscii == 0) return;
    if (keyAscii == 8) {
        // Backspace steps over a thousands separator instead of deleting it.
        if (numeric_ && commaFlag_ && ctl_.SelLength() == 0) {
            const int32_t s = ctl_.SelStart();
            if (s > 0 && Text::Mid(ctl_.Text(), s, 1) == ",") {
                keyAscii = 0;
                ctl_.SetSelection(s - 1, 0);
            }
        }
        return;
    }
    if (keyAscii == 13) {
        if (ctl_.IsSingleLineTextBox()) keyAscii = 0;
        return;
    }
    if (keyAscii == 27) return;
    // The clipboard keys: select all, copy and cut are the box's own; a
    // paste is let in only as far as the box's rules allow.
    if (keyAscii == kCtrlA || keyAscii == kCtrlC || keyAscii == kCtrlX) return;
    if (keyAscii == kCtrlV) {
        FilterPaste(keyAscii);
        return;
    }
    if (keyAscii < 0 || keyAscii > 0x10FFFF) {
        keyAscii = 0;
        return;
    }

    const std::string ch = Text::Encode(static_cast<char32_t>(keyAscii));
    if (copyFlag_ && ch == ".") return;

    const std::string text = ctl_.Text();
    const int32_t selStart = ctl_.SelStart();
    const int32_t selLength = ctl_.SelLength();
    const std::string candidate = selLength == 0 ? text + ch : InsertAtSelection(keyAscii, text, selStart, selLength);
    if (maxLength_ != 0 && Text::Len(candidate) > maxLength_) {
        keyAscii = 0;
        return;
    }
    if (maxLengthANSI_ != 0 && Text::AnsiLeft(candidate, maxLengthANSI_) != candidate) {
        keyAscii = 0;
        return;
    }

    Verdict v = Verdict::Refuse;
    try {
        v = CheckCharacter(keyAscii, text, selStart, selLength);
    } catch (...) {
        v = Verdict::Refuse;
    }
    if (v == Verdict::Accept) return;
    keyAscii = 0;
    if (v == Verdict::RefuseBeep) BeepIfEnabled();
}

// A text box's change event applies its character lists and limits to the
// pasted text. A numeric box takes the pasted text, blanks and line breaks
// around it dropped, only when it could have been typed over the selection
// key by key; it is then inserted as typed (full-width digits narrowed).
void zQJEditBox::FilterPaste(int& keyAscii)
{
    if (!numeric_) return;
    keyAscii = 0;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return;
    std::string text = ctl_.Text();
    int32_t caret = ctl_.SelStart();
    int32_t selected = ctl_.SelLength();
    const std::string pasted = clipboard->text().trimmed().toStdString();
    for (char32_t c : Text::Decode(pasted)) {
        int code = static_cast<int>(c);
        if (!TypedFits(code, text, caret, selected)) {
            BeepIfEnabled();
            return;
        }
        text = InsertAtSelection(code, text, caret, selected);
        ++caret;
        selected = 0;
    }
    if (pasted.empty()) return;
    ctl_.SetText(text);
    ctl_.SetSelection(caret, 0);
    if (commaFlag_) RegroupKeepingCaret();
    modified_ = true;
}

// One typed character over the selection, as the key filter judges it; the
// code may come back narrowed.
bool zQJEditBox::TypedFits(int& keyAscii, const std::string& text, int32_t selStart, int32_t selLength) const
{
    const std::string candidate = InsertAtSelection(keyAscii, text, selStart, selLength);
    if (maxLength_ != 0 && Text::Len(candidate) > maxLength_) return false;
    if (maxLengthANSI_ != 0 && Text::AnsiLeft(candidate, maxLengthANSI_) != candidate) return false;
    try {
        return CheckCharacter(keyAscii, text, selStart, selLength) == Verdict::Accept;
    } catch (...) {
        return false;
    }
}

zQJEditBox::Verdict zQJEditBox::CheckCharacter(int& keyAscii, const std::string& text, int32_t selStart,
                                               int32_t selLength) const
{
    std::string ch = Text::Encode(static_cast<char32_t>(keyAscii));
    if (!numeric_) {
        if (!nonInputChr_.empty() && Contains(nonInputChr_, ch)) return Verdict::RefuseBeep;
        if (!inputChr_.empty() && !Contains(inputChr_, ch)) return Verdict::RefuseBeep;
        return Verdict::Accept;
    }

    // Full-width digits and signs count as their half-width forms.
    const std::u32string narrow = Text::Decode(Text::Narrow(ch));
    if (narrow.size() == 1) {
        keyAscii = static_cast<int>(narrow[0]);
        ch = Text::Encode(narrow[0]);
    }

    const std::string selected = Text::Mid(text, selStart + 1, selLength);
    if (ch == ".") {
        if (!minorityOK_) return Verdict::RefuseBeep;
        const std::string outside = InsertAtSelection(0, text, selStart, selLength);
        if (outside.find('.') != std::string::npos) return Verdict::RefuseBeep;
    } else if (ch == "-") {
        if (!minusOK_) return Verdict::RefuseBeep;
        if ((min_ != 0 || max_ != 0) && min_ >= 0) return Verdict::RefuseBeep;
        const bool hasMinus = text.find('-') != std::string::npos;
        bool ok;
        if (selLength == 0) ok = selStart == 0 && !hasMinus;
        else ok = (!hasMinus && selStart == 0) || (hasMinus && selected.find('-') != std::string::npos);
        if (!ok) return Verdict::RefuseBeep;
    } else if (ch.size() != 1 || std::string_view(".-0123456789").find(ch[0]) == std::string_view::npos) {
        return Verdict::RefuseBeep;
    }

    const std::string candidate = InsertAtSelection(keyAscii, text, selStart, selLength);
    const double value = zQJComProc::SafeCDbl(candidate);
    if (!CanStillFitRange(value)) return Verdict::RefuseBeep;
    if (minorityOK_) {
        const size_t dot = candidate.find('.');
        if (leftNum_ != 0) {
            const std::string integerPart = dot == std::string::npos ? candidate : candidate.substr(0, dot);
            if (Text::Len(integerPart) > leftNum_) return Verdict::RefuseBeep;
        }
        if (rightNum_ != 0 && dot != std::string::npos) {
            if (Text::Len(candidate.substr(dot + 1)) > rightNum_) return Verdict::RefuseBeep;
        }
    }
    return Verdict::Accept;
}

std::string zQJEditBox::InsertAtSelection(int keyAscii, const std::string& text, int32_t selStart, int32_t selLength)
{
    std::string out = Text::Left(text, selStart);
    if (keyAscii != 0) out += Text::Encode(static_cast<char32_t>(keyAscii));
    out += Text::Mid(text, selStart + selLength + 1);
    return out;
}

zQJEditBox::NumberParts zQJEditBox::SplitNumber(const std::string& text)
{
    NumberParts p;
    const double v = zQJComProc::SafeCDbl(text);
    p.sign = v >= 0 ? 1 : -1;
    p.wholePart = std::floor(std::fabs(v));
    const size_t dot = text.find('.');
    p.decimals = dot == std::string::npos || dot + 1 == text.size() ? -1 : zQJComProc::SafeCLng(text.substr(dot + 1));
    const std::string trimmed = Text::Trim(text);
    p.integerText = trimmed.substr(0, trimmed.find('.'));
    return p;
}

bool zQJEditBox::CanStillFitRange(double value) const
{
    if (!numeric_ || (min_ == 0 && max_ == 0) || min_ > max_) return true;
    const std::string t = NumFormat::Plain(value);
    const NumberParts pt = SplitNumber(t);
    const NumberParts pmin = SplitNumber(NumFormat::Plain(min_));
    const NumberParts pmax = SplitNumber(NumFormat::Plain(max_));
    const size_t digits = std::max(NumFormat::Plain(pmin.wholePart).size(), NumFormat::Plain(pmax.wholePart).size());
    const bool longEnough = pt.integerText.size() >= digits;
    const bool negative = !t.empty() && t[0] == '-';

    if (negative && min_ >= 0) return false;
    if (pmin.wholePart >= 1 && min_ >= 0 && max_ >= 0 && pt.integerText == "0") return false;
    if (longEnough) {
        if (pmin.decimals != -1) {
            if (value < min_ && (pt.wholePart != pmin.wholePart || pt.decimals != -1)) return false;
        } else if (value < min_) {
            return false;
        }
    }
    if (!negative && max_ < 0) return false;
    if (pmax.wholePart > 1 && max_ < 0 && min_ < 0 && pt.integerText == "-0") return false;
    if (longEnough) {
        if (pmax.decimals != -1) {
            if (value > max_ && (pt.wholePart != pmax.wholePart || pt.decimals != -1)) return false;
        } else if (value > max_) {
            return false;
        }
    }
    if (min_ < 0 && max_ < 0) {
        if (value < min_) return false;
    } else if (min_ > 0 && max_ > 0) {
        if (value > max_) return false;
    } else if (value < min_ || value > max_) {
        return false;
    }
    return true;
}
