// Hidden time never counts: a player who switches away from a case and back finds its clock
// where it was. The frame that shows the game again advances by one frame at most, however
// long the page was hidden; the recording (every frame the game was given, the trace's clock)
// says so.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { openCaseSelection, sceneName, site, siteIsBuilt, sleep, start, tapNode, until } from "./harness.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
let harness;
before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

// The page hidden (true) or shown (false), as when the player switches to another tab and back.
const setHidden = (page, hidden) => page.evaluate((value) => {
  Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden);

// The seconds of the first frame a recording gives after each of its `foreground` lines.
function framesAfterForeground(recording) {
  const lines = recording.split("\n");
  const lengths = [];
  lines.forEach((line, at) => {
    if (line !== "foreground") return;
    const next = lines.slice(at + 1).find((l) => /^frames? /.test(l));
    if (next) lengths.push(next.startsWith("frames ") ? 1 / 60 : Number(next.slice("frame ".length)));
  });
  return lengths;
}

test("a case's clock skips the time the page was hidden: the frame that shows it again is one frame long", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  await openCaseSelection(page, harness.address + "?record");
  await tapNode(page, "LevelScene", "casePictures1", (t) => sceneName(t) === "LevelScene1", "case 1");
  await until(page, (t) => t.state.timeLeft > 0 && !t.state.paused, "case 1 with its clock");
  const hiddenFor = [300, 1000, 2500];  // milliseconds
  for (const milliseconds of hiddenFor) {
    await setHidden(page, true);
    await sleep(milliseconds);
    await setHidden(page, false);
    await sleep(200);  // shown again for a few frames' time
  }
  const lengths = framesAfterForeground(await page.evaluate(() => window.sleuth.recording()));
  assert.equal(lengths.length, hiddenFor.length, "a frame after every return");
  for (const seconds of lengths) assert.ok(seconds <= 1 / 60 + 1e-9, `a frame of ${seconds} s after the page was shown again`);
  await context.close();
});
