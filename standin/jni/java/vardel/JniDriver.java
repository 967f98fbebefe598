package vardel;

import com.tornav.jqv.JQVActivity;
import com.tornav.jqv.intent.NativeIntent;

// Loads the native library and calls its entry points from this thread and from a second one.
public class JniDriver {
    public static String run(String library) throws InterruptedException {
        System.load(library);
        StringBuilder answers = new StringBuilder();
        answers.append(JQVActivity.nativeOnTrimMemory()).append(',').append(JQVActivity.nativeIsJQVCnt());
        NativeIntent.nativeOnOpenURI("jqv://open?face=\uD83D\uDE00");
        NativeIntent.nativeOnOpenURI(null);
        Thread other = new Thread(() -> {
            JQVActivity.nativeOnTrimMemory();
            NativeIntent.nativeOnOpenURI("jqv://second");
        });
        other.start();
        other.join();
        return answers.toString();
    }
}
