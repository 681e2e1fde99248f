/*
 * Runs a state machine over XML markup. Each construct has a table of the bytes that may change
 * its state, and m_stops points at the one in force: a caller tests bytes with isPlain(), hands
 * runs of plain ones to skip() and gives the rest to step(). A "<" leads to MarkupStart, where
 * stepMarkupStart() finds the kind of markup and enter() clears the state of the construct before.
 * A closed construct returns to Text through endConstruct(). The table depends on m_construct and,
 * in a tag, on m_quote, so updateStops() must follow a change of either.
 */
#include "session/guide/XmlConstructTracker.h"

#include <string_view>

namespace guide {
namespace {

using StopTable = std::array<bool, 256>;

// The bytes that can change the state of a construct; every other byte only
// adds to its count, so runs of them are skipped in one go. NUL stops
// everywhere: it must not break a run of "-" or "]" in a wide encoding.
constexpr StopTable stopsAt(std::string_view bytes)
{
    StopTable table{};
    table[0] = true;
    for (const char c : bytes)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr StopTable everyByte()
{
    StopTable table{};
    for (bool &stop : table)
        stop = true;
    return table;
}

constexpr StopTable kTextStops = stopsAt("<");
constexpr StopTable kTagStops = stopsAt("\"'>/");
// Inside a quoted value only the matching quote stops, so a ">", a "/" or the other quote there is
// plain.
constexpr StopTable kDoubleQuotedStops = stopsAt("\"");
constexpr StopTable kSingleQuotedStops = stopsAt("'");
constexpr StopTable kCommentStops = stopsAt("->");
constexpr StopTable kCDataStops = stopsAt("]>");
constexpr StopTable kInstructionStops = stopsAt("?>");
constexpr StopTable kEveryByte = everyByte();

constexpr char kCommentOpening[] = "!--";
constexpr char kCDataOpening[] = "![CDATA[";
constexpr char kSubsetCommentOpening[] = "<!--";

} // namespace

XmlConstructTracker::XmlConstructTracker()
    : m_stops(&kTextStops)
{}

bool XmlConstructTracker::inLiteralText() const
{
    return m_construct == Construct::Comment || m_construct == Construct::CData ||
           m_construct == Construct::Instruction ||
           (m_construct == Construct::Declaration && m_inSubsetComment);
}

void XmlConstructTracker::stepMarkupStart(unsigned char c)
{
    if (m_openingAt == 0) {
        if (c == '!') {
            m_openingAt = 1;
        } else if (c == '?') {
            enter(Construct::Instruction);
        } else {
            enter(Construct::Tag);
            // Set after enter(), which clears it.
            m_endTag = c == '/';
            // Reset here and not in enter(), so the count of an ended tag can still be read until
            // the next tag starts.
            m_attributeValues = 0;
            if (!m_endTag)
                stepTag(c);
        }
        return;
    }
    if (m_openingAt == 1) {
        if (c == '-' || c == '[') {
            m_opening = c == '-' ? kCommentOpening : kCDataOpening;
            m_openingAt = 2;
            return;
        }
        enter(Construct::Declaration);
        // The byte is handed on because it may already be the end: in "<!>" the ">" closes the
        // declaration at once.
        stepDeclaration(c);
        return;
    }
    if (c == static_cast<unsigned char>(m_opening[m_openingAt])) {
        ++m_openingAt;
        if (m_opening[m_openingAt] == '\0')
            enter(m_opening == kCommentOpening ? Construct::Comment : Construct::CData);
        return;
    }
    // "<!-x" or "<![CDA…" that goes astray: not well-formed, followed as a
    // declaration so its bytes keep being counted.
    enter(Construct::Declaration);
    stepDeclaration(c);
}

void XmlConstructTracker::stepDeclaration(unsigned char c)
{
    if (m_inSubsetComment) {
        if (c == '-') {
            ++m_closeRun;
            return;
        }
        if (c == '>' && m_closeRun >= 2)
            m_inSubsetComment = false;
        m_closeRun = 0;
        return;
    }
    if (m_quote) {
        if (c == static_cast<unsigned char>(m_quote))
            m_quote = 0;
        return;
    }
    // A comment in the internal subset may hold quotes or brackets of its own.
    if (m_subsetDepth > 0 && c == static_cast<unsigned char>(kSubsetCommentOpening[m_subsetOpeningAt])) {
        if (kSubsetCommentOpening[++m_subsetOpeningAt] == '\0') {
            m_inSubsetComment = true;
            m_subsetOpeningAt = 0;
            // The dashes of the opening do not count towards the end, so "<!-->" leaves the
            // comment open.
            m_closeRun = 0;
        }
        return;
    }
    // The byte that breaks a match may start a new one: in "<<!--" the second "<" is not the "!"
    // looked for, and the match goes on from 1.
    m_subsetOpeningAt = c == '<' ? 1 : 0;
    if (c == '"' || c == '\'')
        m_quote = char(c);
    else if (c == '[')
        ++m_subsetDepth;
    else if (c == ']' && m_subsetDepth > 0)
        --m_subsetDepth;
    else if (c == '>' && m_subsetDepth == 0)
        endConstruct();
}

// Leaves m_bytes alone: the bytes read in MarkupStart belong to the construct they open, so a
// comment stands at 4 bytes once its "<!--" is matched.
void XmlConstructTracker::enter(Construct construct)
{
    m_construct = construct;
    m_openingAt = 0;
    m_opening = nullptr;
    m_closeRun = 0;
    m_quote = 0;
    m_subsetDepth = 0;
    m_subsetOpeningAt = 0;
    m_inSubsetComment = false;
    m_endTag = false;
    updateStops();
}

void XmlConstructTracker::endConstruct()
{
    enter(Construct::Text);
    m_bytes = 0; // the text after it starts afresh
}

void XmlConstructTracker::updateStops()
{
    switch (m_construct) {
    case Construct::Text:
        m_stops = &kTextStops;
        break;
    case Construct::Tag:
        m_stops = m_quote == '"' ? &kDoubleQuotedStops : m_quote == '\'' ? &kSingleQuotedStops : &kTagStops;
        break;
    case Construct::Comment:
        m_stops = &kCommentStops;
        break;
    case Construct::CData:
        m_stops = &kCDataStops;
        break;
    case Construct::Instruction:
        m_stops = &kInstructionStops;
        break;
    case Construct::MarkupStart:
    case Construct::Declaration:
        m_stops = &kEveryByte;
        break;
    }
}

} // namespace guide
