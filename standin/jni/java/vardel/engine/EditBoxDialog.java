package vardel.engine;

// The engine's full-screen edit-text dialog: it tells the native side when it closes.
public class EditBoxDialog {
    public static native void nativeEditBoxDismiss();
}
