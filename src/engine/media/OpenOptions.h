#pragma once

#include <QtGlobal>

#include <atomic>

namespace media {

// How the probe and the frame grab open a URL.
//
// The default is the restricted network form: FFmpeg's "protocol_whitelist"
// is limited to the network protocols a stream needs and certificate checks
// are on ("tls_verify=1"). URLs from provider or playlist data must never make
// FFmpeg read local files or run other protocols, and a caller that forgets
// to ask gets this form.
//
// unrestricted() opens the URL exactly as given, with FFmpeg's own defaults
// and no options dictionary: only for what the user or the program itself
// points at (the headless self-test, local media files).
struct OpenOptions
{
    // Restrict FFmpeg to kNetworkProtocolWhitelist.
    bool networkProtocolsOnly = true;
    // Ask FFmpeg's TLS layer to verify the server certificate.
    bool verifyTls = true;
    // The probe abandons opening and reading the stream information after
    // this many milliseconds (measured from the start of the open).
    qint64 probeBudgetMs = 15000;
    // Optional: while it holds true, FFmpeg aborts whatever it is blocked in
    // (open, stream information, packet reads). Not owned; must outlive the call.
    const std::atomic<bool> *cancel = nullptr;

    // The options for a URL taken from provider or playlist data (the default).
    static OpenOptions forRemoteStream() { return OpenOptions(); }

    // Any protocol FFmpeg knows and no certificate checks: never for provider
    // or playlist data.
    static OpenOptions unrestricted()
    {
        OpenOptions options;
        options.networkProtocolsOnly = false;
        options.verifyTls = false;
        return options;
    }
};

// FFmpeg protocols a remote stream of another kind than http(s) may use
// (RTSP, RTMP, UDP and the layers below them; FFmpeg checks the list for
// nested opens too). None of them speaks HTTP: an http(s) stream is read only
// by the player's reader (FrameDecode.h), so FFmpeg makes no HTTP request of
// its own, whatever scheme wraps one ("hls+http" or RTMP over HTTP). No MMS:
// the player does not play it.
inline constexpr const char *kNetworkProtocolWhitelist = "tcp,tls,udp,rtp,srtp,rtsp,rtsps,rtmp,rtmps,rtmpe";

} // namespace media
