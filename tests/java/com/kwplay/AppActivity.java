package com.kwplay;

/** Stands in for the Android side's activity: every call is recorded. */
public final class AppActivity {
  public static void TarnDataCreateRole(String id, String level) {
    Recorder.record("AppActivity.TarnDataCreateRole", id, level);
  }

  public static void TarnDataEnterGame(String id, String level) {
    Recorder.record("AppActivity.TarnDataEnterGame", id, level);
  }

  public static void InitAvidlyAdConfigWithGameAccountId(
      String account, boolean completeTask, int isPaid, String extra1, String extra2, int extra3) {
    Recorder.record(
        "AppActivity.InitAvidlyAdConfigWithGameAccountId", account, completeTask, isPaid, extra1, extra2, extra3);
  }

  public static String GetAvidlyAdConfigWithPlacementID(String placement) {
    return Recorder.record("AppActivity.GetAvidlyAdConfigWithPlacementID", placement);
  }
}
