#pragma once
// Reading recorded pages back in tests.
#include <QString>
#include <string>
#include <vector>

#include "platform/print/VSPrinter.h"

namespace PrintTest {

struct PlacedText {
    std::string text;
    double x = 0, y = 0;  // top-left of the line box, unturned texts only
    const PrintOps::Text* op = nullptr;
};

inline std::vector<PlacedText> Texts(const VSPrinter& vs, int page)
{
    std::vector<PlacedText> out;
    if (page < 1 || page > vs.PageCount()) return out;
    for (const auto& op : vs.Pages()[static_cast<size_t>(page - 1)].Ops)
        if (const auto* t = std::get_if<PrintOps::Text>(&op))
            out.push_back({t->text.toStdString(), t->topLeft.x() + t->offset.x(), t->topLeft.y() + t->offset.y(), t});
    return out;
}

inline const PlacedText* Find(const std::vector<PlacedText>& texts, const std::string& text)
{
    for (const auto& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

template <class T>
std::vector<const T*> OpsOf(const VSPrinter& vs, int page)
{
    std::vector<const T*> out;
    if (page < 1 || page > vs.PageCount()) return out;
    for (const auto& op : vs.Pages()[static_cast<size_t>(page - 1)].Ops)
        if (const auto* t = std::get_if<T>(&op)) out.push_back(t);
    return out;
}

} // namespace PrintTest
