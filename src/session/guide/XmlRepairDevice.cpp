/*
 * Streams a document through a repair and a set of bounds. A read on XmlRepairDevice is served
 * from m_ready; when that is used up, fill() pulls chunks from the source into XmlBodyRepair until
 * some output appears, the source ends or the repair fails. The repair first holds the bytes back
 * until it can tell the encoding, then process() copies them out, replacing what needs it and
 * passing each byte to the construct tracker, whose counts withinBounds() checks. What cannot be
 * decided yet stays in m_held for the next push(), and finish() must come last to settle it.
 */
#include "session/guide/XmlRepairDevice.h"

#include "xtreamcodes/xmltv/Utf8Repair.h"

#include <cstring>

namespace guide {
namespace {

using xtreamcodes::xmltv_body::appendWindows1252AsUtf8;
using xtreamcodes::xmltv_body::declaresOtherEncoding;
using xtreamcodes::xmltv_body::validSequenceLength;

// Enough of the start to see the XML declaration.
constexpr qsizetype kDeclarationBytes = 512;
// Longest entity or character reference looked for ("&#x10FFFF;", named ones).
constexpr qsizetype kLongestReference = 64;
constexpr qint64 kReadChunk = 64 * 1024;

// Takes any byte of 0x80 and above, so names outside ASCII pass without being decoded.
bool isNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isHexDigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

enum class Reference { Valid, Bare, Undecided };

// What the "&" at p starts: a reference ("&name;", "&#123;", "&#x1F;"), a
// bare ampersand, or not yet known because the bytes end first.
Reference referenceAt(const unsigned char *p, const unsigned char *end)
{
    const unsigned char *q = p + 1;
    // Bounds the wait as well as the search: Undecided is returned only when the bytes end within
    // this limit, so an "&" is held back with at most 64 bytes, itself included.
    const unsigned char *limit = std::min(end, p + kLongestReference);
    if (q >= end)
        return Reference::Undecided;
    if (*q == '#') {
        ++q;
        if (q >= end)
            return Reference::Undecided;
        // XML allows only the lower-case "x", so "&#X41;" is a bare ampersand.
        const bool hex = *q == 'x';
        if (hex)
            ++q;
        const unsigned char *digits = q;
        while (q < limit && (hex ? isHexDigit(*q) : (*q >= '0' && *q <= '9')))
            ++q;
        if (q >= end)
            return Reference::Undecided;
        // At least one digit is required: "&#;" is bare.
        return q > digits && *q == ';' ? Reference::Valid : Reference::Bare;
    }
    if (!isNameStart(*q))
        return Reference::Bare;
    ++q;
    while (q < limit && isNameChar(*q))
        ++q;
    if (q >= end)
        return Reference::Undecided;
    return *q == ';' ? Reference::Valid : Reference::Bare;
}

// Whether the bytes from p to end could still become a valid UTF-8 sequence.
bool isCutSequence(const unsigned char *p, const unsigned char *end)
{
    const unsigned char b = *p;
    const qsizetype need = (b >= 0xC2 && b <= 0xDF)   ? 2
                           : (b >= 0xE0 && b <= 0xEF) ? 3
                           : (b >= 0xF0 && b <= 0xF4) ? 4
                                                      : 0;
    // No sequence starts with a byte outside these ranges, so waiting for more would not help.
    // With E2 82 at the end, 3 bytes are needed and 2 are there: the sequence is cut.
    if (need == 0 || end - p >= need)
        return false;
    for (const unsigned char *q = p + 1; q < end; ++q) {
        if ((*q & 0xC0) != 0x80)
            return false;
    }
    return true;
}

// "1 MiB", "64 KiB", "100 bytes".
QString sizeText(qint64 bytes)
{
    // Uses the largest unit that divides the size evenly, so nothing is rounded: 65536 gives "64
    // KiB", 1536 stays "1536 bytes".
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace

XmlBodyRepair::XmlBodyRepair(qint64 maxTokenBytes)
    : m_maxTokenBytes(maxTokenBytes)
{}

bool XmlBodyRepair::push(const char *data, qsizetype size, QByteArray &out)
{
    if (!m_error.isEmpty())
        return false;
    m_held.append(data, size);
    if (m_mode == Mode::Undecided) {
        // Nothing is processed before the mode is known, so m_held still starts at the first byte
        // of the document here. Until then push() succeeds without adding to `out`.
        if (m_held.size() < kDeclarationBytes && !m_held.contains("?>"))
            return true;
        m_mode = declaresOtherEncoding(m_held) ? Mode::PassThrough : Mode::Repair;
    }
    return process(false, out);
}

bool XmlBodyRepair::finish(QByteArray &out)
{
    if (!m_error.isEmpty())
        return false;
    if (m_mode == Mode::Undecided)
        m_mode = declaresOtherEncoding(m_held) ? Mode::PassThrough : Mode::Repair;
    return process(true, out);
}

bool XmlBodyRepair::process(bool final, QByteArray &out)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(m_held.constData());
    const unsigned char *end = begin + m_held.size();
    const unsigned char *p = begin;
    const unsigned char *copied = begin; // start of the bytes not yet copied to out
    const auto flush = [&](const unsigned char *upTo) {
        out.append(reinterpret_cast<const char *>(copied), upTo - copied);
        copied = upTo;
    };
    // In pass-through mode the bytes are still counted and bounded, only never replaced.
    const bool repair = m_mode == Mode::Repair;

    // A byte is taken into the construct count when it is processed: a byte
    // that waits for the next ones (a cut UTF-8 sequence, an "&" whose
    // reference is not complete yet) stops the loop and is counted with them.
    while (p < end) {
        // The bytes that neither end the construct nor need repair, in one run.
        const unsigned char *plainEnd = p;
        while (plainEnd < end && m_constructs.isPlain(*plainEnd) &&
               (!repair || (*plainEnd < 0x80 && *plainEnd != '&')))
            ++plainEnd;
        // Often an empty run, for which skip() does nothing. That matters: the bytes of "-->" are
        // three stops in a row, and clearing the close run between them would lose the end of the
        // comment.
        m_constructs.skip(plainEnd - p);
        // On failure withinBounds() has cleared m_held, so p, end and `copied` must not be used
        // again. Returning without flush() also keeps the offending run out of `out`.
        if (!withinBounds())
            return false;
        p = plainEnd;
        if (p == end)
            break;

        const unsigned char c = *p;
        if (repair && c == '&' && !m_constructs.inLiteralText()) {
            const Reference kind = referenceAt(p, end);
            if (kind == Reference::Undecided && !final)
                break;
            if (kind != Reference::Valid) {
                // For "Tom & Jerry" this copies "Tom ", appends "&amp;" and moves `copied` past
                // the "&", so the next flush starts at " Jerry". The tracker still counts the one
                // source byte, not the five written.
                flush(p);
                out.append("&amp;");
                ++m_ampersandsEscaped;
                copied = p + 1;
            }
        } else if (repair && c >= 0x80) {
            const int n = validSequenceLength(p, end);
            if (n > 0) {
                // The lead byte goes through step() because the start of markup and a declaration
                // look at every byte; the rest of the character only adds to the count.
                m_constructs.step(c);
                m_constructs.skip(n - 1);
                p += n;
                if (!withinBounds())
                    return false;
                continue;
            }
            if (!final && isCutSequence(p, end))
                break;
            // Only this byte is replaced. The next one is judged afresh and may start a valid
            // sequence.
            flush(p);
            appendWindows1252AsUtf8(out, c);
            ++m_bytesReplaced;
            copied = p + 1;
        }
        m_constructs.step(c);
        ++p;
        if (!withinBounds())
            return false;
    }
    flush(p);
    // Keeps the undecided tail. Its bytes were not given to the tracker, so reading them again in
    // the next call does not count them twice.
    m_held.remove(0, p - begin);
    if (final && !m_held.isEmpty()) {
        // Cannot happen: at the end nothing stays undecided.
        out.append(m_held);
        m_held.clear();
    }
    return true;
}

bool XmlBodyRepair::withinBounds()
{
    const qint64 bytes = m_constructs.constructBytes();
    const bool inTag = m_constructs.construct() == XmlConstructTracker::Construct::Tag;
    // A tag gets the tighter of the two bounds and is tested first, so that its error names the
    // tag. A size equal to the bound still passes.
    const qint64 maxTagBytes = std::min(m_maxTokenBytes, kMaxTagBytes);
    if (inTag && bytes > maxTagBytes)
        m_error = QStringLiteral("Program guide holds a tag of more than %1.").arg(sizeText(maxTagBytes));
    else if (bytes > m_maxTokenBytes)
        m_error = QStringLiteral("Program guide holds a text of more than %1 MiB in one piece.")
                      .arg(m_maxTokenBytes / (1024 * 1024));
    else if (m_constructs.attributeValues() > kMaxAttributes)
        m_error = QStringLiteral("Program guide holds a tag of more than %1 attributes.").arg(kMaxAttributes);
    else if (m_constructs.depth() > kMaxElementDepth)
        m_error = QStringLiteral("Program guide nests elements more than %1 deep.").arg(kMaxElementDepth);
    else
        return true;
    m_held.clear();
    return false;
}

XmlRepairDevice::XmlRepairDevice(QIODevice &source, qint64 maxTokenBytes)
    : m_source(source)
    , m_repair(maxTokenBytes)
{
    // The device is readable from construction on. The source is not opened here and is held by
    // reference, so it must be open for reading and outlive the device.
    QIODevice::open(QIODevice::ReadOnly);
}

qint64 XmlRepairDevice::bytesAvailable() const
{
    return (m_ready.size() - m_readyAt) + QIODevice::bytesAvailable();
}

// Call only when m_ready is used up, as it is cleared first. The loop is needed because a chunk
// may yield no output, for example while the encoding is undecided.
bool XmlRepairDevice::fill()
{
    m_ready.clear();
    m_readyAt = 0;
    while (m_ready.isEmpty() && !m_sourceDone && !m_failed) {
        char chunk[kReadChunk];
        const qint64 n = m_source.read(chunk, kReadChunk);
        // A result of 0 is taken as the end of the source, so the source must not return it for a
        // mere pause.
        if (n <= 0) {
            m_sourceDone = true;
            m_failed = !m_repair.finish(m_ready);
        } else {
            m_failed = !m_repair.push(chunk, qsizetype(n), m_ready);
        }
    }
    // Tells of output, not of success: a failing push() may have added good bytes first. They are
    // read out, and the next call, finding m_failed set, yields nothing and makes readData()
    // return -1.
    return !m_ready.isEmpty();
}

qint64 XmlRepairDevice::readData(char *data, qint64 maxSize)
{
    if (m_readyAt >= m_ready.size() && !fill())
        return m_failed ? -1 : 0;
    const qint64 n = std::min<qint64>(maxSize, m_ready.size() - m_readyAt);
    std::memcpy(data, m_ready.constData() + m_readyAt, size_t(n));
    m_readyAt += qsizetype(n);
    return n;
}

} // namespace guide
