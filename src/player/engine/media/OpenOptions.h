#pragma once

#include <QtGlobal>

#include <atomic>

namespace media {

// How the probe and the frame grab open a URL.
//
// The default opens the URL exactly as given, with FFmpeg's own defaults and
// no options dictionary: that is what the headless self-test wants, since it
// opens whatever it is pointed at.
//
// URLs that come from provider or playlist data must not make FFmpeg read
// local files or run other protocols: use forRemoteStream() for them. It
// limits FFmpeg's "protocol_whitelist" to the network protocols a stream
// needs and turns on certificate checks ("tls_verify=1").
struct OpenOptions
{
    // Restrict FFmpeg to kNetworkProtocolWhitelist.
    bool networkProtocolsOnly = false;
    // Ask FFmpeg's TLS layer to verify the server certificate.
    bool verifyTls = false;
    // The probe abandons opening and reading the stream information after
    // this many milliseconds (measured from the start of the open).
    qint64 probeBudgetMs = 15000;
    // Optional: while it holds true, FFmpeg aborts whatever it is blocked in
    // (open, stream information, packet reads). Not owned; must outlive the call.
    const std::atomic<bool> *cancel = nullptr;

    // The options for a URL taken from provider or playlist data.
    static OpenOptions forRemoteStream()
    {
        OpenOptions options;
        options.networkProtocolsOnly = true;
        options.verifyTls = true;
        return options;
    }
};

// FFmpeg protocols a remote stream may use (the transport layers below HTTP,
// HLS and RTSP/RTMP included, since FFmpeg checks the list for nested opens too).
inline constexpr const char *kNetworkProtocolWhitelist =
    "http,https,tcp,tls,udp,rtp,srtp,rtsp,rtsps,rtmp,rtmps,rtmpt,rtmpts,rtmpe,rtmpte,"
    "mmsh,mmst,hls,crypto,httpproxy";

} // namespace media
