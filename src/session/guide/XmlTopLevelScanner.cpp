/*
 * Finds places where a guide document can be cut between the children of its root. findXmlProlog()
 * reads the start of the document up to and including the root's start tag, and gives up on forms
 * it does not handle. XmlTopLevelScanner then goes through the content after that tag, counting
 * depth from 0 directly inside the root, and records in m_lastBoundary the offset just past the
 * last complete child. Its state survives between calls to scan(), so the caller may append to the
 * buffer, and must report bytes removed from its front through dropFront().
 */
#include "session/guide/XmlTopLevelScanner.h"

#include <cstring>
#include <string_view>

namespace guide {
namespace {

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Also false when the bytes end before the prefix does, so callers that must tell "cut" from
// "different" check the length themselves.
bool startsAt(const QByteArray &bytes, qsizetype at, std::string_view prefix)
{
    return bytes.size() - at >= qsizetype(prefix.size()) &&
           std::memcmp(bytes.constData() + at, prefix.data(), prefix.size()) == 0;
}

// The value of the "encoding" pseudo-attribute of an XML declaration; empty
// when it has none.
QByteArray declaredEncoding(const QByteArray &declaration)
{
    qsizetype p = declaration.indexOf("encoding");
    if (p < 0)
        return {};
    // Steps over the 8 letters of "encoding", then over spaces and "=", to the opening quote.
    p += 8;
    while (p < declaration.size() && (isXmlSpace(declaration[p]) || declaration[p] == '='))
        ++p;
    // The "?" stands for a value that cannot be read. It is not empty, so the caller does not take
    // it for a missing encoding, and it equals no encoding name, so the document is refused.
    if (p >= declaration.size() || (declaration[p] != '"' && declaration[p] != '\''))
        return QByteArrayLiteral("?");
    const char quote = declaration[p];
    const qsizetype end = declaration.indexOf(quote, p + 1);
    return end < 0 ? QByteArrayLiteral("?") : declaration.mid(p + 1, end - p - 1);
}

// Offset of the ">" that ends a tag or declaration begun before `from`,
// outside quoted values; -1 when the buffer ends first. `bracket` is set when
// a "[" comes first outside quotes.
qsizetype tagEnd(const QByteArray &bytes, qsizetype from, bool *bracket = nullptr)
{
    // Starts outside quotes, so `from` must not lie within a quoted value.
    char quote = 0;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        } else if (c == '[' && bracket) {
            *bracket = true;
            return i;
        }
    }
    return -1;
}

// Offset of the needle from the start of the data, not from `from`; -1 when it is not there, also
// when `from` is at the end.
qsizetype findFrom(const char *data, qsizetype size, qsizetype from, std::string_view needle)
{
    const std::string_view hay(data, std::size_t(size));
    const std::size_t at = hay.find(needle, std::size_t(from));
    return at == std::string_view::npos ? -1 : qsizetype(at);
}

} // namespace

XmlProlog findXmlProlog(const QByteArray &head)
{
    XmlProlog out;
    const auto unsupported = [&out] {
        out.status = XmlProlog::Status::Unsupported;
        return out;
    };
    const qsizetype n = head.size();
    // Returns that leave the status unset, here and below, mean that `head` ends too early to
    // decide; the search starts over from the first byte when called with more.
    if (n < 4)
        return out; // too little to tell a byte-order mark or a declaration
    qsizetype p = startsAt(head, 0, "\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype documentStart = p;
    while (true) {
        while (p < n && isXmlSpace(head[p]))
            ++p;
        if (p + 1 >= n)
            return out;
        if (head[p] != '<')
            return unsupported(); // text before the root, or not UTF-8 at all
        const char next = head[p + 1];
        if (next == '?') {
            const qsizetype end = head.indexOf("?>", p + 2);
            if (end < 0)
                return out;
            const QByteArray instruction = head.mid(p, end + 2 - p);
            // The space after the name tells the XML declaration from an instruction such as
            // "<?xml-stylesheet".
            if (startsAt(instruction, 0, "<?xml") && instruction.size() > 5 && isXmlSpace(instruction[5])) {
                // The declaration may stand only at the very start, after a byte-order mark at
                // most; even a space before it is refused.
                if (p != documentStart)
                    return unsupported();
                const QByteArray encoding = declaredEncoding(instruction);
                // No encoding given means UTF-8, the default in XML. The comparison ignores case,
                // so "utf-8" passes.
                if (!encoding.isEmpty() && encoding.compare("UTF-8", Qt::CaseInsensitive) != 0)
                    return unsupported();
            }
            p = end + 2;
            continue;
        }
        if (next == '!') {
            if (startsAt(head, p, "<!--")) {
                const qsizetype end = head.indexOf("-->", p + 4);
                if (end < 0)
                    return out;
                p = end + 3;
                continue;
            }
            // "<!DOCTYPE" has 9 bytes. With fewer, the markup may still become that or a comment
            // ("<!-"), so it is too early to refuse it.
            if (n - p < 9)
                return out;
            if (!startsAt(head, p, "<!DOCTYPE"))
                return unsupported();
            bool subset = false;
            const qsizetype end = tagEnd(head, p + 9, &subset);
            // Tested before `end` is used, which in this case is the offset of the "[" and not of
            // a closing ">".
            if (subset)
                return unsupported(); // declarations of its own: the reader alone keeps them
            if (end < 0)
                return out;
            p = end + 1;
            continue;
        }
        qsizetype nameEnd = p + 1;
        while (nameEnd < n && !isXmlSpace(head[nameEnd]) && head[nameEnd] != '/' && head[nameEnd] != '>')
            ++nameEnd;
        if (nameEnd >= n)
            return out;
        // An empty name: "<" followed at once by a space, "/" or ">", as in an end tag before any
        // root.
        if (nameEnd == p + 1)
            return unsupported();
        const qsizetype end = tagEnd(head, nameEnd);
        if (end < 0)
            return out;
        if (head[end - 1] == '/')
            return unsupported(); // a root without content
        const QByteArray name = head.mid(p + 1, nameEnd - p - 1);
        // Without a prefix lastIndexOf() gives -1, and mid(0) below takes the whole name;
        // "x:programme" is compared as "programme".
        const qsizetype colon = name.lastIndexOf(':');
        if (name.mid(colon + 1) == "programme")
            return unsupported();
        out.status = XmlProlog::Status::Found;
        // Counted from the start of `head`, byte-order mark included, so the root's content begins
        // at this offset.
        out.size = end + 1;
        out.rootName = name;
        return out;
    }
}

// Goes on from m_pos and stops when the bytes run out, the root ends or a boundary at or past
// `enough` is found. The buffer must hold the same bytes as before from m_pos on. For
// "<a><b/></a></tv>" with a large `enough`, "<a>" raises the depth to 1, "<b/>" leaves it, "</a>"
// brings it back to 0 and sets the boundary to 11, and "</tv>" at depth 0 ends the root.
void XmlTopLevelScanner::scan(const QByteArray &buffer, qsizetype enough)
{
    const char *d = buffer.constData();
    const qsizetype n = buffer.size();
    qsizetype p = m_pos;
    // Waits for more bytes: the construct at `p` is cut by the buffer's end.
    bool waiting = false;
    while (p < n && !m_rootEnded && !waiting && m_lastBoundary < enough) {
        switch (m_state) {
        case State::Content: {
            const void *lt = std::memchr(d + p, '<', std::size_t(n - p));
            if (!lt) {
                p = n;
                break;
            }
            p = static_cast<const char *>(lt) - d;
            m_state = State::Markup;
            break;
        }
        case State::Markup:
            // p stays on the "<" while the kind of markup is unknown, so the next call looks at it
            // again from there.
            if (n - p < 2) {
                waiting = true;
                break;
            }
            if (d[p + 1] == '/') {
                m_state = State::EndTag;
                p += 2;
            } else if (d[p + 1] == '?') {
                m_state = State::Instruction;
                p += 2;
            } else if (d[p + 1] == '!') {
                if (startsAt(buffer, p, "<!--")) {
                    m_state = State::Comment;
                    p += 4;
                } else if (n - p < 9) {
                    // May still become "<!--" or the 9 bytes of "<![CDATA[". Taking it for a
                    // declaration now would end it at the first ">" inside.
                    waiting = true;
                } else if (startsAt(buffer, p, "<![CDATA[")) {
                    m_state = State::CData;
                    p += 9;
                } else {
                    m_state = State::Declaration;
                    p += 2;
                }
            } else {
                m_state = State::StartTag;
                m_quote = 0;
                p += 1;
            }
            break;
        case State::StartTag:
            // m_quote is a member so that a tag cut inside an attribute value resumes there. The
            // look back at d[p - 1] holds after a cut too: the last boundary is never past this
            // tag's "<", so dropFront() leaves that byte in place.
            for (; p < n; ++p) {
                const char c = d[p];
                if (m_quote) {
                    if (c == m_quote)
                        m_quote = 0;
                } else if (c == '"' || c == '\'') {
                    m_quote = c;
                } else if (c == '>') {
                    // "/>" outside a quoted value: an element without content.
                    const bool empty = d[p - 1] == '/';
                    ++p;
                    // Only an element with content opens a level. An empty one directly in the
                    // root is a complete child, so a boundary follows it.
                    if (!empty)
                        ++m_depth;
                    else if (m_depth == 0)
                        m_lastBoundary = p;
                    m_state = State::Content;
                    break;
                }
            }
            break;
        case State::EndTag: {
            const void *gt = std::memchr(d + p, '>', std::size_t(n - p));
            if (!gt) {
                p = n;
                break;
            }
            p = static_cast<const char *>(gt) - d + 1;
            // No child is open, so this end tag is the root's. The boundary stays after the last
            // child, and later calls do nothing.
            if (m_depth == 0) {
                m_rootEnded = true;
            } else if (--m_depth == 0) {
                m_lastBoundary = p;
            }
            m_state = State::Content;
            break;
        }
        case State::Comment:
        case State::CData:
        case State::Instruction: {
            const std::string_view end = m_state == State::Comment ? "-->"
                                         : m_state == State::CData ? "]]>"
                                                                   : "?>";
            const qsizetype at = findFrom(d, n, p, end);
            if (at < 0) {
                // The end may begin in the last bytes: look there again.
                p = std::max(p, n - qsizetype(end.size()) + 1);
                // Needed to leave the loop, as p may still be below n and the same search would
                // repeat without end.
                waiting = true;
                break;
            }
            p = at + qsizetype(end.size());
            m_state = State::Content;
            break;
        }
        case State::Declaration: {
            const void *gt = std::memchr(d + p, '>', std::size_t(n - p));
            if (!gt) {
                p = n;
                break;
            }
            p = static_cast<const char *>(gt) - d + 1;
            m_state = State::Content;
            break;
        }
        }
    }
    m_pos = p;
}

// Call after removing the same number of bytes from the front of the buffer. The limit keeps both
// offsets from going negative, as m_pos is never before the last boundary.
void XmlTopLevelScanner::dropFront(qsizetype bytes)
{
    Q_ASSERT(bytes <= m_lastBoundary);
    m_pos -= bytes;
    m_lastBoundary -= bytes;
}

} // namespace guide
