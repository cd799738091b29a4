// A phone in the hand: the page's surface on every phone and tablet (no popup or panel
// button over another), touches that keep their fraction of a pixel, back on the title, and
// the magnifier, whose taps count as the same taps unmagnified.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { desktopProgram, root, site, siteIsBuilt, sleep, start, until, sceneName, nodeNamed } from "./harness.mjs";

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
