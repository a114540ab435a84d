#pragma once
// The figure object through which the store's drawing members and the
// parameter file reader hand layers, figure items and shape groups to a
// drawing. This system links no drawing: every member takes its arguments
// (any type, by const reference, so none is ever changed) and answers a zero
// of its result type. Members are declared in the original's order.
#include <cstdint>
#include <string>

#include "common/Variant.h"

// Records handed to the figure object.
struct F5NameRecord {
    std::string Name;  // layer or shape name
};

struct F5GroupRecord {
    int32_t NameID = 0;   // identifier of the group's name record
    int32_t GroupNo = 0;  // number the object gave for the new group
};

struct F5StyleRecord {
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    double ScaleZ = 1.0;
    int32_t Kind = 0;
    std::string Title;
};

class zKTF5 {
public:
    template <class A, class B>
    int16_t CreateLayer(const A&, const B&) { return 0; }                  // 1: from a name record
    int16_t GetLayerNo(const std::string&) { return 0; }                  // 2: 0 = no such layer
    template <class A, class B>
    int32_t AddNameRecord(const A&, const B&) { return 0; }               // 3: answers its identifier
    void ClearAll() {}                                                    // 4
    int32_t GetNewGroupNo() { return 0; }                                 // 5
    template <class A, class B, class C>
    uint8_t GetLineItem(const A&, const B&, const C&) { return 0; }       // 6
    template <class A, class B, class C>
    uint8_t GetCircleItem(const A&, const B&, const C&) { return 0; }     // 7
    template <class A, class B, class C>
    uint8_t GetTextItem(const A&, const B&, const C&) { return 0; }       // 8
    template <class A, class B, class C>
    uint8_t GetOutlineItem(const A&, const B&, const C&) { return 0; }    // 9
    Variant GetLayerList() { return {}; }                                 // 10
    Variant GetGroupList() { return {}; }                                 // 11
    template <class A, class B>
    int16_t SelectColor(const A&, const B&) { return 0; }                 // 12
    int32_t GetItemCount() { return 0; }                                  // 13
    template <class A, class B>
    void AddGroupItem(const A&, const B&) {}                              // 14: a figure item into a group
    template <class A>
    void SetCurrentLayer(const A&) {}                                     // 15
    int16_t GetCurrentLayer() { return 0; }                               // 16
    template <class A, class B>
    void AddGroup(const A&, const B&) {}                                  // 17: group and style records
    int16_t GetCurrentColor() { return 0; }                               // 18
    template <class A, class B>
    uint8_t ChkItemExists(const A&, const B&) { return 0; }               // 19
    // 20, 21: stores nothing, reads 0.
    void prpScale(double /*vdblValue*/) {}
    double prpScale() const { return 0.0; }
    template <class A, class B>
    int32_t AddStyleRecord(const A&, const B&) { return 0; }              // 22
    template <class A, class B, class C>
    uint8_t GetArcItem(const A&, const B&, const C&) { return 0; }        // 23
    template <class A, class B, class C>
    void SetLineItem(const A&, const B&, const C&) {}                     // 24
    template <class A, class B, class C>
    void SetCircleItem(const A&, const B&, const C&) {}                   // 25
    template <class A, class B, class C>
    void SetTextItem(const A&, const B&, const C&) {}                     // 26
    template <class A, class B, class C>
    uint8_t GetPointItem(const A&, const B&, const C&) { return 0; }      // 27
    template <class A, class B, class C>
    void SetOutlineItem(const A&, const B&, const C&) {}                  // 28
    template <class A, class B>
    int16_t DeleteLayerItem(const A&, const B&) { return 0; }             // 29: layer, item identifier
    template <class A>
    int16_t ClearLayer(const A&) { return 0; }                            // 30
    template <class A, class B>
    int16_t SetLayerView(const A&, const B&) { return 0; }                // 31
    template <class A, class B>
    void AddLineItem(const A&, const B&) {}                               // 32
    template <class A, class B>
    void AddCircleItem(const A&, const B&) {}                             // 33
    template <class A>
    int16_t GetFontNo(const std::string&, const A&) { return 0; }         // 34
    template <class A, class B>
    void AddTextItem(const A&, const B&) {}                               // 35
    template <class A, class B>
    void AddOutlineItem(const A&, const B&) {}                            // 36
    template <class A, class B, class C>
    int32_t GetNearItems(const A&, const B&, const C&) { return 0; }      // 37: items of a layer near an item
    template <class A, class B, class C>
    uint8_t GetItem(const A&, const B&, const C&) { return 0; }           // 38
    template <class A, class B, class C>
    void SetArcItem(const A&, const B&, const C&) {}                      // 39
    template <class A, class B, class C>
    void SetPointItem(const A&, const B&, const C&) {}                    // 40
    template <class A>
    uint8_t DeletePlanItem(const A&) { return 0; }                        // 41
};
