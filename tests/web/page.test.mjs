// The page around the game: the back gesture, a phone held upright, installing, and what the
// page offers assistive technology.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { browserFrames, dump, nodeNamed, noSite as skip, sceneName, start, tapNode, until } from "./harness.mjs";
let harness;

before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

test("no burst of steps back leaves the game: each burst is one back key", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  await page.goto(harness.address);
  await page.waitForFunction(() => window.sleuth.complete);
  await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "the case selection");
  const address = page.url();
  const started = await page.evaluate(() => window.sleuth.startedAt);
  for (const burst of [
    () => { history.back(); history.back(); },
    () => { for (let i = 0; i < 50; ++i) history.back(); },
    () => { history.go(-3); history.back(); history.go(-1); },
  ]) {
    await tapNode(page, "LevelScene", "casePictures1", (t) => sceneName(t) === "LevelScene1", "case 1");
    // The back key counts once the case has faded in.
    await until(page, (t) => sceneName(t) === "LevelScene1" && t.accepts, "case 1 faded in");
    await page.evaluate(burst);
    await until(page, (t) => sceneName(t) === "LevelScene", `the case selection after ${burst}`);
    // The page is still the one the game started in, and a moment later (a second of the
    // browser's frames) still in the game.
    await browserFrames(page, 60);
    assert.equal(page.url(), address);
    assert.equal(await page.evaluate(() => window.sleuth.startedAt), started, "the page was loaded again");
    assert.equal(sceneName(await dump(page)), "LevelScene", "more than one back key came of one burst");
  }
  await context.close();
});

// What changes from one look to the next while the game's clock runs: the title's play button
// pulses.
const pulse = async (page) => JSON.stringify(nodeNamed(await dump(page), "playButton").box);

test("a phone held upright asks to turn it and keeps the game in the background; a tablet or a window upright keeps the letterbox", { skip }, async () => {
  const phone = { width: 844, height: 390 };
  const context = await harness.context({ viewport: phone, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(harness.address);
  await page.waitForFunction(() => window.sleuth.complete);
  assert.equal(await page.isVisible("#turn"), false, "held sideways, nothing asks to turn");
  await until(page, (t) => sceneName(t) === "HelloWorld" && nodeNamed(t, "playButton"), "the title");
  // A touch on the picture away from the button: the sound starts, the title stays.
  await page.touchscreen.tap(phone.width / 2, 30);
  await page.waitForFunction(() => window.sleuth.sound().musicState === "playing", null, { timeout: 10000 });

  for (let turn = 0; turn < 2; ++turn) {
    await page.setViewportSize({ width: phone.height, height: phone.width });
    await page.waitForFunction(() => !document.getElementById("turn").hidden);
    assert.match(await page.textContent("#turn"), /Turn your phone sideways/);
    await page.waitForFunction(() => window.sleuth.sound().musicState === "paused", null, { timeout: 10000 });
    const held = await pulse(page);
    await browserFrames(page, 36);
    assert.equal(await pulse(page), held, "the game's clock runs behind the prompt");

    await page.setViewportSize(phone);
    await page.waitForFunction(() => document.getElementById("turn").hidden);
    await page.waitForFunction(() => window.sleuth.sound().musicState === "playing", null, { timeout: 10000 });
    const shown = await pulse(page);
    const end = Date.now() + 10000;
    while (await pulse(page) === shown) {
      assert.ok(Date.now() < end, "the game's clock does not run again after turning back");
      await browserFrames(page, 2);
    }
  }
  await context.close();

  // Started upright, the prompt is there at once and the game waits behind it.
  const upright = await harness.context({ viewport: { width: phone.height, height: phone.width }, isMobile: true, hasTouch: true });
  const uprightPage = await upright.newPage();
  await uprightPage.goto(harness.address);
  await uprightPage.waitForFunction(() => window.sleuth.complete);
  assert.equal(await uprightPage.isVisible("#turn"), true);
  await upright.close();

  for (const [what, options] of [
    ["a tablet upright", { viewport: { width: 768, height: 1024 }, isMobile: true, hasTouch: true }],
    ["a narrow desktop window", { viewport: { width: 500, height: 900 }, hasTouch: false }],
  ]) {
    const other = await harness.context(options);
    const otherPage = await other.newPage();
    await otherPage.goto(harness.address);
    await otherPage.waitForFunction(() => window.sleuth.complete);
    assert.equal(await otherPage.isVisible("#turn"), false, what);
    const first = await pulse(otherPage);
    const end = Date.now() + 10000;
    while (await pulse(otherPage) === first) {
      assert.ok(Date.now() < end, `${what}: the game does not run`);
      await browserFrames(otherPage, 2);
    }
    await other.close();
  }
});

test("Chromium finds the page installable and its manifest without errors; the canvas has a role and a name; the page's words keep clear of notches", { skip }, async () => {
  const profile = mkdtempSync(join(tmpdir(), "sleuth-profile-"));
  const context = await harness.persistentContext(profile);
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.goto(harness.address);
    await page.waitForFunction(() => window.sleuth.complete);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    assert.match(manifest.url, /manifest\.webmanifest$/);
    const installability = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installability.installabilityErrors, []);
    const parsed = JSON.parse(manifest.data);
    assert.ok(parsed.id, "the manifest has an id");
    const icons = parsed.icons.map((icon) => `${icon.sizes} ${icon.type} ${icon.purpose || "any"}`);
    for (const wanted of ["192x192 image/png any", "512x512 image/png any", "512x512 image/png maskable"]) {
      assert.ok(icons.includes(wanted), `${wanted} among ${icons.join(", ")}`);
    }
    for (const icon of parsed.icons) {
      const response = await page.request.get(new URL(icon.src, manifest.url).href);
      assert.equal(response.status(), 200, icon.src);
      assert.equal(response.headers()["content-type"], icon.type, icon.src);
    }

    assert.equal(await page.getByRole("application", { name: /^Sleuth, a detective game/ }).count(), 1);

    // A phone's notch on the left and its home bar below: the page's words move clear of them.
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 0, left: 48, right: 0, bottom: 30 } });
    const clearance = await page.evaluate(() => Object.fromEntries(["notice", "message", "turn", "loading"].map((id) => {
      const element = document.getElementById(id);
      const hidden = element.hidden;
      element.hidden = false;
      const style = getComputedStyle(element), box = element.getBoundingClientRect();
      const room = { left: box.left + parseFloat(style.paddingLeft), bottom: innerHeight - box.bottom + parseFloat(style.paddingBottom) };
      element.hidden = hidden;
      return [id, room];
    })));
    for (const [id, room] of Object.entries(clearance)) assert.ok(room.left >= 48, `${id}: ${JSON.stringify(room)}`);
    assert.ok(clearance.notice.bottom >= 30, JSON.stringify(clearance.notice));
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});
