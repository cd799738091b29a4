// Recordings across the page and the desktop: real touches in the page's record mode (?record)
// replay on the desktop and in the page to the trace the page wrote, times included; the
// recordings of tests/replays/ (made in a window and in the page) replay in the page to the
// traces stored beside them, as CTest replays them on the desktop;
// a recording of another version, or a damaged one, is refused before it runs.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { centreOf, dump, root, sceneName, site, siteIsBuilt, start, until } from "./harness.mjs";

// The desktop program the page's recordings replay on, as web.test.mjs finds it.
const program = [process.env.SLEUTH_DESKTOP, join(root, "build-test/sleuth"), join(root, "build/sleuth")]
  .find((candidate) => candidate && existsSync(candidate));
const skipPage = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
const skip = skipPage || (program ? false : "no desktop program (build-test/sleuth, build/sleuth or $SLEUTH_DESKTOP)");
const replays = join(root, "tests", "replays");
let harness;

before(async () => { if (!skipPage) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

const node = (tree, name) => tree.nodes.find((n) => n.name === name);

// A real touch on the node `name` of the running scene, once it is there.
async function touch(page, name) {
  const tree = await until(page, (t) => node(t, name), name);
  const at = await centreOf(page, node(tree, name));
  await page.touchscreen.tap(at.x, at.y);
}

// The page hidden and shown again, as when the player switches to another tab and back.
async function hideAndShow(page) {
  for (const hidden of [true, false]) {
    await page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await page.waitForTimeout(hidden ? 400 : 200);
  }
}

// The desktop's headless replay of `recording` (text); the trace's lines.
function desktopReplay(recording, extra = []) {
  const folder = mkdtempSync(join(tmpdir(), "sleuth-replay-"));
  try {
    const file = join(folder, "recording.txt");
    writeFileSync(file, recording);
    const out = execFileSync(program, ["--headless", ...extra, "--script", file, "--trace", "-"], {
      encoding: "utf8", env: { ...process.env, SDL_AUDIODRIVER: "dummy", SDL_VIDEODRIVER: "dummy" },
      maxBuffer: 64 * 1024 * 1024,
    });
    return out.split("\n").filter((line) => line !== "");
  } finally {
    rmSync(folder, { recursive: true, force: true });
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

test("real touches recorded in the page replay on the desktop and in the page to the page's trace", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(`${harness.address}?record`);
  await page.waitForFunction(() => window.sleuth.complete && window.sleuth.firstFrameAt !== null);
  assert.equal(await page.isVisible("#save-recording"), true, "the page offers the recording");

  // Title, case selection, case 1: a find, a miss, the pause and its continue, the page hidden.
  // The button slides in from the left and then pulses: it is ready once its centre stays put.
  let last = "";
  await until(page, (t) => {
    const button = node(t, "playButton");
    const now = button ? [(button.box[0] + button.box[2]) / 2, (button.box[1] + button.box[3]) / 2].join(" ") : "";
    const still = button && now === last;
    last = now;
    return still;
  }, "the play button at rest");
  await touch(page, "playButton");
  await until(page, (t) => sceneName(t) === "LevelScene", "the case selection");
  await page.waitForTimeout(1500);
  await touch(page, "casePictures1");
  await until(page, (t) => sceneName(t) === "LevelScene1", "case 1");
  await page.waitForTimeout(1500);
  await touch(page, "object1");
  await page.waitForTimeout(230);
  await page.touchscreen.tap(60, 60);
  await page.waitForTimeout(370);
  await touch(page, "settingsItem");
  await page.waitForTimeout(800);
  await touch(page, "pauseItem");
  await until(page, (t) => t.state.paused, "the pause");
  await page.waitForTimeout(300);
  await touch(page, "popupItem1");
  await page.waitForTimeout(500);
  await hideAndShow(page);
  await page.waitForTimeout(600);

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

  assert.deepEqual(desktopReplay(recording), trace, "the desktop's replay traces as the page did");
  const replayed = await pageReplay(recording);
  assert.equal(replayed.status, 0, replayed.error);
  assert.deepEqual(replayed.trace, trace, "the page's replay traces as the page did");
});

test("the recordings of tests/replays (windows' and pages') replay in the page to the traces stored beside them", { skip: skipPage }, async () => {
  const names = readdirSync(replays).filter((file) => file.endsWith(".txt")).map((file) => file.slice(0, -4));
  assert.ok(names.length >= 3, names.join(" "));
  for (const name of names) {
    const recording = readFileSync(join(replays, `${name}.txt`), "utf8");
    const stored = readFileSync(join(replays, `${name}.trace.jsonl`), "utf8").split("\n").filter((line) => line !== "");
    const replayed = await pageReplay(recording, "&any-version");
    assert.equal(replayed.status, 0, `${name}: ${replayed.error}`);
    assert.deepEqual(replayed.trace, stored, name);
  }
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
