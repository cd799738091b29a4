// The browser build in headless Chromium with a touch screen: real touches through the page,
// session scripts through ?script=, the store across a reload, and the pictures against the
// desktop program's.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { centreOf, desktopProgram, dump, pictureDifference, root, runScript, sceneName, screenshot, site, siteIsBuilt, start, until } from "./harness.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
let harness;

before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

const node = (tree, name) => tree.nodes.find((n) => n.name === name);
const centre = (n) => [(n.box[0] + n.box[2]) / 2, (n.box[1] + n.box[3]) / 2];

// The dump once `name` in `scene` has kept its centre over two looks a quarter second apart.
async function settled(page, scene, name) {
  let before = null;
  return until(page, (t) => {
    const n = node(t, name);
    if (sceneName(t) !== scene || !n) return false;
    const now = centre(n).join(" ");
    const same = now === before;
    before = now;
    return same;
  }, `${name} at rest in ${scene}`);
}

// From the title to case 1 with real touches, as a player's fingers would go.
async function playIntoCaseOne(page) {
  await page.goto(harness.address);
  await page.waitForFunction(() => window.sleuth.complete);
  // The button slides in from the left and then pulses: it is ready once its centre stays put.
  let tree = await settled(page, "HelloWorld", "playButton");
  let at = await centreOf(page, node(tree, "playButton"));
  // Touches are dropped while a screen change fades; each step waits for it to end.
  await page.touchscreen.tap(at.x, at.y);
  await until(page, (t) => sceneName(t) === "LevelScene", "the case selection");
  await page.waitForTimeout(1600);
  tree = await settled(page, "LevelScene", "casePictures1");
  at = await centreOf(page, node(tree, "casePictures1"));
  await page.touchscreen.tap(at.x, at.y);
  await until(page, (t) => sceneName(t) === "LevelScene1", "case 1");
  await page.waitForTimeout(1600);
  return dump(page);
}

test("real touches play title, case selection and case 1, and finding an object scores 10", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (message) => { if (/missing|does not decode|not written/.test(message.text())) problems.push(message.text()); });

  let tree = await playIntoCaseOne(page);
  assert.equal(tree.state.score, 0);
  const at = await centreOf(page, node(tree, "object1"));
  await page.touchscreen.tap(at.x, at.y);
  tree = await until(page, (t) => t.state.score === 10, "the score after one find", 10000);
  assert.equal(tree.state.objectState1 !== 0, true, "object 1 is marked found");
  assert.deepEqual(problems, []);
  await context.close();
});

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

test("a case solved by a script unlocks case 2, and the unlock survives a reload", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  const solved = await runScript(page, harness.address, "solve-case-1.txt");
  assert.equal(solved.status, 0, solved.error);
  assert.match(solved.title, /script ended \(0\)/);
  const stores = solved.lines.filter((l) => l.ev === "store").map((l) => l.op === "set" ? `${l.key}=${l.value}` : l.op);
  assert.deepEqual(stores.slice(-2), ["Level_Completed2=1", "flush"]);
  assert.match(await page.evaluate(() => localStorage.getItem("sleuth.store")), /^Level_Completed2=1$/m);

  const reloaded = await runScript(page, harness.address, "case-selection.txt");
  const tree = reloaded.lines.find((l) => l.ev === "tree");
  assert.equal(sceneName(tree), "LevelScene");
  assert.equal(tree.state.caseUnlocked2, 1, "case 2 is open after the reload");
  assert.equal(tree.state.caseUnlocked3, 0);

  // A fresh visitor (another browser profile) starts with case 2 locked.
  const other = await harness.context();
  const fresh = await runScript(await other.newPage(), harness.address, "case-selection.txt");
  assert.equal(fresh.lines.find((l) => l.ev === "tree").state.caseUnlocked2, 0);
  await other.close();
  await context.close();
});

test("the trace is the desktop runner's, line for line, and a bad script line is refused", { skip }, async () => {
  const desktop = desktopProgram();
  const context = await harness.context();
  const page = await context.newPage();
  const web = await runScript(page, harness.address, "solve-case-1.txt");
  if (desktop) {
    const lines = execFileSync(desktop, ["--headless", "--script", join(root, "tests/web/scripts/solve-case-1.txt"), "--trace", "-"],
      { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim().split("\n");
    // The desktop's sound device adds notes of its own (an effect dropped when its channels
    // are busy); every other line is the game's and must match.
    const game = (all) => all.filter((line) => !/"ev": "log", "text": "sound \\"/.test(line));
    web.trace = game(web.trace);
    lines.splice(0, lines.length, ...game(lines));
    const differing = web.trace.map((line, i) => [i, line, lines[i]]).filter(([, a, b]) => a !== b).slice(0, 1);
    assert.deepEqual(differing, []);
    assert.equal(web.trace.length, lines.length);
  }
  const bad = await runScript(page, harness.address, "bad-line.txt");
  assert.equal(bad.status, 2);
  assert.match(bad.error, /script line 2: unknown command "jump"/);
  assert.deepEqual(bad.trace, []);
  await context.close();
});

test("the title and case 1 look as they do on the desktop", { skip: skip || (desktopProgram() ? false : "no desktop program built") }, async () => {
  const folder = mkdtempSync(join(tmpdir(), "sleuth-web-"));
  const script = readFileSync(join(root, "tests/web/scripts/pictures.txt"), "utf8")
    .replace(/screenshot (\S+)/g, (line, file) => `screenshot ${join(folder, file)}`);
  execFileSync(desktopProgram(), ["--headless", "--script", "-"], { input: script, stdio: ["pipe", "ignore", "ignore"] });
  const context = await harness.context();
  const page = await context.newPage();
  const run = await runScript(page, harness.address, "pictures.txt");
  assert.equal(run.status, 0, run.error);
  for (const file of ["title.png", "case-1.png"]) {
    const ours = await screenshot(page, file);
    const theirs = readFileSync(join(folder, file));
    const difference = await pictureDifference(page, ours, theirs);
    assert.equal(difference.size, undefined, `${file}: sizes differ ${difference.size}`);
    console.log(`${file}: mean difference ${difference.mean.toFixed(3)}, far off ${(difference.farShare * 100).toFixed(3)}%`);
    // Measured: the title 0.18 and 0.04 %, case 1 0.27 and 0.01 %. Upright pictures land
    // pixel for pixel on both; what remains is scaled sprites (the pulsing play button, the
    // thumbnails' frames), which the two renderers sample a little differently, and text
    // (the desktop's is hinted, ours is not). A missing sprite or the whole picture a pixel
    // off (the desktop once drew its pictures so: 1.3 and 3.1) goes past both.
    assert.ok(difference.mean < 1, `${file}: mean channel difference ${difference.mean.toFixed(3)}`);
    assert.ok(difference.farShare < 0.003, `${file}: ${(difference.farShare * 100).toFixed(2)}% of 8 x 8 blocks far off`);
  }
  rmSync(folder, { recursive: true, force: true });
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
  await page.waitForTimeout(300);
  assert.ok(await page.evaluate(() => document.getElementById("canvas").getContext("webgl").isContextLost()));
  const framesWhileLost = (await page.evaluate(() => window.sleuth.frameCosts())).frames;
  await page.waitForTimeout(300);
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
  await page.waitForTimeout(300);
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
    await page.waitForTimeout(500);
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

test("after the first visit the game starts offline", { skip }, async () => {
  const context = await harness.context();
  const page = await context.newPage();
  await page.goto(harness.address);
  await page.waitForFunction(() => window.sleuth.complete);
  // The service worker keeps every file of the build before it takes over.
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active.state === "activated", null, { timeout: 60000 });
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.sleuth.complete, null, { timeout: 30000 });
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  const tree = await settled(page, "HelloWorld", "playButton");
  const at = await centreOf(page, node(tree, "playButton"));
  await page.touchscreen.tap(at.x, at.y);
  await until(page, (t) => sceneName(t) === "LevelScene", "the case selection offline");
  assert.equal(await page.isVisible("#message"), false);
  await context.close();
});

test("sound starts on the first touch, and the music and the effects reach Web Audio", { skip }, async () => {
  // The browser's own rule: no sound before a gesture.
  const strict = await start({ soundNeedsGesture: true });
  try {
    const context = await strict.context();
    const page = await context.newPage();
    await page.goto(strict.address);
    await page.waitForFunction(() => window.sleuth.complete);
    const tree = await settled(page, "HelloWorld", "playButton");
    const before = await page.evaluate(() => window.sleuth.sound());
    // The context itself is made at the first touch; the title's music waits for it.
    assert.equal(before.context, "none");
    assert.equal(before.musicState, "waiting");
    assert.deepEqual(before.started, { music: 0, effects: 0 }, "nothing sounds before a touch");
    const at = await centreOf(page, node(tree, "playButton"));
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForFunction(() => {
      const sound = window.sleuth.sound();
      return sound.context === "running" && sound.started.music > 0;
    }, null, { timeout: 10000 });
    await page.waitForTimeout(500);
    const after = await page.evaluate(() => window.sleuth.sound());
    assert.equal(after.musicState, "playing");
    assert.ok(after.music, "a music file is named");
    // One tap brings several events that each may resume the context: one track still sounds.
    assert.equal(after.started.music, 1, "the music started once");
    // The play button's tap sounds, though the context was still resuming when it came.
    assert.ok(after.started.effects >= 1);
    await context.close();
  } finally {
    await strict.stop();
  }
});
