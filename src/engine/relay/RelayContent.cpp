/*
 * Folds the sniffer's containers into the relay's few kinds, and tells which bodies skip that
 * check.
 */
#include "engine/relay/RelayContent.h"

#include "engine/relay/ContainerSniff.h"

namespace net::relay_content {

Kind classify(const QByteArray &head, bool complete, bool segment)
{
    using container_sniff::Container;
    switch (
        container_sniff::sniff(std::string_view(head.constData(), size_t(head.size())), complete, segment)) {
    case Container::Undecided:
        return Kind::Undecided;
    case Container::MpegTs:
        return Kind::MpegTs;
    case Container::Hls:
        return Kind::Hls;
    case Container::Gzip:
        return Kind::Gzip;
    case Container::Packed:
        return Kind::Packed;
    case Container::Unknown:
        return Kind::Refused;
    // A container without a case of its own passes as playable, so one that must be refused needs
    // a case above.
    default:
        return Kind::Container;
    }
}

bool checksFirstBytes(std::optional<hls::Part> part)
{
    // An empty `part`, the stream itself, compares unequal and so is checked.
    return part != hls::Part::EncryptedSegment;
}

} // namespace net::relay_content
