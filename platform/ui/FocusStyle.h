#pragma once
// The program's style: the platform's own, with the keyboard focus always
// shown on buttons, check boxes, option buttons and combo boxes. Qt's styles
// draw the focus frame only after a Tab; the program moves the focus by
// Enter and by code as often, and the user must see where it went.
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
