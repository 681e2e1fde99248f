// Provider answers through the client's parse job: body decoding, the shape
// check of the top-level value and every record mapper, lenient and strict.
#include "FuzzSupport.h"

#include "xtreamcodes/parse/ListDecoder.h"
#include "xtreamcodes/parse/ParseContext.h"
#include "xtreamcodes/parse/ParseError.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/records/CategoryMapper.h"
#include "xtreamcodes/records/EpgMapper.h"
#include "xtreamcodes/records/GeneralInformationMapper.h"
#include "xtreamcodes/records/LiveStreamMapper.h"
#include "xtreamcodes/records/SeriesMapper.h"
#include "xtreamcodes/records/VodMapper.h"

#include <exception>

using namespace xtreamcodes;

namespace {

const QString kRoot = QStringLiteral("$");

// Decodes the body afresh with a context of its own, so nothing one mapper records there reaches
// the next. The mapped result is dropped. Only ParseError is caught: any other exception leaves
// the fuzz target and counts as a crash.
template <typename Map> void runMapper(const QByteArray &body, int strict, Map map)
{
    ParseContext context;
    context.options.strict = strict;
    try {
        const QJsonValue value = ResponseNormalizer::decodeJsonBody(body, context, kRoot);
        // Stays inside the try because the shape check runs within map, together with the mapper,
        // and either may throw.
        map(value, context);
    } catch (const ParseError &) {
        // strict mode: the first warning ends the parse; that is the expected outcome
    }
}

// The element-by-element list path, which splits the body itself.
template <typename Record, typename Mapper> void runListDecoder(const QByteArray &body, int strict)
{
    // As in runMapper, a new context for each run keeps the runs independent of each other.
    ParseContext context;
    context.options.strict = strict;
    try {
        // Takes the raw bytes instead of a decoded value, and both mapper functions, for a single
        // record and for a list.
        ListDecoder::decodeAndMap<Record>(body, context, kRoot, &Mapper::fromMap, &Mapper::fromList);
    } catch (const ParseError &) {
    }
}

// Every body goes to every mapper, whatever its shape. An array therefore also meets the calls
// that expect an object, which exercises the shape check as well as the mapping. Categories and
// live streams are read twice, through the list decoder and through the whole decoded value.
void runAll(const QByteArray &body, int strict)
{
    runListDecoder<Category, CategoryMapper>(body, strict);
    runListDecoder<LiveStreamItem, LiveStreamMapper>(body, strict);
    // The lambdas need no capture: kRoot has namespace scope, and value and context come in from
    // runMapper.
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return GeneralInformationMapper::fromMap(ResponseNormalizer::expectObject(v, c, kRoot), c, kRoot);
    });
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return CategoryMapper::fromList(ResponseNormalizer::expectObjectList(v, c, kRoot), c, kRoot);
    });
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return LiveStreamMapper::fromList(ResponseNormalizer::expectObjectList(v, c, kRoot), c, kRoot);
    });
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return VodMapper::itemsFromList(ResponseNormalizer::expectObjectList(v, c, kRoot), c, kRoot);
    });
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return VodMapper::infoFromMap(ResponseNormalizer::expectObject(v, c, kRoot), c, kRoot);
    });
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return SeriesMapper::itemsFromList(ResponseNormalizer::expectObjectList(v, c, kRoot), c, kRoot);
    });
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return SeriesMapper::infoFromMap(ResponseNormalizer::expectObject(v, c, kRoot), c, kRoot);
    });
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return EpgMapper::channelEpgFromMap(ResponseNormalizer::expectObject(v, c, kRoot), c, kRoot);
    });
    runMapper(body, strict, [](const QJsonValue &v, ParseContext &c) {
        return EpgMapper::channelEpgTableFromMap(ResponseNormalizer::expectObject(v, c, kRoot), c, kRoot);
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzsupport::bytes(data, size);
    // Lenient first, then strict. A strict run can stop at its first warning, so the lenient one
    // is what carries a flawed body further into the mappers.
    runAll(body, 0);
    runAll(body, 1);
    return 0;
}
