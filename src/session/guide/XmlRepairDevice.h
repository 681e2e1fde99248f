#pragma once

#include "session/guide/XmlConstructTracker.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace guide {

// Repairs a guide document as it streams, so that one stray byte costs one
// character instead of the whole guide (the XML reader refuses a document at
// its first fault):
// - in a document that is UTF-8 (by declaration or by default), a byte that
//   forms no valid UTF-8 sequence is read as Windows-1252, as the in-memory
//   guide reader does;
// - an "&" that starts no character or entity reference (a bare "&" in
//   "Tom & Jerry") reads as "&amp;"; inside CDATA sections, comments and
//   processing instructions it is left alone.
// A document that declares another encoding passes unchanged.
//
// It also bounds what the XML reader holds as one token: a text, a tag with
// its attribute values, a comment, a CDATA section or an instruction of more
// than maxTokenBytes bytes would be held whole in memory, so the repair fails
// there instead. The constructs are followed as XML delimits them, so a ">"
// inside an attribute value or a "<" inside a comment does not end one.
//
// And it bounds what the reader spends on the shape of the markup, which it
// does not bound itself: it keeps a record per open element (an element
// nested millions deep takes gigabytes), and compares each attribute of a
// tag with the ones before it (a tag of a hundred thousand attributes takes
// minutes). A guide nests a few levels and gives a tag a few attributes; the
// repair fails at an element nested deeper than kMaxElementDepth, a tag of
// more than kMaxAttributes attributes, or one longer than kMaxTagBytes.
class XmlBodyRepair
{
public:
    static constexpr qint64 kMaxElementDepth = 64;
    static constexpr qint64 kMaxAttributes = 64;
    static constexpr qint64 kMaxTagBytes = qint64(1) << 20;

    explicit XmlBodyRepair(qint64 maxTokenBytes);

    // Appends the repaired form of the bytes to `out`. Bytes whose meaning
    // depends on what follows (a cut UTF-8 sequence, an "&" or "<" near the
    // end) are held until the next call or finish(). False once the text
    // bound was passed.
    bool push(const char *data, qsizetype size, QByteArray &out);
    bool finish(QByteArray &out);

    QString error() const { return m_error; }
    qint64 bytesReplaced() const { return m_bytesReplaced; }
    qint64 ampersandsEscaped() const { return m_ampersandsEscaped; }

private:
    enum class Mode { Undecided, Repair, PassThrough };
    bool process(bool final, QByteArray &out);
    // False, with the error set and the held bytes dropped, once the
    // construct in progress passed a bound.
    bool withinBounds();

    qint64 m_maxTokenBytes;
    Mode m_mode = Mode::Undecided;
    QByteArray m_held; // bytes not yet processed
    XmlConstructTracker m_constructs;
    qint64 m_bytesReplaced = 0;
    qint64 m_ampersandsEscaped = 0;
    QString m_error;
};

// A read-only sequential device that reads `source` through an XmlBodyRepair.
// A read fails (returns -1) once the repair failed; error() then says why.
class XmlRepairDevice : public QIODevice
{
public:
    XmlRepairDevice(QIODevice &source, qint64 maxTokenBytes);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    QString error() const { return m_repair.error(); }
    const XmlBodyRepair &repair() const { return m_repair; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool fill();

    QIODevice &m_source;
    XmlBodyRepair m_repair;
    QByteArray m_ready; // repaired bytes not yet read
    qsizetype m_readyAt = 0;
    bool m_sourceDone = false;
    bool m_failed = false;
};

} // namespace guide
