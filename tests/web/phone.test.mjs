// A phone in the hand: the page's surface on every phone and tablet (no popup or panel
// button over another), touches that keep their fraction of a pixel, back on the title, and
// the magnifier, whose taps count as the same taps unmagnified.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { desktopProgram, dump, root, site, siteIsBuilt, sleep, start, until, sceneName, nodeNamed } from "./harness.mjs";

const skip = siteIsBuilt ? false : `no browser build in ${site} (scripts/web --build-only makes it)`;
const desktop = desktopProgram();
let harness;

before(async () => { if (!skip) harness = await start(); });
after(async () => { if (harness) await harness.stop(); });

// Phones and tablets as CSS pixels upright and their pixel ratio.
const screens = [
  { name: "320x568 @2", width: 320, height: 568, ratio: 2 },
  { name: "375x667 @2", width: 375, height: 667, ratio: 2 },
  { name: "360x800 @3", width: 360, height: 800, ratio: 3 },
  { name: "412x915 @2.625", width: 412, height: 915, ratio: 2.625 },
  { name: "768x1024 @2", width: 768, height: 1024, ratio: 2 },
  { name: "800x1280 @1", width: 800, height: 1280, ratio: 1 },
];

// The surface a page opened on `screen` starts with, held `opened` ("upright" or
// "sideways") and then turned to the other way.
async function surfaceOn(screen, opened) {
  const upright = { width: screen.width, height: screen.height };
  const sideways = { width: screen.height, height: screen.width };
  const context = await harness.context({ viewport: opened === "upright" ? upright : sideways,
    deviceScaleFactor: screen.ratio, isMobile: true });
  const page = await context.newPage();
  await page.goto(harness.address);
  await page.waitForFunction(() => window.sleuth && window.sleuth.surface, null, { timeout: 60000 });
  await page.setViewportSize(opened === "upright" ? sideways : upright);
  await sleep(200);
  const surface = await page.evaluate(() => window.sleuth.surface);
  await context.close();
  return surface;
}

// Enabled items, shown and with an area, of every dump of `trace` that overlap another's.
function overlaps(trace) {
  const found = [];
  for (const line of trace.split("\n").filter(Boolean).map((l) => JSON.parse(l))) {
    if (line.ev !== "tree") continue;
    const items = line.nodes.filter((n) => n.kind === "item" && n.enabled && n.visible && n.box[2] > n.box[0] && n.box[3] > n.box[1]);
    for (let i = 0; i < items.length; ++i) {
      for (const other of items.slice(i + 1)) {
        const [a, b] = [items[i].box, other.box];
        const across = Math.min(a[2], b[2]) - Math.max(a[0], b[0]), up = Math.min(a[3], b[3]) - Math.max(a[1], b[1]);
        if (across > 0.01 && up > 0.01) found.push(`${items[i].name} and ${other.name} by ${across.toFixed(1)} px`);
      }
    }
  }
  return found;
}

test("no two buttons of a popup or panel overlap on any phone or tablet, opened upright or sideways and turned",
  { skip: skip || (!desktop && "no desktop program to lay the menus out") }, async () => {
    // The page's surface for every screen, then every popup and panel menu laid out on that
    // surface by the desktop program (the page's traces equal the desktop's on one surface).
    const surfaces = new Map();
    for (const screen of screens) {
      for (const opened of ["upright", "sideways"]) {
        const surface = await surfaceOn(screen, opened);
        const key = surface.join("x");
        if (!surfaces.has(key)) surfaces.set(key, []);
        surfaces.get(key).push(`${screen.name} ${opened}`);
      }
    }
    const folder = mkdtempSync(join(tmpdir(), "sleuth-menus-"));
    try {
      for (const [size, opened] of surfaces) {
        const trace = join(folder, `${size}.jsonl`);
        execFileSync(desktop, ["--headless", "--window", size, "--script", join(root, "tests/web/scripts/menus.txt"),
          "--trace", trace, "--store", join(folder, `${size}.store`)]);
        const text = readFileSync(trace, "utf8");
        assert.ok(text.includes("completedRestartItem") && text.includes("popupItem2"), `the menus script reached every menu on ${size}`);
        assert.deepEqual(overlaps(text), [], `buttons overlap on the surface ${size} (${opened.join(", ")})`);
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

// A page of `screen` (CSS pixels, pixel ratio) with a touch screen, recording its session
// so that its trace is kept (window.sleuth.trace), on the title at rest.
async function phonePage(viewport, ratio, query = "?record") {
  const context = await harness.context({ viewport, deviceScaleFactor: ratio, isMobile: true });
  const page = await context.newPage();
  await page.goto(harness.address + query);
  await page.waitForFunction(() => window.sleuth.complete, null, { timeout: 120000 });
  await until(page, (t) => sceneName(t) === "HelloWorld" && nodeNamed(t, "playButton"), "the title");
  await sleep(1500);  // the play button's entrance
  return { context, page };
}

// A real touch at the design position (x, y) (y up) through whatever the page shows.
async function tapDesign(page, x, y) {
  const at = await page.evaluate(([dx, dy]) => window.sleuth.designToClient(dx, dy), [x, y]);
  assert.ok(at, `design (${x}, ${y}) is in view`);
  await page.touchscreen.tap(at.x, at.y);
}

async function intoCase(page) {
  await tapDesign(page, 691, 221);
  await until(page, (t) => sceneName(t) === "LevelScene", "the case selection");
  await sleep(1500);
  await tapDesign(page, 511, 365);
  await until(page, (t) => sceneName(t) === "LevelScene1", "case 1");
  await sleep(2500);  // the case's entrance
}

const loggedPoint = (line) => {
  const match = /^x==>(-?[\d.]+),y==>(-?[\d.]+)$/.exec(line.text || "");
  return match ? [Number(match[1]), Number(match[2])] : null;
};
const traceLines = (page) => page.evaluate(() => window.sleuth.trace.map((l) => JSON.parse(l)));

test("a touch keeps its fraction of a CSS pixel from the browser to the game", { skip }, async () => {
  const { context, page } = await phonePage({ width: 1024, height: 768 }, 1);
  // On a 1024 x 768 canvas at ratio 1 a CSS pixel is a design pixel; y turns upwards.
  for (const [x, y] of [[100.25, 200.75], [33.5, 600.125], [900.875, 700.375]]) {
    const before = (await traceLines(page)).length;
    await page.touchscreen.tap(x, y);
    await page.waitForFunction((n) => window.sleuth.trace.length > n, before);
    const logged = (await traceLines(page)).slice(before).map(loggedPoint).find(Boolean);
    assert.ok(Math.abs(logged[0] - x) < 0.001 && Math.abs(logged[1] - (768 - y)) < 0.001,
      `a tap at (${x}, ${y}) logged ${logged}`);
  }
  await context.close();
});

test("back on the title ends the game: the sound stops, and the page goes back or says so and starts again on a tap",
  { skip }, async () => {
    // Come from another page: back on the title goes back to it.
    {
      const context = await harness.context();
      const page = await context.newPage();
      const before = `${harness.address}manifest.webmanifest`;
      await page.goto(before);
      await page.goto(harness.address);
      await until(page, (t) => sceneName(t) === "HelloWorld" && nodeNamed(t, "playButton"), "the title");
      await page.keyboard.press("Escape");
      await page.waitForURL(before, { timeout: 10000 });
      await context.close();
    }
    // Opened on the game: it says the game has ended, the music is stopped, a tap starts again.
    {
      const context = await harness.context();
      const page = await context.newPage();
      // A tab opened on the game: no page before it in its history.
      await page.evaluate((address) => location.replace(address), harness.address);
      await page.waitForFunction(() => window.sleuth && window.sleuth.complete, null, { timeout: 120000 });
      await until(page, (t) => sceneName(t) === "HelloWorld" && nodeNamed(t, "playButton"), "the title");
      assert.equal(await page.evaluate(() => history.length), 2, "the page and its own entry");
      const started = await page.evaluate(() => window.sleuth.startedAt + performance.timeOrigin);
      await page.keyboard.press("Escape");
      await page.waitForSelector("#game-ended", { state: "visible", timeout: 10000 });
      assert.match(await page.textContent("#game-ended"), /The game has ended/);
      await page.waitForFunction(() => Module.sleuthAudio.music.state === "stopped" &&
        (!Module.sleuthAudio.context || Module.sleuthAudio.context.state === "closed"));
      await page.touchscreen.tap(512, 384);
      await page.waitForFunction((t) => window.sleuth && window.sleuth.startedAt + performance.timeOrigin > t + 1 &&
        window.sleuth.firstFrameAt !== null, started, { timeout: 60000 });
      await until(page, (t) => sceneName(t) === "HelloWorld", "the title again");
      await context.close();
    }
  });

test("a tap in the magnified view counts as the same design tap unmagnified, at every zoom and view position",
  { skip }, async () => {
    // Misses (fractional), two hidden objects, the hint button in the strip, the settings
    // button and the sound switch in the column.
    const taps = [[300.3, 500.7], [792, 639], [611.125, 700.875], [36, 277], [52.85, 31.53], [150.5, 300.25],
      [982.33, 88.44], "wait", [982.33, 280.13], "wait", [982.33, 280.13], [20.75, 140.5]];
    const views = [[1.5, -120, 60], [2, 90, -40], [2.5, 0, 0], [2, 150, 50], [1.5, -200, -80], [2.5, 40, 20]];
    const play = async (magnified) => {
      const { context, page } = await phonePage({ width: 667, height: 375 }, 2);
      await intoCase(page);
      if (magnified) {
        // The control in the bar: on by default on this phone, the zoom in steps, off and on.
        const look = () => page.evaluate(() => window.sleuth.magnifier());
        assert.deepEqual([(await look()).on, (await look()).zoom], [true, 2]);
        await page.tap("#magnifier-zoom");
        assert.equal((await look()).zoom, 2.5);
        await page.tap("#magnifier-toggle");
        await page.waitForFunction(() => !window.sleuth.magnifier().wanted);
        await page.tap("#magnifier-toggle");
        await page.waitForFunction(() => window.sleuth.magnifier().on);
      }
      const from = (await traceLines(page)).length;
      let k = 0;
      for (const tap of taps) {
        if (tap === "wait") { await sleep(1200); continue; }
        const [zoom, dx, dy] = views[k++ % views.length];
        await page.evaluate(([on, z, x, y]) => window.sleuth.setMagnifier(on, z, x, y),
          [magnified, zoom, tap[0] + dx, tap[1] + dy]);
        assert.equal((await page.evaluate(() => window.sleuth.magnifier())).on, magnified);
        const before = (await traceLines(page)).length;
        await tapDesign(page, tap[0], tap[1]);
        await page.waitForFunction((n) => window.sleuth.trace.length > n, before)
          .catch(async (e) => { throw new Error(`${tap} ${magnified}: ${JSON.stringify(await page.evaluate(() => [window.sleuth.magnifier(), window.sleuth.trace.slice(-4)]))}`); });
        await sleep(150);
      }
      await sleep(1000);
      const lines = (await traceLines(page)).slice(from).filter((l) => l.ev === "log" || l.ev === "effect" || l.ev === "store");
      await context.close();
      return lines;
    };
    const plain = await play(false), magnified = await play(true);
    const shape = (lines) => lines.map((l) => (loggedPoint(l) ? "touch" : JSON.stringify({ ...l, t: 0 })));
    assert.deepEqual(shape(magnified), shape(plain));
    const points = (lines) => lines.map(loggedPoint).filter(Boolean);
    const [a, b] = [points(plain), points(magnified)];
    assert.equal(a.length, b.length);
    a.forEach((p, i) => assert.ok(Math.abs(p[0] - b[i][0]) < 0.001 && Math.abs(p[1] - b[i][1]) < 0.001,
      `touch ${i}: ${p} unmagnified, ${b[i]} magnified`));
  });

// The edge contrast of a PNG crop (the mean of its strongest 2 % of neighbour differences in
// luma, per pixel) and, for a crop of twice the pixels, its mean channel difference from
// `half` once averaged down by 2.
async function sharpness(page, crop, half = null) {
  return page.evaluate(async ([data, halfData]) => {
    const pixels = async (png) => {
      const image = new Image();
      image.src = "data:image/png;base64," + png;
      await image.decode();
      const context = new OffscreenCanvas(image.width, image.height).getContext("2d");
      context.drawImage(image, 0, 0);
      return { w: image.width, h: image.height, d: context.getImageData(0, 0, image.width, image.height).data };
    };
    const p = await pixels(data);
    const luma = (k) => 0.3 * p.d[k] + 0.59 * p.d[k + 1] + 0.11 * p.d[k + 2];
    const steps = [];
    for (let y = 0; y < p.h; ++y) for (let x = 1; x < p.w; ++x) steps.push(Math.abs(luma((y * p.w + x) * 4) - luma((y * p.w + x - 1) * 4)));
    steps.sort((a, b) => b - a);
    const top = steps.slice(0, Math.max(1, Math.floor(steps.length * 0.02)));
    const edge = top.reduce((s, v) => s + v, 0) / top.length;
    if (!halfData) return { edge };
    const q = await pixels(halfData);
    let difference = 0;
    for (let y = 0; y < q.h; ++y) for (let x = 0; x < q.w; ++x) for (let c = 0; c < 3; ++c) {
      let sum = 0;
      for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) sum += p.d[((2 * y + dy) * p.w + 2 * x + dx) * 4 + c];
      difference += Math.abs(sum / 4 - q.d[(y * q.w + x) * 4 + c]);
    }
    return { edge, difference: difference / (q.w * q.h * 3) };
  }, [crop.toString("base64"), half && half.toString("base64")]);
}

test("texts on a high-density screen are rendered at its density: as sharp as at 1, in the same place and size",
  { skip }, async () => {
    // The HUD's hint count and score (texts the game renders; the clock moves) on a 1024 x 768
    // page at pixel ratios 1 and 2: the letterbox shows a surface pixel as 1 and as 2 x 2.
    const crops = {};
    for (const ratio of [1, 2]) {
      const { context, page } = await phonePage({ width: 1024, height: 768 }, ratio, "");
      await intoCase(page);
      const tree = await dump(page);
      crops[ratio] = [];
      for (const name of ["hintCountLabel", "scoreLabel"]) {
        const [l, b, r, t] = nodeNamed(tree, name).box;
        crops[ratio].push({ name, png: await page.screenshot({ clip: { x: l - 4, y: 768 - t - 4, width: r - l + 8, height: t - b + 8 } }) });
      }
      if (ratio === 2) {
        for (const [i, { name, png }] of crops[2].entries()) {
          const plain = await sharpness(page, crops[1][i].png);
          const dense = await sharpness(page, png, crops[1][i].png);
          // A texture of the text's own size magnified twice has about half the edge contrast.
          assert.ok(dense.edge >= 0.7 * plain.edge, `${name}: edge contrast ${dense.edge.toFixed(1)} at 2, ${plain.edge.toFixed(1)} at 1`);
          assert.ok(dense.difference < 12, `${name}: ${dense.difference.toFixed(1)} from the text at 1 (averaged down)`);
        }
      }
      await context.close();
    }
  });
