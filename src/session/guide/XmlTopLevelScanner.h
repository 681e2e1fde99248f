#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace guide {

// The start of an XML document up to and including the start tag of its root
// element: what a piece of the root's content needs in front of it to be read
// as the document itself reads it (the same declaration, document type and
// namespace declarations of the root).
struct XmlProlog
{
    enum class Status { NeedMore, Found, Unsupported };
    Status status = Status::NeedMore;
    qsizetype size = 0;  // bytes of the prolog, up to the root start tag's ">"
    QByteArray rootName; // qualified name of the root, for its end tag
};

// Looks for the prolog at the start of `head`. Unsupported when the document
// is one a byte-wise split cannot serve: an encoding other than UTF-8 (or
// none), an internal document-type subset (entity declarations), a root
// without content, a root named "programme", or anything that is not
// well-formed there. NeedMore while the root start tag is not complete yet.
XmlProlog findXmlProlog(const QByteArray &head);

// Follows the content of the root element, handed in as a growing buffer, and
// finds the places between two of its children: after the ">" of an end tag
// or an empty-element tag that closes depth 0. Markup is followed as XML
// writes it (comments, CDATA sections, processing instructions and quoted
// attribute values may hold "<" or ">"), so in a well-formed document every
// place it reports is a token boundary the XML reader passes at depth 1.
class XmlTopLevelScanner
{
public:
    // Scans the bytes of `buffer` not scanned yet, stopping early at the
    // first place between children at or after offset `enough`. A construct
    // cut by the end of the buffer is finished by a later call.
    void scan(const QByteArray &buffer, qsizetype enough);
    // Offset just after the last child of the root completed so far; 0 if none.
    qsizetype lastBoundary() const { return m_lastBoundary; }
    // The root's end tag was met: what follows is the end of the document.
    bool rootEnded() const { return m_rootEnded; }
    // The first `bytes` bytes were taken out of the buffer (bytes <= lastBoundary()).
    void dropFront(qsizetype bytes);

private:
    enum class State { Content, Markup, StartTag, EndTag, Comment, CData, Instruction, Declaration };

    State m_state = State::Content;
    qsizetype m_pos = 0;   // next byte to look at
    char m_quote = 0;      // inside a quoted attribute value of a start tag
    qsizetype m_depth = 0; // open elements inside the root
    qsizetype m_lastBoundary = 0;
    bool m_rootEnded = false;
};

} // namespace guide
