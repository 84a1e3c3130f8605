package jv;

/** The way from Java into the engine. An application's Java side is built together with this class. */
public final class Engine {
  private Engine() {}

  /**
   * Sends the message {@code method} to the node of that name. Any thread may call this; the engine delivers
   * the messages in order, on its main thread. The text may be null.
   */
  public static native void sendMessage(String node, String method, String text);
}
