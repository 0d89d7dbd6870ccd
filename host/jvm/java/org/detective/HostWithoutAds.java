package org.detective;

/** A host with no advertisement methods: the game must play on regardless. */
public final class HostWithoutAds {
    public static void main(String[] args) {
        HostRun run = new HostRun();
        System.exit(run.run(new HostWithoutAds(), () -> {}, () -> {}));
    }
}
