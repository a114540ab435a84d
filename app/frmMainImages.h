#pragma once
// frmMain画像: the hidden form that holds the program's pictures for the
// other windows. It is loaded, never shown.
#include <array>
#include <string_view>

#include "controls/FormBase.h"

class QLabel;

class frmMain画像 : public FormBase {
public:
    explicit frmMain画像(QWidget* parent = nullptr);

    QLabel* picDummy;

    // The beam page's guide pictures by name: "pic継手あり" (both ends fixed),
    // "pic継手あり1" (fixed at the start, and cantilever), "pic継手あり2"
    // (fixed at the end), each also "なし" without the start-end joint.
    // Drawn when first asked for: the first window shows none of them, and
    // drawing all six slowed the start. Null for an unknown name.
    QLabel* Guide(std::string_view name);

    static constexpr std::array<std::string_view, 6> kGuideNames{
        "pic継手あり", "pic継手なし", "pic継手あり1", "pic継手なし1", "pic継手あり2", "pic継手なし2"};

private:
    std::array<QLabel*, 6> guides_{};
};
