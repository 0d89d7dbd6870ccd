#pragma once
// The advertising bridge: a banner with one integer, and a full-screen
// advertisement. Each call is reported to the trace channel "ad" and handed to
// the host hook. With no host, or a host that lacks the method, the call does
// nothing beyond one error line in the platform log; play goes on. The game
// never learns whether an advertisement was shown.

namespace engine {

class AdHost {
public:
    virtual ~AdHost() = default;
    // Return false when the host offers no such method.
    virtual bool showBannerAd(int value) = 0;
    virtual bool showFullscreenAd() = 0;
};

class AdBridge {
public:
    void setHost(AdHost* host) { host_ = host; }
    void showBannerAd(int value);
    void showFullscreenAd();

private:
    AdHost* host_ = nullptr;
};

}  // namespace engine
