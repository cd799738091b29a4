// Puts the built assets beside the page, compressed for the web, and writes SITE/assets.json.
//
// The desktop keeps its lossless files; the page gets:
// - pictures as lossy WebP (cwebp) with lossless alpha and the colour under transparent
//   pixels kept (it is sampled at the edges), under the game's name with .webp;
// - sounds twice: Opus in Ogg (opusenc; its header's pre-skip and its last page's end trim
//   the encoder's delay and padding, so a loop stays seamless) and MP3 (lame, whose Info
//   header carries the same for the players that read it), for the browsers that do not play
//   Opus; the page chooses one with canPlayType;
// - the font cut to the characters the game draws (fonttools' subsetter), under its own name;
// - every other file as it is.
// The game still asks for its own names (`BGM.wav`, `L1_bg.png`): assets.json maps each to the
// file served for it. It says which files the title needs (loaded first), which the rest of
// the game needs (loaded behind the title, by screen: the selection's, every case's, each
// case's own: the native build's title-files.txt, then shell/web/screen-files.txt) and which are sounds; seal.mjs adds every served
// file's size and SHA-256 and the build, a digest of every file's name and content, which names
// the service worker's cache (stamped into service-worker.js): any changed byte is a new build.
// Puts the application icon the art generator made (ICONS: its hicolor folder's parent) beside
// the page as icon.svg and icon-N.png. Encodings are kept in SITE/../pack-cache by the digest of
// their source and command, so a rebuild encodes only what changed.
// Usage: node pack.mjs ASSETS FONT SITE TITLE_LIST ICONS
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join } from "node:path";
import { createHash } from "node:crypto";
import { execFile } from "node:child_process";
import { availableParallelism, cpus } from "node:os";
import { promisify } from "node:util";
import { seal } from "./seal.mjs";

const run = promisify(execFile);
const [assets, font, site, titleList, icons] = process.argv.slice(2);
if (!icons) {
  console.error("usage: node pack.mjs ASSETS FONT SITE TITLE_LIST ICONS");
  process.exit(2);
}
const fail = (text) => {
  console.error(`pack.mjs: ${text}`);
  process.exit(1);
};

// At most SLEUTH_JOBS encoders at once (the scripts pass their job limit; by default one per
// core).
const jobLimit = /^[1-9][0-9]*$/.test(process.env.SLEUTH_JOBS || "") ? Number(process.env.SLEUTH_JOBS)
  : Math.max(1, typeof availableParallelism === "function" ? availableParallelism() : cpus().length);
let running = 0;
const waiting = [];
async function limited(work) {
  if (running >= jobLimit) await new Promise((resolve) => waiting.push(resolve));
  else ++running;
  try {
    return await work();
  } finally {
    const next = waiting.shift();
    if (next) next();  // the slot passes on
    else --running;
  }
}

// The sizes the manifest names (manifest.webmanifest) and the page's own icon (index.html).
const iconSizes = [32, 192, 256, 512];
const iconFiles = ["icon.svg", ...iconSizes.map((size) => `icon-${size}.png`), "icon-maskable-512.png"];
const iconSources = [join(icons, "hicolor/scalable/apps/sleuth.svg"),
  ...iconSizes.map((size) => join(icons, `hicolor/${size}x${size}/apps/sleuth.png`)), join(icons, "maskable/sleuth-512.png")];
const absent = iconSources.filter((file) => !existsSync(file));
if (absent.length) fail(`the application icon is not built (the icons target): ${absent.join(", ")}`);
iconSources.forEach((file, i) => copyFileSync(file, join(site, iconFiles[i])));

const out = join(site, "assets");
rmSync(out, { recursive: true, force: true });  // no file of an earlier build stays behind
mkdirSync(out, { recursive: true });
const cacheFolder = join(dirname(site), "pack-cache");
mkdirSync(cacheFolder, { recursive: true });

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// What the encoders are given. Small pictures (buttons, hidden objects, up to 128 x 128
// pixels) are lossless: lossy they save a kilobyte or two each and lose their crisp edges.
// Larger ones are lossy, colour converted with -sharp_yuv: at quality 86, and full-screen
// backgrounds (1024 x 768) at 90, where a whole screen's colour shifts with them. That keeps every picture above the floor the tests hold and the screens within
// the tolerance of their comparisons with the desktop (tests/web). Opus at 64 kbit/s is
// transparent for the synthesised music; the MP3 fallback spends a little more.
const smallPicture = 128 * 128;
const screenPicture = 1024 * 768;
const pictureCommand = (pixels) => pixels <= smallPicture
  ? ["cwebp", "-quiet", "-lossless", "-z", "9", "-exact"]
  : ["cwebp", "-quiet", "-q", pixels >= screenPicture ? "90" : "86", "-m", "6", "-sharp_yuv", "-alpha_q", "100", "-exact"];
const pngPixels = (file) => {
  const head = readFileSync(file).subarray(0, 24);
  return head.readUInt32BE(16) * head.readUInt32BE(20);
};
// Opus's stream serial is random unless given: a fixed one keeps two builds of one commit
// byte-identical (every other input of every encoder is fixed already).
const opusCommand = (channels) => ["opusenc", "--quiet", "--serial", "1", "--bitrate", channels > 1 ? "64" : "40", "--comp", "10"];
const mp3Command = (channels) => ["lame", "--quiet", "--noreplaygain", "-q", "2", "-b", channels > 1 ? "96" : "48"];

// Runs `command` with `input` (a file) and `output` (a file), once for each distinct source and
// command: the result is kept in the cache under their digest. Byte-identical sources (two
// cases' panels can be) share one encoding: the second waits for the first, never writes the
// same file beside it.
const encodings = new Map();  // the cache's file -> its encoding under way or done
function once(kept, make) {
  if (!encodings.has(kept)) {
    encodings.set(kept, existsSync(kept) ? Promise.resolve() : (async () => {
      const partial = `${kept}.${process.pid}.partial`;  // another pack step on this cache writes its own
      await make(partial);
      renameSync(partial, kept);
    })());
  }
  return encodings.get(kept);
}
async function encoded(command, input, output, extension) {
  const key = sha256(JSON.stringify(command) + "\0" + sha256(readFileSync(input)));
  const kept = join(cacheFolder, key + extension);
  await once(kept, async (partial) => {
    const [program, ...options] = command;
    const files = program === "cwebp" ? [input, "-o", partial] : [input, partial];
    await limited(() => run(program, [...options, ...files])).catch((error) => fail(`${program} failed on ${input}: ${error.stderr || error.message}`));
  });
  copyFileSync(kept, output);
}

// A WAV file's channel count; MP3 sources are mono (the synthesiser's effects) unless their
// header says otherwise.
function channels(file) {
  const bytes = readFileSync(file);
  if (extname(file).toLowerCase() === ".wav") return bytes.readUInt16LE(22);
  const at = bytes.indexOf(Buffer.from([0xff]), bytes.subarray(0, 3).toString() === "ID3" ? 10 + (bytes.readUInt32BE(6) & 0x7f) : 0);
  return at >= 0 && (bytes[at + 3] >> 6) === 3 ? 1 : 2;
}

const sources = readdirSync(assets).filter((name) => statSync(join(assets, name)).isFile()).sort();
const isPicture = (name) => /\.png$/i.test(name);
const isSound = (name) => /\.(wav|mp3|ogg)$/i.test(name);
const stem = (name) => name.slice(0, name.length - extname(name).length);
const files = {};       // the game's name -> the served file (relative to the site)
const soundFiles = {};  // a sound's name -> { opus, mp3 }
const jobs = [];

for (const name of sources) {
  const source = join(assets, name);
  if (isPicture(name)) {
    files[name] = `assets/${stem(name)}.webp`;
    jobs.push(() => encoded(pictureCommand(pngPixels(source)), source, join(site, files[name]), ".webp"));
  } else if (isSound(name)) {
    const count = channels(source);
    soundFiles[name] = { opus: `assets/${stem(name)}.opus`, mp3: `assets/${stem(name)}.mp3` };
    // An MP3 source is decoded first: the encoders read WAV.
    const wav = /\.mp3$/i.test(name) ? join(cacheFolder, sha256(readFileSync(source)) + ".wav") : source;
    jobs.push(async () => {
      if (wav !== source) {
        await once(wav, (partial) => limited(() => run("lame", ["--quiet", "--decode", source, partial]))
          .catch((error) => fail(`lame cannot decode ${source}: ${error.message}`)));
      }
      await Promise.all([encoded(opusCommand(count), wav, join(site, soundFiles[name].opus), ".opus"),
        encoded(mp3Command(count), wav, join(site, soundFiles[name].mp3), ".mp3")]);
    });
  } else {
    files[name] = `assets/${name}`;
    copyFileSync(source, join(site, files[name]));
  }
}

// The font: every character the game draws is printable ASCII (its texts, clock, score and
// counts are written in the game's code); the cut keeps those, their kerning and .notdef,
// without hinting (the page's rasteriser does not hint).
const fontName = basename(font);
files[fontName] = `assets/${fontName}`;
const fontCharacters = "U+0020-007E";
jobs.push(async () => {
  const command = ["python3", "-m", "fontTools.subset", `--unicodes=${fontCharacters}`, "--legacy-kern", "--no-hinting",
    "--notdef-outline", "--layout-features=kern"];
  const key = sha256(JSON.stringify(command) + "\0" + sha256(readFileSync(font)));
  const kept = join(cacheFolder, key + ".ttf");
  // Debian's python3 (fonttools is Debian's python3-fonttools), not one found first on PATH.
  const python = existsSync("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  await once(kept, (partial) => limited(() => run(python, [...command.slice(1), font, `--output-file=${partial}`]))
    .catch((error) => fail(`the font cannot be cut (python3-fonttools): ${error.stderr || error.message}`)));
  copyFileSync(kept, join(site, files[fontName]));
});

await Promise.all(jobs.map((job) => job()));

// The screens' files (TITLE_LIST): the title's names, then `[selection]` names or patterns,
// then `[case]` patterns of a case's own files ({N} its number). What no case names for
// itself and neither the title nor the selection holds is every case's (the strip, the
// line-up, the banners).
const sections = { title: [], selection: [], case: [] };
let section = "title";
for (const line of readFileSync(titleList, "utf8").split("\n").map((text) => text.replace(/#.*/, "").trim()).filter(Boolean)) {
  const header = /^\[(\w+)\]$/.exec(line);
  if (header && !(header[1] in sections)) fail(`${titleList}: no section [${header[1]}]`);
  if (header) section = header[1];
  else sections[section].push(line);
}
const title = sections.title;
const missing = title.filter((name) => !files[name]);
if (missing.length) fail(`the title's files are not among the assets: ${missing.join(", ")}`);

const names = Object.keys(files).sort();
const pattern = (text) => new RegExp("^" + text.replace(/[.+?^$()|[\]\\]/g, "\\$&").replace(/\*/g, ".*").replace(/\{N\}/g, "([0-9]+)") + "$");
const selection = names.filter((name) => !title.includes(name) && sections.selection.some((text) => pattern(text).test(name)));
const cases = {};
for (const name of names) {
  for (const text of sections.case) {
    const number = pattern(text).exec(name);
    if (number && !title.includes(name) && !selection.includes(name)) (cases[number[1]] = cases[number[1]] || []).push(name);
  }
}
const ownFiles = new Set(Object.values(cases).flat());
const everyCase = names.filter((name) => !title.includes(name) && !selection.includes(name) && !ownFiles.has(name));

// The page's scripts, as index.html loads them (in its order): the loader's files.
const index = join(site, "index.html");
const indexText = readFileSync(index, "utf8");
const scripts = [...indexText.matchAll(/<script src="([^"]+)"( defer)?><\/script>/g)].map((found) => found[1]);
const absentScripts = scripts.filter((file) => !existsSync(join(site, file)));
if (!scripts.length || absentScripts.length) fail(`index.html's scripts are not in the site: ${absentScripts.join(", ") || "none named"}`);
// Every file of the page besides the assets: what the service worker keeps for offline ("./"
// is index.html's address).
const page = ["./", "index.html", ...scripts, "page.css", "sleuth.js", "sleuth.wasm", "manifest.webmanifest", ...iconFiles];
writeFileSync(join(site, "assets.json"), JSON.stringify({
  title,
  rest: names.filter((name) => !title.includes(name)),
  // The rest by screen, in the order the page fetches it: `cases` is what every case needs,
  // `case` each case's own, by its number.
  screens: { selection, cases: everyCase, case: cases },
  sounds: Object.keys(soundFiles).sort(),
  files,
  soundFiles,
  page,
  // The page's scripts, which the browser fetches before the title (a part of `page`).
  scripts,
}, null, 1) + "\n");
// The title's files, stamped into the loader's fetching part: it asks for them at once,
// beside the list.
const loader = join(site, "fetch.js");
const titleStamp = /\/\*@SLEUTH_TITLE@\*\/[^;]*;/;
const loaderText = readFileSync(loader, "utf8");
if (!titleStamp.test(loaderText)) fail("fetch.js has no place for the title's files");
writeFileSync(loader, loaderText.replace(titleStamp, `/*@SLEUTH_TITLE@*/${JSON.stringify(Object.fromEntries(title.map((name) => [name, files[name]])))};`));
// And named in the page, to be asked for with it.
const preloadStamp = /<!--@SLEUTH_TITLE_PRELOAD@-->(\n<link rel="preload"[^\n]*)*/;
if (!preloadStamp.test(indexText)) fail("index.html has no place for the title's files");
writeFileSync(index, indexText.replace(preloadStamp, ["<!--@SLEUTH_TITLE_PRELOAD@-->",
  ...title.map((name) => `<link rel="preload" href="${files[name].split("/").map(encodeURIComponent).join("/")}" as="fetch" crossorigin>`)].join("\n")));
const build = seal(site);
console.log(`packed ${names.length + Object.keys(soundFiles).length} files into ${out} (build ${build})`);
