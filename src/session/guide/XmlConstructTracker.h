#pragma once

#include <QtGlobal>

#include <array>

namespace guide {

// Follows an XML document byte by byte and tells which construct each byte
// belongs to: character data between markup, a start or end tag (with its
// quoted attribute values), a comment, a CDATA section, a processing
// instruction, or a declaration such as the document type with its internal
// subset. It counts the bytes of the construct in progress, so a caller can
// bound what the XML reader would have to hold as one token.
//
// The constructs end where XML ends them: a tag at its ">" outside quotes, a
// comment at "-->", a CDATA section at "]]>", an instruction at "?>". A ">"
// inside an attribute value, or "<![CDATA[" inside a comment, is part of the
// construct it stands in. Character data ends at the next "<" only: a ">" in
// text is text.
//
// It also follows the nesting of elements (start tags open one, end tags
// close one, empty-element tags leave it as it was) and counts the attribute
// values of the tag in progress, so a caller can bound what the reader keeps
// per open element and compares per attribute.
//
// NUL bytes change nothing but the count, so a document in a wide encoding
// (whose ASCII characters come with NUL halves) is still followed.
class XmlConstructTracker
{
public:
    enum class Construct : quint8 {
        Text,
        MarkupStart, // after "<", until the kind of markup is known
        Tag,
        Comment,
        CData,
        Instruction,
        Declaration,
    };

    XmlConstructTracker();

    Construct construct() const { return m_construct; }
    // Inside a comment, a CDATA section or an instruction: bytes whose text
    // the reader keeps as written (no references are resolved there).
    bool inLiteralText() const;
    // Bytes of the construct in progress, the one being ended included.
    qint64 constructBytes() const { return m_bytes; }
    // Elements open after the last tag ended (the root counts as one).
    qint64 depth() const { return m_depth; }
    // Quoted values in the tag in progress, or in the last tag once it ended:
    // one per attribute in a well-formed tag.
    qint64 attributeValues() const { return m_attributeValues; }

    // Moves over one byte.
    void step(unsigned char c);
    // Moves over `count` bytes that step() would only count: bytes for which
    // isPlain() holds, or the continuation bytes of a multi-byte character.
    void skip(qint64 count);
    // Whether the byte changes nothing in the current state but the count.
    // Bytes of 0x80 and above are plain in every construct but the start of
    // markup and a declaration, which look at every byte.
    bool isPlain(unsigned char c) const { return !(*m_stops)[c]; }

private:
    using StopTable = std::array<bool, 256>;
    void enter(Construct construct);
    void endConstruct();
    void stepMarkupStart(unsigned char c);
    void stepTag(unsigned char c);
    void stepDeclaration(unsigned char c);
    void updateStops();

    Construct m_construct = Construct::Text;
    const StopTable *m_stops = nullptr;
    qint64 m_bytes = 0;
    const char *m_opening = nullptr; // "!--" or "![CDATA[" while it is matched after "<"
    int m_openingAt = 0;             // bytes after "<" matched so far
    int m_closeRun = 0;              // "-", "]", "?" or (in a tag) "/" seen just before
    char m_quote = 0;                // the quote of a value in progress, in a tag or declaration
    int m_subsetDepth = 0;           // "[" open in a declaration: its internal subset
    int m_subsetOpeningAt = 0;       // bytes of "<!--" matched in an internal subset
    bool m_inSubsetComment = false;
    bool m_endTag = false; // the tag in progress is an end tag ("</")
    qint64 m_depth = 0;
    qint64 m_attributeValues = 0;
};

// Inline: the repair calls these for every byte that is not plain text.
inline void XmlConstructTracker::skip(qint64 count)
{
    if (count <= 0)
        return;
    m_bytes += count;
    m_closeRun = 0;
}

inline void XmlConstructTracker::step(unsigned char c)
{
    ++m_bytes;
    if (c == 0)
        return;
    switch (m_construct) {
    case Construct::Text:
        if (c == '<') {
            m_bytes = 1; // the "<" starts the next construct
            enter(Construct::MarkupStart);
        }
        break;
    case Construct::MarkupStart:
        stepMarkupStart(c);
        break;
    case Construct::Tag:
        stepTag(c);
        break;
    case Construct::Comment:
    case Construct::CData: {
        const unsigned char closing = m_construct == Construct::Comment ? '-' : ']';
        if (c == closing) {
            ++m_closeRun;
            break;
        }
        if (c == '>' && m_closeRun >= 2)
            endConstruct();
        m_closeRun = 0;
        break;
    }
    case Construct::Instruction:
        if (c == '>' && m_closeRun > 0)
            endConstruct();
        else
            m_closeRun = c == '?' ? 1 : 0;
        break;
    case Construct::Declaration:
        stepDeclaration(c);
        break;
    }
}

inline void XmlConstructTracker::stepTag(unsigned char c)
{
    if (m_quote) {
        if (c == static_cast<unsigned char>(m_quote)) {
            m_quote = 0;
            updateStops();
        }
        return;
    }
    if (c == '"' || c == '\'') {
        m_quote = char(c);
        ++m_attributeValues;
        updateStops();
        m_closeRun = 0;
    } else if (c == '>') {
        // A "/" just before the ">" makes an empty-element tag: it opens and
        // closes its element at once.
        if (m_endTag)
            m_depth = m_depth > 0 ? m_depth - 1 : 0;
        else if (m_closeRun == 0)
            ++m_depth;
        endConstruct();
    } else if (c == '/') {
        m_closeRun = 1;
    }
}

} // namespace guide
