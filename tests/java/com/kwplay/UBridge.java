package com.kwplay;

/** Stands in for the Android side's bridge: every call is recorded. */
public final class UBridge {
  public static String GetChannel() {
    return Recorder.record("UBridge.GetChannel");
  }

  public static String GetUDID() {
    return Recorder.record("UBridge.GetUDID");
  }

  public static void Login() {
    Recorder.record("UBridge.Login");
  }

  public static void ShowBanner(boolean isTop, String tag) {
    Recorder.record("UBridge.ShowBanner", isTop, tag);
  }

  public static void HideBanner() {
    Recorder.record("UBridge.HideBanner");
  }

  public static boolean IsInterstitialAdAvailableForTag(String tag) {
    return Boolean.parseBoolean(Recorder.record("UBridge.IsInterstitialAdAvailableForTag", tag));
  }

  public static void ShowInterstitialAdForTag(String tag) {
    Recorder.record("UBridge.ShowInterstitialAdForTag", tag);
  }

  public static boolean IsIncentivizedAdAvailableForTag(String tag) {
    return Boolean.parseBoolean(Recorder.record("UBridge.IsIncentivizedAdAvailableForTag", tag));
  }

  public static void ShowIncentivizedAdForTag(String tag) {
    Recorder.record("UBridge.ShowIncentivizedAdForTag", tag);
  }

  public static void SendEmail(String subject, String recipients, String body) {
    Recorder.record("UBridge.SendEmail", subject, recipients, body);
  }

  public static void SetKeyValue2NativeCode(String key, String value) {
    Recorder.record("UBridge.SetKeyValue2NativeCode", key, value);
  }

  public static void QuitApp() {
    Recorder.record("UBridge.QuitApp");
  }

  public static void RateByUrl() {
    Recorder.record("UBridge.RateByUrl");
  }

  public static void TapticImpactLight() {
    Recorder.record("UBridge.TapticImpactLight");
  }

  public static void TapticImpactMedium() {
    Recorder.record("UBridge.TapticImpactMedium");
  }

  public static void TapticImpactHeavy() {
    Recorder.record("UBridge.TapticImpactHeavy");
  }

  public static void Share(String imagePath) {
    Recorder.record("UBridge.Share", imagePath);
  }

  public static void SyncNetIapProducts(String identifiers) {
    Recorder.record("UBridge.SyncNetIapProducts", identifiers);
  }

  public static void RequestBuy(String identifier) {
    Recorder.record("UBridge.RequestBuy", identifier);
  }

  public static void AnalyticsCustom(String event, String parameters) {
    Recorder.record("UBridge.AnalyticsCustom", event, parameters);
  }

  public static void AnalyticsCustomSingleParam(String event, String value) {
    Recorder.record("UBridge.AnalyticsCustomSingleParam", event, value);
  }

  public static void AnalyticsCustomWithEventToken(String event, String token) {
    Recorder.record("UBridge.AnalyticsCustomWithEventToken", event, token);
  }

  public static void DealRealNameVerified() {
    Recorder.record("UBridge.DealRealNameVerified");
  }

  public static void GetRealNameVerifiedInfo() {
    Recorder.record("UBridge.GetRealNameVerifiedInfo");
  }

  public static void RegisterAntiAddictionService() {
    Recorder.record("UBridge.RegisterAntiAddictionService");
  }

  public static boolean IsLeaderboardSupported() {
    return Boolean.parseBoolean(Recorder.record("UBridge.IsLeaderboardSupported"));
  }

  public static void ReportScoreToLeaderboard(long score, String boardId) {
    Recorder.record("UBridge.ReportScoreToLeaderboard", score, boardId);
  }

  public static void ShowLeaderboard() {
    Recorder.record("UBridge.ShowLeaderboard");
  }
}
