/** What the tests of the Java bridge call. */
public final class Probe {
  public static String echo(String text) {
    return text;
  }

  /** The text as Java sees it: its code points in hexadecimal. */
  public static String codePoints(String text) {
    return text == null ? "null" : String.join(" ", text.codePoints().mapToObj(Integer::toHexString).toList());
  }

  public static String describe(String text, boolean flag, int number, long wide) {
    return text + " " + flag + " " + number + " " + wide;
  }

  public static boolean not(boolean flag) {
    return !flag;
  }

  public static void fail(String message) {
    throw new IllegalStateException(message);
  }

  public static void printAtShutdown(String text) {
    Runtime.getRuntime().addShutdownHook(new Thread(() -> System.err.println(text)));
  }
}
