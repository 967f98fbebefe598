package vardel;

import com.tornav.jqv.JQVActivity;
import com.tornav.jqv.billing.BillingProcessor;
import com.tornav.jqv.intent.NativeIntent;
import com.tornav.jqv.location.LocationManagerContractController;
import com.tornav.jqv.push_notification.PushNotificationContract;
import vardel.engine.EditBoxDialog;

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

    // The entry points of the store, the location service and the push platform, null texts included.
    public static String runReports(String library) {
        System.load(library);
        StringBuilder answers = new StringBuilder();
        answers.append(BillingProcessor.nativeOnDispatchEvent("OnPurchaseFinished", "{\"orderId\":\"\uD83D\uDE00\"}"));
        answers.append(',').append(BillingProcessor.nativeOnDispatchEvent(null, "x"));
        answers.append(',').append(BillingProcessor.nativeOnDispatchEvent("OnConsumeError", null));
        LocationManagerContractController.nativeLocationRequestCallbackFunction(true, 35.5f, 139.75f);
        LocationManagerContractController.nativeDisabledLocationServiceCallbackFunction();
        LocationManagerContractController.nativeUsedMockLocationServiceCallbackFunction();
        PushNotificationContract.nativeOnRegistered(1, "device");
        PushNotificationContract.nativeOnRegistered(0, null);
        return answers.toString();
    }

    // The edit-text dialog closes, reported from a thread of its own as a device's dialog does.
    public static String dismissEditBox(String library) throws InterruptedException {
        System.load(library);
        Thread dialog = new Thread(EditBoxDialog::nativeEditBoxDismiss);
        dialog.start();
        dialog.join();
        return "dismissed";
    }
}
