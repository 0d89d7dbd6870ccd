package org.detective;

/**
 * The native game, as a phone renderer drives it: the GL context attributes
 * request first (it runs the game's entry point), then the surface (the
 * launch), then frames, touches and pause/resume, all from one thread.
 * Touch coordinates are window points, origin bottom-left, y up.
 */
public final class DetectiveLib {
    static {
        System.loadLibrary("detective");
    }

    private DetectiveLib() {}

    /** Red, green, blue, alpha, depth and stencil bits. */
    public static native int[] glContextAttrs(Object host);

    public static native void surfaceCreated(int width, int height);

    public static native void drawFrame(double seconds);

    public static native void touchBegan(int id, float x, float y);

    public static native void touchMoved(int id, float x, float y);

    public static native void touchEnded(int id, float x, float y);

    public static native void touchCancelled(int id, float x, float y);

    public static native void pause();

    public static native void resume();

    /** "scene=CLASS HINTS=N MUSIC=N Score1=N music-volume=V effects-volume=V". */
    public static native String state();
}
