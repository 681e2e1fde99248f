#include "imagecache/ArtworkFormat.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace imagecache {
namespace {

// Formats that decode pixels from the bytes alone.
bool isRasterFormat(const QByteArray &format)
{
    static const QByteArray kRaster[] = {"jpeg", "jpg", "png", "gif", "bmp", "webp"};
    for (const QByteArray &allowed : kRaster)
        if (format == allowed)
            return true;
    return false;
}

QByteArray sniffedFormat(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return QImageReader::imageFormat(&buffer).toLower();
}

// A data: URL whose payload is a raster image; anything else (another SVG,
// which could reference outside again) is refused.
bool isRasterDataUrl(QStringView reference)
{
    if (!reference.startsWith(u"data:", Qt::CaseInsensitive))
        return false;
    const qsizetype comma = reference.indexOf(u',');
    if (comma < 0)
        return false;
    const QStringView header = reference.mid(5, comma - 5);
    const QByteArray payload = reference.mid(comma + 1).toLatin1();
    const QByteArray bytes = header.endsWith(u";base64", Qt::CaseInsensitive)
                                 ? QByteArray::fromBase64(payload)
                                 : QByteArray::fromPercentEncoding(payload);
    return isRasterFormat(sniffedFormat(bytes));
}

bool isInsideReference(QStringView reference)
{
    const QStringView trimmed = reference.trimmed();
    return trimmed.startsWith(u'#') || isRasterDataUrl(trimmed);
}

// Every url(...) inside a style text or presentation attribute.
bool urlsAreInside(const QString &text)
{
    if (!text.contains(QLatin1String("url"), Qt::CaseInsensitive) &&
        !text.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return true;
    if (text.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return false;
    static const QRegularExpression urlCall(QStringLiteral("url\\s*\\(\\s*['\"]?([^'\")]*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto it = urlCall.globalMatch(text);
    while (it.hasNext()) {
        if (!isInsideReference(it.next().capturedView(1)))
            return false;
    }
    return true;
}

} // namespace

bool isSelfContainedSvg(const QByteArray &document)
{
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Entities declared by the document could name outside files.
            if (!xml.entityDeclarations().isEmpty())
                return false;
            break;
        case QXmlStreamReader::StartElement:
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                if (attribute.name() == QLatin1String("href")) {
                    if (!isInsideReference(attribute.value()))
                        return false;
                } else if (!urlsAreInside(attribute.value().toString())) {
                    return false;
                }
            }
            break;
        case QXmlStreamReader::Characters:
            if (!urlsAreInside(xml.text().toString()))
                return false;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // <?xml-stylesheet href="…"?> loads outside style.
            if (xml.processingInstructionTarget() != QLatin1String("xml"))
                return false;
            break;
        default:
            break;
        }
    }
    return !xml.hasError();
}

QByteArray artworkFormat(const QByteArray &body)
{
    const QByteArray format = sniffedFormat(body);
    if (isRasterFormat(format))
        return format;
    // Compressed SVG ("svgz") is refused: its document cannot be checked
    // without inflating it first, and no artwork needs it.
    if (format == "svg" && isSelfContainedSvg(body))
        return format;
    return {};
}

} // namespace imagecache
