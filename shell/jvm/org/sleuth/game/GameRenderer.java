package org.sleuth.game;

/**
 * The Java side of the game library: loads it and reports the drawing surface, as a
 * platform's renderer does when its surface has been created.
 *
 * Run as a program it checks the library in this JVM: it loads the library given as the
 * first argument (the JVM checks the version the library answers), then reports a surface
 * twice, as the platform does at start and after the surface was re-created.
 */
public final class GameRenderer {
    public native void nativeInit(int width, int height);

    public static void main(String[] arguments) {
        if (arguments.length != 3) {
            System.err.println("usage: GameRenderer LIBRARY WIDTH HEIGHT");
            System.exit(2);
        }
        System.load(arguments[0]);
        System.out.println("jvm: library loaded");
        System.out.flush();
        GameRenderer renderer = new GameRenderer();
        int width = Integer.parseInt(arguments[1]);
        int height = Integer.parseInt(arguments[2]);
        renderer.nativeInit(width, height);
        System.out.println("jvm: surface ready");
        System.out.flush();
        renderer.nativeInit(width, height);
        System.out.println("jvm: surface ready again");
        System.out.flush();
    }
}
