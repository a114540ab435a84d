#pragma once
// Our UTF-8 texts as Qt's; the widgets' units share it.
#include <QString>
#include <string>

namespace QtText {

inline QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace QtText
