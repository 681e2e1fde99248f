/*
 * Turns a request path into an encoded picture. The server's fallback passes the path to
 * picture(), which checks it, looks in the cache and, on a miss, draws, encodes and stores the
 * image. Size, colours and shape come from a hash of kind and id, so an item looks the same in
 * each run. One mutex guards the namer and another the cache, and neither is held while drawing. A
 * cached picture keeps the name it was drawn with, so the namer belongs in place before the first
 * request.
 */
#include "DemoArtwork.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

// FNV-1a over UTF-16 units, relying on unsigned wrap-around. Unlike qHash, which may be seeded per
// process, it gives the same value in each run.
quint32 hashOf(const QString &text)
{
    quint32 h = 2166136261u;
    for (QChar c : text)
        h = (h ^ c.unicode()) * 16777619u;
    return h;
}

// The remainder keeps the hue within 0 to 359, the range fromHsv accepts.
QColor hueColour(quint32 seed, int saturation, int value)
{
    return QColor::fromHsv(int(seed % 360), saturation, value);
}

// A size from a short list, picked by the item, so views meet every shape.
QSize sizeFor(const QString &kind, quint32 seed)
{
    if (kind == QLatin1String("logo")) {
        static const QSize sizes[] = {{256, 256}, {400, 200}, {128, 128}, {300, 170}, {512, 512}};
        return sizes[seed % std::size(sizes)];
    }
    if (kind == QLatin1String("backdrop")) {
        static const QSize sizes[] = {{1280, 720}, {960, 540}, {1920, 800}};
        return sizes[seed % std::size(sizes)];
    }
    static const QSize sizes[] = {{300, 450}, {200, 300}, {600, 900}, {342, 513}};
    return sizes[seed % std::size(sizes)];
}

QImage draw(const QString &kind, const QString &id, const QString &name)
{
    const quint32 seed = hashOf(kind + id);
    // Size and shape use shifted parts of the hash, so they do not simply follow the hue.
    const QSize size = sizeFor(kind, seed >> 8);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, hueColour(seed, 170, 210));
    // The second hue lies 70 degrees further round the circle: 300 becomes 370, which wraps to 10.
    fill.setColorAt(1, hueColour(seed + 70, 200, 90));
    p.fillRect(image.rect(), fill);

    // A shape of the item's own, so pictures differ at a glance.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // The shorter side scales shapes, fonts and margins. A 300x450 poster has d = 300: number 60
    // px, name 27 px, name margin 18 px, and a top of 58 px because 13% of the height exceeds the
    // margin.
    const int d = std::min(size.width(), size.height());
    switch ((seed >> 4) % 3) {
    case 0:
        p.drawEllipse(QPoint(size.width() * 2 / 3, size.height() / 3), d / 3, d / 3);
        break;
    case 1:
        p.drawRect(size.width() / 8, size.height() / 6, d / 2, d / 2);
        break;
    default: {
        QPainterPath path;
        path.moveTo(0, size.height());
        path.lineTo(size.width() / 2, size.height() / 3);
        path.lineTo(size.width(), size.height());
        p.drawPath(path);
    }
    }

    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(12, d / 5));
    p.setFont(font);
    // An id with a leading 's' shows its digits alone: "s204" is drawn as "204".
    const QString number = id.startsWith(QLatin1Char('s')) ? id.mid(1) : id;
    p.drawText(image.rect(), Qt::AlignCenter, number);
    if (!name.isEmpty()) {
        font.setPixelSize(std::max(10, d / 11));
        p.setFont(font);
        const int margin = std::max(6, d / 16);
        // Below the top edge, where the views put their rating badges.
        const int top = std::max(margin, size.height() * 13 / 100);
        p.drawText(image.rect().adjusted(margin, top, -margin, -margin),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
    }
    font.setBold(false);
    font.setPixelSize(std::max(9, d / 14));
    p.setFont(font);
    // Lifts the caption off the bottom edge, by 15 px when d is 300.
    const QRect caption = image.rect().adjusted(0, 0, 0, -std::max(4, d / 20));
    p.drawText(caption, Qt::AlignHCenter | Qt::AlignBottom, kind.toUpper());
    return image;
}

} // namespace

DemoArtwork::DemoArtwork()
    : m_cache(400)
{
    m_server.setFallback([this](const testsupport::HttpRequest &request) {
        const QByteArray bytes = picture(request.path);
        if (bytes.isEmpty())
            return testsupport::HttpResponse::withStatus(404, "no such picture");
        // picture() returns bytes for png and jpg names alone, so whatever is not .png here is a
        // JPEG.
        const bool png = request.path.endsWith(QLatin1String(".png"));
        testsupport::HttpResponse response =
            testsupport::HttpResponse::ok(bytes, png ? "image/png" : "image/jpeg");
        response.header("Cache-Control", "max-age=86400");
        return response;
    });
}

DemoArtwork::~DemoArtwork()
{
    // The picture handler uses the cache and lock below, which go first.
    m_server.stop();
}

void DemoArtwork::setNamer(Namer namer)
{
    QMutexLocker lock(&m_namerMutex);
    m_namer = std::move(namer);
}

// Hands out a copy, so the caller can run the namer without holding the lock and setNamer can
// replace it meanwhile.
DemoArtwork::Namer DemoArtwork::namer() const
{
    QMutexLocker lock(&m_namerMutex);
    return m_namer;
}

QString DemoArtwork::base() const
{
    return m_server.baseUrl().toString(QUrl::StripTrailingSlash);
}

QByteArray DemoArtwork::picture(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return {};
    const QString kind = parts.at(0);
    const QString file = parts.at(1);
    // "/poster/2403.jpg" gives kind "poster", id "2403" and extension "jpg". The extension is
    // everything after the first dot, so "2403.old.jpg" yields "old.jpg" and is refused below.
    const QString id = file.section(QLatin1Char('.'), 0, 0);
    const QString extension = file.section(QLatin1Char('.'), 1);
    static const QStringList kinds = {QStringLiteral("logo"), QStringLiteral("poster"),
                                      QStringLiteral("cover"), QStringLiteral("backdrop")};
    if (!kinds.contains(kind) || id.isEmpty() || id.endsWith(QLatin1String("13")))
        return {};
    if (extension != QLatin1String("png") && extension != QLatin1String("jpg"))
        return {};
    {
        // The bytes are copied while the lock is held, because an insert from another thread may
        // evict and delete the cached object.
        QMutexLocker lock(&m_mutex);
        if (const QByteArray *cached = m_cache.object(path))
            return *cached;
    }
    // Drawing happens outside the lock, so a slow picture does not hold up cached ones. Two
    // threads may draw the same path; the later insert then replaces the earlier entry.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const Namer name = namer();
    draw(kind, id, name ? name(kind, id) : QString())
        .save(&buffer, extension == QLatin1String("png") ? "PNG" : "JPG", 85);
    QMutexLocker lock(&m_mutex);
    // The cache takes ownership of the heap copy. Each entry costs 1, so the limit of 400 counts
    // pictures, not bytes.
    m_cache.insert(path, new QByteArray(bytes), 1);
    return bytes;
}

} // namespace demo
