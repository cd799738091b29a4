// The files the page is served (shell/web/pack.mjs) against the lossless ones the desktop
// keeps: every picture decoded in the page against its source, the music's loop across its
// seam in both kinds of sound file, the cut font against every character the game can draw,
// and what a phone downloads.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { noSite, root, site, siteIsBuilt, start } from "./harness.mjs";
import { servedCompressed } from "../../shell/web/serve.mjs";

// The native build whose assets the site was packed from (scripts/web --assets DIR).
const sources = process.env.SLEUTH_ASSETS || [join(root, "build-test/assets"), join(root, "build/assets")].find((d) => existsSync(join(d, "BGM.wav")));
const skip = noSite;
// The comparisons with the sources fail (not pass) without them.
function needSources() {
  if (!sources) throw new Error("no native assets to compare with (build-test/assets or build/assets; SLEUTH_ASSETS names another)");
}
const list = siteIsBuilt ? JSON.parse(readFileSync(join(site, "assets.json"), "utf8")) : null;

let harness, page;
// The lossless sources are served beside the site under source/, with an empty page there to
// run the browser's decoders in.
before(async () => {
  if (skip) return;
  harness = await start();
  page = await (await harness.context()).newPage();
  await page.route("**/source/**", (route) => {
    const name = decodeURIComponent(new URL(route.request().url()).pathname.replace(/^\/source\//, ""));
    if (name === "blank.html") return route.fulfill({ body: "<!doctype html><title>decoders</title>", contentType: "text/html" });
    return sources && existsSync(join(sources, name)) ? route.fulfill({ path: join(sources, name) }) : route.fulfill({ status: 404, body: "" });
  });
  await page.goto(`${harness.address}source/blank.html`);
});
after(async () => { if (harness) await harness.stop(); });
const sourceAddress = () => `${harness.address}source/`;

// The floor: 29 dB PSNR over the colour (weighted by alpha, as it is blended) of every picture,
// and its alpha exactly the source's. Measured with pack.mjs's settings: the worst pictures are
// the noisy portraits, near 29.8 dB; the small ones are lossless.
const floorDb = 29;

test("every web picture decodes to its lossless source: alpha exact, colour above the floor", { skip }, async () => {
  needSources();
  const pictures = Object.keys(list.files).filter((name) => name.endsWith(".png"));
  assert.ok(pictures.length > 100, "the game's pictures are all listed");
  const results = await page.evaluate(async ({ pictures, files, source }) => {
    // WebGL reads the pixels back as they were decoded (a 2D canvas would premultiply them).
    const canvas = new OffscreenCanvas(1, 1);
    const gl = canvas.getContext("webgl", { premultipliedAlpha: false });
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
    const frame = gl.createFramebuffer();
    gl.bindFramebuffer(gl.FRAMEBUFFER, frame);
    const pixels = async (address) => {
      const blob = await (await fetch(address)).blob();
      const bitmap = await createImageBitmap(blob, { premultiplyAlpha: "none", colorSpaceConversion: "none" });
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
      gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
      const { width, height } = bitmap;
      bitmap.close();
      const data = new Uint8Array(width * height * 4);
      gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, data);
      return { width, height, data };
    };
    const out = [];
    for (const name of pictures) {
      const [web, lossless] = await Promise.all([pixels("/" + files[name]), pixels(source + encodeURIComponent(name))]);
      if (web.width !== lossless.width || web.height !== lossless.height) {
        out.push({ name, size: [web.width, web.height, lossless.width, lossless.height] });
        continue;
      }
      let squares = 0, alphaOff = 0;
      for (let i = 0; i < web.data.length; i += 4) {
        if (web.data[i + 3] !== lossless.data[i + 3]) ++alphaOff;
        const a = lossless.data[i + 3] / 255;
        for (let c = 0; c < 3; ++c) {
          const d = (web.data[i + c] - lossless.data[i + c]) * a;
          squares += d * d;
        }
      }
      const mse = squares / (web.width * web.height * 3);
      out.push({ name, psnr: mse === 0 ? Infinity : 10 * Math.log10((255 * 255) / mse), alphaOff });
    }
    return out;
  }, { pictures, files: list.files, source: sourceAddress() });
  const worst = results.filter((r) => !r.size).sort((a, b) => a.psnr - b.psnr)[0];
  console.log(`${results.length} pictures; the lowest PSNR ${worst.psnr.toFixed(2)} dB (${worst.name})`);
  assert.deepEqual(results.filter((r) => r.size), [], "every picture keeps its size");
  assert.deepEqual(results.filter((r) => r.alphaOff).map((r) => `${r.name}: ${r.alphaOff} pixels`), [], "alpha as the source's");
  assert.deepEqual(results.filter((r) => r.psnr < floorDb).map((r) => `${r.name}: ${r.psnr.toFixed(2)} dB`), [],
    `every picture at ${floorDb} dB or more`);
});

test("the music's loop decodes to its source's length in both kinds, with no gap or click at the seam", { skip }, async () => {
  needSources();
  const music = "BGM.wav";
  const kinds = list.soundFiles[music];
  assert.deepEqual(Object.keys(kinds).sort(), ["mp3", "opus"]);
  const results = await page.evaluate(async ({ kinds, source }) => {
    const context = new OfflineAudioContext(2, 44100, 44100);
    const decode = async (address) => context.decodeAudioData(await (await fetch(address)).arrayBuffer());
    const lossless = await decode(source);
    // The seam as a looping source plays it: the last 50 ms, then the first 50 ms.
    const window = 2205;
    const seam = (buffer, c) => {
      const data = buffer.getChannelData(Math.min(c, buffer.numberOfChannels - 1));
      return [...data.subarray(data.length - window), ...data.subarray(0, window)];
    };
    const out = { frames: lossless.length };
    for (const [kind, address] of Object.entries(kinds)) {
      const buffer = await decode(address);
      let signal = 0, error = 0, step = 0;
      for (let c = 0; c < 2; ++c) {
        const ours = seam(buffer, c), theirs = seam(lossless, c);
        for (let i = 0; i < ours.length; ++i) {
          signal += theirs[i] * theirs[i];
          error += (ours[i] - theirs[i]) ** 2;
        }
        // The largest step between two samples across the seam, against the source's there.
        step = Math.max(step, Math.abs(ours[window] - ours[window - 1]) - Math.abs(theirs[window] - theirs[window - 1]));
      }
      out[kind] = { frames: buffer.length, snr: 10 * Math.log10(signal / error), step };
    }
    return out;
  }, { kinds: Object.fromEntries(Object.entries(kinds).map(([kind, path]) => [kind, "/" + path])), source: sourceAddress() + music });
  for (const kind of ["opus", "mp3"]) {
    const got = results[kind];
    console.log(`${kind}: ${got.frames} frames (source ${results.frames}), ${got.snr.toFixed(1)} dB around the seam, step ${got.step.toFixed(4)}`);
    // Within a millisecond: the encoder's delay and padding are gone, or the loop would gap.
    assert.ok(Math.abs(got.frames - results.frames) <= 44, `${kind}: ${got.frames} frames for ${results.frames}`);
    // A gap or a shifted loop is noise at the seam (near 0 dB); a click is a step far
    // larger than the source's own.
    assert.ok(got.snr > 15, `${kind}: ${got.snr.toFixed(1)} dB around the seam`);
    assert.ok(got.step < 0.05, `${kind}: a step of ${got.step.toFixed(3)} at the seam`);
  }
});

test("the cut font holds every character the game can draw", { skip }, () => {
  // The game's texts, clock, score and counts are all in its code: printable ASCII only.
  const nonAscii = [];
  const walk = (folder) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (/\.(cpp|h)$/.test(entry.name) && /[^\x09\x0a\x0d\x20-\x7e]/.test(readFileSync(path, "latin1"))) nonAscii.push(path);
    }
  };
  walk(join(root, "game"));
  assert.deepEqual(nonAscii, [], "the game's code draws only printable ASCII (the font is cut to it in pack.mjs)");
  const font = join(site, list.files["LiberationSans-Regular.ttf"]);
  const python = existsSync("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const codes = JSON.parse(execFileSync(python, ["-c",
    "import sys, json\nfrom fontTools.ttLib import TTFont\nprint(json.dumps(sorted(TTFont(sys.argv[1]).getBestCmap())))", font],
    { encoding: "utf8" }));
  const wanted = Array.from({ length: 0x7f - 0x20 }, (_, i) => 0x20 + i);
  assert.deepEqual(wanted.filter((code) => !codes.includes(code)).map((code) => String.fromCharCode(code)), []);
});

// As serve.mjs sends them (its list of what is served gzipped).
const servedSize = (file) => {
  const body = readFileSync(join(site, file));
  return servedCompressed(file) ? gzipSync(body, { level: 6 }).length : body.length;
};

test("a phone downloads at most 300 kB before the title and 4 MB for the whole game", { skip }, () => {
  const page = ["index.html", ...list.scripts, "page.css", "sleuth.js", "sleuth.wasm", "assets.json"];
  const title = [...page, ...list.title.map((name) => list.files[name])].reduce((sum, file) => sum + servedSize(file), 0);
  // One kind of sound: the one the browser plays.
  const game = [...new Set([...page, "service-worker.js", ...list.page.filter((f) => f !== "./"), ...Object.values(list.files),
    ...Object.values(list.soundFiles).map((kinds) => kinds.opus)])].reduce((sum, file) => sum + servedSize(file), 0);
  const withMp3 = game + Object.values(list.soundFiles).reduce((sum, kinds) => sum + servedSize(kinds.mp3) - servedSize(kinds.opus), 0);
  console.log(`before the title ${(title / 1e3).toFixed(0)} kB; the game ${(game / 1e6).toFixed(2)} MB with Opus, ${(withMp3 / 1e6).toFixed(2)} MB with MP3`);
  assert.ok(title <= 300e3, `${title} bytes before the title`);
  assert.ok(game <= 4e6 && withMp3 <= 4e6, `${game} and ${withMp3} bytes for the game`);
});
