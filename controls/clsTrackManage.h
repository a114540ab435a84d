#pragma once
// Size limits of a resizable window, in twips: the user cannot drag it
// smaller than the minimum or larger than the maximum. Linux has no
// min-max message to answer; the limits become the window's minimum and
// maximum size instead (Apply), by the rule of TrackSizeRule.
#include <cstdint>

#include "TrackSizeRule.h"

class FormBase;

class clsTrackManage {
public:
    // The system's own tracking range in pixels. Qt windows have no minimum
    // of their own beyond one pixel, and QWIDGETSIZE_MAX as maximum.
    struct SystemPixels {
        int32_t minWidth = 1, minHeight = 1, maxWidth = 16777215, maxHeight = 16777215;
    };

    clsTrackManage() = default;
    explicit clsTrackManage(const SystemPixels& system) : system_(system) {}

    int32_t TrackMinWidth() const { return limits_.minWidth; }
    void TrackMinWidth(int32_t vNewValue) { limits_.minWidth = vNewValue; }
    int32_t TrackMinHeight() const { return limits_.minHeight; }
    void TrackMinHeight(int32_t vNewValue) { limits_.minHeight = vNewValue; }
    int32_t TrackMaxWidth() const { return limits_.maxWidth; }
    void TrackMaxWidth(int32_t vNewValue) { limits_.maxWidth = vNewValue; }
    int32_t TrackMaxHeight() const { return limits_.maxHeight; }
    void TrackMaxHeight(int32_t vNewValue) { limits_.maxHeight = vNewValue; }

    // The outer tracking sizes in pixels at these twips per pixel.
    TrackSizeRule::Pixels TrackSizes(double twipsPerPixelX, double twipsPerPixelY) const;
    // Sets the window's minimum and maximum client size from the outer
    // tracking sizes at its screen's twips per pixel, less its nominal frame.
    // Call again after changing a limit.
    void Apply(FormBase& window) const;

private:
    TrackSizeRule::Limits limits_;
    SystemPixels system_;
};
