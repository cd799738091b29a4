// The page around the game, in Chromium (what its driver alone can do): the back gesture, a
// file held back or replaced on its way, the drawing context lost, a pixel ratio of 2, a phone
// held upright, installing, and what the page offers assistive technology.
import { test, before, after, describe } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { browserFrames, centreOf, dump, nodeNamed, noSite as skip, runScript, sceneName, settled, start, tapNode, until } from "./harness.mjs";
let harness;

before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });
// The tests side by side, each in contexts of its own.
describe("the page in Chromium", { concurrency: 3 }, () => {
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
    await page.waitForFunction(() => window.sleuth.sound().musicState === "playing", null, { timeout: 60000 });

    for (let turn = 0; turn < 2; ++turn) {
      await page.setViewportSize({ width: phone.height, height: phone.width });
      await page.waitForFunction(() => !document.getElementById("turn").hidden);
      assert.match(await page.textContent("#turn"), /Turn your phone sideways/);
      await page.waitForFunction(() => window.sleuth.sound().musicState === "paused", null, { timeout: 60000 });
      const held = await pulse(page);
      await browserFrames(page, 36);
      assert.equal(await pulse(page), held, "the game's clock runs behind the prompt");

      await page.setViewportSize(phone);
      await page.waitForFunction(() => document.getElementById("turn").hidden);
      await page.waitForFunction(() => window.sleuth.sound().musicState === "playing", null, { timeout: 60000 });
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

  const node = nodeNamed;

  // The dump once case 1 takes touches, from the title with real touches.
  async function playIntoCaseOne(page) {
    await page.goto(harness.address);
    await page.waitForFunction(() => window.sleuth.complete);
    await tapNode(page, "HelloWorld", "playButton", (t) => sceneName(t) === "LevelScene", "the case selection");
    await tapNode(page, "LevelScene", "casePictures1", (t) => sceneName(t) === "LevelScene1", "case 1");
    return settled(page, "LevelScene1", "homeItem");
  }

  test("the back gesture in a case returns to the case selection and stays in the game", { skip }, async () => {
    const context = await harness.context();
    const page = await context.newPage();
    await playIntoCaseOne(page);
    const address = page.url();
    await page.goBack();
    await until(page, (t) => sceneName(t) === "LevelScene", "the case selection after the back gesture");
    assert.equal(page.url(), address, "the page itself was not left");
    await context.close();
  });

  // A PNG's first bytes (signature, IHDR length and type, width, height) claiming a size.
  function pngHeader(width, height) {
    const bytes = Buffer.alloc(33);
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]).copy(bytes, 0);
    bytes.write("IHDR", 12, "latin1");
    bytes.writeUInt32BE(width, 16);
    bytes.writeUInt32BE(height, 20);
    bytes[24] = 8;  // bit depth
    bytes[25] = 6;  // RGBA
    return bytes;
  }

  test("a picture over the limits is a placeholder and one log line, as on the desktop", { skip }, async () => {
    const context = await harness.context();
    const page = await context.newPage();
    await page.route("**/assets/play.webp", (route) => route.fulfill({ body: pngHeader(30000, 30000), contentType: "image/png" }));
    const run = await runScript(page, harness.address, "case-selection.txt");
    assert.equal(run.status, 0, run.error);
    const logs = run.lines.filter((l) => l.ev === "log" && /^picture /.test(l.text)).map((l) => l.text);
    assert.deepEqual(logs, [
      "picture \"play.png\" is 30000 x 30000 pixels, larger than we load (at most 4096 wide, 4096 high and 16777216 pixels); drawing a placeholder",
    ]);
    // The play button was still there to tap: its placeholder is the button.
    assert.equal(sceneName(run.lines.find((l) => l.ev === "tree")), "LevelScene");
    await context.close();
  });

  // The mean channel difference of two page screenshots (PNG) over their 8 x 8 blocks, in the page.
  async function blockDifference(page, a, b) {
    return page.evaluate(async ([a, b]) => {
      const pixels = async (data) => {
        const image = await createImageBitmap(new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))]));  // not fetched: the page may fetch its own files only
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const x = await pixels(a), y = await pixels(b);
      let sum = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        for (let c = 0; c < 3; ++c) sum += Math.abs(x.data[i + c] - y.data[i + c]);
      }
      return sum / (x.width * x.height * 3);
    }, [a.toString("base64"), b.toString("base64")]);
  }

  // The page's own pixels: the title's top half (its logo and sky; the play button below pulses).
  const titleTop = (page) => page.screenshot({ clip: { x: 0, y: 0, width: 1024, height: 300 } });
  const brightness = async (page, png) => page.evaluate(async (data) => {
    const image = await createImageBitmap(new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))]));  // not fetched: the page may fetch its own files only
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    let sum = 0;
    for (let i = 0; i < pixels.length; i += 4) sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
    return sum / (pixels.length / 4) / 3;
  }, png.toString("base64"));

  test("a lost drawing context is made again: the game goes on and draws the same picture", { skip }, async () => {
    const context = await harness.context();
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(String(error)));
    await page.goto(harness.address);
    await page.waitForFunction(() => window.sleuth.complete);
    await settled(page, "HelloWorld", "playButton");
    const before = await titleTop(page);

    await page.evaluate(() => {
      window.lossOfContext = document.getElementById("canvas").getContext("webgl").getExtension("WEBGL_lose_context");
      window.lossOfContext.loseContext();
    });
    await page.waitForFunction(() => document.getElementById("canvas").getContext("webgl").isContextLost());
    const framesWhileLost = (await page.evaluate(() => window.sleuth.frameCosts())).frames;
    await browserFrames(page, 20);
    assert.equal((await page.evaluate(() => window.sleuth.frameCosts())).frames, framesWhileLost, "nothing is drawn into a lost context");

    await page.evaluate(() => window.lossOfContext.restoreContext());
    await page.waitForFunction((frames) => window.sleuth.frameCosts().frames > frames + 10, framesWhileLost);
    const after = await titleTop(page);
    assert.ok(await brightness(page, after) > 20, "the restored canvas is not black");
    const difference = await blockDifference(page, before, after);
    assert.ok(difference < 2, `the title after the restored context differs by ${difference.toFixed(3)} on average`);

    // And it still plays.
    const tree = await dump(page);
    const at = await centreOf(page, node(tree, "playButton"));
    await page.touchscreen.tap(at.x, at.y);
    await until(page, (t) => sceneName(t) === "LevelScene", "the case selection after the restored context");
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("at a pixel ratio of 2 in a wide window the canvas draws twice the pixels and touches land where they are seen", { skip }, async () => {
    // 1200 x 768 CSS pixels: bars of 88 CSS pixels left and right of the 4:3 picture.
    const context = await harness.context({ deviceScaleFactor: 2, viewport: { width: 1200, height: 768 } });
    const page = await context.newPage();
    await page.goto(harness.address);
    await page.waitForFunction(() => window.sleuth.complete);
    const size = await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      return { width: canvas.width, height: canvas.height, css: [canvas.clientWidth, canvas.clientHeight], surface: window.sleuth.surface };
    });
    assert.deepEqual(size, { width: 2400, height: 1536, css: [1200, 768], surface: [1024, 768] });
    const tree = await settled(page, "HelloWorld", "playButton");
    const at = await centreOf(page, node(tree, "playButton"));
    // The button's centre is where the desktop's 1024 x 768 picture has it, right of the bar.
    assert.ok(Math.abs(at.x - (88 + 691)) < 20 && Math.abs(at.y - 547) < 20, `the play button is at ${at.x}, ${at.y}`);
    // A touch on a bar is nobody's.
    await page.touchscreen.tap(40, 547);
    await browserFrames(page, 20);
    assert.equal(sceneName(await dump(page)), "HelloWorld");
    await page.touchscreen.tap(at.x, at.y);
    await until(page, (t) => sceneName(t) === "LevelScene", "the case selection at a pixel ratio of 2");
    await context.close();
  });

  // Files by need: a tap waits only for the files of where it leads, behind a bar that says so.
  test("a tap waits only for its screen's files, behind a bar that says what for, then goes through", { skip }, async () => {
    const context = await harness.context();
    const page = await context.newPage();
    const holds = {};
    const holding = (file) => { holds[file] = {}; holds[file].done = new Promise((resolve) => { holds[file].release = resolve; }); };
    // One file of the selection, one of case 1 and one of case 2 are slow to come.
    holding("Level_Screen_bg.webp");
    holding("L1_bg.webp");
    holding("L2_bg.webp");
    await page.route(/\/assets\/(Level_Screen_bg|L1_bg|L2_bg)\.webp$/, async (route) => {
      await holds[route.request().url().split("/").pop()].done;
      await route.continue();
    });
    await page.goto(harness.address);
    let tree = await settled(page, "HelloWorld", "playButton");
    assert.equal(await page.isVisible("#loading"), false, "no bar while nobody waits");
    for (const [button, from, to, file, words] of [
      ["playButton", "HelloWorld", "LevelScene", "Level_Screen_bg.webp", /^Loading the case selection: [0-9]+ %$/],
      ["casePictures1", "LevelScene", "LevelScene1", "L1_bg.webp", /^Loading (the case's screens and )?case 1: [0-9]+ %$/],
    ]) {
      const at = await centreOf(page, node(tree, button));
      await page.touchscreen.tap(at.x, at.y);
      await page.waitForFunction(() => !document.getElementById("loading").hidden, null, { timeout: 60000 }).catch(() => {});
      assert.equal(await page.isVisible("#loading"), true, `the bar shows while the tap on ${button} waits`);
      assert.match(await page.textContent("#loading-words"), words);
      assert.equal(sceneName(await dump(page)), from, `the tap on ${button} waits for ${file}`);
      holds[file].release();
      tree = await until(page, (t) => sceneName(t) === to, `${to} once its files are in`);
      assert.equal(await page.isVisible("#loading"), false);
      if (to === "LevelScene") tree = await settled(page, "LevelScene", "casePictures1");
    }
    assert.equal(await page.evaluate(() => window.sleuth.complete), false, "case 1 opened before the rest of the game was in");
    holds["L2_bg.webp"].release();
    await page.waitForFunction(() => window.sleuth.complete);
    await context.close();
  });
});
