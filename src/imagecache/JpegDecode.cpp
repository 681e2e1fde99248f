#include "imagecache/JpegDecode.h"

#include <QSysInfo>

#include <csetjmp>
#include <cstdio> // jpeglib.h uses FILE without including it

#include <jpeglib.h>

namespace imagecache {
namespace {

// What one decode shares with libjpeg's callbacks. libjpeg reports a fatal
// error through error_exit, which leaves the library with longjmp; so this
// state, the callbacks and the function that calls setjmp hold only trivially
// destructible data.
struct Session
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf failed;
    const DecodeBudget *budget;
    // Inside jpeg_start_decompress, where a picture of several scans is read
    // whole into libjpeg's coefficient buffer.
    bool readingScans;
    int lastScan;
    qint64 blockVisits;
};

Session &sessionOf(j_common_ptr info)
{
    return *static_cast<Session *>(info->client_data);
}

[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(sessionOf(info).failed, 1);
}

// Warnings about corrupt data are many and say nothing the result does not.
void ignoreMessage(j_common_ptr, int) {}

void ignoreOutput(j_common_ptr) {}

bool budgetSpent(const Session &s)
{
    return s.budget->exhausted();
}

// The blocks a scan visits: all blocks of its one component, or the whole
// MCUs of an interleaved scan.
qint64 blocksInScan(const jpeg_decompress_struct &info)
{
    if (info.comps_in_scan == 1 && info.cur_comp_info[0]) {
        const jpeg_component_info &c = *info.cur_comp_info[0];
        return qint64(c.width_in_blocks) * c.height_in_blocks;
    }
    return qint64(info.MCUs_per_row) * info.MCU_rows_in_scan * info.blocks_in_MCU;
}

// libjpeg calls this before it reads each row of blocks while it takes in the
// scans, and for each call that outputs rows: the decode's budget is checked
// there. A new scan is counted, with every block it is going to visit, before
// any of its data is read.
void onProgress(j_common_ptr common)
{
    Session &s = sessionOf(common);
    if (budgetSpent(s))
        leave(common);
    if (!s.readingScans || s.info.input_scan_number == s.lastScan)
        return;
    s.lastScan = s.info.input_scan_number;
    s.blockVisits += blocksInScan(s.info);
    if (s.lastScan > kMaxJpegScans || s.blockVisits > kMaxJpegBlockVisits)
        leave(common);
}

// The rows as libjpeg writes them: in QImage::Format_RGB32's byte order (the
// pixel as a native 32-bit 0xffRRGGBB), alpha bytes set to 0xff.
constexpr J_COLOR_SPACE kNativeRgb32 =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// What the decode hands back, kept in the caller's frame: a longjmp out of
// libjpeg returns into decodeInto and skips nothing of it.
struct Output
{
    QImage image;
    QSize target;
};

// Adobe writes CMYK JPEGs inverted (0 is full ink), which is what every
// reader of them assumes.
void cmykToRgb(const uchar *cmyk, QRgb *out, int width)
{
    for (int x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        out[x] = qRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
    }
}

bool decodeInto(Session &s, const QByteArray &body, const SizeRule &sizeFor, Output &out, QByteArray &cmykRow)
{
    jpeg_decompress_struct &info = s.info;
    if (setjmp(s.failed))
        return false;
    jpeg_create_decompress(&info);
    // No backing store is built in: a request past the limit fails.
    info.mem->max_memory_to_use = kJpegMemoryBytes;
    info.progress = &s.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(body.constData()),
                 (unsigned long)body.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    out.target = sizeFor(QSize(int(info.image_width), int(info.image_height)));
    if (!out.target.isValid() || out.target.isEmpty())
        return false;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : kNativeRgb32;
    for (unsigned int eighths = 1; eighths <= 8; ++eighths) {
        info.scale_num = eighths;
        info.scale_denom = 8;
        jpeg_calc_output_dimensions(&info);
        if (int(info.output_width) >= out.target.width() && int(info.output_height) >= out.target.height())
            break;
    }
    s.readingScans = true;
    if (!jpeg_start_decompress(&info))
        return false;
    s.readingScans = false;
    out.image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (out.image.isNull())
        return false;
    if (cmyk)
        cmykRow.resize(qsizetype(info.output_width) * 4);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW row = cmyk ? reinterpret_cast<JSAMPROW>(cmykRow.data()) : out.image.scanLine(y);
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return false;
        if (cmyk)
            cmykToRgb(reinterpret_cast<const uchar *>(cmykRow.constData()),
                      reinterpret_cast<QRgb *>(out.image.scanLine(y)), out.image.width());
    }
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget)
{
    Session s{};
    s.info.err = jpeg_std_error(&s.errors);
    s.errors.error_exit = leave;
    s.errors.emit_message = ignoreMessage;
    s.errors.output_message = ignoreOutput;
    s.info.client_data = &s;
    s.progress.progress_monitor = onProgress;
    s.budget = &budget;
    Output out;
    QByteArray cmykRow;
    const bool decoded = decodeInto(s, body, sizeFor, out, cmykRow);
    jpeg_destroy_decompress(&s.info);
    if (!decoded)
        return {};
    if (out.image.size() != out.target)
        return out.image.scaled(out.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out.image;
}

} // namespace imagecache
