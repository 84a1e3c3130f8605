package com.kwplay;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Queue;
import java.util.Set;
import java.util.stream.Collectors;
import jv.Engine;

/** Records the calls that the stand-in classes receive, and answers as the test tells it to. */
public final class Recorder {
  private static final Queue<String> calls = new ArrayDeque<>();
  private static final Map<String, String> results = new HashMap<>();
  private static final Set<String> throwing = new HashSet<>();
  private static PrintStream echo;

  static {
    results.put("UBridge.GetChannel", "android_googleplay");
    results.put("UBridge.GetUDID", "test-device");
  }

  /** Records a call as "UBridge.RequestBuy(tn_yb500)", and gives the text of the method's result. */
  static String record(String method, Object... arguments) {
    String call =
        Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", method + "(", ")"));
    if (echo != null) {
      echo.println("java " + call);
    } else {
      calls.add(call);
    }
    if (throwing.contains(method)) throw new IllegalStateException(method + " is told to fail");
    return results.get(method);
  }

  /** From now on, calls are printed instead of kept. */
  public static void printCalls() {
    echo = new PrintStream(new FileOutputStream(FileDescriptor.out), true, StandardCharsets.UTF_8);
  }

  /** Takes the oldest call that is kept; null when there is none. */
  public static String takeCall() {
    return calls.poll();
  }

  public static void setResult(String method, String result) {
    results.put(method, result);
  }

  /** From now on, each call of the method is recorded and then throws. */
  public static void setThrowing(String method) {
    throwing.add(method);
  }

  /** Sends a message as Android does, from a thread that is not the engine's, and waits until it is sent. */
  public static void send(String node, String method, String text) throws InterruptedException {
    Thread sender = new Thread(() -> Engine.sendMessage(node, method, text));
    sender.start();
    sender.join();
  }
}
