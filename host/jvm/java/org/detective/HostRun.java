package org.detective;

import java.util.Arrays;

/** The run both test hosts make: launch, title, play, level select, pause and resume. */
final class HostRun {
    private static final double FRAME = 1.0 / 60.0;
    private int failures = 0;

    void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.out.println("FAILED: " + what);
        }
    }

    static void frames(int count) {
        for (int i = 0; i < count; i++) DetectiveLib.drawFrame(FRAME);
    }

    static void tap(float x, float y) {
        DetectiveLib.touchBegan(1, x, y);
        DetectiveLib.touchEnded(1, x, y);
    }

    /** Runs the game up to level select; `afterLaunch` and `afterSelect` check the ads. */
    int run(Object host, Runnable afterLaunch, Runnable afterSelect) {
        int[] attrs = DetectiveLib.glContextAttrs(host);
        check(Arrays.equals(attrs, new int[] {8, 8, 8, 8, 24, 8}), "attributes " + Arrays.toString(attrs));
        int[] again = DetectiveLib.glContextAttrs(host);
        check(Arrays.equals(again, attrs), "a second request gives the same attributes");

        DetectiveLib.surfaceCreated(1024, 768);
        afterLaunch.run();
        frames(70); // the play button has grown in after 1 s
        check(DetectiveLib.state().startsWith("scene=HelloWorld "), "title runs: " + DetectiveLib.state());

        tap(509, 231);
        frames(110); // level select comes 1.7 s after the touch
        check(DetectiveLib.state().startsWith("scene=select_Screen "), "level select runs: " + DetectiveLib.state());
        afterSelect.run();

        DetectiveLib.pause();
        frames(30);
        DetectiveLib.resume();
        frames(1);
        check(DetectiveLib.state().startsWith("scene=select_Screen "), "still on level select after resume");

        if (failures == 0) System.out.println("OK");
        return failures == 0 ? 0 : 1;
    }
}
