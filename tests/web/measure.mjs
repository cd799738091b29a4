// Measures the browser build (run by hand: node measure.mjs): what a phone downloads before
// the title shows and in all (gzip as served), the time from navigation to the first title
// frame, and one frame's cost over a case (update, draw-list build, submit). Not a test:
// machines differ, so the numbers are for comparing runs on one machine.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { execFileSync } from "node:child_process";
import { site, start, dump } from "./harness.mjs";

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

const harness = await start();
const times = [];
for (let i = 0; i < 5; ++i) {
  const context = await harness.context();
  const tab = await context.newPage();
  await tab.goto(harness.address);
  await tab.waitForFunction(() => window.sleuth.firstFrameAt !== null);
  times.push(await tab.evaluate(() => window.sleuth.firstFrameAt));
  await context.close();
}
times.sort((a, b) => a - b);
console.log(`navigation to the first title frame: median ${times[2].toFixed(0)} ms (runs: ${times.map((t) => t.toFixed(0)).join(", ")})`);

const desktop = process.env.SLEUTH_DESKTOP;
if (desktop) {
  const runs = [];
  for (let i = 0; i < 5; ++i) {
    const begin = process.hrtime.bigint();
    execFileSync(desktop, ["--headless", "--script", "-"], { input: "frames 1\n", stdio: ["pipe", "ignore", "ignore"] });
    runs.push(Number(process.hrtime.bigint() - begin) / 1e6);
  }
  runs.sort((a, b) => a - b);
  console.log(`desktop program, start to its first frame and exit: median ${runs[2].toFixed(0)} ms (${desktop})`);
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
