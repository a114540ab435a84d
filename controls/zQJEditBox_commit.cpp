// The commit check on leaving, the leave formatting and the rule copy.
#include <algorithm>

#include "NumFormat.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "common/zQJComProc.h"
#include "zQJEditBox.h"

namespace {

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

bool IsCopyMark(const std::string& t) { return t == zQJEditBox::CopyMark1() || t == zQJEditBox::CopyMark2(); }

} // namespace

void zQJEditBox::OnValidate(bool& cancel)
{
    if (!ctl_.Attached()) return;
    Busy busy(busy_);
    try {
        Commit(cancel);
    } catch (...) {
        // The entry stays as it is; a failure here never refuses it.
    }
}

void zQJEditBox::Commit(bool& cancel)
{
    std::string t = ctl_.Text();
    if (copyFlag_ && IsCopyMark(t)) return;
    if (nullStringOK_ && t.empty()) return;

    if (numeric_) {
        const std::string narrow = Text::Narrow(t);
        const double v = commaFlag_ ? zQJComProc::SafeCDbl(narrow) : NumText::ParseLeading(narrow);
        t = NumFormat::Plain(v);
        Write(t);
        if (copyFlag_ && !minorityOK_ && t.find('.') != std::string::npos) {
            t = t.substr(0, t.find('.'));
            Write(t);
        }
        if ((min_ != 0 || max_ != 0) && min_ <= max_) {
            const double x = zQJComProc::SafeCDbl(t);
            if (x < min_ || x > max_) {
                if (defValue_.empty()) {
                    cancel = true;
                    return;
                }
                Write(defValue_);
            }
        }
        LeaveFormat();
        return;
    }

    if (t.empty()) {
        if (defValue_.empty()) {
            cancel = true;
            return;
        }
        Write(t = defValue_);
    }
    if (maxLength_ != 0 && Text::Len(t) > maxLength_) Write(t = Text::Left(t, maxLength_));
    if (maxLengthANSI_ != 0) {
        const std::string fit = Text::AnsiLeft(t, maxLengthANSI_);
        if (fit != t) Write(fit);
    }
}

void zQJEditBox::OnLostFocus()
{
    if (!ctl_.Attached()) return;
    try {
        LeaveFormat();
    } catch (...) {
        // The text stays unformatted.
    }
}

void zQJEditBox::LeaveFormat()
{
    std::string t = ctl_.Text();
    if (copyFlag_ && IsCopyMark(t)) return;
    if (!numeric_) return;
    Busy busy(busy_);
    if (commaFlag_) Write(t = FormatThousands(t));
    if (formatFlag_) {
        if (nullStringOK_ && t.empty()) return;
        // The pattern holds at most 20 decimal places.
        if (rightNum_ > 0) Write(NumFormat::Fixed(zQJComProc::SafeCDbl(t), std::min<int32_t>(rightNum_, 20)));
    }
}

bool zQJEditBox::IsValid()
{
    bool cancel = false;
    OnValidate(cancel);
    return !cancel;
}

bool zQJEditBox::Admits(const std::string& text) const
{
    if (copyFlag_ && IsCopyMark(text)) return false;
    if (text.empty()) return nullStringOK_ || !defValue_.empty();
    std::string typed;
    try {
        for (const char32_t c : Text::Decode(text)) {
            int key = static_cast<int>(c);
            const int32_t at = Text::Len(typed);
            if (CheckCharacter(key, typed, at, 0) != Verdict::Accept) return false;
            typed = InsertAtSelection(key, typed, at, 0);
        }
    } catch (...) {
        return false;
    }
    return true;
}

void zQJEditBox::CopyRulesTo(zQJEditBox& target) const
{
    target.Numeric(numeric_);
    target.MaxLength(maxLength_);
    target.MaxLengthANSI(maxLengthANSI_);
    target.InputChr(inputChr_);
    target.NonInputChr(nonInputChr_);
    target.NullStringOK(nullStringOK_);
    target.MinusOK(minusOK_);
    target.MinorityOK(minorityOK_);
    target.LeftNum(leftNum_);
    target.RightNum(rightNum_);
    target.Min(min_);
    target.Max(max_);
    target.DefValue(defValue_);
    target.FormatFlag(formatFlag_);
    target.BeepFlag(beepFlag_);
    target.CommaFlag(commaFlag_);
    target.CopyFlag(copyFlag_);
}

std::string zQJEditBox::FormatThousands(const std::string& text)
{
    if (text.empty()) return "";
    std::string t = text;
    const bool negative = t[0] == '-';
    if (negative) t.erase(0, 1);
    // A leading "1" keeps leading zeros of the integer part through the grouping.
    t.insert(t.begin(), '1');
    const size_t dot = t.find('.');
    const std::string integerPart = t.substr(0, dot);
    const auto v = NumText::Parse(integerPart);
    std::string out = v ? NumFormat::Grouped(*v) : integerPart;
    if (dot != std::string::npos) out += t.substr(dot);
    out.erase(0, 1);
    if (!out.empty() && out[0] == ',') out.erase(0, 1);
    if (negative) out.insert(out.begin(), '-');
    return out;
}
