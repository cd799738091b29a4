// The page draws only when something is due: nothing at rest on the case selection or on a
// paused case, a frame at once for a tap, and the pictures of the cases left behind let go
// (window.sleuth.frameCosts().draws and window.sleuth.textureBytes(), see docs/web.md).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { atRest, drawsSoFar, openCaseSelection as openFrom, openEveryCase, sceneName, site, siteIsBuilt, start, tapCentre as tapNode,
  until, walkCases } from "./harness.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
let harness;

before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

const draws = drawsSoFar;

// The frames drawn in the second after a whole second at rest.
async function drawsInASecondAtRest(page, what) {
  const last = await atRest(page, what).catch((error) => assert.fail(error.message));
  await page.waitForTimeout(1000);
  return (await draws(page)) - last;
}

const openCaseSelection = (page) => openFrom(page, harness.address);

test("at rest on the case selection and on a paused case the page draws nothing, and a tap draws at once", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  await openCaseSelection(page);
  assert.equal(await drawsInASecondAtRest(page, "the case selection"), 0, "draws in a second at rest on the case selection");

  await tapNode(page, "casePictures1");
  await until(page, (t) => sceneName(t) === "LevelScene1", "case 1");
  await page.waitForTimeout(1600);
  await tapNode(page, "settingsItem");
  await page.waitForTimeout(1000);  // the column unfolds
  await tapNode(page, "pauseItem");
  await until(page, (t) => t.state.paused === true, "the pause popup");
  assert.equal(await drawsInASecondAtRest(page, "the paused case"), 0, "draws in a second on a paused case");

  const before = await draws(page);
  await tapNode(page, "popupItem1");
  await until(page, (t) => t.state.paused === false, "the case resumed");
  assert.ok(await draws(page) > before, "the tap on Continue was drawn");
  await context.close();
});

test("the textures of ten cases played one after another stay within 1.3 times those of case 1", { skip }, async () => {
  const context = await harness.context();
  await openEveryCase(context);
  const page = await context.newPage();
  await openCaseSelection(page);
  const peaks = [];
  await walkCases(page, 10, async () => peaks.push((await page.evaluate(() => window.sleuth.textureBytes())).peak));
  const ratio = peaks[9] / peaks[0];
  const mb = (bytes) => (bytes / 1e6).toFixed(1);
  assert.ok(ratio <= 1.3, `peak texture bytes: ${peaks.map(mb).join(", ")} MB after each case (${ratio.toFixed(2)} x case 1's)`);
  await context.close();
});

test("the canvas's drawing buffer follows every resize, turn and change of pixel ratio, drawn at once", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  await openCaseSelection(page);
  assert.equal(await drawsInASecondAtRest(page, "the case selection"), 0);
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
    }, want, { timeout: 10000 }).catch(() => {});
    const got = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    assert.deepEqual(got, want, `the drawing buffer for ${shape.what}`);
    await page.waitForFunction((count) => window.sleuth.frameCosts().draws > count, before, { timeout: 10000 }).catch(() => {});
    assert.ok(await draws(page) > before, `the frame was drawn again for ${shape.what}`);
  }
  await context.close();
});
