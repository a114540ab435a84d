#pragma once
// Points and segments of the plane: X to the right, Y upwards.

struct PointRecord {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const PointRecord&) const = default;
};

// First end point (X1, Y1), second end point (X2, Y2).
struct SegmentRecord {
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    bool operator==(const SegmentRecord&) const = default;

    PointRecord First() const { return {X1, Y1}; }
    PointRecord Second() const { return {X2, Y2}; }
    void SetFirst(const PointRecord& p) { X1 = p.X; Y1 = p.Y; }
    void SetSecond(const PointRecord& p) { X2 = p.X; Y2 = p.Y; }
};
