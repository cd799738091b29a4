// Recordings across the page and the desktop: real touches in the page's record mode (?record)
// replay on the desktop and in the page to the trace the page wrote, times included; a
// recording of another version, or a damaged one, is refused before it runs. (The recordings
// of tests/replays replay in every browser: checks.mjs.)
import { test, before, after, describe } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { browserFrames, centreOf, desktopTrace, nodeNamed as node, noSite as skipPage, root, sceneName, settled, start, tapAt, tapNode,
  until } from "./harness.mjs";

const replays = join(root, "tests", "replays");
let harness;

before(async () => { if (!skipPage) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

// A real touch on the node `name` of the running scene, once it is there.
async function touch(page, name) {
  const tree = await until(page, (t) => node(t, name), name);
  await tapAt(page, await centreOf(page, node(tree, name)));
}

// The page hidden and shown again, as when the player switches to another tab and back.
async function hideAndShow(page) {
  for (const hidden of [true, false]) {
    await page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await browserFrames(page, hidden ? 24 : 12);
  }
}

// The page's replay of `recording` (text) as its script; its status, error and trace lines.
async function pageReplay(recording, query = "") {
  const context = await harness.context();
  const page = await context.newPage();
  await page.route("**/recording.txt", (route) => route.fulfill({ body: recording, contentType: "text/plain" }));
  await page.goto(`${harness.address}?script=recording.txt${query}`);
  await page.waitForFunction(() => window.sleuth && window.sleuth.ended, null, { timeout: 120000 });
  const result = await page.evaluate(() => ({ status: window.sleuth.status, error: window.sleuth.error, trace: window.sleuth.trace }));
  await context.close();
  return result;
}
// The tests side by side, each in contexts of its own.
describe("recordings in Chromium and on the desktop", { concurrency: 3 }, () => {
  test("real touches recorded in the page replay on the desktop and in the page to the page's trace", { skip: skipPage }, async () => {
    const context = await harness.context();
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(String(error)));
    await page.goto(`${harness.address}?record`);
    await page.waitForFunction(() => window.sleuth.complete && window.sleuth.firstFrameAt !== null);
    assert.equal(await page.isVisible("#save-recording"), true, "the page offers the recording");

    // Title, case selection, case 1: a find, a miss, the pause and its continue, the page hidden.
    await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "the case selection");
    await tapNode(page, "LevelScene", "casePictures1", (t) => sceneName(t) === "LevelScene1", "case 1");
    await settled(page, "LevelScene1", "homeItem");
    // The player's own pace between touches, in the browser's frames.
    await touch(page, "object1");
    await browserFrames(page, 14);
    await page.touchscreen.tap(60, 60);
    await browserFrames(page, 22);
    await tapNode(page, "LevelScene1", "settingsItem", (t) => node(t, "pauseItem").enabled, "the column unfolded");
    await tapNode(page, "LevelScene1", "pauseItem", (t) => t.state.paused, "the pause");
    await browserFrames(page, 18);
    await touch(page, "popupItem1");
    await browserFrames(page, 30);
    await hideAndShow(page);
    await browserFrames(page, 36);

    // What a player attaches to a report: the link saves the recording so far as a file.
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save-recording")]);
    assert.match(download.suggestedFilename(), /^sleuth-recording-[0-9T-]+\.txt$/);
    const saved = readFileSync(await download.path(), "utf8");
    const { recording, trace } = await page.evaluate(() => ({ recording: window.sleuth.recording(), trace: window.sleuth.trace }));
    await context.close();
    assert.ok(saved.length > 200 && recording.startsWith(saved.slice(0, saved.lastIndexOf("\n"))), "the saved file is the recording");
    assert.deepEqual(problems, []);
    assert.match(recording, /^# version: /m);
    assert.match(recording, /^# window: 1024x768$/m);
    assert.match(recording, /^frame /m, "the page's frames are recorded with their real lengths");
    assert.match(recording, /^background$[\s\S]*^foreground$/m);
    const wanted = ["LevelScene1", "Correct_tap", "Wrong_tap", "\"director\", \"op\": \"pause\"", "\"director\", \"op\": \"resume\""];
    for (const text of wanted) assert.ok(trace.some((line) => line.includes(text)), `the page's trace has ${text}`);

    assert.deepEqual(desktopTrace(recording), trace, "the desktop's replay traces as the page did");
    const replayed = await pageReplay(recording);
    assert.equal(replayed.status, 0, replayed.error);
    assert.deepEqual(replayed.trace, trace, "the page's replay traces as the page did");
  });

  test("a recording of another version runs only when asked to, and a damaged one is a bad script", { skip: skipPage }, async () => {
    const recording = readFileSync(join(replays, "case-1-misses.txt"), "utf8");
    const older = recording.replace(/^# version: .*$/m, "# version: 0.1.0");
    const cases = [
      { what: "another version", text: older, query: "", status: 2, error: /made by sleuth version "0\.1\.0".*any-version/ },
      { what: "another version, asked for", text: older, query: "&any-version", status: 0, error: /^$/ },
      { what: "a damaged header", text: recording.replace(/^# window: .*$/m, "# window: 1024 by 768"), query: "",
        status: 2, error: /damaged recording.*window/ },
      { what: "a damaged line", text: recording.replace(/^frame (.*)$/m, "frame $1x"), query: "", status: 2, error: /script line \d+: frame/ },
    ];
    for (const { what, text, query, status, error } of cases) {
      const replayed = await pageReplay(text, query);
      assert.equal(replayed.status, status, `${what}: ${replayed.error}`);
      assert.match(replayed.error, error, what);
      if (status !== 0) assert.deepEqual(replayed.trace, [], `${what}: nothing runs`);
    }
  });
});
