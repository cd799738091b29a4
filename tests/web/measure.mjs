// Measures the browser build (run by hand: node measure.mjs): what a phone downloads before
// the title shows and in all (gzip as served), the time from navigation to the first title
// frame against the desktop program's start (SLEUTH_DESKTOP, or build/sleuth), and one frame's
// cost over a case (update, draw-list build, submit). Not a test: machines differ, so the
// numbers are for comparing runs on one machine.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { execFileSync } from "node:child_process";
import { root, site, start, dump } from "./harness.mjs";

const list = JSON.parse(readFileSync(join(site, "assets.json"), "utf8"));
const served = (file) => {
  const body = readFileSync(join(site, file));
  return /\.(png|mp3)$/.test(file) ? body.length : gzipSync(body, { level: 6 }).length;
};
const page = ["index.html", "loader.js", "page.css", "sleuth.js", "sleuth.wasm", "assets.json"];
const beforeTitle = [...page, ...list.title.map((n) => `assets/${n}`)].reduce((sum, f) => sum + served(f), 0);
const all = [...new Set([...page, ...list.page.filter((f) => f !== "./"), "service-worker.js"]),
  ...readdirSync(join(site, "assets")).map((n) => `assets/${n}`)].reduce((sum, f) => sum + served(f), 0);
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
console.log(`before the title: ${mb(beforeTitle)}; in all: ${mb(all)} (gzip as served; PNG and MP3 as they are)`);

// Medians of nine runs, the browser's and the desktop program's taken in turn, so that both
// see the same machine.
const runs = 9;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const harness = await start();
// The desktop program as players run it: a release build (scripts/play builds build/sleuth).
const desktop = process.env.SLEUTH_DESKTOP || (existsSync(join(root, "build/sleuth")) ? join(root, "build/sleuth") : null);
const times = [], desktopTimes = [];
for (let i = 0; i < runs; ++i) {
  const context = await harness.context();
  const tab = await context.newPage();
  await tab.goto(harness.address);
  await tab.waitForFunction(() => window.sleuth.firstFrameAt !== null);
  times.push(await tab.evaluate(() => window.sleuth.firstFrameAt));
  await context.close();
  if (desktop) {
    // From the program's start to its exit after drawing its first frame.
    const begin = process.hrtime.bigint();
    execFileSync(desktop, ["--headless", "--script", "-"], { input: "frames 1\n", stdio: ["pipe", "ignore", "ignore"] });
    desktopTimes.push(Number(process.hrtime.bigint() - begin) / 1e6);
  }
}
const list0 = (values) => values.map((t) => t.toFixed(0)).join(", ");
console.log(`navigation to the first title frame: median ${median(times).toFixed(0)} ms (runs: ${list0(times)})`);
if (desktop) {
  console.log(`desktop program (${desktop}), start to exit after its first frame: median ${median(desktopTimes).toFixed(0)} ms (runs: ${list0(desktopTimes)})`);
  console.log(`the page's first title frame takes ${(median(times) / median(desktopTimes)).toFixed(2)} x the desktop's`);
}

// Over a case played in real time: the case runs its clock, thumbnails and effects.
const play = await harness.context();
const game = await play.newPage();
await game.goto(harness.address);
await game.waitForFunction(() => window.sleuth.complete);
// The title's play button and case 1's picture, at their places in a 1024 x 768 window.
await game.waitForTimeout(2500);
await game.touchscreen.tap(691, 547);
await game.waitForTimeout(2500);
await game.touchscreen.tap(511, 403);
await game.waitForTimeout(2500);
const scene = (await dump(game)).nodes[0].name;
const start0 = await game.evaluate(() => window.sleuth.frameCosts());
await game.waitForTimeout(3000);
const end0 = await game.evaluate(() => window.sleuth.frameCosts());
const frames = end0.frames - start0.frames;
const per = (key) => ((end0[key] - start0[key]) / frames).toFixed(3);
console.log(`one frame in ${scene} (${frames} frames): update ${per("update")} ms, build ${per("build")} ms, submit ${per("submit")} ms`);
await play.close();
await harness.stop();
