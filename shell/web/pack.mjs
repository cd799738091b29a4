// Puts the built assets beside the page: copies them into SITE/assets, adds the font, and
// writes SITE/assets.json, which tells the loader which files the title needs (loaded first),
// which the rest of the game needs (loaded behind the title) and which are sounds (fetched
// when first played), with their sizes in bytes, and which files make the page itself. Puts the
// application icon the art generator made (ICONS: its hicolor folder's parent) beside the page
// as icon.svg and icon-N.png. Stamps the service worker with a version made from the build's
// contents, so a new build replaces the old cache.
// Usage: node pack.mjs ASSETS FONT SITE TITLE_LIST ICONS
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { createHash } from "node:crypto";

const [assets, font, site, titleList, icons] = process.argv.slice(2);
if (!icons) {
  console.error("usage: node pack.mjs ASSETS FONT SITE TITLE_LIST ICONS");
  process.exit(2);
}
// The sizes the manifest names (manifest.webmanifest) and the page's own icon (index.html).
const iconSizes = [32, 192, 256, 512];
const iconFiles = ["icon.svg", ...iconSizes.map((size) => `icon-${size}.png`), "icon-maskable-512.png"];
const iconSources = [join(icons, "hicolor/scalable/apps/sleuth.svg"),
  ...iconSizes.map((size) => join(icons, `hicolor/${size}x${size}/apps/sleuth.png`)), join(icons, "maskable/sleuth-512.png")];
const absent = iconSources.filter((file) => !existsSync(file));
if (absent.length) {
  console.error(`pack.mjs: the application icon is not built (the icons target): ${absent.join(", ")}`);
  process.exit(1);
}
iconSources.forEach((file, i) => copyFileSync(file, join(site, iconFiles[i])));
const out = join(site, "assets");
mkdirSync(out, { recursive: true });
const files = readdirSync(assets).filter((name) => statSync(join(assets, name)).isFile()).sort();
for (const name of files) copyFileSync(join(assets, name), join(out, name));
copyFileSync(font, join(out, basename(font)));

const title = readFileSync(titleList, "utf8").split("\n").map((line) => line.replace(/#.*/, "").trim()).filter(Boolean);
const missing = title.filter((name) => !files.includes(name));
if (missing.length) {
  console.error(`pack.mjs: the title's files are not among the assets: ${missing.join(", ")}`);
  process.exit(1);
}
const isSound = (name) => /\.(wav|mp3|ogg)$/i.test(name);
const all = [...files, basename(font)];
const sizes = Object.fromEntries(all.map((name) => [name, statSync(join(out, name)).size]));
const list = {
  title,
  rest: all.filter((name) => !title.includes(name) && !isSound(name)),
  sounds: all.filter(isSound),
  sizes,
  // Every file of the page besides the assets: what the service worker keeps for offline.
  page: ["./", "index.html", "loader.js", "page.css", "sleuth.js", "sleuth.wasm", "assets.json", "manifest.webmanifest",
    ...iconFiles],
};
writeFileSync(join(site, "assets.json"), JSON.stringify(list, null, 1) + "\n");

const hash = createHash("sha256");
for (const name of ["sleuth.js", "sleuth.wasm", "assets.json", "loader.js", "index.html", "page.css", "manifest.webmanifest",
  ...iconFiles]) {
  hash.update(readFileSync(join(site, name)));
}
for (const name of all) hash.update(name).update(String(sizes[name]));
const worker = join(site, "service-worker.js");
writeFileSync(worker, readFileSync(worker, "utf8").replace(/"[^"]*@SLEUTH_BUILD_VERSION@[^"]*"|"sleuth-build-[0-9a-f]+"/,
  `"sleuth-build-${hash.digest("hex").slice(0, 16)}"`));
console.log(`packed ${all.length} files into ${out}`);
