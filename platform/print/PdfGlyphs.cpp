/*
 * Turns painter outlines into TrueType glyph records and packs font tables into a finished font
 * file. An outline passes through Encode, which has Convert flatten it into points in 2048 units
 * per em, with Cubic and CloseContour handling curves and contour ends, and then writes the points
 * as bytes. Compact gathers such records with their advances into a small font, building the
 * tables that must agree with each other, while Whole packs a face's own tables. Both finish in
 * Bind, which lays out the directory, the padding and the checksums. Nothing is kept between
 * calls.
 */
#include "PdfGlyphs.h"

#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

namespace PdfGlyphs {

namespace {

// The casts to uint8_t keep a negative char from spreading its sign over the higher bytes. The tag
// compares as its letters do, so a map keyed by it walks the tables in the ascending order a font
// directory needs.
constexpr uint32_t Tag(char a, char b, char c, char d)
{
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint32_t(uint8_t(d));
}

int U16(const QByteArray& t, qsizetype at)
{
    // Reading past the end gives 0 instead of failing. The value is unsigned, so callers cast it
    // to int16_t where the field is signed.
    if (at + 2 > t.size()) return 0;
    return (uint8_t(t[at]) << 8) | uint8_t(t[at + 1]);
}

void Put16(std::string& s, int v)
{
    // Only the low 16 bits are written, so a negative value comes out in two's complement: -2
    // becomes FF FE.
    s += char((v >> 8) & 0xff);
    s += char(v & 0xff);
}
void Put32(std::string& s, uint32_t v)
{
    Put16(s, int(v >> 16));
    Put16(s, int(v & 0xffff));
}
void Set16(std::string& s, size_t at, int v)
{
    // A place that does not fit wholly within the string is left alone; the string never grows
    // here.
    if (at + 2 > s.size()) return;
    s[at] = char((v >> 8) & 0xff);
    s[at + 1] = char(v & 0xff);
}

// A point in 2048 units per em with y upwards. Bit 0 of the flags marks a point on the curve;
// Encode adds the bits that tell how its steps are stored.
struct Point {
    int16_t x;
    int16_t y;
    uint8_t flags;
};
constexpr uint8_t kOn = 1;

// Halves away from zero, as qRound takes them.
int16_t Round(double v)
{
    // The cast to int cuts towards zero, so half is added on the value's own side first: -2.5
    // becomes -3.0 and then -3.
    return static_cast<int16_t>(v >= 0.0 ? static_cast<int>(v + 0.5) : static_cast<int>(v - 0.5));
}

// Cubic curves become quadratic ones by halving until the two control
// points nearly agree, as Qt does it.
void Cubic(std::vector<Point>& points, Point list[52], bool tryReduce)
{
    // The list is a stack of cubics sharing their end points, each stored backwards: base[0] is
    // the end, base[3] the start. A split adds three points, so sixteen splits need 3 * 16 + 4 =
    // 52 places.
    Point* base = list;
    constexpr int kLimit = 3;
    while (base >= list) {
        // Each control point is pushed half its distance further from its end point, which gives
        // the control point a single quadratic would have if judged from that end alone. Where
        // both estimates agree within kLimit on each axis, their mean replaces the cubic.
        const int i1x = base[1].x + ((base[1].x - base[0].x) >> 1);
        const int i1y = base[1].y + ((base[1].y - base[0].y) >> 1);
        const int i2x = base[2].x + ((base[2].x - base[3].x) >> 1);
        const int i2y = base[2].y + ((base[2].y - base[3].y) >> 1);
        if (std::abs(i1x - i2x) <= kLimit && std::abs(i1y - i2y) <= kLimit) {
            Point np{int16_t((i1x + i2x) >> 1), int16_t((i1y + i2y) >> 1), 0};
            // Tried once, for the first piece put out: only then is base[3] still the last point
            // stored. TrueType implies an on-curve point midway between two off-curve ones, so a
            // stored one lying there can go.
            if (tryReduce) {
                // The last on-curve point goes where it lies midway anyway.
                const int mx = (points[points.size() - 2].x + base[2].x) >> 1;
                const int my = (points[points.size() - 2].y + base[2].y) >> 1;
                if (std::abs(mx - base[3].x) <= kLimit && std::abs(my - base[3].y) <= kLimit) points.pop_back();
                tryReduce = false;
            }
            // Only the off-curve point is stored. The joints between pieces are left implied, and
            // Convert adds the curve's final point.
            points.push_back(np);
            base -= 3;
        } else if (base - list >= 3 * 16) {
            base -= 3;  // never deeper than sixteen halvings
        } else {
            // Halves the cubic in place, one axis at a time. With 0, 8, 16, 24 in places 0 to 3,
            // places 0 to 6 become 0, 4, 8, 12, 16, 20, 24, the middle 12 being shared by both
            // halves.
            for (int axis = 0; axis < 2; ++axis) {
                const auto get = [&](int k) -> int16_t& { return axis == 0 ? base[k].x : base[k].y; };
                get(6) = get(3);
                int16_t c = get(1);
                const int16_t d = get(2);
                int16_t a = get(1) = int16_t((get(0) + c) >> 1);
                int16_t b = get(5) = int16_t((get(3) + d) >> 1);
                c = int16_t((c + d) >> 1);
                a = get(2) = int16_t((a + c) >> 1);
                b = get(4) = int16_t((b + c) >> 1);
                get(3) = int16_t((a + b) >> 1);
            }
            // The half nearer the curve's start is now on top and is finished first, so points
            // come out in drawing order.
            base += 3;
        }
    }
}

// A contour's last point is dropped where it repeats the one Qt compares it
// with (for a later contour not its first point: Qt's outlines keep that
// quirk, and so must ours to match them).
void CloseContour(std::vector<Point>& points, std::vector<int>& ends, long start)
{
    if (!points.empty() && start >= 0 && static_cast<size_t>(start) < points.size() &&
        points.back().x == points[size_t(start)].x && points.back().y == points[size_t(start)].y)
        points.pop_back();
    // An end is the index of the contour's last point, so it must be taken after the drop: five
    // points whose last repeats the first leave four and an end of 3.
    ends.push_back(static_cast<int>(points.size()) - 1);
}

void Convert(const QPainterPath& path, std::vector<Point>& points, std::vector<int>& ends, double scale)
{
    const int n = path.elementCount();
    // The path's last element is read only as the end of a curve. A closing line there adds no
    // point, since TrueType contours close by themselves.
    for (int i = 0; i < n - 1; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        // Painter paths have y growing downwards and fonts upwards, hence the minus.
        Point p{Round(e.x * scale), Round(-e.y * scale), 0};
        if (e.type == QPainterPath::MoveToElement) {
            // The start passed here differs from the one after the loop: with the last end at 3,
            // this call compares with point 2, the final one with point 4.
            if (i != 0) CloseContour(points, ends, ends.empty() ? 0 : ends.back() - 1);
            p.flags = kOn;
        } else if (e.type == QPainterPath::LineToElement) {
            p.flags = kOn;
        } else if (e.type == QPainterPath::CurveToElement) {
            // A curve spans three elements and starts from the point stored last; a path lacking
            // either stops the conversion.
            if (points.empty() || i + 2 >= n) return;
            Point list[3 * 16 + 4];
            // Filled from the back, as Cubic expects: the start in place 3, the end in place 0.
            list[3] = points.back();
            list[2] = p;
            const QPainterPath::Element& e2 = path.elementAt(++i);
            list[1] = Point{Round(e2.x * scale), Round(-e2.y * scale), 0};
            const QPainterPath::Element& e3 = path.elementAt(++i);
            list[0] = Point{Round(e3.x * scale), Round(-e3.y * scale), 0};
            // The joint can be implied only if it is on the curve and the point before it is off.
            const bool tryReduce =
                points.size() > 1 && points.back().flags == kOn && points[points.size() - 2].flags == 0;
            Cubic(points, list, tryReduce);
            // Cubic writes places 1 and up only, so the curve's exact end is still in place 0.
            p = list[0];
            p.flags = kOn;
        }
        points.push_back(p);
    }
    if (!points.empty()) CloseContour(points, ends, ends.empty() ? 0 : ends.back() + 1);
}

std::string Encode(const QPainterPath& path, double scale)
{
    std::vector<Point> points;
    std::vector<int> ends;
    // An outline without points gives an empty record, which is how a font stores a blank glyph.
    if (path.elementCount() == 0) return {};
    Convert(path, points, ends, scale);
    if (points.empty()) return {};
    // The bounds take in the off-curve points too, not just the drawn edge.
    int16_t x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    std::string s;
    Put16(s, static_cast<int>(ends.size()));
    Put16(s, x0);
    Put16(s, y0);
    Put16(s, x1);
    Put16(s, y1);
    for (int e : ends) Put16(s, e);
    Put16(s, 0);  // no instructions
    std::string xs, ys;
    int px = 0, py = 0;
    std::string flags;
    for (const Point& p : points) {
        // Coordinates are stored as steps from the point before, the first from the origin. A step
        // of 0 takes no byte, one below 256 either way takes one byte with its sign in the flags,
        // others take two: -5 is flag 0x02 and byte 5, 300 is bytes 01 2C with no flag.
        const int dx = p.x - px, dy = p.y - py;
        uint8_t f = p.flags;
        if (dx == 0) f |= 0x10;
        else if (dx > 0 && dx < 256) f |= 0x02 | 0x10, xs += char(dx);
        else if (dx < 0 && dx > -256) f |= 0x02, xs += char(-dx);
        else Put16(xs, dx);
        if (dy == 0) f |= 0x20;
        else if (dy > 0 && dy < 256) f |= 0x04 | 0x20, ys += char(dy);
        else if (dy < 0 && dy > -256) f |= 0x04, ys += char(-dy);
        else Put16(ys, dy);
        // One flag is written for each point; the repeat bit 0x08 is never used.
        flags += char(f);
        px = p.x;
        py = p.y;
    }
    return s + flags + xs + ys;
}

// A table's big-endian words summed, the last padded with zeros. Four
// bytes a step: a face's whole file is megabytes.
uint32_t Checksum(std::string_view data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const size_t whole = data.size() & ~size_t(3);
    uint32_t sum = 0;
    for (size_t i = 0; i < whole; i += 4)
        sum += (uint32_t(bytes[i]) << 24) | (uint32_t(bytes[i + 1]) << 16) | (uint32_t(bytes[i + 2]) << 8) |
               uint32_t(bytes[i + 3]);
    uint32_t last = 0;
    // For six bytes, whole is 4 and the last word holds bytes 4 and 5 followed by two zeros. With
    // a length divisible by four it is 0 and adds nothing.
    for (size_t k = 0; k < 4; ++k) last = (last << 8) | (whole + k < data.size() ? uint32_t(bytes[whole + k]) : 0u);
    return sum + last;
}

// A font file of these tables, written straight into `out` (a face's whole
// file is megabytes: it is copied once).
template <class Bytes>
void Bind(const std::map<uint32_t, std::string_view>& tables, uint32_t version, Bytes& out)
{
    const size_t count = tables.size();
    int log2 = 0, pow = 1;
    // Finds the largest power of two not above the count, for the directory's search fields: nine
    // tables give pow 8 and log2 3, so 128, 3 and 16 are written. At least one table is expected.
    for (size_t n = count >> 1; n != 0; n >>= 1) ++log2, pow <<= 1;
    std::string directory;
    Put32(directory, version);
    Put16(directory, static_cast<int>(count));
    Put16(directory, 16 * pow);
    Put16(directory, log2);
    Put16(directory, static_cast<int>(16 * (count - static_cast<size_t>(pow))));
    uint32_t offset = static_cast<uint32_t>(12 + 16 * count);
    size_t headAt = 0;
    for (const auto& [tag, data] : tables) {
        // Offsets start beyond the directory, so 0 can stand for a font without this table.
        if (tag == Tag('h', 'e', 'a', 'd')) headAt = offset;
        Put32(directory, tag);
        Put32(directory, Checksum(data));
        Put32(directory, offset);
        // The directory gets the true length while the offset moves on by the padded one: 54 bytes
        // are listed as 54 but take up 56.
        Put32(directory, static_cast<uint32_t>(data.size()));
        offset += static_cast<uint32_t>((data.size() + 3) & ~size_t(3));
    }
    out.resize(offset);
    char* at = out.data();
    std::memcpy(at, directory.data(), directory.size());
    at += directory.size();
    // Must walk the same map in the same order as above, or the offsets in the directory would
    // point at other tables.
    for (const auto& entry : tables) {
        const size_t padded = (entry.second.size() + 3) & ~size_t(3);
        if (!entry.second.empty()) std::memcpy(at, entry.second.data(), entry.second.size());
        // QByteArray::resize leaves new bytes unset, so the padding has to be cleared before the
        // file is summed.
        std::memset(at + entry.second.size(), 0, padded - entry.second.size());
        at += padded;
    }
    if (headAt == 0) return;
    // Taken over the finished file, directory included, so it must follow all the copying.
    const uint32_t adjust = 0xB1B0AFBA - Checksum(std::string_view(out.data(), size_t(offset)));
    for (int i = 0; i < 4; ++i) out.data()[headAt + 8 + size_t(i)] = char((adjust >> (24 - 8 * i)) & 0xff);
}

} // namespace


QByteArray Whole(const std::map<uint32_t, QByteArray>& source)
{
    const auto table = [&](uint32_t tag) {
        const auto it = source.find(tag);
        return it == source.end() ? QByteArray() : it->second;
    };
    const bool quadratic = !table(Tag('g', 'l', 'y', 'f')).isEmpty();
    const bool cff = !quadratic && !table(Tag('C', 'F', 'F', ' ')).isEmpty();
    // Tables too short for their fixed fields, or a face with neither kind of outline, give an
    // empty result. The 54 bytes also keep Bind's write into the header inside that table.
    if (table(Tag('h', 'e', 'a', 'd')).size() < 54 || table(Tag('h', 'h', 'e', 'a')).size() < 36 ||
        table(Tag('m', 'a', 'x', 'p')).size() < 6 || (!quadratic && !cff))
        return {};
    std::map<uint32_t, std::string_view> whole;
    // Views only: the bytes stay in source, which outlives the call to Bind.
    for (const auto& [tag, data] : source) whole[tag] = std::string_view(data.constData(), size_t(data.size()));
    QByteArray file;
    Bind(whole, cff ? Tag('O', 'T', 'T', 'O') : 0x00010000, file);
    return file;
}

std::map<uint16_t, std::string> Records(const QRawFont& units, int upem, const std::vector<uint16_t>& glyphs)
{
    if (!units.isValid()) return {};
    std::map<uint16_t, std::string> out;
    // Outlines are expected in the face's own units, so the font must be sized to upem pixels.
    // With upem 1000 the scale is 2.048 and 500 becomes 1024. The floor of 16 keeps a zero upem
    // from dividing.
    const double scale = 2048.0 / std::max(16, upem);
    for (const uint16_t g : glyphs) out.emplace(g, Encode(units.pathForGlyph(g), scale));
    return out;
}

namespace {

// Version 1.0, as a TrueType program needs it whatever the face had.
std::string Maxp(int count, int points, int contours)
{
    // The points and contours are the largest numbers found in a single glyph, not totals; Compact
    // measures them from the records.
    std::string m;
    Put32(m, 0x00010000);
    Put16(m, count);
    Put16(m, points);
    Put16(m, contours);
    Put16(m, 0);  // composite points
    Put16(m, 0);  // composite contours
    Put16(m, 2);  // zones
    m.append(18, '\0');  // twilight points .. component depth: no instructions
    return m;
}

std::string Head(const int box[4])
{
    std::string h;
    Put32(h, 0x00010000);
    Put32(h, 0x00010000);
    // Bind sums the file with this field in it before filling it in, so it has to be zero here.
    Put32(h, 0);           // checksum adjustment, set when bound
    Put32(h, 0x5F0F3CF5);
    Put16(h, 0);           // flags
    // Must match the 2048 in the scales used for records and advances.
    Put16(h, 2048);        // units per em
    h.append(16, '\0');    // created, modified
    for (int i = 0; i < 4; ++i) Put16(h, box[i]);
    Put16(h, 0);           // style
    Put16(h, 6);           // smallest readable size
    Put16(h, 0);           // direction
    // Goes with the four-byte offsets Compact writes into loca.
    Put16(h, 1);           // long offsets
    Put16(h, 0);
    return h;
}

} // namespace

namespace {

// The horizontal header of a face that has none.
std::string Hhea(const Metrics& m, double scale, int widest)
{
    std::string h;
    Put32(h, 0x00010000);
    Put16(h, Round(m.ascent * scale));
    // The descent is accepted with either sign and stored as negative, below the baseline.
    Put16(h, Round(-std::abs(m.descent) * scale));
    Put16(h, 0);  // line gap
    Put16(h, widest);
    h.append(6, '\0');  // bearings and extent
    Put16(h, 1);  // caret upright
    h.append(14, '\0');  // caret run and offset, reserved, metric format
    Put16(h, 0);  // long metrics, set below
    return h;
}

} // namespace

std::string Record(const QPainterPath& outline, int upem)
{
    // The same scale as in Records, so records from either can go into one font.
    return Encode(outline, 2048.0 / std::max(16, upem));
}

std::string Compact(const std::map<uint16_t, Glyph>& glyphs, const Metrics& metrics)
{
    // Glyphs are renumbered by their order in the map: 3, 17 and 40 become 0, 1 and 2. The old ids
    // are not written anywhere, so whoever uses the font must number them the same way.
    if (glyphs.empty()) return {};
    const double scale = 2048.0 / std::max(16, metrics.upem);
    std::string glyf, loca, hmtx;
    // The bounds of the glyphs kept, about the origin: a renderer sizes its
    // glyph cells (and so whether it places glyphs by fractions of a pixel)
    // by them, so they must be the ones Qt gives.
    int box[4] = {0, 0, 0, 0};
    int points = 0, contours = 0, widest = 0;
    for (const auto& [g, one] : glyphs) {
        // The offset is noted before the record is added, so a blank glyph shows as two equal
        // offsets in a row.
        Put32(loca, static_cast<uint32_t>(glyf.size()));
        const int16_t advance = Round(one.advance * scale);
        widest = std::max<int>(widest, advance);
        Put16(hmtx, advance);
        Put16(hmtx, Round(one.bearing * scale));
        const std::string& r = one.record;
        if (r.size() >= 10) {
            const QByteArray record = QByteArray::fromRawData(r.data(), qsizetype(r.size()));
            // The cast brings back the sign U16 drops: FFF6 reads as 65526 and becomes -10.
            box[0] = std::min(box[0], static_cast<int>(static_cast<int16_t>(U16(record, 2))));
            box[1] = std::min(box[1], static_cast<int>(static_cast<int16_t>(U16(record, 4))));
            box[2] = std::max(box[2], static_cast<int>(static_cast<int16_t>(U16(record, 6))));
            box[3] = std::max(box[3], static_cast<int>(static_cast<int16_t>(U16(record, 8))));
            const int n = U16(record, 0);
            contours = std::max(contours, n);
            // The last contour's end index plus one is the number of points. With two contours the
            // ends lie at bytes 10 and 12, and a 7 at byte 12 means 8 points.
            if (n > 0) points = std::max(points, U16(record, 10 + 2 * qsizetype(n - 1)) + 1);
        }
        glyf += r;
        // Keeps each record starting at an even byte; the next offset is taken after this padding.
        if (glyf.size() & 1) glyf += '\0';
    }
    // One offset more than there are glyphs, since the last glyph's length is the difference to
    // it.
    Put32(loca, static_cast<uint32_t>(glyf.size()));
    const int count = static_cast<int>(glyphs.size());
    std::map<uint32_t, std::string> out;
    out[Tag('g', 'l', 'y', 'f')] = std::move(glyf);
    out[Tag('l', 'o', 'c', 'a')] = std::move(loca);
    out[Tag('h', 'm', 't', 'x')] = std::move(hmtx);
    out[Tag('h', 'e', 'a', 'd')] = Head(box);
    std::string hh = metrics.hhea.size() >= 36 ? std::string(metrics.hhea.constData(), 36) : Hhea(metrics, scale, widest);
    // Each glyph has its own advance and bearing in hmtx, so the count of long metrics must be the
    // glyph count, replacing whatever a header taken from the face had.
    Set16(hh, 34, count);
    out[Tag('h', 'h', 'e', 'a')] = std::move(hh);
    out[Tag('m', 'a', 'x', 'p')] = Maxp(count, points, contours);
    std::map<uint32_t, std::string_view> views;
    // The views point into the strings held by out, which must stay unchanged until Bind has
    // copied them.
    for (const auto& [tag, data] : out) views[tag] = data;
    if (!metrics.os2.isEmpty()) views[Tag('O', 'S', '/', '2')] = std::string_view(metrics.os2.constData(), size_t(metrics.os2.size()));
    if (!metrics.name.isEmpty())
        views[Tag('n', 'a', 'm', 'e')] = std::string_view(metrics.name.constData(), size_t(metrics.name.size()));
    std::string font;
    Bind(views, 0x00010000, font);
    return font;
}

} // namespace PdfGlyphs
