#include "FocusStyle.h"

#include <QStyleOption>

namespace {

// A copy of the option that counts as focused by the keyboard.
template <class Option>
Option KeyboardFocused(const Option& option)
{
    Option copy(option);
    copy.state |= QStyle::State_KeyboardFocusChange;
    return copy;
}

bool Focused(const QStyleOption* option)
{
    return option != nullptr && option->state.testFlag(QStyle::State_HasFocus);
}

} // namespace

FocusStyle::FocusStyle(QStyle* base) : QProxyStyle(base) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        if (const auto* o = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
            const auto shown = KeyboardFocused(*o);
            QProxyStyle::drawPrimitive(element, &shown, painter, widget);
            return;
        }
    }
    if (element == PE_PanelButtonCommand && Focused(option)) {
        if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const auto shown = KeyboardFocused(*o);
            QProxyStyle::drawPrimitive(element, &shown, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (control == CC_ComboBox && Focused(option)) {
        if (const auto* o = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const auto shown = KeyboardFocused(*o);
            QProxyStyle::drawComplexControl(control, &shown, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // A picture button's picture covers the frame the style draws under it:
    // the frame goes on top, along the button's edge.
    if (control == CC_ToolButton && Focused(option)) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(*option);
        frame.rect = option->rect.adjusted(1, 1, -1, -1);
        drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
}
