#pragma once
// The program's style: the platform's own, with the keyboard focus always
// shown on buttons, check boxes, option buttons, combo boxes and picture
// buttons. Some styles draw the focus frame only after a Tab, while the
// program moves the focus by Enter and by code as often; and a picture
// button's picture covers the frame drawn under it.
#include <QProxyStyle>

class FocusStyle : public QProxyStyle {
public:
    // base: the style to draw with (owned); null takes the application's
    // default style.
    explicit FocusStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};
