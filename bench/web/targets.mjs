// Targets a finger can hit, on phones held sideways: every hidden object's reachable part
// (above the HUD strip) in millimetres on its smaller side, the share of simulated finger taps
// (a Gaussian of sigma 2.5 mm around the part's centre) that land inside its tap box, the HUD
// and column buttons' smaller sides, the HUD's texts and the evidence panel's (em, CSS px);
// for this build (magnifier at its default, the view centred on each object in turn) beside
// another built site (default: none; pass --before DIR).
//
//   node bench/web/targets.mjs [--before DIR] [--site DIR] [--desktop PROGRAM]
//
// The objects' design boxes come from the desktop program's dumps of the ten cases; where a
// design box shows on the page is the page's own rule (window.sleuth.designToClient), or for
// a build without it the letterbox of its surface in the canvas.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { desktopProgram, site as ourSite, sleep, start, until, sceneName, nodeNamed } from "../../tests/web/harness.mjs";

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const before = option("--before", null);
const site = option("--site", ourSite);
const desktop = option("--desktop", desktopProgram());
const mmPerCss = 0.265, sigma = 2.5, stripTop = 123;
const phones = [
  { name: "375x667 @2", width: 667, height: 375, ratio: 2 },
  { name: "360x800 @3", width: 800, height: 360, ratio: 3 },
  { name: "320x568 @2", width: 568, height: 320, ratio: 2 },
];

// The design boxes (y up) of every hidden object of the ten cases, and of the HUD's buttons
// and texts with the settings column open.
function designBoxes() {
  const folder = mkdtempSync(join(tmpdir(), "sleuth-targets-"));
  try {
    const store = join(folder, "store.txt");
    writeFileSync(store, Array.from({ length: 9 }, (_, i) => `Level_Completed${i + 2}=1`).join("\n") + "\n");
    const objects = [];
    let hud = null;
    for (let k = 1; k <= 10; ++k) {
      const lines = ["wait 2.1", "tapd 691 221", "wait 1.5"];
      for (let step = 1; step < k; ++step) lines.push("tapd 899 117", "wait 1.2");
      lines.push("tapd 511 365", "wait 2.5", "tapd 982.33 88.44", "wait 1", "dump");
      const script = join(folder, `case${k}.txt`);
      writeFileSync(script, lines.join("\n") + "\n");
      const trace = execFileSync(desktop, ["--headless", "--script", script, "--trace", "-", "--store", store], { encoding: "utf8" });
      const tree = trace.split("\n").filter(Boolean).map((l) => JSON.parse(l)).filter((l) => l.ev === "tree").pop();
      if (!tree || tree.nodes[0].name !== `LevelScene${k}`) throw new Error(`case ${k} did not open`);
      for (let i = 1; i <= 8; ++i) objects.push({ name: `case ${k} object ${i}`, box: nodeNamed(tree, `object${i}`).box });
      if (!hud) {
        hud = {};
        for (const n of ["hintButton", "settingsItem", "homeItem", "pauseItem", "soundItem", "timeLabel", "scoreLabel", "hintCountLabel"]) {
          hud[n] = nodeNamed(tree, n);
        }
      }
    }
    return { objects, hud };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const phi = (x) => 0.5 * (1 + erf(x / Math.SQRT2));
function erf(x) {  // Abramowitz and Stegun 7.1.26
  const t = 1 / (1 + 0.3275911 * Math.abs(x));
  const y = 1 - ((((1.061405429 * t - 1.453152027) * t + 1.421413741) * t - 0.284496736) * t + 0.254829592) * t * Math.exp(-x * x);
  return x >= 0 ? y : -y;
}
// The share of taps around the box's centre (CSS px) that land in it.
function share(box) {
  const s = sigma / mmPerCss, w = (box.right - box.left) / 2, h = (box.bottom - box.top) / 2;
  return (phi(w / s) - phi(-w / s)) * (phi(h / s) - phi(-h / s));
}

// A design box (y up) on the page in CSS px: {left, top, right, bottom}, or null.
async function onPage(page, [l, b, r, t], own) {
  const corners = await page.evaluate(([boxes, useOwn]) => boxes.map(([x, y]) => {
    if (useOwn) return window.sleuth.designToClient(x, y);
    const canvas = document.getElementById("canvas");
    const [sw, sh] = window.sleuth.surface;
    const scale = Math.min(canvas.clientWidth / sw, canvas.clientHeight / sh);
    const k = sw / 1024;  // the design on that surface
    return { x: (canvas.clientWidth - sw * scale) / 2 + x * k * scale, y: (canvas.clientHeight - sh * scale) / 2 + (sh - y * k) * scale };
  }), [[[l + 0.01, t - 0.01], [r - 0.01, b + 0.01]], own]);
  if (!corners[0] || !corners[1]) return null;
  return { left: corners[0].x, top: corners[0].y, right: corners[1].x, bottom: corners[1].y };
}

async function measure(folder, phone, boxes) {
  const harness = await start({ folder });
  try {
    const context = await harness.context({ viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.ratio, isMobile: true });
    const page = await context.newPage();
    await page.goto(harness.address);
    await page.waitForFunction(() => window.sleuth.complete, null, { timeout: 120000 });
    await until(page, (t) => sceneName(t) === "HelloWorld" && nodeNamed(t, "playButton"), "the title");
    const own = await page.evaluate(() => typeof window.sleuth.designToClient === "function");
    await sleep(1500);
    const tap = async (x, y) => {
      const at = (await onPage(page, [x, y, x + 0.002, y - 0.002], own));
      await page.touchscreen.tap(at.left, at.top);
    };
    await tap(691, 221);
    await until(page, (t) => sceneName(t) === "LevelScene", "the case selection");
    await sleep(1500);
    await tap(511, 365);
    await until(page, (t) => sceneName(t) === "LevelScene1", "case 1");
    await sleep(2500);
    await tap(982.33, 88.44);  // the settings column open
    await sleep(1200);
    const buttons = [], texts = [];
    for (const [name, node] of Object.entries(boxes.hud)) {
      if (node.kind === "label") continue;
      const box = await onPage(page, node.box, own);
      if (box) buttons.push(`${name} ${(Math.min(box.right - box.left, box.bottom - box.top) * mmPerCss).toFixed(1)}`);
    }
    // Texts by their font size (em) on the page: the labels' sizes and the strip's own
    // "EVIDENCE TO FIND" (capitals 9 design pixels high: an em of about 13), times the scale
    // they show at.
    const fonts = { hintCountLabel: 25, timeLabel: 20, scoreLabel: 23 };
    const spots = Object.entries(fonts).map(([name, size]) => {
      const [l, b, r, t] = boxes.hud[name].box;
      return [name, size, (l + r) / 2, (b + t) / 2];
    }).concat([["EVIDENCE TO FIND", 13, 457, 88]]);
    for (const [name, size, x, y] of spots) {
      const box = await onPage(page, [x, y - 5, x + 10, y + 5], own);
      if (box) texts.push(`${name} ${(size * (box.right - box.left) / 10).toFixed(1)}`);
    }
    await tap(982.33, 88.44);  // the column folded again
    await sleep(1200);
    const objects = [];
    for (const object of boxes.objects) {
      const [l, b, r, t] = object.box;
      const reachable = [Math.max(l, 0), Math.max(b, stripTop), Math.min(r, 1024), Math.min(t, 768)];
      if (own) await page.evaluate(([x, y]) => window.sleuth.setMagnifier(true, 0, x, y), [(l + r) / 2, (reachable[1] + t) / 2]);
      const box = reachable[3] > reachable[1] ? await onPage(page, reachable, own) : null;
      if (!box) { objects.push({ name: object.name, mm: 0, share: 0 }); continue; }
      objects.push({ name: object.name, mm: Math.min(box.right - box.left, box.bottom - box.top) * mmPerCss, share: share(box) });
    }
    // The evidence panel: case 1's eight objects found (round 1, then round 2 once its
    // thumbnails are up), the panel a second later; its texts by their em in the panel's
    // picture (the captions 12.5 px: every object's name fits two lines of 15 characters;
    // "Tap to see the suspects" 20 px) times the scale the panel shows at.
    for (const [i, object] of boxes.objects.slice(0, 8).entries()) {
      const [l, b, r, t] = object.box;
      const [x, y] = [(l + r) / 2, (Math.max(b, stripTop) + t) / 2];
      if (own) await page.evaluate(([cx, cy]) => window.sleuth.setMagnifier(true, 0, cx, cy), [x, y]);
      await tap(x, y);
      await sleep(i === 3 ? 3500 : 400);
    }
    await until(page, (t) => { const n = nodeNamed(t, "evidencePanelItem"); return n && n.visible && n.enabled; }, "the evidence panel");
    await sleep(1000);
    const panel = [];
    for (let card = 0; card < 8; ++card) {
      const x = 232 + 26 + (card % 4) * 130 + 59, y = 768 - (169 + 86 + Math.floor(card / 4) * 146 + 115);
      panel.push(["caption", 12.5, x, y]);
    }
    panel.push(["Tap to see the suspects", 20, 512, 768 - 573]);
    const shown = {};
    for (const [name, size, x, y] of panel) {
      const box = await onPage(page, [x, y - 5, x + 10, y + 5], own);
      if (box) shown[name] = Math.min(shown[name] ?? Infinity, size * (box.right - box.left) / 10);
    }
    for (const [name, em] of Object.entries(shown)) texts.push(`${name === "caption" ? "evidence captions" : name} ${em.toFixed(1)}`);
    await context.close();
    return { objects, buttons, texts };
  } finally {
    await harness.stop();
  }
}

function summary(result) {
  const mm = result.objects.map((o) => o.mm), shares = result.objects.map((o) => o.share);
  const worst = result.objects.reduce((a, o) => (o.share < a.share ? o : a));
  return [`objects ${Math.min(...mm).toFixed(1)}-${Math.max(...mm).toFixed(1)} mm, under 7 mm: ${mm.filter((m) => m < 7).length} of ${mm.length}`,
    `taps landing: mean ${(shares.reduce((a, b) => a + b, 0) / shares.length).toFixed(3)}, worst ${worst.share.toFixed(3)} (${worst.name})`,
    `buttons (mm): ${result.buttons.join(", ")}`, `texts (em, CSS px): ${result.texts.join(", ")}`];
}

const boxes = designBoxes();
for (const phone of phones) {
  console.log(`${phone.name} sideways (${phone.width}x${phone.height} CSS px)`);
  if (before) for (const line of summary(await measure(before, phone, boxes))) console.log(`  before: ${line}`);
  for (const line of summary(await measure(site, phone, boxes))) console.log(`  after:  ${line}`);
}
