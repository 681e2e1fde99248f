#include "imagecache/ArtworkDecode.h"

#include "imagecache/ArtworkFormat.h"
#include "imagecache/BoxReduce.h"
#include "imagecache/GifDecode.h"
#include "imagecache/JpegDecode.h"
#include "imagecache/PngDecode.h"

#include <QBuffer>
#include <QImageReader>

namespace imagecache {
namespace {

// Qt's readers share one allocation limit for the whole process, set once to
// kQtReadBytes and never changed per decode: decodes of different kinds run
// at the same time.
void setReaderAllocationLimit()
{
    static const bool done = [] {
        const qint64 mib = 1024 * 1024;
        QImageReader::setAllocationLimit(int((kQtReadBytes + mib - 1) / mib));
        return true;
    }();
    Q_UNUSED(done);
}

// The body as Qt's readers see it: a read fails once the decode's budget is
// spent, so a reader stops at its next read from the body (they read as they
// decode, a buffer of some kilobytes at a time).
class BudgetedBuffer : public QBuffer
{
public:
    BudgetedBuffer(const QByteArray &body, const DecodeBudget &budget)
        : m_budget(budget)
    {
        setData(body);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_budget.exhausted())
            return -1;
        return QBuffer::readData(data, maxSize);
    }

private:
    const DecodeBudget &m_budget;
};

// `image` reduced to about `target` by bands of rows converted to 32 bits one
// band at a time; null when the budget is spent.
QImage reducedByBands(const QImage &image, const QSize &target, const DecodeBudget &budget)
{
    BoxReducer reducer(image.size(), reductionFactor(image.size(), target));
    if (!reducer.isValid())
        return {};
    const int width = image.width();
    const int band = qMax(1, 65536 / width);
    for (int y = 0; y < image.height(); y += band) {
        if (budget.exhausted())
            return {};
        const QImage rows = image.copy(0, y, width, qMin(band, image.height() - y))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (rows.isNull())
            return {};
        for (int r = 0; r < rows.height(); ++r)
            reducer.add(y + r, 0, 1, reinterpret_cast<const QRgb *>(rows.constScanLine(r)), width);
    }
    return reducer.result();
}

// BMP and WebP: the reader makes the picture at full size, in the format its
// header names (one byte a pixel or less for paletted pictures), and it is
// reduced from there a band at a time.
QImage readWithQt(const QByteArray &body, const QByteArray &format, const SizeRule &sizeFor,
                  const DecodeBudget &budget)
{
    setReaderAllocationLimit();
    BudgetedBuffer buffer(body, budget);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize source = reader.size();
    const QSize target = source.isValid() ? sizeFor(source) : QSize();
    // Counted at four bytes a pixel whatever the depth, as the reader's own
    // allocation limit counts it.
    if (!target.isValid() || target.isEmpty() || qint64(source.width()) * source.height() * 4 > kQtReadBytes)
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.size() != source)
        return {};
    image = reducedByBands(image, target, budget);
    if (image.isNull())
        return {};
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage decodeBounded(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget)
{
    if (budget.exhausted())
        return {};
    const QByteArray format = artworkFormat(body);
    if (format.isEmpty())
        return {};
    if (format == "jpeg" || format == "jpg")
        return decodeJpeg(body, sizeFor, budget);
    if (format == "gif")
        return decodeGif(body, sizeFor, budget);
    if (format == "png")
        return decodePng(body, sizeFor, budget);
    return readWithQt(body, format, sizeFor, budget);
}

} // namespace

SizeRule sizeRuleFor(Kind kind)
{
    return [kind](const QSize &source) {
        if (!source.isValid() || qint64(source.width()) * source.height() > maxSourcePixels(kind))
            return QSize();
        return boundedSize(source, kind);
    };
}

QImage decodeArtwork(const QByteArray &body, const SizeRule &sizeFor, const StopFlag *stop, double cpuSeconds)
{
    const DecodeBudget budget(stop, cpuSeconds);
    return decodeArtwork(body, sizeFor, budget);
}

QImage decodeArtwork(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget)
{
    // Decodes run on worker threads whose results reach the window's thread;
    // an allocation that fails inside a reader (a container Qt grows) is a
    // picture that did not decode, never an exception that ends the process.
    try {
        return decodeBounded(body, sizeFor, budget);
    } catch (...) {
        return {};
    }
}

} // namespace imagecache
