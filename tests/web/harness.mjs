// Headless Chromium on the browser build: serves build-web/site (and this folder's session
// scripts under /scripts/) on 127.0.0.1 and opens pages in a touch-enabled context.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../../shell/web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const root = join(here, "..", "..");
export const site = process.env.SLEUTH_WEB_SITE || join(root, "build-web", "site");
export const siteIsBuilt = existsSync(join(site, "sleuth.wasm")) && existsSync(join(site, "assets.json"));

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (scripts/test installs Debian's chromium)");
}

// `soundNeedsGesture`: the browser's own rule for sound (a context starts only in a player's
// gesture) instead of sound allowed from the start.
// `folder`: another built site to serve instead of build-web/site (bench/web/measure.mjs's baseline).
export async function start({ soundNeedsGesture = false, folder = site } = {}) {
  const server = await serve(folder, { mounts: { "/scripts/": join(here, "scripts") } });
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-first-run",
      ...(soundNeedsGesture ? [] : ["--autoplay-policy=no-user-gesture-required"])],
  });
  const address = `http://127.0.0.1:${server.address().port}/`;
  return {
    address,
    browser,
    server,  // the http server: its "request" events show what crossed the network
    // A phone-like context: touch, a 4:3 window (so the surface is the desktop's 1024 x 768).
    async context(options = {}) {
      return browser.newContext({ hasTouch: true, viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1, ...options });
    },
    async stop() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// Opens the page with `?script=NAME` and waits for the script's end; the trace's lines parsed.
export async function runScript(page, address, name, timeout = 120000) {
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(`${address}?script=scripts/${name}`);
  await page.waitForFunction(() => window.sleuth && window.sleuth.ended, null, { timeout });
  const state = await page.evaluate(() => ({ status: window.sleuth.status, error: window.sleuth.error, trace: window.sleuth.trace }));
  return { ...state, problems, lines: state.trace.map((line) => JSON.parse(line)), title: await page.title() };
}

// The script's screenshot `file` as PNG bytes.
export async function screenshot(page, file) {
  const address = await page.evaluate((name) => window.sleuth.screenshots[name], file);
  if (!address) throw new Error(`no screenshot ${file}`);
  return Buffer.from(address.slice(address.indexOf(",") + 1), "base64");
}

// The running scene's tree and state (a dump), waiting for the page's program first.
export async function dump(page) {
  await page.waitForFunction(() => window.sleuth && window.sleuth.firstFrameAt !== null);
  return page.evaluate(() => window.sleuth.dump());
}

// A node's centre in the page's CSS pixels, from its box (surface pixels, y up) and the
// letterbox of the surface in the canvas.
export async function centreOf(page, node) {
  const [left, bottom, right, top] = node.box;
  return page.evaluate(({ x, y }) => {
    const canvas = document.getElementById("canvas");
    const [surfaceWidth, surfaceHeight] = window.sleuth.surface;
    const width = canvas.clientWidth, height = canvas.clientHeight;
    const scale = Math.min(width / surfaceWidth, height / surfaceHeight);
    return { x: (width - surfaceWidth * scale) / 2 + x * scale, y: (height - surfaceHeight * scale) / 2 + (surfaceHeight - y) * scale };
  }, { x: (left + right) / 2, y: (bottom + top) / 2 });
}

export function sceneName(tree) {
  return tree.nodes.length ? tree.nodes[0].name : "";
}
