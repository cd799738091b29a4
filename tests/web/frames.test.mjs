// The page draws when its canvas changes: the drawing buffer follows every resize, turn and
// change of pixel ratio, drawn at once (window.sleuth.frameCosts().draws, see docs/web.md).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { atRest, browserFrames, drawsSoFar, noSite as skip, openCaseSelection as openFrom, start } from "./harness.mjs";

let harness;

before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

const draws = drawsSoFar;
const openCaseSelection = (page) => openFrom(page, harness.address);

// Nothing drawn at rest and the textures over ten cases are checks of every browser
// (checks.mjs).
test("the canvas's drawing buffer follows every resize, turn and change of pixel ratio, drawn at once", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  await openCaseSelection(page);
  const last = await atRest(page, "the case selection");
  await browserFrames(page, 60);
  assert.equal(await draws(page), last, "draws in a second (60 browser frames) at rest");
  const cdp = await context.newCDPSession(page);
  // Chromium's emulation tells the page of a new pixel ratio only with a new size (a zoom
  // brings both); a ratio alone (a window moved to another screen) comes as a media change.
  const shapes = [
    { what: "a smaller window", width: 800, height: 600, ratio: 1 },
    { what: "the phone turned to portrait", width: 600, height: 800, ratio: 1 },
    { what: "a zoom to a pixel ratio of 2", width: 400, height: 500, ratio: 2 },
    { what: "turned back, at 1.5", width: 900, height: 500, ratio: 1.5 },
  ];
  for (const shape of shapes) {
    const before = await draws(page);
    await cdp.send("Emulation.setDeviceMetricsOverride",
      { width: shape.width, height: shape.height, deviceScaleFactor: shape.ratio, mobile: false });
    const want = [Math.round(shape.width * shape.ratio), Math.round(shape.height * shape.ratio)];
    await page.waitForFunction(([width, height]) => {
      const canvas = document.getElementById("canvas");
      return canvas.width === width && canvas.height === height;
    }, want, { timeout: 60000 }).catch(() => {});
    const got = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    assert.deepEqual(got, want, `the drawing buffer for ${shape.what}`);
    await page.waitForFunction((count) => window.sleuth.frameCosts().draws > count, before, { timeout: 60000 }).catch(() => {});
    assert.ok(await draws(page) > before, `the frame was drawn again for ${shape.what}`);
  }
  await context.close();
});
