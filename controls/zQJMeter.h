#pragma once
// A small progress window: one or two bars, a message centred in each, and
// an optional cancel button "ｷｬﾝｾﾙ(&C)". The owner sets the properties (or
// calls Start) before showing it, reports progress with MeterDisp or
// MeterDisp2, reads prpCancel, and unloads it at the end.
//
// A bar is drawn again only when its value reaches a multiple of its refresh
// step or its maximum, or when its message changes, and painted on the spot
// only at its first drawing, at its maximum or 40 ms after the last painting
// (a long run of quick steps would spend its time painting; the steps
// between are painted when events are next handled); after a drawing the
// meter pumps events once (through Services) when the cancel button is shown
// or prpDoEvents is set, and never otherwise, so the owner's loop is not
// re-entered unless it asked for it.
#include <QElapsedTimer>

#include <array>
#include <cstdint>
#include <string>

#include "FormBase.h"

class QPushButton;
class MeterPicture;

class zQJMeter : public FormBase {
    Q_OBJECT
public:
    explicit zQJMeter(QWidget* parent = nullptr);
    ~zQJMeter() override;

    // 0 centred in the screen work area, 1 centred on (prpFormCenterX,
    // prpFormCenterY) in twips; the window always stays inside the work area.
    int16_t prpFormPosition() const { return formPosition_; }
    void prpFormPosition(int16_t vNewPosition) { formPosition_ = vNewPosition; }
    void prpFormCenterX(int32_t vNewCenterX) { centerX_ = vNewCenterX; }
    void prpFormCenterY(int32_t vNewCenterY) { centerY_ = vNewCenterY; }
    bool prpCancel() const { return cancel_; }
    void prpCancel(bool vNewMode) { cancel_ = vNewMode; }
    bool prpCancelHide() const { return cancelHide_; }
    void prpCancelHide(bool vNewValue) { cancelHide_ = vNewValue; }
    bool prpUse2() const { return use2_; }
    void prpUse2(bool vNewValue) { use2_ = vNewValue; }
    bool prpDoEvents() const { return doEvents_; }
    void prpDoEvents(bool vNewValue) { doEvents_ = vNewValue; }
    // 0 becomes 100 at load.
    int32_t prpMeterMax() const { return bars_[0].max; }
    void prpMeterMax(int32_t vNewValue) { bars_[0].max = vNewValue; }
    int32_t prpMeterMax2() const { return bars_[1].max; }
    void prpMeterMax2(int32_t vNewValue) { bars_[1].max = vNewValue; }
    // 0 becomes 1 at load.
    int32_t prpRefreshCt1() const { return bars_[0].refresh; }
    void prpRefreshCt1(int32_t vNewValue) { bars_[0].refresh = vNewValue; }
    int32_t prpRefreshCt2() const { return bars_[1].refresh; }
    void prpRefreshCt2(int32_t vNewValue) { bars_[1].refresh = vNewValue; }

    // Texts for the owner's own messages; the meter shows neither.
    static std::string prpMesUserCancelEnd();
    static std::string prpMesUserChkDrawCancel();

    // Sets the properties, the caption unless it is "****", and shows the
    // meter (show mode 1 modal, 0 modeless) in front of the owner, if any.
    void Start(int16_t vintFormPos, int32_t vlngFormX, int32_t vlngFormY, const std::string& vstrCaption,
               bool vblnCancelHide, int32_t vlngMeterMax1, int32_t vlngRefreshCt1, bool vblnDoEvents,
               bool vblnMeter2Use, int32_t vlngMeterMax2, int32_t vlngRefreshCt2, QWidget* vobjOwner,
               uint8_t vbytShowMode);

    // New values and messages: a value of -1 leaves the bar's value, the
    // message "Non" its message.
    void MeterDisp(const std::string& vstrMes1, int32_t vlngMeterVal1, const std::string& vstrMes2,
                   int32_t vlngMeterVal2);
    // The same, adding the numbers to the current values.
    void MeterDisp2(const std::string& vstrMes1, int32_t vlngMeterAdd1, const std::string& vstrMes2,
                    int32_t vlngMeterAdd2);

signals:
    void QJActivate();
    void CancelPush();
    // After every MeterDisp, with its arguments as given (for observers
    // such as tests; the meter itself does not rely on it).
    void Displayed(const std::string& mes1, int32_t val1, const std::string& mes2, int32_t val2);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    struct Bar {
        int32_t max = 0;
        int32_t refresh = 0;
        int32_t value = 0;
        int32_t scale = 4600;
        std::string shown;    // message last drawn
        std::string message;  // message of the last report ("Non" keeps shown)
        MeterPicture* picture = nullptr;
        // The width of the text last measured: most steps keep their text.
        QString measured;
        double measuredWidth = 0;
    };

    void Report(const std::string& mes1, int32_t n1, const std::string& mes2, int32_t n2, bool add);
    static bool Update(Bar& bar, const std::string& mes, int32_t n, bool add);
    static bool RepaintDue(const Bar& bar);
    void Draw();
    bool PaintNow() const;
    void WaitUntilExposed();

    std::array<Bar, 2> bars_;
    QPushButton* cmdCancel = nullptr;
    int16_t formPosition_ = 0;
    int32_t centerX_ = 0, centerY_ = 0;
    bool cancel_ = false;
    bool cancelHide_ = false;
    bool use2_ = false;
    bool doEvents_ = false;
    bool firstDisplay_ = false;
    bool formPainted_ = false;  // the window around the bars, painted once per showing
    QElapsedTimer painted_;     // since the bars were last painted on the spot
    uint8_t activated_ = 0;
    int32_t drawWidth_ = 0, drawHeight_ = 0;  // twips, bar 1's picture box
    int32_t textHeight_ = 0, pixelHeight_ = 0;
};
