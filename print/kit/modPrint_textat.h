#pragma once
// Texts placed at page positions (twips) on the kit's engine. Each sets the
// font it needs and leaves it set, as the blocks after it expect.

#include <string>

namespace modPrint {

inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kRoman = "Times New Roman";

// ＭＳ 明朝 10 pt, not italic.
void PrintTextAt(double x, double y, const std::string& text);
void PrintTextAt2(double x, double y, const std::string& text);
// A symbol in Times New Roman 10 pt italic (a subscript: 7 pt), then the
// font goes back to ＭＳ 明朝 9 pt, not italic.
void PrintSymbolAt(double x, double y, const std::string& text);
void PrintSubscriptAt(double x, double y, const std::string& text);
// Where a subscript stands beside its symbol placed at (x, y).
inline double SubscriptX(double x) { return x + 170; }
inline double SubscriptY(double y) { return y + 90; }

// Sets the engine's font; nothing without an engine.
void SetFont(const char* name, double points, bool italic);

}  // namespace modPrint
