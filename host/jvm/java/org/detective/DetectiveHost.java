package org.detective;

/** A host that offers both advertisement methods and counts the calls. */
public final class DetectiveHost {
    static int banners = 0;
    static int lastBannerValue = 0;
    static int fullscreens = 0;

    public static void showBannerAd(int value) {
        banners++;
        lastBannerValue = value;
    }

    public static void showFullscreenAd() {
        fullscreens++;
    }

    public static void main(String[] args) {
        HostRun run = new HostRun();
        int status = run.run(new DetectiveHost(),
            () -> run.check(banners == 1 && lastBannerValue == 1,
                "one banner with 1 at launch (" + banners + ", " + lastBannerValue + ")"),
            () -> run.check(fullscreens == 1, "one full-screen advertisement at level select (" + fullscreens + ")"));
        System.exit(status);
    }
}
