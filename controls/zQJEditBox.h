#pragma once
// The rule engine behind every validated input box. One instance serves one
// text box (QLineEdit, or QPlainTextEdit for a multi-line box) or one combo
// box; the owner forwards the control's change, got-focus, key-press,
// validate and lost-focus events to it. Character codes are Unicode code
// points; lengths count characters, the byte limit CP932 bytes.
#include <cstdint>
#include <string>

#include "EditControl.h"

class QWidget;

class zQJEditBox {
public:
    struct NumberParts {
        int sign = 1;             // +1 for 0 and above, -1 below
        double wholePart = 0;     // of the absolute value
        int32_t decimals = -1;    // digits after the first "." as a number; -1 with none
        std::string integerText;  // trimmed text before the first ".", sign kept
    };

    zQJEditBox() = default;
    zQJEditBox(const zQJEditBox&) = delete;
    zQJEditBox& operator=(const zQJEditBox&) = delete;

    // Rules: one read and one write each.
    bool Numeric() const { return numeric_; }
    void Numeric(bool v) { numeric_ = v; }
    int32_t MaxLength() const { return maxLength_; }
    void MaxLength(int32_t v) { maxLength_ = v; }
    int32_t MaxLengthANSI() const { return maxLengthANSI_; }
    void MaxLengthANSI(int32_t v);  // also sent to the control
    const std::string& InputChr() const { return inputChr_; }
    void InputChr(std::string v) { inputChr_ = std::move(v); }
    const std::string& NonInputChr() const { return nonInputChr_; }
    void NonInputChr(std::string v) { nonInputChr_ = std::move(v); }
    bool NullStringOK() const { return nullStringOK_; }
    void NullStringOK(bool v) { nullStringOK_ = v; }
    bool MinusOK() const { return minusOK_; }
    void MinusOK(bool v) { minusOK_ = v; }
    bool MinorityOK() const { return minorityOK_; }
    void MinorityOK(bool v) { minorityOK_ = v; }
    int32_t LeftNum() const { return leftNum_; }
    void LeftNum(int32_t v) { leftNum_ = v; }
    int32_t RightNum() const { return rightNum_; }
    void RightNum(int32_t v) { rightNum_ = v; }
    double Min() const { return min_; }
    void Min(double v) { min_ = v; }
    double Max() const { return max_; }
    void Max(double v) { max_ = v; }
    const std::string& DefValue() const { return defValue_; }
    void DefValue(std::string v) { defValue_ = std::move(v); }
    bool FormatFlag() const { return formatFlag_; }
    void FormatFlag(bool v) { formatFlag_ = v; }
    bool BeepFlag() const { return beepFlag_; }
    void BeepFlag(bool v) { beepFlag_ = v; }
    bool CommaFlag() const { return commaFlag_; }
    void CommaFlag(bool v) { commaFlag_ = v; }
    bool CopyFlag() const { return copyFlag_; }
    void CopyFlag(bool v) { copyFlag_ = v; }

    // Attaches a QLineEdit, QPlainTextEdit or QComboBox; nullptr detaches.
    void SetControl(QWidget* control);
    QWidget* Control() const { return ctl_.Widget(); }

    // Event handlers; each does nothing without a control.
    void OnGotFocus();
    void OnChange();
    // keyAscii by reference: 0 refuses the key, a changed code replaces it.
    void OnKeyPress(int& keyAscii);
    // The commit check: sets cancel to refuse the entry, never clears it.
    void OnValidate(bool& cancel);
    // The leave formatting.
    void OnLostFocus();
    // The commit check on demand; true when the entry was not refused.
    bool IsValid();
    // Whether a whole text, typed into the empty box key by key, would pass
    // the key filter and the commit's refusal of an empty entry. For texts
    // that reach a field without passing the box (the list's cells).
    bool Admits(const std::string& text) const;
    bool Modified() const { return modified_; }

    static std::string CopyMark1() { return "."; }
    static std::string CopyMark2() { return ".."; }
    void CopyRulesTo(zQJEditBox& target) const;

    // Operations the rules are built from.
    static std::string InsertAtSelection(int keyAscii, const std::string& text, int32_t selStart, int32_t selLength);
    // Whether a number typed so far can still end inside [Min, Max].
    bool CanStillFitRange(double value) const;
    static NumberParts SplitNumber(const std::string& text);
    // "12345.678" -> "12,345.678", "0012" -> "0,012".
    static std::string FormatThousands(const std::string& text);

private:
    enum class Verdict { Accept, Refuse, RefuseBeep };
    // Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X as key-press codes.
    static constexpr int kCtrlA = 1, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;

    void ApplyLimitText();
    void BeepIfEnabled() const;
    void FilterKey(int& keyAscii);
    void FilterPaste(int& keyAscii);
    bool TypedFits(int& keyAscii, const std::string& text, int32_t selStart, int32_t selLength) const;
    Verdict CheckCharacter(int& keyAscii, const std::string& text, int32_t selStart, int32_t selLength) const;
    void RegroupKeepingCaret();
    void Write(const std::string& text);
    void Commit(bool& cancel);
    void LeaveFormat();

    EditControl ctl_;
    bool busy_ = false;
    bool modified_ = false;

    bool numeric_ = false;
    int32_t maxLength_ = 0;
    int32_t maxLengthANSI_ = 0;
    std::string inputChr_;
    std::string nonInputChr_;
    bool nullStringOK_ = false;
    bool minusOK_ = false;
    bool minorityOK_ = false;
    int32_t leftNum_ = 0;
    int32_t rightNum_ = 0;
    double min_ = 0;
    double max_ = 0;
    std::string defValue_;
    bool formatFlag_ = false;
    bool beepFlag_ = true;
    bool commaFlag_ = false;
    bool copyFlag_ = false;
};
