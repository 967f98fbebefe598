package vardel;

// What the stubs of the SDK and the analytics helper were called with, one line a call.
public class CallLog {
    private static final StringBuilder lines = new StringBuilder();

    public static synchronized void record(String line) {
        lines.append(line).append('\n');
    }

    // Each text a line of its own: the String[] a native caller passes.
    public static synchronized void recordAll(String[] texts) {
        for (String text : texts) {
            record(text);
        }
    }

    // The lines so far, then none.
    public static synchronized String take(String ignored) {
        String taken = lines.toString();
        lines.setLength(0);
        return taken;
    }
}
