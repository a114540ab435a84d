#include "PdfFonts.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>

#include "PdfFace.h"
#include "PdfGlyphs.h"
#include "PdfObject.h"
#include "PdfSyntax.h"

namespace {

std::atomic<int>& LiveFontSets()
{
    static std::atomic<int> live{0};
    return live;
}

} // namespace

PdfFontSet::PdfFontSet(std::function<int()> newObject) : newObject_(std::move(newObject)) { ++LiveFontSets(); }

PdfFontSet::~PdfFontSet() { --LiveFontSets(); }

bool PdfFontSet::Writing() { return LiveFontSets().load(std::memory_order_relaxed) > 0; }

int PdfFontSet::Object(const PdfFace* face)
{
    std::lock_guard lock(facesMutex_);
    Face& f = faces_[face];
    f.face = face;
    if (f.object == 0) f.object = newObject_();
    return f.object;
}

// Where two texts name a code no character of the font's map gives (a glyph
// chosen by shaping) differently, the least is kept, whichever page came
// first; such glyphs say their own text on the page besides.
void PdfFontSet::Note(const std::vector<const std::shared_ptr<const PdfShaped>*>& texts)
{
    std::lock_guard lock(facesMutex_);
    const PdfFace* last = nullptr;
    Face* f = nullptr;
    for (const std::shared_ptr<const PdfShaped>* held : texts) {
        const std::shared_ptr<const PdfShaped>& shaped = *held;
        if (!noted_.try_emplace(shaped.get(), shaped).second) continue;
        for (const PdfRun& run : shaped->runs) {
            if (run.face != last) {
                f = &faces_[run.face];
                f->face = run.face;
                last = run.face;
            }
            for (const auto& [code, text] : run.names) {
                const auto [it, fresh] = f->used.emplace(code, text);
                if (!fresh && (it->second.isEmpty() || (!text.isEmpty() && text < it->second))) it->second = text;
            }
        }
    }
}

namespace {

std::string ToUnicode(const std::map<uint16_t, QString>& used)
{
    std::string body =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<uint16_t, QString>> known;
    for (const auto& [g, text] : used)
        if (!text.isEmpty()) known.emplace_back(g, text);
    for (size_t i = 0; i < known.size(); i += 100) {
        const size_t n = std::min<size_t>(100, known.size() - i);
        PdfSyntax::Int(body, static_cast<int64_t>(n));
        body += " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            body += '<';
            PdfSyntax::Hex4(body, known[k].first);
            body += "> <";
            for (QChar c : known[k].second) PdfSyntax::Hex4(body, c.unicode());
            body += ">\n";
        }
        body += "endbfchar\n";
    }
    body += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return body;
}

std::string SubsetTag(int index)
{
    std::string tag = "WKAAAA";
    for (int i = 5; i >= 2 && index > 0; --i, index /= 26) tag[static_cast<size_t>(i)] = char('A' + index % 26);
    return tag + "+";
}

// Each code's glyph's place in the compact program, which holds the glyphs
// in the order of their ids in the face: two bytes a code, up to the highest.
std::string GlyphMap(const PdfFace& face, const std::map<uint16_t, QString>& used,
                     const std::map<uint16_t, PdfGlyphs::Glyph>& records)
{
    std::unordered_map<uint16_t, int> place;
    int next = 0;
    for (const auto& entry : records) place.emplace(entry.first, next++);
    const uint16_t highest = used.empty() ? 0 : used.rbegin()->first;
    std::string map(size_t(highest + 1) * 2, '\0');
    for (const auto& entry : used) {
        const auto it = place.find(face.GlyphOf(entry.first));
        const int at = it == place.end() ? 0 : it->second;
        map[size_t(entry.first) * 2] = char((at >> 8) & 0xff);
        map[size_t(entry.first) * 2 + 1] = char(at & 0xff);
    }
    return map;
}

Pdf::Array Widths(const PdfFace& face, const std::map<uint16_t, QString>& used)
{
    Pdf::Array widths;
    for (const auto& entry : used) {
        widths.Add(int(entry.first));
        widths.Add(Pdf::Array().Add(
            Pdf::Real{static_cast<double>(face.Advance(face.GlyphOf(entry.first))) * 1000.0 / face.upem}));
    }
    return widths;
}

} // namespace

// The face's streams, which take the time: made on any thread.
PdfFontSet::Parts PdfFontSet::Prepare(const Face& f)
{
    const PdfFace& face = *f.face;
    std::set<uint16_t> glyphs{0};
    for (const auto& entry : f.used) glyphs.insert(face.GlyphOf(entry.first));
    const std::map<uint16_t, PdfGlyphs::Glyph> kept = face.Glyphs(glyphs);
    const std::string program = PdfGlyphs::Compact(kept, face.Metrics());
    Parts parts;
    if (!program.empty()) {
        parts.program =
            Pdf::Deflated(Pdf::Dict().Set("Length1", static_cast<int64_t>(program.size())), program).Written();
        parts.map = Pdf::Deflated({}, GlyphMap(face, f.used, kept)).Written();
    }
    parts.unicode = Pdf::Deflated({}, ToUnicode(f.used)).Written();
    return parts;
}

// The objects in the same order and numbers whichever face was ready first.
void PdfFontSet::WriteFace(const Face& f, int index, const Parts& parts, const Sink& sink)
{
    const PdfFace& face = *f.face;
    const std::string name = SubsetTag(index) + f.face->psName.toStdString();
    const auto em = [&](int v) { return static_cast<int64_t>(v) * 1000 / face.upem; };

    Pdf::Array box;
    for (int v : face.box) box.Add(em(v));
    Pdf::Dict descriptor;
    descriptor.Set("Type", Pdf::Name{"FontDescriptor"})
        .Set("FontName", Pdf::Name{name})
        .Set("Flags", 4)
        .Set("FontBBox", box)
        .Set("ItalicAngle", 0)
        .Set("Ascent", em(face.ascent))
        .Set("Descent", em(face.descent))
        .Set("CapHeight", em(face.ascent))
        .Set("StemV", 80);
    Pdf::Dict cid;
    cid.Set("Type", Pdf::Name{"Font"})
        .Set("Subtype", Pdf::Name{"CIDFontType2"})
        .Set("BaseFont", Pdf::Name{name})
        .Set("CIDSystemInfo",
             Pdf::Dict().Set("Registry", Pdf::Bytes{"Adobe"}).Set("Ordering", Pdf::Bytes{"Identity"}).Set("Supplement", 0));
    // A face whose outlines cannot be read is named, not embedded: the file
    // stays whole and a reader draws the text in a font of its own.
    if (!parts.program.empty()) {
        const int file = newObject_();
        sink(file, parts.program);
        descriptor.Set("FontFile2", Pdf::Ref{file});
        const int map = newObject_();
        sink(map, parts.map);
        cid.Set("CIDToGIDMap", Pdf::Ref{map});
    }
    const int descriptorObject = newObject_();
    sink(descriptorObject, descriptor.Written());
    cid.Set("FontDescriptor", Pdf::Ref{descriptorObject}).Set("W", Widths(face, f.used));
    const int cidObject = newObject_();
    sink(cidObject, cid.Written());
    const int unicode = newObject_();
    sink(unicode, parts.unicode);
    sink(f.object, Pdf::Dict()
                       .Set("Type", Pdf::Name{"Font"})
                       .Set("Subtype", Pdf::Name{"Type0"})
                       .Set("BaseFont", Pdf::Name{name})
                       .Set("Encoding", Pdf::Name{"Identity-H"})
                       .Set("DescendantFonts", Pdf::Array().Add(Pdf::Ref{cidObject}))
                       .Set("ToUnicode", Pdf::Ref{unicode})
                       .Written());
}

// Each face's streams on a thread of its own; then their objects in the
// order of their numbers. A face no written page named is left out.
bool PdfFontSet::WriteAll(const Sink& sink, const Runner& run)
{
    std::lock_guard lock(facesMutex_);
    std::vector<const Face*> named;
    for (const auto& entry : faces_)
        if (entry.second.object != 0) named.push_back(&entry.second);
    std::sort(named.begin(), named.end(), [](const Face* a, const Face* b) { return a->object < b->object; });
    std::vector<std::future<Parts>> parts;
    parts.reserve(named.size());
    for (const Face* f : named) {
        auto task = std::make_shared<std::packaged_task<Parts()>>([f] { return Prepare(*f); });
        parts.push_back(task->get_future());
        if (run) run([task] { (*task)(); });
        else (*task)();
    }
    bool whole = true;
    for (size_t i = 0; i < named.size(); ++i) {
        try {
            WriteFace(*named[i], static_cast<int>(i), parts[i].get(), sink);
        } catch (...) {
            whole = false;  // the others still wait: their tasks read the faces
        }
    }
    return whole;
}
