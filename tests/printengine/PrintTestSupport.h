#pragma once
// Reading recorded pages back in tests, and the fonts their figures need.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "platform/print/VSPrinter.h"

namespace PrintTest {

// Widths, heights and embedded font names in these tests are those of the
// substituted fonts; with another font every figure would be off. Fixtures
// assert this first, naming the Debian package to install.
inline testing::AssertionResult FontsInstalled()
{
    static const std::pair<const char*, const char*> kFamilies[] = {
        {"IPAMincho", "fonts-ipafont-mincho"},  {"IPAPMincho", "fonts-ipafont-mincho"},
        {"IPAGothic", "fonts-ipafont-gothic"},  {"IPAPGothic", "fonts-ipafont-gothic"},
        {"Liberation Serif", "fonts-liberation"}, {"Liberation Sans", "fonts-liberation"},
        {"Liberation Mono", "fonts-liberation"},
    };
    const QStringList installed = QFontDatabase::families();
    std::string families, packages;
    for (const auto& [family, package] : kFamilies) {
        if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive)) continue;
        families += std::string(families.empty() ? "" : ", ") + family;
        if (packages.find(package) == std::string::npos) packages += std::string(" ") + package;
    }
    if (families.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "font families missing: " << families
                                       << "; install the Debian package(s):" << packages;
}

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
