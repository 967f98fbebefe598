package vardel;

import com.quelda.pay.android.ndk.PurchaseRet;
import com.quelda.pay.android.ndk.QZPayPlatformSupport;
import com.quelda.pay.android.ndk.RebateIDsRet;
import com.quelda.pay.android.ndk.RedeemItem;
import com.quelda.pay.android.ndk.RedeemRet;
import com.zamvoly.sdk.ndk.FriendGroup;
import com.zamvoly.sdk.ndk.FriendGroupsRet;
import com.zamvoly.sdk.ndk.LoginRet;
import com.zamvoly.sdk.ndk.QZPlatformSupport;
import com.zamvoly.sdk.ndk.TokenRet;
import java.util.ArrayList;
import java.util.Vector;

// Reports the publisher SDK's results to the native library, the login from a second thread as the
// SDK does, with null elements, null lists and 64-bit identifiers.
public class PublisherDriver {
    public static String run(String library) throws InterruptedException {
        System.load(library);
        LoginRet login = new LoginRet();
        login.platform = 1;
        login.openId = "open-\uD83D\uDE00";
        login.tokens.add(null);
        login.tokens.add(new TokenRet(1, "token", 1234567890123L));
        Thread sdk = new Thread(() -> QZPlatformSupport.OnLoginNotify(login));
        sdk.start();
        sdk.join();

        PurchaseRet purchase = new PurchaseRet();
        purchase.transactionId = "t-1";
        purchase.appPoints = 120;
        purchase.rebateCardId = (1L << 32) + 5;
        QZPayPlatformSupport.OnPurchaseNotify(purchase);

        Vector<String> ids = new Vector<>();
        ids.add("a");
        ids.add(null);
        FriendGroupsRet groups = new FriendGroupsRet();
        groups.groups = new Vector<>();
        groups.groups.add(new FriendGroup(1, ids));
        groups.groups.add(new FriendGroup(3, null));
        QZPlatformSupport.OnReceiveFriendGroups(groups);

        RedeemRet redeem = new RedeemRet();
        redeem.redeemItems = new ArrayList<>();
        redeem.redeemItems.add(new RedeemItem(9, 300, 20));
        QZPayPlatformSupport.OnRedeemNotify(redeem);

        RebateIDsRet rebateIds = new RebateIDsRet();
        rebateIds.ids = new long[] {7, (1L << 32) + 5};
        QZPayPlatformSupport.OnGetRebateIdList(rebateIds);
        QZPayPlatformSupport.OnGetRebateIdList(new RebateIDsRet());
        QZPlatformSupport.OnShareNotify(null);
        return "done";
    }
}
