// The markup read into nodes. The markup is the program's own, written
// beside the pictures; what it does not know it sets as plain text.
#include <cstdint>
#include <utility>

#include "FormulaSetter_parts.h"

namespace FormulaSetter::Parts {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// The point counts as a digit, so 0.17 is read as one run and a point standing alone is also a
// number.
bool IsDigit(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Length in bytes of the UTF-8 sequence starting with c.
size_t SeqLength(unsigned char c) { return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }

// Picks the decoding by the length of the slice, not by its lead byte, and doesn't check the
// continuation bytes. The slice must hold at least one byte. For E2 89 A6 the three parts are
// 0x2000, 0x240 and 0x26, which give 0x2266, the ≦ that NonAscii looks for.
uint32_t CodePoint(std::string_view s)
{
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
    }
}

bool IsGreek(uint32_t cp) { return cp >= 0x0370 && cp <= 0x03FF; }

Node Text(std::string text, Face face, Kind kind)
{
    Node n;
    n.type = Node::Type::Text;
    n.text = std::move(text);
    n.face = face;
    n.kind = kind;
    return n;
}

Node Space(double em)
{
    Node n;
    n.type = Node::Type::Space;
    n.em = em;
    return n;
}

Node Wrap(Node::Type type, std::vector<Node> kids)
{
    Node n;
    n.type = type;
    n.kids = std::move(kids);
    return n;
}

Node Fence(std::string open, std::string close, Node body)
{
    Node n = Wrap(Node::Type::Fence, {std::move(body)});
    n.text = std::move(open);
    n.close = std::move(close);
    return n;
}

// A recursive-descent reader: Row, Scripted, Atom, Command and Argument call one another and all
// move the one cursor i_. The markup must outlive the Reader, but the nodes hold their own copies
// of the text.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    // Items up to the stop text (consumed) or the end.
    Node Row(std::string_view stop)
    {
        Node row;
        for (;;) {
            SkipBlanks();
            // A group left open ends here with the markup, without an error.
            if (i_ >= s_.size()) break;
            // An empty stop would equal the empty slice at once and end the row before its first
            // item, hence the test; with it, the row runs to the end of the markup.
            if (!stop.empty() && s_.substr(i_, stop.size()) == stop) {
                i_ += stop.size();
                break;
            }
            Node item = Scripted(Atom());
            // Drops the empty row that {} gives. With a script attached, as in {}_a, the item is a
            // Scripts node and stays.
            if (item.type == Node::Type::Row && item.kids.empty()) continue;
            row.kids.push_back(std::move(item));
        }
        return row;
    }

private:
    void SkipBlanks()
    {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
    }

    bool Next(char c)
    {
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    // A braced group, or the one piece that follows. In scripts a run of
    // letters is one word (alhf), not a product of symbols.
    Node Argument()
    {
        // A depth and not a flag, since arguments nest: after the inner one in x_{a_{b}cd}, cd
        // must still be read as one word. Command arguments come through here too, so \frac{ab}{c}
        // has ab as one piece.
        ++script_;
        Node arg = Next('{') ? Row("}") : Atom();
        --script_;
        return arg;
    }

    // The raw text of a braced argument.
    std::string Raw()
    {
        // Without a brace the result is empty and only blanks have been passed. The text runs to
        // the first closing brace, so braces can't nest in it, and blanks inside it are kept.
        if (!Next('{')) return {};
        const size_t end = s_.find('}', i_);
        const size_t stop = end == std::string_view::npos ? s_.size() : end;
        std::string text(s_.substr(i_, stop - i_));
        i_ = stop == s_.size() ? stop : stop + 1;
        return text;
    }

    Node Scripted(Node base)
    {
        // Loops so that both scripts land on the same base in either order: x_1^2 and x^2_1 give
        // the same kids x, 1, 2. A repeated subscript replaces the earlier one.
        for (;;) {
            SkipBlanks();
            if (i_ >= s_.size() || (s_[i_] != '_' && s_[i_] != '^')) return base;
            const bool sub = s_[i_++] == '_';
            if (base.type != Node::Type::Scripts) {
                // All three kids exist from the start, so the slots can be filled in any order; a
                // missing script stays an empty row with its flag false.
                Node wrapped = Wrap(Node::Type::Scripts, {std::move(base), Node{}, Node{}});
                base = std::move(wrapped);
            }
            (sub ? base.hasSub : base.hasSup) = true;
            base.kids[sub ? 1 : 2] = Argument();
        }
    }

    Node Command()
    {
        if (i_ < s_.size() && !IsAsciiLetter(s_[i_])) {
            const char c = s_[i_++];
            // The stop is the two characters \}, which Row tests before it reads an atom, so the
            // closing one isn't taken for a command.
            if (c == '{') return Fence("{", "}", Row("\\}"));
            if (c == ',') return Space(0.17);
            if (c == ';') return Space(0.28);
            return Text(std::string(1, c), Face::Roman, Kind::Ord);
        }
        const size_t start = i_;
        while (i_ < s_.size() && IsAsciiLetter(s_[i_])) ++i_;
        const std::string_view name = s_.substr(start, i_ - start);
        if (name == "frac") {
            // Each call moves the cursor, so the numerator must be read first. Without braces a
            // whole run of digits is one argument: \frac12 makes 12 the numerator and takes the
            // denominator from what follows.
            Node num = Argument();
            Node den = Argument();
            return Wrap(Node::Type::Frac, {std::move(num), std::move(den)});
        }
        if (name == "sqrt") return Wrap(Node::Type::Sqrt, {Argument()});
        if (name == "abs") return Fence("|", "|", Argument());
        if (name == "pre") return Wrap(Node::Type::Pre, {Argument()});
        if (name == "op") return Text(Raw(), Face::Roman, Kind::Op);
        if (name == "jp") return Text(Raw(), Face::Mincho, Kind::Word);
        if (name == "quad") return Space(1.0);
        return Text(std::string(name), Face::Roman, Kind::Ord);
    }

    Node Atom()
    {
        SkipBlanks();
        if (i_ >= s_.size()) return Node{};
        const char c = s_[i_];
        if (c == '\\') {
            ++i_;
            return Command();
        }
        if (c == '{') {
            ++i_;
            return Row("}");
        }
        if (c == '(') {
            ++i_;
            return Fence("(", ")", Row(")"));
        }
        if (IsAsciiLetter(c)) {
            // Outside arguments script_ is 0 and each letter is its own piece, so in ab_1 the
            // subscript belongs to b alone.
            const size_t start = i_++;
            while (script_ > 0 && i_ < s_.size() && IsAsciiLetter(s_[i_])) ++i_;
            return Text(std::string(s_.substr(start, i_ - start)), Face::Italic, Kind::Ord);
        }
        if (IsDigit(c)) {
            const size_t start = i_;
            while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
            return Text(std::string(s_.substr(start, i_ - start)), Face::Roman, Kind::Ord);
        }
        if (static_cast<unsigned char>(c) >= 0x80) return NonAscii();
        // Moves on before the switch so that even a stray closing brace, set as text by the
        // default case, uses up a character; otherwise Row would never finish.
        ++i_;
        switch (c) {
        case '+': return Text("+", Face::Roman, Kind::Bin);
        case '-': return Text("\u2212", Face::Roman, Kind::Bin);
        case '*': return Text("\u00B7", Face::Roman, Kind::Dot);
        case '=': return Text("=", Face::Roman, Kind::Rel);
        case ',': return Text(",", Face::Roman, Kind::Punct);
        default: return Text(std::string(1, c), Face::Roman, Kind::Ord);
        }
    }

    // Greek letters are variables, ≦ a relation, · the centred dot; any
    // other run of such characters is Japanese text.
    Node NonAscii()
    {
        const size_t start = i_;
        const auto take = [&] {
            const size_t n = SeqLength(static_cast<unsigned char>(s_[i_]));
            const std::string_view seq = s_.substr(i_, n);
            // Advances by the slice's real length: substr cuts a sequence short at the end of the
            // markup, and adding n could carry the cursor past it.
            i_ += seq.size();
            return seq;
        };
        const std::string_view first = take();
        const uint32_t cp = CodePoint(first);
        if (IsGreek(cp)) return Text(std::string(first), Face::Italic, Kind::Ord);
        if (cp == 0x2266) return Text(std::string(first), Face::Mincho, Kind::Rel);
        if (cp == 0x00B7) return Text(std::string(first), Face::Roman, Kind::Dot);
        while (i_ < s_.size() && static_cast<unsigned char>(s_[i_]) >= 0x80) {
            const size_t at = i_;
            const uint32_t next = CodePoint(take());
            if (IsGreek(next) || next == 0x2266 || next == 0x00B7) {
                // Steps back so that the next Atom reads this character as a piece of its own: 梁α
                // becomes the word 梁 and then an italic α.
                i_ = at;
                break;
            }
        }
        return Text(std::string(s_.substr(start, i_ - start)), Face::Mincho, Kind::Word);
    }

    std::string_view s_;
    size_t i_ = 0;
    int script_ = 0;
};

}  // namespace

// The result is a Row even for a single item, and one without kids for empty or blank markup.
Node Parse(std::string_view markup) { return Reader(markup).Row({}); }

}  // namespace FormulaSetter::Parts
